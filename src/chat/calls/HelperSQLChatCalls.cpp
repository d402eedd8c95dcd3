/*
 * Makes, connects and ends chats through stored procedures, along two different paths. Connecting
 * and disconnecting build a call text from quoted values and leave it to a shared background
 * write. DialChat has to return the ids of the new chat, so it binds its values, runs the
 * procedure on a connection of its own and reads the output parameters before it returns.
 */
#include "chat/calls/HelperSQLChatCalls.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/db/dtmDataTalk.h"
#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "login/agentday/AgentDayStatementText.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/StoredProcedure.h"

namespace {

// Keeps both background writes on the same statement type, flag and wording. The name passed in
// identifies the executor, and the builder produces the text when WriteStatement asks for it.
int BackgroundWrite(const char *sExecutor, const std::function<QString()> &builder)
{
    return WriteStatement({QString::fromLatin1(sExecutor), builder}, SQL_TYPE_UPDATE, true, WriteWording::Update);
}

const QString sDialSender = QStringLiteral("THelperSQL.DialChat");

void DialLog(int nLevel, const QString &sText)
{
    WriteLog(sDialSender, LOG_TYPE_HELPERSQL, nLevel, sText);
}

} // namespace

namespace THelperSQL {

QString SetSQLConnectChat(const QString &sAgentCod, qint64 nCtrlID, qint64 nHistID, int nRoom)
{
    // The named list and the call below hold the same four values in the same order; a change to
    // one has to be repeated in the other.
    return BuildStatement(QStringLiteral("SetSQLConnectChat"),
                          {TextParameter("sAgentCod", sAgentCod), IntegerParameter("nCtrlID", nCtrlID),
                           IntegerParameter("nHistID", nHistID), IntegerParameter("nRoom", nRoom)},
                          [&] {
        return ProcedureCall(QStringLiteral("spChatConnect"),
                             {SqlQuote::text(sAgentCod), SqlQuote::integer(nCtrlID), SqlQuote::integer(nHistID),
                              SqlQuote::integer(nRoom)});
    });
}

int ConnectChat(const QString &sAgentCod, qint64 nCtrlID, qint64 nHistID, int nRoom)
{
    return BackgroundWrite("ConnectChat", [&] { return SetSQLConnectChat(sAgentCod, nCtrlID, nHistID, nRoom); });
}

QString SetSQLDisconnectChat(const QString &sAgentCod, const TChatDisconnect &chat)
{
    // The switch travels as the text "Y" or "N". It is worked out before the two lists so that
    // both hold the same value.
    const QString sSurveyAct = chat.bChatSatisfactionSurveyAct ? QStringLiteral("Y") : QStringLiteral("N");
    // The message goes out in Base64, so its quotes and line breaks never appear in the call text,
    // and whoever reads the stored value has to decode it.
    const QString sMessage = TUtil::EncodeBase64(chat.sMessage);
    return BuildStatement(QStringLiteral("SetSQLDisconnectChat"),
                          {TextParameter("sAgentCod", sAgentCod), IntegerParameter("nCtrlID", chat.nCtrlID),
                           IntegerParameter("nHistID", chat.nHistID), IntegerParameter("nRoom", chat.nRoom),
                           TextParameter("sDisconnectedBy", chat.sDisconnectedBy),
                           IntegerParameter("nDisconnectInfo", chat.nDisconnectInfo),
                           TextParameter("bChatSatisfactionSurveyAct", sSurveyAct),
                           TextParameter("sChatSatisfactionSurveyCod", chat.sChatSatisfactionSurveyCod),
                           TextParameter("sMessage", sMessage)},
                          [&] {
        // Arguments are matched by position, so the encoded message has to stay last.
        return ProcedureCall(QStringLiteral("spChatDisconnect_v4"),
                             {SqlQuote::text(sAgentCod), SqlQuote::integer(chat.nCtrlID),
                              SqlQuote::integer(chat.nHistID), SqlQuote::integer(chat.nRoom),
                              SqlQuote::text(chat.sDisconnectedBy), SqlQuote::integer(chat.nDisconnectInfo),
                              SqlQuote::text(sSurveyAct), SqlQuote::text(chat.sChatSatisfactionSurveyCod),
                              SqlQuote::text(sMessage)});
    });
}

int DisconnectChat(const QString &sAgentCod, const TChatDisconnect &chat)
{
    return BackgroundWrite("DisconnectChat", [&] { return SetSQLDisconnectChat(sAgentCod, chat); });
}

// The two result references are written only once both ids have been accepted. On -2 and -3 they
// keep what the caller put in them, so the return code must be tested before they are used.
int DialChat(const TAgentOrganisation &org, const TChatDialRequest &dial, qint64 &nResultLastCtrlID,
             qint64 &nResultLastHistID)
{
    // An exception from any step inside ends here and becomes -99.
    return guarded(sDialSender, LOG_TYPE_HELPERSQL, QStringLiteral("Insert Values."), -99, [&] {
        DialLog(LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Insert."));
        DatabaseConnection connection;
        StoredProcedure procedure;
        // Input values are added without names, so the order of the AddParam calls must follow the
        // procedure's own. The agent's code is sent as a number: " 12 " goes in as 12, and text
        // that is no number as 0.
        procedure.SetName(QStringLiteral("spChatDial"));
        // Every value is bound, never written into the call text.
        procedure.AddParam(QString::number(org.sAgenteCod.trimmed().toLongLong()));
        // A braced list in a loop needs members of one type, so a 64-bit value can't simply be
        // added to it.
        for (int nValue : {org.nSupervisorCod, org.nEquipeCod, org.nOperacaoCod, org.nDepartamentoCod,
                           org.nEmpresaCod, dial.nChannelType})
            procedure.AddParam(nValue);
        // Number, subject and message are encoded in Base64 just as the disconnect message is,
        // although here they are bound.
        for (const QString &sText : {dial.sNumber, dial.sSubject, dial.sMessage})
            procedure.AddParam(TUtil::EncodeBase64(sText));
        for (int nValue : {dial.nEngineConfCod, dial.nQueue, dial.nRoomCod, dial.nContactCod, dial.nLeadCod})
            procedure.AddParam(nValue);
        // Outputs are named because they are read back by name; these names must match the ones
        // given to OutValue below.
        procedure.AddOutParam(QStringLiteral("p_ctrlId"), 0);
        procedure.AddOutParam(QStringLiteral("p_histId"), 0);
        // The pointer is tested first, so a missing data module ends as -2 like a failed
        // preparation instead of being dereferenced.
        if (!dtmDataTalk || !dtmDataTalk->SPPrepare(connection, procedure)) {
            DialLog(LOG_LEVEL_WARNING, QStringLiteral("Error during Prepare Execution Process."));
            return -2;
        }
        if (!dtmDataTalk->SPExec(connection, procedure)) {
            DialLog(LOG_LEVEL_WARNING, QStringLiteral("Error during Query Execution Process."));
            return -2;
        }
        bool bCtrl = false;
        bool bHist = false;
        // An output that is empty or no number converts to 0 and clears its flag.
        const qint64 nCtrlID = procedure.OutValue(QStringLiteral("p_ctrlId")).toLongLong(&bCtrl);
        const qint64 nHistID = procedure.OutValue(QStringLiteral("p_histId")).toLongLong(&bHist);
        // A procedure that left its ids empty made no chat the agent could use.
        if (!bCtrl || !bHist || nCtrlID <= 0 || nHistID <= 0) {
            // Kept apart from -2 because here the procedure did run; it just gave no usable pair
            // of ids.
            DialLog(LOG_LEVEL_WARNING, QStringLiteral("Error, Zero Params Found."));
            return -3;
        }
        // Both ids are handed over together, so the caller never receives one without the other.
        nResultLastCtrlID = nCtrlID;
        nResultLastHistID = nHistID;
        DialLog(LOG_LEVEL_INTENSIVE, QStringLiteral("Containers and Values Received(\r\nnResultLastCtrlID::") +
                                         QString::number(nCtrlID) + QStringLiteral("\r\nnResultLastHistID::") +
                                         QString::number(nHistID) + QStringLiteral("\r\n)"));
        DialLog(LOG_LEVEL_VERBOSE, QStringLiteral("After Insert Values."));
        return 0;
    });
}

} // namespace THelperSQL
