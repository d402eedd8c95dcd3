/*
 * Checks the rules that work on the lead table as plain data, with no window and no database. The
 * tests build rows in memory and hand them to the code: placing a read around slots the view
 * holds, the retry limit, the service-time deadline, the number of leads to ask the pool for,
 * phone matching, and the choice of the next lead to open. Rows and their TCRMGenericDBInfo flags
 * run in parallel by slot, so a test that builds both must add to them together. The helpers give
 * a lead in good standing, and the tests then change single cells to see their effect.
 */
#include "crm/leads/stock/LeadAutoOpen.h"
#include "crm/leads/list/LeadPhoneLookup.h"
#include "crm/leads/list/LeadSla.h"
#include "crm/leads/stock/LeadStock.h"
#include "crm/leads/list/LeadsListTable.h"

#include "crm/contacts/list/ContactsListTable.h"

#include <gtest/gtest.h>

namespace {

// Serves as the current time where it must not matter: rows from Row have empty service-time
// cells, so no deadline can pass.
const QDateTime tNoon = QDateTime::fromString(QStringLiteral("2026-12-15 12:00:00"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));

// Makes a lead that is active, not contacted and not expired, with the second member marking it
// workable. Cells not set here stay empty. The ID is padded to ten digits, so Row(2) carries
// 0000000002, the form the tests compare against.
TLeadsListRow Row(int nId)
{
    QStringList v(nLeadsListColumns);
    v[LEADS_LIST_COD] = ContactsListTable::TenDigits(QString::number(nId));
    v[LEADS_LIST_NOME] = QStringLiteral("Lead %1").arg(nId);
    v[LEADS_LIST_ACTIVE] = QStringLiteral("Y");
    v[LEADS_LIST_CONTATADO] = QStringLiteral("N");
    v[LEADS_LIST_EXPIRED] = QStringLiteral("False");
    return {v, true};
}

// Numbers run on from nFirst: Rows(5001, 3) gives leads 5001 to 5003, and a count of 0 gives an
// empty list.
QList<TLeadsListRow> Rows(int nFirst, int nCount)
{
    QList<TLeadsListRow> vRows;
    for (int n = 0; n < nCount; ++n)
        vRows.append(Row(nFirst + n));
    return vRows;
}

// Leads 1 to nBefore are placed first, some slots are marked as held, and a second read numbered
// from 5001 is placed over them. As the first read has at most 800 leads, a name tells which read
// filled a slot: held slot r must still show Lead r + 1.
TEST(LeadsListTableTest, HeldSlotKeepsItsPlaceWhileAReadFillsTheOthers)
{
    struct Case {
        const char *sName;
        int nBefore;
        std::vector<int> vHeld;
        int nRead;
        int nTotal;
        std::vector<int> vReadAt; // where the read rows land, in order
    };
    // The total runs to one past the last slot in use, held or read. With slot 1 held and three
    // rows read, the rows take slots 0, 2 and 3 and the total is 4. With slot 700 held and ten
    // rows read, they take 0 to 9 and the total is still 701.
    const Case vCases[] = {
        {"nothing held", 6, {}, 3, 3, {0, 1, 2}},
        {"held slot inside the read", 6, {1}, 3, 4, {0, 2, 3}},
        {"held slot beyond the read", 800, {700}, 10, 701, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"empty read keeps the held slot only", 6, {4}, 0, 5, {}},
    };
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sName);
        TLeadsModule leads;
        LeadsListTable::Place(leads, Rows(1, c.nBefore), false, 0, tNoon);
        for (const int r : c.vHeld)
            leads.MyLeadsDBInfo[static_cast<std::size_t>(r)].bUsedByOpenedTab = true;
        // The count has to be taken after the flags are set and before the second Place, which is
        // given both the count and whether to keep held slots.
        const int nHeld = LeadsListTable::CountHeld(leads);
        EXPECT_EQ(nHeld, static_cast<int>(c.vHeld.size()));
        LeadsListTable::Place(leads, Rows(5001, c.nRead), nHeld > 0, nHeld, tNoon);
        EXPECT_EQ(leads.nTotalLeadsList, c.nTotal);
        for (std::size_t n = 0; n < c.vReadAt.size(); ++n)
            EXPECT_EQ(leads.vLeadsList[c.vReadAt[n]][LEADS_LIST_NOME],
                      QStringLiteral("Lead %1").arg(5001 + static_cast<int>(n)));
        for (const int r : c.vHeld) {
            EXPECT_EQ(leads.vLeadsList[r][LEADS_LIST_NOME], QStringLiteral("Lead %1").arg(r + 1));
            EXPECT_TRUE(leads.MyLeadsDBInfo[static_cast<std::size_t>(r)].bUsedByDB);
        }
        // Slots between a short read and a distant held slot lie inside the total but must not
        // pass for leads. In the case of slot 700, slots 10 to 699 have bUsedByDB off, which
        // leaves 10 + 1 = 11.
        int nWorkable = 0;
        for (int r = 0; r < leads.nTotalLeadsList; ++r)
            nWorkable += leads.MyLeadsDBInfo[static_cast<std::size_t>(r)].bUsedByDB ? 1 : 0;
        EXPECT_EQ(nWorkable, c.nRead + static_cast<int>(c.vHeld.size()));
    }
}

