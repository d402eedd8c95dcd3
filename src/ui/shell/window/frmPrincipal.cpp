#include "ui/shell/window/frmPrincipal.h"

#include "platform/audio/AudioPlayer.h"

#include "core/db/BackgroundWritePool.h"
#include "core/db/SessionWrites.h"
#include "core/log/AppMessage.h"
#include "core/util/Guard.h"
#include "login/workingday/WorkingDayBegun.h"
#include "core/records/InstanceIdentity.h"
#include "platform/os/DoorTimer.h"
#include "platform/os/EventDoor.h"
#include "platform/os/HandOffMessage.h"
#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "core/records/Variables.h"
#include "platform/os/NestedLoop.h"
#include "platform/ui/notices/Notifier.h"
#include "platform/ui/controls/PlainText.h"
#include "platform/ui/notices/WidgetNotifier.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/layout/AgentBox.h"
#include "ui/shell/window/CloseDownNotice.h"
#include "ui/shell/timers/BlinkTimer.h"
#include "ui/shell/reads/BusyBars.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/navigation/FaqPage.h"
#include "ui/shell/keys/HintTimings.h"
#include "ui/shell/timers/MainTimer.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/timers/OneSecondTimer.h"
#include "ui/shell/pause/PauseBar.h"
#include "ui/shell/layout/RedButton.h"
#include "ui/shell/layout/WindowLayout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QScreen>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QVBoxLayout>

#include <stdexcept>

TfrmPrincipal *frmPrincipal = nullptr;

namespace {

constexpr int nMinimumWidth = 1024;
constexpr int nMinimumHeight = 708;

// Before login the one-second timer does not run, so nothing would count the
// close-down's ticks: past this the close-down ends by itself.
constexpr int nCloseDownLimitMs = 6000;
// Past the session writes' own wait: their connection and the statement's last answer.
constexpr int nSessionWriteMarginMs = 5000;
// A database that answers at once needs no notice.
constexpr int nNoticeAfterMs = 1000;

const char *const pageNames[] = {"tabTelephony", "tabChat",     "tabOfflineMessage", "tabDatebook", "tabContacts",
                                 "tabLeads",     "tabProposals", "tabTickets",        "tabTicketsOld", "tabFaq",
                                 "tabHistory",   "tabSystemInfo", "tabNotepad"};

QTimer *NamedTimer(QObject *parent, const char *name, int nInterval)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(nInterval);
    return timer;
}

} // namespace

TfrmPrincipal::TfrmPrincipal(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(Tr(untTranslate::PROGRAM_TITLE));
    // The window's close-down closes the door; a window made after it opens it again.
    EventDoor::Open();
    BuildWindow();
    FormCreate();
}

TfrmPrincipal::~TfrmPrincipal() = default;

