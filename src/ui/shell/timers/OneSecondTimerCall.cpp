// The call and chat steps of the one-second timer: durations on screen, the
// call and dial limits, the call, hold and mute alarms, the failed dial, the
// ring sounds and the wrap-up and idle durations.

#include "ui/shell/timers/OneSecondTimer.h"

#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/time/DayCountDateTime.h"
#include "core/validate/Validate.h"
#include "platform/os/Clock.h"
#include "ui/shell/timers/TimerOperations.h"
#include "ui/shell/timers/TimerStep.h"
#include "ui/shell/timers/TimerTexts.h"

namespace {

constexpr int nCallNoticeSeconds = 5;

TTelephonyInfo &CallTelephony()
{
    return MyAppControl.MyTelephonyInfo;
}

void HangUpBySystem()
{
    CallTimerOperation(CurrentTimerOperations().HangUp, "TValidateTelephony.HangUp", false, false, BY_SYSTEM);
}

// A hold or mute alarm: repeats every nEvery seconds of the state and shows
// its total time.
void RepeatingAlarm(double tStart, double &tStepStart, int nEvery, const QString &sMessage,
                    const TTextTriple &caption)
{
    const QDateTime now = Clock::Now();
    // tStepStart marks the last alarm and tStart the beginning of the state. With nEvery at 30 and
    // both set to the same second, alarms come at 30 and 60 seconds and say 30s and 60s, because
    // only tStepStart is moved on below.
    if (TimerStep::SecondsSince(tStepStart, now) < nEvery)
        return;
    TValidate::ShowTrayIconMessage(MSG_TRAYINFO,
                                   sMessage + QStringLiteral("\r\n") + Tr(caption) +
                                       QString::number(TimerStep::SecondsSince(tStart, now)) + QStringLiteral("s"),
                                   nCallNoticeSeconds);
    tStepStart = DayCountDateTime::fromQDateTime(now);
}

void PlayRing(int &nCount, const QString &sFileName)
{
    // From a count of 0, five calls are silent and the sixth plays and starts over, so the ring
    // sounds at every sixth tick. The count goes back to zero even when Validate is null and
    // nothing is played.
    if (++nCount <= 5)
        return;
    nCount = 0;
    if (Validate)
        Validate->PlayAudioGeneric(CallTelephony().nAudioDeviceRing, MyAppInfo.sAppFilePath + QStringLiteral("Lib/") + sFileName);
}

} // namespace

bool OneSecondTimer::CallSteps()
{
    // Shared by the call limit and the dial limit. Whichever sets it ends the tick, so the later
    // steps do not work on a call that has just been hung up. FailedDial also hangs up but does
    // not set it, so the tick goes on after it.
    bool bHungUp = false;
    Step(QStringLiteral("MyAppControl.MyTelephonyInfo.tSIPState = STATE_INCALL"), [&] { CallInProgress(bHungUp); });
    if (bHungUp)
        return false;
    ChatDurations();
    Step(QStringLiteral("MyAppControl.MyTelephonyInfo.tSIPState = STATE_DIAL..."), [this] { FailedDial(); });
    Step(QStringLiteral("MyAppControl.MyTelephonyInfo.MyOutgoingCallInfo.nMaxDialTime > 0"),
         [&] { DialLimit(bHungUp); });
    if (bHungUp)
        return false;
    RingSounds();
    return true;
}

void OneSecondTimer::CallInProgress(bool &bHungUp)
{
    TTelephonyInfo &tel = CallTelephony();
    if (tel.tSIPState != STATE_INCALL)
        return;
    const qint64 nDuration = TimerStep::SecondsSince(tel.tCallStartTime, Clock::Now());
    ShowText(QStringLiteral("lblTelephonyCallInfoDuration"), TimerStep::Duration(nDuration));
    tel.nCallDuration = static_cast<int>(nDuration);
    TOutgoingCallInfo &outgoing = tel.MyOutgoingCallInfo;
    if (outgoing.nMaxCallTime > 0 && tel.nCallDuration >= outgoing.nMaxCallTime) {
        // Zero means no limit. Clearing it before the hang-up makes the limit act once, so a call
        // that is still up at the next tick does not bring a second notice and a second hang-up.
        outgoing.nMaxCallTime = 0;
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(untTranslateTimers::MSG_6028), nCallNoticeSeconds);
        HangUpBySystem();
        bHungUp = true;
        return;
    }
    if (MyLoginConf.bAlarmeAtendimentoAct)
        CallAlarms(nDuration);
    if (MyLoginConf.bFoneAlarmHoldAct && tel.bInHold)
        RepeatingAlarm(tel.tHoldStartTime, tel.tHoldStartStepTime, MyLoginConf.nFoneAlarmHoldTmp,
                       MyLoginConf.sFoneAlarmHoldMsg, untTranslateTimers::CAPTION_HOLD_DURATION);
    if (MyLoginConf.bFoneAlarmMuteAct && tel.bInMicMute)
        RepeatingAlarm(tel.tMuteStartTime, tel.tMuteStartStepTime, MyLoginConf.nFoneAlarmMuteTmp,
                       MyLoginConf.sFoneAlarmMuteMsg, untTranslateTimers::CAPTION_MUTE_DURATION);
}

