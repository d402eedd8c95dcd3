// Where the timeline page puts a conversation's messages.

#include "offline_messages/preview/MessageTimeline.h"
#include "offline_messages/tab/attachments/AttachmentTag.h"
#include "offline_messages/tab/preview/MessageTimelinePage.h"

#include "core/records/Variables.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "ui/texts/LayoutRules.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

namespace {

// Finds the tag by object name as a plain QWidget and casts it. The cast checks nothing at run
// time, so the name must belong to an AttachmentTag; an unknown name gives null, which callers
// must test before use.
AttachmentTag *Tag(QWidget &page, const char *sName)
{
    return static_cast<AttachmentTag *>(page.findChild<QWidget *>(QString::fromLatin1(sName)));
}

using OfflineMessageTimeline::TMessage;

// Builds a message with only its time and its side set. The time stays text, as the plan reads it,
// so a test can also pass one that is no date.
TMessage At(const char *sWhen, bool bFromCustomer)
{
    TMessage message;
    message.sDateTime = QString::fromLatin1(sWhen);
    message.bFromCustomer = bFromCustomer;
    return message;
}

// The height the timeline takes in its box: 25 less, or 42 less when it is
// wider than the box and so leaves room for the box's scroll bar.
int FittedHeight(const QScrollArea &box, const QWidget &timeline)
{
    // The box's outer height is used, while the width is compared with the viewport, the part in
    // which the timeline is seen. A box 300 high gives 258 for a wider timeline and 275 for one
    // that fits.
    return box.height() - (timeline.width() > box.viewport()->width() ? 42 : 25);
}

// Bars keep the order of the messages, whichever side they stand on: indexes 0 to 2 are the
// customer's and 3 to 7 the agent's.
TEST(TimelinePlan, CustomerMessagesStandAboveAgentsBelowAndTheBusierSideSetsTheWidth)
{
    QList<TMessage> vMessages;
    for (int n = 0; n < 3; ++n)
        vMessages.append(At("2026-12-15T10:00:00", true));
    for (int n = 0; n < 5; ++n)
        vMessages.append(At("2026-12-15T11:00:00", false));
    // The last argument selects the language of the hints; 1 goes with the English words expected
    // below.
    const OfflineMessageTimeline::TPlan plan = OfflineMessageTimeline::Plan(vMessages, QDateTime::currentDateTime(), 1);
    ASSERT_EQ(plan.vBars.size(), 8);
    // Only the side with more bars counts: 5 * 225 is 1125, where all eight in one row would need
    // 1800.
    EXPECT_EQ(plan.nWidthNeeded, 5 * 225);
    EXPECT_FALSE(plan.vBars.at(0).bBelow);
    EXPECT_EQ(plan.vBars.at(0).sHint, QStringLiteral("Customer"));
    EXPECT_TRUE(plan.vBars.at(7).bBelow);
    EXPECT_EQ(plan.vBars.at(7).sHint, QStringLiteral("Agent"));
    // The tag is the message's index in the list, which leads from a bar back to its message.
    EXPECT_EQ(plan.vBars.at(7).nTag, 7);
    EXPECT_EQ(plan.vBars.at(7).sCaption, QStringLiteral("15/12/26 11:00"));
}

TEST(TimelinePlan, TheAxisSpansTheMessagesDaysWithADayEitherSide)
{
    // A fixed present makes the case with an unreadable time exact; the real clock would move
    // between the call and the comparison.
    const QDateTime tNow(QDate(2026, 12, 20), QTime(8, 0));
    // Within one day the first message sets both ends: 10:00 on the 15th gives the 14th and the
    // 16th at 10:00, and the 18:00 message does not move them. Over several days the oldest and
    // the newest each keep their own time, in whatever order they are listed.
    const struct {
        const char *sWhat;
        QList<TMessage> vMessages;
        QDateTime tFirst;
        QDateTime tLast;
    } vCases[] = {
        {"one day: the first message's time decides",
         {At("2026-12-15T10:00:00", true), At("2026-12-15T18:00:00", false)},
         QDateTime(QDate(2026, 12, 14), QTime(10, 0)), QDateTime(QDate(2026, 12, 16), QTime(10, 0))},
        {"newest first over three days",
         {At("2026-12-17T09:00:00", false), At("2026-12-15T10:00:00", true)},
         QDateTime(QDate(2026, 12, 14), QTime(10, 0)), QDateTime(QDate(2026, 12, 18), QTime(9, 0))},
        {"a time that does not read is now",
         {At("not a date", true)},
         tNow.addDays(-1), tNow.addDays(1)},
    };
    for (const auto &c : vCases) {
        const OfflineMessageTimeline::TPlan plan = OfflineMessageTimeline::Plan(c.vMessages, tNow, 0);
        EXPECT_EQ(plan.tFirst, c.tFirst) << c.sWhat;
        EXPECT_EQ(plan.tLast, c.tLast) << c.sWhat;
    }
    // An empty conversation is allowed and gives a plan without bars.
    EXPECT_TRUE(OfflineMessageTimeline::Plan({}, tNow, 0).vBars.isEmpty());
}

// A message without files keeps its count on show, grey under the plain
// arrow, and a click on it does nothing; with files the count shows a hand
// and a click lists them.
TEST(TimelinePage, TheFileCountOfAMessageWithoutFilesIsGreyAndInert)
{
    MessageTimelinePage page(nullptr);
    page.resize(700, 640);
    // The callback ignores the id and would list two files for either message. Only the message's
    // own count, 0 or 2, can therefore keep the grid shut.
    page.readFiles = [](const QString &, QList<QStringList> &vFiles) {
        vFiles = {{QStringLiteral("1"), QStringLiteral("a.pdf")}, {QStringLiteral("2"), QStringLiteral("b.pdf")}};
        return true;
    };
    page.show();
    TMessage without = At("2026-12-14T10:00:00", false);
    without.sHistID = QStringLiteral("11");
    TMessage with = At("2026-12-15T10:00:00", true);
    with.sHistID = QStringLiteral("12");
    with.nAttachments = 2;
    page.Show({without, with});
    QCoreApplication::processEvents();
    AttachmentTag *tag = Tag(page, "pnlOfflineMessageListTimelineMessageInfoAttachment");
    auto *files = page.findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageListTimelineMessageInfoAttachment"));
    ASSERT_TRUE(tag && files);
    const struct {
        int nBar;
        bool bFiles;
    } vCases[] = {{0, false}, {1, true}};
    // The message without files comes first, while the grid has not been opened yet; a grid left
    // open by the other case would hide a wrong click.
    for (const auto &c : vCases) {
        // The click goes through the mouse at the bar's own position, so it also tests how the
        // timeline finds a bar under the pointer.
        QTest::mouseClick(page.Timeline(), Qt::LeftButton, {}, page.Timeline()->BarPosition(c.nBar));
        QCoreApplication::processEvents();
        ASSERT_TRUE(tag->isVisible()) << c.nBar;
        EXPECT_EQ(tag->cursor().shape(), c.bFiles ? Qt::PointingHandCursor : Qt::ArrowCursor) << c.nBar;
        // The label inside the tag is found by its text, the tag's caption, and not by an object
        // name.
        QLabel *caption = nullptr;
        for (QLabel *label : tag->findChildren<QLabel *>())
            if (label->text() == tag->Caption())
                caption = label;
        ASSERT_NE(caption, nullptr) << c.nBar;
        // Style settings reach a widget's palette when it is polished; reading the colour earlier
        // could give the default one.
        caption->ensurePolished();
        // Lightness runs from 0 to 255. The grey of an inert count must reach 150 and the colour
        // of an active one stay below it.
        EXPECT_EQ(caption->palette().color(QPalette::WindowText).lightness() >= 150, !c.bFiles) << c.nBar;
        QTest::mouseClick(tag, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(files->isVisible(), c.bFiles) << c.nBar;
        // Opening the files gives the message the whole page, so the timeline has to be brought
        // back before another bar could be clicked.
        if (page.MessageExpanded())
            page.imgOfflineMessageListMessageCollapsedActionClick();
    }
}

TEST(TimelinePage, AChosenBarShowsItsMessageAsPlainTextAndTheHeaderGivesItThePage)
{
    MessageTimelinePage page(nullptr);
    page.resize(700, 500);
    TMessage message = At("2026-12-15T10:00:00", true);
    // Subject and body carry markup that must appear as typed. A QLabel left to detect its format
    // would render such a subject as rich text and try to load the image.
    message.sSubject = QStringLiteral("<img src=\"file:///etc/passwd\"> Pedido");
    message.sBody = QStringLiteral("<b>Olá</b>");
    message.nAttachments = 2;
    // The page is filled without being shown, so this part relies on state and texts and not on
    // painting.
    page.Show({At("2026-12-14T10:00:00", false), message});
    // The preview's message header folds before a bar is chosen: an empty message, no files; a view
    // tab's waits for its first chosen message.
    page.imgOfflineMessageListMessageCollapsedActionClick();
    EXPECT_TRUE(page.MessageExpanded());
    EXPECT_TRUE(Tag(page, "pnlOfflineMessageListTimelineMessageInfoAttachment")->Caption()
                    .endsWith(QStringLiteral("(0)")));
    page.imgOfflineMessageListMessageCollapsedActionClick();
    EXPECT_FALSE(page.MessageExpanded());
    // The second argument replaces the page's default stem, and with it the rule: a view tab's
    // message cannot be expanded until a bar has been chosen.
    MessageTimelinePage view(nullptr, QStringLiteral("View"));
    view.Show({message});
    view.imgOfflineMessageListMessageCollapsedActionClick();
    EXPECT_FALSE(view.MessageExpanded()) << "nothing to expand in a view tab before a bar is chosen";
    // Bar 1 is chosen by calling the handler directly, with the index the timeline would pass for
    // it.
    page.tlnOfflineMessageListTimelineIndicatorClick(1);
    auto *subject = page.findChild<QLabel *>(QStringLiteral("lblOfflineMessageListTimelineMessageInfoSubject"));
    ASSERT_NE(subject, nullptr);
    EXPECT_EQ(subject->textFormat(), Qt::PlainText);
    EXPECT_EQ(subject->text(), message.sSubject);
    EXPECT_EQ(page.findChild<QPlainTextEdit *>(QStringLiteral("memOfflineMessageListTimelineMessage"))->toPlainText(),
              message.sBody);
    EXPECT_TRUE(Tag(page, "pnlOfflineMessageListTimelineMessageInfoAttachment")->Caption()
                    .endsWith(QStringLiteral("(2)")));
    // The chosen bar takes the orange fill, and the agent's bar beside it stays white.
    EXPECT_EQ(page.Timeline()->BarAt(1).colours.fill, QColor(247, 149, 82));
    EXPECT_EQ(page.Timeline()->BarAt(0).colours.fill, QColor(Qt::white));
    page.imgOfflineMessageListMessageCollapsedActionClick();
    EXPECT_TRUE(page.MessageExpanded());
    page.imgOfflineMessageListMessageCollapsedActionClick();
    EXPECT_FALSE(page.MessageExpanded());
    // Two messages have the indexes 0 and 1, so 2 is the first one past the end and must leave the
    // shown message as it is.
    page.tlnOfflineMessageListTimelineIndicatorClick(2);
    EXPECT_EQ(subject->text(), message.sSubject) << "a bar that is not there changes nothing";

    // How a person checks the page, in each language.
    const char *const sLanguages[] = {"BR", "US", "ES"};
    for (int n = 0; n < 3; ++n) {
        // The language is global. SetWindowLanguage applies it to a page already built, and
        // choosing the bar again fills in the message's part under the new language.
        nLanguage = n;
        page.SetWindowLanguage();
        page.tlnOfflineMessageListTimelineIndicatorClick(1);
        page.show();
        QCoreApplication::processEvents();
        // The picture goes to the folder named by the variable, or else to the temporary folder.
        // That folder has to exist: a failed save fails the test.
        EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                         .filePath(QStringLiteral("OfflineMessageTimeline%1.png").arg(sLanguages[n]))));
    }
    // Put back because the tests that run later in this process read the same global.
    nLanguage = 0;
}

