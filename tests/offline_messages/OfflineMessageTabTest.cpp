// The tab built from a finished In read: captions in the agent's language,
// page 1 of a group, the next arrow, customer text shown as plain text. Each
// language's picture is saved for a look.

#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "core/util/Util.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/attachments/AttachmentTag.h"
#include "offline_messages/tab/preview/MessagePreviewPanel.h"
#include "offline_messages/tab/compose/MessageViewTab.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/look/SkinArchive.h"
#include "platform/ui/look/SkinManager.h"
#include "support/RecordingNotifier.h"
#include "support/WindowClicks.h"
#include "ui/shell/reads/BusyBars.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace MessageRow;

// Base fixture for the tab's tests. Its parameter is a language index, copied to nLanguage, and
// the same index picks the expected text from three-entry arrays ordered Portuguese, English,
// Spanish. A test writes rows straight into MyAppControl.MyOfflineMessageInfo, lets
// ValidateOfflineMessage build a list from them and then looks up the resulting widgets under page
// by object name. Much of this state is global, so SetUp and TearDown must keep resetting whatever
// a test touches.
class OfflineMessageTabTest : public ::testing::TestWithParam<int>
{
protected:
    // The language and an empty message record are in place before the tab is built, so nothing
    // the tab reads while being built comes from an earlier test. The list view is registered
    // before events are processed and before a test body can start a read.
    void SetUp() override
    {
        nLanguage = GetParam();
        MyAppControl.MyOfflineMessageInfo = TOfflineMessageInfo{};
        ValidateOfflineMessage = new TValidateOfflineMessage();
        ValidateOfflineMessage->StartOfTheDay();
        // The size is fixed before the page is shown, so the geometry checks and the saved
        // pictures start from the same window on each run.
        page.resize(1024, 640);
        tab = new OfflineMessageTab(page);
        SetCurrentOfflineMessageListView(tab);
        page.show();
        // Lets the show, layout and paint events run now. Later checks use isVisible(), which is
        // true only when the parents are shown as well.
        QCoreApplication::processEvents();
    }

    // Both registered views are cleared before the validator is deleted, so the globals hold no
    // pointer to a tab whose page goes away with the fixture. Only some tests register a view
    // host, but clearing it here covers them all.
    void TearDown() override
    {
        SetCurrentOfflineMessageViewHost(nullptr);
        SetCurrentOfflineMessageListView(nullptr);
        // std::exchange puts null into the global before the delete runs, so code reached from the
        // destructor finds null there and not a half-destroyed object.
        delete std::exchange(ValidateOfflineMessage, nullptr);
        // A test may switch on a login setting, as the first one does with
        // bIntegradorMensageriaAct, so the whole record goes back to its defaults.
        MyLoginConf = TLoginConf{};
        nLanguage = 0;
    }

