#include "platform/ui/controls/DroppedList.h"
#include "platform/ui/input/ActionClicks.h"
#include "platform/ui/look/ApplicationStyle.h"

#include "support/DroppedListClicks.h"
#include "support/WindowClicks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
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

// The program drops no list while the agent types in another field. A list
// that would drop over the field she goes to next opens above its box, so
// that her click on that field lands there and picks nothing unseen.
TEST(DroppedList, NoListIsDroppedWhileTheAgentTypesNorOverTheFieldSheGoesToNext)
{
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    WindowClicks::Click(f.beside);
    ASSERT_TRUE(f.beside->hasFocus());
    DroppedList::Open(f.list);
    EXPECT_FALSE(f.Down()) << "dropped while the agent types beside it";

    f.list->move(10, 300);
    f.below->move(10, 330);
    QWidget::setTabOrder(f.list, f.below);
    f.list->setFocus();
    DroppedList::Open(f.list);
    ASSERT_TRUE(f.Down());
    const QWidget *popup = f.list->view()->window();
    EXPECT_LE(popup->mapToGlobal(QPoint(0, popup->height())).y(), f.list->mapToGlobal(QPoint(0, 0)).y() + 1)
        << "the list did not open above its box";
    WindowClicks::Click(f.below);
    QTest::qWait(50);
    EXPECT_FALSE(f.Down());
    EXPECT_EQ(f.list->currentIndex(), -1) << "the click picked an item unseen";
    EXPECT_TRUE(f.below->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("123"));
    EXPECT_EQ(f.below->text(), QStringLiteral("123"));
}

// A click on an action control while the dropped list is down puts the list
// away and acts once, two in a row: a button, a tool button, a link.
TEST(DroppedList, AClickOnAnActionControlWhileTheListIsDownActsOnce)
{
    ActionClicks::Install();
    Form f;
    int nClicks = 0;
    auto *push = new QPushButton(QStringLiteral("Finalizar"), &f.window);
    QObject::connect(push, &QPushButton::clicked, push, [&] { ++nClicks; });
    auto *tool = new QToolButton(&f.window);
    QObject::connect(tool, &QToolButton::clicked, tool, [&] { ++nClicks; });
    auto *link = new QLabel(QStringLiteral("<a href=\"add\">+ Adicionar</a>"), &f.window);
    QObject::connect(link, &QLabel::linkActivated, link, [&] { ++nClicks; });
    const std::pair<const char *, QWidget *> vControls[] = {{"button", push}, {"tool button", tool}, {"link", link}};
    for (const auto &[sKind, control] : vControls) {
        control->setGeometry(200, 300, 120, 30);
        control->hide();
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    for (const auto &[sKind, control] : vControls) {
        SCOPED_TRACE(sKind);
        control->show();
        nClicks = 0;
        for (int n = 1; n <= 2; ++n) {
            f.list->clear();
            f.list->addItems({QStringLiteral("Específico"), QStringLiteral("Grupo")});
            DroppedList::Open(f.list);
            ASSERT_TRUE(f.Down());
            // The agent's hand comes after the list's window has taken the keys.
            const QWindow *listWindow = f.list->view()->window()->windowHandle();
            ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == listWindow; }));
            WindowClicks::Click(control, QPoint(20, 15));
            EXPECT_TRUE(QTest::qWaitFor([&] { return nClicks == n; }, 1000)) << n;
            EXPECT_FALSE(f.Down());
            Settle();
        }
        EXPECT_EQ(nClicks, 2);
        control->hide();
    }
}

// A double click on a button whose click drops a list (a new record opening
// with its type list down) clicks once and leaves the list down: its second
// press ends the click, it is no press aimed elsewhere.
TEST(DroppedList, TheSecondPressOfTheDoubleClickThatDroppedTheListLeavesItDown)
{
    ActionClicks::Install();
    Form f;
    auto *add = new QPushButton(QStringLiteral("+"), &f.window);
    add->setGeometry(200, 300, 120, 30);
    add->show();
    int nClicks = 0;
    QObject::connect(add, &QPushButton::clicked, add, [&] {
        ++nClicks;
        f.list->clear();
        f.list->addItems({QStringLiteral("Pessoa Física"), QStringLiteral("Pessoa Jurídica")});
        f.list->setCurrentIndex(0);
        DroppedList::Open(f.list);
    });
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    for (int n = 1; n <= 2; ++n) {
        WindowClicks::DoubleClick(add);
        QTest::qWait(50);
        EXPECT_EQ(nClicks, n);
        EXPECT_TRUE(f.Down()) << n;
        EXPECT_EQ(f.list->currentIndex(), 0) << "nothing picked";
        QTest::keyClick(f.list->view(), Qt::Key_Escape);
        Settle();
    }
}

// Agents double-click by habit: a double click on a list's box, whether
// the program dropped the list or her first press opens it, leaves the list
// down with nothing picked, and the item she then picks is taken.
TEST(DroppedList, ADoubleClickOnTheBoxLeavesTheListDown)
{
    ActionClicks::Install();
    for (const bool bDroppedByTheProgram : {true, false}) {
        SCOPED_TRACE(bDroppedByTheProgram ? "dropped by the program" : "closed");
        Form f;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
        if (bDroppedByTheProgram)
            DroppedList::Open(f.list);
        WindowClicks::DoubleClick(f.list, QPoint(f.list->width() - 8, f.list->height() / 2));
        QTest::qWait(50);
        ASSERT_TRUE(f.Down()) << "the double click closed the list";
        EXPECT_EQ(f.list->currentIndex(), -1) << "nothing picked";
        DroppedListClicks::PickRow(f.list, 1);
        EXPECT_FALSE(f.Down());
        EXPECT_EQ(f.list->currentIndex(), 1);
        Settle();
    }
}

} // namespace
