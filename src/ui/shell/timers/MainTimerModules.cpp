// The main timer's duties for the chat, datebook, offline-message and CRM
// modules: chat inactivity, the automatic refresh threads, the lead SLA block
// and the lead auto-dial.

#include "ui/shell/timers/MainTimer.h"
#include "ui/shell/timers/MainTimerShared.h"

#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "ui/shell/timers/TimerOperations.h"
#include "ui/shell/timers/TimerStep.h"
#include "ui/shell/timers/TimerTexts.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace {


// A sub-timer that counts only while its module is on; answers whether it fired.
bool ModuleSubTimer(bool bOn, int &nCount, int nSeconds, const char *sLine,
                    const char *sTail = MainTimerShared::sSecondsTail)
{
    if (!bOn) {
        // Zeroing the count while the module is off makes it wait a full interval once it is
        // turned on again, instead of going on from where it stopped.
        nCount = 0;
        return false;
    }
    if (!TimerStep::SubTimerFires(nCount, nSeconds, MainTimerShared::nTickMs))
        return false;
    MainTimerShared::FiredLine(sLine, nSeconds, sTail);
    return true;
}

// A paused agent may still dial when the pause in force allows it. LeadsRefresh asks this after
// its interval has run out, LeadsAutoDial as a condition for counting at all.
bool MayDial()
{
    const TPauseControl &pause = MyAppControl.MyPauseControl;
    return pause.tState == PAUSE_UNPAUSED || pause.bPauseCanDial;
}

// True when no list update, no SLA block run and no fetch of further leads is under way.
// LeadsRefresh and LeadsSLABlock both check it right before starting their threads.
bool LeadsIdle()
{
    const TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    return !leads.bUpdatingList && !leads.bBlockingList && leads.tGettingMoreStep == CRM_LEAD_GETTINGMORE_NONE;
}

} // namespace

// Runs three counters for each chat: a first reminder, a second one and the end of the chat. They
// count side by side and not in a chain, so with 60, 120 and 180 seconds the end comes about 180
// seconds after the counting began, not after 360.
void MainTimer::ChatInactivity()
{
    Step(QStringLiteral("MyLoginConf.bChatAct"), [] {
        if (!MyLoginConf.bChatAct)
            return;
        const TTimerOperations &ops = CurrentTimerOperations();
        auto &chats = MyAppControl.MyChatInfo.MyChatControl;
        for (int i = 0; i < static_cast<int>(chats.size()); ++i) {
            TChatControl &chat = chats[i];
            if (!chat.bChatInactivityTimeOut)
                continue;
            // Silence counts only in a running chat that is not on hold and where the agent wrote
            // last. As soon as one of these fails all three counters go back to zero, so a reply
            // from the other side restarts the whole sequence.
            if (chat.tChatState != CHAT_STATE_INCHAT || chat.bInHold || chat.tLastMsgType != CHAT_TYPE_AGENT) {
                chat.nChatCountInactivityTimeOutFirst = 0;
                chat.nChatCountInactivityTimeOutSecond = 0;
                chat.nChatCountInactivityTimeOutEnd = 0;
                continue;
            }
            if (TimerStep::SubTimerFires(chat.nChatCountInactivityTimeOutFirst,
                                         chat.nChatInactivityTimeOutFirstInterval, MainTimerShared::nTickMs)) {
                MainTimerShared::FiredLine("Timer of Chat Inactivity (First Info to User): ", chat.nChatInactivityTimeOutFirstInterval);
                CallTimerOperation(ops.ChatSendMessage, "TValidateChat.SendMessage", i, CHAT_TYPE_AGENT,
                                   chat.sChatInactivityTimeOutFirstMsg);
            }
            if (TimerStep::SubTimerFires(chat.nChatCountInactivityTimeOutSecond,
                                         chat.nChatInactivityTimeOutSecondInterval, MainTimerShared::nTickMs)) {
                MainTimerShared::FiredLine("Timer of Chat Inactivity (Second Info to User): ",
                          chat.nChatInactivityTimeOutSecondInterval);
                CallTimerOperation(ops.ChatSendMessage, "TValidateChat.SendMessage", i, CHAT_TYPE_AGENT,
                                   chat.sChatInactivityTimeOutSecondMsg);
            }
            if (!TimerStep::SubTimerFires(chat.nChatCountInactivityTimeOutEnd, chat.nChatInactivityTimeOutEndInterval,
                                          MainTimerShared::nTickMs))
                continue;
            MainTimerShared::FiredLine("Timer of Chat Inactivity (HangUp): ", chat.nChatInactivityTimeOutEndInterval);
            // The closing message goes out before the hang-up, while the chat is still open. Its
            // result is not looked at, so the hang-up is tried even when the message could not be
            // sent.
            CallTimerOperation(ops.ChatSendMessage, "TValidateChat.SendMessage", i, CHAT_TYPE_SYSTEM,
                               chat.sChatInactivityTimeOutEndMsg);
            // Only a chat that was ended is announced as ended.
            if (!CallTimerOperation(ops.ChatHangUp, "TValidateChat.HangUp", i, BY_SYSTEM, 2))
                continue;
            // Positions start at 0 but are announced from 1, so the chat at index 0 is shown as 1.
            const QString sNotice = Tr(untTranslateTimers::MSG_9018) + QString::number(i + 1) +
                                    Tr(untTranslateTimers::MSG_9018_TAIL);
            WriteLog(MainTimerShared::sSender, LOG_TYPE_APP, LOG_LEVEL_NOTICE, sNotice);
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sNotice, 5);
        }
    });
}

