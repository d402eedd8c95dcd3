/*
 * Reads the sales lists through THelperSQL into the parts of the global MyProposalsConf and checks
 * their layout, their dependence on one another and how they treat id lists. The order statuses
 * act as a lookup table: the general configuration takes its expiry date from them, and the
 * workflow and blacklist take the status names, so GetProposalsOrderStatusConf has to run before
 * those reads. Tables are indexed [column][row], and RowOf gathers one row across the columns. The
 * last two tests run the id-list readers through one shared table of cases, covering empty lists
 * and lists that hold anything but ids.
 */
#include "CRMSalesFixture.h"
#include "TableRow.h"

#include "config/loginconf/HelperSQLFirstLogin.h"
#include "config/sales/HelperSQLSales.h"
#include "core/records/Variables.h"

namespace {

using SalesListsTest = CRMSalesFixture;

TEST_F(SalesListsTest, OrderStatusesOfTheCompanyCarryTheirExpiryDate)
{
    ASSERT_EQ(THelperSQL::GetProposalsOrderStatusConf(1), 0);
    // A reference into the global record, not a copy, so the checks after the second read see what
    // that read left behind.
    const TProposalsOrderStatusConf &status = MyProposalsConf.MyProposalsOrderStatusConf;
    ASSERT_EQ(status.nTotalProposalsOrderStatus, 3); // the suspended status is inactive
    ASSERT_EQ(status.vProposalsOrderStatus.size(), 11);
    // The row is found by its id in column 0, so the order of the statuses does not matter. Column
    // 3 holds the validity of 30 days and column 4 the date derived from it, which moves with the
    // calendar and is therefore computed here too. The name keeps its &#45; entity in this list.
    EXPECT_EQ(RowOf(status.vProposalsOrderStatus, status.vProposalsOrderStatus[0].indexOf(QStringLiteral("1"))),
              (QStringList{QStringLiteral("1"), QStringLiteral("Y"), QStringLiteral("Em negociação &#45; aberta"),
                           QStringLiteral("30"), DatabaseDatePlusDays(30), QStringLiteral("Y"), QStringLiteral("N"),
                           QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QString()}));
    // Only the label is matched and not the date, because row 0 may be any of the three statuses.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyProposalsConf.MyProposalsOrderStatusConf.vProposalsOrderStatus[4, 0]"
                                             "validade_processado::"))
                     .isEmpty());

    EXPECT_EQ(THelperSQL::GetProposalsOrderStatusConf(Id(0)), -3);
    EXPECT_EQ(status.nTotalProposalsOrderStatus, 0);
    // Without rows this table is dropped completely, columns included, so code must check the
    // count before it indexes a column.
    EXPECT_TRUE(status.vProposalsOrderStatus.isEmpty());
}