    // Twenty-six messages received today, as a finished read leaves them.
    static void TodaysMessages()
    {
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        // Times count from midnight, one minute apart: row 0 is at 00:01 and row 25 at 00:26. They
        // fall on today's date at whatever hour the test runs, and row 25 is the newest.
        const QDateTime tStart(QDate::currentDate(), QTime(0, 0));
        for (int i = 0; i < 26; ++i) {
            QStringList &vRow = info.vMessagesListIn[i];
            // Codes run from 900 to 925. A list entry's subject starts with this code, so row 25
            // is recognised later by "[H-925]".
            vRow[ctrl_cod] = QString::number(900 + i);
            vRow[hist_cod] = QString::number(900 + i);
            vRow[canal] = QStringLiteral("1");
            vRow[datahora] = tStart.addSecs(60 * (i + 1)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            vRow[email] = QStringLiteral("cliente%1@cliente.example").arg(i);
            // Subjects are held Base64 encoded in the rows. The newest row carries HTML markup
            // with an image reference, which lets a test prove that customer text is shown
            // literally and not rendered.
            vRow[assunto] = TUtil::EncodeBase64(i == 25 ? QStringLiteral("<b>Pedido</b> <img src=\"file:///etc/x\">")
                                                        : QStringLiteral("Pedido %1").arg(i));
            // The flags repeat at different steps so the rows mix states: rows 0, 3, 6 up to 24
            // are marked Y in readed, and rows 0, 4, 8 up to 24 have attachments. Row 24 is the
            // one deleted message and row 23 the one with a customer and a lead.
            vRow[readed] = i % 3 == 0 ? QStringLiteral("Y") : QStringLiteral("N");
            vRow[anexos] = i % 4 == 0 ? QStringLiteral("2") : QStringLiteral("0");
            vRow[deleted] = i == 24 ? QStringLiteral("Y") : QStringLiteral("N");
            vRow[cliente_cod] = i == 23 ? QStringLiteral("0000000042") : QStringLiteral("0000000000");
            vRow[lead_cod] = i == 23 ? QStringLiteral("0000000042") : QStringLiteral("0000000000");
        }
        // The total has to match the number of rows filled above. Both flags are raised as well,
        // since a build is expected to lower bUpdatingListIn again; a test that wants another
        // build from the same rows must raise them once more.
        info.nTotalMessagesListIn = 26;
        info.bArrayChangedIn = true;
        info.bUpdatingListIn = true;
    }

    // Two more before them, received yesterday: the rows run from the oldest to the newest.
    static void YesterdaysMessages()
    {
        // Call this after TodaysMessages(): it moves those 26 rows up by two and relies on the
        // flags that call has raised.
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        // Runs from the last row down because source and target overlap. Going upwards, row 0
        // would overwrite row 2 before row 2 had been moved, and the first two rows would repeat
        // through the whole list.
        for (int i = 25; i >= 0; --i)
            info.vMessagesListIn[i + 2] = info.vMessagesListIn[i];
        const QDateTime tYesterday(QDate::currentDate().addDays(-1), QTime(10, 0));
        // Rows 0 and 1 still hold copies of today's first two messages, so only hist_cod and the
        // time are replaced and the other fields stay as copied. They become 880 at 10:00 and 881
        // at 10:01 yesterday, older than each row after them.
        for (int i = 0; i < 2; ++i) {
            QStringList &vRow = info.vMessagesListIn[i];
            vRow[hist_cod] = QString::number(880 + i);
            vRow[datahora] = tYesterday.addSecs(60 * i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        }
        info.nTotalMessagesListIn = 28;
    }

    // Searches the page's whole widget tree by object name. The result is null when no object has
    // that name or when it is not a T, so a wrong name or type shows up as a null pointer. The
    // QWidget default is enough for geometry, visibility and clicks; pass the real type when its
    // own members are needed.
    template <typename T = QWidget>
    T *Named(const char *sName) const
    {
        return page.findChild<T *>(QString::fromLatin1(sName));
    }

    // A plain member, so it is destroyed after TearDown() has finished. The tab and the widgets
    // that tests look up are still there while the globals are being cleared.
    QWidget page;
    OfflineMessageTab *tab = nullptr;
};

// Follows one long session on a single tab: build the list, compare the arrows, rebuild, turn the
// page, show a preview, walk through its pages and clear it. Each stage starts from the state the
// one before left, so moving a block changes what the later checks see.
TEST_P(OfflineMessageTabTest, TodaysGroupShowsItsFirstPageWithTheNextArrow)
{
    TodaysMessages();
    // Goes directly to the second step of a read, which builds the list from the rows already in
    // the record. The lowered bUpdatingListIn checked next is the sign that the read has ended.
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false,
                                                             OFFLINEMESSAGE_READ_SECONDSTEP));
    EXPECT_FALSE(MyAppControl.MyOfflineMessageInfo.bUpdatingListIn);
    const char *const sCaptions[] = {"Hoje (26)", "Today (26)", "Hoy (26)"};
    auto *caption = page.findChild<QLabel *>(QStringLiteral("lblOfflineMessageListInToday"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QString::fromLatin1(sCaptions[GetParam()]));
    auto *today = page.findChild<QWidget *>(QStringLiteral("pnlOfflineMessageListInListToday"));
    ASSERT_NE(today, nullptr);
    // Only direct children of the group's panel count as entries. With 26 rows and 25 to a page,
    // the caption says 26 while the panel holds 25; the remaining message is found on the second
    // page further down.
    const QList<QWidget *> vEntries =
        today->findChildren<QWidget *>(QStringLiteral("pnlMessage"), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(vEntries.size(), 25);
    auto *next = page.findChild<QToolButton *>(QStringLiteral("imgOfflineMessageListInTodayPageNext"));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isEnabled());
    EXPECT_TRUE(next->isVisible()) << "today's group, holding the newest message, opened by itself";
    // Under the program's skin the previous arrow, disabled on the first page,
    // is drawn lighter than the next one.
    const QPalette colours = QApplication::palette();
    // Palette and font belong to the whole application and activating the skin may replace them.
    // They are kept here and put back, with the style sheet emptied, as soon as both arrows have
    // been measured, so later pictures and tests get the plain look.
    const QFont font = QApplication::font();
    ASSERT_TRUE(SkinManager::Activate(QStringLiteral(KYT_ASSETS "/Lib/"), QStringLiteral("SkinKyt")));
    // Gives the darkest grey in a widget's picture, from 0 for black to 255 for white. An arrow is
    // a few dark pixels on a light ground, so the minimum follows the arrow's own shade where an
    // average would mostly follow the background.
    const auto darkest = [](QWidget *widget) {
        const QImage picture = widget->grab().toImage();
        int nDarkest = 255;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                nDarkest = std::min(nDarkest, qGray(picture.pixel(x, y)));
        return nDarkest;
    };
    auto *previous = page.findChild<QToolButton *>(QStringLiteral("imgOfflineMessageListInTodayPagePrevious"));
    ASSERT_FALSE(previous->isEnabled());
    const int nPrevious = darkest(previous);
    const int nNext = darkest(next);
    qApp->setStyleSheet(QString());
    QApplication::setPalette(colours);
    QApplication::setFont(font);
    // The margin demands a difference the eye can see. If the enabled arrow's darkest pixel is 80,
    // the disabled one's must be above 140.
    EXPECT_GT(nPrevious, nNext + 60);

    // The first entry is the newest message, row 25, whose subject holds the markup. It is checked
    // before the rebuild below, because a rebuild may replace the entries and these pointers
    // should not be used after it.
    auto *subject = vEntries.first()->findChild<QLabel *>(QStringLiteral("lblSubject"));
    ASSERT_NE(subject, nullptr);
    EXPECT_EQ(subject->textFormat(), Qt::PlainText);
    EXPECT_TRUE(subject->text().startsWith(QStringLiteral("[H-925] <b>Pedido")));

    // A rebuild from the same rows never leaves two entries for a row.
    MyAppControl.MyOfflineMessageInfo.bArrayChangedIn = true;
    MyAppControl.MyOfflineMessageInfo.bUpdatingListIn = true;
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false,
                                                             OFFLINEMESSAGE_READ_SECONDSTEP));
    EXPECT_EQ(today->findChildren<QWidget *>(QStringLiteral("pnlMessage"), Qt::FindDirectChildrenOnly).size(), 25);

    // Page two holds 26 - 25 = 1 entry. The count also shows that the first page's entries are
    // gone from the panel and not merely hidden, since findChildren would still count hidden ones.
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(today->findChildren<QWidget *>(QStringLiteral("pnlMessage"), Qt::FindDirectChildrenOnly).size(), 1);

    // The preview is filled by hand and not taken from a row, so this part does not depend on how
    // a selected message is read. Its accents show whether such text survives into the picture,
    // and its script tag gives the body some markup to display.
    TOfflineMessagePreview preview;
    preview.sSubject = QStringLiteral("[H-925] Solicitação de orçamento");
    preview.sFrom = QStringLiteral("José Ávila <cliente@cliente.example>");
    preview.sTo = QStringLiteral("sac@demo.example");
    preview.sDate = QStringLiteral("2026-12-14 00:26:00");
    preview.sBody = QStringLiteral("Olá, gostaria de um orçamento.\n<script>alert(1)</script>");
    preview.nChannel = 1;
    // This single attachment is what both the "1 Anexo(s)" tag and the one-row attachment grid are
    // checked against below.
    preview.vAttachments = {{QStringLiteral("1"), QStringLiteral("orcamento.pdf"), QStringLiteral("application/pdf")}};
    preview.bHasContact = true;
    preview.sContactID = QStringLiteral("42");
    preview.bHasLead = true;
    preview.sLeadID = QStringLiteral("77");
    MyLoginConf.bIntegradorMensageriaAct = true;
    // Goes back to page one so that the saved picture shows a full list beside the preview.
    QTest::mouseClick(next->parentWidget()->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageListInTodayPagePrevious")),
                      Qt::LeftButton);
    tab->ShowPreview(preview);
    QCoreApplication::processEvents();
    const char *const sLanguages[] = {"BR", "US", "ES"};
    // Pictures go to the folder named by KYT_SCREENSHOTS, or to the temporary folder when that is
    // not set. The save is itself a check: it returns false when the file cannot be written, so
    // the folder must already exist. The language code in the name keeps the three runs from
    // overwriting each other.
    EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                     .filePath(QStringLiteral("OfflineMessageTab%1.png").arg(sLanguages[GetParam()]))));
    const char *const sTags[] = {"1 Anexo(s)", "1 Attachment(s)", "1 Adjunto(s)"};
    // The widget is found as a plain QWidget and then cast without a check at run time, so this
    // object name must stay on an AttachmentTag.
    EXPECT_EQ(static_cast<AttachmentTag *>(page.findChild<QWidget *>(QStringLiteral("pnlOfflineMessageListMessageInfoAttachment")))
                  ->Caption(),
              QString::fromLatin1(sTags[GetParam()]));
    const char *const sImportant[] = {"Mensagem Importante", "Important Message", "Mensaje Importante"};
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("imgOfflineMessageListImportant"))->toolTip(),
              QString::fromLatin1(sImportant[GetParam()]));

    // The side bar switches the preview's pages.
    auto *attachments = page.findChild<QToolButton *>(QStringLiteral("imgOfflineMessageListAttachment"));
    auto *customerHistory = page.findChild<QToolButton *>(QStringLiteral("imgOfflineMessageListCustomerInfoHistory"));
    ASSERT_NE(attachments, nullptr);
    ASSERT_NE(customerHistory, nullptr);
    EXPECT_TRUE(customerHistory->isEnabled());
    attachments->click();
    EXPECT_EQ(tab->ShownPreview()->ShownPage(), QStringLiteral("tabOfflineMessageListAttachment"));
    EXPECT_EQ(page.findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageListMessageInfoAttachment"))->rowCount(), 1);
    EXPECT_EQ(page.findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageListMessageInfoAttachment"))->columnWidth(1), 100);
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                     .filePath(QStringLiteral("OfflineMessagePreviewAttachments%1.png").arg(sLanguages[GetParam()]))));
    // The timeline under its navigation header, and the sender's 360 view.
    for (const char *sPage : {"Timeline", "CustomerInfoHistory"}) {
        // The page name completes the button's object name, for example
        // "imgOfflineMessageListTimeline". CustomerInfoHistory comes last on purpose: the checks
        // after the loop measure the 360 view and need it to be the page on show.
        page.findChild<QToolButton *>(QStringLiteral("imgOfflineMessageList") + QLatin1String(sPage))->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                         .filePath(QStringLiteral("OfflineMessagePreview%1%2.png")
                                                       .arg(QLatin1String(sPage), sLanguages[GetParam()]))));
    }
    // With no customer read the 360 view's header keeps to the page's top.
    EXPECT_EQ(page.findChild<QWidget *>(QStringLiteral("pnlOfflineMessageListCustomerInfoHistoryMainInfo"))->y(), 10);
    auto *title = page.findChild<QLabel *>(QStringLiteral("lblOfflineMessageListCustomerInfoHistoryTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0x7A, 0x7A, 0x7A)) << "a title's grey";
    EXPECT_EQ(title->font().pointSize(), 15);
    // Its kind block shows the channel's name whole.
    auto *kindName = page.findChild<QLabel *>(QStringLiteral("lblOfflineMessageListCustomerInfoHistoryInfo1Value"));
    ASSERT_NE(kindName, nullptr);
    // A label narrower than its size hint would cut the text, so the width has to reach at least
    // the hint. The text is printed on failure because the label differs by channel name.
    EXPECT_GE(kindName->width(), kindName->sizeHint().width()) << kindName->text().toStdString();
    // No list row is selected here: the events page reads nothing and shows its header over one empty row.
    page.findChild<QToolButton *>(QStringLiteral("imgOfflineMessageListEvents"))->click();
    EXPECT_EQ(tab->ShownPreview()->ShownPage(), QStringLiteral("tabOfflineMessageListEvents"));
    EXPECT_EQ(page.findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageListMessageInfoEvents"))->rowCount(), 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                     .filePath(QStringLiteral("OfflineMessagePreviewEvents%1.png").arg(sLanguages[GetParam()]))));
    // With no message chosen the area beside the list stays empty: no page, no side bar.
    tab->ClearPreview();
    EXPECT_TRUE(tab->ShownPreview()->ShownPage().isEmpty()) << "no page to cycle while no message is shown";
    // The button is hidden, not destroyed, so the pointer taken earlier can still be asked.
    // Visibility is tested because a hidden side bar hides its buttons too.
    EXPECT_FALSE(attachments->isVisible());
    EXPECT_FALSE(page.findChild<QWidget *>(QStringLiteral("pgcOfflineMessageViewAtList"))->isVisible());
}

// Each channel shows its own picture on its list entry, in the preview's
// header and, for e-mail, in the kind blocks of the preview's pages; a message
// of no known channel shows none. The entries' texts line up under the
// group's caption.
TEST_P(OfflineMessageTabTest, EachChannelShowsItsPictureOnTheEntryAndInThePreview)
{
    // Fills nine rows, one for each channel value from 0 to 8, where 0 stands for no known
    // channel. Only the fields this test needs are set; the rest keep what the reset record holds.
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    const QDateTime tStart(QDate::currentDate(), QTime(0, 0));
    for (int nChannel = 0; nChannel <= 8; ++nChannel) {
        QStringList &vRow = info.vMessagesListIn[nChannel];
        // The code carries the channel in its last digit, 700 for channel 0 to 708 for channel 8.
        // The loop over the entries reads it back from the subject, so it does not depend on the
        // order in which entries are listed.
        vRow[ctrl_cod] = vRow[hist_cod] = QString::number(700 + nChannel);
        vRow[canal] = QString::number(nChannel);
        vRow[datahora] = tStart.addSecs(60 * (nChannel + 1)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        vRow[email] = QStringLiteral("canal%1@cliente.example").arg(nChannel);
        vRow[assunto] = TUtil::EncodeBase64(QStringLiteral("Canal %1").arg(nChannel));
    }
    info.nTotalMessagesListIn = 9;
    info.bArrayChangedIn = true;
    info.bUpdatingListIn = true;
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false,
                                                             OFFLINEMESSAGE_READ_SECONDSTEP));
    auto *today = Named("pnlOfflineMessageListInListToday");
    auto *caption = Named<QLabel>("lblOfflineMessageListInToday");
    ASSERT_NE(today, nullptr);
    ASSERT_NE(caption, nullptr);
    const char *const sMailHints[] = {"Mensagem de E-Mail", "E-Mail Message", "Mensaje de E-Mail"};
    QList<QImage> vSeen;
    for (QWidget *entry : today->findChildren<QWidget *>(QStringLiteral("pnlMessage"), Qt::FindDirectChildrenOnly)) {
        const auto *subject = entry->findChild<QLabel *>(QStringLiteral("lblSubject"));
        const auto *from = entry->findChild<QLabel *>(QStringLiteral("lblFrom"));
        const auto *icon = entry->findChild<QLabel *>(QStringLiteral("imgMessageIcon"));
        ASSERT_TRUE(subject && from && icon);
        // Both labels must start at the same x as the group's caption. Each x is relative to the
        // widget's own parent, so this lines up on screen only while entries and header start at
        // the same left edge.
        EXPECT_EQ(from->x(), caption->x());
        EXPECT_EQ(subject->x(), caption->x());
        EXPECT_LT(from->geometry().right(), icon->x()) << "the sender runs under the icons";
        // In "[H-703] ..." the characters at 0 to 4 are "[H-70", so the one at 5 is the channel,
        // here 3. This works only while the channels stay single digits.
        const int nChannel = subject->text().mid(5, 1).toInt(); // "[H-70n] ..."
        SCOPED_TRACE(nChannel);
        // Without a known channel the entry must have neither picture nor hint. The continue
        // leaves it out of vSeen, which therefore collects pictures from channels 1 to 8 only.
        if (nChannel == 0) {
            EXPECT_TRUE(icon->pixmap().isNull());
            EXPECT_TRUE(icon->toolTip().isEmpty());
            continue;
        }
        const QImage picture = icon->pixmap().toImage();
        EXPECT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(16, 16));
        EXPECT_FALSE(vSeen.contains(picture)) << "two channels share a picture";
        vSeen.append(picture);
        if (nChannel == 1) {
            EXPECT_EQ(icon->toolTip(), QString::fromUtf8(sMailHints[GetParam()]));
        }
    }
    // Besides the pictures being different, this proves the loop met all eight channels. Had the
    // list been built empty, the loop body would not have run and its checks would have passed
    // unnoticed.
    EXPECT_EQ(vSeen.size(), 8);

    // Name parts of the five preview pages that have a kind block. Each is completed to a label
    // such as "lblOfflineMessageListTimelineInfo1Value" and an icon such as
    // "imgOfflineMessageListTimelineInfo1Icon".
    const char *const sStems[] = {"OfflineMessageListAttachment", "OfflineMessageListTimeline",
                                  "OfflineMessageListHistory", "OfflineMessageListEvents",
                                  "OfflineMessageListCustomerInfoHistory"};
    QList<QImage> vPreviewed;
    // The previews follow one another without being cleared, so each must replace what the last
    // one left: after e-mail, SMS has to drop the kind block's icon, and 0 at the end has to empty
    // the text. Unlike a list entry, the preview's header has a picture for channel 0 as well.
    for (const int nChannel : {1, 2, 6, 0}) {
        SCOPED_TRACE(nChannel);
        TOfflineMessagePreview preview;
        preview.nChannel = nChannel;
        tab->ShowPreview(preview);
        const QImage picture = Named<QLabel>("imgOfflineMessageListMessageIcon")->pixmap().toImage();
        EXPECT_FALSE(picture.isNull()) << "no channel shows its own picture too";
        EXPECT_FALSE(vPreviewed.contains(picture));
        vPreviewed.append(picture);
        for (const char *sStem : sStems) {
            const QString sName = QLatin1String(sStem);
            EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("lbl") + sName + QStringLiteral("Info1Value"))->text(),
                      nChannel == 1 ? QStringLiteral("Email") : nChannel == 2 ? QStringLiteral("SMS")
                                      : nChannel == 6 ? QStringLiteral("Facebook") : QString());
            // The comparison reads as "the icon is missing exactly when the channel is not 1": for
            // channel 1 isNull() must be false, for 2, 6 and 0 it must be true.
            EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("img") + sName + QStringLiteral("Info1Icon"))->pixmap().isNull(),
                      nChannel != 1) << sStem;
        }
    }
}

