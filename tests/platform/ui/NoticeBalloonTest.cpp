// Notices where the desktop has no tray: the program shows them itself.

#include "platform/ui/notices/NoticeBalloon.h"
#include "platform/ui/notices/WidgetNotifier.h"
#include "support/ProgramSkin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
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

// The agent answers a question box with the mouse while a notice comes up:
// the notice came up over the box's lower right, on its Sim and Não buttons,
// where the click landed on it. Whether the notice comes while the box is
// open or the box opens over the notice, the notice stands clear of the box
// and the click at the Sim button answers the box.
TEST(NoticeBalloon, ANoticeNeverStandsOverTheButtonsOfAnOpenBox)
{
    const struct {
        const char *sCase;
        QSize windowSize;
        bool bNoticeFirst;
    } vCases[] = {{"a notice while the box is open", {780, 560}, false},
                  {"a box opened over the notice", {460, 240}, true}};
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.sCase);
        QWidget window;
        window.setGeometry(QRect(QPoint(10, 10), c.windowSize));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QSystemTrayIcon hiddenTray;
        WidgetNotifier notifier;
        notifier.SetTrayIcon(&hiddenTray);
        const auto showNotice = [&notifier] {
            notifier.ShowTrayMessage(Notifier::TrayKind::Information, QStringLiteral("Kyt Agent"),
                                     QStringLiteral("\n3170 - Atenção, seu tempo de pausa esgotou, você ja encontra-se disponível."),
                                     5000);
        };
        if (c.bNoticeFirst)
            showNotice();
        bool bClicked = false;
        QRect boxPlace;
        QRect noticePlace;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // Whatever happens below, the box does not stay open.
            const auto closeBox = qScopeGuard([box] {
                if (box->isVisible())
                    box->done(QMessageBox::Cancel);
            });
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
            if (!c.bNoticeFirst)
                showNotice();
            ASSERT_NE(NoticeBalloon::Shown(), nullptr);
            boxPlace = box->frameGeometry();
            noticePlace = NoticeBalloon::Shown()->frameGeometry();
            // The click goes to whatever stands at the Sim button's place on the screen.
            const QAbstractButton *yes = box->button(QMessageBox::Yes);
            const QPoint at = yes->mapToGlobal(yes->rect().center());
            QWidget *under = QApplication::widgetAt(at);
            ASSERT_NE(under, nullptr);
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(at));
            bClicked = true;
        });
        const int nAnswer = notifier.ShowMessage(Notifier::MessageKind::QuestionYesNo, QStringLiteral("Kyt Agent"),
                                                 QStringLiteral("Deseja realmente fechar a aplicação?"));
        ASSERT_TRUE(bClicked);
        EXPECT_FALSE(noticePlace.intersects(boxPlace)) << "notice " << noticePlace.x() << "," << noticePlace.y()
                                                       << " box " << boxPlace.x() << "," << boxPlace.y();
        EXPECT_EQ(nAnswer, Notifier::ButtonYes);
        if (NoticeBalloon *shown = NoticeBalloon::Shown())
            shown->close();
        ASSERT_TRUE(QTest::qWaitFor([] { return NoticeBalloon::Shown() == nullptr; }));
    }
}

