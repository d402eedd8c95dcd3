#include "app/Startup.h"

#include "app/CloseDownWiring.h"
#include "app/DatebookWiring.h"
#include "app/KytApplication.h"
#include "app/ModuleHooksInstall.h"
#include "app/TimerOperationsInstall.h"
#include "app/SessionEnd.h"
#include "app/SingleInstance.h"
#include "app/WorkingDayWiring.h"
#include "chat/positions/ValidateChat.h"
#include "core/log/AppMessage.h"
#include "core/records/InstanceIdentity.h"
#include "core/log/Logger.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/util/BackgroundThreads.h"
#include "core/util/ThemeColours.h"
#include "core/records/Translate.h"
#include "core/util/Util.h"
#include "core/util/machine/CommandLinePassword.h"
#include "core/validate/Validate.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "platform/browser/WebEngineBrowser.h"
#include "history/controllers/ValidateHistory.h"
#include "history/controllers/ValidateSystemInfo.h"
#include "login/lock/ModalLockWindows.h"
#include "login/lock/SupervisorRelease.h"
#include "login/password/frmChangePass.h"
#include "login/login/LoginSeams.h"
#include "login/login/frmLogin.h"
#include "login/pause/frmPauseExpired.h"
#include "login/lock/frmUnlock.h"
#include "login/login/frmUpdate.h"
#include "telephony/settings/frmConfiguration.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "platform/os/EventDoor.h"
#include "platform/os/OwnerOnly.h"
#include "platform/os/HandOffChannel.h"
#include "platform/os/InstanceLock.h"
#include "platform/sip/SipAgentModule.h"
#include "platform/ui/look/FontConfigurationPreload.h"
#include "platform/ui/look/SkinManager.h"
#include "telephony/commands/ServerCommandChannel.h"
#include "telephony/calls/ValidateTelephony.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

namespace Startup {

namespace {

// Every failure of the set-up asks the program to end: the rest of the set-up
// still runs, but the login and the message loop do not.
bool bEndRequested = false;

constexpr int nEndingReadWaitMs = 10000;

// Runs a piece of work once, on the turn of the event loop after a window's
// first paint: what the window does not need waits until it is up.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *window, std::function<void()> todo) : QObject(window), work(std::move(todo))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                work();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> work;
};

// The socket on which a later start finds this instance.
HandOffServer *handOffs = nullptr;

TfrmPrincipal &MainWindow()
{
    if (!frmPrincipal) {
        frmPrincipal = new TfrmPrincipal();
        WireMainWindow(*frmPrincipal);
        frmPrincipal->hide();
        // Every widget built asks to be polished on the next turn of the event
        // loop, which with the skin's style sheet costs tens of megabytes while
        // the window stays hidden; it is polished anyway when first shown.
        QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    }
    return *frmPrincipal;
}

// A later start's parameters reach the interface thread as any outside event
// does: after the handler running now, in the order they came.
void DeliverHandOff(const QStringList &vParams)
{
    EventDoor::Post([vParams] {
        for (const QString &sParam : vParams)
            TUtil::ProcessParam(sParam);
    });
}

// From the instance's first moment, so that a later start is answered from
// any box this one shows, the questions before its login window included.
void ListenForHandOffs()
{
    if (!handOffs)
        handOffs = SingleInstance::ListenForLaterStarts(&TfrmPrincipal::WMCopyData, DeliverHandOff, qApp);
}

template <typename Window>
Window &BuiltOnFirstUse(Window *&global)
{
    if (!global)
        global = new Window();
    return *global;
}

template <typename Controller>
void CreateInto(Controller *&global)
{
    global = new Controller();
}

void EndSequence()
{
    // Background writes finish (or reach the journal) before the journal stops.
    MyAppInfo.bIsRunning = false;
    // Commands already taken are acknowledged before the database work stops.
    ServerCommandChannel::Stop();
    TRunQuerySQLThread::WaitForAll(10000);
    TRunQuerySQLThread::CloseAll(5000);
    delete std::exchange(Validate, nullptr);
    MyAppInfo.bIsRunning = false;
    StopLoggers();
}

} // namespace

