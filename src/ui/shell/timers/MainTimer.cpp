/*
 * Runs the five-second tick as a fixed sequence of steps that share the counters and flags of
 * MainTimerShared::Control(). The end-of-day check comes first and can cut the tick short. The
 * wrap-up after a call or chat passes through two steps: when the pause runs out, the first sets a
 * time-out and raises a flag, and the second counts that time-out and then classifies. What
 * belongs to other modules is reached through CurrentTimerOperations, so this code only decides
 * when an operation is due.
 */
#include "ui/shell/timers/MainTimer.h"

#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "ui/shell/timers/CallClassificationDefaults.h"
#include "ui/shell/timers/MainTimerShared.h"
#include "ui/shell/timers/TimerOperations.h"
#include "ui/shell/timers/TimerStep.h"
#include "ui/shell/timers/TimerTexts.h"

#include <QThread>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int nNoticeSeconds = 5;

void Intensive(const QString &sText)
{
    WriteLog(MainTimerShared::sSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE, sText);
}

// Writes the same text to the log and to the tray, so a notice the agent saw can be found again in
// the log.
void Notice(TTrayMessages_OPT tKind, const QString &sText)
{
    WriteLog(MainTimerShared::sSender, LOG_TYPE_APP, LOG_LEVEL_NOTICE, sText);
    TValidate::ShowTrayIconMessage(tKind, sText, nNoticeSeconds);
}

// A cadence line, written when its counter reaches its number of ticks.
bool Cadence(int &nCount, int nTicks, const char *sText)
{
    // Counts the present tick before comparing: with nTicks 12, eleven calls return false and the
    // twelfth writes the line, resets the counter and returns true, which is 60 seconds at five
    // seconds a tick.
    if (++nCount < nTicks)
        return false;
    nCount = 0;
    Intensive(QLatin1StringView(sText));
    return true;
}

} // namespace

QString MainTimerTexts::AfterAnswerPauseNotice(const QString &sConfigured, int nSeconds)
{
    using namespace untTranslateTimers;
    // A configured text of blanks only counts as not configured and gives the translated notice
    // with the seconds between its two parts.
    if (sConfigured.trimmed().isEmpty())
        return Tr(MSG_6021) + QString::number(nSeconds) + Tr(MSG_6021_TAIL);
    QString sNotice = sConfigured;
    // Replaces each occurrence of the mark, in upper or lower case; the closing "{" is part of the
    // mark and goes with it. With 10 seconds, "Fim em ${seg}{ s" becomes "Fim em 10 s".
    return sNotice.replace(QStringLiteral("${SEG}{"), QString::number(nSeconds), Qt::CaseInsensitive);
}

MainTimer::MainTimer(QTimer *mainTimer, QWidget *mainWindow) : timer(mainTimer), window(mainWindow) {}

bool MainTimer::Step(const QString &sTag, const std::function<void()> &body)
{
    return TimerStep::Run(MainTimerShared::sSender, QStringLiteral("Main Timer"), sTag, body);
}

void MainTimer::Pause100Ms()
{
    // SleepMs, when set, stands in for the real sleep; otherwise the calling thread is blocked for
    // 100 ms.
    if (SleepMs)
        SleepMs(100);
    else
        QThread::msleep(100);
}

void MainTimer::Tick()
{
    // Declared outside the guarded body, so the timer stays off through all the steps and a slow
    // one cannot be overtaken by the next tick.
    TimerStep::TickHold hold(timer);
    guarded(MainTimerShared::sSender, LOG_TYPE_APP, QStringLiteral("Main Timer Process."), false, [this, &hold] {
        MainTimerShared::Control().nCount5Seconds = 0;
        Intensive(QStringLiteral("Timer of 5 seconds..."));
        // On a forced close the timer must stay off and the remaining steps are skipped, as they
        // would start work in a program that is ending.
        if (EndOfDay()) {
            hold.KeepOff();
            return true;
        }
        LogCadence();
        // Each pause step runs before its classification step, so a flag raised by the first is
        // already seen by the second in the same tick.
        CallAfterAnswerPause();
        CallAutoClassification();
        ChatAfterAnswerPauses();
        ChatAutoClassifications();
        KeepAlive();
        RetryRegister();
        ChatInactivity();
        AudioDevices();
        QueueCounters();
        DatebookNotification();
        DatebookRefresh();
        OfflineMessageRefresh();
        ContactsRefresh();
        LeadsRefresh();
        LeadsSLABlock();
        LeadsAutoDial();
        return true;
    });
}