void TfrmPrincipal::BuildWindow()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    tbrMain = new QWidget(central);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    tbrMain->setFixedHeight(90);
    auto *toolbar = new QHBoxLayout(tbrMain);
    toolbar->setContentsMargins(0, 0, 0, 0);
    toolbar->setSpacing(0);
    toolbar->addWidget(new AgentBox(tbrMain));
    pnlPauseInfo = new PauseBar(tbrMain);
    toolbar->addWidget(pnlPauseInfo);
    SetPauseWidgets(pnlPauseInfo->Widgets(this));
    auto *separator = new QWidget(tbrMain);
    separator->setObjectName(QStringLiteral("cmdSeparator"));
    toolbar->addWidget(separator, 1);
    moduleButtons = std::make_unique<ModuleButtons>(*tbrMain);
    layout->addWidget(tbrMain);

    // Placed by the layout, under the toolbar and the status strip.
    pgcMain = new PageControl(central);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    pgcMain->SetKeyboardPaging(false);
    for (const char *name : pageNames) {
        auto *page = new QWidget(pgcMain);
        page->setObjectName(QString::fromLatin1(name));
        pgcMain->addTab(page, QString::fromLatin1(name));
    }
    layout->addStretch(1);

    auto *goBack = new QWidget(central);
    goBack->setObjectName(QStringLiteral("pnlMainHistoryGoBack"));
    goBack->setFixedSize(37, 44);

    auto *appInfo = new QWidget(central);
    appInfo->setObjectName(QStringLiteral("pnlAppInfo"));
    appInfo->setFixedHeight(22);
    auto *bottom = new QHBoxLayout(appInfo);
    bottom->setContentsMargins(0, 0, 0, 0);
    pnlAppRedButton = new RedButton(appInfo);
    bottom->addWidget(pnlAppRedButton);
    auto *status = new QStatusBar(appInfo);
    status->setObjectName(QStringLiteral("stbAppInfo"));
    status->setSizeGripEnabled(false);
    status->setFixedHeight(22);
    for (int n = 0; n < 6; ++n)
        status->addWidget(PlainText::Label(status), n == 5 ? 1 : 0);
    bottom->addWidget(status, 1);
    layout->addWidget(appInfo);
    setCentralWidget(central);

    windowLayout = new WindowLayout(*this, *moduleButtons);
    navigation = new ModuleNavigation(*this, *moduleButtons, *windowLayout);
    faqPage = new FaqPage(*pgcMain->findChild<QWidget *>(QStringLiteral("tabFaq")));
    navigation->FaqFirstOpen = [this] { faqPage->FirstOpen(); };
    panelClosers = std::make_unique<DynamicPanelClosers>();

    tmrOneSec = NamedTimer(this, "tmrOneSec", 1000);
    tmrMain = NamedTimer(this, "tmrMain", 5000);
    tmrHalfSec = NamedTimer(this, "tmrHalfSec", 500);
    tmrProgressBar = NamedTimer(this, "tmrProgressBar", 10);
    // The working day's timers step after the handler or box running when they tick.
    DoorTimer::Connect(tmrOneSec, this, [this] { tmrOneSecTimer(); });
    connect(tmrHalfSec, &QTimer::timeout, this, [this] { RunHalfSecondTick(*pgcMain, *tbrMain); });
    busyBars = std::make_unique<BusyBars>(*this, *tmrProgressBar);
    connect(tmrProgressBar, &QTimer::timeout, this, [this] { busyBars->tmrProgressBarTimer(); });
    oneSecondTimer = std::make_unique<OneSecondTimer>(tmrOneSec, this);
    mainTimer = std::make_unique<MainTimer>(tmrMain, this);
    mainTimer->CloseMainWindow = [this] { close(); };
    DoorTimer::Connect(tmrMain, this, [this] { mainTimer->Tick(); });

    wavPlayAudio = new AudioPlayer(this);
    wavPlayAudio->setObjectName(QStringLiteral("wavPlayAudio"));
    connect(wavPlayAudio, &AudioPlayer::Finished, this, &TfrmPrincipal::wavPlayAudioDeactivate);
    tryPrincipal = new QSystemTrayIcon(this);
    tryPrincipal->setObjectName(QStringLiteral("tryPrincipal"));
    connect(tryPrincipal, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A single click does nothing; a double click brings the agent back.
        if (reason == QSystemTrayIcon::DoubleClick)
            tryPrincipalDblClick();
    });
}

void TfrmPrincipal::FormCreate()
{
    guarded(QStringLiteral("TfrmPrincipal.FormCreate"), LOG_TYPE_APP, duringProcess(QStringLiteral("FormCreate")),
            false, [this] {
                // The window sees every key before the focused control.
                Keys = new MainWindowKeys(*this, *pgcMain);
                resize(nMinimumWidth, nMinimumHeight);
                KeepMinimumSize();
                ApplyHintTimings(this);
                if (const QScreen *shown = screen())
                    move(shown->availableGeometry().center() - rect().center());
                MyWindowComponentInfo.bIsMaximized = false;
                MyWindowComponentInfo.bCanClose = false;
                TValidate::SetWindowCustomImages(this);
                tryPrincipal->setIcon(windowIcon().isNull() ? QApplication::windowIcon() : windowIcon());
                tryPrincipal->setToolTip(PlainText::ToolTip(windowTitle()));
                if (QSystemTrayIcon::isSystemTrayAvailable())
                    tryPrincipal->show();
                WidgetNotifier::Default().SetTrayIcon(tryPrincipal);
                WidgetNotifier::Default().SetAudioPlayer(wavPlayAudio);
                return true;
            });
}

bool TfrmPrincipal::FormCanResize(int nNewWidth, int nNewHeight)
{
    return nNewWidth >= nMinimumWidth && nNewHeight >= nMinimumHeight;
}

QSize TfrmPrincipal::MinimumClientSize(const QMargins &frame)
{
    return {nMinimumWidth - frame.left() - frame.right(), nMinimumHeight - frame.top() - frame.bottom()};
}

void TfrmPrincipal::KeepMinimumSize()
{
    const QSize minimum = MinimumClientSize(windowHandle() ? windowHandle()->frameMargins() : QMargins());
    if (minimumSize() != minimum)
        setMinimumSize(minimum);
}

void TfrmPrincipal::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    KeepMinimumSize();
}

void TfrmPrincipal::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    KeepMinimumSize();
    // Every page is laid out again the next time it is shown.
    MyWindowComponentInfo.MyMainPageControlResizeInfo = TMainPageControlResizeInfo{};
    if (windowLayout)
        windowLayout->ResizeWindow(false);
}

void TfrmPrincipal::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    KeepMinimumSize();
    if (windowLayout)
        windowLayout->ResizeWindow(false);
}

