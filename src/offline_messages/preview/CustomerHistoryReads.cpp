// The customer's past calls, chats and offline messages beside the message
// previewed: three reads on threads of their own, built into the preview's
// customer-history page once all three are in.

#include "core/log/Logger.h"
#include "core/records/CustomerHistoryRecords.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/sql/LatestRead.h"
#include "offline_messages/lists/ListView.h"
#include "core/records/Translate.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "ui/shell/reads/BusyBars.h"
#include "ui/shell/reads/ServiceListRead.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"

namespace {

const QString sReadSender = QStringLiteral("TValidate.GetOfflineMessageListCustomerHistory");

// One per list, so that a newer selection drops what a slower earlier read brings.
LatestRead callRead;
LatestRead chatRead;
LatestRead offlineMessageRead;

// What StartRead needs for one list, so that calls, chats and offline messages share one routine.
// It holds references only and is built as a temporary for a single call, so it must not be
// stored.
struct TListRead {
    TGeneric360ViewHistoryServices &list;
    LatestRead &latest;
    const TServiceListStatement &statement;
    const char *sRoutine;
    const TTextTriple &failure;
};

// Starts one list's read; a list the build does not have is read, with no rows.
int StartRead(const TListRead &read, const TCustomerHistoryRequest &request)
{
    // Set before the read starts on either branch, so that a list without a statement is marked
    // the same way as one that is really read.
    read.list.bUpdating = true;
    if (!read.statement) {
        WriteLog(sReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
                 QString::fromLatin1(read.sRoutine) + QStringLiteral(" is not part of this build."));
        // The empty statement still goes through Start, so this list finishes by the same route as
        // the others. The success and warning entries below are skipped.
        return ServiceListRead::Start(read.list, read.latest, QString::fromLatin1(read.sRoutine), QString(), {}, {});
    }
    WriteLog(sReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("Before calling ") + QString::fromLatin1(read.sRoutine) + QStringLiteral(" process."));
    // The company, the request and the row quantity are put into the statement's text here, before
    // Start is entered, so a later change of the configuration does not affect this read.
    const int nCode = ServiceListRead::Start(
        read.list, read.latest, QString::fromLatin1(read.sRoutine),
        read.statement.Text(MyLoginConf.nEmpresaCod, request, MyLoginConf.nFoneAgenteHistoricoQtd),
        read.statement.Columns(), read.statement.Row);
    WriteLog(sReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("After calling ") + QString::fromLatin1(read.sRoutine) + QStringLiteral(" process. (Returned: ") +
                 QString::number(nCode) + QLatin1Char(')'));
    // Only 0 counts as started. Any other code is appended to the list's own failure text and goes
    // to the log, not to the agent.
    if (nCode == 0)
        WriteLog(sReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Success returned."));
    else
        WriteLog(sReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, TextIn(read.failure, nLanguage) + QString::number(nCode));
    return nCode;
}

// Without a contact the calls and chats are not looked for: none, at once.
void NoneRead(TGeneric360ViewHistoryServices &list, LatestRead &latest)
{
    // Begin comes first: it makes this the newest read of the list, so a slower earlier one cannot
    // refill what is emptied below.
    latest.Begin();
    list.bUpdating = true;
    list.nTotal = 0;
    list.vServices.clear();
    // Set last, when the total and the services are already empty, so the list is never marked
    // ready with the previous customer's rows. bUpdating stays true, as after a started read.
    list.bReadyToRead = true;
}

} // namespace

// The result tells only whether the offline message read started: the codes of the call and chat
// reads are logged and dropped. With nobody to look for nCode stays -1, so the result is false
// although all three lists are ready and empty.
bool TValidateOfflineMessage::GetOfflineMessageListCustomerHistory(const TCustomerHistoryRequest &request)
{
    return guarded(sReadSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("GetOfflineMessageListCustomerHistory")),
                   false, [&] {
        TGenericCustomerHistory &history = MyAppControl.MyOfflineMessageInfo.MyGenericCustomerHistory;
        const TServiceListStatementHooks &statements = CurrentServiceListStatementHooks();
        history.bSearchByContactID = request.bUsingContactID;
        // Every agent's messages to the customer.
        TCustomerHistoryRequest offlineRequest = request;
        // The chats are read with this copy too; only the calls keep the agent of the original
        // request.
        offlineRequest.sAgenteCod.clear();
        // An address of blanks counts as none. With the filter on, no contact and a blank address
        // this is false, so the offline messages are still read while calls and chats are set
        // empty.
        const bool bNobody = !request.bUsingFilter && !request.bUsingContactID && request.sEMail.trimmed().isEmpty();
        if (request.bUsingContactID) {
            StartRead({history.MyCallCustomerHistory, callRead, statements.Call, "GetCustomerHistory",
                       untTranslate::MSG_3047},
                      request);
            StartRead({history.MyChatCustomerHistory, chatRead, statements.Chat, "GetChatCustomerHistory",
                       untTranslate::MSG_3097},
                      offlineRequest);
        } else {
            NoneRead(history.MyCallCustomerHistory, callRead);
            NoneRead(history.MyChatCustomerHistory, chatRead);
        }
        int nCode = -1;
        // A sender with neither contact nor address has nothing to be found by.
        if (bNobody)
            NoneRead(history.MyOfflineMessageCustomerHistory, offlineMessageRead);
        else
            nCode = StartRead({history.MyOfflineMessageCustomerHistory, offlineMessageRead, statements.OfflineMessage,
                               "GetOfflineMessageCustomerHistory",
                               untTranslate::MSG_3194},
                              offlineRequest);
        // Started once for the three lists, whatever the reads returned, and also when all of them
        // were set empty.
        StartBusyBar(MyAppControl.MyOfflineMessageInfo.nProgressBarStep);
        return nCode == 0;
    });
}

// False when there is no view or the view could not build the page. Whether the three lists are
// ready is not tested here, so the caller has to wait for them first.
bool TValidateOfflineMessage::CreateCustomerHistoryOfflineMessage()
{
    OfflineMessageListView *view = CurrentOfflineMessageListView();
    return view && view->CreateCustomerHistory(MyAppControl.MyOfflineMessageInfo.MyGenericCustomerHistory);
}

// Clears the page only; the lists in MyGenericCustomerHistory keep their rows until the next
// reads. False means there was no view to clear.
bool TValidateOfflineMessage::ClearCustomerHistoryOfflineMessage()
{
    OfflineMessageListView *view = CurrentOfflineMessageListView();
    if (view)
        view->ClearCustomerHistory();
    return view != nullptr;
}
