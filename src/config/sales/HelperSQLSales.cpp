/*
 * Loads the sales settings into the parts of MyProposalsConf: order statuses, general sales
 * configurations, delivery forms, payment forms, and the cards and banks tied to payment forms.
 * Each list has a SetSQL function that writes its statement and a Get function that pairs this
 * statement with a SalesTarget naming the columns, the counter and the rows, then returns
 * ReadList's code. General settings are picked by team, delivery forms by a list of sales ids,
 * payment forms by that list and the company, and the rest by company. Columns are matched by
 * name, so a statement may select them in another order than its list.
 */
#include "config/sales/HelperSQLSales.h"

#include "config/sales/SalesListColumns.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "core/records/Variables.h"

namespace {

// Used by both the statement and the column list, so the two cannot disagree on how many fields
// there are. A higher value needs matching columns in tovi_vcrm_sales_conf.
constexpr int nAdditionalFields = 20;

// Each abbreviation serves twice: in lower case it is the calendar table's column, as written it
// ends the alias. Dom stands for both calend.dom and CalendarioDatebookDom, so a changed spelling
// alters the SQL as well as the list.
const QStringList vCalendarDays{QStringLiteral("Dom"), QStringLiteral("Seg"), QStringLiteral("Ter"),
                                QStringLiteral("Qua"), QStringLiteral("Qui"), QStringLiteral("Sex"),
                                QStringLiteral("Sab")};

// "carrinho_campo_01" to "carrinho_campo_20".
QString AdditionalField(int n)
{
    return QStringLiteral("carrinho_campo_%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The sales configurations' columns in the list's order, not the statement's.
std::vector<ListColumn> GeneralColumns()
{
    // These seven take positions 0 to 6, and the status id is the last of them. The finished list
    // has 44 columns: validade at 7, three flags at 8 to 10, the additional fields at 11 to 30,
    // the card encryption flag and key at 31 and 32, four more settings at 33 to 36 and the
    // weekdays at 37 to 43.
    std::vector<ListColumn> vColumns =
        ListColumns({QStringLiteral("id"), QStringLiteral("descricao"), QStringLiteral("carrinho_valor_act"),
                     QStringLiteral("carrinho_campos_act"), QStringLiteral("carrinho_entrega_act"),
                     QStringLiteral("carrinho_financeiro_act"), QStringLiteral("tovi_vcrm_sales_pedido_status_conf_id")});
    // The general statement selects no validade; the column goes through the order status helper
    // instead. The 6 matches the position of tovi_vcrm_sales_pedido_status_conf_id, counted from
    // zero, so a column inserted before that one means changing this number too.
    vColumns.push_back(OrderStatusColumn(QStringLiteral("validade"), ORDER_STATUS_EXPIRY_DATE, 6));
    for (const char *sAlias : {"carrinho_produto_situacao_act", "carrinho_contato_act", "carrinho_entrega_coleta_act"})
        vColumns.push_back({QString::fromLatin1(sAlias)});
    for (int n = 1; n <= nAdditionalFields; ++n)
        vColumns.push_back({AdditionalField(n)});
    vColumns.push_back({QStringLiteral("financeiro_card_crypt_act")});
    // The key the database enciphers card data with; it never reaches a log.
    vColumns.push_back({.sAlias = QStringLiteral("financeiro_car_crypt_key"), .bSecret = true});
    for (const char *sAlias : {"carrinho_qtd_act", "carrinho_financeiro_datebook_act",
                               "carrinho_financeiro_datebook_tipo", "carrinho_financeiro_datebook_intervalo_tmp"})
        vColumns.push_back({QString::fromLatin1(sAlias)});
    // The aliases are put together exactly as in SetSQLGetProposalsGeneralConf; a difference
    // between the two would leave the column without a source.
    for (const QString &sDay : vCalendarDays)
        vColumns.push_back(UnescapedColumn(QStringLiteral("CalendarioDatebook") + sDay));
    return vColumns;
}

// Card brands and banks share one statement shape.
QString PaymentParamStatement(const QString &sAlias, const QString &sHasTable, const QString &sParamTable,
                              int nEmpresaCod)
{
    // The link table's foreign key is named after the table it points to:
    // tovi_vcrm_param_financeiro_bancos_conf gives has.tovi_vcrm_param_financeiro_bancos_conf_id.
    // A parameter table that breaks this naming cannot use this function.
    const QString sParamId = QStringLiteral("has.") + sParamTable + QStringLiteral("_id");
    // The plain join drops links whose card or bank does not exist, and both the link and its
    // target must be active. A bank linked to three payment forms comes back three times, each row
    // with a different tovi_vcrm_sales_financeiro_conf_id, so the id alone does not identify a
    // row. The alias goes into the text unquoted and has to be a plain identifier.
    return QStringLiteral("select ") + sAlias + QStringLiteral(".id, ") + sAlias + QStringLiteral(".descricao,"
                          " has.tovi_vcrm_sales_financeiro_conf_id from ") + sHasTable +
           QStringLiteral(" as has join ") + sParamTable + QStringLiteral(" as ") + sAlias + QStringLiteral(" on ") +
           sParamId + QStringLiteral(" = ") + sAlias + QStringLiteral(".id where has.active = ") + QuotedYes() +
           QStringLiteral(" and ") + sAlias + QStringLiteral(".active = ") + QuotedYes() + QStringLiteral(" and ") +
           sAlias + QStringLiteral(".tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
           QStringLiteral(" order by ") + sAlias + QStringLiteral(".descricao asc;");
}

// Shared by cards and banks, and has to keep to the three names PaymentParamStatement selects.
std::vector<ListColumn> PaymentParamColumns()
{
    return ListColumns({QStringLiteral("id"), QStringLiteral("descricao"),
                        QStringLiteral("tovi_vcrm_sales_financeiro_conf_id")});
}

// The argument list for statements whose only parameter is the company. It hands the value to
// BuildStatement by name; the SQL text gets its own copy through SqlQuote::integer.
QList<SqlParameter> ByCompany(int nEmpresaCod)
{
    return {{QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)}};
}

} // namespace

namespace THelperSQL {

QString SetSQLGetProposalsOrderStatusConf(int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetProposalsOrderStatusConf"), ByCompany(nEmpresaCod), [&] {
        // The database works out validade_processado as its current date plus validade days: with
        // 5, the date five days ahead, written year-month-day. A null validade gives a null date.
        // Since the date is fixed when the statement runs, it does not move on while the program
        // stays open past midnight.
        return QStringLiteral("select id, active, descricao, validade, date_format(DATE_ADD(") +
               SqlDialect(SqlDialectRow::CurrentDate) + QStringLiteral(", INTERVAL validade DAY), ") +
               SqlQuote::text(QStringLiteral("%Y-%m-%d")) +
               QStringLiteral(") as validade_processado, workflow_act, webhook_act, categoria_code,"
                              " tovi_call_empresa_conf_id, tovi_pabx_serv_fila_universal_ctr_id,"
                              " tovi_kytagent_webhook_conf_id from tovi_vcrm_sales_pedido_status_conf"
                              " where active = ") +
               QuotedYes() + QStringLiteral(" and tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
               QLatin1Char(';');
    });
}

int GetProposalsOrderStatusConf(int nEmpresaCod)
{
    TProposalsOrderStatusConf &status = MyProposalsConf.MyProposalsOrderStatusConf;
    // Both the raw number of days and the computed date are kept, as validade and
    // validade_processado.
    const ListTarget target = SalesTarget(
        QStringLiteral("MyProposalsOrderStatusConf"), QStringLiteral("vProposalsOrderStatus"),
        ListColumns({QStringLiteral("id"), QStringLiteral("active"), QStringLiteral("descricao"),
                     QStringLiteral("validade"), QStringLiteral("validade_processado"), QStringLiteral("workflow_act"),
                     QStringLiteral("webhook_act"), QStringLiteral("categoria_code"),
                     QStringLiteral("tovi_call_empresa_conf_id"), QStringLiteral("tovi_pabx_serv_fila_universal_ctr_id"),
                     QStringLiteral("tovi_kytagent_webhook_conf_id")}),
        &status.nTotalProposalsOrderStatus, &status.vProposalsOrderStatus);
    return ReadList({QStringLiteral("GetProposalsOrderStatusConf"),
                     [=] { return SetSQLGetProposalsOrderStatusConf(nEmpresaCod); }},
                    target);
}

QString SetSQLGetProposalsGeneralConf(int nEquipeCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetProposalsGeneralConf"),
                          {{QStringLiteral("nEquipeCod"), QString::number(nEquipeCod)}}, [&] {
        // Each generated piece starts with a space and ends with a comma, for example " calend.seg
        // as CalendarioDatebookSeg,". They therefore fit only between other columns: the text
        // before must end in a comma, and another column must follow, as
        // scrm.financeiro_card_crypt_act does after the last field.
        QString sCalendar;
        for (const QString &sDay : vCalendarDays)
            sCalendar += QStringLiteral(" calend.") + sDay.toLower() + QStringLiteral(" as CalendarioDatebook") + sDay +
                         QLatin1Char(',');
        QString sFields;
        for (int n = 1; n <= nAdditionalFields; ++n)
            sFields += QStringLiteral(" scrm.") + AdditionalField(n) + QLatin1Char(',');
        // The condition on scrm.active removes links without a sales configuration, despite the
        // left join. The calendar has no such condition, so a configuration without one still
        // appears, with null weekdays. The interval is converted to seconds under its own column
        // name, so 00:30:00 is read as 1800. The configuration comes through the team's link
        // table, so a team may have several rows or none.
        return QStringLiteral("select scrm.id, scrm.descricao, scrm.carrinho_qtd_act, scrm.carrinho_valor_act,"
                              " scrm.carrinho_campos_act, scrm.carrinho_entrega_act, scrm.carrinho_financeiro_act,"
                              " scrm.carrinho_financeiro_datebook_act, scrm.carrinho_financeiro_datebook_tipo,"
                              " time_to_sec(scrm.carrinho_financeiro_datebook_intervalo_tmp)"
                              " as carrinho_financeiro_datebook_intervalo_tmp,") +
               sCalendar +
               QStringLiteral(" scrm.tovi_vcrm_sales_pedido_status_conf_id, scrm.carrinho_produto_situacao_act,"
                              " scrm.carrinho_contato_act, scrm.carrinho_entrega_coleta_act,") +
               sFields +
               QStringLiteral(" scrm.financeiro_card_crypt_act, scrm.financeiro_car_crypt_key"
                              " from tovi_work_equipe_has_vcrm_sales as has"
                              " left join tovi_vcrm_sales_conf as scrm on has.tovi_vcrm_sales_conf_id = scrm.id"
                              " left join tovi_call_empresa_calendario_conf as calend"
                              " on scrm.tovi_call_empresa_calendario_datebook_conf_id = calend.id"
                              " where has.active = ") +
               QuotedYes() + QStringLiteral(" and scrm.active = ") + QuotedYes() +
               QStringLiteral(" and has.tovi_work_equipe_conf_id = ") + SqlQuote::integer(nEquipeCod) +
               QLatin1Char(';');
    });
}

int GetProposalsGeneralConf(int nEquipeCod)
{
    TProposalsGeneralConf &general = MyProposalsConf.MyProposalsGeneralConf;
    // GeneralColumns marks the card key as secret; a column list written out here instead would
    // have to repeat that mark.
    const ListTarget target = SalesTarget(QStringLiteral("MyProposalsGeneralConf"), QStringLiteral("vProposalsGeneral"),
                                          GeneralColumns(), &general.nTotalProposalsGeneral,
                                          &general.vProposalsGeneral);
    return ReadList({QStringLiteral("GetProposalsGeneralConf"), [=] { return SetSQLGetProposalsGeneralConf(nEquipeCod); }},
                    target);
}

QString SetSQLGetProposalsDeliveryFormConf(const QString &sInSalesID)
{
    return BuildStatement(QStringLiteral("SetSQLGetProposalsDeliveryFormConf"),
                          {{QStringLiteral("sInSalesID"), sInSalesID}}, [&] {
        // The columns handed over all carry the alias ent, which must match the alias argument
        // further on. The id of the sales configuration is not among them, yet
        // GetProposalsDeliveryFormConf reads it as its first column.
        return SalesLinkStatement(QStringLiteral("ent.id, ent.descricao, ent.tovi_vcrm_sales_entrega_status_conf_id"),
                                  QStringLiteral("tovi_vcrm_sales_has_entrega"), QStringLiteral("left join"),
                                  QStringLiteral("tovi_vcrm_sales_entrega_conf"), QStringLiteral("ent"), sInSalesID);
    });
}

int GetProposalsDeliveryFormConf(const QString &sInSalesID)
{
    TProposalsDeliveryConf &delivery = MyProposalsConf.MyProposalsDeliveryConf;
    const ListTarget target = SalesTarget(
        QStringLiteral("MyProposalsDeliveryConf"), QStringLiteral("vProposalsDelivery"),
        ListColumns({QStringLiteral("tovi_vcrm_sales_conf_id"), QStringLiteral("id"), QStringLiteral("descricao"),
                     QStringLiteral("tovi_vcrm_sales_entrega_status_conf_id")}),
        &delivery.nTotalProposalsDelivery, &delivery.vProposalsDelivery);
    // The id text is captured by reference, so the lambda is usable only during this call. The
    // functions taking just an integer copy it instead.
    return ReadList({QStringLiteral("GetProposalsDeliveryFormConf"),
                     [&] { return SetSQLGetProposalsDeliveryFormConf(sInSalesID); }},
                    target);
}

QString SetSQLGetProposalsPaymentFormConf(const QString &sInSalesID, int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetProposalsPaymentFormConf"),
                          {{QStringLiteral("sInSalesID"), sInSalesID},
                           {QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)}},
                          [&] {
        // Conditions on fin.active and fin.tovi_call_empresa_conf_id discard links that have no
        // payment form, so the left join behaves like an inner one. AndInList supplies the whole
        // condition on the sales ids, which is why no "and" is written before it. A form linked to
        // two of the given sales configurations gives two rows, told apart by the leading sales
        // id.
        return QStringLiteral("select has.tovi_vcrm_sales_conf_id, fin.id, fin.descricao, fin.parcelamento_tipo,"
                              " fin.parcelamento, fin.vencimentos_tipo, fin.vencimentos,"
                              " fin.tovi_vcrm_sales_financeiro_status_conf_id, fin.tipo, fin.card_name_act,"
                              " fin.card_number_act, fin.card_cvv_act, fin.card_date_act, fin.card_flag_act"
                              " from tovi_vcrm_sales_has_financeiro as has"
                              " left join tovi_vcrm_sales_financeiro_conf as fin"
                              " on has.tovi_vcrm_sales_financeiro_conf_id = fin.id where has.active = ") +
               QuotedYes() + AndInList(QStringLiteral("has.tovi_vcrm_sales_conf_id"), sInSalesID) +
               QStringLiteral(" and fin.active = ") + QuotedYes() +
               QStringLiteral(" and fin.tovi_call_empresa_conf_id = ") + SqlQuote::integer(nEmpresaCod) +
               QLatin1Char(';');
    });
}

