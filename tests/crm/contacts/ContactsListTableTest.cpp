/*
 * Checks where a new read puts its rows in the contacts table when some rows are held by an opened
 * tab. Each test fills the table with a first Place that has no holds, marks rows as held by hand,
 * places a second read and then looks at the indexes, the total and the bUsedByDB flags. The ids
 * of the two reads do not overlap, so a cell tells which read wrote it.
 */
#include "crm/contacts/list/ContactsListTable.h"

#include <gtest/gtest.h>

namespace {

QStringList Row(int nId)
{
    QStringList vRow(nContactsListColumns);
    vRow[CONTACTS_LIST_COD] = ContactsListTable::TenDigits(QString::number(nId));
    vRow[CONTACTS_LIST_DESC01] = QStringLiteral("Contact %1").arg(nId);
    return vRow;
}

QList<QStringList> Rows(int nFirst, int nCount)
{
    QList<QStringList> vRows;
    for (int n = 0; n < nCount; ++n)
        vRows.append(Row(nFirst + n));
    return vRows;
}

TEST(ContactsListTableTest, HeldRowKeepsItsIndexWhileARereadTakesTheOthers)
{
    TContactsModule contacts;
    ContactsListTable::Place(contacts, Rows(1, 800), false, 0);
    // Ids start at 1 and indexes at 0, so index 700 holds id 701.
    contacts.MyContactsDBInfo[700].bUsedByOpenedTab = true;

    ContactsListTable::Place(contacts, Rows(5001, 10), true, 1);
    // The total is the last used index plus one, not the number of contacts: ten read rows at 0 to
    // 9 and the held one at 700 give 701.
    EXPECT_EQ(contacts.nTotalContactsList, 701);
    for (int r = 0; r < 10; ++r) {
        EXPECT_TRUE(contacts.MyContactsDBInfo[static_cast<std::size_t>(r)].bUsedByDB);
        EXPECT_EQ(contacts.vContactsList[r][CONTACTS_LIST_COD], ContactsListTable::TenDigits(QString::number(5001 + r)));
    }
    for (int r = 10; r < 700; ++r) {
        ASSERT_FALSE(contacts.MyContactsDBInfo[static_cast<std::size_t>(r)].bUsedByDB) << r;
        ASSERT_TRUE(contacts.vContactsList[r][CONTACTS_LIST_COD].isEmpty()) << r;
    }
    EXPECT_TRUE(contacts.MyContactsDBInfo[700].bUsedByDB);
    EXPECT_EQ(contacts.vContactsList[700][CONTACTS_LIST_COD], QStringLiteral("0000000701"));
    EXPECT_EQ(contacts.vContactsList[700][CONTACTS_LIST_DESC01], QStringLiteral("Contact 701"));
}

TEST(ContactsListTableTest, NewRowsFlowAroundHeldRows)
{
    struct Case {
        const char *sName;
        std::vector<int> vHeld;
        int nRead;
        int nTotal;
        std::vector<int> vReadAt; // where the read rows land, in order
    };
    // With index 1 held, three read rows go to 0, 2 and 3, and the total is 4.
    const Case vCases[] = {
        {"no view open", {}, 3, 3, {0, 1, 2}},
        {"held row inside the read", {1}, 3, 4, {0, 2, 3}},
        {"empty read keeps the held row only", {4}, 0, 5, {}},
    };
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sName);
        TContactsModule contacts;
        ContactsListTable::Place(contacts, Rows(1, 6), false, 0);
        for (const int r : c.vHeld)
            contacts.MyContactsDBInfo[static_cast<std::size_t>(r)].bUsedByOpenedTab = true;
        const QList<int> vPlacedAt =
            ContactsListTable::Place(contacts, Rows(101, c.nRead), !c.vHeld.empty(), static_cast<int>(c.vHeld.size()));
        EXPECT_EQ(vPlacedAt, QList<int>(c.vReadAt.begin(), c.vReadAt.end()));
        EXPECT_EQ(contacts.nTotalContactsList, c.nTotal);
        for (std::size_t n = 0; n < c.vReadAt.size(); ++n)
            EXPECT_EQ(contacts.vContactsList[c.vReadAt[n]][CONTACTS_LIST_DESC01],
                      QStringLiteral("Contact %1").arg(101 + static_cast<int>(n)));
        // Gaps below the total do not count as shown: in the last case only index 4 of the five is
        // in use, so the sum is 1.
        int nShown = 0;
        for (int r = 0; r < contacts.nTotalContactsList; ++r)
            nShown += contacts.MyContactsDBInfo[static_cast<std::size_t>(r)].bUsedByDB ? 1 : 0;
        EXPECT_EQ(nShown, c.nRead + static_cast<int>(c.vHeld.size()));
    }
}

} // namespace
