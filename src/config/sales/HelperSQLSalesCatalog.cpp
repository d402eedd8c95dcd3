// The sales lists that hang off the agent's sales configurations: status
// workflow and blacklist, product categories, products, product states and
// contact forms (declared in HelperSQLSales.h).
#include "config/sales/HelperSQLSales.h"

#include "config/sales/SalesListColumns.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/records/Variables.h"

namespace {

// Wraps the id list as the single named parameter that BuildStatement receives beside the lambda
// composing the text, for the builders that take nothing else.
QList<SqlParameter> SalesParameter(const QString &sInSalesID)
{
    return {{QStringLiteral("sInSalesID"), sInSalesID}};
}

// Workflow and blacklist: the statuses a sales configuration uses, from the link table.
QString StatusLinkStatement(const QString &sHasTable, const QString &sInSalesID, const QString &sInOrderStatusID)
{
    // A link row has to pass both in-lists: its configuration is among sInSalesID and its status
    // among sInOrderStatusID. The configuration id is selected first and the status id second, and
    // StatusLinkColumns counts on that order when it looks the status up by position.
    return QStringLiteral("select has.tovi_vcrm_sales_conf_id, has.tovi_vcrm_sales_pedido_status_conf_id from ") +
           sHasTable + QStringLiteral(" as has where has.active = ") + QuotedYes() +
           AndInList(QStringLiteral("has.tovi_vcrm_sales_conf_id"), sInSalesID) +
           AndInList(QStringLiteral("has.tovi_vcrm_sales_pedido_status_conf_id"), sInOrderStatusID) +
           QLatin1Char(';');
}

// The first two columns of the workflow and the blacklist; the status id logs as "id".
std::vector<ListColumn> StatusLinkColumns()
{
    // Two selected columns become three list columns: 0 is the configuration id, 1 the status id,
    // and 2 the description, which the statement does not select but which is looked up from
    // column 1. That is what the final argument 1 means, so a column put before the status id
    // requires the same shift there.
    return {{QStringLiteral("tovi_vcrm_sales_conf_id")},
            {.sAlias = QStringLiteral("tovi_vcrm_sales_pedido_status_conf_id"), .sDumpName = QStringLiteral("id")},
            OrderStatusColumn(QStringLiteral("descricao"), ORDER_STATUS_DESCRIPTION, 1)};
}

// A column the list keeps empty; the dump still names it.
ListColumn EmptyColumn(const QString &sDumpName)
{
    // The function ignores the row's cells and returns an empty string, so nothing needs to be
    // selected for this column. It still occupies a position, which keeps the columns behind it at
    // their index.
    return {sDumpName, [](const QStringList &) { return QString(); }};
}

} // namespace

