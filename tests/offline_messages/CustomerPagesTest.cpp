// The preview's customer pages: the customer's history built from its three
// reads, and the integrations' browser with its detach and restore. Each
// language's picture is saved for a look.

#include "support/CounterRowCheck.h"
#include "core/records/Customer360ViewControls.h"
#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/preview/MessageCustomerHistoryPage.h"
#include "offline_messages/tab/preview/MessagePreviewPanel.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "support/RecordingNotifier.h"
#include "support/ScriptedHttpServer.h"
#include "ui/shell/navigation/BrowserDetach.h"
#include "ui/shell/navigation/WebModulePage.h"
#include "ui/shell/reads/Customer360ViewHooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The position is the language index that each test receives as its parameter; the text only ends
// the picture's file name.
const char *const sPageLanguages[] = {"BR", "US", "ES"};

// Runs each test once per language on a real tab inside a shown window. The tab is registered as
// the current list view, so calls on the state object reach the same widgets that the tests look
// up by name.
class CustomerPagesTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        // The language goes in before the state object and the tab are made, so both are built
        // under it. TearDown sets it back to 0 for later tests.
        nLanguage = GetParam();
        MyAppControl.MyOfflineMessageInfo = TOfflineMessageInfo{};
        ValidateOfflineMessage = new TValidateOfflineMessage();
        ValidateOfflineMessage->StartOfTheDay();
        // These three functions create, clear and handle timeline clicks for the history page, so
        // they are installed before a history is built.
        SetCustomer360ViewHooks({TValidate::CreateGeneric360ViewHistoryServices,
                                 TValidate::ClearGeneric360ViewHistoryServices,
                                 TValidate::TimelineIndicatorClickFor360ViewHistoryServices});
        page.resize(1024, 708);
        tab = new OfflineMessageTab(page);
        SetCurrentOfflineMessageListView(tab);
        page.show();
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        // The page, and the tab inside it, outlive this function, but the global view pointer
        // would outlive them both. It is cleared first.
        SetCurrentOfflineMessageListView(nullptr);
        SetCustomer360ViewHooks({});
        delete std::exchange(ValidateOfflineMessage, nullptr);
        nLanguage = 0;
    }

    // A missing widget is recorded as a failure but does not stop the test, and null is returned.
    // Callers that go on to use the widget's members need their own check.
    template <typename W = QWidget>
    W *Named(const char *sName) const
    {
        W *widget = page.findChild<W *>(QString::fromLatin1(sName));
        EXPECT_NE(widget, nullptr) << sName;
        return widget;
    }

    // Saves into the folder named by KYT_SCREENSHOTS, or the temporary folder if that is not set.
    // The name ends in the language, as in "OfflineMessageCustomerHistoryUS.png", so the three
    // runs do not overwrite each other. Pending events are handled first so the picture shows the
    // finished layout.
    void Shot(const char *sName)
    {
        QCoreApplication::processEvents();
        EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                         .filePath(QStringLiteral("%1%2.png").arg(QLatin1String(sName),
                                                                                  QLatin1String(sPageLanguages[GetParam()])))));
    }

    // A message of the customer's, in the layout the offline-message read leaves.
    static QStringList OfflineRow(const QString &sWhen, const QString &sSubject, const char *sDirection)
    {
        // Forty columns, empty except for those set below. The position is the meaning, so a
        // change in the read's column order has to be followed here.
        QStringList vRow(40);
        vRow[0] = QStringLiteral("0000087001");
        vRow[1] = sWhen;
        vRow[2] = sWhen;
        vRow[4] = QStringLiteral("José Ávila");
        vRow[5] = QStringLiteral("jose@cliente.example");
        vRow[28] = QStringLiteral("1");
        vRow[29] = QString::fromLatin1(sDirection);
        vRow[33] = sSubject;
        // The body is held as Base64, unlike the subject, which is plain text.
        vRow[34] = TUtil::EncodeBase64(QStringLiteral("Olá"));
        vRow[35] = QStringLiteral("Agente Um");
        return vRow;
    }

    QWidget page;
    OfflineMessageTab *tab = nullptr;
};