TEST_F(SalesListsTest, SalesConfigurationOfTheTeamIsLaidOutByColumnName)
{
    // Must come first: the expiry date in column 7 of the general configuration is looked up in
    // this list.
    ASSERT_EQ(THelperSQL::GetProposalsOrderStatusConf(1), 0);
    ASSERT_EQ(THelperSQL::GetProposalsGeneralConf(1), 0);
    const TProposalsGeneralConf &general = MyProposalsConf.MyProposalsGeneralConf;
    ASSERT_EQ(general.nTotalProposalsGeneral, 1); // the inactive configuration is left out
    // Asserted before the row is taken, because the checks below index columns up to 43.
    ASSERT_EQ(general.vProposalsGeneral.size(), 44);
    const QStringList vRow = RowOf(general.vProposalsGeneral, 0);
    // Column 6 names status 1 as the one for new proposals, and column 7 is that status's expiry
    // date, 30 days ahead as in the order statuses.
    EXPECT_EQ(vRow.mid(0, 11), (QStringList{QStringLiteral("1"), QStringLiteral("Vendas Demo"), QStringLiteral("Y"),
                                            QStringLiteral("Y"), QStringLiteral("Y"), QStringLiteral("Y"),
                                            QStringLiteral("1"), DatabaseDatePlusDays(30), QStringLiteral("BOTH"),
                                            QStringLiteral("Y"), QStringLiteral("N")}));
    EXPECT_EQ(vRow[11], QStringLiteral("Pedido interno"));
    EXPECT_EQ(vRow[12], QStringLiteral("Vendedor"));
    EXPECT_EQ(vRow[13], QString());
    // Text fields such as this one stay escaped, while the calendar columns below are decoded.
    EXPECT_EQ(vRow[30], QStringLiteral("Observa&#231;&#245;es"));
    // Column 32 holds the card key in plain form in the record; only the log dump replaces it.
    EXPECT_EQ(vRow.mid(31, 6), (QStringList{QStringLiteral("Y"), QStringLiteral("demo-card-key-7f3a91"),
                                            QStringLiteral("Y"), QStringLiteral("Y"), QStringLiteral("CALL"),
                                            QStringLiteral("5400")}));
    // The calendar's days are unescaped; the demo's is open around the clock.
    EXPECT_EQ(vRow[37], QStringLiteral("00:00:00-23:59:59"));
    // The calendar takes the last seven of the 44 columns, 37 to 43.
    EXPECT_EQ(vRow[38], QStringLiteral("00:00:00-23:59:59"));
    EXPECT_EQ(vRow[43], QStringLiteral("00:00:00-23:59:59"));
    // The dump names the derived date "validade" and never shows the card key.
    const QString sPrefix = QStringLiteral("MyProposalsConf.MyProposalsGeneralConf.vProposalsGeneral[");
    EXPECT_FALSE(LogLinesWith(sPrefix + QStringLiteral("7, 0]validade::") + DatabaseDatePlusDays(30) + QStringLiteral("\r\n"))
                     .isEmpty());
    // Matched up to the line end, so the line holds the word "protected" and nothing after it.
    EXPECT_FALSE(LogLinesWith(sPrefix + QStringLiteral("32, 0]financeiro_car_crypt_key::protected\r\n")).isEmpty());
    EXPECT_FALSE(LogLinesWith(sPrefix + QStringLiteral("43, 0]CalendarioDatebookSab::00:00:00-23:59:59\r\n")).isEmpty());
}

TEST_F(SalesListsTest, NewProposalStatusMissingFromTheOrderStatusesGivesADash)
{
    // This test loads no order statuses first, so the lookup of the new proposal status finds
    // nothing. That is not an error: the read returns 0 and only the date is replaced by " - ", so
    // code that parses column 7 must allow for it.
    ASSERT_EQ(THelperSQL::GetProposalsGeneralConf(1), 0);
    EXPECT_EQ(MyProposalsConf.MyProposalsGeneralConf.vProposalsGeneral[7][0], QStringLiteral(" - "));

    // A missing configuration, by contrast, gives -3 and empties the table.
    EXPECT_EQ(THelperSQL::GetProposalsGeneralConf(Id(0)), -3);
    EXPECT_EQ(MyProposalsConf.MyProposalsGeneralConf.nTotalProposalsGeneral, 0);
    EXPECT_TRUE(MyProposalsConf.MyProposalsGeneralConf.vProposalsGeneral.isEmpty());
}

TEST_F(SalesListsTest, DeliveryAndPaymentFormsOfTheSalesConfigurations)
{
    // The argument is a text because it may hold several configuration ids separated by commas.
    ASSERT_EQ(THelperSQL::GetProposalsDeliveryFormConf(QStringLiteral("1")), 0);
    const TProposalsDeliveryConf &delivery = MyProposalsConf.MyProposalsDeliveryConf;
    ASSERT_EQ(delivery.nTotalProposalsDelivery, 2);
    // The columns follow the select list of the statement below: sales configuration, delivery
    // form, description and delivery status.
    EXPECT_EQ(RowOf(delivery.vProposalsDelivery, 1),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Retirada na loja"),
                           QStringLiteral("2")}));

    // The blank in "1, 2" is removed, so the statement holds in (1,2). Both the link and the
    // delivery form must be active; the condition on ent.active also drops links whose delivery
    // form does not exist, since the left join gives NULL there.
    EXPECT_EQ(THelperSQL::SetSQLGetProposalsDeliveryFormConf(QStringLiteral("1, 2")),
              QStringLiteral("select has.tovi_vcrm_sales_conf_id, ent.id, ent.descricao,"
                             " ent.tovi_vcrm_sales_entrega_status_conf_id from tovi_vcrm_sales_has_entrega as has"
                             " left join tovi_vcrm_sales_entrega_conf as ent on has.tovi_vcrm_sales_entrega_conf_id = ent.id"
                             " where has.active = 'Y' and has.tovi_vcrm_sales_conf_id in (1,2) and ent.active = 'Y';"));

    // The second argument is the company, so the same configuration id can give rows for one
    // company and none for another.
    ASSERT_EQ(THelperSQL::GetProposalsPaymentFormConf(QStringLiteral("1"), 1), 0);
    const TProposalsPaymentConf &payment = MyProposalsConf.MyProposalsPaymentConf;
    ASSERT_EQ(payment.nTotalProposalsPayment, 2);
    ASSERT_EQ(payment.vProposalsPayment.size(), 13);
    // The first two columns are the sales configuration and the payment form, followed by the
    // description.
    EXPECT_EQ(RowOf(payment.vProposalsPayment, 0),
              (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Cartão de crédito"),
                           QStringLiteral("12"), QStringLiteral("30"), QStringLiteral("CALENDARIO"), QStringLiteral("1"),
                           QStringLiteral("2"), QStringLiteral("Y"), QStringLiteral("Y"), QStringLiteral("Y"),
                           QStringLiteral("Y"), QStringLiteral("Y")}));
    // Another company's payment forms are not offered.
    EXPECT_EQ(THelperSQL::GetProposalsPaymentFormConf(QStringLiteral("1"), Id(0)), -3);
    // payment refers to the global record, so it shows the table emptied by the call above.
    EXPECT_TRUE(payment.vProposalsPayment.isEmpty());
}