int GetProposalsPaymentFormConf(const QString &sInSalesID, int nEmpresaCod)
{
    TProposalsPaymentConf &payment = MyProposalsConf.MyProposalsPaymentConf;
    // Differs from the statement on purpose of position: vencimentos comes before vencimentos_tipo
    // here, the reverse of the select. The selected parcelamento_tipo has no column in the list
    // and is not kept.
    const ListTarget target = SalesTarget(
        QStringLiteral("MyProposalsPaymentConf"), QStringLiteral("vProposalsPayment"),
        ListColumns({QStringLiteral("tovi_vcrm_sales_conf_id"), QStringLiteral("id"), QStringLiteral("descricao"),
                     QStringLiteral("parcelamento"), QStringLiteral("vencimentos"), QStringLiteral("vencimentos_tipo"),
                     QStringLiteral("tovi_vcrm_sales_financeiro_status_conf_id"), QStringLiteral("tipo"),
                     QStringLiteral("card_name_act"), QStringLiteral("card_number_act"), QStringLiteral("card_cvv_act"),
                     QStringLiteral("card_date_act"), QStringLiteral("card_flag_act")}),
        &payment.nTotalProposalsPayment, &payment.vProposalsPayment);
    return ReadList({QStringLiteral("GetProposalsPaymentFormConf"),
                     [&] { return SetSQLGetProposalsPaymentFormConf(sInSalesID, nEmpresaCod); }},
                    target);
}

