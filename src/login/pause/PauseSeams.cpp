// The seams of the main controller: the lock windows, the main window's pause
// controls, the telephony tab's call information and the modules' operations,
// each installed by the program (or a test) and read by the controller.
#include "login/lock/LockWindows.h"
#include "login/agentday/ModuleHooks.h"
#include "login/pause/PauseWidgets.h"
#include "login/commands/TelephonyPanelWidgets.h"

namespace {

LockWindows lockWindows;
TPauseWidgets pauseWidgets;
TTelephonyPanelWidgets telephonyPanelWidgets;
TModuleHooks moduleHooks;

} // namespace

void SetLockWindows(LockWindows windows)
{
    lockWindows = std::move(windows);
}

const LockWindows &CurrentLockWindows()
{
    return lockWindows;
}

void SetPauseWidgets(TPauseWidgets widgets)
{
    pauseWidgets = std::move(widgets);
}

const TPauseWidgets &CurrentPauseWidgets()
{
    return pauseWidgets;
}

void SetTelephonyPanelWidgets(TTelephonyPanelWidgets widgets)
{
    telephonyPanelWidgets = std::move(widgets);
}

const TTelephonyPanelWidgets &CurrentTelephonyPanelWidgets()
{
    return telephonyPanelWidgets;
}

void SetModuleHooks(TModuleHooks hooks)
{
    moduleHooks = std::move(hooks);
}

const TModuleHooks &CurrentModuleHooks()
{
    return moduleHooks;
}
