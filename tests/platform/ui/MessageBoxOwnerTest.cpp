// Where a message box opens: over the window it belongs to, kept above the
// way that window is, also where the window manager activated no window.

#include "platform/ui/notices/WidgetNotifier.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>

#include <gtest/gtest.h>


namespace {

struct TShownBox {
    QWidget *owner = nullptr;
    bool bAbove = false;
    QRect place;
};

// Shows an error box the way the program does and answers it, telling what it was.
TShownBox ShowAndAnswerABox()
{
    TShownBox shown;
    QTimer::singleShot(0, [&shown] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible()) {
                shown = {box->parentWidget(), box->windowFlags().testFlag(Qt::WindowStaysOnTopHint), box->geometry()};
                box->done(QMessageBox::Ok);
            }
    });
    WidgetNotifier notifier;
    notifier.ShowMessage(Notifier::MessageKind::Error, QStringLiteral("Kyt Agent"), QStringLiteral("1019 - "));
    return shown;
}

// The small windows of the login side are frameless and kept above; a window
// manager may leave them unactivated. Their boxes still open over them and
// above them, not at the screen's edge behind them; a box of a program with no
// window (a second start) stays above the other programs' windows.
TEST(MessageBoxOwner, ABoxOpensOverAndAboveTheWindowTheWindowManagerLeftUnactivated)
{
    QWidget mainWindow;
    QDialog small(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    const struct {
        const char *sCase;
        std::vector<QWidget *> vShown;
        QWidget *owner;
    } vCases[] = {{"the small window over the main one", {&mainWindow, &small}, &small},
                  {"no window", {}, nullptr}};
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.sCase);
        mainWindow.hide();
        small.hide();
        for (QWidget *window : c.vShown) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        // As the window manager leaves them: none active.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(nullptr);
        QT_WARNING_POP
        ASSERT_EQ(QApplication::activeWindow(), nullptr);
        const TShownBox shown = ShowAndAnswerABox();
        EXPECT_EQ(shown.owner, c.owner);
        EXPECT_TRUE(shown.bAbove);
    }
}

// A frameless small window shown again after the typed login stands where the
// program put it while its native window still reads the screen's corner: the
// box opens centred over the window all the same, not at the screen's left.
TEST(MessageBoxOwner, ABoxOpensCentredOverItsWindowWhereverTheNativeWindowSaysItIs)
{
    QDialog small(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    small.resize(300, 400);
    small.move(400, 150);
    small.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&small));
    const QRect window = small.geometry();
    ASSERT_EQ(window.topLeft(), QPoint(400, 150));
    small.windowHandle()->setPosition(0, 0);
    const TShownBox shown = ShowAndAnswerABox();
    ASSERT_EQ(shown.owner, &small);
    EXPECT_LE((shown.place.center() - window.center()).manhattanLength(), 4);
}

} // namespace