QString SetSQLGetProposalsPaymentCardsConf(int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetProposalsPaymentCardsConf"), ByCompany(nEmpresaCod), [&] {
        // The alias cartao appears in the select list, the join, the conditions and the sort, so
        // it is passed once and repeated by the helper.
        return PaymentParamStatement(QStringLiteral("cartao"), QStringLiteral("tovi_vcrm_sales_financeiro_has_cartoes"),
                                     QStringLiteral("tovi_vcrm_param_financeiro_cartoes_conf"), nEmpresaCod);
    });
}

int GetProposalsPaymentCardsConf(int nEmpresaCod)
{
    // Cards live in the same record as the payment forms but have their own counter and rows, so
    // loading one does not overwrite the other. A card row points to its form through
    // tovi_vcrm_sales_financeiro_conf_id.
    TProposalsPaymentConf &payment = MyProposalsConf.MyProposalsPaymentConf;
    const ListTarget target = SalesTarget(QStringLiteral("MyProposalsPaymentConf"),
                                          QStringLiteral("vProposalsPaymentCards"), PaymentParamColumns(),
                                          &payment.nTotalProposalsPaymentCards, &payment.vProposalsPaymentCards);
    return ReadList({QStringLiteral("GetProposalsPaymentCardsConf"),
                     [=] { return SetSQLGetProposalsPaymentCardsConf(nEmpresaCod); }},
                    target);
}

