// The seams of the pause control: the lock windows, the main window's pause
// controls and the modules' operations, each installed by the program (or a
// test) and read by the controller.
#include "login/LockWindows.h"
#include "login/ModuleHooks.h"
#include "login/PauseWidgets.h"

namespace {

LockWindows lockWindows;
TPauseWidgets pauseWidgets;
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

void SetModuleHooks(TModuleHooks hooks)
{
    moduleHooks = std::move(hooks);
}

const TModuleHooks &CurrentModuleHooks()
{
    return moduleHooks;
}
