/*
 * Checks, from the one-second timer, whether data read on other threads has arrived, and has the
 * matching view built. A read is finished when its updating and ready flags are both set; the
 * Finish functions test this and change the flags so that one read leads to one build, and Build
 * then calls the operation registered in CurrentTimerOperations. Where a login permission applies
 * it is tested before the Finish functions, because those alter the flags: in the other order a
 * read would be used up with nothing built. The outgoing list read after a send differs, waiting
 * for the updating flag to be clear.
 */
#include "ui/shell/reads/BackgroundReads.h"

#include "core/records/SharedFlag.h"
#include "core/records/Variables.h"
#include "ui/shell/timers/TimerOperations.h"
#include "ui/shell/timers/TimerStep.h"

#include <functional>

namespace {

const QString sBackgroundReadSender = QStringLiteral("TfrmPrincipal.tmrOneSecTimer");

bool Step(const QString &sTag, const std::function<void()> &body)
{
    return TimerStep::Run(sBackgroundReadSender, QStringLiteral("One Second Timer"), sTag, body);
}

// Indexed by TReadSecondStep, so the order must be that of the enumeration. OfflineMessageListOut
// stands twice because that list has two steps, the usual one and the one after a send.
const char *const sReadNames[] = {
    "TValidateHistory.CreateSummaryHistory",
    "TValidate.CreateGeneric360ViewHistoryServices",
    "TValidateHistory.CreateCallHistory",
    "TValidateHistory.CreateRNAHistory",
    "TValidateHistory.CreateNPSHistory",
    "TValidateHistory.CreateLoginHistory",
    "TValidateHistory.CreatePauseHistorySummary",
    "TValidateHistory.CreatePauseHistorySystemic",
    "TValidateHistory.CreatePauseHistoryManual",
    "TValidateSystemInfo.CreateUserExtensionsList",
    "TValidateSystemInfo.CreateVirtualExtensionsList",
    "TValidateTelephony.CreateCustomerHistoryCall",
    "TValidateCRM.DatebookListMainRefresh",
    "TValidateCRM.DatebookListMonthRefresh",
    "TValidateCRM.ContactsList",
    "TValidateCRM.LeadsList",
    "TValidateCRM.BuildLeadsChartContacted",
    "TValidateCRM.ProposalsList",
    "TValidateOfflineMessage.OfflineMessageListIn",
    "TValidateOfflineMessage.OfflineMessageListOut",
    "TValidateOfflineMessage.OfflineMessageListSearch",
    "TValidateOfflineMessage.OfflineMessageListOut",
    "TValidateOfflineMessage.CreateCustomerHistoryOfflineMessage",
};
// Catches an entry added to or missing from one side, but not two names in the wrong order.
static_assert(std::size(sReadNames) == static_cast<std::size_t>(TReadSecondStep::Count));

void Build(TReadSecondStep tRead)
{
    const auto nRead = static_cast<std::size_t>(tRead);
    CallTimerOperation(CurrentTimerOperations().ReadSecondStep[nRead], sReadNames[nRead]);
}

// A record read by one thread: finished when it is updating and ready.
bool FinishOne(TReadFlags &flags, bool bClearReady)
{
    if (!flags.bUpdating || !flags.bReadyToRead)
        return false;
    // Cleared before the caller builds, so that a new read asked for during the build is not
    // refused by BackgroundReadThread::Start.
    flags.bUpdating = false;
    // With bClearReady false the ready flag stays set until the next read clears it; no second
    // build follows, as bUpdating is already false.
    if (bClearReady)
        flags.bReadyToRead = false;
    return true;
}

// Three lists read by three threads: finished once all three are ready and
// one of them is still updating.
bool FinishThree(TReadFlags &a, TReadFlags &b, TReadFlags &c)
{
    // With calls and chats ready but messages still being read, the answer is false and no flag
    // changes; when the messages are ready too, the group finishes once. If only one list is read
    // again later, the other two are still ready from before, so that one alone completes the
    // group.
    if (!(a.bUpdating || b.bUpdating || c.bUpdating) || !(a.bReadyToRead && b.bReadyToRead && c.bReadyToRead))
        return false;
    a.bUpdating = false;
    b.bUpdating = false;
    c.bUpdating = false;
    return true;
}

// The tags of its callers name only one of the three histories, yet the build waits for calls,
// chats and offline messages together.
bool FinishHistory(TGenericCustomerHistory &history)
{
    return FinishThree(history.MyCallCustomerHistory, history.MyChatCustomerHistory,
                       history.MyOfflineMessageCustomerHistory);
}

// A list built by the list operation's own second step: the timer takes the
// ready flag and the operation clears the updating flag when it has built.
bool FinishList(const SharedFlag &bUpdating, SharedFlag &bReady)
{
    if (!bUpdating || !bReady)
        return false;
    // The updating flag is still set at this point, so clearing the ready flag is what prevents a
    // second build at the next check.
    bReady = false;
    return true;
}

void HistoryRow(const QString &sTag, TReadFlags &flags, TReadSecondStep tRead)
{
    Step(sTag, [&] {
        if (MyLoginConf.bFoneExibirHistorico && FinishOne(flags, false))
            Build(tRead);
    });
}

} // namespace

