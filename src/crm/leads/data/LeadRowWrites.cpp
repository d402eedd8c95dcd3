/*
 * Changes single lead rows for the logged-in agent: each write runs an update that also tests the
 * company and the agent's reach in its where clause. A controller function wraps the call with its
 * log lines, takes the reach from the configuration at that moment and passes it to the function
 * that runs the statement; that one has its builder make the text and turns "no row changed" into
 * -3. The reach is thus tested by the database in the same statement as the change, with no
 * separate read beforehand.
 */
#include "crm/leads/data/LeadRowWrites.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/RowCountWrite.h"
#include "config/statements/SqlIdList.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/db/dtmDataTalk.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "crm/leads/data/LeadGenericLookup.h"
#include "crm/leads/data/LeadReads.h"
#include "crm/leads/LeadsTexts.h"
#include "login/agentday/AgentDayStatementText.h"

#include <stdexcept>

namespace {

// Throws instead of answering a flag, so a builder is left before any text is put together. Call
// it inside the lambda given to BuildStatement, as the builders here do.
void RequireNumber(const QString &sId)
{
    if (!LeadGenericLookup::IsLeadId(sId))
        throw std::invalid_argument("an id is not a number");
}

// "update tovi_disc_mailing_new_list set <sets> where" the lead, of the
// agent's company, and either the agent's own of a listed campaign or of a
// campaign the agent works.
QString OwnLead(const TLeadReach &reach)
{
    // Without an agent the owner test becomes the literal "false", which keeps the surrounding
    // "or" valid SQL and leaves only the campaign test to reach a lead.
    if (reach.sAgenteCod.trimmed().isEmpty())
        return QStringLiteral("false");
    return QStringLiteral("(tovi_work_colaborador_conf_id = ") + SqlQuote::text(reach.sAgenteCod.trimmed()) +
           QStringLiteral(" and ") + SqlIdInCondition(QStringLiteral("tovi_disc_campanha_conf_id"), reach.sOwnCampaignsID) +
           QLatin1Char(')');
}

// Joins the given assignments with the one where clause the four updates share. sSets goes in as
// it stands, so the caller must quote its values first. A new write on the lead row should be
// built through here, or it loses the tests on company and reach.
QString UpdateOfReachableLead(const QString &sSets, const QString &sLeadID, const TLeadReach &reach)
{
    RequireNumber(sLeadID);
    // The parentheses around the two reach tests matter: "and" binds tighter than "or", so without
    // them the campaign test alone would match every lead of those campaigns, whatever the id or
    // company.
    return QStringLiteral("update tovi_disc_mailing_new_list set ") + sSets + QStringLiteral(" where id = ") +
           SqlQuote::text(sLeadID.trimmed()) + QStringLiteral(" and tovi_call_empresa_conf_id = ") +
           SqlQuote::integer(reach.nEmpresaCod) + QStringLiteral(" and (") + OwnLead(reach) + QStringLiteral(" or ") +
           SqlIdInCondition(QStringLiteral("tovi_disc_campanha_conf_id"), reach.sCampaignsID) + QStringLiteral(");");
}

// Kept in one place so that the four builders name the reach in the same way and order, after
// their own parameters.
QList<SqlParameter> ReachParameters(const TLeadReach &reach)
{
    return {IntegerParameter("nEmpresaCod", reach.nEmpresaCod), TextParameter("sAgenteCod", reach.sAgenteCod),
            TextParameter("sOwnCampaignsID", reach.sOwnCampaignsID), TextParameter("sCampaignsID", reach.sCampaignsID)};
}

// Run at once; -3 when no lead of the agent's reach had the id, so that the
// caller can tell the agent instead of going on as if it had changed.
int UpdateOfOneLead(const char *sRoutine, const std::function<QString()> &build)
{
    // Starts at -1 so that a count that was never filled in is not taken for "no row changed".
    int nRows = -1;
    const int nCode = WriteStatementCountingRows({QString::fromLatin1(sRoutine), build}, WriteWording::Update, nRows);
    // Code 0 with 0 rows gives -3, code 0 with 1 row gives 0, and any other code passes through
    // whatever the count.
    return nCode == 0 && nRows == 0 ? -3 : nCode;
}

// One name serves as both names of the record, and the message is followed by the code alone. Use
// CallNamingLead when the text must also hold the lead id.
bool Call(const char *sOperation, const TTextTriple &message, const std::function<int()> &write)
{
    const QString sName = QString::fromLatin1(sOperation);
    return CallStatement({sName, sName, &message, FailureNotice::LogOnly, false}, write);
}

// The same for a message that names the lead before its code.
bool CallNamingLead(const char *sOperation, const TTextTriple &message, const QString &sLeadID,
                    const std::function<int()> &write)
{
    const QString sName = QString::fromLatin1(sOperation);
    int nCode = 0;
    // With nullptr as its message the call leaves the failure text to the lines below, which need
    // the code from nCode to finish it.
    if (CallStatement({sName, sName, nullptr, FailureNotice::LogOnly, false}, write, &nCode))
        return true;
    // The id stands between the two parts of the text: for lead 42 and code -3 it reads message,
    // "42", end part, "-3".
    WriteLog(QStringLiteral("TValidate.") + sName, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
             Tr(message) + sLeadID + Tr(LeadsTexts::MSG_3109_END) + QString::number(nCode));
    return false;
}

} // namespace

