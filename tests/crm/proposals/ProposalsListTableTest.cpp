/*
 * Checks the parts of the proposals list that need no database: placing read rows in the table
 * around a held one, turning a stored row into an entry's texts, and building the SQL statement.
 * Row and Rows make stored rows in which only the id is filled, and the tests add the columns they
 * need. The table tests work on a local TProposalsModule, but the text test changes the default
 * locale and must restore it at its end.
 */
#include "crm/proposals/list/ProposalsListStatement.h"
#include "crm/proposals/list/ProposalsListTable.h"

#include "core/records/Variables.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The row has the full number of columns because readers index it by column constant. The id is
// padded to ten digits, so 7 becomes "0000000007".
QStringList Row(int nId)
{
    QStringList v(nProposalsListColumns);
    v[PROPOSALS_LIST_PEDIDO] = QString::number(nId).rightJustified(10, QLatin1Char('0'));
    return v;
}

QList<QStringList> Rows(int nFirst, int nCount)
{
    QList<QStringList> vRows;
    for (int n = 0; n < nCount; ++n)
        vRows.append(Row(nFirst + n));
    return vRows;
}

// With a held row the total is the larger of rows read plus one and the held index plus one: three
// rows read with row 5 held give 6, and with row 1 held they give 4.
TEST(ProposalsListTableTest, HeldRowKeepsItsPlaceWhileAReadFillsTheOthers)
{
    struct Case {
        const char *sName;
        int nBefore;
        int nHeld; // -1: none
        int nRead;
        int nTotal;
        // Table rows that must contain rows of the read, listed in the order in which they were
        // read.
        std::vector<int> vReadAt;
    };
    const Case vCases[] = {
        {"nothing held", 6, -1, 3, 3, {0, 1, 2}},
        {"held row beyond the read: the rows between are cleared", 8, 5, 3, 6, {0, 1, 2}},
        {"held row inside the read", 6, 1, 3, 4, {0, 2, 3}},
        {"empty read keeps the held row only", 6, 4, 0, 5, {}},
        {"999 rows and the held one fill the table", 1000, 0, 999, 1000, {1, 2, 998, 999}},
    };
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sName);
        TProposalsModule proposals;
        // The first filling gives row r the id 1 + r. The second starts at 5001, so an id tells at
        // once which of the two a row came from.
        ProposalsListTable::Place(proposals, Rows(1, c.nBefore), false, 0);
        const bool bHeld = c.nHeld >= 0;
        if (bHeld)
            proposals.MyProposalsDBInfo[static_cast<std::size_t>(c.nHeld)].bUsedByOpenedTab = true;
        ProposalsListTable::Place(proposals, Rows(5001, c.nRead), bHeld, bHeld ? 1 : 0);
        EXPECT_EQ(proposals.nTotalProposalsList, c.nTotal);
        int nShown = 0;
        for (int r = 0; r < proposals.nTotalProposalsList; ++r)
            nShown += proposals.MyProposalsDBInfo[static_cast<std::size_t>(r)].bUsedByDB ? 1 : 0;
        // The total also counts blank rows, but bUsedByDB marks filled ones only: with row 5 held
        // and three rows read, 4 of the 6 are in use.
        EXPECT_EQ(nShown, c.nRead + (bHeld ? 1 : 0));
        if (bHeld) {
            const auto &held = proposals.MyProposalsDBInfo[static_cast<std::size_t>(c.nHeld)];
            EXPECT_TRUE(held.bUsedByOpenedTab && held.bUsedByDB);
            EXPECT_EQ(proposals.vProposalsList[c.nHeld][PROPOSALS_LIST_PEDIDO], Row(1 + c.nHeld)[0]);
        }
        // The read's rows keep their order around the held row.
        for (const int r : c.vReadAt) {
            // Past the held row, each read row sits one place lower in the table. With row 1 held,
            // table row 2 takes index 1 of the read, id 5002.
            const int nIndex = bHeld && r > c.nHeld ? r - 1 : r;
            EXPECT_EQ(proposals.vProposalsList[r][PROPOSALS_LIST_PEDIDO], Row(5001 + nIndex)[0]) << r;
        }
        // Rows between the end of the read and the held row must lose their old ids, or proposals
        // from the previous filling would still appear there.
        for (int r = c.nRead; bHeld && r < c.nHeld; ++r)
            EXPECT_TRUE(proposals.vProposalsList[r][PROPOSALS_LIST_PEDIDO].isEmpty()) << r;
    }
}