void BackgroundReads::HistoriesCallsChatsDatebook()
{
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    Step(QStringLiteral("MySummaryCallHistory.bUpdating"), [&] {
        if (MyLoginConf.bFoneExibirHistorico &&
            FinishThree(history.MySummaryCallHistory, history.MySummaryChatHistory,
                        history.MySummaryOfflineMessageHistory))
            Build(TReadSecondStep::SummaryHistory);
    });
    Step(QStringLiteral("MySummaryServicesCallHistory.bUpdating"), [&] {
        if (MyLoginConf.bFoneExibirHistorico &&
            FinishThree(history.MySummaryServicesCallHistory, history.MySummaryServicesChatHistory,
                        history.MySummaryServicesOfflineMessageHistory))
            Build(TReadSecondStep::SummaryServicesHistory);
    });
    // From here each history has one read of its own and is built without waiting for the others,
    // unlike the two summaries above.
    HistoryRow(QStringLiteral("MyCallHistory.bUpdating"), history.MyCallHistory, TReadSecondStep::CallHistory);
    HistoryRow(QStringLiteral("MyRNAHistory.bUpdating"), history.MyRNAHistory, TReadSecondStep::RNAHistory);
    HistoryRow(QStringLiteral("MyNPSHistory.bUpdating"), history.MyNPSHistory, TReadSecondStep::NPSHistory);
    HistoryRow(QStringLiteral("MyLoginHistory.bUpdating"), history.MyLoginHistory, TReadSecondStep::LoginHistory);
    HistoryRow(QStringLiteral("MyPauseHistorySummary.bUpdating"), history.MyPauseHistorySummary,
               TReadSecondStep::PauseHistorySummary);
    HistoryRow(QStringLiteral("MyPauseHistorySystemic.bUpdating"), history.MyPauseHistorySystemic,
               TReadSecondStep::PauseHistorySystemic);
    HistoryRow(QStringLiteral("MyPauseHistoryManual.bUpdating"), history.MyPauseHistoryManual,
               TReadSecondStep::PauseHistoryManual);

    TSystemInfoInfo &system = MyAppControl.MySystemInfoInfo;
    // No login permission is asked for the two extension lists.
    Step(QStringLiteral("MyUserExtensionsList.bUpdating"), [&] {
        if (FinishOne(system.MyUserExtensionsList, false))
            Build(TReadSecondStep::UserExtensionsList);
    });
    Step(QStringLiteral("MyVirtualExtensionsList.bUpdating"), [&] {
        if (FinishOne(system.MyVirtualExtensionsList, false))
            Build(TReadSecondStep::VirtualExtensionsList);
    });

    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    // Unlike the histories, this read has its ready flag cleared as well, and its operation stands
    // outside the ReadSecondStep table.
    Step(QStringLiteral("MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo.bUpdating"), [&] {
        if (MyLoginConf.bFoneExibirAtendimento && FinishOne(tel.MyTelephonyCustomerInfo, true))
            CallTimerOperation(CurrentTimerOperations().PresentCustomerInfoOfCall,
                               "TValidateTelephony.PresentCustomerInfo");
    });
    Step(QStringLiteral("MyAppControl.MyTelephonyInfo.MyGenericCustomerHistory.MyCallCustomerHistory.bUpdating"), [&] {
        if (MyLoginConf.bFoneExibirHistoricoContato && FinishHistory(tel.MyGenericCustomerHistory))
            Build(TReadSecondStep::TelephonyCustomerHistory);
    });

    auto &chats = MyAppControl.MyChatInfo.MyChatControl;
    // Shared by the two loops below: the position tells the operation which chat to build, and
    // tRead picks the name passed with it.
    const auto chatRead = [](int nChatPos, TChatReadSecondStep tRead) {
        CallTimerOperation(CurrentTimerOperations().ChatReadSecondStep,
                           tRead == TChatReadSecondStep::CustomerHistory ? "TValidateChat.CreateCustomerHistory"
                                                                         : "TValidateChat.DisplayHistoryConversation",
                           nChatPos, tRead);
    };
    Step(QStringLiteral("MyAppControl.MyChatInfo.MyChatControl[nChatPos].MyGenericCustomerHistory."
                        "MyChatCustomerHistory.bUpdating"),
         [&] {
             // The permission stands in the loop's condition, so without it no chat is looked at.
             // Several chats can finish in the same pass, each built on its own.
             for (int i = 0; MyLoginConf.bChatAct && i < static_cast<int>(chats.size()); ++i)
                 if (FinishHistory(chats[i].MyGenericCustomerHistory))
                     chatRead(i, TChatReadSecondStep::CustomerHistory);
         });
    Step(QStringLiteral("MyAppControl.MyChatInfo.MyChatControl[nChatPos].MyChatHistoryConversation.bUpdating"), [&] {
        for (int i = 0; MyLoginConf.bChatAct && i < static_cast<int>(chats.size()); ++i)
            if (FinishOne(chats[i].MyChatHistoryConversation, false))
                chatRead(i, TChatReadSecondStep::HistoryConversation);
    });

    TCRMDatebookInfo &datebook = MyAppControl.MyCRMInfo.MyDatebook;
    // The list and the month share bUpdatingList and differ in the ready flag, which tells what
    // was read.
    Step(QStringLiteral("MyLoginConf.bDatebookAct"), [&] {
        if (MyLoginConf.bDatebookAct && FinishList(datebook.bUpdatingList, datebook.bReadyToGetList))
            Build(TReadSecondStep::DatebookList);
    });
    Step(QStringLiteral("MyLoginConf.bDatebookAct"), [&] {
        if (MyLoginConf.bDatebookAct && FinishList(datebook.bUpdatingList, datebook.bReadyToGetMonth))
            Build(TReadSecondStep::DatebookMonth);
    });
}