namespace THelperSQL {

// The row stays in the table: removal sets active to N and stores the reason in motivo. A forward
// through SetSQLXFerLead sets active back to Y.
QString SetSQLDeleteLead(const QString &sLeadID, int nMotivo, const TLeadReach &reach)
{
    return BuildStatement(QStringLiteral("SetSQLDeleteLead"),
                          QList<SqlParameter>{TextParameter("sLeadID", sLeadID), IntegerParameter("nMotivo", nMotivo)} +
                              ReachParameters(reach),
                          [&] {
        return UpdateOfReachableLead(QStringLiteral("active = ") + SqlQuote::text(QStringLiteral("N")) +
                                         QStringLiteral(", motivo = ") + SqlQuote::integer(nMotivo),
                                     sLeadID, reach);
    });
}

// The builder runs inside the lambda, so its text is made only when the write asks for it; the
// three other writes do the same.
int DeleteLead(const QString &sLeadID, int nMotivo, const TLeadReach &reach)
{
    return UpdateOfOneLead("DeleteLead", [&] { return SetSQLDeleteLead(sLeadID, nMotivo, reach); });
}

// Touches only the pin, as Y or N, although the name speaks of the main data of the lead.
QString SetSQLUpdateLeadMain(const QString &sLeadID, bool bPinLead, const TLeadReach &reach)
{
    return BuildStatement(QStringLiteral("SetSQLUpdateLeadMain"),
                          QList<SqlParameter>{TextParameter("sLeadID", sLeadID),
                                              {QStringLiteral("bPinLead"), bPinLead ? QStringLiteral("True")
                                                                                    : QStringLiteral("False")}} +
                              ReachParameters(reach),
                          [&] {
        return UpdateOfReachableLead(QStringLiteral("pinned_list = ") +
                                         SqlQuote::text(bPinLead ? QStringLiteral("Y") : QStringLiteral("N")),
                                     sLeadID, reach);
    });
}

int UpdateLeadMain(const QString &sLeadID, bool bPinLead, const TLeadReach &reach)
{
    return UpdateOfOneLead("UpdateLeadMain", [&] { return SetSQLUpdateLeadMain(sLeadID, bPinLead, reach); });
}

QString SetSQLUpdateLeadContactIndication(const QString &sLeadID, const QString &sContactID, const TLeadReach &reach)
{
    return BuildStatement(QStringLiteral("SetSQLUpdateLeadContactIndication"),
                          QList<SqlParameter>{TextParameter("sLeadID", sLeadID), TextParameter("sContactID", sContactID)} +
                              ReachParameters(reach),
                          [&] {
        // The contact id is tested here because UpdateOfReachableLead tests the lead id only. It
        // is trimmed afterwards for the same reason as the lead id: the quoted text should hold
        // the bare number.
        RequireNumber(sContactID);
        return UpdateOfReachableLead(QStringLiteral("tovi_vcrm_cliente_conf_id = ") +
                                         SqlQuote::text(sContactID.trimmed()),
                                     sLeadID, reach);
    });
}

int UpdateLeadContactIndication(const QString &sLeadID, const QString &sContactID, const TLeadReach &reach)
{
    return UpdateOfOneLead("UpdateLeadContactIndication",
                           [&] { return SetSQLUpdateLeadContactIndication(sLeadID, sContactID, reach); });
}

QString SetSQLXFerLead(const QString &sCurAgenteCod, const QString &sDestAgentCod, const QString &sLeadID,
                       const TLeadReach &reach)
{
    return BuildStatement(QStringLiteral("SetSQLXFerLead"),
                          QList<SqlParameter>{TextParameter("sCurAgenteCod", sCurAgenteCod),
                                              TextParameter("sDestAgentCod", sDestAgentCod),
                                              TextParameter("sLeadID", sLeadID)} +
                              ReachParameters(reach),
                          [&] {
        // The assignments go together: the lead becomes active again, is marked as forwarded with
        // the database's time and the forwarding agent, gets its new owner and has its queue id
        // set to 0. The where clause tests the row as it was before the change, so the old owner
        // still counts; afterwards that agent reaches the lead only through a campaign worked.
        return UpdateOfReachableLead(QStringLiteral("active = ") + SqlQuote::text(QStringLiteral("Y")) +
                                         QStringLiteral(", xfer_act = ") + SqlQuote::text(QStringLiteral("Y")) +
                                         QStringLiteral(", xfer_datahora = NOW(), xfer_atribuido_por = ") +
                                         SqlQuote::text(sCurAgenteCod) +
                                         QStringLiteral(", tovi_work_colaborador_conf_id = ") +
                                         SqlQuote::text(sDestAgentCod) +
                                         QStringLiteral(", tovi_pabx_serv_fila_universal_ctr_id = ") +
                                         SqlQuote::text(QStringLiteral("0")),
                                     sLeadID, reach);
    });
}

int XFerLead(const QString &sCurAgenteCod, const QString &sDestAgentCod, const QString &sLeadID,
             const TLeadReach &reach)
{
    // No row changed: the lead is none the agent may hand over; its events must not be written.
    return UpdateOfOneLead("XFerLead", [&] { return SetSQLXFerLead(sCurAgenteCod, sDestAgentCod, sLeadID, reach); });
}

} // namespace THelperSQL