std::vector<TControllerStep> ModuleControllerSteps()
{
    return {
        {QStringLiteral("TValidateTelephony.Create"), &untTranslate::MSG_0020, [] { CreateInto(ValidateTelephony); }},
        {QStringLiteral("TValidateHistory.Create"), &untTranslate::MSG_0021, [] { CreateInto(ValidateHistory); }},
        {QStringLiteral("TValidateSystemInfo.Create"), &untTranslate::MSG_0030, [] { CreateInto(ValidateSystemInfo); }},
        {QStringLiteral("TValidateChat.Create"), &untTranslate::MSG_0031, [] { CreateInto(ValidateChat); }},
        {QStringLiteral("TValidateCRM.Create"), &untTranslate::MSG_0022, [] { CreateInto(ValidateCRM); }},
        {QStringLiteral("TValidateOfflineMessage.Create"), &untTranslate::MSG_0027,
         [] { CreateInto(ValidateOfflineMessage); }},
    };
}

bool CreateModuleControllers(const std::vector<TControllerStep> &steps)
{
    bool bAllCreated = true;
    for (const TControllerStep &step : steps) {
        try {
            step.create();
        } catch (...) {
            const QString sMessage = Tr(*step.failureMessage);
            WriteLog(step.sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sMessage);
            ShowAppMessage(MSG_KIND_ERROR, sMessage);
            bEndRequested = true;
            bAllCreated = false;
        }
    }
    return bAllCreated;
}

QString ProgramFolder()
{
    const QString sHome = qEnvironmentVariable("KYTAGENT_HOME");
    const QString sFolder = sHome.isEmpty() ? QCoreApplication::applicationDirPath() : QDir(sHome).absolutePath();
    return QDir::cleanPath(sFolder) + QLatin1Char('/');
}

void SetProcessDefaults()
{
    MyAppStartByParams = TAppStartByParams{};

    MyAppInfo.sCustomBuild = QStringLiteral(" (Release)");
    MyAppInfo.bIsRunning = true;
    MyAppInfo.bForceAppTerminate = false;
    MyAppInfo.tLogoutType = 1;
    const QString sAppData = TUtil::GetAppDataPath();
    MyAppInfo.sUserHomePath = sAppData + QStringLiteral("/Quorvel/KytAgent/");
    MyAppInfo.nPosStepLogin = 0;
    MyAppInfo.bShowMessageBeforeClose = false;
    MyAppInfo.bShowMessageBeforeWorktimeClose = false;
    MyAppInfo.bAudioControlRunning = false;
    MyAppInfo.nCountSIPMsgNotify = 0;
    MyAppInfo.bHasEdgeBrowser = false;
    MyAppInfo.sLoginLastGenericToken.clear();

    // Until the settings file is read only level-0 lines of the filtered channels are written.
    MyConfigInfo.nLogVerbose = 0;

    MyWindowComponentInfo.MyPanelTelephonyInfo.vLastCalls.fill(QString());
    MyWindowComponentInfo.MyPanelChatInfo.vLastCalls.fill(QString());
    MyAppControl.MyHistoryInfo.MyRNAHistory.nLastCounter = 0;
    MyAppControl.MyHistoryInfo.MyRNAHistory.nLastUpdateDay = -1;
}

void WireMainWindow(TfrmPrincipal &window)
{
    InstallModuleHooks(window);
    InstallTimerOperations();
    InstallDatebook();
    WireCloseDown(window);
    WireWorkingDay(window);
}