void BackgroundReads::ContactsList()
{
    Step(QStringLiteral("MyLoginConf.bContactsAct"), [] {
        TCRMContactsInfo &contacts = MyAppControl.MyCRMInfo.MyContacts;
        if (MyLoginConf.bContactsAct && FinishList(contacts.bUpdatingList, contacts.bReadyToGetList))
            Build(TReadSecondStep::ContactsList);
    });
}

void BackgroundReads::LeadsListAndGoal()
{
    TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    Step(QStringLiteral("MyLoginConf.bLeadsAct"), [&] {
        if (MyLoginConf.bLeadsAct && FinishList(leads.bUpdatingList, leads.bReadyToGetList))
            Build(TReadSecondStep::LeadsList);
    });
    Step(QStringLiteral("MyLoginConf.bLeadsAct"), [&] {
        // The goal has flags of its own, apart from the leads list's, so the two reads finish
        // independently.
        TCRMLeadsListGoal &goal = leads.MyLeadsListGoal;
        if (!MyLoginConf.bLeadsAct || !goal.bUpdatingList || !goal.bReadyToGetGoal)
            return;
        // Both flags are cleared here, so unlike the lists the chart does not depend on its
        // operation to clear bUpdatingList. This comes before Build, so a read begun while the
        // chart is built keeps its own flags.
        goal.bUpdatingList = false;
        goal.bReadyToGetGoal = false;
        Build(TReadSecondStep::LeadsChartContacted);
    });
}

void BackgroundReads::ProposalsList()
{
    Step(QStringLiteral("MyLoginConf.bProposalsAct"), [] {
        TCRMListReadState &proposals = MyAppControl.MyCRMInfo.MyProposals;
        if (MyLoginConf.bProposalsAct && FinishList(proposals.bUpdatingList, proposals.bReadyToGetList))
            Build(TReadSecondStep::ProposalsList);
    });
}

void BackgroundReads::OfflineMessageLists()
{
    Step(QStringLiteral("MyLoginConf.bMensageriaAct"), [] {
        if (!MyLoginConf.bMensageriaAct)
            return;
        TOfflineMessageInfo &messages = MyAppControl.MyOfflineMessageInfo;
        // The three lists have separate flags and are not alternatives: those that have arrived
        // are built in this one step, incoming first.
        if (FinishList(messages.bUpdatingListIn, messages.bReadyToReadListIn))
            Build(TReadSecondStep::OfflineMessageListIn);
        if (FinishList(messages.bUpdatingListOut, messages.bReadyToReadListOut))
            Build(TReadSecondStep::OfflineMessageListOut);
        if (FinishList(messages.bUpdatingListSearch, messages.bReadyToReadListSearch))
            Build(TReadSecondStep::OfflineMessageListSearch);
    });
}

void BackgroundReads::OfflineMessageAfterSendAndHistory()
{
    TOfflineMessageInfo &messages = MyAppControl.MyOfflineMessageInfo;
    Step(QStringLiteral("MyAppControl.MyOfflineMessageInfo.bReadyToReadAfterSendListOut"), [&] {
        // Here a set bUpdatingListOut means wait, the reverse of FinishList. If the after-send
        // flag is raised while the outgoing list is being read, it stays set, and the build comes
        // at the first check after bUpdatingListOut is cleared.
        if (!MyLoginConf.bMensageriaAct || !messages.bReadyToReadAfterSendListOut || messages.bUpdatingListOut)
            return;
        messages.bReadyToReadAfterSendListOut = false;
        Build(TReadSecondStep::OfflineMessageListOutAfterSend);
    });
    Step(QStringLiteral("MyAppControl.MyOfflineMessageInfo.MyGenericCustomerHistory.MyCallCustomerHistory.bUpdating"),
         [&] {
             if (MyLoginConf.bMensageriaAct && FinishHistory(messages.MyGenericCustomerHistory))
                 Build(TReadSecondStep::OfflineMessageCustomerHistory);
         });
}
