#pragma once

#include "core/records/Enumerations.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class DynamicPanelClosers;
class FaqPage;
class MainTimer;
class OneSecondTimer;
class ModuleButtons;
class ModuleNavigation;
class PageControl;
class PauseBar;
class QLabel;
class RedButton;
class AudioPlayer;
class BusyBars;
class MainWindowKeys;
class WindowLayout;
class QSystemTrayIcon;
class QTimer;

// The main window: every module lives in it. Created hidden once the login
// window is up; the login shows it.
class TfrmPrincipal : public QMainWindow
{
    Q_OBJECT
public:
    // Operations of the working day that the close-down runs; each is set by
    // the subsystem that owns it and skipped while it is not set.
    struct TCloseDownHooks {
        // A call, transfer, classification or chat in progress.
        std::function<bool(bool bOnlyVerifyTelephony)> CheckServicesRunning;
        std::function<bool()> SaveGeneralIniCloseApp;
        std::function<void(TAgentStateMachine_OPT tAction, const QString &sId1, const QString &sId2,
                           const QString &sParam)>
            UpdateAgentStateMachine;
        // Withdraws the agent's call for help when it is still raised.
        std::function<void()> WithdrawHelpRequest;
        // Cancels the click-to-call lead chooser as if the agent had.
        std::function<void()> CancelSelectLead;
        // Frees the telephony, chat and offline-message controllers, in this order.
        std::function<void()> FreeModuleControllers;
    };

    explicit TfrmPrincipal(QWidget *parent = nullptr);
    ~TfrmPrincipal() override;

    TCloseDownHooks CloseDownHooks;

    // Proposed sizes below 1024 x 708 are refused.
    static bool FormCanResize(int nNewWidth, int nNewHeight);
    // That smallest size is the window's with its frame: the smallest client
    // area inside the frame the desktop draws around it.
    static QSize MinimumClientSize(const QMargins &frame);

    // The hand-off of a second start: the marker must be ours; its strings, in
    // order, go to vParams for the parameter handler. Answers 1, or 0 when
    // refused. It needs no window: a start may come while this instance still
    // asks its first questions, before any window is built.
    static qint32 WMCopyData(quint32 nMarker, const QByteArray &block, QStringList &vParams);

    // The desktop session's end: closes without checks or question.
    bool ExecQueryEndSession();

    // Decides whether the window may close; runs the close-down before yes.
    void FormCloseQuery(bool &bCanClose);

    void tryPrincipalDblClick();

    QSystemTrayIcon *tryPrincipal = nullptr;
    AudioPlayer *wavPlayAudio = nullptr;
    QTimer *tmrOneSec = nullptr;
    QTimer *tmrMain = nullptr;
    QTimer *tmrHalfSec = nullptr;
    QTimer *tmrProgressBar = nullptr;
    QWidget *tbrMain = nullptr;
    PageControl *pgcMain = nullptr;
    PauseBar *pnlPauseInfo = nullptr;
    // The keyboard; the modules fill its hooks with their handlers.
    MainWindowKeys *Keys = nullptr;
    RedButton *pnlAppRedButton = nullptr;

    // The toolbar's module buttons, their navigation, the layout, the FAQ
    // tab and the slide-in panel closers.
    std::unique_ptr<ModuleButtons> moduleButtons;
    WindowLayout *windowLayout = nullptr;
    ModuleNavigation *navigation = nullptr;
    FaqPage *faqPage = nullptr;
    std::unique_ptr<DynamicPanelClosers> panelClosers;

    // The audio player's end of playback: the next sound may play.
    void wavPlayAudioDeactivate();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A page opened while the window was hidden is laid out when it shows.
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void FormCreate();
    // The desktop tells the frame only once the window is shown, and may
    // change it: the smallest client area follows.
    void KeepMinimumSize();
    void BuildWindow();
    void CloseApplication();
    void tmrOneSecTimer();
    void WaitProcessingEvents(int nSteps);

    std::unique_ptr<BusyBars> busyBars;
    std::unique_ptr<MainTimer> mainTimer;
    std::unique_ptr<OneSecondTimer> oneSecondTimer;
    bool bClosingDown = false;
};

// The one main window of the run.
extern TfrmPrincipal *frmPrincipal;