// Each alarm is shown once per call, at the first tick at or past its second,
// so a late tick does not lose it; one alarm a tick, and alarms set to the
// same second show the first of them only.
void OneSecondTimer::CallAlarms(qint64 nDuration)
{
    // The start time serves as the identity of the call: a different one means a new call, and the
    // alarms shown for the previous call are forgotten.
    if (tAlarmCall != CallTelephony().tCallStartTime) {
        tAlarmCall = CallTelephony().tCallStartTime;
        vAlarmShown = {};
    }
    const struct {
        int nSeconds;
        const QString &sMessage;
        TTrayMessages_OPT tKind;
    } alarms[] = {
        {MyLoginConf.nAlarmeAtendimento1Tmp, MyLoginConf.sAlarmeAtendimento1Msg, MSG_TRAYINFO},
        {MyLoginConf.nAlarmeAtendimento2Tmp, MyLoginConf.sAlarmeAtendimento2Msg, MSG_TRAYWARNING},
        {MyLoginConf.nAlarmeAtendimento3Tmp, MyLoginConf.sAlarmeAtendimento3Msg, MSG_TRAYERROR},
    };
    for (std::size_t n = 0; n < std::size(alarms); ++n) {
        // A time of 0 or less switches an alarm off.
        if (vAlarmShown[n] || alarms[n].nSeconds <= 0 || nDuration < alarms[n].nSeconds)
            continue;
        // Marks the alarm itself and any later one with the same second. With 60, 60 and 120 the
        // first shows at 60, the second is marked without being shown, and the third shows at 120.
        // If ticks were held up until 130, the first would show then and the third one tick later.
        for (std::size_t m = n; m < std::size(alarms); ++m)
            if (alarms[m].nSeconds == alarms[n].nSeconds)
                vAlarmShown[m] = true;
        TValidate::ShowTrayIconMessage(alarms[n].tKind, alarms[n].sMessage, nCallNoticeSeconds);
        return;
    }
}

void OneSecondTimer::ChatDurations()
{
    Step(QStringLiteral("MyAppControl.MyChatInfo.MyChatControl[nChatPos].tChatState = CHAT_STATE_INCHAT"), [this] {
        if (!MyLoginConf.bChatAct)
            return;
        auto &chats = MyAppControl.MyChatInfo.MyChatControl;
        // One reading of the clock serves the whole round, so the durations shown for the chats
        // belong to the same instant.
        const QDateTime now = Clock::Now();
        for (int i = 0; i < static_cast<int>(chats.size()); ++i) {
            TChatControl &chat = chats[i];
            if (chat.tChatState != CHAT_STATE_INCHAT)
                continue;
            // The chat's index ends the name of its label, so the chat at 0 writes to
            // lblChatViewInfoDurationValue0. WrapUpAndIdle uses the same labels for chats that are
            // no longer in progress.
            ShowText(QStringLiteral("lblChatViewInfoDurationValue") + QString::number(i),
                     TimerStep::Duration(TimerStep::SecondsSince(chat.tChatStartTime, now)));
            if (MyLoginConf.bChatAlarmHoldAct && chat.bInHold)
                RepeatingAlarm(chat.tHoldStartTime, chat.tHoldStartStepTime, MyLoginConf.nChatAlarmHoldTmp,
                               MyLoginConf.sChatAlarmHoldMsg, untTranslateTimers::CAPTION_HOLD_DURATION);
        }
    });
}