void MainTimer::LogCadence()
{
    TControlTimer &t = MainTimerShared::Control();
    Cadence(t.nCount10Seconds, 2, "Timer of 10 seconds...");
    Cadence(t.nCount30Seconds, 6, "Timer of 30 seconds...");
    Step(QString(), [&t] { Cadence(t.nCount1Minute, 12, "Timer of 1 minute..."); });
    Step(QStringLiteral("MyLoginConf.bChatAct"), [this, &t] {
        // Cadence stands first in the test so that the five-minute counter advances and its line
        // is written even when chat is switched off; only the requests below depend on bChatAct.
        if (!Cadence(t.nCount5Minutes, 60, "Timer of 5 minutes...") || !MyLoginConf.bChatAct)
            return;
        const auto &chats = MyAppControl.MyChatInfo.MyChatControl;
        for (int nChatPos = 0; nChatPos < static_cast<int>(chats.size()); ++nChatPos) {
            // A free position whose last offer failed is offered again too.
            const TChatControl &chat = chats[nChatPos];
            const bool bFree = chat.tChatState == CHAT_STATE_ONLINE && !chat.bInChatClassification;
            if (chat.tChatState == CHAT_STATE_REQUESTED || bFree)
                CallTimerOperation(CurrentTimerOperations().RequestChat, "TValidate.RequestChat", nChatPos + 1,
                                   MyFilaChatReceptivo.sFilaIn);
        }
    });
    Step(QString(), [&t] { Cadence(t.nCount10Minutes, 120, "Timer of 10 minutes..."); });
}

void MainTimer::CallAfterAnswerPause()
{
    Step(QStringLiteral("MyMainTimer.MyControlTimer.bAfterAnswerPauseEnabled"), [] {
        TControlTimer &t = MainTimerShared::Control();
        if (!t.bAfterAnswerPauseEnabled) {
            // Held at zero while the flag is off, so that the next pause counts its full time
            // instead of going on from an earlier one.
            t.nCountAfterAnswerPause = 0;
            return;
        }
        if (!TimerStep::SubTimerFires(t.nCountAfterAnswerPause, MyLoginConf.nPausaPosAtendimentoTimerTmp, MainTimerShared::nTickMs))
            return;
        MainTimerShared::FiredLine("Timer of After Answer Pause: ", MyLoginConf.nPausaPosAtendimentoTimerTmp);
        // The pause hands over to the classification: its own flag goes down so it fires once, and
        // the other goes up with a time-out of 1, the shortest wait, used when no notice is to be
        // shown.
        t.bAfterAnswerPauseEnabled = false;
        t.nLastClassAutoTimeOut = 1;
        t.bLastClassAutoTimeOutEnabled = true;
        if (!MyLoginConf.bPausaPosAtendimentoPopupAct)
            return;
        // With the notice on, the classification waits for the seconds the notice announces plus
        // one: a configured 10 shows 10 and sets a time-out of 11, so the classification does not
        // come before the announced time is over.
        t.nLastClassAutoTimeOut = MyLoginConf.nPausaPosAtendimentoPopupTmp + 1;
        Notice(MSG_TRAYINFO, MainTimerTexts::AfterAnswerPauseNotice(MyLoginConf.sPausaPosAtendimentoPopupMsg,
                                                                    MyLoginConf.nPausaPosAtendimentoPopupTmp));
    });
}

void MainTimer::CallAutoClassification()
{
    Step(QStringLiteral("MyMainTimer.MyControlTimer.bLastClassAutoTimeOutEnabled"), [this] {
        TControlTimer &t = MainTimerShared::Control();
        if (!t.bLastClassAutoTimeOutEnabled) {
            t.nCountLastClassAutoTimeOut = 0;
            return;
        }
        if (!TimerStep::SubTimerFires(t.nCountLastClassAutoTimeOut, t.nLastClassAutoTimeOut, MainTimerShared::nTickMs))
            return;
        MainTimerShared::FiredLine("Timer of Auto TimeOut Classification: ", t.nLastClassAutoTimeOut);
        // Lowered before the classification is tried, so this step makes one attempt for each
        // pause, also when the attempt is not stored.
        t.bLastClassAutoTimeOutEnabled = false;
        // Only a classification that was stored is announced as done.
        if (ClassifyCallAsPanelShows())
            Notice(MSG_TRAYINFO, Tr(untTranslateTimers::MSG_6022));
    });
}

