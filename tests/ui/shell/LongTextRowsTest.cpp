#include "ui/shell/layout/LongTextRows.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Rows 1 to 3 under a title row: a text of 47 characters keeps its row, one
// of 48 or more wraps and grows it, in whichever column it stands.
TEST(LongTextRowsTest, RowsWithATextOf48CharactersOrMoreWrapAndGrow)
{
    QTableWidget grid(4, 2);
    grid.setColumnWidth(0, 120);
    grid.setColumnWidth(1, 120);
    const QString sWords = QStringLiteral("palavra ").repeated(6);
    const QList<QStringList> vRows{{sWords.left(47), QStringLiteral("curto")},
                                   {QStringLiteral("curto"), sWords.left(48)},
                                   {sWords.left(40), sWords.left(40)}};
    for (int r = 0; r < vRows.size(); ++r)
        for (int c = 0; c < 2; ++c)
            grid.setItem(r + 1, c, new QTableWidgetItem(vRows[r][c]));
    const int nPlain = grid.rowHeight(1);

    LongTextRows::Wrap(grid, vRows, 1);

    EXPECT_TRUE(grid.wordWrap());
    EXPECT_EQ(grid.rowHeight(0), nPlain);
    EXPECT_EQ(grid.rowHeight(1), nPlain);
    EXPECT_GT(grid.rowHeight(2), nPlain);
    EXPECT_EQ(grid.rowHeight(3), nPlain);
}

} // namespace