namespace LeadRowWrites {

TLeadReach AgentReach()
{
    // The flag for inactive leads is only copied into the scope and affects neither campaign list,
    // so its value makes no difference here.
    const TLeadsListScope scope = LeadReads::ScopeFromConfiguration(false);
    // Both campaign lists are plain texts, so swapping them would compile: first the active
    // preview campaigns, where only own leads are reached, then those on the agent's queues, where
    // every lead is.
    return {MyLoginConf.nEmpresaCod, MyLoginConf.sAgenteCod, scope.sInCampaignsID, scope.sInCampaignsIDForFilter};
}

bool DeleteLead(const QString &sLeadID, int nMotivo)
{
    // AgentReach is called inside the lambda, so the reach comes from the configuration as it
    // stands when the statement runs, not from an earlier copy.
    return CallNamingLead("DeleteLead", LeadsTexts::MSG_3137, sLeadID,
                          [&] { return THelperSQL::DeleteLead(sLeadID, nMotivo, AgentReach()); });
}

bool UpdateLeadMain(const QString &sLeadID, bool bPinLead)
{
    return Call("UpdateLeadMain", LeadsTexts::MSG_3153,
                [&] { return THelperSQL::UpdateLeadMain(sLeadID, bPinLead, AgentReach()); });
}

bool UpdateLeadContactIndication(const QString &sLeadID, const QString &sContactID)
{
    return Call("UpdateLeadContactIndication", LeadsTexts::MSG_3154,
                [&] { return THelperSQL::UpdateLeadContactIndication(sLeadID, sContactID, AgentReach()); });
}

bool XFerLead(const QString &sDestAgentCod, const QString &sLeadID)
{
    return CallNamingLead("XFerLead", LeadsTexts::MSG_3138, sLeadID, [&] {
        // The logged-in agent is passed twice with different roles: here as the one who forwards,
        // and within the reach as the owner whose leads may be changed.
        return THelperSQL::XFerLead(MyLoginConf.sAgenteCod, sDestAgentCod, sLeadID, AgentReach());
    });
}

} // namespace LeadRowWrites