// Retries must stay below the limit, so 2 of 3 passes and 3 of 3 does not. Under a limit that is
// empty or no number, zero retries pass and one does not. A retry cell that is empty or no number
// passes under a limit of 2, just as 0 would.
TEST(LeadsListTableTest, RetryLimitDecidesWhetherALeadIsWorkable)
{
    const struct {
        const char *sRetry;
        const char *sLimit;
        bool bWorkable;
    } vCases[] = {
        {"0", "3", true}, {"2", "3", true},  {"3", "3", false}, {"4", "3", false},
        {"0", "", true},  {"1", "", false},  {"1", " - ", false}, {"", "2", true},
        {"x", "2", true}, {"1", "abc", false},
    };
    for (const auto &c : vCases) {
        SCOPED_TRACE(std::string(c.sRetry) + " of " + c.sLimit);
        EXPECT_EQ(LeadsListTable::Workable(QString::fromLatin1(c.sRetry), QString::fromLatin1(c.sLimit)), c.bWorkable);
    }
}

// A row of a lead under a ten-minute service time handed over at 10:00:00.
QStringList SlaRow()
{
    QStringList v = Row(1).vCells;
    v[LEADS_LIST_SLA_ACT] = QStringLiteral("Y");
    v[LEADS_LIST_SLA_TMP] = QStringLiteral("600");
    v[LEADS_LIST_IMPORTADO_EM] = QStringLiteral("2026-12-15 10:00:00");
    return v;
}

QDateTime At(const char *sTime)
{
    return QDateTime::fromString(QStringLiteral("2026-12-15 ") + QLatin1String(sTime), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The deadline is the hand-over time plus the service time in seconds: 10:00:00 and 600 give
// 10:10:00, which is still in time. The cases at 11:00:00 are well past it, so a false there comes
// from the changed cell and not from the clock. A column of -1 leaves the row as SlaRow made it.
TEST(LeadSlaTest, ServiceTimeRunsOutStrictlyAfterItsEnd)
{
    const struct {
        const char *sName;
        int nColumn;
        const char *sValue;
        const char *sNow;
        bool bRunsOut;
    } vCases[] = {
        {"at the deadline", -1, "", "10:10:00", false},
        {"one second later", -1, "", "10:10:01", true},
        {"service time off", LEADS_LIST_SLA_ACT, "N", "11:00:00", false},
        {"empty service time", LEADS_LIST_SLA_TMP, " ", "11:00:00", false},
        {"service time not a number", LEADS_LIST_SLA_TMP, "10m", "11:00:00", false},
        {"no hand-over date", LEADS_LIST_IMPORTADO_EM, "", "11:00:00", false},
        {"contacted", LEADS_LIST_CONTATADO, "Y", "11:00:00", false},
        {"inactive", LEADS_LIST_ACTIVE, "N", "11:00:00", false},
        // The flag says nothing of the deadline.
        {"already flagged", LEADS_LIST_EXPIRED, "True", "11:00:00", true},
    };
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.sName);
        QStringList v = SlaRow();
        if (c.nColumn >= 0)
            v[c.nColumn] = QString::fromLatin1(c.sValue);
        EXPECT_EQ(LeadSla::PastDeadline(v, At(c.sNow)), c.bRunsOut);
    }
}

