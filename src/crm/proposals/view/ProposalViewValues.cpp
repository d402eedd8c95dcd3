/*
 * Loads what the view shows for one stored proposal: its main record, its products, and the status
 * changes open to it in the proposal, delivery and payment workflows. GetProposalViewValues
 * empties the caller's structure and then runs five reads in turn, each with a statement built by
 * one of the SetSQL functions and wrapped in Read for logging. A failed read leaves just its own
 * part empty and the next one still runs, so callers must look at the count of each part.
 * Order-status descriptions are not joined in SQL but looked up in the order-status list already
 * in memory.
 */
#include "crm/proposals/view/ProposalViewValues.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/SqlIdList.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementTargets.h"
#include "core/log/Logger.h"
#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "crm/proposals/view/ProposalViewTexts.h"

#include <tuple>

namespace {

// The name at position n fills slot n of the main values, so this order must match the
// PROPOSAL_VIEW_ indexes. It need not match the select: DataEntrega follows ValorParcela there but
// ContatoStatusCod here, and the names tie the two together. A name too many fails to compile,
// whereas one too few leaves a null pointer at the end, so change the list,
// nProposalViewMainValues and the select's aliases together.
constexpr std::array<const char *, nProposalViewMainValues> vMainColumns{
    "Pedido", "Campanha", "StatusCod", "DataHoraEmissao", "DataEmissao", "HoraEmissao", "ValorTotal", "ValorParcela",
    "Itens", "Descricao", "Parcelamento", "Vencimento", "Validade", "EntregaCod", "EntregaStatusCod", "FinanceiroCod",
    "FinanceiroStatusCod", "ContatoCod", "ContatoEnderecoCod", "ContatoEmailCod", "ContatoTelefoneCod", "EmpresaCod",
    "AgenteCod", "EquipeCod", "ContatoNome1", "ContatoNome2", "Documento1", "Telefone1", "EMail1", "CodigoExterno",
    "Observacao", "StatusDesc", "StatusWorkflowAct", "ContatoFormaCod", "ContatoStatusCod", "DataEntrega", "CardName",
    "CardNumber", "CardCVV", "CardDate", "CardFlag", "BankFlag", "BankAgency", "BankAgencyDigit", "BankAccount",
    "BankAccountDigit", "BankAccountType", "carrinho_campo_01", "carrinho_campo_02", "carrinho_campo_03",
    "carrinho_campo_04", "carrinho_campo_05", "carrinho_campo_06", "carrinho_campo_07", "carrinho_campo_08",
    "carrinho_campo_09", "carrinho_campo_10", "carrinho_campo_11", "carrinho_campo_12", "carrinho_campo_13",
    "carrinho_campo_14", "carrinho_campo_15", "carrinho_campo_16", "carrinho_campo_17", "carrinho_campo_18",
    "carrinho_campo_19", "carrinho_campo_20"};

// Path given to every read target here, not just to the workflow ones. The main record appends its
// member name to it, while the lists pass theirs as a separate argument.
const QString sWorkflowValues = QStringLiteral("MyAppControl.MyCRMInfo.MyProposals.MyProposalViewValues");

// The order-status list's value for a status id (0 the description, 27 the validity); " - " when unknown.
QString OrderStatus(quint8 nSelector, const QString &sStatusID)
{
    // The lookup answers through its last argument. The empty QString before it is a further
    // argument that this use has no value for.
    QString sValue;
    TUtil::GetGenericInfoAboutAContainer(8, nSelector, sStatusID, QString(), sValue);
    return sValue;
}

// Describes a row of the proposal workflow as six columns, three read from the select and three
// computed from them. The functions pick their input by position in this list, computed columns
// included: 1 is sts_atual_id and 3 is sts_novo_id. Inserting or moving a column therefore means
// adjusting those numbers, or descriptions will be looked up for the wrong value.
std::vector<ListColumn> DerivedOrderStatusColumns()
{
    // The select also returns these fields, but in another order, with sts_tipo last; the column
    // names make the match.
    std::vector<ListColumn> vColumns = ListColumns({QStringLiteral("sts_tipo"), QStringLiteral("sts_atual_id")});
    vColumns.push_back({QStringLiteral("sts_atual_descricao"),
                        [](const QStringList &v) { return OrderStatus(0, v.value(1)); }});
    vColumns.push_back({QStringLiteral("sts_novo_id")});
    vColumns.push_back({QStringLiteral("sts_novo_descricao"),
                        [](const QStringList &v) { return OrderStatus(0, v.value(3)); }});
    // The validity belongs to the status the proposal would move to, hence position 3 and not 1.
    vColumns.push_back({QStringLiteral("sts_validade"), [](const QStringList &v) { return OrderStatus(27, v.value(3)); }});
    return vColumns;
}

// One read of GetProposalViewValues, under the database-wait cursor, logged
// before and after and, when it fails, with its message and the code.
bool Read(const QString &sExecutor, const TTextTriple &message, const std::function<int()> &read)
{
    // All five reads log under the routine name GetProposalViewValues, and sExecutor tells them
    // apart. Callers take true as success and clear their part on false. The message is passed by
    // address, which the constants in ProposalViewTexts allow.
    return CallStatement({QStringLiteral("GetProposalViewValues"), sExecutor, &message, FailureNotice::LogOnly, true},
                         read);
}

// Parameter list for the builders that depend on the proposal id alone. The proposal workflow
// needs the status list as well and so writes out its own.
QList<SqlParameter> ById(const QString &sProposalID)
{
    return {{QStringLiteral("sProposalID"), sProposalID}};
}

// The last four digits of a card column, deciphered by the database when the campaign enciphers cards.
QString LastFourDigits(const QString &sColumn)
{
    // Non-digits are removed before the cut, so "1234 5678 9012 3456" and "1234-5678-9012-3456"
    // both give "3456"; a shorter number comes back with what digits it has. The key is read from
    // the campaign's row inside the database and never appears in the statement text. The
    // surrounding query must join the campaign as scrm. Without a matching campaign the condition
    // is null, and the column is used as stored.
    return QStringLiteral("right(regexp_replace(cast(if(scrm.financeiro_card_crypt_act = ") + QuotedYes() +
           QStringLiteral(", AES_DECRYPT(") + sColumn + QStringLiteral(", scrm.financeiro_car_crypt_key), ") + sColumn +
           QStringLiteral(") as char), '[^0-9]', ''), 4)");
}

// The contact's phone or e-mail the new proposal showed: the first active one
// by priority, as the contact pickers offer it. The proposal keeps no id of
// its own for either, so an inactive or a later one is never shown for it.
QString ShownContactValue(const QString &sTable, const QString &sColumn, const QString &sKind)
{
    // Yields a subquery in brackets for use as a single column, so it must not return more than
    // one row. The row limit is asked for in two places, after "select" and at the end, the two
    // spots where SQL dialects accept one. The enclosing query has to provide the contact as cli.
    // sKind is an optional extra condition and must start with " and ". A contact with no matching
    // entry gives null, and the test against '' drops empty as well as null values; equal
    // priorities are settled by the lower id.
    return QStringLiteral("(select ") + TUtil::SQLRowLimit(0, 1) + QStringLiteral(" v.") + sColumn +
           QStringLiteral(" from ") + sTable + QStringLiteral(" v where v.tovi_vcrm_cliente_conf_id = cli.id and v.active = ") +
           QuotedYes() + QStringLiteral(" and v.") + sColumn + QStringLiteral(" <> ''") + sKind +
           QStringLiteral(" order by v.prioridade, v.id ") + TUtil::SQLRowLimit(1, 1) + QLatin1Char(')');
}

} // namespace

