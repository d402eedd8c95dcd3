#include "platform/ui/controls/DroppedList.h"
#include "platform/ui/look/ApplicationStyle.h"

#include "support/DroppedListClicks.h"
#include "support/WindowClicks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A form with a list the program drops down, a text field beside it and one
// far below it that its drop-down never reaches.
struct Form {
    QWidget window;
    QComboBox *list = new QComboBox(&window);
    QLineEdit *beside = new QLineEdit(&window);
    QLineEdit *below = new QLineEdit(&window);

    Form()
    {
        // The program's own style: its lists drop down below their box.
        ApplicationStyle::Install();
        window.resize(400, 600);
        list->setGeometry(10, 10, 150, 24);
        list->addItems({QStringLiteral("Específico"), QStringLiteral("Grupo")});
        list->setCurrentIndex(-1);
        beside->setGeometry(200, 10, 150, 24);
        below->setGeometry(10, 500, 150, 24);
        window.show();
    }

    bool Down() const { return list->view()->isVisible(); }
};

void Settle()
{
    QTest::qWait(QApplication::doubleClickInterval() + 50);
}

// While the list the program dropped is down, the agent's click lands where
// she aimed: on its box it leaves the list open; on a field it puts the list
// away and the field takes the focus and her typing. Nothing is picked
// unseen, and the list the agent put away is not dropped again by the
// program until its items change.
TEST(DroppedList, TheClickWhileTheDroppedListIsDownLandsWhereTheAgentAimed)
{
    enum class Aim { Box, Field };
    const std::pair<const char *, Aim> vAims[] = {{"its box", Aim::Box}, {"a field", Aim::Field}};
    for (const auto &[sAim, tAim] : vAims) {
        SCOPED_TRACE(sAim);
        Form f;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
        DroppedList::Open(f.list);
        ASSERT_TRUE(f.Down());
        if (tAim == Aim::Box) {
            DroppedListClicks::ClickTheBox(f.list);
            EXPECT_TRUE(f.Down()) << "the first click on the box closed the list";
            QTest::keyClick(f.list->view(), Qt::Key_Escape);
        } else {
            WindowClicks::Click(f.below);
            QTest::qWait(50);
            EXPECT_FALSE(f.Down());
            EXPECT_TRUE(f.below->hasFocus());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("nota"));
            EXPECT_EQ(f.below->text(), QStringLiteral("nota"));
        }
        EXPECT_EQ(f.list->currentIndex(), -1) << "nothing picked";

        Settle();
        f.list->setFocus();
        DroppedList::Open(f.list);
        EXPECT_FALSE(f.Down()) << "dropped again after the agent put it away";
        // New items are a new choice.
        f.list->clear();
        f.list->addItems({QStringLiteral("Específico")});
        DroppedList::Open(f.list);
        EXPECT_TRUE(f.Down());
        f.list->hidePopup();
    }
}

// The program drops no list while the agent types in a field, nor over the
// field she types in next; a list whose next stop is another list drops over
// the fields beyond it.
TEST(DroppedList, NoListIsDroppedOverTheNextFieldOrWhileTheAgentTypes)
{
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    WindowClicks::Click(f.beside);
    ASSERT_TRUE(f.beside->hasFocus());
    DroppedList::Open(f.list);
    EXPECT_FALSE(f.Down()) << "dropped while the agent types beside it";

    f.list->setFocus();
    f.below->move(10, 40);
    QWidget::setTabOrder(f.list, f.below);
    DroppedList::Open(f.list);
    EXPECT_FALSE(f.Down()) << "dropped over the field she goes to next";
    f.below->setEnabled(false);
    DroppedList::Open(f.list);
    EXPECT_TRUE(f.Down()) << "a disabled field takes no typing";
    f.list->hidePopup();

    f.below->setEnabled(true);
    auto *nextList = new QComboBox(&f.window);
    nextList->setGeometry(200, 40, 150, 24);
    nextList->show();
    QWidget::setTabOrder(f.list, nextList);
    f.list->clear();
    f.list->addItems({QStringLiteral("Específico"), QStringLiteral("Grupo")});
    DroppedList::Open(f.list);
    EXPECT_TRUE(f.Down()) << "the next stop is a list, not the field under the drop-down";
    f.list->hidePopup();
}

} // namespace