TEST_F(SalesListsTest, CardsAndBanksOfTheCompanyComeByDescription)
{
    // Cards and banks are two reads into the same record, each with its own count and table.
    ASSERT_EQ(THelperSQL::GetProposalsPaymentCardsConf(1), 0);
    ASSERT_EQ(THelperSQL::GetProposalsPaymentBanksConf(1), 0);
    const TProposalsPaymentConf &payment = MyProposalsConf.MyProposalsPaymentConf;
    ASSERT_EQ(payment.vProposalsPaymentCards.size(), 3);
    // Sorted by description. The rows of the other columns follow the same order, so position 0 is
    // Mastercard throughout.
    EXPECT_EQ(payment.vProposalsPaymentCards[1], (QStringList{QStringLiteral("Mastercard"), QStringLiteral("Visa")}));
    EXPECT_EQ(payment.vProposalsPaymentCards[2], (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(payment.vProposalsPaymentBanks[1],
              (QStringList{QStringLiteral("Banco Central Demo"), QStringLiteral("Banco Demo")}));
    // Row 0 is "Banco Central Demo", which sorts ahead of "Banco Demo"; column 2 of that row is 2.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyProposalsConf.MyProposalsPaymentConf.vProposalsPaymentBanks[2, 0]"
                                             "tovi_vcrm_sales_financeiro_conf_id::2\r\n"))
                     .isEmpty());

    EXPECT_EQ(THelperSQL::GetProposalsPaymentCardsConf(Id(0)), -3);
    EXPECT_EQ(payment.nTotalProposalsPaymentCards, 0);
    // The failed card read clears the cards only. The banks keep their two rows, so one list can
    // be refreshed without losing the other.
    EXPECT_EQ(payment.nTotalProposalsPaymentBanks, 2);
}

