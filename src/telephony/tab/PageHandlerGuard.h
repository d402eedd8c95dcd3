#pragma once

#include "core/log/Logger.h"
#include "core/util/Guard.h"

#include <QString>

// A handler of the main window's pages: a failure is logged under
// "TfrmPrincipal." + the handler's name and the page keeps its state.
template <typename Body>
void PageHandlerGuard(const char *sName, Body &&body)
{
    guarded(QStringLiteral("TfrmPrincipal.") + QLatin1StringView(sName), LOG_TYPE_APP,
            duringProcess(QString::fromLatin1(sName)), false, [&] {
                body();
                return true;
            });
}
