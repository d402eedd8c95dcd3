/*
 * Builds the SQL text that reads the proposals list and starts the thread that runs it.
 * GetProposalsList gives StartQueryThread one callback for the text and one for the thread; the
 * text comes from SetSQLGetProposalsList. That function combines the scope, meaning company, agent
 * and held proposal, with either the agent's own filter or the search conditions. Whether a
 * criterion counts is decided by Given throughout, both in IsEmpty and in the conditions, and the
 * two have to agree. Values enter the text through the quoting, pattern and id list helpers.
 */
#include "crm/proposals/list/ProposalsListStatement.h"

#include "config/statements/RunQuerySQLReadThread.h"
#include "config/statements/SqlIdList.h"
#include "config/statements/StatementBuilder.h"
#include "core/util/sql/SqlLikePattern.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "crm/ListStatementPieces.h"
#include "crm/proposals/list/ProposalsListThread.h"
#include "crm/proposals/ProposalsModuleRecord.h"

#include <QList>

namespace {

// The literal has to be quoted already. The closing space lets pieces be joined directly: "ped.id"
// and "5" give "and ped.id = 5 ".
QString AndEquals(const QString &sColumn, const QString &sLiteral)
{
    return QStringLiteral("and ") + sColumn + QStringLiteral(" = ") + sLiteral + QLatin1Char(' ');
}

QString ProposalSearchConditions(const TProposalsListSearch &s)
{
    // Each condition starts with "and", so the result only fits behind an existing where
    // condition. Without criteria it stays empty.
    QString sWhere;
    if (Given(s.sProposalCod))
        sWhere += AndLike(QStringLiteral("ped.id"), s.sProposalCod);
    const bool bName1 = Given(s.sContactName01);
    const bool bName2 = Given(s.sContactName02);
    // The brackets matter: "and" binds tighter than "or", so without them a match on the second
    // name would bypass the company and active conditions.
    if (bName1 && bName2)
        sWhere += QStringLiteral("and (cli.descricao01 like ") + ContainsPattern(s.sContactName01) +
                  QStringLiteral(" or cli.descricao02 like ") + ContainsPattern(s.sContactName02) + QStringLiteral(") ");
    else if (bName1)
        sWhere += AndLike(QStringLiteral("cli.descricao01"), s.sContactName01);
    else if (bName2)
        sWhere += AndLike(QStringLiteral("cli.descricao02"), s.sContactName02);
    if (Given(s.sContactDoc))
        sWhere += AndLike(QStringLiteral("cli.documento01"), s.sContactDoc);
    // Ids come from the configuration lists: anything but an integer builds no statement.
    if (Given(s.sStatusCod))
        sWhere += AndEquals(QStringLiteral("ped.tovi_vcrm_sales_pedido_status_conf_id"),
                            SqlQuote::integer(s.sStatusCod.trimmed()));
    if (Given(s.sCampaignCod))
        sWhere += AndEquals(QStringLiteral("ped.tovi_vcrm_sales_conf_id"), SqlQuote::integer(s.sCampaignCod.trimmed()));
    // Compared as quoted text, like the agent of the scope in the statement below, while status
    // and campaign go in as integers.
    if (Given(s.sSearchAgentCod))
        sWhere += AndEquals(QStringLiteral("ped.tovi_work_colaborador_conf_id"), SqlQuote::text(s.sSearchAgentCod));
    // The three dates are compared for equality, so each finds a single day and not a range.
    if (Given(s.sDateProposalIssue))
        sWhere += AndEquals(QStringLiteral("ped.data"), SqlQuote::text(s.sDateProposalIssue));
    if (Given(s.sProposalDateExpiration))
        sWhere += AndEquals(QStringLiteral("ped.validade"), SqlQuote::text(s.sProposalDateExpiration));
    if (Given(s.sInstallmentDateExpiration))
        sWhere += AndEquals(QStringLiteral("ped.vencimento"), SqlQuote::text(s.sInstallmentDateExpiration));
    // Has to match as a whole, unlike the proposal code, which goes through AndLike.
    if (Given(s.sExternalCod))
        sWhere += AndEquals(QStringLiteral("ped.codigo_externo"), SqlQuote::text(s.sExternalCod));
    return sWhere;
}

} // namespace

bool TProposalsListSearch::IsEmpty() const
{
    // Has to name every criterion of the struct. One left out would, when given alone, count as an
    // empty search, and the statement would list the agent's own proposals instead.
    for (const QString *sText : {&sProposalCod, &sContactName01, &sContactName02, &sContactDoc, &sStatusCod,
                                 &sCampaignCod, &sSearchAgentCod, &sDateProposalIssue, &sProposalDateExpiration,
                                 &sInstallmentDateExpiration, &sExternalCod})
        if (Given(*sText))
            return false;
    return true;
}