TEST_P(CustomerPagesTest, TheHistoryPageShowsTheThreeReadsAndTheServiceChosenOnTheTimeline)
{
    // The customer page of a message shown, before its reads are in.
    TOfflineMessagePreview preview;
    preview.sFrom = QStringLiteral("cliente@cliente.example");
    preview.nChannel = 1;
    tab->ShowPreview(preview);
    auto *side = Named<QToolButton>("imgOfflineMessageListCustomerInfoHistory");
    ASSERT_NE(side, nullptr);
    QTest::mouseClick(side, Qt::LeftButton);
    EXPECT_EQ(tab->ShownPreview()->ShownPage(), QStringLiteral("tabOfflineMessageListCustomerInfoHistory"));
    MessageCustomerHistoryPage *history = tab->ShownPreview()->CustomerHistoryPage();
    // The page is already chosen, but its body stays hidden until a history has been created.
    EXPECT_FALSE(history->BodyShown());

    TGenericCustomerHistory &records = MyAppControl.MyOfflineMessageInfo.MyGenericCustomerHistory;
    // With no search by contact, only the offline messages are filled; the call and chat lists
    // stay empty.
    records.bSearchByContactID = false;
    const QDateTime tNow = QDateTime::currentDateTime();
    // Both rows are counted back from one moment, three and two days, so the reply is the later
    // message.
    const auto when = [&tNow](int nDays) { return tNow.addDays(-nDays).toString(QStringLiteral("dd/MM/yyyy HH:mm")); };
    records.MyOfflineMessageCustomerHistory.vServices = {OfflineRow(when(3), QStringLiteral("Pedido 771"), "1"),
                                                         OfflineRow(when(2), QStringLiteral("Re: Pedido 771"), "2")};
    // The total is kept apart from the rows and has to match their number.
    records.MyOfflineMessageCustomerHistory.nTotal = 2;
    ASSERT_TRUE(tab->CreateCustomerHistory(records));
    EXPECT_TRUE(history->BodyShown());
    EXPECT_EQ(Named<QLabel>("lblOfflineMessageListCustomerInfoHistoryTotalValue")->text(), QStringLiteral("2"));
    EXPECT_EQ(Named<QLabel>("lblOfflineMessageListCustomerInfoHistoryCallValue")->text(), QStringLiteral("0"));
    EXPECT_EQ(Named<QLabel>("lblOfflineMessageListCustomerInfoHistoryOfflineMessageValue")->text(), QStringLiteral("2"));
    ExpectDescriptionsOverValues(*history, QStringLiteral("OfflineMessageListCustomerInfoHistory"),
                                 QStringLiteral("Value"));

    ServiceTimeline *timeline = history->Controls().tlnMainGeneral;
    ASSERT_EQ(timeline->BarCount(), 2);
    auto *data = Named("pnlOfflineMessageListCustomerInfoHistoryTimelineDataMain");
    // Folds the data panel away, so that its return after the click on a bar can be seen.
    QTest::mouseClick(Named<QToolButton>("pnlOfflineMessageListCustomerInfoHistoryDataCollapsed"), Qt::LeftButton);
    EXPECT_TRUE(data->isHidden());
    // A bar's tag is the row it stands for, and the reply is row 1. Looking at the tag avoids
    // relying on the order of the bars: if bar 0 carries tag 1 the reply is bar 0, otherwise bar
    // 1.
    const int nReply = timeline->BarAt(0).nTag == 1 ? 0 : 1;
    QTest::mouseClick(timeline, Qt::LeftButton, {}, timeline->BarPosition(nReply));
    EXPECT_FALSE(data->isHidden()) << "a chosen service brings its data forward";
    QStringList vShown;
    // Only visible fields are collected, and the subject may be in whichever of them; the test
    // does not fix its place.
    for (const QLineEdit *value : history->Controls().txtHistoryField)
        if (!value->isHidden())
            vShown << value->text();
    EXPECT_TRUE(vShown.contains(QStringLiteral("Re: Pedido 771"))) << vShown.join(u'|').toStdString();
    Shot("OfflineMessageCustomerHistory");

    // Calls and chats of a sender with no contact are not looked for.
    QTest::mouseClick(Named<QPushButton>("lblOfflineMessageListCustomerInfoHistoryViewCall"), Qt::LeftButton);
    EXPECT_EQ(history->ShownView(), 1);
    // This one row is not a call, since the call counter above reads 0.
    EXPECT_EQ(history->Controls().grdCall->rowCount(), 1);
    QTest::mouseClick(Named<QPushButton>("lblOfflineMessageListCustomerInfoHistoryViewOfflineMessage"), Qt::LeftButton);
    EXPECT_EQ(history->Controls().grdOfflineMessage->rowCount(), 2);
    Shot("OfflineMessageCustomerHistoryList");

    // Under the mouse a view not shown reads black and underlined, like the one shown.
    auto *chat = Named<QPushButton>("lblOfflineMessageListCustomerInfoHistoryViewChat");
    // Looks at the button's picture one pixel above its bottom row and counts the dark pixels
    // across it. More than half the width must be dark, so at 100 pixels wide it takes 51; the
    // strokes of letters alone should not reach that.
    const auto underlined = [chat] {
        QCoreApplication::processEvents();
        const QImage picture = chat->grab().toImage();
        int nDark = 0;
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, picture.height() - 2);
            // A fully transparent pixel can read as black, so the alpha check keeps it out of the
            // count.
            nDark += qAlpha(pixel) > 128 && qGray(pixel) < 80 ? 1 : 0;
        }
        return nDark > picture.width() / 2;
    };
    // The pointer is first moved off the button, so the first reading is of its resting state.
    QTest::mouseMove(page.window(), QPoint(1, 1));
    EXPECT_FALSE(underlined());
    QTest::mouseMove(chat, chat->rect().center());
    EXPECT_TRUE(underlined()) << "under the mouse";
    QTest::mouseMove(page.window(), QPoint(1, 1));
    EXPECT_FALSE(underlined()) << "the mouse gone";

    // The next message's reads, or no message chosen, empty the page: the
    // counters above it show no customer's numbers until the reads are in.
    ASSERT_TRUE(ValidateOfflineMessage->ClearCustomerHistoryOfflineMessage());
    EXPECT_FALSE(history->BodyShown());
    for (const QLineEdit *value : history->Controls().txtHistoryField)
        EXPECT_TRUE(value->text().isEmpty());
    for (const char *sCounter : {"lblOfflineMessageListCustomerInfoHistoryTotalValue",
                                 "lblOfflineMessageListCustomerInfoHistoryOfflineMessageValue"})
        EXPECT_EQ(Named<QLabel>(sCounter)->text(), QStringLiteral("0")) << sCounter;
    // The timeline is emptied along with the counters and fields, so no bar is left to click for
    // the earlier customer.
    EXPECT_EQ(timeline->BarCount(), 0);
    // Searches for the old subject instead of counting rows, because a grid without services can
    // still hold one row, as the call grid did.
    EXPECT_TRUE(history->Controls().grdOfflineMessage->findItems(QStringLiteral("Pedido 771"), Qt::MatchContains).isEmpty());
}

