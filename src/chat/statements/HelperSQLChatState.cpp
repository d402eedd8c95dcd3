/*
 * Builds and runs the stored procedure calls that record a chat position's state and offer or
 * withdraw its room. Each operation comes as a pair: a SetSQL function that makes the statement
 * text, and an executor that passes this function on to ForegroundWrite. Values reach the text
 * through SqlQuote, while a second, named list of the same values goes to BuildStatement. The int
 * an executor returns is what WriteStatement answers.
 */
#include "chat/statements/HelperSQLChatState.h"

#include "config/statements/StatementExecutor.h"
#include "core/db/dtmDataTalk.h"
#include "core/util/sql/SqlQuote.h"
#include "login/agentday/AgentDayStatementText.h"

namespace {

// The builder is handed over without being run, so the statement text is made under WriteStatement
// and not by the caller. sExecutor names the operation there.
int ForegroundWrite(const char *sExecutor, const std::function<QString()> &builder)
{
    return WriteStatement({QString::fromLatin1(sExecutor), builder}, SQL_TYPE_UPDATE, false, WriteWording::Update);
}

} // namespace

namespace THelperSQL {

QString SetSQLChatStateMachine(const TAgentOrganisation &org, int nAcaoCod, int nSala, int nCanal,
                               const TChatStateParams &vParams)
{
    // vParameters and vLiterals describe the same values in the same order, starting with those of
    // the organisation. The literals carry no names, so their order must match the parameters of
    // spChatStateMachine; a new value has to be added to both lists.
    QList<SqlParameter> vParameters = OrganisationParameters(org);
    vParameters << IntegerParameter("nAcaoCod", nAcaoCod) << IntegerParameter("nSala", nSala)
                << IntegerParameter("nCanal", nCanal);
    QStringList vLiterals = OrganisationLiterals(org);
    vLiterals << SqlQuote::integer(nAcaoCod) << SqlQuote::integer(nSala) << SqlQuote::integer(nCanal);
    // The increment comes before the use, so the five texts are named sParam1 to sParam5.
    int nNumber = 0;
    for (const QString &sParam : vParams) {
        vParameters.append({QStringLiteral("sParam") + QString::number(++nNumber), sParam});
        // Text values go through SqlQuote::text, as a quote inside one could otherwise end the
        // literal early.
        vLiterals.append(SqlQuote::text(sParam));
    }
    return BuildStatement(QStringLiteral("SetSQLChatStateMachine"), vParameters,
                          [&] { return ProcedureCall(QStringLiteral("spChatStateMachine"), vLiterals); });
}

// Shares its name with the TValidate method that calls it; this one returns the number from the
// write, which the controller turns into a bool and a log entry.
int ChatStateMachine(const TAgentOrganisation &org, int nAcaoCod, int nSala, int nCanal,
                     const TChatStateParams &vParams)
{
    return ForegroundWrite("ChatStateMachine",
                           [&] { return SetSQLChatStateMachine(org, nAcaoCod, nSala, nCanal, vParams); });
}

QString SetSQLRequestChat(const QString &sAgentCod, int nRoom, const QString &sInQueueID)
{
    return BuildStatement(QStringLiteral("SetSQLRequestChat"),
                          {TextParameter("sAgentCod", sAgentCod), IntegerParameter("nRoom", nRoom),
                           TextParameter("sInQueueID", sInQueueID)},
                          [&] {
        // The joined queue codes travel as one text literal, so the commas between them do not
        // split the argument list of the procedure.
        return ProcedureCall(QStringLiteral("spChatRequest"),
                             {SqlQuote::text(sAgentCod), SqlQuote::integer(nRoom), SqlQuote::text(sInQueueID)});
    });
}

int RequestChat(const QString &sAgentCod, int nRoom, const QString &sInQueueID)
{
    return ForegroundWrite("RequestChat", [&] { return SetSQLRequestChat(sAgentCod, nRoom, sInQueueID); });
}

// Takes no room: the agent code is the only argument, so the call cannot be limited to one
// position.
QString SetSQLCancelRequestChat(const QString &sAgentCod)
{
    return BuildStatement(QStringLiteral("SetSQLCancelRequestChat"), {TextParameter("sAgentCod", sAgentCod)},
                          [&] { return ProcedureCall(QStringLiteral("spChatCancel"), {SqlQuote::text(sAgentCod)}); });
}

int CancelRequestChat(const QString &sAgentCod)
{
    return ForegroundWrite("CancelRequestChat", [&] { return SetSQLCancelRequestChat(sAgentCod); });
}

// The room here counts from 1, as in SetSQLRequestChat, so a caller holding a position must add 1
// before the call.
QString SetSQLCancelRequestChatByRoom(const QString &sAgentCod, int nRoom)
{
    return BuildStatement(QStringLiteral("SetSQLCancelRequestChatByRoom"),
                          {TextParameter("sAgentCod", sAgentCod), IntegerParameter("nRoom", nRoom)}, [&] {
        return ProcedureCall(QStringLiteral("spChatCancelByRoom"),
                             {SqlQuote::text(sAgentCod), SqlQuote::integer(nRoom)});
    });
}

int CancelRequestChatByRoom(const QString &sAgentCod, int nRoom)
{
    return ForegroundWrite("CancelRequestChatByRoom", [&] { return SetSQLCancelRequestChatByRoom(sAgentCod, nRoom); });
}

} // namespace THelperSQL
