#include "core/util/Util.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

TEST(Controls, DropDownWidensOnlyForLongItems)
{
    QComboBox combo;
    combo.resize(80, 24);
    combo.addItem("short");
    const int nBefore = combo.view()->minimumWidth();
    TUtil::SetComboDropDownWidth(&combo);
    EXPECT_EQ(combo.view()->minimumWidth(), nBefore);

    combo.addItem(QString(60, u'W'));
    TUtil::SetComboDropDownWidth(&combo);
    EXPECT_GE(combo.view()->minimumWidth(), combo.fontMetrics().horizontalAdvance(QString(60, u'W')) + 8);
    TUtil::SetComboDropDownWidth(nullptr);
}

TEST(Controls, LabelLinesAndRoundedEdit)
{
    QLabel label(QString(40, u'x').split(QString()).join(u' '));
    label.setWordWrap(true);
    label.setFixedWidth(60);
    EXPECT_GT(TUtil::GetLabelLineCount(&label), 1);
    QLabel single("one line");
    EXPECT_EQ(TUtil::GetLabelLineCount(&single), 1);
    EXPECT_EQ(TUtil::GetLabelLineCount(nullptr), 1);

    QLineEdit edit;
    edit.resize(100, 24);
    TUtil::RoundEditCorners(&edit);
    EXPECT_FALSE(edit.mask().isEmpty());
    EXPECT_FALSE(edit.mask().contains(QPoint(0, 0)));
    EXPECT_EQ(edit.textMargins().left(), 5);
    EXPECT_EQ(edit.textMargins().right(), 5);
}

} // namespace