TEST(ProposalsListTableTest, EntryTextsSplitTheAgentAndShowTheTotalExactly)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    struct Case {
        const char *sAgent;
        const char *sFirst;
        const char *sOthers;
        const char *sTotal;
        QString sShown;
    };
    // The name splits at its first run of spaces, after trimming. Half cents go to the even cent:
    // 1.0150 rises to 1,02 and 1.0250 falls to 1,02. The largest total carries through every
    // digit, and a double could not hold its cents exactly. A total that is no number is shown as
    // stored.
    const Case vCases[] = {
        {"Joana", "Joana", "", "1234.5000", QStringLiteral("R$\u00a01.234,50")},
        {"A  B C", "A", "B C", "1.0150", QStringLiteral("R$\u00a01,02")},
        {" - ", "-", "", "1.0250", QStringLiteral("R$\u00a01,02")},
        {"", "", "", "99999999999999.9950", QStringLiteral("R$\u00a0100.000.000.000.000,00")},
        {"Ana Paula", "Ana", "Paula", "n/a", QStringLiteral("n/a")},
    };
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sAgent);
        QStringList v = Row(7);
        v[PROPOSALS_LIST_AGENTE_DESC] = QString::fromUtf8(c.sAgent);
        v[PROPOSALS_LIST_VALOR_TOTAL] = QString::fromLatin1(c.sTotal);
        const TProposalsEntryTexts t = TProposalsEntryTexts::Of(v);
        EXPECT_EQ(t.sUserFirstName, QString::fromUtf8(c.sFirst));
        EXPECT_EQ(t.sUserSecondName, QString::fromUtf8(c.sOthers));
        EXPECT_EQ(t.sTotalValue, c.sShown);
        EXPECT_EQ(t.sProposalID, QStringLiteral("0000000007"));
    }
    // Dates as the program shows dates everywhere; a text that is no date stays as it is.
    const struct {
        const char *sStored;
        const char *sShown;
    } vDates[] = {{"2026-11-20 15:00:00", "20/11/2026 15:00:00"},
                  {"2026-11-20T15:00:00", "20/11/2026 15:00:00"},
                  {"2026-12-20", "20/12/2026"},
                  {"20/12/2026", "20/12/2026"},
                  {"2026-02-30", "2026-02-30"},
                  {"", ""}};
    for (const auto &d : vDates) {
        QStringList v = Row(7);
        v[PROPOSALS_LIST_DATAHORA_EMISSAO] = QString::fromLatin1(d.sStored);
        v[PROPOSALS_LIST_DATA_VENCIMENTO] = QString::fromLatin1(d.sStored);
        const TProposalsEntryTexts t = TProposalsEntryTexts::Of(v);
        EXPECT_EQ(t.sDateIssue, QString::fromLatin1(d.sShown)) << d.sStored;
        EXPECT_EQ(t.sDateExpiration, QString::fromLatin1(d.sShown)) << d.sStored;
    }
    // The default locale is shared by the whole process, so later tests would otherwise format
    // with the Brazilian one.
    QLocale::setDefault(QLocale::c());
}

