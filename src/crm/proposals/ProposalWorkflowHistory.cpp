/*
 * Builds and runs the statement that reads a proposal's status history, for whichever of its three
 * workflows is asked. One statement text serves all three, with the workflow's table word put in
 * for %1. Delivery and payment bring their status names through joins, while the proposal workflow
 * leaves them blank in the statement and looks them up by code as the rows are read. The agent's
 * name is looked up in all three cases.
 */
#include "crm/proposals/ProposalWorkflowHistory.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementTargets.h"
#include "core/records/TextTriple.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"

namespace {

// The history messages end in "ErrCod.: ", so that the error code can follow the text directly.
inline constexpr TTextTriple MSG_3127{{u"3127 - Erro ao recuperar as informações do Histórico Status da Proposta.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3127 - Error retrieving the Proposal Status History information.\rContact the system administrator.\rErrCod.: ",
                                       u"3127 - Error al recuperar las informaciones del Historial de Estado de la Propuesta.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3132{{u"3132 - Erro ao recuperar as informações do Histórico Status da Entrega.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3132 - Error retrieving the Delivery Status History information.\rContact the system administrator.\rErrCod.: ",
                                       u"3132 - Error al recuperar las informaciones del Historial de Estado de la Entrega.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3133{{u"3133 - Erro ao recuperar as informações do Histórico Status Financeiro.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3133 - Error retrieving the Payment Status History information.\rContact the system administrator.\rErrCod.: ",
                                       u"3133 - Error al recuperar las informaciones del Historial de Estado Financiero.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

// Gives the word that completes the table and column names: Delivery gives "entrega", and so
// tovi_vcrm_sales_entrega_status_hist. Payment leaves the switch for the last return, which gives
// the function a result on every path.
QString Table(TProposalHistoryWorkflow tWorkflow)
{
    switch (tWorkflow) {
    case TProposalHistoryWorkflow::Proposal: return QStringLiteral("pedido");
    case TProposalHistoryWorkflow::Delivery: return QStringLiteral("entrega");
    case TProposalHistoryWorkflow::Payment: break;
    }
    return QStringLiteral("financeiro");
}

// The name identifies the read in the calls below and, with "SetSQL" before it, the building of
// its statement. A new workflow needs its own case here and in Table, or it would be read as the
// payment's.
QString Routine(TProposalHistoryWorkflow tWorkflow)
{
    switch (tWorkflow) {
    case TProposalHistoryWorkflow::Proposal: return QStringLiteral("GetProposalViewWorkflowMainHistory");
    case TProposalHistoryWorkflow::Delivery: return QStringLiteral("GetProposalViewWorkflowDeliveryHistory");
    case TProposalHistoryWorkflow::Payment: break;
    }
    return QStringLiteral("GetProposalViewWorkflowPaymentHistory");
}

using Derive = std::function<QString(const QStringList &)>;

// The lookup hands its result back through the last argument. sValue starts empty, so a lookup
// that writes nothing gives an empty description.
QString Looked(quint8 nKind, const QString &sKey)
{
    QString sValue;
    TUtil::GetGenericInfoAboutAContainer(nKind, 0, sKey, QString(), sValue);
    return sValue;
}

} // namespace

namespace ProposalWorkflowHistory {

QString SetSQLGetProposalViewWorkflowHistory(TProposalHistoryWorkflow tWorkflow, const QString &sProposalID)
{
    return BuildStatement(QStringLiteral("SetSQL") + Routine(tWorkflow), {{QStringLiteral("sProposalID"), sProposalID}}, [&] {
        const QString t = Table(tWorkflow);
        // The order statuses are named from the configuration; the others by the statement.
        const bool bJoined = tWorkflow != TProposalHistoryWorkflow::Proposal;
        // The brackets around each choice are needed, because + binds more tightly than ?: and
        // would otherwise take the pieces into the condition. The a_ column is the old status and
        // the n_ column the new one, joined as sta and stn. They are left joins, so a history row
        // stays in the result even when its status has no configuration row.
        QString sText = QStringLiteral("select sht.id as Cod, sht.datahora as DateHour, sht.a_tovi_vcrm_sales_%1_status_conf_id as OldStatusCod, ") +
               (bJoined ? QStringLiteral("sta.descricao") : QStringLiteral("''")) +
               QStringLiteral(" as OldStatusDesc, sht.n_tovi_vcrm_sales_%1_status_conf_id as NewStatusCod, ") +
               (bJoined ? QStringLiteral("stn.descricao") : QStringLiteral("''")) +
               QStringLiteral(" as NewStatusDesc, sht.tovi_work_colaborador_conf_id as AgentCod,"
                              " sht.tovi_vcrm_sales_pedido_ctrl_id as ProposalCod from tovi_vcrm_sales_%1_status_hist as sht") +
               (bJoined ? QStringLiteral(" left join tovi_vcrm_sales_%1_status_conf as sta on sht.a_tovi_vcrm_sales_%1_status_conf_id = sta.id"
                                         " left join tovi_vcrm_sales_%1_status_conf as stn on sht.n_tovi_vcrm_sales_%1_status_conf_id = stn.id")
                        : QString()) +
               QStringLiteral(" where sht.tovi_vcrm_sales_pedido_ctrl_id = ");
        // The word replaces every %1 before the id is added, so the id's own text is not searched.
        // Sorting by falling id puts the limit's cut at the low end: of 1200 rows, the 200 with
        // the lowest ids are left out.
        return sText.replace(QStringLiteral("%1"), t) + SqlQuote::integer(sProposalID) +
               QStringLiteral(" order by sht.id desc limit ") + QString::number(nProposalHistoryRows) + QLatin1Char(';');
    });
}

bool GetProposalViewWorkflowHistory(TProposalHistoryWorkflow tWorkflow, const QString &sProposalID,
                                    TProposalsViewGenericWorkflowHistory &history)
{
    // Cleared before the read, so rows of a proposal read earlier cannot remain in the caller's
    // record.
    history = {};
    const bool bProposal = tWorkflow == TProposalHistoryWorkflow::Proposal;
    std::vector<ListColumn> vColumns = ListColumns({QStringLiteral("Cod"), QStringLiteral("DateHour"), QStringLiteral("OldStatusCod")});
    // Index 2 is OldStatusCod, and index 4 below is NewStatusCod; moving a column means changing
    // these numbers as well. Naming Derive in both branches gives the choice a single type, and
    // the empty one leaves the joined name as it came.
    vColumns.push_back({QStringLiteral("OldStatusDesc"),
                        bProposal ? Derive([](const QStringList &v) { return Looked(8, v.value(2)); })
                                  : Derive{}});
    vColumns.push_back({QStringLiteral("NewStatusCod")});
    vColumns.push_back({QStringLiteral("NewStatusDesc"),
                        bProposal ? Derive([](const QStringList &v) { return Looked(8, v.value(4)); })
                                  : Derive{}});
    vColumns.push_back({QStringLiteral("AgentCod")});
    // AgentDesc is not in the select: it comes from AgentCod at index 6. It takes index 7 in the
    // finished row and moves ProposalCod to 8.
    vColumns.push_back({QStringLiteral("AgentDesc"), [](const QStringList &v) { return Looked(0, v.value(6)); }});
    vColumns.push_back({QStringLiteral("ProposalCod")});
    // The target points into the caller's history, which must therefore outlive the read.
    const ListTarget target{QStringLiteral("MyAppControl.MyCRMInfo.MyProposals"), QStringLiteral("vProposalHistoryValue"),
                            vColumns, ListLayout::RowColumn, &history.nTotalProposalHistory, &history.vProposalHistoryValue};
    const TTextTriple &message = tWorkflow == TProposalHistoryWorkflow::Proposal   ? MSG_3127
                                 : tWorkflow == TProposalHistoryWorkflow::Delivery ? MSG_3132
                                                                                  : MSG_3133;
    const bool bRead = CallStatement({Routine(tWorkflow), Routine(tWorkflow), &message, FailureNotice::MessageBox, true}, [&] {
        return ReadList({Routine(tWorkflow), [&] { return SetSQLGetProposalViewWorkflowHistory(tWorkflow, sProposalID); },
                         TARGET_DATABASE_SLAVE},
                        target);
    });
    // A failed read may have left a count or some rows behind; clearing again means that false
    // comes with an empty history.
    if (!bRead)
        history = {};
    return bRead;
}

} // namespace ProposalWorkflowHistory
