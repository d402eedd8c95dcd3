/*
 * Runs the once-a-second duties in a fixed order: clocks and login durations, the call steps, the
 * pause duties, wrap-up and idle times, background reads mixed with deferred grid builds, and last
 * the tray window and the close-down count. Tick keeps its timer held throughout, letting go only
 * around the pause duties. When CallSteps answers false the rest of the tick is left out and waits
 * for the next one. The duties written here run inside Step, which hands the body to
 * TimerStep::Run under this timer's log sender and a tag for the step.
 */
#include "ui/shell/timers/OneSecondTimer.h"

#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "login/pause/PauseTimerDuties.h"
#include "platform/os/Clock.h"
#include "ui/shell/reads/BackgroundReads.h"
#include "ui/shell/reads/DeferredGridBuilds.h"
#include "ui/shell/timers/TimerStep.h"
#include "ui/shell/timers/WorkingDayClock.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

const QString sOneSecondSender = QStringLiteral("TfrmPrincipal.tmrOneSecTimer");

} // namespace

OneSecondTimer::OneSecondTimer(QTimer *oneSecTimer, QWidget *mainWindow) : timer(oneSecTimer), window(mainWindow) {}

bool OneSecondTimer::Step(const QString &sTag, const std::function<void()> &body)
{
    return TimerStep::Run(sOneSecondSender, QStringLiteral("One Second Timer"), sTag, body);
}

void OneSecondTimer::ShowText(const QString &sLabel, const QString &sText) const
{
    if (auto *label = window ? window->findChild<QLabel *>(sLabel) : nullptr)
        label->setText(sText);
}

void OneSecondTimer::Tick()
{
    TimerStep::TickHold hold(timer);
    Step(QStringLiteral("MyLoginConf.tSYSHora"), [this] {
        clock.Advance();
        clock.WriteTime();
    });
    Step(QStringLiteral("MyLoginConf.tSYSDataHora"), [this] { clock.WriteDateTime(); });
    Step(QStringLiteral("MyGenericInfo.tFirstLogin / MyGenericInfo.tCurrentLogin"), [this] {
        // The two durations use different clocks: the first login is measured against the server's
        // time, the current login against Clock::Now.
        ShowText(QStringLiteral("lblUserDurFirstLogin"),
                 TimerStep::Duration(WorkingDayClock::FirstLogin().secsTo(WorkingDayClock::ServerNow())));
        ShowText(QStringLiteral("lblUserDurLastLogin"),
                 TimerStep::Duration(TimerStep::SecondsSince(MyGenericInfo.tCurrentLogin, Clock::Now())));
    });
    if (!CallSteps())
        return;
    // Once the close-down has begun it unpauses the agent itself. The
    // expired-pause lock window may open here: while it is up the clocks,
    // the ring and the reads go on in ticks that run inside it.
    Step(QStringLiteral("bUpdateDurationPauseEnabled"), [&hold] {
        if (!MyAppInfo.bIsRunning)
            return;
        // The release lasts only for this scope, so the timer is held again before the later steps
        // run.
        const TimerStep::TickHold::Release release(hold);
        RunPauseTimerDuties();
    });
    WrapUpAndIdle();

    BackgroundReads::HistoriesCallsChatsDatebook();
    BackgroundReads::ContactsList();
    DeferredGridBuilds::ContactViews();
    BackgroundReads::LeadsListAndGoal();
    LeadAutoOpen();
    LeadAutoDialCountdown();
    DeferredGridBuilds::LeadView();
    BackgroundReads::ProposalsList();
    DeferredGridBuilds::ProposalForm();
    BackgroundReads::OfflineMessageLists();
    DeferredGridBuilds::OfflineMessages();
    BackgroundReads::OfflineMessageAfterSendAndHistory();

    TrayWindow();
    Step(QStringLiteral("Terminate App"), [] {
        // Counts the ticks since bIsRunning went false. A tick that CallSteps ended early does not
        // get here and adds nothing.
        if (!MyAppInfo.bIsRunning)
            ++MyAppInfo.nTimesToClose;
    });
}

void OneSecondTimer::TrayWindow()
{
    Step(QStringLiteral("MyOneSecTimer.MyControlOneSecTimer.bTrayIconAppEnabled"), [] {
        TControlOneSecTimer &t = MyOneSecTimer.MyControlOneSecTimer;
        if (!t.bTrayIconAppEnabled) {
            t.nCountTrayIconApp = 0;
            return;
        }
        // The count has to pass the limit, not just reach it: with nTrayIconAppTime at 5, ticks 1
        // to 5 return here and the sixth switches the flag off.
        if (++t.nCountTrayIconApp <= t.nTrayIconAppTime)
            return;
        WriteLog(sOneSecondSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
                 QStringLiteral("Timer of Tray Icon App: ") + QString::number(t.nTrayIconAppTime) +
                     QStringLiteral(" seconds..."));
        t.nCountTrayIconApp = 0;
        t.bTrayIconAppEnabled = false;
    });
}