qint32 TfrmPrincipal::WMCopyData(quint32 nMarker, const QByteArray &block, QStringList &vParams)
{
    try {
        if (nMarker != InstanceIdentity::nHandOffMarker)
            throw std::runtime_error("Invalid data structure passed in WM_COPYDATA");
        vParams = DecodeParameterBlock(block);
        return 1;
    } catch (...) {
        // Like every exception no method caught, it is ignored: the sender
        // simply starts as a new instance.
        return 0;
    }
}

bool TfrmPrincipal::ExecQueryEndSession()
{
    try {
        // A handler waiting in a box returns first (the login's, which may
        // still begin the working day, too); the close-down then ends the day.
        NestedLoop::EndAllThen([window = QPointer<TfrmPrincipal>(this)] {
            MyAppInfo.bForceAppTerminate = true;
            MyAppInfo.tLogoutType = 5;
            if (window)
                window->close();
            // Before login the login window's own loop runs, which quit() would not end.
            QCoreApplication::exit(0);
        });
        return true;
    } catch (...) {
        return false;
    }
}

void TfrmPrincipal::closeEvent(QCloseEvent *event)
{
    // A close the program forces (the server's logout, the end of the work
    // time, a supervisor's release) while a handler waits in a box or another
    // nested loop ends those loops and comes back once that handler has
    // returned: the close-down frees what the handler still works with.
    // Posted: a window takes no second close while its close event runs.
    const auto closeLater = [this] {
        QTimer::singleShot(0, this, [this] {
            NestedLoop::EndAllThen([window = QPointer<TfrmPrincipal>(this)] {
                if (window)
                    window->close();
            });
        });
    };
    if (MyAppInfo.bForceAppTerminate && !bClosingDown && NestedLoop::Open() > 0) {
        event->ignore();
        closeLater();
        return;
    }
    bool bCanClose = false;
    FormCloseQuery(bCanClose);
    if (!bCanClose) {
        event->ignore();
        // A forced close that came while the agent's own close asked its
        // question found the window already closing: it closes it now.
        if (MyAppInfo.bForceAppTerminate && !bClosingDown)
            closeLater();
        return;
    }
    event->accept();
    // FormClose: the close ends the message loop.
    QApplication::quit();
}

void TfrmPrincipal::FormCloseQuery(bool &bCanClose)
{
    bCanClose = false;
    if (bClosingDown)
        return;
    guarded(QStringLiteral("TfrmPrincipal.FormCloseQuery"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("FormCloseQuery")), false, [this, &bCanClose] {
                if (MyAppInfo.bForceAppTerminate) {
                    bCanClose = true;
                    CloseApplication();
                    return true;
                }
                const auto refuse = [](const TTextTriple &message) {
                    ShowAppMessage(MSG_KIND_ERROR, Tr(message));
                    return true;
                };
                if (CloseDownHooks.CheckServicesRunning && CloseDownHooks.CheckServicesRunning(false))
                    return refuse(untTranslate::MSG_1006);
                const auto openAndModified = [](const auto &views) {
                    return std::any_of(views.begin(), views.end(),
                                       [](const TViewDynamicState &view) { return view.bUsed && view.bModified; });
                };
                const TCRMInfo &crm = MyAppControl.MyCRMInfo;
                if (openAndModified(crm.MyContactsViewDynamic))
                    return refuse(untTranslate::MSG_1008);
                if (crm.MyLeadsViewDynamic.bModified)
                    return refuse(untTranslate::MSG_1012);
                if (crm.MyProposalsViewDynamic.bModified)
                    return refuse(untTranslate::MSG_1014);
                if (openAndModified(crm.MyDatebookViewSchedDynamic))
                    return refuse(untTranslate::MSG_1009);
                if (openAndModified(MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic))
                    return refuse(untTranslate::MSG_1010);

                const TPauseControl &pause = MyAppControl.MyPauseControl;
                const QString sQuestion =
                    pause.tState == PAUSE_PAUSED || pause.tState == PAUSE_CHANGING_PAUSE
                        ? Tr(untTranslate::MSG_1005) + pause.sPauseName + Tr(untTranslate::MSG_1005_CLOSE_ANYWAY)
                        : Tr(untTranslate::CAPTION_CLOSE_QUESTION);
                if (AskAppQuestion(sQuestion) != TAnswer::Yes)
                    return true;
                // A forced close (exit time, the server's logout) may have closed the program meanwhile.
                if (bClosingDown)
                    return true;
                // The question let the timers and the server run: a call or chat taken meanwhile keeps the program open.
                if (CloseDownHooks.CheckServicesRunning && CloseDownHooks.CheckServicesRunning(false))
                    return refuse(untTranslate::MSG_1006);
                bCanClose = true;
                CloseApplication();
                return true;
            });
}

