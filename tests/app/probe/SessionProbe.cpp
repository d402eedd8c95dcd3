// The program's own end-of-session path in a process of its own, so a test can
// send it real signals:
//   session <bound ms> [hang|login|quit]  a logged-in main window, paused in
//                               pause 12, with the program's session-end
//                               watch; the state records are printed; with
//                               "hang" the logout record never returns; with
//                               "login" the login window is still up; with
//                               "quit" the session manager asks the program
//                               to quit once it is ready.
// The program folder is KYTAGENT_HOME; the logs go to its Log folder.

#include "app/CloseDownWiring.h"
#include "app/ModuleHooksInstall.h"
#include "app/SessionEnd.h"
#include "app/Startup.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "login/workingday/WorkingDayBegun.h"
#include "support/RecordingNotifier.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdio>
#include <thread>

namespace {

void Say(const QString &sLine)
{
    std::printf("%s\n", sLine.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.value(0) != QLatin1String("session"))
        return 2;
    const int nBoundMs = args.value(1).toInt();
    const bool bHang = args.value(2) == QLatin1String("hang");
    const bool bAtLogin = args.value(2) == QLatin1String("login");
    const bool bQuitAsked = args.value(2) == QLatin1String("quit");

    RecordingNotifier notifier;
    MyAppInfo.sAppFilePath = Startup::ProgramFolder();
    MyAppInfo.bIsRunning = true;
    MyConfigInfo.nLogVerbose = LOG_LEVEL_VERBOSE;
    if (!StartLoggers())
        return 3;

    frmPrincipal = new TfrmPrincipal();
    InstallModuleHooks(*frmPrincipal);
    WireCloseDown(*frmPrincipal);
    frmPrincipal->CloseDownHooks.UpdateAgentStateMachine = [bHang](TAgentStateMachine_OPT tAction,
                                                                   const QString &sId1, const QString &,
                                                                   const QString &sParam) {
        Say(QStringLiteral("STATE %1:%2:%3").arg(tAction).arg(sId1, sParam));
        while (bHang && tAction == AGENT_ACTION_LOGOUT)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    };
    MyAppControl.MyPauseControl.tState = PAUSE_PAUSED;
    MyAppControl.MyPauseControl.sPauseID = QStringLiteral("12");
    // At the login window nobody has logged in yet.
    SetWorkingDayBegun(!bAtLogin);
    SessionEnd::Watch([] { frmPrincipal->ExecQueryEndSession(); }, nBoundMs);

    WriteLog(QStringLiteral("SessionProbe"), LOG_TYPE_APP, LOG_LEVEL_WARNING, QStringLiteral("Waiting in the ring."));
    if (bAtLogin) {
        // The login window's own loop, with the main window hidden and its timers off.
        QDialog login;
        QTimer::singleShot(0, [] { Say(QStringLiteral("READY")); });
        login.exec();
    } else {
        frmPrincipal->tmrOneSec->start();
        Say(QStringLiteral("READY"));
        // What the session manager does at the session's end.
        if (bQuitAsked)
            QTimer::singleShot(100, [] { QCoreApplication::quit(); });
        app.exec();
    }

    delete std::exchange(frmPrincipal, nullptr);
    MyAppInfo.bIsRunning = false;
    StopLoggers();
    Say(QStringLiteral("ENDED"));
    return 0;
}