// Follows the browser through a refused address, a page from a local server, detaching into the
// extended window, and a blank address that brings it home and hides it.
TEST_P(CustomerPagesTest, TheIntegrationsBrowserShowsAWebPageDetachesAndComesBackOnABlankPage)
{
    RecordingNotifier notifier;
    ScriptedHttpServer server;
    server.Script("/crm/customer", {200, "<html><body>Cliente 42</body></html>", 0, false, "text/html"});
    MessagePreviewPanel *preview = tab->ShownPreview();
    WebModulePage *browser = preview->CustomerBrowser();

    preview->BrowserNavigate(QStringLiteral("javascript:alert(1)"));
    // The refused address must leave both the browser panel and the chosen page as they were.
    EXPECT_TRUE(browser->pnlMainBrowser->isHidden()) << "only web pages are shown";
    EXPECT_NE(preview->ShownPage(), QStringLiteral("tabOfflineMessageListCustomerInfoBrowser"));

    const QString sAddress = server.Url("/crm/customer?id=42");
    preview->BrowserNavigate(sAddress);
    EXPECT_EQ(Named<QStackedWidget>("pgcOfflineMessageViewAtList")->currentWidget()->objectName(),
              QStringLiteral("tabOfflineMessageListCustomerInfoBrowser"));
    EXPECT_EQ(browser->txtBrowser->text(), sAddress);
    EXPECT_FALSE(browser->pnlMainBrowser->isHidden());
    // The request reaching the server shows that the page was really loaded; the address box alone
    // would not prove it. The wait also keeps events running, which the server and the browser
    // need.
    ASSERT_TRUE(QTest::qWaitFor([&server] { return server.requests.size() == 1; }, 5000));

    browser->imgBrowserExtendedClick();
    // The extended window keeps a detached browser under the panel it came from, so the panel is
    // the key for finding it.
    EXPECT_EQ(frmExtendedBrowser().HeldBrowserOf(browser->pnlMainBrowser), browser->webBrowser);
    EXPECT_FALSE(browser->lblBrowserRestore->isHidden());
    Shot("OfflineMessageCustomerBrowserDetached");

    // The address changes while the browser is still detached. Navigation itself has to bring it
    // back to its panel, with no click on restore, before the panel is hidden.
    preview->BrowserNavigate(QStringLiteral("about:blank"));
    EXPECT_EQ(frmExtendedBrowser().HeldBrowserOf(browser->pnlMainBrowser), nullptr);
    EXPECT_EQ(browser->webBrowser->parentWidget(), browser->pnlMainBrowser) << "the browser is back on its page";
    EXPECT_TRUE(browser->pnlMainBrowser->isHidden());
    EXPECT_TRUE(browser->lblBrowserRestore->isHidden());
}