TEST(LeadSlaTest, ARereadNeverRevivesAnExpiredLead)
{
    // The database always answers "False"; the server clock says the time ran out.
    TLeadsModule leads;
    TLeadsListRow expired{SlaRow(), true};
    TLeadsListRow fresh = expired;
    fresh.vCells[LEADS_LIST_COD] = QStringLiteral("0000000002");
    fresh.vCells[LEADS_LIST_IMPORTADO_EM] = QStringLiteral("2026-12-15 10:55:00");
    // Both rows arrive with "False". The first ran out at 10:10:00, while the second, handed over
    // at 10:55:00, has until 11:05:00, so at 11:00:00 Place must turn the first one alone to
    // "True".
    LeadsListTable::Place(leads, {expired, fresh}, false, 0, At("11:00:00"));
    EXPECT_EQ(leads.vLeadsList[0][LEADS_LIST_EXPIRED], QStringLiteral("True"));
    EXPECT_EQ(leads.vLeadsList[1][LEADS_LIST_EXPIRED], QStringLiteral("False"));
    // The same read again, with the first slot held by the view: still expired.
    leads.MyLeadsDBInfo[1].bUsedByOpenedTab = true;
    // Slot 1 is held, so the one row read goes to slot 0 and the second lead stays where it was.
    LeadsListTable::Place(leads, {expired}, true, 1, At("11:00:00"));
    EXPECT_EQ(leads.vLeadsList[0][LEADS_LIST_EXPIRED], QStringLiteral("True"));
    EXPECT_EQ(leads.vLeadsList[1][LEADS_LIST_COD], QStringLiteral("0000000002"));
}

} // namespace

namespace {

// Leads 6 to 12 count as stock, and the request is the wanted stock less that count, stopping at
// zero: 10 - 7 = 3, while 5 - 7 gives 0. With fewer rows than the stock their state plays no part:
// 4 rows against 10 ask for 6, although none of the four is untouched.
TEST(LeadStockTest, AsksThePoolForWhatTheStockLacks)
{
    // Twelve rows: lead 1 open in the view, 2 contacted, 3 expired, 4
    // inactive, 5 out of retries, the other seven untouched.
    QList<QStringList> vTable;
    std::vector<TCRMGenericDBInfo> vFlags;
    for (int k = 1; k <= 12; ++k) {
        QStringList v = Row(k).vCells;
        v[LEADS_LIST_CONTATADO] = k == 2 ? QStringLiteral("Y") : QStringLiteral("N");
        v[LEADS_LIST_EXPIRED] = k == 3 ? QStringLiteral("True") : QStringLiteral("False");
        v[LEADS_LIST_ACTIVE] = k == 4 ? QStringLiteral("N") : QStringLiteral("Y");
        vTable.append(v);
        vFlags.push_back({k == 1, k != 5});
    }
    const QString sOpen = ContactsListTable::TenDigits(QStringLiteral("1"));
    const struct {
        const char *sName;
        int nRows;
        int nStock;
        int nExpected;
    } vCases[] = {
        {"fewer rows than the stock: the difference", 4, 10, 6},
        {"seven untouched of a stock of ten", 12, 10, 3},
        {"as many untouched as the stock", 12, 7, 0},
        {"more untouched than the stock", 12, 5, 0},
        {"no stock", 12, 0, 0},
        {"a negative stock", 0, -3, 0},
    };
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.sName);
        EXPECT_EQ(LeadStock::LeadsToRequest(c.nRows, vTable, vFlags, sOpen, c.nStock), c.nExpected);
    }
    // With no lead open the first one counts as untouched too.
    EXPECT_EQ(LeadStock::LeadsToRequest(12, vTable, vFlags, sNoOpenLeadID, 10), 2);
}

} // namespace