// A new chat's notice came up over the chat's Send button in the window's
// lower right corner: the agent could not see what the click would press. The
// notice stands above the window's buttons, each in sight, and a press at
// Send sends.
TEST(NoticeBalloon, ANoticeLeavesTheWindowsButtonsInSight)
{
    QWidget window;
    window.resize(800, 600);
    auto *send = new QPushButton(QStringLiteral("Enviar"), &window);
    send->setGeometry(690, 560, 100, 30);
    auto *attach = new QPushButton(QStringLiteral("Anexar"), &window);
    attach->setGeometry(690, 520, 100, 30);
    int nSent = 0;
    QObject::connect(send, &QPushButton::clicked, [&nSent] { ++nSent; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSystemTrayIcon hiddenTray;
    WidgetNotifier notifier;
    notifier.SetTrayIcon(&hiddenTray);
    notifier.ShowTrayMessage(Notifier::TrayKind::Information, QStringLiteral("KytAgent"),
                             QStringLiteral("\n6004 - Novo chat recebido!"), 5000);
    NoticeBalloon *balloon = NoticeBalloon::Shown();
    ASSERT_NE(balloon, nullptr);
    const auto closeNotice = qScopeGuard([] {
        if (NoticeBalloon *shown = NoticeBalloon::Shown())
            shown->close();
    });
    for (const QPushButton *button : {send, attach}) {
        const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_FALSE(balloon->frameGeometry().intersects(at)) << button->text().toStdString();
    }
    EXPECT_GE(balloon->frameGeometry().right(), window.mapToGlobal(QPoint(600, 0)).x()) << "still at the right";
    const QPoint at = send->mapToGlobal(send->rect().center());
    QWidget *under = QApplication::widgetAt(at);
    ASSERT_EQ(under, send);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(at));
    EXPECT_EQ(nSent, 1);
}

// Under the program's skin, the server's logout notice, whose lines break at
// "\r", came up cut off by the screen's edges or short of its last line. In
// each language it shows its two lines whole, wholly on the screen, also where
// the agent's window stands partly off the screen.
TEST(NoticeBalloon, ANoticeShowsItsLinesWholeOnTheScreen)
{
    const ProgramSkin skin;
    ASSERT_TRUE(skin.Active());
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char *sCase;
        QRect window;
    } vCases[] = {{"the window over the whole screen", desk},
                  {"the window partly off the screen", QRect(desk.right() - 300, desk.bottom() - 200, 800, 600)}};
    const QStringList vLines[] = {
        {QStringLiteral("0048 - Você foi deslogado pelo supervisor."), QStringLiteral("O Agente será finalizado.")},
        {QStringLiteral("0048 - You Logged Out By The Supervisor."), QStringLiteral("The Agent will be closed.")},
        {QStringLiteral("0048 - Usted ha sido desconectado por el supervisor ."), QStringLiteral("El agente se finalizará.")}};
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.sCase);
        QWidget window;
        window.setGeometry(c.window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QSystemTrayIcon hiddenTray;
        WidgetNotifier notifier;
        notifier.SetTrayIcon(&hiddenTray);
        for (const QStringList &lines : vLines) {
            SCOPED_TRACE(lines.first().toStdString());
            notifier.ShowTrayMessage(Notifier::TrayKind::Warning, QStringLiteral("Kyt Agent - Em Pausa Banheiro"),
                                     QStringLiteral("\r\n") + lines.join(u'\r'), 5000);
            NoticeBalloon *balloon = NoticeBalloon::Shown();
            ASSERT_NE(balloon, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(balloon));
            EXPECT_EQ(balloon->Text().toStdString(), lines.join(u'\n').toStdString()) << "its lines as written";
            const QRect place = balloon->frameGeometry();
            EXPECT_TRUE(desk.contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
            for (const QLabel *label : balloon->findChildren<QLabel *>()) {
                if (label->isHidden())
                    continue;
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
                EXPECT_TRUE(balloon->rect().contains(label->geometry())) << label->text().toStdString();
            }
        }
        NoticeBalloon::Shown()->close();
        ASSERT_TRUE(QTest::qWaitFor([] { return NoticeBalloon::Shown() == nullptr; }));
    }
}

} // namespace

namespace {

// At the server's logout the closing steps' notice takes the place of 0048
// while the program goes on closing without coming back to its loop: the
// new notice is drawn at once, whole, not the old text cut to the new size.
TEST(NoticeBalloon, ANoticeThatTakesAnothersPlaceIsDrawnAtOnce)
{
    const ProgramSkin skin;
    ASSERT_TRUE(skin.Active());
    QSystemTrayIcon hiddenTray;
    WidgetNotifier notifier;
    notifier.SetTrayIcon(&hiddenTray);
    const auto closeNotice = qScopeGuard([] {
        if (NoticeBalloon *shown = NoticeBalloon::Shown())
            shown->close();
    });
    notifier.ShowTrayMessage(Notifier::TrayKind::Warning, QStringLiteral("Kyt Agent - Em Pausa Login"),
                             QStringLiteral("\r\n0048 - Você foi deslogado pelo supervisor.\rO Agente será finalizado."), 5000);
    NoticeBalloon *balloon = NoticeBalloon::Shown();
    ASSERT_NE(balloon, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(balloon));
    QCoreApplication::processEvents();

    // What each label drew, caught as it paints, with no return to the loop.
    struct PaintedTexts : QObject {
        QStringList vTexts;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                vTexts << static_cast<QLabel *>(watched)->text();
            return false;
        }
    } painted;
    for (QLabel *label : balloon->findChildren<QLabel *>())
        label->installEventFilter(&painted);
    notifier.ShowTrayMessage(Notifier::TrayKind::Information, QStringLiteral("Kyt Agent - Em Pausa Login"),
                             QStringLiteral("Finalizando processos de Logoff..."), 5000);
    ASSERT_EQ(NoticeBalloon::Shown(), balloon) << "the same box, with the new text";
    EXPECT_TRUE(painted.vTexts.contains(QStringLiteral("Finalizando processos de Logoff...")))
        << painted.vTexts.join(QStringLiteral(" | ")).toStdString();
}

} // namespace
