/*
 * Reports a chat's transfer to the database by calling spChatTransfer_v2. The work is layered:
 * SetSQLTransferChat builds the text, THelperSQL::TransferChat runs it as an update, and the outer
 * TransferChat turns the result into a bool and logs a failure.
 */
#include "chat/transfer/ChatTransferStatement.h"

#include "chat/transfer/ChatTransferTexts.h"
#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementExecutor.h"
#include "core/db/dtmDataTalk.h"
#include "core/util/sql/SqlQuote.h"
#include "login/agentday/AgentDayStatementText.h"

namespace THelperSQL {

QString SetSQLTransferChat(qint64 nCtrlID, qint64 nHistID, int nQueue, const QString &sService, const QString &sDest)
{
    return BuildStatement(QStringLiteral("SetSQLTransferChat"),
                          {IntegerParameter("nCtrlID", nCtrlID), IntegerParameter("nHistID", nHistID),
                           IntegerParameter("nQueue", nQueue), TextParameter("sService", sService),
                           TextParameter("sDest", sDest)},
                          [&] {
        // The procedure receives its arguments by position, so their order here matters. Both
        // texts pass through SqlQuote::text and the numbers through SqlQuote::integer, which keeps
        // each value a single literal.
        return ProcedureCall(QStringLiteral("spChatTransfer_v2"),
                             {SqlQuote::integer(nCtrlID), SqlQuote::integer(nHistID), SqlQuote::integer(nQueue),
                              SqlQuote::text(sService), SqlQuote::text(sDest)});
    });
}

int TransferChat(qint64 nCtrlID, qint64 nHistID, int nQueue, const QString &sService, const QString &sDest)
{
    return WriteStatement({QStringLiteral("TransferChat"),
                           [&] { return SetSQLTransferChat(nCtrlID, nHistID, nQueue, sService, sDest); }},
                          SQL_TYPE_UPDATE, false, WriteWording::Update);
}

} // namespace THelperSQL

bool TransferChat(qint64 nCtrlID, qint64 nHistID, int nQueue, const QString &sService, const QString &sDest)
{
    // The failure goes to the log only; the agent learns of it from cmdChatTransferClick, which
    // shows 9022 when false comes back.
    const QString sMethod = QStringLiteral("TransferChat");
    return CallStatement({sMethod, sMethod, &untChatTransferTexts::MSG_3099, FailureNotice::LogOnly, false},
                         [&] { return THelperSQL::TransferChat(nCtrlID, nHistID, nQueue, sService, sDest); });
}
