#include "platform/ui/ClosedListWheel.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// One notch of the wheel, down, over the middle of a widget, as the mouse
// turns it: Qt hands such a turn first to a widget that takes focus by the wheel.
void TurnWheel(QWidget *widget)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Handed to the application as the window system hands it: sendEvent would clear the flag.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(widget, &wheel);
}

// A tall form in a scroll box, with a list half-way down.
TEST(ClosedListWheel, TheWheelOverAClosedListScrollsTheFormUntilTheListIsClickedInto)
{
    ClosedListWheel::Install();
    QScrollArea scroll;
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->addSpacing(600);
    auto *combo = new QComboBox(form);
    combo->addItems({QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três")});
    combo->setCurrentIndex(0);
    column->addWidget(combo);
    column->addSpacing(600);
    scroll.setWidget(form);
    scroll.resize(300, 400);
    scroll.show();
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

} // namespace
