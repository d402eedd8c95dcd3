/*
 * Ends the program on a supervisor's release, through the installed close or else the
 * application's quit.
 */
#include "login/lock/SupervisorRelease.h"

#include "core/records/Variables.h"

#include <QCoreApplication>

namespace {

std::function<void()> mainWindowClose;

} // namespace

void SetMainWindowClose(std::function<void()> close)
{
    mainWindowClose = std::move(close);
}

void CloseProgramBySupervisor()
{
    // Set before the close, so that its close-down finds them.
    MyAppInfo.bForceAppTerminate = true;
    MyAppInfo.tLogoutType = 4;
    if (mainWindowClose)
        mainWindowClose();
    else
        QCoreApplication::quit();
}
