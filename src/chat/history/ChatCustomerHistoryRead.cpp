/*
 * Fills the three history lists of a chat position and drops them again when the position is
 * freed. GetChatCustomerHistory marks the lists as updating, then either passes a statement hook's
 * text to StartChatServiceListRead or finishes a list empty on the spot. Rows reach the lists
 * later, when the background read delivers them, so its return value tells only whether a read
 * started. Each position keeps one LatestRead per list, and beginning it again makes results still
 * under way stale; a new request, an empty finish and ForgetChatCustomerHistory all rely on this.
 */
#include "chat/history/ChatCustomerHistoryRead.h"

#include "chat/history/ChatServiceListRead.h"
#include "chat/positions/ChatPositionRecords.h"
#include "core/log/Logger.h"
#include "core/records/CustomerHistoryRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/sql/LatestRead.h"
#include "ui/shell/reads/BusyBars.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"

#include <array>

namespace {

const QString sHistoryReadSender = QStringLiteral("TValidate.GetChatCustomerHistory");

// Per position and list, so that a newer request drops what an older one brings.
struct TPositionReads {
    LatestRead call;
    LatestRead chat;
    LatestRead offlineMessage;
};

// The array is static because a running read keeps a reference to its LatestRead until it
// delivers. Positions run from 0 to 9: a negative one becomes a huge index in the cast, so at()
// throws for it just as it does for 10.
TPositionReads &Reads(int nChatPos)
{
    static std::array<TPositionReads, 10> vReads;
    return vReads.at(static_cast<std::size_t>(nChatPos));
}

// The chat list's 36 columns as its read's dump names them.
const TServiceListDump chatListDump{
    QStringLiteral("tChatCustomerHistoryThread.vServices"),
    QStringList{"Codigo", "Data", "datahora", "Telefone", "Nome", "EMail", "Documento", "Pedido"} +
        [] {
            // Padded to two digits, giving Campo01 to Campo20; with the eight names before and the
            // eight after, that makes the 36.
            QStringList vFields;
            for (int nField = 1; nField <= 20; ++nField)
                vFields.append(QStringLiteral("Campo%1").arg(nField, 2, 10, QLatin1Char('0')));
            return vFields;
        }() +
        QStringList{"Observacao", "Agente", "Classificacao", "SubClassificacao", "Campanha", "Mailing", "Canal", "Tipo"}};

// Starts one list through its statement hook; a channel not in this build finishes empty.
// sExecutor names the read in this controller's log; the statement's routine
// and thread are named by the list they fill.
struct TListRoutine {
    const char *sExecutor;
    const char *sRoutine;
    // May be null: it then turns into an empty QString, and StartChatServiceListRead builds the
    // name from the routine, as in "TRunQuerySQL_GetChatCustomerHistory_Thread".
    const char *sThread;
};
const TListRoutine callRoutine{"GetChatCustomerHistory", "GetCustomerHistory", "TRunQuerySQL_CustomerHistory_Thread"};
const TListRoutine chatRoutine{"GetChatCustomerHistory", "GetChatCustomerHistory", nullptr};
const TListRoutine offlineMessageRoutine{"GetOfflineMessageCustomerHistory", "GetOfflineMessageCustomerHistory", nullptr};

// An unset hook leaves the text empty, so StartChatServiceListRead finishes the list itself and
// returns -1; the caller has nothing to tidy up. Any code but 0 is appended to sFailure in the log
// and gives false.
bool Start(TGeneric360ViewHistoryServices &list, LatestRead &latest, const TListRoutine &routine,
           const TServiceListStatement &statement, const TCustomerHistoryRequest &request, const QString &sFailure,
           const TServiceListDump &dump = {})
{
    const QString sName = QString::fromLatin1(routine.sExecutor);
    WriteLog(sHistoryReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Before calling ") + sName + QStringLiteral(" process."));
    const QString sText =
        statement ? statement.Text(MyLoginConf.nEmpresaCod, request, MyLoginConf.nFoneAgenteHistoricoQtd) : QString();
    // The list is passed as its own flags, so the delivery raises bReadyToRead on the same object
    // that holds the rows. The target holds references, so the list must outlive the read.
    const int nCode = StartChatServiceListRead({list.vServices, list.nTotal, list}, latest,
                                               QString::fromLatin1(routine.sRoutine), sText,
                                               statement ? statement.Columns() : QStringList(), statement.Row, dump,
                                               QString::fromLatin1(routine.sThread));
    WriteLog(sHistoryReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("After calling ") + sName + QStringLiteral(" process. (Returned: ") + QString::number(nCode) +
                 QLatin1Char(')'));
    if (nCode == 0) {
        WriteLog(sHistoryReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Success returned."));
        return true;
    }
    WriteLog(sHistoryReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sFailure + QString::number(nCode));
    return false;
}

// Begin comes first in place of a query, so an older read of this list cannot refill it after it
// was emptied. bUpdating is left as the caller set it.
void FinishEmpty(TGeneric360ViewHistoryServices &list, LatestRead &latest)
{
    latest.Begin();
    list.nTotal = 0;
    list.vServices.clear();
    list.bReadyToRead = true;
}

} // namespace

bool GetChatCustomerHistory(int nChatPos, const TCustomerHistoryRequest &request)
{
    return guarded(sHistoryReadSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("GetChatCustomerHistory")), false, [&] {
        TGenericCustomerHistory &history = ChatPosition(nChatPos).MyGenericCustomerHistory;
        TPositionReads &reads = Reads(nChatPos);
        const TServiceListStatementHooks &statements = CurrentServiceListStatementHooks();
        // Kept with the history because CreateCustomerHistory needs it when it builds the page,
        // long after the request is gone.
        history.bSearchByContactID = request.bUsingContactID;
        StartBusyBar(history.nProgressBarStep);
        // Raised here for all three, since neither Start nor FinishEmpty touches bUpdating, and a
        // list may already be finished before this function returns.
        for (TGeneric360ViewHistoryServices *list : {&history.MyCallCustomerHistory, &history.MyChatCustomerHistory,
                                                     &history.MyOfflineMessageCustomerHistory})
            list->bUpdating = true;
        if (request.bUsingContactID)
            Start(history.MyCallCustomerHistory, reads.call, callRoutine, statements.Call, request,
                  Tr(untTranslate::MSG_3047));
        else
            FinishEmpty(history.MyCallCustomerHistory, reads.call);
        // The chats by the customer's e-mail, or phone, never by the contact.
        TCustomerHistoryRequest chats = request;
        // Cleared on a copy, because the offline message read below still needs the contact in the
        // request.
        chats.bUsingContactID = false;
        chats.sContactID.clear();
        chats.sAgenteCod.clear();
        chats.sDID.clear();
        chats.sCallType.clear();
        // Without a contact this is the function's result; with one, the result of the offline
        // message read replaces it.
        bool bResult = Start(history.MyChatCustomerHistory, reads.chat, chatRoutine, statements.Chat, chats,
                             Tr(untTranslate::MSG_3097), chatListDump);
        if (request.bUsingContactID)
            bResult = Start(history.MyOfflineMessageCustomerHistory, reads.offlineMessage,
                            offlineMessageRoutine, statements.OfflineMessage, request,
                            Tr(untTranslate::MSG_3194));
        else
            FinishEmpty(history.MyOfflineMessageCustomerHistory, reads.offlineMessage);
        return bResult;
    });
}

void ForgetChatCustomerHistory(int nChatPos)
{
    TGenericCustomerHistory &history = ChatPosition(nChatPos).MyGenericCustomerHistory;
    TPositionReads &reads = Reads(nChatPos);
    for (const auto &[list, latest] : {std::pair{&history.MyCallCustomerHistory, &reads.call},
                                       std::pair{&history.MyChatCustomerHistory, &reads.chat},
                                       std::pair{&history.MyOfflineMessageCustomerHistory, &reads.offlineMessage}}) {
        // No query follows this Begin: its only effect is that the number held by a running read
        // is no longer the newest, so its delivery is skipped. Rows and totals stay;
        // ClearCustomerHistory passes the lists to the view's Clear hook afterwards.
        latest->Begin();
        list->bUpdating = false;
    }
}