namespace {

// Signs and spaces are ignored, and the shorter number must be the tail of the longer one with at
// least eight digits: 55550000 matches, 5550000 is too short. A different area code or an extra
// digit at the end breaks the match, and two values without digits are not the same number.
TEST(LeadPhoneLookupTest, NumbersMatchByTheirDigits)
{
    const struct {
        const char *sStored;
        const char *sDialled;
        bool bSame;
    } vCases[] = {
        {"11955550000", "11955550000", true},
        {"(11) 95555-0000", "11955550000", true},
        {"+55 11 95555-0000", "11955550000", true},
        {"955550000", "11955550000", true},
        {"55550000", "11955550000", true},
        {"5550000", "11955550000", false},
        {"0000", "11955550000", false},
        {"119555500001", "11955550000", false},
        {"21955550000", "11955550000", false},
        {"", "11955550000", false},
        {"abc", "", false},
    };
    for (const auto &c : vCases) {
        SCOPED_TRACE(std::string(c.sStored) + " / " + c.sDialled);
        EXPECT_EQ(LeadPhoneLookup::SameNumber(QString::fromLatin1(c.sStored), QString::fromLatin1(c.sDialled)), c.bSame);
        EXPECT_EQ(LeadPhoneLookup::SameNumber(QString::fromLatin1(c.sDialled), QString::fromLatin1(c.sStored)), c.bSame);
    }
}

TEST(LeadPhoneLookupTest, OneRowPerWorkableLeadAtItsFirstMatchingPhone)
{
    QList<QStringList> vTable;
    std::vector<TCRMGenericDBInfo> vFlags;
    // A cell holds id#number pairs parted by a bar. Lead 1 matches at 12 and 13 and must give one
    // row, with 12; lead 2 matches at 22 by its last nine digits; lead 3 has the number but is not
    // workable; lead 4 has another number.
    const char *const phones[] = {"11#1133330000|12#+5511955550000|13#11955550000", "21#bad|22#955550000",
                                  "31#11955550000", "41#1133330000"};
    for (int k = 0; k < 4; ++k) {
        QStringList v = Row(k + 1).vCells;
        v[LEADS_LIST_TELEFONES] = QString::fromLatin1(phones[k]);
        v[LEADS_LIST_FILA] = QStringLiteral(" 1 ");
        vTable.append(v);
        vFlags.push_back({false, k != 2});
    }
    const QList<QStringList> vFound = LeadPhoneLookup::LeadsWithNumber(4, vTable, vFlags, QStringLiteral("11955550000"));
    // Rows come from the last slot to the first, so lead 2 stands before lead 1. The last cell is
    // the FILA value trimmed, from " 1 " to "1".
    ASSERT_EQ(vFound.size(), 2);
    EXPECT_EQ(vFound[0], (QStringList{QStringLiteral("0000000002"), QStringLiteral("Lead 2"), QStringLiteral("22"),
                                      QStringLiteral("1")}));
    EXPECT_EQ(vFound[1][2], QStringLiteral("12"));
}

} // namespace

namespace {

TEST(LeadAutoOpenTest, OpensTheFirstUntouchedLeadWithoutAFutureAppointment)
{
    // Slots in the list's order: 1 contacted, 2 expired, 3 inactive, 4 out of
    // retries, 5 with an appointment tomorrow, 6 and 7 untouched.
    QList<QStringList> vTable;
    std::vector<TCRMGenericDBInfo> vFlags;
    std::vector<QString> vPresented;
    for (int k = 1; k <= 7; ++k) {
        QStringList v = Row(k).vCells;
        v[LEADS_LIST_CONTATADO] = k == 1 ? QStringLiteral("Y") : QStringLiteral("N");
        v[LEADS_LIST_EXPIRED] = k == 2 ? QStringLiteral("True") : QStringLiteral("False");
        v[LEADS_LIST_ACTIVE] = k == 3 ? QStringLiteral("N") : QStringLiteral("Y");
        vTable.append(v);
        vFlags.push_back({false, k != 4});
        vPresented.push_back(v[LEADS_LIST_COD]);
    }
    // Plays the part of the appointment lookup and answers yes for lead 5, which makes lead 6 the
    // first that may open.
    const auto tomorrow = [](const QString &sLeadID) { return sLeadID == QStringLiteral("0000000005"); };
    EXPECT_EQ(LeadAutoOpen::NextLeadToOpen(7, vTable, vFlags, vPresented, false, tomorrow), QStringLiteral("0000000006"));
    // A search's list is never opened by itself.
    EXPECT_TRUE(LeadAutoOpen::NextLeadToOpen(7, vTable, vFlags, vPresented, true, tomorrow).isEmpty());
    // The deciding lead hidden by the view filters: nothing opens.
    vPresented[5] = sNoOpenLeadID;
    EXPECT_TRUE(LeadAutoOpen::NextLeadToOpen(7, vTable, vFlags, vPresented, false, tomorrow).isEmpty());
    EXPECT_TRUE(LeadAutoOpen::NextLeadToOpen(5, vTable, vFlags, vPresented, false, tomorrow).isEmpty());
}

} // namespace