// A filter's click starts the lists over: the preview shows no message, and
// no list keeps a message to show again when the agent switches to it.
TEST_P(OfflineMessageTabTest, AFilterClickLeavesNoMessageSelected)
{
    TodaysMessages();
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false,
                                                             OFFLINEMESSAGE_READ_SECONDSTEP));
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    // No list button has been clicked yet, so the record is told by hand that the In list is the
    // current one before a message in it is selected.
    info.tSelectedMessageList = OFFLINEMESSAGE_LIST_IN;
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, 4, false));
    ASSERT_FALSE(tab->ShownPreview()->ShownPage().isEmpty());
    QTest::mouseClick(Named("imgOfflineMessageListFilterAttachment"), Qt::LeftButton);
    // A position of -1 means that no row is selected; 0 would be the oldest message.
    EXPECT_EQ(info.nSelectedMessageInPos, -1);
    EXPECT_TRUE(tab->ShownPreview()->ShownPage().isEmpty());

    // The same rows found by a search; a message chosen in the In list, then one in the Search list.
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, 4, false));
    // The Search list gets the same rows, so position 4 exists in both lists. The In list's
    // selection made just above is left in place on purpose, to see whether the next filter click
    // also clears a list that is not on show.
    info.vMessagesListSearch = info.vMessagesListIn;
    info.nTotalMessagesListSearch = info.nTotalMessagesListIn;
    info.bUpdatingListSearch = true;
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListSearch(false, true, false, false, false,
                                                                 OFFLINEMESSAGE_READ_SECONDSTEP));
    // Clicking the list's button makes Search the current list, which the next line confirms. From
    // here a filter click acts while the In list is out of sight.
    QTest::mouseClick(Named("imgOfflineMessageListSearch"), Qt::LeftButton);
    ASSERT_EQ(info.tSelectedMessageList, OFFLINEMESSAGE_LIST_SEARCH);
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_SEARCH, 4, false));
    ASSERT_FALSE(tab->ShownPreview()->ShownPage().isEmpty());
    QTest::mouseClick(Named("imgOfflineMessageListFilterAttachment"), Qt::LeftButton);
    EXPECT_EQ(info.nSelectedMessageSearchPos, -1);
    EXPECT_TRUE(tab->ShownPreview()->ShownPage().isEmpty()) << "the Search list's message";
    EXPECT_EQ(info.nSelectedMessageInPos, -1) << "the In list, not shown, forgets its message too";
    // Switching lists could bring back that list's remembered message. The preview staying empty
    // shows that nothing was remembered.
    QTest::mouseClick(Named("imgOfflineMessageListIn"), Qt::LeftButton);
    EXPECT_TRUE(tab->ShownPreview()->ShownPage().isEmpty()) << "back on the In list";
}