// While the timeline shows, its box takes the page and the chosen message
// keeps a compact panel at the bottom; the line stands in the middle of the
// chart. Expanded by a click on its header, or by a double click on a bar,
// the message takes the page.
TEST(TimelinePage, TheTimelineTakesThePageUntilTheMessageIsExpanded)
{
    MessageTimelinePage page(nullptr);
    page.resize(700, 640);
    page.show();
    page.Show({At("2026-12-14T10:00:00", false), At("2026-12-15T10:00:00", true)});
    QCoreApplication::processEvents();
    auto *box = page.findChild<QScrollArea *>(QStringLiteral("pnlOfflineMessageListTimeline"));
    auto *message = page.findChild<QWidget *>(QStringLiteral("pnlOfflineMessageListTimelineMessage"));
    auto *header = page.findChild<QToolButton *>(QStringLiteral("pnlOfflineMessageListMessageCollapsed"));
    ASSERT_TRUE(box && message && header);
    // The state with the timeline on show, checked twice: on the fresh page and after the message
    // was expanded and folded, which must bring back the same layout.
    const auto compact = [&] {
        QCoreApplication::processEvents();
        EXPECT_TRUE(box->isVisible());
        EXPECT_LE(message->height(), 220);
        EXPECT_GT(box->height(), message->height());
        // The bars already stand where half the chart's height less 14 puts them.
        ServiceTimeline *timeline = page.Timeline();
        // The margin is checked through its effect: the positions are noted, the expected margin
        // is set, and no bar may move. For a timeline 300 high the margin is 150 - 14 = 136.
        QList<QPoint> vAt;
        for (int n = 0; n < timeline->BarCount(); ++n)
            vAt.append(timeline->BarPosition(n));
        timeline->SetVerticalMargin(LayoutRules::Half(timeline->height()) - 14);
        for (int n = 0; n < timeline->BarCount(); ++n)
            EXPECT_EQ(timeline->BarPosition(n), vAt.at(n)) << n;
    };
    compact();
    // The bar is chosen first, so the header click that follows expands a message that has
    // content.
    QTest::mouseClick(page.Timeline(), Qt::LeftButton, {}, page.Timeline()->BarPosition(1));
    QTest::mouseClick(header, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(page.MessageExpanded());
    // In a page 640 high the expanded message must pass 400, well over the 220 it may take in the
    // compact layout.
    EXPECT_GT(message->height(), 400);
    QTest::mouseClick(header, Qt::LeftButton);
    ASSERT_FALSE(page.MessageExpanded());
    compact();
    // A double click on a bar chooses its message and gives it the page.
    QTest::mouseDClick(page.Timeline(), Qt::LeftButton, {}, page.Timeline()->BarPosition(0));
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.MessageExpanded());
    // The choice moves from bar 1 to bar 0, and bar 1 gets back the fill of a customer's bar,
    // which differs from the agent's white.
    EXPECT_EQ(page.Timeline()->BarAt(0).colours.fill, QColor(247, 149, 82));
    EXPECT_EQ(page.Timeline()->BarAt(1).colours.fill, QColor(220, 248, 198));
}