TEST_F(SalesListsTest, WorkflowAndBlacklistNameTheirStatusesFromTheOrderStatuses)
{
    // Loaded first because the workflow read takes names and dates from this list and not from its
    // own statement alone.
    ASSERT_EQ(THelperSQL::GetProposalsOrderStatusConf(1), 0);
    // Two id lists: the sales configurations first, then the statuses to include.
    ASSERT_EQ(THelperSQL::GetProposalsStatusWorkflowConf(QStringLiteral("1"), QStringLiteral("1,2,3")), 0);
    const TProposalsStatusWorkflowConf &workflow = MyProposalsConf.MyProposalsStatusWorkflowConf;
    ASSERT_EQ(workflow.nTotalProposalsStatusWorkflow, 3);
    ASSERT_EQ(workflow.vProposalsStatusWorkflow.size(), 9);
    // Column 1 is the status id; searching it keeps the test independent of row order.
    const qsizetype nFirst = workflow.vProposalsStatusWorkflow[1].indexOf(QStringLiteral("1"));
    // The name reads "Em negociação - aberta" here although the order statuses hold it with &#45;,
    // so it is decoded on the way into this list. Column 8 is the expiry date of status 1, again
    // 30 days ahead.
    EXPECT_EQ(RowOf(workflow.vProposalsStatusWorkflow, nFirst),
              (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Em negociação - aberta"), QString(),
                           QString(), QString(), QString(), QString(), DatabaseDatePlusDays(30)}));
    const QString sPrefix = QStringLiteral("MyProposalsConf.MyProposalsStatusWorkflowConf.vProposalsStatusWorkflow[");
    EXPECT_FALSE(LogLinesWith(sPrefix + QStringLiteral("1, 0]id::")).isEmpty());
    // A column without a value is still dumped, with nothing after the two colons.
    EXPECT_FALSE(LogLinesWith(sPrefix + QStringLiteral("6, 0]webhook::\r\n")).isEmpty());

    // Only the listed statuses; one missing from the order statuses reads " - ".
    ASSERT_EQ(THelperSQL::GetProposalsStatusBlacklistConf(QStringLiteral("1"), QStringLiteral("3")), 0);
    const TProposalsStatusBlacklistConf &blacklist = MyProposalsConf.MyProposalsStatusBlacklistConf;
    EXPECT_EQ(RowOf(blacklist.vProposalsStatusBlacklist, 0),
              (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("Perdida")}));
    // Empties the lookup table without touching the database, so repeating the same read isolates
    // the fallback: the row is still found, only its name is missing.
    MyProposalsConf.MyProposalsOrderStatusConf = {};
    ASSERT_EQ(THelperSQL::GetProposalsStatusBlacklistConf(QStringLiteral("1"), QStringLiteral("3")), 0);
    EXPECT_EQ(blacklist.vProposalsStatusBlacklist[2][0], QStringLiteral(" - "));
    // A well-formed list that matches no row gives -3, not the -1 of a malformed one.
    EXPECT_EQ(THelperSQL::GetProposalsStatusWorkflowConf(QStringLiteral("1"), QStringLiteral("4")), -3);
}

TEST_F(SalesListsTest, CategoriesProductsStatesAndContactForms)
{
    ASSERT_EQ(THelperSQL::GetProposalsProductsCategoriesConf(QStringLiteral("1")), 0);
    const TProposalsProductsCategoriesConf &categories = MyProposalsConf.MyProposalsProductsCategoriesConf;
    // "Planos" comes before "Acessórios", so this list is not in alphabetical order.
    EXPECT_EQ(categories.vProposalsProductsCategories[2], (QStringList{QStringLiteral("Planos"), QStringLiteral("Acessórios")}));

    // A product in two of the categories occupies two rows; the inactive one none.
    ASSERT_EQ(THelperSQL::GetProposalsProductsConf(QStringLiteral("1,2")), 0);
    const TProposalsProductsConf &products = MyProposalsConf.MyProposalsProductsConf;
    // Four rows for fewer products, since the count is of category and product pairs. Code that
    // needs distinct products has to remove duplicates itself.
    ASSERT_EQ(products.nTotalProposalsProducts, 4);
    // Column 1 is the product id: product 2 appears once for each of its two categories, and
    // product 3 is the inactive one.
    EXPECT_EQ(products.vProposalsProducts[1].count(QStringLiteral("2")), 2);
    EXPECT_FALSE(products.vProposalsProducts[1].contains(QStringLiteral("3")));
    const qsizetype nPlan = products.vProposalsProducts[1].indexOf(QStringLiteral("1"));
    // The columns are category, product, code, name and price. The price is kept as text, so
    // "99.90" does not lose its last zero.
    EXPECT_EQ(RowOf(products.vProposalsProducts, nPlan),
              (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("PL-100"),
                           QStringLiteral("Plano 100 & mais"), QStringLiteral("99.90")}));

    ASSERT_EQ(THelperSQL::GetProposalsProductsStateConf(QStringLiteral("1")), 0);
    EXPECT_EQ(MyProposalsConf.MyProposalsProductsStateConf.vProposalsProductsStates[2],
              (QStringList{QStringLiteral("Novo"), QStringLiteral("Usado")}));

    ASSERT_EQ(THelperSQL::GetProposalsContactFormConf(QStringLiteral("1")), 0);
    const TProposalsContactFormConf &forms = MyProposalsConf.MyProposalsContactFormConf;
    ASSERT_EQ(forms.nTotalProposalsContactForm, 2);
    // The row is located through column 3, where the two rows differ in whichever order they
    // arrive.
    EXPECT_EQ(RowOf(forms.vProposalsContactForm, forms.vProposalsContactForm[3].indexOf(QStringLiteral("2"))),
              (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Telefone"), QStringLiteral("2"),
                           QStringLiteral("Não atendeu")}));
}

