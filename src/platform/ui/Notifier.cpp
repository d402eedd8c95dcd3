/*
 * Hands out the installed notifier, which is not owned, or else a shared WidgetNotifier built on
 * first use.
 */
#include "platform/ui/Notifier.h"

#include "platform/ui/WidgetNotifier.h"

namespace {
Notifier *installed = nullptr;
}

WidgetNotifier &WidgetNotifier::Default()
{
    static WidgetNotifier windows;
    return windows;
}

Notifier &Notifier::Instance()
{
    return installed ? *installed : WidgetNotifier::Default();
}

void Notifier::Install(Notifier *notifier)
{
    installed = notifier;
}