// A conversation wider than its box opens on its newest messages; the
// mouse wheel, turned over the timeline, scrolls it back and forth.
TEST(TimelinePage, TheWheelScrollsAWideTimelineSideways)
{
    MessageTimelinePage page(nullptr);
    page.resize(700, 500);
    page.show();
    // The window has to be on screen: the wheel part below needs its window handle and true global
    // positions.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QList<TMessage> vMessages;
    // Eight messages from one side, hourly from 10:00 to 17:00, need 8 * 225 = 1800, far more than
    // a page of 700. Split over both sides they would need only half of that.
    for (int n = 0; n < 8; ++n)
        vMessages.append(At(QStringLiteral("2026-12-14T1%1:00:00").arg(n).toLatin1().constData(), false));
    page.Show(vMessages);
    QCoreApplication::processEvents();
    auto *box = page.findChild<QScrollArea *>(QStringLiteral("pnlOfflineMessageListTimeline"));
    ASSERT_NE(box, nullptr);
    QScrollBar *bar = box->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "eight messages are wider than the box";
    // The starting point matters: with the bar at its end, only a turn back can move it, so the
    // test turns up first.
    ASSERT_EQ(bar->value(), bar->maximum()) << "the newest in sight";
    // Over the part of the timeline in sight, in the middle of the box.
    const auto turn = [&page, box](int nDelta) {
        // The middle of the viewport is used, because the middle of the timeline itself may be
        // scrolled out of sight.
        const QWidget *sight = box->viewport();
        const QPointF global = sight->mapToGlobal(QPointF(sight->width() / 2.0, sight->height() / 2.0));
        // Makes sure that the timeline, and no widget above it, lies under the pointer; otherwise
        // the wheel would test something else.
        EXPECT_EQ(QApplication::widgetAt(global.toPoint()), page.Timeline());
        QWindow *window = page.windowHandle();
        // The event takes the position in the window and on the screen, no pixel distance, and an
        // angle of 120, which is one notch of a common wheel.
        QWheelEvent wheel(window->mapFromGlobal(global), global, QPoint(), QPoint(0, nDelta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        // Sent to the window and not to the timeline, so that Qt picks the widget under the
        // pointer as it does for a real wheel.
        QApplication::sendEvent(window, &wheel);
        QCoreApplication::processEvents();
    };
    turn(120);
    // Only the direction is compared, since the distance of one notch may vary with the style and
    // the system.
    const int nBack = bar->value();
    EXPECT_LT(nBack, bar->maximum()) << "up goes back to older messages";
    turn(-120);
    EXPECT_GT(bar->value(), nBack) << "down comes forward again";
}

// The agent folds the timeline away with either header and brings it back
// with either; the file count belongs to a chosen message.
TEST(TimelinePage, EitherHeaderGivesTheMessageThePageOrBringsTheTimelineBack)
{
    MessageTimelinePage page(nullptr);
    page.resize(700, 500);
    TMessage message = At("2026-12-15T10:00:00", true);
    message.nAttachments = 1;
    // The customer's message with one file is bar 0, the one chosen below; the second message
    // gives the timeline a bar on the agent's side too.
    page.Show({message, At("2026-12-15T11:00:00", false)});
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto *timelineHeader = page.findChild<QToolButton *>(QStringLiteral("pnlOfflineMessageListTimelineCollapsed"));
    auto *messageHeader = page.findChild<QToolButton *>(QStringLiteral("pnlOfflineMessageListMessageCollapsed"));
    auto *count = Tag(page, "pnlOfflineMessageListTimelineMessageInfoAttachment");
    ASSERT_NE(timelineHeader, nullptr);
    ASSERT_NE(messageHeader, nullptr);
    ASSERT_NE(count, nullptr);
    auto *box = page.findChild<QScrollArea *>(QStringLiteral("pnlOfflineMessageListTimeline"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(count->isHidden()) << "no count before a message is chosen";
    QTest::qWait(50);
    // Each header over its orange rule of 2; the timeline in a white box with the text boxes' border.
    for (QToolButton *header : {timelineHeader, messageHeader}) {
        // The header is painted into an image and read from the bottom up: the last two rows must
        // be orange and the third must not, which fixes the rule at exactly 2.
        const QImage look = header->grab().toImage();
        EXPECT_EQ(look.pixelColor(look.width() / 2, look.height() - 1), QColor(0xE7, 0x74, 0x2A));
        EXPECT_EQ(look.pixelColor(look.width() / 2, look.height() - 2), QColor(0xE7, 0x74, 0x2A));
        EXPECT_NE(look.pixelColor(look.width() / 2, look.height() - 3), QColor(0xE7, 0x74, 0x2A));
    }
    const QImage boxLook = box->grab().toImage();
    // Column 0 at half height is the box's left edge, away from the corners and the scroll bar, so
    // it shows the border's colour.
    EXPECT_EQ(boxLook.pixelColor(0, boxLook.height() / 2), QColor(0xC0, 0xB0, 0xB4));
    QTest::mouseClick(page.Timeline(), Qt::LeftButton, {}, page.Timeline()->BarPosition(0));
    EXPECT_FALSE(count->isHidden());
    // All four pairs of headers, the one that gives the message the page and the one that brings
    // the timeline back. Every round ends folded, which is where the next one starts.
    const struct {
        QToolButton *header;
        QToolButton *back;
    } vCases[] = {{messageHeader, timelineHeader}, {timelineHeader, messageHeader}, {messageHeader, messageHeader},
                  {timelineHeader, timelineHeader}};
    for (const auto &c : vCases) {
        QTest::mouseClick(c.header, Qt::LeftButton);
        EXPECT_TRUE(page.MessageExpanded()) << c.header->objectName().toStdString();
        QTest::mouseClick(c.back, Qt::LeftButton);
        EXPECT_FALSE(page.MessageExpanded()) << c.back->objectName().toStdString();
        // Back in its box, the timeline takes the box's whole height again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return page.Timeline()->height() == FittedHeight(*box, *page.Timeline()); }, 2000))
            << page.Timeline()->height() << " in " << box->height();
    }
    // Reply and Forward give the chosen message the page before its tab opens.
    QList<TOfflineMessage_Action_OPT> vAnswered;
    // The callback notes the action where a tab would open, so the test sees which button asked
    // for what, and in which order.
    page.replyOrForward = [&vAnswered](TOfflineMessage_Action_OPT tAction, const TMessage &) { vAnswered.append(tAction); };
    page.tlnOfflineMessageListTimelineIndicatorClick(0);
    for (const char *sButton : {"imgOfflineMessageListTimelineMessageReply", "imgOfflineMessageListTimelineMessageForward"}) {
        // Reply leaves the message expanded. It is folded again before Forward, or the check after
        // that click would hold without Forward doing anything.
        if (page.MessageExpanded())
            QTest::mouseClick(timelineHeader, Qt::LeftButton);
        ASSERT_FALSE(page.MessageExpanded());
        QTest::mouseClick(page.findChild<QWidget *>(QString::fromLatin1(sButton)), Qt::LeftButton);
        EXPECT_TRUE(page.MessageExpanded()) << sButton;
    }
    EXPECT_EQ(vAnswered, (QList<TOfflineMessage_Action_OPT>{OFFLINEMESSAGE_ACTION_REPLY, OFFLINEMESSAGE_ACTION_FORWARD}));
    // The same message is shown again, yet the choice is dropped: Show starts over, and the count
    // stays hidden until a bar is chosen.
    page.Show({message});
    EXPECT_TRUE(count->isHidden()) << "another conversation: no message chosen yet";
}

// A long sender or recipient is shortened to the message header's width:
// the page never grows to show it whole.
TEST(TimelinePage, ALongAddressIsShortenedAndNeverWidensThePage)
{
    // The address has 7 + 300 + 16 = 323 characters, which at 7 each would need 2261, more than
    // three times the page's width.
    const QString sLong = QStringLiteral("cliente") + QString(300, QLatin1Char('x')) + QStringLiteral("@cliente.example");
    // Both kinds of page are tried, since their labels go by different names.
    for (const char *sStem : {"List", "View"}) {
        MessageTimelinePage page(nullptr, QString::fromLatin1(sStem));
        page.resize(700, 500);
        TMessage message = At("2026-12-15T10:00:00", true);
        message.sFrom = QStringLiteral("José <") + sLong + QLatin1Char('>');
        message.bFromNamed = true;
        message.sTo = sLong;
        message.sSubject = QStringLiteral("Pedido");
        page.Show({message});
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        page.tlnOfflineMessageListTimelineIndicatorClick(0);
        QCoreApplication::processEvents();
        // A label that asked for its full text would raise the page's minimum width, and the
        // window could then no longer be as narrow as 700.
        EXPECT_LT(page.minimumSizeHint().width(), 700) << sStem;
        // A view tab's message goes by the tab's own name.
        const QString sMessage = QLatin1StringView(sStem) == QLatin1StringView("List") ? QStringLiteral("ListTimelineMessage")
                                                                                      : QStringLiteral("ViewMessage");
        for (const char *sLabel : {"InfoFrom", "InfoTo"}) {
            const QString sName = QStringLiteral("lblOfflineMessage%1%2").arg(sMessage, QLatin1String(sLabel));
            auto *label = page.findChild<QLabel *>(sName);
            ASSERT_NE(label, nullptr) << sName.toStdString();
            EXPECT_TRUE(label->text().endsWith(QStringLiteral("..."))) << sName.toStdString();
            // Counts 7 for each character and allows 21 more for the three dots. A label 280 wide
            // may thus hold 43 characters, 40 of the text and the dots.
            EXPECT_LE(label->text().size() * 7, label->width() + 21) << sName.toStdString();
        }
        EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("lblOfflineMessage%1InfoSubject").arg(sMessage))->text(),
                  QStringLiteral("Pedido")) << "a short text stays whole";
    }
}

// The chosen message's count opens its files in a grid as high as they
// need, or whole rows within half the room under it; pressed in grey while open.
TEST(TimelinePage, TheFilesGridTakesTheRowsItNeedsOrTheWholeRowsThatFit)
{
    // Two files fit whole, while thirty need 750 in rows of 25 and must be cut in a page 560 high.
    for (const int nFiles : {2, 30}) {
        MessageTimelinePage page(nullptr);
        page.resize(700, 560);
        // The rows are appended, so the page has to pass an empty list for the row count below to
        // equal nFiles.
        page.readFiles = [nFiles](const QString &, QList<QStringList> &vFiles) {
            for (int n = 0; n < nFiles; ++n)
                vFiles.append({QString::number(n + 1), QStringLiteral("arquivo%1.pdf").arg(n + 1)});
            return true;
        };
        TMessage message = At("2026-12-15T10:00:00", true);
        message.sHistID = QStringLiteral("7");
        message.nAttachments = nFiles;
        page.Show({message});
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        page.tlnOfflineMessageListTimelineIndicatorClick(0);
        auto *count = Tag(page, "pnlOfflineMessageListTimelineMessageInfoAttachment");
        auto *files = page.findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageListTimelineMessageInfoAttachment"));
        ASSERT_TRUE(count && files);
        EXPECT_EQ(count->width(), 10 * count->Caption().size());
        QTest::mouseClick(count, Qt::LeftButton);
        QTest::qWait(50);
        // Opening the files also expands the message, so the panel measured below already has its
        // full height.
        ASSERT_TRUE(page.MessageExpanded());
        ASSERT_TRUE(files->isVisible()) << nFiles;
        EXPECT_EQ(files->rowCount(), nFiles);
        auto *panel = page.findChild<QWidget *>(QStringLiteral("pnlOfflineMessageListTimelineMessage"));
        // The room is half the distance from the grid's top to the panel's bottom, less 28. A
        // panel 460 high with the grid at 100 leaves 360 / 2 - 28 = 152.
        const int nRoom = qRound((panel->height() - files->y()) / 2.0) - 28;
        if (nFiles == 2)
            EXPECT_EQ(files->height(), 2 * 25 + 4);
        else {
            // The room must hold more than two rows, so that the height of the two-file case above
            // comes from its files and not from a lack of space.
            ASSERT_GT(nRoom, 2 * 25);
            // The integer division drops a part row: a room of 152 holds 6 rows, and 6 * 25 + 4
            // gives a grid 154 high.
            EXPECT_EQ(files->height(), nRoom / 25 * 25 + 4) << "whole rows of 25 within half the room";
        }
        // A pixel near the corner shows the tag's background: grey while the files are open and
        // another colour once the second click has closed them.
        EXPECT_EQ(count->grab().toImage().pixelColor(3, 3), QColor(189, 189, 189)) << nFiles;
        QTest::mouseClick(count, Qt::LeftButton);
        EXPECT_TRUE(files->isHidden());
        EXPECT_NE(count->grab().toImage().pixelColor(3, 3), QColor(189, 189, 189)) << nFiles;
        // Back from the files to the timeline, which fills its box again.
        QTest::mouseClick(count, Qt::LeftButton);
        QTest::mouseClick(page.findChild<QToolButton *>(QStringLiteral("pnlOfflineMessageListTimelineCollapsed")), Qt::LeftButton);
        auto *box = page.findChild<QScrollArea *>(QStringLiteral("pnlOfflineMessageListTimeline"));
        ASSERT_FALSE(page.MessageExpanded());
        // The new height is waited for, up to two seconds, because the layout settles in the event
        // loop after the click.
        EXPECT_TRUE(QTest::qWaitFor([&] { return page.Timeline()->height() == FittedHeight(*box, *page.Timeline()); }, 2000))
            << page.Timeline()->height() << " in " << box->height();
    }
}

// A timeline wider than its box stands 42 above the box's bottom, room for
// the scroll bar; one that fits stands 25 above it. Its line is in the middle.
TEST(TimelinePage, ATimelineWiderThanItsBoxLeavesRoomForTheScrollBar)
{
    for (const int nMessages : {2, 10}) {
        MessageTimelinePage page(nullptr);
        page.resize(700, 640);
        QList<TMessage> vMessages;
        // The sides alternate over consecutive days from the 10th on. Ten messages put five on a
        // side, 5 * 225 = 1125, wider than the page of 700; two put one on a side and fit.
        for (int n = 0; n < nMessages; ++n)
            vMessages.append(At(QStringLiteral("2026-12-%1T10:00:00").arg(n + 10).toLatin1().constData(), n % 2 == 0));
        page.Show(vMessages);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        auto *box = page.findChild<QScrollArea *>(QStringLiteral("pnlOfflineMessageListTimeline"));
        ASSERT_NE(box, nullptr);
        ServiceTimeline *timeline = page.Timeline();
        // The expected gap comes from the number of messages, and the next check ties that number
        // to the real widths, so a wrong width cannot pass with a gap that matches it.
        const int nBelow = nMessages == 10 ? 42 : 25;
        EXPECT_EQ(timeline->width() > box->viewport()->width(), nMessages == 10) << timeline->width();
        // Waits until the timeline has its final height; the margin tried below is worked out from
        // that height and would be wrong for an earlier one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return timeline->height() == box->height() - nBelow; }, 2000))
            << nMessages << ": " << timeline->height() << " in " << box->height();
        QList<QPoint> vAt;
        for (int n = 0; n < timeline->BarCount(); ++n)
            vAt.append(timeline->BarPosition(n));
        // Setting the expected margin again must move no bar, with the scroll bar's room taken off
        // or without it.
        timeline->SetVerticalMargin(LayoutRules::Half(timeline->height()) - 14);
        for (int n = 0; n < timeline->BarCount(); ++n)
            EXPECT_EQ(timeline->BarPosition(n), vAt.at(n)) << nMessages << " bar " << n;
    }
}

} // namespace