void MainTimer::DatebookNotification()
{
    Step(QStringLiteral("MyLoginConf.bDatebookAct(Schedules Notification)"), [] {
        TControlTimer &t = MainTimerShared::Control();
        if (!ModuleSubTimer(MyLoginConf.bDatebookAct, t.nCountDatebookNotification, t.nDatebookNotificationInterval,
                            "Timer of Schedules Notification: ", " seconds"))
            return;
        // From the first firing on the interval is 60 seconds, which is 12 ticks of 5000 ms. It is
        // set before the check below, so a run skipped because the list is updating waits that
        // long for its next chance.
        t.nDatebookNotificationInterval = 60;
        if (!MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList)
            CallTimerOperation(CurrentTimerOperations().StartDatebookNotifyInfoScheds,
                               "TCRMDatebookNotifyInfoSchedsThread");
    });
}

void MainTimer::DatebookRefresh()
{
    Step(QStringLiteral("MyLoginConf.bDatebookAct(Datebook Auto Refresh)"), [] {
        TControlTimer &t = MainTimerShared::Control();
        // The sub-timer must stand first: with the list check before it, the && would stop the
        // count while the list is updating. As written the count goes on, and a firing that meets
        // an update is dropped.
        if (ModuleSubTimer(MyLoginConf.bDatebookAct, t.nCountDatebookAutoRefresh, t.nDatebookAutoRefreshInterval,
                           "Timer of Datebook Auto Refresh: ") &&
            !MyAppControl.MyCRMInfo.MyDatebook.bUpdatingList)
            CallTimerOperation(CurrentTimerOperations().StartDatebookAutoRefresh, "TCRMDatebookAutoRefreshThread");
    });
}

void MainTimer::OfflineMessageRefresh()
{
    Step(QStringLiteral("MyLoginConf.bMensageriaAct(OfflineMessage Auto Refresh)"), [] {
        TControlTimer &t = MainTimerShared::Control();
        const TOfflineMessageInfo &messages = MyAppControl.MyOfflineMessageInfo;
        // A refresh that falls due while the incoming list is updating, or while more messages are
        // being fetched, is dropped and not queued.
        if (ModuleSubTimer(MyLoginConf.bMensageriaAct, t.nCountOfflineMessageAutoRefresh,
                           t.nOfflineMessageAutoRefreshInterval, "Timer of OfflineMessage Auto Refresh: ") &&
            !messages.bUpdatingListIn && messages.tGettingMoreStep == OFFLINEMESSAGE_GETTINGMORE_NONE)
            CallTimerOperation(CurrentTimerOperations().StartOfflineMessageAutoRefresh,
                               "TOfflineMessageAutoRefreshThread");
    });
}

void MainTimer::ContactsRefresh()
{
    Step(QStringLiteral("MyLoginConf.bContactsAct(CRM Contacts Auto Refresh)"), [] {
        // Two switches apply here. With the contacts module off the step leaves at once and the
        // count keeps its value; with only the automatic refresh off, ModuleSubTimer sets the
        // count to zero.
        if (!MyLoginConf.bContactsAct)
            return;
        TControlTimer &t = MainTimerShared::Control();
        if (!ModuleSubTimer(MyLoginConf.bAutoRefreshContatos, t.nCountContactsAutoRefresh,
                            t.nContactsAutoRefreshInterval, "Timer of CRM Contacts Auto Refresh: "))
            return;
        // The interval is read from the login settings again at each firing, so a changed setting
        // takes hold once the wait already running has ended.
        t.nContactsAutoRefreshInterval = MyLoginConf.nCRMContatosAutoRefreshTime;
        const TCRMContactsInfo &contacts = MyAppControl.MyCRMInfo.MyContacts;
        if (!contacts.bUpdatingList && contacts.tGettingMoreStep == CRM_CONTACT_GETTINGMORE_NONE)
            CallTimerOperation(CurrentTimerOperations().StartContactsAutoRefresh, "TCRMContactsAutoRefreshThread");
    });
}