// The 360 view's bar of views: the chosen view underlined in the theme's
// button colour, the others standing on a thin light base line that stops
// short of the bar's right end.
TEST_P(CustomerPagesTest, TheViewBarUnderlinesTheChosenViewInTheButtonColourOnItsBaseLine)
{
    // The login's theme, then its dressing of the tab.
    MyThemeColors = ComposeThemeColours({});
    tab->SetWindowLanguage();
    TOfflineMessagePreview preview;
    preview.sSubject = QStringLiteral("[H-7526] Pedido");
    preview.nChannel = 1;
    tab->ShowPreview(preview);
    QTest::mouseClick(Named("imgOfflineMessageListCustomerInfoHistory"), Qt::LeftButton);
    TGenericCustomerHistory &records = MyAppControl.MyOfflineMessageInfo.MyGenericCustomerHistory;
    records.MyOfflineMessageCustomerHistory.vServices = {
        OfflineRow(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")), QStringLiteral("Pedido"), "1")};
    records.MyOfflineMessageCustomerHistory.nTotal = 1;
    ASSERT_TRUE(tab->CreateCustomerHistory(records));
    // The positions of the buttons are read below, so the layout has to be settled first.
    QCoreApplication::processEvents();
    auto *timeline = Named<QPushButton>("lblOfflineMessageListCustomerInfoHistoryViewTimeline");
    auto *calls = Named<QPushButton>("lblOfflineMessageListCustomerInfoHistoryViewCall");
    ASSERT_TRUE(timeline && calls && timeline->isVisible());
    QWidget *bar = timeline->parentWidget();
    const QColor button = ThemeColour(MyThemeColors.nButtonNormal);
    const QColor base(0xEA, 0xE9, 0xE9);
    // Reads the lowest pixel row of the bar under the middle of a view. The view's geometry is
    // relative to its parent, the bar, so it can be used directly as a picture position when the
    // device pixel ratio is 1.
    const auto bottomUnder = [bar](const QWidget *view) {
        const QImage shot = bar->grab().toImage();
        return shot.pixelColor(view->geometry().center().x(), bar->height() - 1);
    };
    EXPECT_EQ(bottomUnder(timeline), button);
    EXPECT_EQ(bottomUnder(calls), base);
    // The sample lies 40 from the right end, inside the 71 left free: in a bar 900 wide the line
    // ends near 829 and the sample is at 860.
    EXPECT_NE(bar->grab().toImage().pixelColor(bar->width() - 40, bar->height() - 1), base) << "it stops 71 short of the end";
    // Choosing another view must move the underline, so the two colours change places.
    QTest::mouseClick(calls, Qt::LeftButton);
    EXPECT_EQ(bottomUnder(calls), button);
    EXPECT_EQ(bottomUnder(timeline), base);
}

// The values are indexes into sPageLanguages, so a new language needs an entry in both places.
INSTANTIATE_TEST_SUITE_P(Languages, CustomerPagesTest, ::testing::Values(0, 1, 2));

} // namespace