int Run(int argc, char **argv)
{
    // Logs, the journal, settings and integration files hold customers' data.
    KeepNewFilesOwnerOnly();
    FontConfigurationPreload fonts;
    WebEngineBrowser::Install();
    KytApplication app(argc, argv);
    const QStringList params = QCoreApplication::arguments().mid(1);

    InstanceLock titleLock(InstanceIdentity::TitleLockPath());
    if (const auto decision = SingleInstance::Run(params, titleLock);
        decision != SingleInstance::TStartDecision::NewInstance) {
        EndSequence();
        return decision == SingleInstance::TStartDecision::LockUnavailable ? 1 : 0;
    }
    ListenForHandOffs();

    // No application display name: the window system's title bar would show
    // it again after each window's own title, which names the program already.
    MyAppInfo.sAppFilePath = ProgramFolder();
    MyAppInfo.bCustomImages = TValidate::SetWindowCustomImages(nullptr);
    // The agent's desktop should not stutter behind other work; refused for an
    // ordinary user, which is fine.
    setpriority(PRIO_PROCESS, 0, -5);
    ApplyConfiguredColours();
    SetProcessDefaults();

    if (!OpenLoggers()) {
        // The folder goes with the message, so the administrator knows which one to mend.
        const QString sMessage = Tr(untTranslate::MSG_0016) + QLatin1Char('\r') + TValidate::GetLogDirectory();
        WriteLog(QStringLiteral("TValidate.Create"), LOG_TYPE_APP, LOG_LEVEL_WARNING, sMessage);
        ShowAppMessage(MSG_KIND_ERROR, sMessage);
        bEndRequested = true;
    }

    Validate = new TValidate();
    if (Validate->EndRequested())
        bEndRequested = true;
    CreateModuleControllers(ModuleControllerSteps());

    // The start's own command line: the automatic login, or a number to call.
    for (const QString &sParam : CommandLinePassword::Resolve(params))
        TUtil::ProcessParam(sParam);
    SkinManager::Activate(TValidate::GetSkinDirectory(), TValidate::GetSkin());
    SessionEnd::Watch([] { MainWindow().ExecQueryEndSession(); }, SessionEnd::nDefaultBoundMs);
    // The main window is built once the login window is up, or when a login
    // gets there first.
    SetMainWindowBuild([] { MainWindow(); });
    fonts.Join();
    frmLogin = new TfrmLogin();
    // The log lines wait in their rings until the login window is up; the
    // voice engine and the main window are needed once the working day
    // starts, not for the login.
    new AfterFirstPaint(frmLogin, [] {
        StartLogWriting();
        SipAgentModule::Preload();
        QTimer::singleShot(0, frmLogin, [] { MainWindow(); });
    });
    // The small windows of the login side are built when first shown.
    InstallPasswordWindow([] { return &BuiltOnFirstUse(frmChangePass); });
    SetLockWindows(ModalLockWindows([]() -> TfrmUnlock & { return BuiltOnFirstUse(frmUnlock); },
                                    []() -> TfrmPauseExpired & { return BuiltOnFirstUse(frmPauseExpired); }));
    // A supervisor's release: the main window's close-down records the logout, then the program ends
    // (a close put off until the lock window's handler has returned ends it then).
    SetMainWindowClose([] {
        if (MainWindow().close())
            QApplication::quit();
    });

    if (!bEndRequested) {
        // The password windows hide the login window while they are open,
        // which ends its modal run; the login then goes on in a new run. A
        // run ended with the window shown again would leave it the program's
        // modal window once the login hides it, and every other window, the
        // main one included, would ignore the agent.
        do
            frmLogin->exec();
        while (frmLogin->isVisible() && !MyAppInfo.bForceAppTerminate);
        // A login that ended the program leaves nothing to run.
        if (Validate && !MyAppInfo.bForceAppTerminate) {
            // Already writing the logs, unless the login ended before the
            // turn after its first paint.
            StartLogWriting();
            app.exec();
        }
    }
    // A job started just before the end (a read, or one a close-down's last
    // turns started) is let finish, for at most the time one connection
    // attempt takes.
    BackgroundThreads::WaitForAll(nEndingReadWaitMs);

    // No hand-off reaches the windows as they go.
    delete std::exchange(handOffs, nullptr);
    SetMainWindowBuild(nullptr);
    delete std::exchange(frmConfiguration, nullptr);
    delete std::exchange(frmUpdate, nullptr);
    SetMainWindowClose(nullptr);
    SetLockWindows({});
    delete std::exchange(frmPauseExpired, nullptr);
    delete std::exchange(frmUnlock, nullptr);
    InstallPasswordWindow({});
    delete std::exchange(frmChangePass, nullptr);
    delete std::exchange(frmLogin, nullptr);
    delete std::exchange(frmPrincipal, nullptr);
    EndSequence();
    // A job that outlived every bound (its writes are in the journal) would
    // meet the program's state torn down by the exit's own clean-up: the
    // process ends without that clean-up instead.
    if (BackgroundThreads::Running() > 0)
        ::_exit(0);
    return 0;
}

} // namespace Startup
