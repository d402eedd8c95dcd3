/*
 * Runs three stored procedures of the lead pool in two layers. The lower one builds the call's
 * text with its values quoted and hands it to WriteStatement, which answers with a code. The upper
 * one fills in the agent's own data from the login and queue records, logs the call and turns the
 * code into a bool. Callers that want the logging and the agent's values go through LeadPool; the
 * functions of THelperSQL take what they are given.
 */
#include "crm/leads/stock/LeadPoolStatements.h"

#include "config/statements/StatementExecutor.h"
#include "core/db/dtmDataTalk.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/sql/SqlQuote.h"
#include "crm/leads/LeadsTexts.h"
#include "login/agentday/AgentDayStatementText.h"

#include <functional>

namespace THelperSQL {

QString SetSQLRequestMoreLeads(const QString &sAgenteCod, int nCountRequest, const QString &sFilaIn,
                               const QString &sOrigemCanais)
{
    // The parameters appear twice: by name for BuildStatement, and quoted for the call itself. The
    // values of the call go by position, so their order has to stay that of the procedure.
    return BuildStatement(QStringLiteral("SetSQLRequestMoreLeads"),
                          {TextParameter("sAgenteCod", sAgenteCod), IntegerParameter("nCountRequest", nCountRequest),
                           TextParameter("sFilaIn", sFilaIn), TextParameter("sOrigemCanais", sOrigemCanais)},
                          [&] {
        return ProcedureCall(QStringLiteral("spLeadRequest"),
                             {SqlQuote::text(sAgenteCod), SqlQuote::integer(nCountRequest), SqlQuote::text(sFilaIn),
                              SqlQuote::text(sOrigemCanais)});
    });
}

int RequestMoreLeads(const QString &sAgenteCod, int nCountRequest, const QString &sFilaIn, const QString &sOrigemCanais)
{
    // The text is built inside the closure, so WriteStatement decides when that happens and gets
    // the operation's name along with it.
    return WriteStatement({QStringLiteral("RequestMoreLeads"),
                           [&] { return SetSQLRequestMoreLeads(sAgenteCod, nCountRequest, sFilaIn, sOrigemCanais); }},
                          SQL_TYPE_UPDATE, false, WriteWording::Update);
}

QString SetSQLCancelRequestMoreLeads(const QString &sAgentCod, int nMotivo)
{
    return BuildStatement(QStringLiteral("SetSQLCancelRequestMoreLeads"),
                          {TextParameter("sAgentCod", sAgentCod), IntegerParameter("nMotivo", nMotivo)}, [&] {
        return ProcedureCall(QStringLiteral("spLeadRequestCancel"), {SqlQuote::text(sAgentCod), SqlQuote::integer(nMotivo)});
    });
}

int CancelRequestMoreLeads(const QString &sAgentCod, int nMotivo)
{
    // Written with the same type, flag and wording as the request it takes back.
    return WriteStatement({QStringLiteral("CancelRequestMoreLeads"),
                           [&] { return SetSQLCancelRequestMoreLeads(sAgentCod, nMotivo); }},
                          SQL_TYPE_UPDATE, false, WriteWording::Update);
}

QString SetSQLBlockLead(const QString &sAgenteCod, const QString &sLeadID, int nMotivo)
{
    return BuildStatement(QStringLiteral("SetSQLBlockLead"),
                          {TextParameter("sAgenteCod", sAgenteCod), TextParameter("sLeadID", sLeadID),
                           IntegerParameter("nMotivo", nMotivo)},
                          [&] {
        return ProcedureCall(QStringLiteral("spLeadBlock"),
                             {SqlQuote::text(sAgenteCod), SqlQuote::text(sLeadID), SqlQuote::integer(nMotivo)});
    });
}

int BlockLead(const QString &sAgenteCod, const QString &sLeadID, int nMotivo)
{
    // Differs from the two calls above in its type, its wording and the flag set to true, with
    // which the statement goes to a background thread; the code therefore tells of the handover
    // and not of the procedure's outcome.
    return WriteStatement({QStringLiteral("BlockLead"), [&] { return SetSQLBlockLead(sAgenteCod, sLeadID, nMotivo); }},
                          SQL_TYPE_INSERT, true, WriteWording::Insert);
}

} // namespace THelperSQL

namespace LeadPool {

namespace {

// The wrapper's log around one executor, without the wait cursor: the stock
// pass calls it on its own thread. True only for code 0.
bool LoggedCall(const char *sOperation, const std::function<int()> &executor,
                const std::function<QString(int nCode)> &failure)
{
    const QString sName = QString::fromLatin1(sOperation);
    const QString sSender = QStringLiteral("TValidate.") + sName;
    // The false before the closure is the answer when the executor throws, so a caller sees an
    // exception as a plain failure.
    return guarded(sSender, LOG_TYPE_VALIDATE, duringProcess(sName), false, [&] {
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
                 QStringLiteral("Before calling ") + sName + QStringLiteral(" process."));
        // The executor runs exactly once, between the two verbose lines, so the log shows whether
        // a call came back and with which code.
        const int nCode = executor();
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
                 QStringLiteral("After calling ") + sName + QStringLiteral(" process. (Returned: ") +
                     QString::number(nCode) + QLatin1Char(')'));
        if (nCode == 0) {
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Success returned."));
            return true;
        }
        // Only these three codes get the translated warning. Another non-zero code still gives
        // false, but leaves just the Returned line in the log, for example Returned: 5.
        if (nCode == -1 || nCode == -2 || nCode == -99)
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, failure(nCode));
        return false;
    });
}

std::function<QString(int)> Message(const TTextTriple &message)
{
    // The closure keeps a reference to the text, not a copy, so message has to outlive it; the
    // callers here pass the constants of LeadsTexts.
    return [&message](int nCode) { return Tr(message) + QString::number(nCode); };
}

} // namespace

bool RequestMoreLeads(int nCountRequest)
{
    return LoggedCall("RequestMoreLeads", [&] {
        return THelperSQL::RequestMoreLeads(MyLoginConf.sAgenteCod, nCountRequest, MyFilaChamadasAtivas.sFilaIn,
                                            MyLoginConf.sAgendaLeadOrigemCanais);
    }, Message(LeadsTexts::MSG_3113));
}

bool CancelRequestMoreLeads(int nMotivo)
{
    return LoggedCall("CancelRequestMoreLeads",
                      [&] { return THelperSQL::CancelRequestMoreLeads(MyLoginConf.sAgenteCod, nMotivo); },
                      Message(LeadsTexts::MSG_3145));
}

bool BlockLead(const QString &sLeadID, int nMotivo)
{
    // True means that the block was handed over, so the caller must not take the lead as blocked
    // in the database yet.
    return LoggedCall("BlockLead", [&] { return THelperSQL::BlockLead(MyLoginConf.sAgenteCod, sLeadID, nMotivo); },
                      [&](int nCode) {
        // The lead's id stands in the middle of the sentence, so the text comes in two halves and
        // Message, which only appends the code, does not fit.
        return Tr(LeadsTexts::MSG_3109) + sLeadID + Tr(LeadsTexts::MSG_3109_END) + QString::number(nCode);
    });
}

} // namespace LeadPool
