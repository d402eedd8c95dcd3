/*
 * Decides whether a customer's document bars a new proposal, by asking the database for one
 * proposal that matches. Check hands Statement to the shared reader as a callable and then judges
 * by the resulting code alone; the row that comes back is not looked at. The answer has three
 * values, so that a read that failed is not mistaken for one that found nothing.
 */
#include "crm/proposals/save/ProposalBlacklist.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/SqlIdList.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "crm/proposals/save/ProposalSaveTexts.h"

namespace ProposalBlacklist {

// The three inputs are passed by name to BuildStatement and used again by the closure that writes
// the text, so a new condition needs its value in both places.
QString Statement(const QString &sDocument01, const QString &sInProposalStatusConfID, const QString &sCampaignCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetProposalBlacklistBlock"),
                          {{QStringLiteral("sDocument01"), sDocument01},
                           {QStringLiteral("sInProposalStatusConfID"), sInProposalStatusConfID},
                           {QStringLiteral("sCampaignCod"), sCampaignCod}},
                          [&] {
        // The filter on cliente.documento01 drops proposals without a customer row, so the left
        // join acts as an inner one. A proposal whose validade is today still matches, and one
        // match is enough, hence the limit.
        return QStringLiteral("select ctrl.id as proposta_cod, ctrl.validade as proposta_val,"
                              " ctrl.tovi_work_colaborador_conf_id as agente_cod"
                              " from tovi_vcrm_sales_pedido_ctrl as ctrl"
                              " left join tovi_vcrm_cliente_conf as cliente on ctrl.tovi_vcrm_cliente_conf_id = cliente.id"
                              " where cliente.documento01 = ") +
               SqlQuote::text(sDocument01) + QStringLiteral(" and ctrl.validade >= ") +
               SqlDialect(SqlDialectRow::CurrentDate) + QStringLiteral(" and ctrl.active = ") + QuotedYes() +
               QStringLiteral(" and ") +
               SqlIdInCondition(QStringLiteral("ctrl.tovi_vcrm_sales_pedido_status_conf_id"), sInProposalStatusConfID) +
               QStringLiteral(" and ctrl.tovi_vcrm_sales_conf_id = ") + SqlQuote::integer(sCampaignCod) +
               QStringLiteral(" limit 1;");
    });
}

TAnswer Check(const QString &sDocument01, const QString &sInProposalStatusConfID, const QString &sCampaignCod)
{
    // target keeps the addresses of these two locals, so it must not outlive this call.
    int nCount = 0;
    TBidimensionalStringArray vRows;
    const ListTarget target{QStringLiteral("MyAppControl.MyCRMInfo.MyProposals.MyProposalsCreateValidateBlacklist"),
                            QStringLiteral("vProposalBlacklistValue"),
                            ListColumns({QStringLiteral("proposta_cod"), QStringLiteral("proposta_val"),
                                         QStringLiteral("agente_cod")}),
                            ListLayout::RowColumn, &nCount, &vRows};
    // Starts as a code that is neither 0 nor -3, so a call that leaves it untouched ends as
    // Failed.
    int nCode = -99;
    CallStatement({QStringLiteral("GetProposalBlacklistBlock"), QStringLiteral("GetProposalBlacklistBlock"),
                   &ProposalSaveTexts::MSG_3131, FailureNotice::LogOnly, true},
                  [&] {
                      // The text is built inside the call, so a status list that Statement rejects
                      // throws while CallStatement is running and not before it.
                      return ReadList({QStringLiteral("GetProposalBlacklistBlock"),
                                       [&] { return Statement(sDocument01, sInProposalStatusConfID, sCampaignCod); }},
                                      target);
                  },
                  &nCode);
    // Code 0 counts as a match found, and -3 is the one code taken as no match. Any other, such as
    // the initial -99, gives Failed.
    if (nCode == 0)
        return TAnswer::Blocked;
    return nCode == -3 ? TAnswer::Clear : TAnswer::Failed;
}

} // namespace ProposalBlacklist