void MainTimer::LeadsRefresh()
{
    Step(QStringLiteral("MyLoginConf.bLeadsAct(CRM Leads Auto Refresh)"), [] {
        if (!MyLoginConf.bLeadsAct)
            return;
        TControlTimer &t = MainTimerShared::Control();
        if (!ModuleSubTimer(MyLoginConf.bAutoRefreshCRMLeads, t.nCountLeadsAutoRefresh, t.nLeadsAutoRefreshInterval,
                            "Timer of CRM Leads Auto Refresh: "))
            return;
        // The pause is checked only after the interval has run out, so the count goes on during a
        // pause. An agent who comes back gets the refresh at the next firing, not at once.
        if (!MayDial()) {
            WriteLog(MainTimerShared::sSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
                     QStringLiteral("Timer of CRM Leads Auto Refresh: We are Paused, nothing to do!"));
            return;
        }
        // Only an interval of exactly 10 is replaced by the configured one. With 10 and a setting
        // of 300, the waits are 10 seconds until a firing gets past the pause check and 300 from
        // then on; an interval of 120 would stay 120.
        if (t.nLeadsAutoRefreshInterval == 10)
            t.nLeadsAutoRefreshInterval = MyLoginConf.nCRMLeadsAutoRefreshTime;
        if (LeadsIdle())
            CallTimerOperation(CurrentTimerOperations().StartLeadsAutoRefresh, "TCRMLeadsAutoRefreshThread");
    });
}

void MainTimer::LeadsSLABlock()
{
    const bool bOk = Step(QStringLiteral("MyLoginConf.bLeadsAct(CRM Leads Auto SLA Block)"), [] {
        if (!MyLoginConf.bLeadsAct)
            return;
        TControlTimer &t = MainTimerShared::Control();
        if (!ModuleSubTimer(MyLoginConf.bAutoSLABlockCRMLeads, t.nCountLeadsAutoSLABlock,
                            t.nLeadsAutoSLABlockInterval, "Timer of CRM Leads Auto SLA Block: ") ||
            !LeadsIdle())
            return;
        TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
        // Set before the thread starts, not after: a thread that finished quickly could clear the
        // flag first, and a later set would leave it on. While it is on, LeadsIdle holds back both
        // the leads refresh and another block run.
        leads.bBlockingList = true;
        // Without a thread nothing would ever clear the flag.
        if (!CallTimerOperation(CurrentTimerOperations().StartLeadsAutoSLABlock, "TCRMLeadsAutoSLABlockThread"))
            leads.bBlockingList = false;
    });
    // Covers a step that failed after setting the flag and before its own clean-up. Left on, the
    // flag would keep LeadsIdle false and stop both lead threads from being started again.
    if (!bOk)
        MyAppControl.MyCRMInfo.MyLeads.bBlockingList = false;
}

void MainTimer::LeadsAutoDial()
{
    Step(QStringLiteral("MyLoginConf.bLeadsAct(CRM Leads Auto Dial)"), [this] {
        if (!MyLoginConf.bLeadsAct)
            return;
        TControlTimer &t = MainTimerShared::Control();
        TLeadsViewDynamicState &view = MyAppControl.MyCRMInfo.MyLeadsViewDynamic;
        const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        // All of these must hold at each tick of the countdown. When one fails, such as when a
        // call starts, ModuleSubTimer zeroes the count and the full timeout runs again once they
        // all hold.
        const bool bReady = view.bAutoDialTimer && tel.tSIPState == STATE_ONLINE &&
                            tel.MyTransferCallInfo.tTransferState == TRANSFER_NONE && !tel.bInCallClassification &&
                            !tel.bInCallAutoClassification && MayDial();
        if (!ModuleSubTimer(bReady, t.nCountLeadsAutoDial, view.nAutoDialTimeout, "Timer of CRM Leads Auto Dial: "))
            return;
        // The countdown serves one dial. It is switched off before dialing, so the next tick finds
        // bReady false and does not dial again unless the countdown has been armed anew.
        view.bAutoDialTimer = false;
        view.nAutoDialTimeout = 0;
        if (auto *progress = window ? window->findChild<QProgressBar *>(QStringLiteral("prbLeadsLeadsViewMainAutoDial"))
                                    : nullptr) {
            progress->setValue(0);
            progress->hide();
        }
        if (auto *title = window ? window->findChild<QLabel *>(QStringLiteral("lblLeadsLeadsViewMainInfoTitle")) : nullptr)
            title->move(17, title->y());
        CallTimerOperation(CurrentTimerOperations().DialOpenLeadFirstPhone,
                           "TfrmPrincipal.imgLeadsLeadsViewMainInfoPhoneExecuteClick");
    });
}