QString SetSQLGetProposalsPaymentBanksConf(int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetProposalsPaymentBanksConf"), ByCompany(nEmpresaCod), [&] {
        // Differs from the card statement only in alias, link table and parameter table; a change
        // to the filters or sorting belongs in PaymentParamStatement and affects both.
        return PaymentParamStatement(QStringLiteral("banco"), QStringLiteral("tovi_vcrm_sales_financeiro_has_bancos"),
                                     QStringLiteral("tovi_vcrm_param_financeiro_bancos_conf"), nEmpresaCod);
    });
}

int GetProposalsPaymentBanksConf(int nEmpresaCod)
{
    TProposalsPaymentConf &payment = MyProposalsConf.MyProposalsPaymentConf;
    // The target name is the same as for payment forms and cards; the second name,
    // vProposalsPaymentBanks, is what tells the three lists apart.
    const ListTarget target = SalesTarget(QStringLiteral("MyProposalsPaymentConf"),
                                          QStringLiteral("vProposalsPaymentBanks"), PaymentParamColumns(),
                                          &payment.nTotalProposalsPaymentBanks, &payment.vProposalsPaymentBanks);
    return ReadList({QStringLiteral("GetProposalsPaymentBanksConf"),
                     [=] { return SetSQLGetProposalsPaymentBanksConf(nEmpresaCod); }},
                    target);
}

} // namespace THelperSQL