namespace THelperSQL {

QString SetSQLGetProposalsStatusWorkflowConf(const QString &sInSalesID, const QString &sInOrderStatusID)
{
    // Both id lists go along by name, while the SQL itself is composed in the lambda.
    return BuildStatement(QStringLiteral("SetSQLGetProposalsStatusWorkflowConf"),
                          {{QStringLiteral("sInSalesID"), sInSalesID},
                           {QStringLiteral("sInOrderStatusID"), sInOrderStatusID}},
                          [&] {
        // The table name is the only thing that differs from the blacklist statement, so a change
        // in StatusLinkStatement reaches both lists.
        return StatusLinkStatement(QStringLiteral("tovi_vcrm_sales_has_pedido_status"), sInSalesID, sInOrderStatusID);
    });
}

// Fills a nine-column list from a statement that selects two columns: 0 to 2 come from
// StatusLinkColumns, 3 to 7 stay empty and 8 is the expiry date. Columns 2 and 8 are looked up in
// the order-status list, so that list has to be loaded before this read.
int GetProposalsStatusWorkflowConf(const QString &sInSalesID, const QString &sInOrderStatusID)
{
    std::vector<ListColumn> vColumns = StatusLinkColumns();
    // The five placeholders take positions 3 to 7. Removing one would move the expiry date from 8
    // to 7 for whoever reads the list by index.
    for (const char *sName : {"workflow_act", "webhook_act", "tovi_kytagent_webhook_conf_id", "webhook",
                              "tovi_pabx_serv_fila_universal_ctr_id"})
        vColumns.push_back(EmptyColumn(QString::fromLatin1(sName)));
    // The status id is still at index 1, because the columns above were only appended behind it.
    vColumns.push_back(OrderStatusColumn(QStringLiteral("validade"), ORDER_STATUS_EXPIRY_DATE, 1));
    TProposalsStatusWorkflowConf &workflow = MyProposalsConf.MyProposalsStatusWorkflowConf;
    // The target carries pointers to the count and the array inside the global MyProposalsConf, so
    // the read fills that record directly. vColumns is moved from here and must not be used
    // afterwards.
    const ListTarget target = SalesTarget(QStringLiteral("MyProposalsStatusWorkflowConf"),
                                          QStringLiteral("vProposalsStatusWorkflow"), std::move(vColumns),
                                          &workflow.nTotalProposalsStatusWorkflow, &workflow.vProposalsStatusWorkflow);
    // The builder is handed over as a function and captures the id lists by reference, so it may
    // only be called while this method is running.
    return ReadList({QStringLiteral("GetProposalsStatusWorkflowConf"),
                     [&] { return SetSQLGetProposalsStatusWorkflowConf(sInSalesID, sInOrderStatusID); }},
                    target);
}

QString SetSQLGetProposalsStatusBlacklistConf(const QString &sInSalesID, const QString &sInOrderStatusID)
{
    return BuildStatement(QStringLiteral("SetSQLGetProposalsStatusBlacklistConf"),
                          {{QStringLiteral("sInSalesID"), sInSalesID},
                           {QStringLiteral("sInOrderStatusID"), sInOrderStatusID}},
                          [&] {
        // Same columns and conditions as the workflow, read from the blacklist link table.
        return StatusLinkStatement(QStringLiteral("tovi_vcrm_sales_has_pedido_status_blacklist"), sInSalesID,
                                   sInOrderStatusID);
    });
}

int GetProposalsStatusBlacklistConf(const QString &sInSalesID, const QString &sInOrderStatusID)
{
    TProposalsStatusBlacklistConf &blacklist = MyProposalsConf.MyProposalsStatusBlacklistConf;
    // Takes the three shared columns as they are, without placeholders or expiry date, so a
    // blacklist row ends at index 2 where a workflow row ends at 8. The description again needs
    // the order-status list to be loaded first.
    const ListTarget target = SalesTarget(QStringLiteral("MyProposalsStatusBlacklistConf"),
                                          QStringLiteral("vProposalsStatusBlacklist"), StatusLinkColumns(),
                                          &blacklist.nTotalProposalsStatusBlacklist,
                                          &blacklist.vProposalsStatusBlacklist);
    return ReadList({QStringLiteral("GetProposalsStatusBlacklistConf"),
                     [&] { return SetSQLGetProposalsStatusBlacklistConf(sInSalesID, sInOrderStatusID); }},
                    target);
}

QString SetSQLGetProposalsProductsCategoriesConf(const QString &sInSalesID)
{
    return BuildStatement(QStringLiteral("SetSQLGetProposalsProductsCategoriesConf"), SalesParameter(sInSalesID), [&] {
        // The left join keeps no link without a category: for such a link cat.active is null, and
        // the closing condition on cat.active drops the row. The result matches that of a plain
        // join.
        return SalesLinkStatement(QStringLiteral("cat.id, cat.descricao"),
                                  QStringLiteral("tovi_vcrm_sales_has_produto_categoria"), QStringLiteral("left join"),
                                  QStringLiteral("tovi_vcrm_sales_produto_categoria_conf"), QStringLiteral("cat"),
                                  sInSalesID);
    });
}

int GetProposalsProductsCategoriesConf(const QString &sInSalesID)
{
    TProposalsProductsCategoriesConf &categories = MyProposalsConf.MyProposalsProductsCategoriesConf;
    // The names follow the select order: configuration id, category id, description. A category
    // linked to two configurations gives two rows, for example (1, 5) and (2, 5) for category 5,
    // so the category id alone does not identify a row.
    const ListTarget target = SalesTarget(
        QStringLiteral("MyProposalsProductsCategoriesConf"), QStringLiteral("vProposalsProductsCategories"),
        ListColumns({QStringLiteral("tovi_vcrm_sales_conf_id"), QStringLiteral("id"), QStringLiteral("descricao")}),
        &categories.nTotalProposalsProductsCategories, &categories.vProposalsProductsCategories);
    return ReadList({QStringLiteral("GetProposalsProductsCategoriesConf"),
                     [&] { return SetSQLGetProposalsProductsCategoriesConf(sInSalesID); }},
                    target);
}

QString SetSQLGetProposalsProductsConf(const QString &sInCategoriesID)
{
    // Filters by category rather than by sales configuration. The ids are those that the
    // categories list holds in column 1, so they are known only after that list has been read.
    return BuildStatement(QStringLiteral("SetSQLGetProposalsProductsConf"),
                          {{QStringLiteral("sInCategoriesID"), sInCategoriesID}}, [&] {
        // Written out instead of using SalesLinkStatement, which always selects and filters by the
        // sales configuration id, a column this statement does not use. The link and the product
        // must both be active.
        return QStringLiteral("select has.tovi_vcrm_sales_produto_categoria_conf_id, prod.id, prod.codigo,"
                              " prod.descricao, prod.valor_venda from tovi_vcrm_sales_produto_has_categoria as has"
                              " left join tovi_vcrm_sales_produto_conf as prod on has.tovi_vcrm_sales_produto_conf_id = prod.id"
                              " where has.active = ") +
               QuotedYes() + AndInList(QStringLiteral("has.tovi_vcrm_sales_produto_categoria_conf_id"), sInCategoriesID) +
               QStringLiteral(" and prod.active = ") + QuotedYes() + QLatin1Char(';');
    });
}

int GetProposalsProductsConf(const QString &sInCategoriesID)
{
    TProposalsProductsConf &products = MyProposalsConf.MyProposalsProductsConf;
    // The columns are spelled out one by one because the description needs UnescapedColumn, while
    // the other four are plain names. A product in two categories appears once for each, told
    // apart by column 0.
    const ListTarget target = SalesTarget(
        QStringLiteral("MyProposalsProductsConf"), QStringLiteral("vProposalsProducts"),
        {{QStringLiteral("tovi_vcrm_sales_produto_categoria_conf_id")}, {QStringLiteral("id")},
         {QStringLiteral("codigo")}, UnescapedColumn(QStringLiteral("descricao")), {QStringLiteral("valor_venda")}},
        &products.nTotalProposalsProducts, &products.vProposalsProducts);
    return ReadList({QStringLiteral("GetProposalsProductsConf"),
                     [&] { return SetSQLGetProposalsProductsConf(sInCategoriesID); }},
                    target);
}

QString SetSQLGetProposalsProductsStateConf(const QString &sInSalesID)
{
    return BuildStatement(QStringLiteral("SetSQLGetProposalsProductsStateConf"), SalesParameter(sInSalesID), [&] {
        // Each row pairs a configuration with one of its active product states; a plain join
        // suffices, since a link without a state has nothing to list.
        return SalesLinkStatement(QStringLiteral("sit.id, sit.descricao"),
                                  QStringLiteral("tovi_vcrm_sales_has_produto_situacao"), QStringLiteral("join"),
                                  QStringLiteral("tovi_vcrm_sales_produto_situacao_conf"), QStringLiteral("sit"),
                                  sInSalesID);
    });
}

int GetProposalsProductsStateConf(const QString &sInSalesID)
{
    TProposalsProductsStateConf &states = MyProposalsConf.MyProposalsProductsStateConf;
    // Same three-column shape as the categories list: configuration id at 0, state id at 1,
    // description at 2.
    const ListTarget target = SalesTarget(
        QStringLiteral("MyProposalsProductsStateConf"), QStringLiteral("vProposalsProductsStates"),
        ListColumns({QStringLiteral("tovi_vcrm_sales_conf_id"), QStringLiteral("id"), QStringLiteral("descricao")}),
        &states.nTotalProposalsProductsStates, &states.vProposalsProductsStates);
    return ReadList({QStringLiteral("GetProposalsProductsStateConf"),
                     [&] { return SetSQLGetProposalsProductsStateConf(sInSalesID); }},
                    target);
}

QString SetSQLGetProposalsContactFormConf(const QString &sInSalesID)
{
    return BuildStatement(QStringLiteral("SetSQLGetProposalsContactFormConf"), SalesParameter(sInSalesID), [&] {
        // Gives one row for each combination of configuration, contact form and situation: form 2
        // with situations 5 and 6, linked to configuration 1, yields two rows. The joins are inner
        // ones, so a form without an active situation does not appear. The aliases keep the two
        // ids and the two descriptions apart, and the four active conditions cover both link
        // tables, the form and the situation.
        return QStringLiteral("select crm.tovi_vcrm_sales_conf_id, con.id as contato_cod, con.descricao as contato_desc,"
                              " sit.id as situacao_cod, sit.descricao as situacao_desc"
                              " from tovi_vcrm_sales_contato_conf as con"
                              " join tovi_vcrm_sales_contato_has_situacao as has on has.tovi_vcrm_sales_contato_conf_id = con.id"
                              " join tovi_vcrm_sales_contato_situacao_conf as sit"
                              " on has.tovi_vcrm_sales_contato_situacao_conf_id = sit.id"
                              " join tovi_vcrm_sales_has_contato as crm on crm.tovi_vcrm_sales_contato_conf_id = con.id"
                              " where has.active = ") +
               QuotedYes() + QStringLiteral(" and con.active = ") + QuotedYes() + QStringLiteral(" and crm.active = ") +
               QuotedYes() + AndInList(QStringLiteral("crm.tovi_vcrm_sales_conf_id"), sInSalesID) +
               QStringLiteral(" and sit.active = ") + QuotedYes() + QLatin1Char(';');
    });
}

int GetProposalsContactFormConf(const QString &sInSalesID)
{
    TProposalsContactFormConf &forms = MyProposalsConf.MyProposalsContactFormConf;
    // The names repeat the statement's aliases in select order, so an alias changed there has to
    // be changed here too. The form's id and description recur on each row of its situations.
    const ListTarget target = SalesTarget(
        QStringLiteral("MyProposalsContactFormConf"), QStringLiteral("vProposalsContactForm"),
        ListColumns({QStringLiteral("tovi_vcrm_sales_conf_id"), QStringLiteral("contato_cod"),
                     QStringLiteral("contato_desc"), QStringLiteral("situacao_cod"), QStringLiteral("situacao_desc")}),
        &forms.nTotalProposalsContactForm, &forms.vProposalsContactForm);
    return ReadList({QStringLiteral("GetProposalsContactFormConf"),
                     [&] { return SetSQLGetProposalsContactFormConf(sInSalesID); }},
                    target);
}

} // namespace THelperSQL
