// The message page of the preview: a long header text, the linked-record
// icons, the attachment grid of a message without files.

#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "offline_messages/tab/attachments/AttachmentTag.h"
#include "offline_messages/tab/preview/MessagePreviewPanel.h"
#include "platform/ui/input/ActionClicks.h"
#include "support/WindowClicks.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The base message for the tests below: a named sender, one recipient, no attachments, no contact,
// no lead. Each call builds a fresh value, so a test changes only the fields it is about and
// cannot disturb another test.
TOfflineMessagePreview Message()
{
    TOfflineMessagePreview preview;
    preview.sDate = QStringLiteral("2026-12-14 00:26:00");
    preview.sSubject = QStringLiteral("[H-925] Pedido");
    preview.sFrom = QStringLiteral("José <cliente@cliente.example>");
    preview.bFromNamed = true;
    preview.sTo = QStringLiteral("sac@demo.example");
    preview.nChannel = 1;
    return preview;
}

// A sender or a recipient list longer than the header is shortened with
// "...": the preview never grows past the window to show it.
TEST(PreviewPanel, ALongSenderOrRecipientListIsShortenedAndNeverWidensThePreview)
{
    MessagePreviewPanel panel(nullptr);
    panel.resize(800, 600);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    TOfflineMessagePreview preview = Message();
    // 7 + 300 + 16 = 323 characters. At the seven pixels a character used below that is about 2261
    // pixels, so the text cannot fit an 800 pixel panel whatever room the header leaves.
    const QString sLong = QStringLiteral("cliente") + QString(300, QLatin1Char('x')) + QStringLiteral("@cliente.example");
    preview.sFrom = sLong;
    preview.bFromNamed = false;
    // The twenty addresses bring the recipient text to 446 characters, again far past the panel's
    // width. Only the length matters here, not how the entries are separated.
    for (int n = 0; n < 20; ++n)
        preview.sTo += QStringLiteral("caixa%1@demo.example; ").arg(n);
    panel.ShowPreview(preview);
    // ShowPreview may leave layout work queued, so the events run before a width or a shortened
    // text is read.
    QCoreApplication::processEvents();
    // A label that asked for the room of its whole text would raise the panel's minimum width and
    // push the window wider. Staying under 800 shows the long text makes no such demand.
    EXPECT_LT(panel.minimumSizeHint().width(), 800);
    for (const char *sName : {"lblOfflineMessageListMessageInfoFrom", "lblOfflineMessageListMessageInfoTo"}) {
        auto *label = panel.findChild<QLabel *>(QString::fromLatin1(sName));
        ASSERT_NE(label, nullptr) << sName;
        EXPECT_TRUE(label->text().endsWith(QStringLiteral("..."))) << sName;
        // Seven pixels are counted for a character, and the 21 allow for the three dots. A label
        // 700 wide may hold at most 103 characters: 103 * 7 = 721.
        EXPECT_LE(label->text().size() * 7, label->width() + 21) << sName;
    }
    // The same panel gets a short message next, so the sender must be worked out again from the
    // new text and keep no cut from the last one.
    panel.ShowPreview(Message());
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.findChild<QLabel *>(QStringLiteral("lblOfflineMessageListMessageInfoFrom"))->text(),
              QStringLiteral("José <cliente@cliente.example>"))
        << "a short sender stays whole";
}