void OneSecondTimer::FailedDial()
{
    TTelephonyInfo &tel = CallTelephony();
    if (tel.tSIPState != STATE_DIAL_BUSY && tel.tSIPState != STATE_DIAL_NOANSWER && tel.tSIPState != STATE_DIAL_ERROR)
        return;
    // With the count starting at 0, the sixth tick in a failed state hangs up. The count is not
    // reset here, so while the state lasts each later tick asks for the hang-up again.
    if (++tel.nErrorCount > 5)
        HangUpBySystem();
}

void OneSecondTimer::DialLimit(bool &bHungUp)
{
    TTelephonyInfo &tel = CallTelephony();
    TOutgoingCallInfo &outgoing = tel.MyOutgoingCallInfo;
    if (tel.tSIPState != STATE_DIALING || outgoing.nMaxDialTime <= 0)
        return;
    if (TimerStep::SecondsSince(outgoing.tDialStartTime, Clock::Now()) < outgoing.nMaxDialTime)
        return;
    // Cleared for the same reason as nMaxCallTime: the limit acts once for each value set.
    outgoing.nMaxDialTime = 0;
    TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(untTranslateTimers::MSG_6027), nCallNoticeSeconds);
    HangUpBySystem();
    bHungUp = true;
}

void OneSecondTimer::RingSounds()
{
    Step(QStringLiteral("MyAppControl.MyTelephonyInfo.tSIPState = STATE_RINGING"), [] {
        if (MyAppControl.MyNotifications.bFonePopupAudioAct && CallTelephony().tSIPState == STATE_RINGING)
            PlayRing(CallTelephony().nRingCount, MyConfigInfo.sRingFileNameIn);
    });
    Step(QStringLiteral("MyAppControl.MyTelephonyInfo.tSIPState = STATE_DIALING"), [] {
        TOutgoingCallInfo &outgoing = CallTelephony().MyOutgoingCallInfo;
        // The outgoing tone keeps its own count, apart from nRingCount, and has one condition
        // more: bPlayCalling must be on.
        if (MyAppControl.MyNotifications.bFonePopupAudioAct && CallTelephony().tSIPState == STATE_DIALING && outgoing.bPlayCalling)
            PlayRing(outgoing.nCallingCount, MyConfigInfo.sRingFileNameOut);
    });
}

void OneSecondTimer::WrapUpAndIdle()
{
    const TControlTimer &main = MyMainTimer.MyControlTimer;
    Step(QStringLiteral("bAfterAnswerPauseEnabled"), [this, &main] {
        // CallInProgress writes this same label during a call, so the wrap-up time is shown only
        // outside STATE_INCALL.
        if (CallTelephony().tSIPState != STATE_INCALL && (main.bAfterAnswerPauseEnabled || main.bLastClassAutoTimeOutEnabled))
            ShowText(QStringLiteral("lblTelephonyCallInfoDuration"),
                     TimerStep::Duration(TimerStep::SecondsSince(CallTelephony().tClassificationStartTime, Clock::Now())));
    });
    // Last, so that it wins over the call and wrap-up times while the agent is available.
    Step(QStringLiteral("Validate.CheckServicesRunning(True)"), [this] {
        if (!CallTelephony().bInDND)
            ShowText(QStringLiteral("lblTelephonyCallInfoDuration"),
                     TimerStep::Duration(TimerStep::SecondsSince(CallTelephony().tIdleStartTime, Clock::Now())));
    });
    Step(QStringLiteral("bAfterAnswerPauseEnabled[nChatPos]"), [this, &main] {
        if (!MyLoginConf.bChatAct)
            return;
        const auto &chats = MyAppControl.MyChatInfo.MyChatControl;
        for (int i = 0; i < static_cast<int>(chats.size()); ++i) {
            // The opposite of the test in ChatDurations, which fills the label while a chat is in
            // progress, so the two do not compete for it. The pause flags are indexed by the same
            // position as the chats.
            if (chats[i].tChatState == CHAT_STATE_INCHAT ||
                !(main.bChatAfterAnswerPauseEnabled[i] || main.bChatLastClassAutoTimeOutEnabled[i]))
                continue;
            ShowText(QStringLiteral("lblChatViewInfoDurationValue") + QString::number(i),
                     TimerStep::Duration(TimerStep::SecondsSince(chats[i].tClassificationStartTime, Clock::Now())));
        }
    });
}