// After a filter change nothing is selected, so the group of the newest
// message shown opens again, though the agent had folded it.
TEST_P(OfflineMessageTabTest, AFilterClickOpensTheNewestMessagesGroup)
{
    TodaysMessages();
    YesterdaysMessages();
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false,
                                                             OFFLINEMESSAGE_READ_SECONDSTEP));
    MyAppControl.MyOfflineMessageInfo.tSelectedMessageList = OFFLINEMESSAGE_LIST_IN;
    // The point (150, 5) lies on the bare part of the header, clear of the indicator and the
    // caption. Only today's group was opened by the read, so this click opens yesterday's.
    QTest::mouseClick(Named("pnlOfflineMessageListInActionYesterday"), Qt::LeftButton, {}, QPoint(150, 5));
    // Rows run from the oldest to the newest, so position 0 is yesterday's 10:00 message.
    // Selecting it lets today's group be folded while the message being read is in another group.
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, 0, false));
    QTest::mouseClick(Named("pnlOfflineMessageListInActionToday"), Qt::LeftButton, {}, QPoint(150, 5));
    auto *today = Named("pnlOfflineMessageListInListToday");
    // isHidden() looks only at the widget's own hidden state, whereas isVisible() would also be
    // false if a parent were not shown. The panel pointer is kept across the rebuild, so the
    // group's panel must be reused and only its entries replaced.
    ASSERT_TRUE(today->isHidden());
    QTest::mouseClick(Named("imgOfflineMessageListFilterAttachment"), Qt::LeftButton);
    EXPECT_FALSE(today->isHidden());
    EXPECT_FALSE(Named("pnlOfflineMessageListInListYesterday")->isHidden()) << "an open group stays open";
}

// A refresh's rebuild opens the group of the newest message again, though
// the agent had folded it while reading an older one, and that message stays
// selected and on show.
TEST_P(OfflineMessageTabTest, ARefreshOpensTheNewestMessagesGroupAndKeepsTheMessageSelected)
{
    TodaysMessages();
    YesterdaysMessages();
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false,
                                                             OFFLINEMESSAGE_READ_SECONDSTEP));
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    info.tSelectedMessageList = OFFLINEMESSAGE_LIST_IN;
    QTest::mouseClick(Named("pnlOfflineMessageListInActionYesterday"), Qt::LeftButton, {}, QPoint(150, 5));
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, 0, false));
    QTest::mouseClick(Named("pnlOfflineMessageListInActionToday"), Qt::LeftButton, {}, QPoint(150, 5));
    auto *today = Named("pnlOfflineMessageListInListToday");
    ASSERT_TRUE(today->isHidden());

    // Raising both flags and running the second step again stands in for a refresh that brings the
    // same rows. Compared with a filter click, the opening of the newest group is the same but the
    // selection must survive: position 0 stays selected and its preview stays on show.
    info.bArrayChangedIn = true;
    info.bUpdatingListIn = true;
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false,
                                                             OFFLINEMESSAGE_READ_SECONDSTEP));
    EXPECT_FALSE(today->isHidden());
    EXPECT_FALSE(Named("pnlOfflineMessageListInListYesterday")->isHidden());
    EXPECT_EQ(info.nSelectedMessageInPos, 0);
    EXPECT_FALSE(tab->ShownPreview()->ShownPage().isEmpty());
}

// Reply or Forward on a deleted message: the refusal shows for its two
// seconds, then the way out; no tab opens.
TEST_P(OfflineMessageTabTest, ReplyOrForwardOnADeletedMessageIsRefusedThenTheTimelineIsSuggested)
{
    // Collects the tray messages in a list instead of having them appear, so the test can read
    // their kind, text and duration.
    RecordingNotifier notifier;
    // With a host registered, a Reply or Forward that was let through would have a place to open
    // its tab. Finding no such tab at the end then says something about the refusal.
    SetCurrentOfflineMessageViewHost(tab);
    TOfflineMessagePreview preview;
    preview.sSubject = QStringLiteral("[H-924] Pedido 24");
    preview.sFrom = QStringLiteral("cliente24@cliente.example");
    preview.nChannel = 1;
    preview.bDeleted = true;
    tab->ShowPreview(preview);
    QCoreApplication::processEvents();
    // Only the start of each suggestion is compared. The Spanish one begins with a character
    // outside ASCII, so these strings are converted with fromUtf8; fromLatin1 would turn that
    // character into two wrong ones.
    const char *const sHints[] = {"Para executar", "To act on", "¡Para ejecutar"};
    for (const char *sButton : {"imgOfflineMessageListMessageReply", "imgOfflineMessageListMessageForward"}) {
        // Emptied for each button, so the counts of one and then two messages belong to that
        // button alone.
        notifier.trayMessages.clear();
        QTest::mouseClick(Named<QWidget>(sButton), Qt::LeftButton);
        ASSERT_EQ(notifier.trayMessages.size(), 1) << sButton << ": the refusal stands alone at first";
        EXPECT_EQ(notifier.trayMessages.first().sKind, QStringLiteral("warning"));
        EXPECT_TRUE(notifier.trayMessages.first().sText.trimmed().startsWith(QStringLiteral("8039 - ")));
        EXPECT_EQ(notifier.trayMessages.first().nTimeoutMs, 3000) << "two seconds, and the notice's usual one more";
        // qWaitFor keeps the event loop running, which the delayed second message needs in order
        // to arrive. Five seconds leaves room beyond the two-second pause, and waiting for it also
        // ends one button's sequence before the next button is clicked.
        ASSERT_TRUE(QTest::qWaitFor([&] { return notifier.trayMessages.size() == 2; }, 5000)) << sButton;
        EXPECT_EQ(notifier.trayMessages.last().sKind, QStringLiteral("info"));
        EXPECT_TRUE(notifier.trayMessages.last().sText.trimmed().startsWith(QString::fromUtf8(sHints[GetParam()])));
        EXPECT_EQ(tab->ShownViewTab(), nullptr) << sButton;
    }
}

// Runs each test of the base fixture once per language. Fixtures derived from it are suites of
// their own and need their own instantiation below.
INSTANTIATE_TEST_SUITE_P(Languages, OfflineMessageTabTest, ::testing::Values(0, 1, 2));

// Adds nothing to the base fixture. Being a separate type gives it a separate instantiation, here
// Portuguese alone, which is why its tests can compare with fixed texts such as "Hoje (26)".
class OfflineListOverlayTest : public OfflineMessageTabTest
{
};

