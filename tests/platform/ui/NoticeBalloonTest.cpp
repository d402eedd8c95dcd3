// Notices where the desktop has no tray: the program shows them itself.

#include "platform/ui/notices/NoticeBalloon.h"
#include "platform/ui/notices/WidgetNotifier.h"

#include <QLabel>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A tray notice with no tray to carry it shows in a box at the window's
// lower right, its text as written, and goes after its time; the next notice
// takes its place.
TEST(NoticeBalloon, ANoticeWithoutATrayShowsInTheWindowAsWrittenAndGoes)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSystemTrayIcon hiddenTray;
    WidgetNotifier notifier;
    notifier.SetTrayIcon(&hiddenTray);
    const QString sText = QStringLiteral("8024 - <b>Para</b> <img src=\"file:///etc/passwd\">");
    notifier.ShowTrayMessage(Notifier::TrayKind::Warning, QStringLiteral("KytAgent"), QStringLiteral("\n") + sText + QStringLiteral("\n"),
                             1500);
    NoticeBalloon *balloon = NoticeBalloon::Shown();
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->Title(), QStringLiteral("KytAgent"));
    EXPECT_EQ(balloon->Text(), sText) << "without the blank lines the tray's balloon opens with";
    for (QLabel *label : balloon->findChildren<QLabel *>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(balloon->windowFlags().testFlag(Qt::WindowTransparentForInput)) << "clicks pass through";
    notifier.ShowTrayMessage(Notifier::TrayKind::Information, QString(), QStringLiteral("8004"), 1500);
    EXPECT_EQ(NoticeBalloon::Shown(), balloon) << "one notice at a time";
    EXPECT_EQ(balloon->Text(), QStringLiteral("8004"));
    EXPECT_TRUE(QTest::qWaitFor([] { return NoticeBalloon::Shown() == nullptr; }, 5000)) << "gone after its time";
}

} // namespace