void TfrmPrincipal::CloseApplication()
{
    bClosingDown = true;
    // The close-down's waits let the timers and the threads' hand-backs run,
    // never an outside event that would reach the controllers it frees.
    EventDoor::Close();
    MyAppInfo.nTimesToClose = 0;
    MyAppInfo.bIsRunning = false;

    if (MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.bIsInSelectLead && CloseDownHooks.CancelSelectLead)
        CloseDownHooks.CancelSelectLead();

    hide();
    setWindowState(windowState() | Qt::WindowMinimized);
    Notifier::Instance().ShowTrayMessage(Notifier::TrayKind::Information, windowTitle(),
                                         Tr(untTranslate::CAPTION_LOGOFF_RUNNING), 3000);

    // Once the window is hidden the close goes through: a step that fails is
    // logged and the next ones, the logout's record above all, still run.
    const auto step = [](const char *sStep, const std::function<void()> &run) {
        if (run)
            guarded(QStringLiteral("TfrmPrincipal.CloseApplication"), LOG_TYPE_APP,
                    duringProcess(QString::fromLatin1(sStep)), false, [&] {
                        run();
                        return true;
                    });
    };
    step("SaveGeneralIniCloseApp", [this] {
        if (CloseDownHooks.SaveGeneralIniCloseApp)
            CloseDownHooks.SaveGeneralIniCloseApp();
    });
    step("FreeModuleControllers", CloseDownHooks.FreeModuleControllers);

    const TPauseControl &pause = MyAppControl.MyPauseControl;
    const bool bSessionEndWithLockWindow = pause.bPauseExpiredTimeWindow && MyAppInfo.tLogoutType == 5;
    if (CloseDownHooks.UpdateAgentStateMachine && WorkingDayBegun()) {
        if (!bSessionEndWithLockWindow && (pause.tState == PAUSE_PAUSED || pause.tState == PAUSE_CHANGING_PAUSE)) {
            step("Unpause", [this, &pause] {
                const SessionWriteScope sessionWrite;
                CloseDownHooks.UpdateAgentStateMachine(AGENT_ACTION_UNPAUSE, pause.sPauseID, QString(),
                                                       QStringLiteral("1"));
            });
            WaitProcessingEvents(20);
        }
        // The supervisor is not left with a call for help from an agent who has gone.
        step("WithdrawHelpRequest", CloseDownHooks.WithdrawHelpRequest);
        step("Logout", [this] {
            const SessionWriteScope sessionWrite;
            CloseDownHooks.UpdateAgentStateMachine(AGENT_ACTION_LOGOUT, QString(), QString(),
                                                   QString::number(MyAppInfo.tLogoutType));
        });
    }

    // Four ticks of the one-second timer let the background loops finish;
    // the session's own writes are waited for as long as the database may
    // take to answer them, and the agent is told why the close takes longer.
    QElapsedTimer waited;
    waited.start();
    CloseDownNotice notice;
    const auto sessionWritesWaiting = [&waited] {
        return !BackgroundWritePool::Instance().SessionWritesFinished() &&
               waited.elapsed() < nSessionWriteWaitMs + nSessionWriteMarginMs;
    };
    while ((MyAppInfo.nTimesToClose < 4 && waited.elapsed() < nCloseDownLimitMs) || sessionWritesWaiting()) {
        if (waited.elapsed() >= nNoticeAfterMs && sessionWritesWaiting())
            notice.Show();
        WaitProcessingEvents(1);
    }
}

void TfrmPrincipal::WaitProcessingEvents(int nSteps)
{
    for (int n = 0; n < nSteps; ++n) {
        QThread::msleep(100);
        NestedLoop::ProcessEvents();
    }
}

void TfrmPrincipal::tmrOneSecTimer()
{
    oneSecondTimer->Tick();
}

void TfrmPrincipal::tryPrincipalDblClick()
{
    guarded(QStringLiteral("TfrmPrincipal.tryPrincipalDblClick"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("tryPrincipalDblClick")), false, [this] {
                // While a modal window (login, update, unlock, expired pause,
                // settings, password change) is up, only the program comes forward.
                const QWidgetList windows = QApplication::topLevelWidgets();
                const auto modal = std::find_if(windows.cbegin(), windows.cend(), [this](const QWidget *window) {
                    return window != this && window->isVisible() && window->isModal();
                });
                QWidget *forward = this;
                if (modal != windows.cend()) {
                    forward = *modal;
                } else {
                    if (isMinimized())
                        setWindowState(MyWindowComponentInfo.bIsMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
                    show();
                }
                forward->activateWindow();
                forward->raise();
                return true;
            });
}

#include "moc_frmPrincipal.cpp"