void MainTimer::ChatAfterAnswerPauses()
{
    Step(QStringLiteral("MyMainTimer.MyControlTimer.bChatAfterAnswerPauseEnabled[nChatPos]"), [] {
        if (!MyLoginConf.bChatAct)
            return;
        TControlTimer &t = MainTimerShared::Control();
        // Each chat room has its own flag, counter and time-out at the same index, so pauses in
        // several rooms run side by side; a room that is not due is passed over with continue,
        // never ending the loop for the others.
        for (int i = 0; i < static_cast<int>(t.bChatAfterAnswerPauseEnabled.size()); ++i) {
            if (!t.bChatAfterAnswerPauseEnabled[i]) {
                t.nCountChatAfterAnswerPause[i] = 0;
                continue;
            }
            if (!TimerStep::SubTimerFires(t.nCountChatAfterAnswerPause[i], MyLoginConf.nChatPausaPosAtendimentoTimerTmp,
                                          MainTimerShared::nTickMs))
                continue;
            MainTimerShared::FiredLine("Timer of After Answer Pause Chat: ", MyLoginConf.nChatPausaPosAtendimentoTimerTmp);
            t.bChatAfterAnswerPauseEnabled[i] = false;
            t.nChatLastClassAutoTimeOut[i] = 1;
            t.bChatLastClassAutoTimeOutEnabled[i] = true;
            // The notice names no room: the room's own tab shows which one it is.
            CallTimerOperation(CurrentTimerOperations().ChatWrapUpEnding, "TValidateChat.FlagWrapUpEnding", i);
            if (!MyLoginConf.bChatPausaPosAtendimentoPopupAct)
                continue;
            // Replaces the time-out of 1 set above by the announced seconds plus one, as for
            // calls.
            t.nChatLastClassAutoTimeOut[i] = MyLoginConf.nChatPausaPosAtendimentoPopupTmp + 1;
            Notice(MSG_TRAYINFO,
                   MainTimerTexts::AfterAnswerPauseNotice(MyLoginConf.sChatPausaPosAtendimentoPopupMsg,
                                                          MyLoginConf.nChatPausaPosAtendimentoPopupTmp));
        }
    });
}

void MainTimer::ChatAutoClassifications()
{
    Step(QStringLiteral("MyMainTimer.MyControlTimer.bChatLastClassAutoTimeOutEnabled[nChatPos]"), [this] {
        if (!MyLoginConf.bChatAct)
            return;
        TControlTimer &t = MainTimerShared::Control();
        for (int i = 0; i < static_cast<int>(t.bChatLastClassAutoTimeOutEnabled.size()); ++i) {
            if (!t.bChatLastClassAutoTimeOutEnabled[i]) {
                t.nCountChatLastClassAutoTimeOut[i] = 0;
                continue;
            }
            if (!TimerStep::SubTimerFires(t.nCountChatLastClassAutoTimeOut[i], t.nChatLastClassAutoTimeOut[i], MainTimerShared::nTickMs))
                continue;
            MainTimerShared::FiredLine("Timer of Auto TimeOut Chat Classification: ", t.nChatLastClassAutoTimeOut[i]);
            // Lowered before the request, so a classification that has to wait is not asked for
            // again at the next tick.
            t.bChatLastClassAutoTimeOutEnabled[i] = false;
            // The chat module reads its own panel: its choices, the kind's code and the chosen lead phone.
            // Announced once stored, also when it waits for a classification under way.
            CallTimerOperation(CurrentTimerOperations().ChatAutoClassification, "TValidateChat.ChatClassification", i,
                               [] { Notice(MSG_TRAYINFO, Tr(untTranslateTimers::MSG_9009)); });
        }
    });
}

bool MainTimer::ClassifyCallAsPanelShows()
{
    // The values come from the panel's reader when one is registered, and otherwise from the agent
    // and the call's lead alone. The three fields set below overwrite whatever either source put
    // there.
    const TTimerOperations &ops = CurrentTimerOperations();
    TCallClassificationParams request =
        ops.ClassificationPanelValues ? ops.ClassificationPanelValues() : ClassificationWithoutPanel();
    // Classified by the wrap-up's time-out, whatever the checks find.
    request.bIgnoreErrors = true;
    request.bAutoClassification = true;
    request.nAutoClassificationType = 2;
    // The result tells the caller whether to announce the classification, so it must stay false
    // for one that was not stored.
    return CallTimerOperation(ops.CallClassification, "TValidateTelephony.CallClassification", request);
}