// Scrolled into today's entries, the floating header shows today's caption over the top of the list;
// a click on it folds today and takes the list back to its top.
TEST_P(OfflineListOverlayTest, TheFloatingHeaderFollowsTheScrollAndFoldsItsGroup)
{
    TodaysMessages();
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false,
                                                             OFFLINEMESSAGE_READ_SECONDSTEP));
    auto *scroll = page.findChild<QScrollArea *>(QStringLiteral("tabOfflineMessageListIn"));
    auto *overlay = page.findChild<QWidget *>(QStringLiteral("pnlOfflineMessageListInActionOverlay"));
    auto *todaysList = page.findChild<QWidget *>(QStringLiteral("pnlOfflineMessageListInListToday"));
    ASSERT_TRUE(scroll && overlay && todaysList);
    // The new entries must be laid out before scrolling. A scroll bar limits setValue() to its
    // current range, so without this the 300 set below could be cut to a smaller value and today's
    // header might never leave the view.
    QCoreApplication::processEvents();
    EXPECT_FALSE(overlay->isVisible());

    scroll->verticalScrollBar()->setValue(300);
    // Checked without processing events first, so the overlay has to appear in direct response to
    // the scroll bar's change of value.
    ASSERT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->findChild<QLabel *>(QStringLiteral("lblOfflineMessageListInOverlay"))->text(),
              QStringLiteral("Hoje (26)"));
    EXPECT_EQ(overlay->geometry().topLeft(), scroll->viewport()->geometry().topLeft());
    EXPECT_EQ(overlay->width(), scroll->width() - 20);
    // Over the list, not inside it: it stays put while the entries move under it.
    EXPECT_FALSE(scroll->widget()->isAncestorOf(overlay));
    // Asks the scroll area which widget lies at a point just inside its visible top. Getting the
    // overlay's caption, and not an entry, proves that the overlay is stacked in front of the list
    // as well as placed there.
    EXPECT_EQ(scroll->childAt(scroll->viewport()->geometry().topLeft() + QPoint(50, 5)),
              overlay->findChild<QLabel *>(QStringLiteral("lblOfflineMessageListInOverlay")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                     .filePath(QStringLiteral("OfflineMessageListOverlay.png"))));

    QTest::mouseClick(overlay, Qt::LeftButton);
    EXPECT_FALSE(todaysList->isVisible());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);

    // Opened again and scrolled down, the next page is read from its top.
    QTest::mouseClick(page.findChild<QWidget *>(QStringLiteral("pnlOfflineMessageListInActionToday")), Qt::LeftButton,
                      {}, QPoint(5, 5));
    ASSERT_TRUE(todaysList->isVisible());
    // The list is scrolled again so that turning the page has something to reset. Otherwise a
    // value of 0 would prove nothing.
    scroll->verticalScrollBar()->setValue(300);
    ASSERT_TRUE(overlay->isVisible());
    QTest::mouseClick(page.findChild<QToolButton *>(QStringLiteral("imgOfflineMessageListInTodayPageNext")), Qt::LeftButton);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(todaysList->isVisible());
}

// Every group starts folded, and the read opens the group of the newest
// message; a header, its indicator and its caption fold and open a group, the
// indicator showing which; a rebuild keeps each group as it was.
TEST_P(OfflineListOverlayTest, GroupHeadersFoldAndOpenTheirGroupAndARebuildKeepsThem)
{
    const char *const vGroups[] = {"Today", "Yesterday", "Week", "Month", "Old"};
    // Checks the two signs of a group's state together: the list panel's visibility and the
    // indicator's picture, 0 for folded and 1 for open. A fold that changed only one of them would
    // fail here.
    const auto expectFolded = [this](const char *sGroup, bool bFolded) {
        const QByteArray sList = QByteArray("pnlOfflineMessageListInList") + sGroup;
        const QByteArray sImage = QByteArray("imgOfflineMessageListInGroup") + sGroup;
        EXPECT_EQ(Named(sList.constData())->isVisible(), !bFolded) << sGroup;
        EXPECT_EQ(Named<IndexedImage>(sImage.constData())->ImageIndex(), bFolded ? 0 : 1) << sGroup;
    };
    for (const char *sGroup : vGroups)
        expectFolded(sGroup, true);
    TodaysMessages();
    YesterdaysMessages();
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false,
                                                             OFFLINEMESSAGE_READ_SECONDSTEP));
    QCoreApplication::processEvents();
    // Yesterday's group has two messages but stays folded, since only the group of the newest
    // message opens by itself. string_view is used to compare the text; comparing the plain
    // pointers would compare addresses.
    for (const char *sGroup : vGroups)
        expectFolded(sGroup, std::string_view(sGroup) != "Today");
    auto *list = Named("pnlOfflineMessageListInListToday");
    auto *image = Named<IndexedImage>("imgOfflineMessageListInGroupToday");
    struct TClick {
        const char *sOn;
        QPoint at;
        bool bOpen;
    };
    // The clicks build on one another. Today starts open, and each click turns it over through a
    // different part of the header: indicator folds, caption opens, bare header folds, indicator
    // opens. It ends open, as the geometry checks below need, so keep the number of clicks even.
    const TClick vClicks[] = {{"imgOfflineMessageListInGroupToday", {5, 5}, false},
                              {"lblOfflineMessageListInToday", {5, 5}, true},
                              {"pnlOfflineMessageListInActionToday", {150, 5}, false},
                              {"imgOfflineMessageListInGroupToday", {5, 5}, true}};
    for (const TClick &click : vClicks) {
        QTest::mouseClick(Named(click.sOn), Qt::LeftButton, {}, click.at);
        EXPECT_EQ(list->isVisible(), click.bOpen) << click.sOn;
        EXPECT_EQ(image->ImageIndex(), click.bOpen ? 1 : 0) << click.sOn;
    }
    // Yesterday is opened by hand so that the rebuild further down has a group to keep open that
    // it would not open by itself.
    QTest::mouseClick(Named("imgOfflineMessageListInGroupYesterday"), Qt::LeftButton, {}, QPoint(5, 5));
    expectFolded("Yesterday", false);

    // The header's places: indicator 17 from the left and centred, the caption 5 to its right,
    // the arrows at the right end and the page label 10 before the previous arrow.
    auto *header = Named("pnlOfflineMessageListInActionToday");
    auto *caption = Named("lblOfflineMessageListInToday");
    auto *pageLabel = Named("lblOfflineMessageListInTodayPage");
    auto *previous = Named("imgOfflineMessageListInTodayPagePrevious");
    auto *next = Named("imgOfflineMessageListInTodayPageNext");
    EXPECT_EQ(header->height(), 24);
    // The indicator is 11 high in a header of 24, so centring gives (24 - 11) / 2 = 6.5, taken as
    // 6. With 17 on the left the caption then starts at 17 + 11 + 5 = 33.
    EXPECT_EQ(image->geometry(), QRect(17, 6, 11, 11));
    EXPECT_EQ(caption->x(), 17 + 11 + 5);
    EXPECT_EQ(next->x(), header->width() - next->width() - 25);
    // QRect::right() is the last pixel inside the rectangle, one less than x plus width, so 1 is
    // added to get the first pixel after it. The two arrows therefore touch, while the page label
    // leaves ten free pixels.
    EXPECT_EQ(previous->geometry().right() + 1, next->x());
    EXPECT_EQ(pageLabel->geometry().right() + 1 + 10, previous->x());
    EXPECT_TRUE(pageLabel->isVisible() && previous->isVisible() && next->isVisible());
    EXPECT_EQ(Named<QLabel>("lblOfflineMessageListInTodayPage")->text(), QStringLiteral("1-25 de 26"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                     .filePath(QStringLiteral("OfflineMessageListGroups.png"))));

    // The refresh's rebuild keeps today and yesterday open, the others folded.
    MyAppControl.MyOfflineMessageInfo.bArrayChangedIn = true;
    MyAppControl.MyOfflineMessageInfo.bUpdatingListIn = true;
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false,
                                                             OFFLINEMESSAGE_READ_SECONDSTEP));
    for (const char *sGroup : vGroups)
        expectFolded(sGroup, std::string_view(sGroup) != "Today" && std::string_view(sGroup) != "Yesterday");

    // The list starts 15 below its top; each header follows the list of an
    // open group, or the header of a folded one, with no gap.
    auto *scroll = Named<QScrollArea>("tabOfflineMessageListIn");
    // The rebuild changes the heights, so the layout has to settle before positions are measured.
    QCoreApplication::processEvents();
    // Headers and lists are measured in the coordinates of the scrolled content, so their edges
    // can be compared whatever their parents are and however far the list is scrolled.
    const auto place = [&](const QByteArray &sName) {
        QWidget *widget = Named(sName.constData());
        return QRect(widget->mapTo(scroll->widget(), QPoint(0, 0)), widget->size());
    };
    EXPECT_EQ(place("pnlOfflineMessageListInActionToday").top(), 15);
    // Holds the y at which the next piece must start. Today's header begins at 15 and is 24 high,
    // so its open list must start at 39, and the next header right below that list. A folded
    // group's list is skipped and adds no height.
    int nBottom = 15;
    for (const char *sGroup : vGroups) {
        const QRect header = place(QByteArray("pnlOfflineMessageListInAction") + sGroup);
        EXPECT_EQ(header.top(), nBottom) << sGroup;
        nBottom = header.bottom() + 1;
        if (Named((QByteArray("pnlOfflineMessageListInList") + sGroup).constData())->isVisible()) {
            const QRect list = place(QByteArray("pnlOfflineMessageListInList") + sGroup);
            EXPECT_EQ(list.top(), nBottom) << sGroup;
            nBottom = list.bottom() + 1;
        }
    }

    // The floating header copies today's indicator; a click on its indicator folds today.
    scroll->verticalScrollBar()->setValue(300);
    auto *overlay = Named("pnlOfflineMessageListInActionOverlay");
    ASSERT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->height(), 24);
    auto *overlayImage = Named<IndexedImage>("imgOfflineMessageListInGroupOverlay");
    EXPECT_EQ(overlayImage->ImageIndex(), 1);
    // The overlay is a second set of widgets for the same group, so a click on its indicator must
    // act on the real one: today's list closes and the header's own indicator goes back to 0, as
    // checked next.
    QTest::mouseClick(overlayImage, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(image->ImageIndex(), 0);
}