// The contact and lead icons stay in place: a message without the record
// shows them dimmed, inert to a double click, with the plain hint.
TEST(PreviewPanel, TheContactAndLeadIconsAreDimmedAndInertWithoutTheirRecord)
{
    MessagePreviewPanel panel(nullptr);
    panel.resize(800, 600);
    QList<bool> vOpened;
    // The callback's flag tells the records apart: false asks for the contact, true for the lead.
    // The list keeps the order of the clicks too.
    panel.openLinked = [&vOpened](bool bLead) { vOpened.append(bLead); };
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    const struct {
        bool bLinked;
        const char *sContactHint;
        const char *sLeadHint;
    } vCases[] = {{false, "Mensagem com Contato", "Mensagem com Lead"},
                  {true, "Mensagem com Contato (42)", "Mensagem com Lead (77)"}};
    // One panel serves both cases, the unlinked one first, so the second also shows that the icons
    // come back from the dimmed state.
    for (const auto &c : vCases) {
        TOfflineMessagePreview preview = Message();
        preview.bHasContact = preview.bHasLead = c.bLinked;
        // The number in brackets in the hint comes from this field: "42" gives "Mensagem com
        // Contato (42)", and the unlinked case expects the hint without brackets.
        preview.sContactID = c.bLinked ? QStringLiteral("42") : QString();
        preview.sLeadID = c.bLinked ? QStringLiteral("77") : QString();
        panel.ShowPreview(preview);
        QCoreApplication::processEvents();
        // Emptied for each case, so the comparison after the clicks sees this case's opens alone.
        vOpened.clear();
        for (const auto &[sName, sHint] : {std::pair{"imgOfflineMessageListHasContact", c.sContactHint},
                                           std::pair{"imgOfflineMessageListHasLead", c.sLeadHint}}) {
            auto *icon = panel.findChild<QLabel *>(QString::fromLatin1(sName));
            ASSERT_NE(icon, nullptr) << sName;
            EXPECT_TRUE(icon->isVisible()) << sName;
            EXPECT_EQ(icon->isEnabled(), c.bLinked) << sName;
            EXPECT_EQ(icon->toolTip(), QString::fromUtf8(sHint)) << sName;
            // The contact icon is clicked before the lead icon, which is why the linked case
            // expects {false, true} in that order. Without the records neither click may reach the
            // callback.
            WindowClicks::DoubleClick(icon);
        }
        const QList<bool> vExpected = c.bLinked ? QList<bool>{false, true} : QList<bool>{};
        EXPECT_EQ(vOpened, vExpected) << "linked " << c.bLinked;
    }
}

// A message without files: the attachment grid shows its header and one
// empty row, with no open button; the open column is 100 wide; the count
// reads 0.
TEST(PreviewPanel, AMessageWithoutFilesShowsTheHeaderAndOneEmptyRow)
{
    MessagePreviewPanel panel(nullptr);
    panel.resize(800, 600);
    panel.show();
    panel.ShowPreview(Message());
    auto *files = panel.findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageListMessageInfoAttachment"));
    ASSERT_NE(files, nullptr);
    // A row count of 1 would also fit a message with one file. The missing cell widget in the open
    // column is what tells the empty row from a real one.
    EXPECT_EQ(files->rowCount(), 1);
    EXPECT_EQ(files->cellWidget(0, 1), nullptr);
    EXPECT_EQ(files->columnWidth(1), 100);
    // The count under the message's right edge, ten pixels a character.
    QCoreApplication::processEvents();
    // The cast is unchecked: the widget of this name must really be an AttachmentTag, or the
    // Caption call below is undefined. A null from findChild stays null through the cast, so the
    // assertion below still catches it.
    auto *count = static_cast<AttachmentTag *>(panel.findChild<QWidget *>(QStringLiteral("pnlOfflineMessageListMessageInfoAttachment")));
    auto *body = panel.findChild<QWidget *>(QStringLiteral("memOfflineMessageListMessage"));
    ASSERT_TRUE(count && body);
    EXPECT_EQ(count->Caption(), QStringLiteral("0 Anexo(s)"));
    // "0 Anexo(s)" has ten characters, and 10 * 10 gives the 100 pixels.
    EXPECT_EQ(count->width(), 100);
    // The rightmost pixel of each widget, at width - 1, is mapped into the panel first, because
    // positions inside different parents cannot be compared directly.
    EXPECT_EQ(count->mapTo(&panel, QPoint(count->width() - 1, 0)).x(), body->mapTo(&panel, QPoint(body->width() - 1, 0)).x());
    TOfflineMessagePreview withFiles = Message();
    withFiles.vAttachments = {{QStringLiteral("1"), QStringLiteral("a.pdf"), QString()},
                              {QStringLiteral("2"), QStringLiteral("b.pdf"), QString()}};
    panel.ShowPreview(withFiles);
    EXPECT_EQ(files->rowCount(), 2);
    EXPECT_NE(files->cellWidget(1, 1), nullptr);
    // Going from two files back to none keeps row 0, so shrinking the table does not by itself
    // remove that row's button. The panel has to clear the cell, or the empty row would still
    // offer the last message's file.
    panel.ShowPreview(Message());
    EXPECT_EQ(files->rowCount(), 1);
    EXPECT_EQ(files->cellWidget(0, 1), nullptr) << "no open button left from the last message";
}

