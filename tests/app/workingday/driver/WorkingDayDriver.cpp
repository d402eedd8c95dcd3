// The real program's start-up with a scripted agent on its event loop: it logs
// in through the login window, pauses and unpauses from the pause selector,
// takes the pause that locks the program, lets it run out, releases itself and
// has a supervisor release the expired pause, then waits for the end signal.
// Each step reached is printed as "STEP <name>"; a message box as "BOX <text>"
// (then answered with its first button); a step not reached in time as
// "STUCK <name>" with the windows then shown.
// Environment: KYTAGENT_HOME (the program folder), KYT_DRIVER_SCREENSHOT
// (where the main window's picture goes after the login).

#include "DriverScript.h"
#include "DriverTools.h"

#include "core/records/Variables.h"
#include "platform/os/Clock.h"

#include <QComboBox>

namespace {

// Longer than the restrictive pause's limit of ten minutes.
constexpr int nPauseOverrunSeconds = 11 * 60;

using DriverTools::Click;
using DriverTools::LogIn;
using DriverTools::Say;
using DriverTools::ShownWindow;

const TPauseControl &Pause()
{
    return MyAppControl.MyPauseControl;
}

bool InPause(const char *sId)
{
    return Pause().tState == PAUSE_PAUSED && Pause().sPauseID == QLatin1String(sId);
}

// Past the pause's shortest length, so that it may be left.
bool MayLeave(const char *sId)
{
    return InPause(sId) && Clock::Now() > Pause().tStart.addSecs(Pause().tPauseMinTime);
}

bool Working()
{
    return Pause().tState == PAUSE_UNPAUSED && ShownWindow("frmPrincipal");
}

void ChoosePause(const QString &sName)
{
    auto *selector = DriverTools::Child<QComboBox>("frmPrincipal", "cboPause");
    selector->setCurrentIndex(selector->findText(sName));
    Click("frmPrincipal", "imgPauseControl");
}

std::vector<Step> Script()
{
    return {
        {"login-window", [] { return ShownWindow("frmLogin") != nullptr; }, DriverTools::LogInAsTheDemoAgent},
        {"main-window", [] { return ShownWindow("frmPrincipal") && !ShownWindow("frmLogin") && MayLeave("10001"); },
         [] {
             ShownWindow("frmPrincipal")->grab().save(qEnvironmentVariable("KYT_DRIVER_SCREENSHOT"));
             Click("frmPrincipal", "imgPauseControl");
         }},
        {"working", Working, [] { ChoosePause(QStringLiteral("Café")); }},
        {"paused", [] { return MayLeave("1"); }, [] { Click("frmPrincipal", "imgPauseControl"); }},
        {"unpaused", Working, [] { ChoosePause(QStringLiteral("Banheiro")); }},
        {"locked", [] { return InPause("2") && ShownWindow("frmUnlock") && !ShownWindow("frmPrincipal"); },
         [] {
             Clock::SetForTests([] { return QDateTime::currentDateTime().addSecs(nPauseOverrunSeconds); });
             LogIn("frmUnlock", "pnlUnlock", QStringLiteral("diario"), QStringLiteral("Agente1#2026"));
         }},
        {"expired", [] { return ShownWindow("frmPauseExpired") && !ShownWindow("frmUnlock"); },
         [] {
             LogIn("frmPauseExpired", "pnlLogin", QStringLiteral("supervisor"), QStringLiteral("Super#2026"));
         }},
        {"released",
         [] { return InPause("2") && ShownWindow("frmPrincipal") && !ShownWindow("frmPauseExpired"); },
         [] { Click("frmPrincipal", "pnlAppRedButton"); }},
        {"help-requested", [] { return MyAppControl.bInRedButton; }, [] {}},
    };
}

void StartDriving()
{
    RunSteps(Script(), 100, DriverTools::SayShownWindowsAndPause);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