// Only the expiry date's current date follows the database type; the rest are MySQL forms on either.
TEST_F(SalesListsTest, OnlyTheCurrentDateFollowsTheDatabaseType)
{
    // nDatabaseType is global and shared with the other tests, so its value is kept and put back
    // at the end.
    const int nType = nDatabaseType;
    // Only statement texts are built inside this loop; nothing is sent to the database, so type 1
    // can be tried without a server of that kind.
    for (const int nTry : {0, 1}) {
        nDatabaseType = nTry;
        const QString sToday = nTry == 0 ? QStringLiteral("CURDATE()") : QStringLiteral("CONVERT(date, GETDATE())");
        // EXPECT rather than ASSERT, here and below: a failed ASSERT would leave the test at once
        // and skip the line that restores the type.
        EXPECT_TRUE(THelperSQL::SetSQLGetProposalsOrderStatusConf(1).contains(
            QStringLiteral("date_format(DATE_ADD(") + sToday + QStringLiteral(", INTERVAL validade DAY), '%Y-%m-%d')")));
        EXPECT_TRUE(THelperSQL::SetSQLGetProposalsGeneralConf(1).contains(
            QStringLiteral("time_to_sec(scrm.carrinho_financeiro_datebook_intervalo_tmp)")));
        // The date expression handed in is the GETDATE() form, yet the statement ends with limit 1
        // for both types.
        EXPECT_TRUE(THelperSQL::SetSQLGetFirstLoginInfo(QStringLiteral("2"), QStringLiteral("GETDATE()"))
                        .endsWith(QStringLiteral(" order by login limit 1;")));
        EXPECT_TRUE(THelperSQL::SetSQLGetDatebookShareConf(QStringLiteral("2"))
                        .endsWith(QStringLiteral(" order by c.descricao asc limit 1000;")));
    }
    nDatabaseType = nType;
}

// The statements that take id lists, each with a list that holds its demo rows.
struct InListCase {
    const char *sName;
    std::function<int(const QString &)> read;
    std::function<QString(const QString &)> build;
    // Points into the global record, as does pvTable. The readers change the members in place, so
    // the pointers stay valid and show the result of the latest call.
    const int *pnCount;
    const TBidimensionalStringArray *pvTable;
};

// The workflow appears twice because it takes two id lists: one entry varies the sales
// configurations with status 1 fixed, the other varies the statuses with configuration 1 fixed. A
// new reader that takes an id list should get an entry here, which puts it under both tests below.
std::vector<InListCase> InListCases()
{
    TProposalsConf &p = MyProposalsConf;
    return {
        {"delivery", THelperSQL::GetProposalsDeliveryFormConf, THelperSQL::SetSQLGetProposalsDeliveryFormConf,
         &p.MyProposalsDeliveryConf.nTotalProposalsDelivery, &p.MyProposalsDeliveryConf.vProposalsDelivery},
        {"payment", [](const QString &s) { return THelperSQL::GetProposalsPaymentFormConf(s, 1); },
         [](const QString &s) { return THelperSQL::SetSQLGetProposalsPaymentFormConf(s, 1); },
         &p.MyProposalsPaymentConf.nTotalProposalsPayment, &p.MyProposalsPaymentConf.vProposalsPayment},
        {"workflow by sales", [](const QString &s) { return THelperSQL::GetProposalsStatusWorkflowConf(s, QStringLiteral("1")); },
         [](const QString &s) { return THelperSQL::SetSQLGetProposalsStatusWorkflowConf(s, QStringLiteral("1")); },
         &p.MyProposalsStatusWorkflowConf.nTotalProposalsStatusWorkflow,
         &p.MyProposalsStatusWorkflowConf.vProposalsStatusWorkflow},
        {"workflow by status", [](const QString &s) { return THelperSQL::GetProposalsStatusWorkflowConf(QStringLiteral("1"), s); },
         [](const QString &s) { return THelperSQL::SetSQLGetProposalsStatusWorkflowConf(QStringLiteral("1"), s); },
         &p.MyProposalsStatusWorkflowConf.nTotalProposalsStatusWorkflow,
         &p.MyProposalsStatusWorkflowConf.vProposalsStatusWorkflow},
        {"blacklist", [](const QString &s) { return THelperSQL::GetProposalsStatusBlacklistConf(s, QStringLiteral("3")); },
         [](const QString &s) { return THelperSQL::SetSQLGetProposalsStatusBlacklistConf(s, QStringLiteral("3")); },
         &p.MyProposalsStatusBlacklistConf.nTotalProposalsStatusBlacklist,
         &p.MyProposalsStatusBlacklistConf.vProposalsStatusBlacklist},
        {"categories", THelperSQL::GetProposalsProductsCategoriesConf,
         THelperSQL::SetSQLGetProposalsProductsCategoriesConf,
         &p.MyProposalsProductsCategoriesConf.nTotalProposalsProductsCategories,
         &p.MyProposalsProductsCategoriesConf.vProposalsProductsCategories},
        {"products", THelperSQL::GetProposalsProductsConf, THelperSQL::SetSQLGetProposalsProductsConf,
         &p.MyProposalsProductsConf.nTotalProposalsProducts, &p.MyProposalsProductsConf.vProposalsProducts},
        {"product states", THelperSQL::GetProposalsProductsStateConf, THelperSQL::SetSQLGetProposalsProductsStateConf,
         &p.MyProposalsProductsStateConf.nTotalProposalsProductsStates,
         &p.MyProposalsProductsStateConf.vProposalsProductsStates},
        {"contact forms", THelperSQL::GetProposalsContactFormConf, THelperSQL::SetSQLGetProposalsContactFormConf,
         &p.MyProposalsContactFormConf.nTotalProposalsContactForm, &p.MyProposalsContactFormConf.vProposalsContactForm},
    };
}