// The darkest opaque pixel's lightness: a mark the agent can read stands out
// from the white header.
int Darkest(const QPixmap &picture)
{
    const QImage image = picture.toImage();
    // Starts at the lightest value, so a picture with no pixel above alpha 200 gives 255 and
    // counts as light. Fainter pixels, such as soft edges, are left out; an opaque grey of
    // 0x7A7A7A gives 122.
    int nDarkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor colour = image.pixelColor(x, y); colour.alpha() > 200)
                nDarkest = std::min(nDarkest, colour.lightness());
    return nDarkest;
}

// The attachment, important and deleted marks: plainly coloured while the
// message holds the state, light grey while it does not.
TEST(PreviewPanel, EachStateMarkStandsOutOnlyWhileTheMessageHoldsItsState)
{
    MessagePreviewPanel panel(nullptr);
    panel.resize(800, 600);
    panel.show();
    const struct {
        bool bAttachment;
        bool bDeleted;
    } vCases[] = {{true, true}, {false, false}};
    // The states are set first and then cleared on the same panel, so a mark that kept its colour
    // from the previous message fails the second pass.
    for (const auto &c : vCases) {
        TOfflineMessagePreview preview = Message();
        preview.bAttachment = c.bAttachment;
        preview.bDeleted = c.bDeleted;
        panel.ShowPreview(preview);
        // Neither case sets the important state, so that mark is expected light in both passes;
        // the other two are checked both ways.
        const std::pair<const char *, bool> vMarks[] = {{"imgOfflineMessageListHasAttachment", c.bAttachment},
                                                        {"imgOfflineMessageListImportant", false},
                                                        {"imgOfflineMessageListDeleted", c.bDeleted}};
        for (const auto &[sName, bHolds] : vMarks) {
            auto *mark = panel.findChild<QLabel *>(QString::fromLatin1(sName));
            ASSERT_NE(mark, nullptr) << sName;
            const int nDarkest = Darkest(mark->pixmap());
            // The two limits leave a gap from 150 to 179 where neither check passes, so a mark of
            // middling lightness fails in either state.
            if (bHolds)
                EXPECT_LT(nDarkest, 150) << sName;
            else
                EXPECT_GE(nDarkest, 180) << sName;
            EXPECT_LE(mark->pixmap().width(), 23) << sName << ": the marks stand 23 apart";
        }
    }
}