// A header folds its group once per whole click: a double click folds it
// once, and while a read keeps the list waiting a click folds nothing.
TEST_P(OfflineListOverlayTest, AGroupHeaderFoldsOncePerWholeClickAndNotWhileItsListWaits)
{
    TodaysMessages();
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false,
                                                             OFFLINEMESSAGE_READ_SECONDSTEP));
    QCoreApplication::processEvents();
    QWidget *header = Named("pnlOfflineMessageListInActionToday");
    QWidget *list = Named("pnlOfflineMessageListInListToday");
    ASSERT_TRUE(list->isVisible());
    const QPoint bare(150, 5);
    // Makes sure the point hits the header itself. Were a child there, the clicks below would test
    // that child's handling instead.
    ASSERT_EQ(header->childAt(bare), nullptr);

    // The list starts open, so one fold leaves it hidden. If both presses counted, it would be
    // folded and opened again and look untouched.
    WindowClicks::DoubleClick(header, bare);
    EXPECT_FALSE(list->isVisible());

    // The list is folded at this point, so a click that wrongly counted would show it. After the
    // list is enabled again a single click opens it, which also shows that the ignored click left
    // nothing behind.
    tab->SetListEnabled(OFFLINEMESSAGE_LIST_IN, false);
    WindowClicks::Click(header, bare);
    EXPECT_FALSE(list->isVisible());
    tab->SetListEnabled(OFFLINEMESSAGE_LIST_IN, true);
    WindowClicks::Click(header, bare);
    EXPECT_TRUE(list->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Portuguese, OfflineListOverlayTest, ::testing::Values(0));

// Same setup as the base fixture, but with its own suite that runs in all three languages, because
// hint and menu text are translated.
class NewMessageMenuTest : public OfflineMessageTabTest
{
};

// The action bar's first image: its pictures at rest, under the mouse and
// with its menu open; the menu's one item opens a new e-mail's tab.
TEST_P(NewMessageMenuTest, TheNewMessageImagePopsItsMenuAndItsItemOpensANewEMail)
{
    SetCurrentOfflineMessageViewHost(tab);
    auto *image = Named<IndexedImage>("imgOfflineMessageListNewOfflineMessage");
    ASSERT_NE(image, nullptr);
    // value(0) gives null when the bar has no children, so an empty bar fails the comparison
    // instead of stopping the test run.
    EXPECT_EQ(Named("pnlOfflineMessageListActions")->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).value(0), image)
        << "first on the action bar";
    const char *const sHints[] = {"Nova Mensagem", "New Message", "Nuevo Mensaje"};
    EXPECT_EQ(image->toolTip(), QString::fromUtf8(sHints[GetParam()]));
    // The test's pointer may rest over the image already: the mouse leaves first.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(image, &leave);
    EXPECT_EQ(image->ImageIndex(), 79);
    // The enter event is made and sent directly to the image, so the check does not rely on where
    // the real pointer is. The picture goes from 79 at rest to 80 under the mouse and back, and
    // becomes 81 while the menu is open.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), image->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(image, &enter);
    EXPECT_EQ(image->ImageIndex(), 80);
    QCoreApplication::sendEvent(image, &leave);
    EXPECT_EQ(image->ImageIndex(), 79);

    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));
    auto *menu = Named<QMenu>("mnuOfflineMessageNewMessage");
    // The click has to return with the menu still open. A menu that ran its own loop until closed
    // would hold the test inside mouseClick().
    ASSERT_TRUE(menu && menu->isVisible());
    EXPECT_EQ(image->ImageIndex(), 81);
    // A popup menu is a window, so its y is a screen coordinate and the image's lower edge must be
    // mapped to the screen before the two are compared.
    EXPECT_GE(menu->y(), image->mapToGlobal(QPoint(0, image->height())).y()) << "below the image";
    auto *item = menu->findChild<QAction *>(QStringLiteral("mniOfflineMessageNewEMail"));
    ASSERT_NE(item, nullptr);
    const char *const sItems[] = {"Nova Mensagem de E-Mail", "New E-Mail Message", "Nueva Mensaje de E-Mail"};
    EXPECT_EQ(item->text(), QString::fromUtf8(sItems[GetParam()]));
    // Marked as a menu's chosen item, it reads as a menu, not as the image's hint.
    EXPECT_EQ(menu->activeAction(), item);
    const char *const sLanguages[] = {"BR", "US", "ES"};
    const QDir shots(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()));
    EXPECT_TRUE(menu->grab().save(shots.filePath(QStringLiteral("OfflineMessageNewMenu%1.png").arg(sLanguages[GetParam()]))));
    EXPECT_TRUE(page.grab().save(shots.filePath(QStringLiteral("OfflineMessageActionBar%1.png").arg(sLanguages[GetParam()]))));

    // The click goes to the middle of the item's rectangle in the menu, as a user would choose it,
    // and does not trigger the action directly. It must both close the menu and open the tab.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    EXPECT_FALSE(menu->isVisible());
    // At rest, or under the mouse where the test's pointer last was.
    EXPECT_NE(image->ImageIndex(), 81);
    ASSERT_NE(tab->ShownViewTab(), nullptr) << "a new e-mail's tab opened";
    EXPECT_TRUE(tab->ShownViewTab()->findChild<QLineEdit *>(QStringLiteral("txtOfflineMessageViewDest1Value"))->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, NewMessageMenuTest, ::testing::Values(0, 1, 2));

// A separate suite so that this check of mouse handling runs once, in Portuguese, since no
// translated text is involved.
class NewMessageDoubleClickTest : public OfflineMessageTabTest
{
};

