/*
 * Hands out the installed notifier, or the window one, built at first use, while none is
 * installed; the installed pointer is not owned.
 */
#include "platform/ui/notices/Notifier.h"

#include "platform/ui/notices/WidgetNotifier.h"

namespace {
Notifier *installedNotifier = nullptr;
}

WidgetNotifier &WidgetNotifier::Default()
{
    static WidgetNotifier windows;
    return windows;
}

Notifier &Notifier::Instance()
{
    return installedNotifier ? *installedNotifier : WidgetNotifier::Default();
}

void Notifier::Install(Notifier *notifier)
{
    installedNotifier = notifier;
}
