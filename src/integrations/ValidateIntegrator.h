#pragma once

#include "core/records/Enumerations.h"

#include <QString>

// The integrations' controller: starts the group runs, keeps the answers as
// the modules' last results and points the modules' browsers. Everything
// here runs on the user-interface thread.
class TValidateIntegrator
{
public:
    // Starts the group of the moment and returns at once: false when the run
    // cannot start. A moment without integrations in that channel runs none.
    static bool IntegratorGroup(TIntegrator_OPT tThreadType, TIntegratorWhen_OPT tIntegratorWhen,
                                int nThreadGenericPos01, int nThreadGenericPos02);
    // Telephony: the call's last result; chat: the position's; others keep none.
    static void UpdateIntegratorGlobalResult(TIntegrator_OPT tThreadType, int nGenericPos, const QString &sResult);
    // Shows the address in the module's browser, or clears it with "about:blank".
    // False when the module's browser cannot show the page.
    static bool BrowserNavigate(TIntegrator_OPT tThreadType, const QString &sURL, int nGenericPos01);

    // Close-down: running requests end now and the rest of their groups is dropped.
    static void AbortAll();
    static int RunningGroups();
};