// A double click on the image by habit leaves its menu open, its one item
// marked: the second click only ends the one that opened it.
TEST_P(NewMessageDoubleClickTest, TheMenuStaysOpenThroughTheSecondClick)
{
    SetCurrentOfflineMessageViewHost(tab);
    auto *image = Named<IndexedImage>("imgOfflineMessageListNewOfflineMessage");
    auto *menu = Named<QMenu>("mnuOfflineMessageNewMessage");
    ASSERT_TRUE(image && menu);
    WindowClicks::DoubleClick(image);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->activeAction(), menu->findChild<QAction *>(QStringLiteral("mniOfflineMessageNewEMail")));
    EXPECT_EQ(tab->ShownViewTab(), nullptr);
    // A later, separate click on the image while the menu is open must close it and not open it
    // again, and must not choose the marked item: no new tab appears.
    WindowClicks::Click(image);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(tab->ShownViewTab(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Portuguese, NewMessageDoubleClickTest, ::testing::Values(0));

} // namespace

namespace {

// Suite for lists being read and searched, run in Portuguese only; its tests compare with fixed
// captions such as "Recebidas (2)".
class OfflineListReadsTest : public OfflineMessageTabTest
{
};

// A new search empties the Search list first, also when its criterion is
// refused; the message the agent reads in the In list stays in the preview.
TEST_P(OfflineListReadsTest, ARefusedSearchEmptiesTheSearchListAndLeavesThePreview)
{
    TodaysMessages();
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    // Two of today's rows are reused as search results. The value "1" in tipo puts a row among the
    // received messages and "2" among the sent ones, so here both land in the received group.
    for (int i = 0; i < 2; ++i) {
        info.vMessagesListSearch[i] = info.vMessagesListIn[i];
        info.vMessagesListSearch[i][tipo] = QStringLiteral("1");
    }
    info.nTotalMessagesListSearch = 2;
    info.bUpdatingListSearch = true;
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListSearch(false, false, false, false, false,
                                                                 OFFLINEMESSAGE_READ_SECONDSTEP));
    auto *caption = Named<QLabel>("lblOfflineMessageListSearchIn");
    EXPECT_EQ(caption->text(), QStringLiteral("Recebidas (2)"));

    info.tSelectedMessageList = OFFLINEMESSAGE_LIST_IN;
    TOfflineMessagePreview preview;
    preview.sSubject = QStringLiteral("[H-7] Lido agora");
    // Shown after the Search list has been built, so the message in the preview is known to come
    // from here when it is checked after the refused search.
    tab->ShowPreview(preview);
    // An empty search text is the criterion that gets refused. The flag still being down after the
    // click shows that no read was started, yet the caption has to fall from 2 to 0 and the
    // entries have to go.
    Named<QLineEdit>("txtOfflineMessageListInOutSearch")->clear();
    QTest::mouseClick(Named("imgOfflineMessageListInOutSearch"), Qt::LeftButton);
    EXPECT_FALSE(info.bUpdatingListSearch) << "refused";
    EXPECT_EQ(caption->text(), QStringLiteral("Recebidas (0)"));
    EXPECT_TRUE(Named("pnlOfflineMessageListSearchListIn")->findChildren<QWidget *>(QStringLiteral("pnlMessage")).isEmpty());
    EXPECT_EQ(Named<QLabel>("lblOfflineMessageListMessageInfoSubject")->text(), QStringLiteral("[H-7] Lido agora"));
    EXPECT_TRUE(Named("pnlOfflineMessageListMessageDisplay")->isVisible());
}

// A search's result opens the group of the newest message found; a new
// search folds both groups again, also when its criterion is refused.
TEST_P(OfflineListReadsTest, ANewSearchFoldsBothGroupsAndItsResultOpensTheNewestOnesGroup)
{
    TodaysMessages();
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    // Row 0, from 00:01, becomes a received message and row 1, from 00:02, a sent one. The newest
    // result is therefore the sent one, and its group is the one that must open.
    const auto found = [&info] {
        for (int i = 0; i < 2; ++i) {
            info.vMessagesListSearch[i] = info.vMessagesListIn[i];
            info.vMessagesListSearch[i][tipo] = QString::number(i + 1);
        }
        info.nTotalMessagesListSearch = 2;
        info.bUpdatingListSearch = true;
        return ValidateOfflineMessage->OfflineMessageListSearch(false, false, false, false, false,
                                                                OFFLINEMESSAGE_READ_SECONDSTEP);
    };
    auto *received = Named("pnlOfflineMessageListSearchListIn");
    auto *sent = Named("pnlOfflineMessageListSearchListOut");
    ASSERT_TRUE(found());
    // isHidden() is needed here because the Search list is not the list on show yet; isVisible()
    // would be false for both groups whatever their own state.
    EXPECT_TRUE(received->isHidden());
    EXPECT_FALSE(sent->isHidden()) << "the newest message found was sent";
    // The Search list is brought to the front so its header can be clicked. The received group is
    // then opened by hand, which leaves both groups open and gives the refused search two groups
    // to fold.
    QTest::mouseClick(Named("imgOfflineMessageListSearch"), Qt::LeftButton);
    QTest::mouseClick(Named("pnlOfflineMessageListSearchActionIn"), Qt::LeftButton, {}, QPoint(150, 5));
    ASSERT_FALSE(received->isHidden());

    Named<QLineEdit>("txtOfflineMessageListInOutSearch")->clear();
    QTest::mouseClick(Named("imgOfflineMessageListInOutSearch"), Qt::LeftButton);
    EXPECT_TRUE(received->isHidden()) << "a refused search";
    EXPECT_TRUE(sent->isHidden()) << "a refused search";
}

// A sent message's entry names whom it went to, in the Sent list and among a
// search's sent messages; its sender is the agent's own mailbox on every row.
TEST_P(OfflineListReadsTest, ASentMessagesEntryNamesItsRecipient)
{
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    const QDateTime tStart(QDate::currentDate(), QTime(0, 0));
    // Kept in alphabetical order, because the names read from the entries are sorted before the
    // comparison. The order in which a list shows its rows then does not matter.
    const QStringList vRecipients{QStringLiteral("ana@cliente.example"), QStringLiteral("bia@cliente.example")};
    for (int i = 0; i < 2; ++i) {
        QStringList &vRow = info.vMessagesListOut[i];
        vRow[ctrl_cod] = vRow[hist_cod] = QString::number(950 + i);
        vRow[canal] = QStringLiteral("1");
        vRow[datahora] = tStart.addSecs(60 * (i + 1)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        vRow[email] = QStringLiteral("sac@demo.example");
        vRow[mailbox] = vRecipients[i];
        vRow[tipo] = QStringLiteral("2");
        vRow[assunto] = TUtil::EncodeBase64(QStringLiteral("Re: Pedido %1").arg(i));
        info.vMessagesListSearch[i] = vRow;
    }
    info.nTotalMessagesListOut = info.nTotalMessagesListSearch = 2;
    info.bArrayChangedOut = info.bUpdatingListOut = info.bUpdatingListSearch = true;
    // Collects the name on each entry of one list panel, sorted and joined into a single text. It
    // is turned into a std::string so that a failed comparison prints readable names.
    const auto shown = [this](const char *sList) {
        QStringList vShown;
        for (QWidget *entry : Named(sList)->findChildren<QWidget *>(QStringLiteral("pnlMessage")))
            vShown.append(entry->findChild<QLabel *>(QStringLiteral("lblFrom"))->text());
        vShown.sort();
        return vShown.join(QStringLiteral(", ")).toStdString();
    };
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListOut(false, false, false, false, false,
                                                              OFFLINEMESSAGE_READ_SECONDSTEP));
    const std::string sRecipients = vRecipients.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(shown("pnlOfflineMessageListOutListToday"), sRecipients);
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListSearch(false, false, false, false, false,
                                                                 OFFLINEMESSAGE_READ_SECONDSTEP));
    EXPECT_EQ(shown("pnlOfflineMessageListSearchListOut"), sRecipients);
}