namespace ProposalViewReads {

// Builds the select for one active proposal; an inactive one gives no row. Campaign, status and
// contact are left joined, so a proposal whose campaign or contact row is gone is still found,
// with those columns null. Two columns are deliberately blank: StatusDesc, which
// GetProposalViewValues fills in later, and CardCVV, so the security code is not read back. The
// card number is cut to its last digits within the database.
QString SetSQLGetProposalViewMainValues(const QString &sProposalID)
{
    return BuildStatement(QStringLiteral("SetSQLGetProposalViewMainValues"), ById(sProposalID), [&] {
        QString sFields;
        // Pads the number to two digits, so 3 gives " ped.carrinho_campo_03,", the same name as in
        // vMainColumns. Each piece ends in a comma because the contact's columns follow directly;
        // moving the block to the end of the select list would leave a stray comma.
        for (int n = 1; n <= 20; ++n)
            sFields += QStringLiteral(" ped.carrinho_campo_%1,").arg(n, 2, 10, QLatin1Char('0'));
        return QStringLiteral(
                   "select ped.id as Pedido, ped.tovi_vcrm_sales_conf_id as Campanha,"
                   " ped.tovi_vcrm_sales_pedido_status_conf_id as StatusCod, ped.datahora as DataHoraEmissao,"
                   " ped.data as DataEmissao, ped.hora as HoraEmissao, ped.valor_total as ValorTotal,"
                   " ped.valor_parcela as ValorParcela, ped.coleta_entrega as DataEntrega, ped.itens as Itens,"
                   " ped.descricao as Descricao, ped.parcelamento as Parcelamento, ped.vencimento as Vencimento,"
                   " ped.validade as Validade, ped.tovi_vcrm_sales_entrega_conf_id as EntregaCod,"
                   " ped.tovi_vcrm_sales_entrega_status_conf_id as EntregaStatusCod,"
                   " ped.tovi_vcrm_sales_financeiro_conf_id as FinanceiroCod,"
                   " ped.tovi_vcrm_sales_financeiro_status_conf_id as FinanceiroStatusCod,"
                   " ped.tovi_vcrm_cliente_conf_id as ContatoCod,"
                   " ped.tovi_vcrm_cliente_endereco_conf_id as ContatoEnderecoCod,"
                   " ped.tovi_vcrm_cliente_email_conf_id as ContatoEmailCod,"
                   " ped.tovi_vcrm_cliente_telefone_conf_id as ContatoTelefoneCod,"
                   " ped.tovi_call_empresa_conf_id as EmpresaCod, ped.tovi_work_colaborador_conf_id as AgenteCod,"
                   " ped.tovi_work_equipe_conf_id as EquipeCod,") +
               sFields +
               QStringLiteral(
                   " cli.descricao01 as ContatoNome1, cli.descricao02 as ContatoNome2, cli.documento01 as Documento1,"
                   " ") + ShownContactValue(QStringLiteral("tovi_vcrm_cliente_telefone_conf"), QStringLiteral("telefone"), QString()) +
               QStringLiteral(" as Telefone1, ") +
               ShownContactValue(QStringLiteral("tovi_vcrm_cliente_email_conf"), QStringLiteral("email"),
                                 QStringLiteral(" and v.tovi_vcrm_param_eletronico_conf_id >= 3")) +
               QStringLiteral(" as EMail1, ped.codigo_externo as CodigoExterno,"
                   " ped.observacao as Observacao, '' as StatusDesc, sts.workflow_act as StatusWorkflowAct,"
                   " ped.tovi_vcrm_sales_contato_conf_id as ContatoFormaCod,"
                   " ped.tovi_vcrm_sales_contato_situacao_conf_id as ContatoStatusCod, ped.card_name as CardName, ") +
               LastFourDigits(QStringLiteral("ped.card_number")) +
               QStringLiteral(" as CardNumber, '' as CardCVV, ped.card_date as CardDate, ped.card_flag as CardFlag,"
                              " ped.banco_flag as BankFlag, ped.banco_agencia as BankAgency,"
                              " ped.banco_agencia_digito as BankAgencyDigit, ped.banco_conta as BankAccount,"
                              " ped.banco_conta_digito as BankAccountDigit, ped.banco_conta_tipo as BankAccountType"
                              " from tovi_vcrm_sales_pedido_ctrl as ped"
                              " left join tovi_vcrm_sales_conf as scrm on ped.tovi_vcrm_sales_conf_id = scrm.id"
                              " left join tovi_vcrm_sales_pedido_status_conf as sts"
                              " on ped.tovi_vcrm_sales_pedido_status_conf_id = sts.id"
                              " left join tovi_vcrm_cliente_conf as cli on ped.tovi_vcrm_cliente_conf_id = cli.id"
                              " where ped.active = ") +
               QuotedYes() + QStringLiteral(" and ped.id = ") + SqlQuote::integer(sProposalID) +
               QLatin1Char(';');
    });
}

// Returns inactive items too, with their Active flag, so whoever shows the rows has to tell them
// apart. The left joins keep an item whose product or status row no longer exists, leaving its
// description null. Ordering by item id gives a stable sequence, and items beyond
// nProposalViewRowsRead are not read.
QString SetSQLGetProposalViewProductsValues(const QString &sProposalID)
{
    return BuildStatement(QStringLiteral("SetSQLGetProposalViewProductsValues"), ById(sProposalID), [&] {
        return QStringLiteral("select item.id as ItemCod, item.active as Active, item.quantidade as Quantidade,"
                              " item.valor_unitario as ValorUnitario, item.valor_total as ValorTotal,"
                              " item.tovi_vcrm_sales_pedido_ctrl_id as PedidoCod,"
                              " item.tovi_vcrm_sales_produto_conf_id as ProdutoCod, prod.descricao as ProdutoDesc,"
                              " item.tovi_vcrm_sales_produto_situacao_conf_id as ProdutoSituacaoCod,"
                              " stat.descricao as ProdutoSituacaoDesc from tovi_vcrm_sales_pedido_itens as item"
                              " left join tovi_vcrm_sales_produto_conf as prod"
                              " on item.tovi_vcrm_sales_produto_conf_id = prod.id"
                              " left join tovi_vcrm_sales_produto_situacao_conf as stat"
                              " on item.tovi_vcrm_sales_produto_situacao_conf_id = stat.id"
                              " where item.tovi_vcrm_sales_pedido_ctrl_id = ") +
               SqlQuote::integer(sProposalID) + QStringLiteral(" order by item.id asc limit ") +
               QString::number(nProposalViewRowsRead) + QLatin1Char(';');
    });
}

// Pairs the proposal's current status with each active transition out of it. A proposal in status
// 5 with transitions to 6 and 7 gives two rows, 5 to 6 and 5 to 7. The left join keeps one row
// with a null new status when there is no transition, so one row does not prove that a change is
// possible. sInOrderStatusID restricts the status being left, not the one being entered: if the
// current status is not in the list, the result is again that single row.
QString SetSQLGetProposalViewWorkflowMainValues(const QString &sProposalID, const QString &sInOrderStatusID)
{
    return BuildStatement(QStringLiteral("SetSQLGetProposalViewWorkflowMainValues"),
                          {{QStringLiteral("sProposalID"), sProposalID},
                           {QStringLiteral("sInOrderStatusID"), sInOrderStatusID}},
                          [&] {
        return QStringLiteral("select atual.sts_atual_id, novo.sts_novo_id, novo.sts_tipo from"
                              " (select ctrl.tovi_vcrm_sales_pedido_status_conf_id as sts_atual_id"
                              " from tovi_vcrm_sales_pedido_ctrl as ctrl where ctrl.id = ") +
               SqlQuote::integer(sProposalID) +
               QStringLiteral(") as atual left join (select has.status_id as sts_novo_id,"
                              " has.tovi_vcrm_sales_pedido_status_conf_id as sts_atual_id, has.tipo as sts_tipo"
                              " from tovi_vcrm_sales_pedido_status_has_status as has where has.active = ") +
               QuotedYes() + QStringLiteral(" and ") +
               SqlIdInCondition(QStringLiteral("has.tovi_vcrm_sales_pedido_status_conf_id"), sInOrderStatusID) +
               QStringLiteral(") as novo on atual.sts_atual_id = novo.sts_atual_id order by novo.sts_novo_id limit ") +
               QString::number(nProposalViewRowsRead) + QLatin1Char(';');
    });
}

// One text for two workflows, whose tables differ only by a word: "entrega" leads to
// tovi_vcrm_sales_entrega_conf, its _status_conf and its _status_has_status. The word goes into
// the table names unchanged, and anything other than "entrega" is handled as payment, so pass only
// "entrega" or "financeiro".
QString SetSQLGetProposalViewWorkflowValues(const QString &sWorkflow, const QString &sProposalID)
{
    const QString sName = sWorkflow == u"entrega" ? QStringLiteral("Delivery") : QStringLiteral("Payment");
    const QString sMethod = sWorkflow == u"entrega" ? QStringLiteral("ent") : QStringLiteral("fin");
    return BuildStatement(QStringLiteral("SetSQLGetProposalViewWorkflow") + sName + QStringLiteral("Values"),
                          ById(sProposalID), [&] {
        // The joins treat gaps differently. A proposal without a delivery or payment method still
        // gives a row, with ent_id or fin_id null, but one without a status in that workflow gives
        // none, since that join is an inner one. New statuses must be active themselves, as well
        // as the transition leading to them. If no transition is left, the current status still
        // comes back with null new columns.
        const QString sConf = QStringLiteral("tovi_vcrm_sales_") + sWorkflow;
        return QStringLiteral("select atual.") + sMethod + QStringLiteral("_id, atual.") + sMethod +
               QStringLiteral("_descricao, atual.sts_atual_id, atual.sts_atual_descricao, novo.sts_novo_id,"
                              " novo.sts_novo_descricao from (select m.id as ") + sMethod + QStringLiteral("_id, m.descricao as ") +
               sMethod + QStringLiteral("_descricao, sts.id as sts_atual_id, sts.descricao as sts_atual_descricao"
                                        " from tovi_vcrm_sales_pedido_ctrl as ctrl left join ") +
               sConf + QStringLiteral("_conf as m on ctrl.") + sConf + QStringLiteral("_conf_id = m.id join ") + sConf +
               QStringLiteral("_status_conf as sts on ctrl.") + sConf +
               QStringLiteral("_status_conf_id = sts.id where ctrl.id = ") + SqlQuote::integer(sProposalID) +
               QStringLiteral(") as atual left join (select sts.id as sts_novo_id, sts.descricao as sts_novo_descricao, has.") +
               sConf + QStringLiteral("_status_conf_id as sts_atual_id from ") + sConf +
               QStringLiteral("_status_has_status as has left join ") + sConf +
               QStringLiteral("_status_conf as sts on has.status_id = sts.id where has.active = ") + QuotedYes() +
               QStringLiteral(" and sts.active = ") + QuotedYes() +
               QStringLiteral(") as novo on atual.sts_atual_id = novo.sts_atual_id order by novo.sts_novo_id limit ") +
               QString::number(nProposalViewRowsRead) + QLatin1Char(';');
    });
}

// Overwrites values completely, so nothing from a previously opened proposal can survive a failed
// read. It returns no result and shows no message of its own; the counts and the log tell what was
// loaded.
void GetProposalViewValues(const QString &sProposalID, TProposalsViewValues &values)
{
    values = TProposalsViewValues{};
    // The main record is read into a local array first and copied over only on success, so a read
    // that fails halfway leaves no partial record in values.
    std::array<QString, nProposalViewMainValues> vMain;
    RecordTarget main = FixedRowTarget(sWorkflowValues + QStringLiteral(".vProposalViewMainValue"), vMain, vMainColumns);
    if (Read(QStringLiteral("GetProposalViewMainValues"), ProposalViewTexts::MSG_3123, [&] {
            return ReadRecord({QStringLiteral("GetProposalViewMainValues"),
                               [&] { return SetSQLGetProposalViewMainValues(sProposalID); }, TARGET_DATABASE_SLAVE},
                              main);
        })) {
        // Replaces the blank the select returned, using the status id just read. It has to come
        // after the read and before the copy below.
        vMain[PROPOSAL_VIEW_STATUS_DESC] = OrderStatus(0, vMain[PROPOSAL_VIEW_STATUS_COD]);
        values.vProposalViewMainValue = vMain;
        // Marks the main record as present; it is set nowhere else in this function.
        values.nTotalProposalViewMainValue = 1;
    }
    // The target holds pointers into values, so the read writes rows and count directly there,
    // with no local copy as for the main record. That is why a failure has to clear both.
    const ListTarget products{sWorkflowValues, QStringLiteral("vProposalViewProductsValue"),
                              ListColumns({QStringLiteral("ItemCod"), QStringLiteral("Active"),
                                           QStringLiteral("Quantidade"), QStringLiteral("ValorUnitario"),
                                           QStringLiteral("ValorTotal"), QStringLiteral("PedidoCod"),
                                           QStringLiteral("ProdutoCod"), QStringLiteral("ProdutoDesc"),
                                           QStringLiteral("ProdutoSituacaoCod"), QStringLiteral("ProdutoSituacaoDesc")}),
                              ListLayout::RowColumn, &values.nTotalProposalViewProductsValue,
                              &values.vProposalViewProductsValue};
    // Runs even if the main read failed. Like that one it goes to TARGET_DATABASE_SLAVE, while the
    // workflow reads below name no target and use the default.
    if (!Read(QStringLiteral("GetProposalViewProductsValues"), ProposalViewTexts::MSG_3124, [&] {
            return ReadList({QStringLiteral("GetProposalViewProductsValues"),
                             [&] { return SetSQLGetProposalViewProductsValues(sProposalID); }, TARGET_DATABASE_SLAVE},
                            products);
        })) {
        values.nTotalProposalViewProductsValue = 0;
        values.vProposalViewProductsValue.clear();
    }
    const ListTarget workflow{sWorkflowValues, QStringLiteral("vProposalViewWorkflowMainValue"),
                              DerivedOrderStatusColumns(), ListLayout::RowColumn,
                              &values.nTotalProposalViewWorkflowMainValue, &values.vProposalViewWorkflowMainValue};
    // The order statuses come from the loaded proposals configuration, so that must be filled
    // before a proposal is opened. It is copied once here and used by the statement when it is
    // built.
    const QString sStatuses = MyProposalsConf.MyProposalsOrderStatusConf.sInProposalsOrderStatusID;
    if (!Read(QStringLiteral("GetProposalViewWorkflowMainValues"), ProposalViewTexts::MSG_3125, [&] {
            return ReadList({QStringLiteral("GetProposalViewWorkflowMainValues"),
                             [&] { return SetSQLGetProposalViewWorkflowMainValues(sProposalID, sStatuses); }},
                            workflow);
        })) {
        values.nTotalProposalViewWorkflowMainValue = 0;
        values.vProposalViewWorkflowMainValue.clear();
    }
    // Delivery and payment share the loop body, each with pointers to its own count and rows. Both
    // tuples must have exactly the same type for the braced list to compile, so the two members
    // have to keep matching types.
    for (const auto &[sWorkflow, pnCount, pvRows] :
         {std::tuple{QStringLiteral("entrega"), &values.nTotalProposalViewWorkflowDeliveryValue,
                     &values.vProposalViewWorkflowDeliveryValue},
          std::tuple{QStringLiteral("financeiro"), &values.nTotalProposalViewWorkflowPaymentValue,
                     &values.vProposalViewWorkflowPaymentValue}}) {
        // Must give the same prefix as in SetSQLGetProposalViewWorkflowValues: the columns asked
        // for, ent_id or fin_id for instance, are the aliases that select creates.
        const QString sMethod = sWorkflow == u"entrega" ? QStringLiteral("ent") : QStringLiteral("fin");
        const QString sMember = sWorkflow == u"entrega" ? QStringLiteral("vProposalViewWorkflowDeliveryValue")
                                                        : QStringLiteral("vProposalViewWorkflowPaymentValue");
        const ListTarget target{sWorkflowValues, sMember,
                                ListColumns({sMethod + QStringLiteral("_id"), sMethod + QStringLiteral("_descricao"),
                                             QStringLiteral("sts_atual_id"), QStringLiteral("sts_atual_descricao"),
                                             QStringLiteral("sts_novo_id"), QStringLiteral("sts_novo_descricao")}),
                                ListLayout::RowColumn, pnCount, pvRows};
        // Becomes GetProposalViewWorkflowDeliveryValues or GetProposalViewWorkflowPaymentValues,
        // which distinguishes the two in the log, as they share message 3125 with the proposal
        // workflow.
        const QString sRoutine = QStringLiteral("GetProposalViewWorkflow") +
                                 (sWorkflow == u"entrega" ? QStringLiteral("Delivery") : QStringLiteral("Payment")) +
                                 QStringLiteral("Values");
        if (!Read(sRoutine, ProposalViewTexts::MSG_3125, [&] {
                return ReadList({sRoutine, [&] { return SetSQLGetProposalViewWorkflowValues(sWorkflow, sProposalID); }},
                                target);
            })) {
            *pnCount = 0;
            // Rows and count are reset together, so code that loops up to the count never reaches
            // rows left from a broken read. The loop then goes on to the other workflow.
            pvRows->clear();
        }
    }
}

} // namespace ProposalViewReads