// Over an attachment's open button the cursor is a hand, over its name the
// plain arrow; the names leave the open column and a scroll bar's room; a
// click on the button opens that file, not another.
TEST(PreviewPanel, AnOpenButtonShowsAHandAndItsClickOpensItsOwnFile)
{
    MessagePreviewPanel panel(nullptr);
    QList<std::pair<qint64, QString>> vOpened;
    // The file's number arrives as an integer although the message holds it as text: "32" is
    // expected back as 32.
    panel.openAttachment = [&vOpened](qint64 nFileCod, const QString &sName) { vOpened.append({nFileCod, sName}); };
    panel.resize(800, 600);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    TOfflineMessagePreview withFiles = Message();
    withFiles.vAttachments = {{QStringLiteral("31"), QStringLiteral("a.pdf"), QString()},
                              {QStringLiteral("32"), QStringLiteral("b.pdf"), QString()}};
    panel.ShowPreview(withFiles);
    // The grid stands on the attachment page. That page has to be opened from the side bar, and
    // its layout run, before the buttons can be visible and the column widths final.
    QTest::mouseClick(panel.findChild<QToolButton *>(QStringLiteral("imgOfflineMessageListAttachment")), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto *files = panel.findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageListMessageInfoAttachment"));
    ASSERT_NE(files, nullptr);
    // The names are drawn on the table's viewport, so its cursor is the one seen over them. Each
    // open button is a widget of its own and carries its own cursor.
    EXPECT_EQ(files->viewport()->cursor().shape(), Qt::ArrowCursor);
    // The names take the grid's width less the open column and a scroll bar's room.
    EXPECT_EQ(files->columnWidth(1), 100);
    // A grid 700 wide leaves 700 - 100 - 25 = 575 for the names.
    EXPECT_EQ(files->columnWidth(0), files->width() - 100 - 25);
    for (int nRow = 0; nRow < 2; ++nRow) {
        QWidget *open = files->cellWidget(nRow, 1);
        ASSERT_NE(open, nullptr) << nRow;
        EXPECT_TRUE(open->isVisible()) << nRow;
        EXPECT_EQ(open->cursor().shape(), Qt::PointingHandCursor) << nRow;
    }
    // The second row is clicked, so a handler tied to the first file would report 31 and "a.pdf".
    // The comparison also requires that nothing else was opened.
    QTest::mouseClick(files->cellWidget(1, 1), Qt::LeftButton);
    EXPECT_EQ(vOpened, (QList<std::pair<qint64, QString>>{{32, QStringLiteral("b.pdf")}}));
}

// A double click on an attachment's open button fetches and opens it once:
// two fetches would write one file and open two viewers.
TEST(PreviewPanel, ADoubleClickOnAnOpenButtonOpensItsFileOnce)
{
    // Left to Qt's own handling, a tool button emits clicked for both presses of a double click,
    // and the list would hold 31 twice. Installed before the first click is sent.
    ActionClicks::Install();
    MessagePreviewPanel panel(nullptr);
    QList<qint64> vOpened;
    panel.openAttachment = [&vOpened](qint64 nFileCod, const QString &) { vOpened.append(nFileCod); };
    panel.resize(800, 600);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    TOfflineMessagePreview withFiles = Message();
    withFiles.vAttachments = {{QStringLiteral("31"), QStringLiteral("a.pdf"), QString()}};
    panel.ShowPreview(withFiles);
    WindowClicks::Click(panel.findChild<QToolButton *>(QStringLiteral("imgOfflineMessageListAttachment")));
    auto *files = panel.findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageListMessageInfoAttachment"));
    ASSERT_NE(files, nullptr);
    WindowClicks::DoubleClick(files->cellWidget(0, 1));
    EXPECT_EQ(vOpened, QList<qint64>{31});
}

// The message header from the top: the Reply, Forward and Delete images at
// 15, 130 and 245 with their captions 18 right and 6 lower; the marks from
// the right edge; the date, sender, subject and recipient lines at the left
// margin, each 5 under the previous, in their own size and colour; the
// attachment tag on the recipient line, ending on the message's right edge;
// the divider and the message under the header. A click on an image or on
// its caption runs the action. Each page heading's title at (17, 17).
// Reply, Forward and Delete keep their places while their captions fit; a
// longer caption ("Encaminhar") pushes the next action right, never under it.
TEST(PreviewPanel, NoActionCaptionReachesTheNextActionInAnyLanguage)
{
    MessagePreviewPanel panel(nullptr);
    panel.resize(900, 600);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // An action's image and its caption share one stem and differ only in the prefix, "img" or
    // "lbl", so one lookup serves both.
    const auto child = [&panel](const char *sPrefix, const char *sStem) {
        return panel.findChild<QWidget *>(QLatin1String(sPrefix) + QLatin1String(sStem));
    };
    const char *const sStems[] = {"OfflineMessageListMessageReply", "OfflineMessageListMessageForward",
                                  "OfflineMessageListMessageDelete"};
    for (int n : {0, 1, 2}) {
        // The language is a global that the panel's captions depend on. It is set before
        // SetWindowLanguage, and the message is shown again so the actions are placed by the new
        // captions' widths.
        nLanguage = n;
        panel.SetWindowLanguage();
        panel.ShowPreview(Message());
        QCoreApplication::processEvents();
        // Nothing stands before Reply, so its place is exact in each language. The next two are
        // lower bounds, since a long caption may push them right.
        EXPECT_EQ(child("img", sStems[0])->x(), 15) << n;
        EXPECT_GE(child("img", sStems[1])->x(), 130) << n;
        EXPECT_GE(child("img", sStems[2])->x(), 245) << n;
        // QRect's right() is the last pixel inside, left + width - 1. A caption at 60 that is 40
        // wide ends at 99, so the next image may start at 109 at the earliest.
        for (int a = 0; a + 1 < 3; ++a)
            EXPECT_GE(child("img", sStems[a + 1])->x() - child("lbl", sStems[a])->geometry().right(), 10)
                << n << " " << sStems[a];
    }
    // The global outlives this test, and later tests in the same process expect language 0. The
    // loop above holds only EXPECT checks, which do not return early, so this line is reached
    // after it.
    nLanguage = 0;
}

// Checks the header from top to bottom in the display panel's coordinates. Many expected places
// are worked out from the measured size of the control before them, so the fonts' real heights on
// the machine do not matter, only the gaps.
TEST(PreviewPanel, TheHeaderLinesAndPageTitlesStandInTheirPlacesAndFonts)
{
    // Off on purpose: the click on the integration image further down must reach the callback even
    // so, as the panel itself does not consult the switch.
    MyLoginConf.bIntegradorMensageriaAct = false;
    MessagePreviewPanel panel(nullptr);
    QList<TOfflineMessage_Action_OPT> vActions;
    int nDeletes = 0;
    int nIntegrations = 0;
    panel.replyOrForward = [&](TOfflineMessage_Action_OPT tAction, bool) { vActions.append(tAction); };
    panel.deleteMessage = [&](bool) { ++nDeletes; };
    panel.runIntegration = [&](bool) { ++nIntegrations; };
    panel.SetWindowLanguage();
    panel.resize(900, 600);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    panel.ShowPreview(Message());
    QCoreApplication::processEvents();
    auto *display = panel.findChild<QWidget *>(QStringLiteral("pnlOfflineMessageListMessageDisplay"));
    auto *header = panel.findChild<QWidget *>(QStringLiteral("pnlOfflineMessageListMessageInfo"));
    ASSERT_TRUE(display && header);
    // mapTo needs the display panel to be an ancestor of the control. Controls nested at different
    // depths then share one origin.
    const auto at = [display](QWidget *control) { return control->mapTo(display, QPoint(0, 0)); };
    const struct {
        const char *sStem;
        int nLeft;
    } vActionsAt[] = {{"OfflineMessageListMessageReply", 15}, {"OfflineMessageListMessageForward", 130},
                      {"OfflineMessageListMessageDelete", 245}};
    for (const auto &action : vActionsAt) {
        auto *image = panel.findChild<QWidget *>(QStringLiteral("img") + QLatin1String(action.sStem));
        auto *caption = panel.findChild<QLabel *>(QStringLiteral("lbl") + QLatin1String(action.sStem));
        ASSERT_TRUE(image && caption) << action.sStem;
        EXPECT_EQ(at(image).y(), 15) << action.sStem;
        EXPECT_GE(at(image).x(), action.nLeft) << action.sStem;
        // The 18 pixels are counted from the image's right edge, and 21 is the image's top of 15
        // plus 6. An image at 15 that is 24 wide puts its caption at (57, 21).
        EXPECT_EQ(at(caption), QPoint(at(image).x() + image->width() + 18, 21)) << action.sStem;
        EXPECT_FALSE(caption->text().isEmpty()) << action.sStem;
        EXPECT_TRUE(caption->font().bold()) << action.sStem;
        EXPECT_EQ(caption->font().pointSize(), 9) << action.sStem;
        // Image and caption are clicked in turn, so each action is expected twice in a row. Delete
        // has its own callback and is counted apart from Reply and Forward.
        QTest::mouseClick(image, Qt::LeftButton);
        QTest::mouseClick(caption, Qt::LeftButton);
    }
    EXPECT_EQ(vActions, (QList<TOfflineMessage_Action_OPT>{OFFLINEMESSAGE_ACTION_REPLY, OFFLINEMESSAGE_ACTION_REPLY,
                                                          OFFLINEMESSAGE_ACTION_FORWARD, OFFLINEMESSAGE_ACTION_FORWARD}));
    EXPECT_EQ(nDeletes, 2);
    // The marks hang from the right edge, so their places follow the header's width: in a header
    // 700 wide the integration image stands at 664 and the separator at 582.
    const int nRight = header->width();
    const struct {
        const char *sName;
        int nLeft;
    } vMarks[] = {{"imgOfflineMessageListMessageIntegrator", nRight - 36},
                  {"imgOfflineMessageListHasLead", nRight - 72},
                  {"imgOfflineMessageListHasContact", nRight - 108},
                  {"imgOfflineMessageListMessageSeparator", nRight - 118},
                  {"imgOfflineMessageListDeleted", nRight - 152},
                  {"imgOfflineMessageListImportant", nRight - 175},
                  {"imgOfflineMessageListHasAttachment", nRight - 201},
                  {"imgOfflineMessageListMessageIcon", nRight - 233}};
    for (const auto &mark : vMarks) {
        auto *icon = panel.findChild<QLabel *>(QString::fromLatin1(mark.sName));
        ASSERT_NE(icon, nullptr) << mark.sName;
        EXPECT_TRUE(icon->isVisible()) << mark.sName;
        EXPECT_EQ(icon->mapTo(header, QPoint(0, 0)), QPoint(mark.nLeft, 15)) << mark.sName;
    }
    // The integration image shows with the switch off too, and then does nothing.
    QTest::mouseClick(panel.findChild<QWidget *>(QStringLiteral("imgOfflineMessageListMessageIntegrator")), Qt::LeftButton);
    EXPECT_EQ(nIntegrations, 1) << "the controller decides that the switch is off";

    const struct {
        const char *sName;
        int nPoints;
        QRgb nColour;
    } vLines[] = {{"lblOfflineMessageListMessageInfoDate", 9, 0x7A7A7A},
                  {"lblOfflineMessageListMessageInfoFrom", 12, 0x7A7A7A},
                  {"lblOfflineMessageListMessageInfoSubject", 12, 0x000000},
                  {"lblOfflineMessageListMessageInfoTo", 9, 0x7A7A7A}};
    auto *forward = panel.findChild<QWidget *>(QStringLiteral("imgOfflineMessageListMessageForward"));
    // The first line is placed under the action images: an image at 15 that is 24 high puts the
    // date line at 15 + 24 + 23 = 62.
    int nExpectedTop = at(forward).y() + forward->height() + 23;
    // Ends up as the last label of the table, the recipient line. The order of the table therefore
    // matters twice: it is the order down the page, and its last entry anchors the checks after
    // the loop.
    QLabel *recipient = nullptr;
    for (const auto &line : vLines) {
        auto *label = panel.findChild<QLabel *>(QString::fromLatin1(line.sName));
        ASSERT_NE(label, nullptr) << line.sName;
        const QPoint place = at(label);
        EXPECT_EQ(place.x(), 15) << line.sName;
        EXPECT_EQ(place.y(), nExpectedTop) << line.sName;
        EXPECT_EQ(label->font().pointSize(), line.nPoints) << line.sName;
        EXPECT_FALSE(label->font().bold()) << line.sName;
        // rgb() carries the alpha in its top byte, 0xFF for an opaque colour. The mask drops it so
        // that the plain 0xRRGGBB values of the table compare equal.
        EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, line.nColour) << line.sName;
        // The next top comes from where this line really stands: a line at 62 that is 15 high
        // expects the next at 82.
        nExpectedTop = place.y() + label->height() + 5;
        recipient = label;
    }
    // The recipient's place is measured in the display panel and compared with the header's own
    // height, so this holds only while the header starts at the display's top.
    EXPECT_EQ(header->height(), at(recipient).y() + recipient->height() + 10);
    auto *tag = panel.findChild<QWidget *>(QStringLiteral("pnlOfflineMessageListMessageInfoAttachment"));
    auto *body = panel.findChild<QWidget *>(QStringLiteral("memOfflineMessageListMessage"));
    ASSERT_TRUE(tag && body);
    EXPECT_EQ(at(tag).y(), at(recipient).y() - 2);
    EXPECT_EQ(at(tag).x() + tag->width(), at(body).x() + body->width());
    auto *divider = panel.findChild<QWidget *>(QStringLiteral("imgOfflineMessageListMessageDiv"));
    ASSERT_NE(divider, nullptr);
    EXPECT_EQ(at(divider), QPoint(10, header->height() + 5));
    // The message hangs from the divider and the divider from the header, so a taller header moves
    // both down. The next two checks pin the right and bottom margins at 15, so the message gives
    // up the height.
    EXPECT_EQ(at(body), QPoint(15, at(divider).y() + divider->height() + 10));
    EXPECT_EQ(at(body).x() + body->width(), display->width() - 15);
    EXPECT_EQ(at(body).y() + body->height(), display->height() - 15);

    // A narrow window shortens the recipients before the tag's room.
    TOfflineMessagePreview many = Message();
    for (int n = 0; n < 20; ++n)
        many.sTo += QStringLiteral("; caixa%1@demo.example").arg(n);
    panel.ShowPreview(many);
    QCoreApplication::processEvents();
    // The label found before this second message is read again, so ShowPreview has to reuse its
    // labels and not create new ones.
    EXPECT_TRUE(recipient->text().endsWith(QStringLiteral("...")));
    // 15 is the label's left margin. With the tag at 600 the text may have at most 83 characters:
    // 15 + 83 * 7 = 596.
    EXPECT_LE(15 + 7 * recipient->text().size(), at(tag).x()) << "seven pixels a character";

    // The three lists run in parallel: entry n of each names the page, its side bar button and its
    // title. A page added to one must be added to the others at the same index.
    const char *const sPages[] = {"tabOfflineMessageListAttachment", "tabOfflineMessageListTimeline",
                                  "tabOfflineMessageListHistory", "tabOfflineMessageListEvents"};
    const char *const sSideBar[] = {"imgOfflineMessageListAttachment", "imgOfflineMessageListTimeline",
                                    "imgOfflineMessageListHistory", "imgOfflineMessageListEvents"};
    const char *const sTitles[] = {"lblOfflineMessageListAttachmentTitle", "lblOfflineMessageListTimelineTitle",
                                   "lblOfflineMessageListHistoryTitle", "lblOfflineMessageListEventsTitle"};
    for (int n = 0; n < 4; ++n) {
        // The title is expected to be visible, so its page is brought up through the side bar and
        // laid out before it is measured.
        QTest::mouseClick(panel.findChild<QToolButton *>(QString::fromLatin1(sSideBar[n])), Qt::LeftButton);
        QCoreApplication::processEvents();
        auto *page = panel.findChild<QWidget *>(QString::fromLatin1(sPages[n]));
        auto *title = panel.findChild<QLabel *>(QString::fromLatin1(sTitles[n]));
        ASSERT_TRUE(page && title) << sTitles[n];
        EXPECT_TRUE(title->isVisible()) << sTitles[n];
        EXPECT_EQ(title->mapTo(page, QPoint(0, 0)), QPoint(17, 17)) << sTitles[n];
        EXPECT_EQ(title->font().pointSize(), 16) << sTitles[n];
        EXPECT_EQ(title->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, 0x7A7A7Au) << sTitles[n];
    }
}

} // namespace
