/*
 * Applies the TUtil helpers for combo boxes, labels, edits and radio buttons to real Qt widgets
 * and reads the effect back from Qt, as sizes, masks or checked states. Widgets need a running
 * QApplication, so one has to exist before these tests start. Three of the helpers are also called
 * with a null pointer, which they have to accept without effect.
 */
#include "core/util/Util.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QRadioButton>
#include <QTest>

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
    // Sixty wide letters cannot fit the 80-pixel box, so the list has to grow to the text plus 8
    // pixels. This is a lower bound because frame and scroll bar widths depend on the style.
    EXPECT_GE(combo.view()->minimumWidth(), combo.fontMetrics().horizontalAdvance(QString(60, u'W')) + 8);
    TUtil::SetComboDropDownWidth(nullptr);
}

// The open list of a fixed choice is drawn as a menu, that of a typed one
// as list items: the longest item, with its picture, fits either whole.
TEST(Controls, TheWidenedDropDownShowsItsLongestItemWhole)
{
    QPixmap picture(17, 17);
    picture.fill(Qt::darkGreen);
    const QString sLong = QStringLiteral("  Maria Aparecida dos Santos Figueiredo de Albuquerque Cavalcanti");
    struct TCase {
        const char *sName;
        bool bIcon;
        int nItems;
        bool bEditable;
    };
    for (const TCase &c : {TCase{"text", false, 3, false}, TCase{"status picture", true, 3, false},
                           TCase{"status picture and scroll bar", true, 40, false},
                           TCase{"typed, status picture", true, 3, true},
                           TCase{"typed, status picture and scroll bar", true, 40, true}}) {
        SCOPED_TRACE(c.sName);
        QComboBox combo;
        combo.setEditable(c.bEditable);
        combo.setGeometry(0, 0, 120, 24);
        const QIcon icon = c.bIcon ? QIcon(picture) : QIcon();
        // Adds one item fewer than nItems, so the long text becomes the last one, at index nItems
        // - 1, which is the index measured below.
        for (int n = 1; n < c.nItems; ++n)
            combo.addItem(icon, QStringLiteral("  Ana %1").arg(n));
        combo.addItem(icon, sLong);
        combo.show();
        TUtil::SetComboDropDownWidth(&combo);
        combo.showPopup();
        QAbstractItemView *view = combo.view();
        // The viewport has its real width only once the popup is on screen; measuring sooner could
        // compare against an outdated size.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        int nNeeded = 0;
        if (c.bEditable) {
            nNeeded = view->sizeHintForIndex(combo.model()->index(c.nItems - 1, combo.modelColumn())).width();
        } else {
            // Builds the same entry in a real menu to learn its width. It is made checkable
            // because the room for a check mark counts towards the width of the entry.
            QMenu menu;
            menu.setFont(combo.font());
            QAction *item = menu.addAction(icon, sLong);
            item->setCheckable(true);
            nNeeded = menu.actionGeometry(item).width();
        }
        // The viewport leaves out the scroll bar, so the cases with 40 items pass only if its
        // width was added to the list.
        EXPECT_GE(view->viewport()->width(), nNeeded);
        combo.hidePopup();
    }
}

TEST(Controls, LabelLinesAndRoundedEdit)
{
    // Splitting at an empty text separates the letters, and joining them with blanks gives the
    // label places to wrap within its 60 pixels.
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
    // The corner pixel is outside the mask, so it is neither drawn nor clickable.
    EXPECT_FALSE(edit.mask().contains(QPoint(0, 0)));
    EXPECT_EQ(edit.textMargins().left(), 5);
    EXPECT_EQ(edit.textMargins().right(), 5);
}

// A group of sibling radio buttons: the checked one stays checked under a
// plain setChecked(false), so a cleared form would still carry the choice.
TEST(Controls, UncheckClearsTheCheckedRadioOfItsGroupAndKeepsTheGroup)
{
    QWidget parent;
    auto *first = new QRadioButton(&parent);
    auto *second = new QRadioButton(&parent);
    second->setChecked(true);
    second->setChecked(false);
    ASSERT_TRUE(second->isChecked());

    TUtil::Uncheck(second);
    EXPECT_FALSE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
    // Qt keeps the checked button of an exclusive group checked, so exclusivity has to be in force
    // again after the clearing. Otherwise checking first and then second below would leave both
    // checked.
    EXPECT_TRUE(second->autoExclusive());

    first->setChecked(true);
    second->setChecked(true);
    EXPECT_FALSE(first->isChecked());
    TUtil::Uncheck(nullptr);
}

} // namespace