namespace THelperSQL {

QString SetSQLGetProposalsList(const TProposalsListScope &scope, const TProposalsListSearch &search)
{
    // Names and values handed to BuildStatement beside the builder; the builder itself reads scope
    // and search, so a new criterion is needed in both places.
    const QList<SqlParameter> vParameters{
        {QStringLiteral("nEmpresaCod"), QString::number(scope.nEmpresaCod)},
        {QStringLiteral("sProposalCod"), search.sProposalCod},
        {QStringLiteral("sContactName01"), search.sContactName01},
        {QStringLiteral("sContactName02"), search.sContactName02},
        {QStringLiteral("sContactDoc"), search.sContactDoc},
        {QStringLiteral("sStatusCod"), search.sStatusCod},
        {QStringLiteral("sCampaignCod"), search.sCampaignCod},
        {QStringLiteral("sSearchAgentCod"), search.sSearchAgentCod},
        {QStringLiteral("sDateProposalIssue"), search.sDateProposalIssue},
        {QStringLiteral("sProposalDateExpiration"), search.sProposalDateExpiration},
        {QStringLiteral("sInstallmentDateExpiration"), search.sInstallmentDateExpiration},
        {QStringLiteral("sExternalCod"), search.sExternalCod},
        {QStringLiteral("sAgenteCod"), scope.sAgenteCod},
        {QStringLiteral("sNotInProposalsID"), scope.sNotInProposalsID},
        {QStringLiteral("nCountTabOpen"), QString::number(scope.nCountTabOpen)},
    };
    return BuildStatement(QStringLiteral("SetSQLGetProposalsList"), vParameters, [&] {
        // Leaves room for the held rows, which keep their places in the list's table: with 1000
        // rows and one held, 999 are read.
        const int nLimit = nProposalsListRows - scope.nCountTabOpen;
        // SQLRowLimit is asked at both places where a limit can stand, with 0 after "select" and
        // with 1 after "order by"; both calls need the same limit. The left join keeps proposals
        // whose contact is not found, with null names.
        QString s = QStringLiteral("select * from (select ") + TUtil::SQLRowLimit(0, nLimit) +
                    QStringLiteral(" ped.id as Pedido, ped.tovi_vcrm_sales_conf_id as Campanha, "
                                   "ped.tovi_vcrm_sales_pedido_status_conf_id as StatusCod, "
                                   "ped.datahora as DataHoraEmissao, ped.validade as DataVencimento, "
                                   "ped.valor_total as ValorTotal, ped.itens as Itens, ped.descricao as Descricao, "
                                   "ped.vencimento as Vencimento, ped.validade as Validade, "
                                   "ped.tovi_vcrm_cliente_conf_id as ContatoCod, cli.descricao01 as ContatoNome1, "
                                   "cli.descricao02 as ContatoNome2, ped.tovi_work_colaborador_conf_id as AgenteCod "
                                   "from tovi_vcrm_sales_pedido_ctrl ped left join tovi_vcrm_cliente_conf cli "
                                   "on ped.tovi_vcrm_cliente_conf_id = cli.id where ped.active = ") +
                    QuotedYes() + QStringLiteral(" and ped.tovi_call_empresa_conf_id = ") +
                    SqlQuote::integer(scope.nEmpresaCod) + QLatin1Char(' ');
        // The held proposal, as integers: the new proposal's -1 names none.
        if (Given(scope.sNotInProposalsID))
            s += QStringLiteral("and not (") +
                 SqlIdInCondition(QStringLiteral("ped.id"), scope.sNotInProposalsID.trimmed()) + QStringLiteral(") ");
        // Every field IsEmpty looks at has its condition in ProposalSearchConditions, so dropping
        // the agent's filter always brings in at least one other.
        if (search.IsEmpty())
            s += AndEquals(QStringLiteral("ped.tovi_work_colaborador_conf_id"), SqlQuote::text(scope.sAgenteCod));
        else
            s += ProposalSearchConditions(search);
        // The inner order picks the newest rows and the outer one turns them round. With ids 1 to
        // 1200 and a limit of 1000, the inner select keeps 1200 down to 201 and the list runs from
        // 201 to 1200.
        s += QStringLiteral("order by ped.id DESC ") + TUtil::SQLRowLimit(1, nLimit) +
             QStringLiteral(") t order by t.Pedido ASC;");
        return s;
    });
}

int GetProposalsList(const TProposalsListScope &scope, const TProposalsListSearch &search, bool bHasTabOpen)
{
    return StartQueryThread(QStringLiteral("GetProposalsList"), [&] { return SetSQLGetProposalsList(scope, search); },
                            TARGET_DATABASE_MASTER, [&]() -> TRunQuerySQLReadThread * {
        // The thread gets the same held count that shortened the row limit.
        return new TRunQuerySQL_GetProposalList_Thread(bHasTabOpen, scope.nCountTabOpen);
    });
}

} // namespace THelperSQL