TEST(ProposalsListStatementTest, ScopeCriteriaAndLimitShapeTheStatement)
{
    TProposalsListScope scope;
    scope.nEmpresaCod = 1;
    scope.sAgenteCod = QStringLiteral("4901");
    const QString sPlain = THelperSQL::SetSQLGetProposalsList(scope, {});
    EXPECT_TRUE(sPlain.contains(QStringLiteral("ped.tovi_call_empresa_conf_id = 1 ")));
    EXPECT_TRUE(sPlain.contains(QStringLiteral("and ped.tovi_work_colaborador_conf_id = '4901' ")));
    // The inner query takes the newest 1000 by descending id, and the outer one then sorts these
    // ascending. Sorting ascending before the limit would keep the oldest instead.
    EXPECT_TRUE(sPlain.contains(QStringLiteral("order by ped.id DESC LIMIT 1000")));
    EXPECT_TRUE(sPlain.endsWith(QStringLiteral(") t order by t.Pedido ASC;")));
    EXPECT_FALSE(sPlain.contains(QStringLiteral("not (")));

    // Any criterion reaches every agent; the held proposal stays out and the limit leaves its row.
    TProposalsListSearch byStatus;
    byStatus.sStatusCod = QStringLiteral("2");
    scope.sNotInProposalsID = QStringLiteral("0000000120");
    scope.nCountTabOpen = 1;
    // The padded id 0000000120 enters the statement as the plain number 120, and one open tab
    // lowers the limit to 1000 - 1 = 999.
    const QString sSearch = THelperSQL::SetSQLGetProposalsList(scope, byStatus);
    EXPECT_FALSE(sSearch.contains(QStringLiteral("'4901'")));
    EXPECT_TRUE(sSearch.contains(QStringLiteral("and ped.tovi_vcrm_sales_pedido_status_conf_id = 2 ")));
    EXPECT_TRUE(sSearch.contains(QStringLiteral("and not (ped.id in (120)) ")));
    EXPECT_TRUE(sSearch.contains(QStringLiteral("LIMIT 999")));

    // Both name criteria match either name.
    TProposalsListSearch byName;
    // The two conditions are joined by "or" inside parentheses; without these, the "or" would
    // loosen the company condition and the others before it.
    byName.sContactName01 = byName.sContactName02 = QStringLiteral("Ana");
    EXPECT_TRUE(THelperSQL::SetSQLGetProposalsList(scope, byName)
                    .contains(QStringLiteral("and (cli.descricao01 like '%Ana%' ESCAPE '!' or cli.descricao02 like '%Ana%' ESCAPE '!') ")));
}

TEST(ProposalsListStatementTest, IdsThatAreNotIntegersBuildNoStatement)
{
    TProposalsListScope scope;
    scope.nEmpresaCod = 1;
    scope.sAgenteCod = QStringLiteral("4901");
    // An empty statement is how the builder refuses its input, so callers have to test for it
    // before running anything.
    const auto built = [&](const TProposalsListScope &s, const TProposalsListSearch &search) {
        return !THelperSQL::SetSQLGetProposalsList(s, search).isEmpty();
    };
    // These values go into the SQL as numbers without quotes, so escaping can't help and each must
    // be a whole decimal integer. A valid start such as "1," or a hexadecimal form such as "0x31"
    // is not enough.
    for (const char *sHostile : {"1) or (1=1", "1 or 1=1", "0x31", "1;drop table t", "1,"}) {
        SCOPED_TRACE(sHostile);
        TProposalsListScope held = scope;
        held.sNotInProposalsID = QString::fromLatin1(sHostile);
        held.nCountTabOpen = 1;
        EXPECT_FALSE(built(held, {}));
        TProposalsListSearch status;
        status.sStatusCod = QString::fromLatin1(sHostile);
        EXPECT_FALSE(built(scope, status));
        TProposalsListSearch campaign;
        campaign.sCampaignCod = QString::fromLatin1(sHostile);
        EXPECT_FALSE(built(scope, campaign));
    }
    // A new proposal's view holds no stored row: its -1 leaves nothing out but reads on.
    TProposalsListScope fresh = scope;
    fresh.sNotInProposalsID = QStringLiteral("-1");
    fresh.nCountTabOpen = 1;
    EXPECT_TRUE(THelperSQL::SetSQLGetProposalsList(fresh, {}).contains(QStringLiteral("not (ped.id in (-1))")));
}

} // namespace