// While a list reads, its busy bar moves along the bottom of the action bar,
// 3 pixels high in the theme's colours; it hides once the read is over.
TEST_P(OfflineListReadsTest, TheBusyBarMovesWhileAListReads)
{
    // The timer is declared before the bars that use it, so it is destroyed after them.
    QTimer timer;
    BusyBars bars(page, timer);
    auto *back = Named("pnlOfflineMessageListProgressBack");
    auto *bar = Named("pnlOfflineMessageListProgressBar");
    auto *actions = Named("pnlOfflineMessageListActions");
    ASSERT_TRUE(back && bar && actions);
    EXPECT_FALSE(back->isVisible());
    // Raising the flag is enough to look like a running read. The timer's handler is then called
    // directly three times, so the bar advances without the test waiting for real time.
    MyAppControl.MyOfflineMessageInfo.bUpdatingListIn = true;
    for (int n = 0; n < 3; ++n)
        bars.tmrProgressBarTimer();
    EXPECT_TRUE(back->isVisible() && bar->isVisible());
    EXPECT_GT(bar->width(), 0);
    EXPECT_EQ(back->geometry(), QRect(0, actions->height() - 3, actions->width(), 3));
    EXPECT_EQ(bar->height(), 3);
    EXPECT_EQ(back->palette().color(QPalette::Window), ThemeColour(MyThemeColors.nProgressBarBackground));
    EXPECT_EQ(bar->palette().color(QPalette::Window), ThemeColour(MyThemeColors.nProgressBarBar));
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                     .filePath(QStringLiteral("OfflineMessageListBusy.png"))));
    // A single further tick after the flag falls must hide the bar and stop the timer, so that it
    // does not go on ticking while nothing is being read.
    MyAppControl.MyOfflineMessageInfo.bUpdatingListIn = false;
    bars.tmrProgressBarTimer();
    EXPECT_FALSE(back->isVisible());
    EXPECT_FALSE(timer.isActive());
}

INSTANTIATE_TEST_SUITE_P(Portuguese, OfflineListReadsTest, ::testing::Values(0));

// Runs in all three languages, because the search kinds are chosen by their translated names.
class SearchCalendarTest : public OfflineMessageTabTest
{
};

// The list column is 346 wide; its search strip holds the text part on two
// thirds of the search panel, the kind list right of it and the search image at
// the right end.
TEST_P(SearchCalendarTest, TheSearchStripHoldsTheTextThenTheKindThenTheImage)
{
    EXPECT_EQ(Named("pnlOfflineMessageListMainMessageList")->width(), 346);
    QWidget *text = Named("txtOfflineMessageListInOutSearch");
    QWidget *kind = Named("cboOfflineMessageListInOutSearch");
    QWidget *image = Named("imgOfflineMessageListInOutSearch");
    const QWidget *strip = text->parentWidget();
    // Both boxes must share a parent, or the x positions compared below would be measured from
    // different origins.
    ASSERT_EQ(kind->parentWidget(), strip);
    EXPECT_EQ(image->geometry(), QRect(strip->width() - image->width(), 0, image->width(), strip->height()));
    const int nPanel = strip->width() - image->width();
    // Dividing by 3.0 keeps the fraction for rounding: a panel of 301 gives 200.67 and so 201,
    // where whole-number division would give 200. With a panel of 300 the text is 200 wide, the
    // kind list starts at 204 and is 96 wide, ending at 300 where the image begins.
    const int nText = qRound(nPanel * 2 / 3.0);
    EXPECT_EQ(text->geometry(), QRect(2, 2, nText, strip->height() - 4));
    // The date box takes the same place as the text box, since one replaces the other when the
    // kind of search changes.
    EXPECT_EQ(Named("txtOfflineMessageListInOutSearchDate")->geometry(), text->geometry());
    EXPECT_EQ(kind->geometry(), QRect(nText + 4, 2, nPanel - nText - 4, strip->height() - 4));
    // The three list buttons stand 52 apart, at x 5, 57 and 109.
    int nLeft = 5;
    for (const char *sList : {"imgOfflineMessageListIn", "imgOfflineMessageListOut", "imgOfflineMessageListSearch"}) {
        EXPECT_EQ(Named(sList)->x(), nLeft) << sList;
        nLeft += 52;
    }
}

// Choosing "Data" opens the date box's calendar in the agent's language; the day picked is the date searched;
// the box's own button opens it again.
TEST_P(SearchCalendarTest, ChoosingTheDateSearchOpensItsCalendar)
{
    auto *kind = Named<QComboBox>("cboOfflineMessageListInOutSearch");
    auto *date = Named<QLineEdit>("txtOfflineMessageListInOutSearchDate");
    auto *calendar = Named<QCalendarWidget>("calOfflineMessageListInOutSearchDate");
    ASSERT_TRUE(kind && date && calendar);
    EXPECT_FALSE(calendar->isVisible());
    const char *const sDate[] = {"Data", "Date", "Fecha"};
    // findText() gives -1 when the translated name is not in the list. That would clear the
    // choice, and the missing calendar would then stop the test at the next line.
    kind->setCurrentIndex(kind->findText(QString::fromLatin1(sDate[GetParam()])));
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_TRUE(date->isVisible());
    EXPECT_FALSE(Named("txtOfflineMessageListInOutSearch")->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate::currentDate());
    EXPECT_GE(calendar->y(), date->mapToGlobal(QPoint(0, date->height())).y()) << "below the box";
    const QDir shots(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()));
    const char *const sLanguages[] = {"BR", "US", "ES"};
    EXPECT_TRUE(calendar->grab().save(
        shots.filePath(QStringLiteral("OfflineMessageSearchCalendar%1.png").arg(sLanguages[GetParam()]))));
    // Setting the date only moves the calendar's selection. The Return key sent to the calendar's
    // inner table, found by Qt's own object name for it, is what confirms the day and closes the
    // calendar.
    calendar->setSelectedDate(QDate(2026, 12, 3));
    QTest::keyClick(calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_calendarview")), Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
    // The date is written day first in each language, English included: 3 December 2026 gives
    // 03/12/2026. SearchText() must return the date box's text while this kind is chosen.
    EXPECT_EQ(date->text(), QStringLiteral("03/12/2026"));
    EXPECT_EQ(tab->SearchText(), QStringLiteral("03/12/2026"));
    // Closed, it opens again from the box's own button, and stays open through a double click's second press.
    WindowClicks::DoubleClick(date->findChild<QToolButton *>());
    EXPECT_TRUE(calendar->isVisible());
}


// Under the program's skin the search kind's open list draws the chosen kind as
// readable text, not as an empty white row.
TEST_P(SearchCalendarTest, TheOpenSearchKindListShowsItsChosenKind)
{
    const std::optional<SkinTheme> skin = SkinArchive::Read(QStringLiteral(KYT_ASSETS "/Lib/SkinKyt.asz"));
    ASSERT_TRUE(skin);
    // Only the skin's style sheet is applied here, for the whole application, so it is emptied
    // again once the picture has been taken.
    qApp->setStyleSheet(skin->sStyleSheet);
    auto *kind = Named<QComboBox>("cboOfflineMessageListInOutSearch");
    ASSERT_NE(kind, nullptr);
    kind->showPopup();
    QAbstractItemView *list = kind->view();
    ASSERT_TRUE(list->isVisible());
    EXPECT_GE(list->width(), list->sizeHintForColumn(0)) << "the longest kind fits";
    const QRect row = list->visualRect(list->currentIndex());
    // visualRect() is given in the viewport's coordinates, so the picture is taken from the
    // viewport and not from the list widget, whose frame could shift it.
    const QImage shown = list->viewport()->grab(row).toImage();
    // Sampled one pixel from the left edge at half height, where no text is expected, to get the
    // row's plain colour.
    const QColor background = shown.pixelColor(1, row.height() / 2);
    // Counts the pixels that differ from the row's own colour. Text in the same colour as its row
    // would leave the count near zero, so more than 20 is taken as proof that something readable
    // is drawn.
    int nInk = 0;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y)
            nInk += shown.pixelColor(x, y) != background ? 1 : 0;
    kind->hidePopup();
    qApp->setStyleSheet(QString());
    EXPECT_NE(background, QColor(Qt::white)) << "the chosen row is marked";
    EXPECT_GT(nInk, 20) << "the chosen kind's text is drawn";
}

// The kinds' names differ in length by language, so the check that the longest one fits is worth
// running in each of the three.
INSTANTIATE_TEST_SUITE_P(Languages, SearchCalendarTest, ::testing::Values(0, 1, 2));

} // namespace