TEST_F(SalesListsTest, EmptyIdListReadsNothingInsteadOfFailing)
{
    for (const InListCase &list : InListCases()) {
        SCOPED_TRACE(list.sName);
        // Blanks around an id are accepted. This read also fills the list, so that the zero count
        // further down is known to come from the empty id list.
        ASSERT_EQ(list.read(QStringLiteral(" 1 ")), 0);
        EXPECT_GT(*list.pnCount, 0);
        // An empty list would otherwise produce "in ()", which MySQL rejects as a syntax error.
        // The readers answer as if no rows were found, so callers need no special case for an
        // empty selection.
        EXPECT_EQ(list.read(QString()), -3);
        EXPECT_EQ(*list.pnCount, 0);
        EXPECT_TRUE(list.pvTable->isEmpty());
    }
    // Confirms from the log that no statement failed along the way, which the return codes alone
    // would not show for the database side.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Error during Query Execution Process.")).isEmpty());
}

TEST_F(SalesListsTest, IdListThatIsNotOnlyIdsNeverReachesTheDatabase)
{
    // Beside injected conditions and comments, the list holds texts that are nearly valid: signed,
    // hexadecimal and exponent numbers, quoted ids, empty items between or after commas, two ids
    // with a blank but no comma, and a full-width digit that Unicode counts as a digit. A check
    // that merely asks whether the text converts to a number, or whether its characters are
    // digits, would let some of them pass.
    const QStringList vHostile{QStringLiteral("1) or (1=1"), QStringLiteral("1 or 1=1"), QStringLiteral("1;drop table x"),
                               QStringLiteral("1,2)--"), QStringLiteral("1/**/or/**/1"), QStringLiteral("0x31"),
                               QStringLiteral("1e3"), QStringLiteral("-1"), QStringLiteral("1,,2"),
                               QStringLiteral("1,"), QStringLiteral("'1'"), QStringLiteral("1\n) or (1=1"),
                               QStringLiteral("１"), QStringLiteral("NULL"), QStringLiteral("1 2")};
    for (const InListCase &list : InListCases()) {
        SCOPED_TRACE(list.sName);
        // A valid read first, so the count compared below belongs to a filled list and a wrongly
        // cleared one would be noticed.
        ASSERT_EQ(list.read(QStringLiteral("1")), 0);
        const int nRows = *list.pnCount;
        for (const QString &sIds : vHostile) {
            // The builder answers with an empty text, which the reader turns into -1. The rows
            // from the earlier read stay, in contrast to the empty list, which clears them.
            EXPECT_TRUE(list.build(sIds).isEmpty()) << sIds.toStdString();
            EXPECT_EQ(list.read(sIds), -1) << sIds.toStdString();
            EXPECT_EQ(*list.pnCount, nRows);
        }
    }
}

} // namespace
