// A read rewrites a list around the rows that open view tabs hold.

#include "offline_messages/lists/HeldRowMerge.h"
#include "offline_messages/lists/MessageRow.h"

#include <gtest/gtest.h>

namespace {

// Fills only the id column; the other columns stay null strings, since these tests tell rows apart
// by id alone.
QStringList Row(const QString &sHistID)
{
    QStringList vRow(MessageRow::nColumns);
    vRow[MessageRow::hist_cod] = sHistID;
    return vRow;
}

// One list as the merge sees it: a total, the row slots and a flag pair per slot. All slots exist
// from the start, so the total, not the size of vRows, says how many are in use.
struct ListUnderTest {
    int nTotal = 0;
    QList<QStringList> vRows = QList<QStringList>(MessageRow::nSlots, QStringList(MessageRow::nColumns));
    TUnidimensionalOfflineMessageDBInfoArray vFlags = TUnidimensionalOfflineMessageDBInfoArray(MessageRow::nSlots);

    // The tests read the merged result back from this struct, so the slots have to refer to its
    // members.
    TListSlots Slots() { return {nTotal, vRows, vFlags}; }
    void Hold(int nSlot, const QString &sHistID)
    {
        vRows[nSlot] = Row(sHistID);
        // Sets both flags, bUsedByDB and bUsedByOpenedTab, as for a row that was read and is open
        // in a tab.
        vFlags[nSlot] = {true, true};
    }
    QString At(int nSlot) const { return vRows.at(nSlot).at(MessageRow::hist_cod); }
};

QList<QStringList> Read(std::initializer_list<const char *> vIds)
{
    QList<QStringList> vRows;
    for (const char *sId : vIds)
        vRows.append(Row(QString::fromLatin1(sId)));
    return vRows;
}

TEST(HeldRowMerge, RowsReadFillTheSlotsFromZeroInTheirOrder)
{
    ListUnderTest list;
    EXPECT_TRUE(MergeReadRows(list.Slots(), Read({"11", "12", "13"}), false, 0));
    EXPECT_EQ(list.nTotal, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.At(i), QString::number(11 + i));
        EXPECT_TRUE(list.vFlags[i].bUsedByDB);
    }
}

TEST(HeldRowMerge, HeldRowsKeepTheirSlotsAndTheReadFlowsAroundThem)
{
    ListUnderTest list;
    list.nTotal = 9;
    for (int i = 0; i < 9; ++i)
        list.vRows[i] = Row(QStringLiteral("old%1").arg(i));
    list.Hold(3, QStringLiteral("held3"));
    list.Hold(7, QStringLiteral("held7"));
    // Ids 1, 2 and 3 go to slots 0 to 2, slot 3 is held, and 4 and 5 go to slots 4 and 5. Slot 6
    // stays empty and slot 7 is held, so the total is 8, one past the last held slot, though only
    // seven rows have an id.
    MergeReadRows(list.Slots(), Read({"1", "2", "3", "4", "5"}), true, 2);
    EXPECT_EQ(list.nTotal, 8);
    const QStringList vExpected{"1", "2", "3", "held3", "4", "5", "", "held7"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(list.At(i), vExpected.at(i)) << i;
    EXPECT_FALSE(list.vFlags[6].bUsedByDB);
    EXPECT_TRUE(list.vFlags[3].bUsedByOpenedTab);
    EXPECT_EQ(list.At(8), QString()) << "a row the read did not return is emptied";
}

TEST(HeldRowMerge, AnEmptyReadKeepsHeldRowsAndEmptiesTheRest)
{
    struct Case {
        const char *sName;
        bool bHeld;
        int nExpectedTotal;
    };
    // With slot 4 held the total stays 5, although slots 0 to 3 are emptied; with nothing held it
    // falls to 0.
    for (const Case &c : {Case{"held", true, 5}, Case{"nothing held", false, 0}}) {
        ListUnderTest list;
        list.nTotal = 5;
        for (int i = 0; i < 5; ++i)
            list.vRows[i] = Row(QStringLiteral("old%1").arg(i));
        if (c.bHeld)
            list.Hold(4, QStringLiteral("held4"));
        EXPECT_TRUE(MergeReadRows(list.Slots(), {}, c.bHeld, c.bHeld ? 1 : 0)) << c.sName;
        EXPECT_EQ(list.nTotal, c.nExpectedTotal) << c.sName;
        EXPECT_EQ(list.At(0), QString()) << c.sName;
        EXPECT_EQ(list.At(4), c.bHeld ? QStringLiteral("held4") : QString()) << c.sName;
    }
}

TEST(HeldRowMerge, RowsBeyondTheCapacityAreDroppedNotWrittenOutside)
{
    ListUnderTest list;
    list.nTotal = 2;
    list.Hold(0, QStringLiteral("held0"));
    list.Hold(1, QStringLiteral("held1"));
    QList<QStringList> vRead;
    // As many rows as there are slots, while two slots are held: the last two rows read find no
    // place. Row 0 lands in slot 2, so the last slot gets the row numbered nSlots - 3.
    for (int i = 0; i < MessageRow::nSlots; ++i)
        vRead.append(Row(QString::number(i)));
    MergeReadRows(list.Slots(), vRead, true, 1);
    EXPECT_EQ(list.vRows.size(), MessageRow::nSlots);
    EXPECT_EQ(list.nTotal, MessageRow::nSlots);
    EXPECT_EQ(list.At(0), QStringLiteral("held0"));
    EXPECT_EQ(list.At(MessageRow::nSlots - 1), QString::number(MessageRow::nSlots - 3));
}

} // namespace
