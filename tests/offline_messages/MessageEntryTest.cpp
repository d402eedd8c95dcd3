/*
 * Fills a list entry with an unread message, marks it read and checks the subject's font: bold has
 * to go, while the strike-out has to match the deleted flag.
 */
#include "offline_messages/tab/list/MessageEntry.h"

#include <QLabel>

#include <gtest/gtest.h>

// Selecting an unread message shows it read; a deleted one stays struck out.
TEST(MessageEntry, ReadingKeepsTheStrikeOutOfADeletedMessageOnly)
{
    for (const bool bDeleted : {true, false}) {
        SCOPED_TRACE(bDeleted ? "deleted" : "not deleted");
        QWidget parent;
        MessageEntry entry(&parent, 320, {}, {});
        TOfflineMessageEntry row;
        row.nRow = 0;
        row.inputs.bRead = false;
        row.inputs.bDeleted = bDeleted;
        entry.Fill(row);
        // Changes the look of an entry already filled, without a second Fill, so the strike-out
        // set there has to survive it.
        entry.ShowRead();
        const auto *subject = entry.findChild<QLabel *>(QStringLiteral("lblSubject"));
        ASSERT_NE(subject, nullptr);
        EXPECT_FALSE(subject->font().bold());
        EXPECT_EQ(subject->font().strikeOut(), bDeleted);
    }
}
