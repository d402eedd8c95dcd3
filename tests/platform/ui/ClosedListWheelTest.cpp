#include "platform/ui/controls/ClosedListWheel.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

namespace {

// One notch of the wheel, down, over the middle of a widget, as the window
// system delivers it: to the window, which hands it to the widget under the
// pointer after Qt has given the focus to a widget that takes it by the wheel.
void TurnWheel(QWidget *widget)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWindow *window = widget->window()->windowHandle();
    const QPointF global = widget->mapToGlobal(at);
    QWheelEvent wheel(window->mapFromGlobal(global), global, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(window, &wheel);
}

// A tall form in a scroll box: a field at the top, a list half-way down.
struct TallForm {
    QScrollArea scroll;
    QLineEdit *field = nullptr;
    QComboBox *combo = nullptr;

    TallForm()
    {
        auto *form = new QWidget;
        auto *column = new QVBoxLayout(form);
        field = new QLineEdit(form);
        column->addWidget(field);
        column->addSpacing(600);
        combo = new QComboBox(form);
        combo->addItems({QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três")});
        combo->setCurrentIndex(0);
        column->addWidget(combo);
        column->addSpacing(600);
        scroll.setWidget(form);
        scroll.resize(300, 400);
        scroll.show();
    }
};

TEST(ClosedListWheel, TheWheelOverAClosedListScrollsTheFormUntilTheListIsClickedInto)
{
    ClosedListWheel::Install();
    TallForm f;
    QScrollArea &scroll = f.scroll;
    QComboBox *combo = f.combo;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scroll));
    scroll.verticalScrollBar()->setValue(400);
    scroll.setFocus();

    TurnWheel(combo);
    EXPECT_EQ(combo->currentIndex(), 0) << "the choice stays";
    EXPECT_GT(scroll.verticalScrollBar()->value(), 400) << "the form scrolls";

    QTest::mouseClick(combo, Qt::LeftButton);
    combo->hidePopup();
    ASSERT_TRUE(combo->hasFocus());
    TurnWheel(combo);
    EXPECT_EQ(combo->currentIndex(), 1) << "a list the agent clicked into takes the wheel";
}

// A list that holds the focus without the agent having clicked into it: the
// program put it there (a new contact's first list), or Qt moved it there when
// the field that had it was hidden with its page. Scrolling the form over it
// leaves the choice alone.
TEST(ClosedListWheel, AListFocusedWithoutAClickStillLetsTheFormScroll)
{
    ClosedListWheel::Install();
    for (const bool bByHiding : {false, true}) {
        TallForm f;
        QScrollArea &scroll = f.scroll;
        QComboBox *combo = f.combo;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&scroll));
        if (bByHiding) {
            QTest::mouseClick(f.field, Qt::LeftButton);
            ASSERT_TRUE(f.field->hasFocus());
            f.field->hide();
        } else {
            combo->setFocus();
        }
        ASSERT_TRUE(combo->hasFocus()) << bByHiding;
        scroll.verticalScrollBar()->setValue(400);

        TurnWheel(combo);
        EXPECT_EQ(combo->currentIndex(), 0) << "the choice stays; by hiding " << bByHiding;
        EXPECT_GT(scroll.verticalScrollBar()->value(), 400) << "the form scrolls; by hiding " << bByHiding;
    }
}

} // namespace
