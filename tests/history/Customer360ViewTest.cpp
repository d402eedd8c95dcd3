/*
 * Builds the customer 360 view on a real page of labels, grids, a timeline in a scroll area and
 * forty detail fields, then checks what its build, clear and click calls leave in those widgets.
 * SetUp fills the page and three histories (three calls, one chat, no offline messages), and each
 * fixture test alters them, calls Create and reads the widgets. Click needs a preceding Create,
 * because it picks a bar by index and copies that bar's service into the detail fields. The
 * language and the desktop opener live outside the fixture, so SetUp sets both and TearDown drops
 * the opener. Two tests at the end need no widgets and check address filtering and cell formatting
 * directly.
 */
#include "core/records/Customer360ViewControls.h"
#include "core/records/ModuleRecords.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "history/view360/DetailAddress.h"
#include "history/view360/View360Columns.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "support/RecordingNotifier.h"
#include "support/WindowClicks.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The view reorders these stored columns: v[0] appears in grid column 6, v[3] in column 3 and v[6]
// in column 8. v[10] to v[12] become detail fields 20 to 22 and cover three cases: a stored empty
// value, an address with spaces around it, and a script that merely contains http.
QStringList CallRow(const QString &sId, const QString &sDate, const QString &sType, const QString &sName)
{
    QStringList v(45);
    v[0] = sId;
    v[1] = sDate;
    v[2] = QStringLiteral("2026-03-10 09:30:00");
    v[3] = sType;
    v[5] = QStringLiteral("11999990000");
    v[6] = sName;
    v[10] = QStringLiteral("N##");
    v[11] = QStringLiteral(" www.example.com/pedido ");
    v[12] = QStringLiteral("javascript:alert('http://x')");
    v[31] = QStringLiteral("Ana Lima");
    return v;
}

// v[4] appears in column 6 of the chat grid and in detail field 6. v[2] carries the seconds that
// v[1] lacks, which lets a test tell which of the two dates the detail panel shows.
QStringList ChatRow(const QString &sId, const QString &sDate, const QString &sDirection)
{
    QStringList v(36);
    v[0] = sId;
    v[1] = sDate;
    v[2] = QStringLiteral("2026-03-12 10:00:00");
    v[4] = QStringLiteral("Mariana Duarte");
    v[35] = sDirection;
    return v;
}

// The page owns the widgets through Qt parenting, while the controls struct only holds pointers to
// them. Tests change the history before Create to shape the view, or after it to make the built
// view and the data disagree.
class Customer360ViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This is state shared beyond the fixture and one test changes it. Resetting it here keeps
        // the Portuguese captions expected elsewhere, even if that test stopped early.
        nLanguage = 0;
        auto *column = new QVBoxLayout(&page);
        // The list holds addresses of the struct's pointers, so each new label is stored in the
        // controls and added to the layout in one step.
        for (QLabel **counter : {&c.lblIndicatorTotalValue, &c.lblIndicatorCallValue, &c.lblIndicatorChatValue,
                                 &c.lblIndicatorOfflineMessageValue})
            column->addWidget(*counter = new QLabel(&page));
        c.scroll = new QScrollArea(&page);
        // A resizable scroll area stretches the timeline to fill its viewport, which the height
        // checks rely on. The fixed height of 250 set next is the base of the 250 - 42 expected
        // later.
        c.scroll->setWidgetResizable(true);
        c.scroll->setFixedHeight(250);
        c.tlnMainGeneral = new ServiceTimeline(c.scroll);
        c.scroll->setWidget(c.tlnMainGeneral);
        column->addWidget(c.scroll);
        for (QTableWidget **grid : {&c.grdCall, &c.grdChat, &c.grdOfflineMessage})
            column->addWidget(*grid = new QTableWidget(&page));
        // Forty pairs match the call view's 40 columns, the widest of the three; offline messages
        // use 39 and chats 33. The pairs are put in no layout here, so they start out stacked at
        // the page's origin.
        for (int n = 0; n < 40; ++n) {
            c.lblHistoryField.append(new QLabel(&page));
            c.txtHistoryField.append(new QLineEdit(&page));
        }
        history.MyCallCustomerHistory.vServices = {
            CallRow(QStringLiteral("0000000042"), QStringLiteral("10/03/2026 09:30"), QStringLiteral("Receptiva"),
                    QStringLiteral("O'Brien")),
            CallRow(QStringLiteral("0000000041"), QStringLiteral("09/03/2026 14:00"), QStringLiteral("Ativa"),
                    QStringLiteral("O'Brien")),
            CallRow(QStringLiteral("0000000040"), QStringLiteral("08/03/2026 11:15"), QStringLiteral("Discador"),
                    QStringLiteral("O'Brien"))};
        // The total is kept apart from the rows and must be set by hand: the view counts and draws
        // by nTotal, not by the size of vServices.
        history.MyCallCustomerHistory.nTotal = 3;
        history.MyChatCustomerHistory.vServices = {
            ChatRow(QStringLiteral("0000000077"), QStringLiteral("12/03/2026 10:00"), QStringLiteral("1"))};
        history.MyChatCustomerHistory.nTotal = 1;
        page.resize(700, 900);
        page.show();
        // Replaces the real opening of addresses with a record in vOpened, so clicks can be
        // checked without starting a browser. The lambda captures this fixture and must not
        // outlive it.
        DesktopOpener::SetOpener([this](const QUrl &url) {
            vOpened.append(url);
            return true;
        });
    }

    // Drops the lambda that points at this fixture before the fixture is destroyed; otherwise a
    // later open would write into a dead vOpened.
    void TearDown() override { DesktopOpener::SetOpener({}); }

    // Runs the build on the fixture's histories and controls, leaving the timeline's needed width
    // in nTotalSize. It can be called repeatedly in one test, and each call replaces the previous
    // content.
    bool Create(T360ViewHistoryServicesModuleType_OPT tModule, bool bHasContactID)
    {
        return TValidate::CreateGeneric360ViewHistoryServices(tModule, bHasContactID, history.MyCallCustomerHistory,
                                                              history.MyChatCustomerHistory,
                                                              history.MyOfflineMessageCustomerHistory, c, nTotalSize);
    }

    // Clicks a bar by its index, calls first and then chats: with the default data 0 to 2 are the
    // calls and 3 is the chat, although the chat is the newest. On success nCtrlID receives the
    // service's number, so "0000000041" gives 41; the refusals tested here leave it unchanged.
    bool Click(int nBar, int &nCtrlID)
    {
        return TValidate::TimelineIndicatorClickFor360ViewHistoryServices(
            c, nBar, history.MyCallCustomerHistory, history.MyChatCustomerHistory,
            history.MyOfflineMessageCustomerHistory, history.bHasUrlAtTxt, QStringLiteral("6061 - Erro"), nCtrlID);
    }

    QWidget page;
    TCustomer360ViewControls c;
    TGenericCustomerHistory history;
    // Starts at -1 so that an expected width of 0 proves the build wrote it.
    int nTotalSize = -1;
    QList<QUrl> vOpened;
    RecordingNotifier notifier;
};

TEST_F(Customer360ViewTest, BuildShowsCountersBarsAndTheGridsOfTheView)
{
    // Narrower than the 675 pixels of bars, so the timeline has to scroll and the bar's position
    // can be seen to have moved from the start.
    page.resize(500, 900);
    ASSERT_TRUE(Create(M360VIEW_TELEPHONY, true));
    // The total adds up the channels: 3 calls, 1 chat and 0 offline messages.
    EXPECT_EQ(c.lblIndicatorTotalValue->text(), u"4");
    EXPECT_EQ(c.lblIndicatorCallValue->text(), u"3");
    EXPECT_EQ(c.lblIndicatorChatValue->text(), u"1");
    EXPECT_EQ(c.lblIndicatorOfflineMessageValue->text(), u"0");
    ASSERT_EQ(c.tlnMainGeneral->BarCount(), 4);
    EXPECT_EQ(c.tlnMainGeneral->BarAt(0).sCaption, u"10/03/26 09:30");
    EXPECT_EQ(c.tlnMainGeneral->BarAt(0).sHint, u"Cliente");
    EXPECT_EQ(c.tlnMainGeneral->BarAt(1).sHint, u"Agente");
    // Three customer-side bars, one agent-side: three bars' width, wider than the page.
    EXPECT_EQ(nTotalSize, 675);
    EXPECT_GE(c.tlnMainGeneral->width(), 675);
    EXPECT_GT(c.scroll->horizontalScrollBar()->value(), 0);

    ASSERT_EQ(c.grdCall->columnCount(), 40);
    ASSERT_EQ(c.grdCall->rowCount(), 3);
    EXPECT_EQ(c.grdCall->horizontalHeaderItem(8)->text(), u"Nome");
    EXPECT_EQ(c.grdCall->item(0, 8)->text(), u"O'Brien");
    EXPECT_EQ(c.grdCall->item(1, 3)->text(), u"Ativa");
    EXPECT_EQ(c.grdCall->horizontalHeaderItem(39)->text(), u"Campo 20");
    EXPECT_EQ(c.grdChat->columnCount(), 33);
    EXPECT_EQ(c.grdChat->item(0, 6)->text(), u"Mariana Duarte");
    // An empty channel shown: a header and one empty row.
    EXPECT_EQ(c.grdOfflineMessage->columnCount(), 39);
    EXPECT_EQ(c.grdOfflineMessage->rowCount(), 1);
    EXPECT_TRUE(c.grdOfflineMessage->isEnabled());
}

// A text of 48 characters or more wraps and its row grows; shorter ones keep one line.
TEST_F(Customer360ViewTest, ALongTextWrapsAndGrowsItsRowOnly)
{
    // Eight characters repeated 12 times give 96. Row 0 gets the first 47, one below the wrapping
    // limit, row 1 gets all 96, and row 2 keeps its short name as the height to compare with.
    const QString sWords = QStringLiteral("palavra ").repeated(12);
    history.MyCallCustomerHistory.vServices[0][6] = sWords.left(47);
    history.MyCallCustomerHistory.vServices[1][6] = sWords;
    ASSERT_TRUE(Create(M360VIEW_TELEPHONY, true));
    EXPECT_EQ(c.grdCall->rowHeight(0), c.grdCall->rowHeight(2));
    EXPECT_GT(c.grdCall->rowHeight(1), c.grdCall->rowHeight(2));
    EXPECT_TRUE(c.grdCall->wordWrap());
}

// The missing contact affects the grids only: the module's own grid is filled, and the other two
// shrink to one disabled cell with a message. The timeline still draws all 3 calls and the chat.
TEST_F(Customer360ViewTest, WithoutAContactOnlyTheModulesOwnGridIsFilledButTheTimelineHasEveryBar)
{
    ASSERT_TRUE(Create(M360VIEW_CHAT, false));
    EXPECT_EQ(c.tlnMainGeneral->BarCount(), 4);
    EXPECT_EQ(c.grdChat->rowCount(), 1);
    EXPECT_TRUE(c.grdChat->isEnabled());
    for (QTableWidget *grid : {c.grdCall, c.grdOfflineMessage}) {
        EXPECT_EQ(grid->columnCount(), 1);
        EXPECT_EQ(grid->item(0, 0)->text(), u"Contato não identificado!");
        EXPECT_FALSE(grid->isEnabled());
    }
}

TEST_F(Customer360ViewTest, EmptyListsGiveNoBarNoWidthAndTheScrollAtItsEnd)
{
    // Only the totals are zeroed and the rows stay in vServices, so this also proves that leftover
    // rows are ignored when the total is 0.
    history.MyCallCustomerHistory.nTotal = 0;
    history.MyChatCustomerHistory.nTotal = 0;
    ASSERT_TRUE(Create(M360VIEW_TELEPHONY, true));
    EXPECT_EQ(c.lblIndicatorTotalValue->text(), u"0");
    EXPECT_EQ(c.tlnMainGeneral->BarCount(), 0);
    EXPECT_EQ(nTotalSize, 0);
    EXPECT_EQ(c.scroll->horizontalScrollBar()->value(), c.scroll->horizontalScrollBar()->maximum());
    EXPECT_EQ(c.grdCall->rowCount(), 1);
}

TEST_F(Customer360ViewTest, ATimelineWiderThanItsBoxLeavesRoomForTheScrollBar)
{
    ASSERT_TRUE(Create(M360VIEW_TELEPHONY, true));
    EXPECT_EQ(c.tlnMainGeneral->height(), c.scroll->viewport()->height()) << "as high as its box when it fits";
    // Four customer-side bars need 900 pixels, more than the 700 there are.
    history.MyCallCustomerHistory.vServices.append(CallRow(QStringLiteral("0000000039"), QStringLiteral("07/03/2026 11:15"),
                                                           QStringLiteral("Receptiva"), QStringLiteral("O'Brien")));
    history.MyCallCustomerHistory.nTotal = 4;
    ASSERT_TRUE(Create(M360VIEW_TELEPHONY, true));
    ASSERT_GT(c.tlnMainGeneral->width(), c.scroll->viewport()->width());
    // Lets pending layout and resize events run, so that the height read next is the settled one.
    QCoreApplication::processEvents();
    EXPECT_EQ(c.tlnMainGeneral->height(), 250 - 42);
    // Its vertical margin is half that height less 14: the bars already stand
    // where that margin puts them.
    QList<QPoint> vAt;
    for (int n = 0; n < c.tlnMainGeneral->BarCount(); ++n)
        vAt.append(c.tlnMainGeneral->BarPosition(n));
    // The timeline is 250 - 42 = 208 high, half of that is 104, and less 14 the margin is 90.
    // Setting that same margin again must therefore move no bar.
    c.tlnMainGeneral->SetVerticalMargin(104 - 14);
    for (int n = 0; n < c.tlnMainGeneral->BarCount(); ++n)
        EXPECT_EQ(c.tlnMainGeneral->BarPosition(n), vAt.at(n)) << n;
}

// A long history: its first rows show at once, the rest follow from the event
// loop, every row in its place; a clear or a new build meanwhile wins.
TEST_F(Customer360ViewTest, ALongHistoryFillsItsGridInStepsAndANewContentStopsTheFill)
{
    // The row number serves as the service's id, so a row written to the wrong place shows up as a
    // wrong id in column 6.
    const auto calls = [](const QString &sName, int nRows) {
        TGeneric360ViewHistoryServices list;
        for (int n = 0; n < nRows; ++n)
            list.vServices.append(CallRow(QString::number(n), QStringLiteral("10/03/2026 09:30"), QStringLiteral("Ativa"), sName));
        list.nTotal = nRows;
        return list;
    };
    // The row count is complete from the start while later cells may not exist yet, hence the null
    // check before reading an item. Matching the name as well catches rows left over from another
    // fill.
    const auto filled = [this](int nRows, const QString &sName) {
        if (c.grdCall->rowCount() != nRows)
            return false;
        for (int r = 0; r < nRows; ++r)
            if (!c.grdCall->item(r, 6) || c.grdCall->item(r, 6)->text() != QString::number(r) ||
                c.grdCall->item(r, 8)->text() != sName)
                return false;
        return true;
    };
    history.MyCallCustomerHistory = calls(QStringLiteral("Ana"), 350);
    ASSERT_TRUE(Create(M360VIEW_TELEPHONY, true));
    EXPECT_EQ(c.lblIndicatorCallValue->text(), u"350");
    ASSERT_EQ(c.grdCall->rowCount(), 350);
    EXPECT_EQ(c.grdCall->item(0, 8)->text(), u"Ana");
    EXPECT_TRUE(QTest::qWaitFor([&] { return filled(350, QStringLiteral("Ana")); }, 5000));

    // The second build follows the first with no wait between, while the first may still have rows
    // to add. The new list is shorter and has another name, so a stale step would show as a wrong
    // count or as "Ana".
    history.MyCallCustomerHistory = calls(QStringLiteral("Ana"), 350);
    ASSERT_TRUE(Create(M360VIEW_TELEPHONY, true));
    history.MyCallCustomerHistory = calls(QStringLiteral("Bruno"), 260);
    ASSERT_TRUE(Create(M360VIEW_TELEPHONY, true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return filled(260, QStringLiteral("Bruno")); }, 5000));
    // Gives any step left from the replaced fill time to run, then checks again that it changed
    // nothing.
    QTest::qWait(50);
    EXPECT_TRUE(filled(260, QStringLiteral("Bruno")));

    // Same race with a clear instead of a build: the waiting message must still be the grid's only
    // row after the event loop has run.
    ASSERT_TRUE(Create(M360VIEW_TELEPHONY, true));
    ASSERT_TRUE(TValidate::ClearGeneric360ViewHistoryServices(history.MyCallCustomerHistory, history.MyChatCustomerHistory,
                                                              history.MyOfflineMessageCustomerHistory, c));
    QTest::qWait(50);
    ASSERT_EQ(c.grdCall->rowCount(), 1);
    EXPECT_EQ(c.grdCall->item(0, 0)->text(), u"Aguarde, atualizando Histórico...");
}

TEST_F(Customer360ViewTest, ClearEmptiesTheCountsAndSaysTheGridsAreWaiting)
{
    ASSERT_TRUE(Create(M360VIEW_TELEPHONY, true));
    ASSERT_TRUE(TValidate::ClearGeneric360ViewHistoryServices(history.MyCallCustomerHistory, history.MyChatCustomerHistory,
                                                              history.MyOfflineMessageCustomerHistory, c));
    EXPECT_EQ(history.MyCallCustomerHistory.nTotal, 0);
    // Clearing resets the total but keeps the rows, so code that reads vServices afterwards must
    // go by nTotal.
    EXPECT_EQ(history.MyCallCustomerHistory.vServices.size(), 3);
    EXPECT_EQ(c.lblIndicatorTotalValue->text(), u"0");
    EXPECT_EQ(c.tlnMainGeneral->BarCount(), 0);
    for (QTableWidget *grid : {c.grdCall, c.grdChat, c.grdOfflineMessage}) {
        EXPECT_EQ(grid->item(0, 0)->text(), u"Aguarde, atualizando Histórico...");
        EXPECT_FALSE(grid->isEnabled());
    }
}

// Bar 1 is the second call, whose id becomes 41. Only field 21, the web address, may be flagged,
// underlined and opened; the script in field 22 and the plain name in field 8 must ignore clicks.
TEST_F(Customer360ViewTest, AClickedCallFillsTheDetailPanelAndMarksOnlyWebAddresses)
{
    ASSERT_TRUE(Create(M360VIEW_TELEPHONY, true));
    int nCtrlID = 0;
    ASSERT_TRUE(Click(1, nCtrlID));
    EXPECT_EQ(nCtrlID, 41);
    EXPECT_EQ(c.lblHistoryField[8]->text(), u"Nome");
    EXPECT_EQ(c.txtHistoryField[8]->text(), u"O'Brien");
    EXPECT_EQ(c.txtHistoryField[3]->text(), u"Ativa");
    EXPECT_EQ(c.lblHistoryField[16]->text(), u"Pesquisa Pós At.");
    // Custom field 1 held its stored empty form; 2 an address; 3 a script.
    EXPECT_EQ(c.txtHistoryField[20]->text(), u"");
    EXPECT_TRUE(history.bHasUrlAtTxt[21]);
    EXPECT_TRUE(c.txtHistoryField[21]->font().underline());
    EXPECT_FALSE(history.bHasUrlAtTxt[22]);
    EXPECT_FALSE(history.bHasUrlAtTxt[8]);
    EXPECT_TRUE(c.txtHistoryField[8]->font().bold());
    EXPECT_EQ(c.tlnMainGeneral->BarAt(1).colours.fill, QColor(0xF7, 0x95, 0x52));
    EXPECT_EQ(c.tlnMainGeneral->BarAt(0).colours.fill, QColor(0xDC, 0xF8, 0xC6));

    QTest::mouseClick(c.txtHistoryField[22], Qt::LeftButton);
    QTest::mouseClick(c.txtHistoryField[8], Qt::LeftButton);
    EXPECT_TRUE(vOpened.isEmpty());
    // At the pointer's reach, a press slid off opens nothing; a double click opens once.
    QLineEdit *address = c.txtHistoryField[21];
    // The detail fields can overlap, as SetUp gives them no layout. Raising this one puts it on
    // top where the pointer goes.
    address->raise();
    // Presses on the field and releases 40 pixels below its lower edge, which must not count as a
    // click.
    WindowClicks::SlideOff(address, WindowClicks::InWindow(address, QPoint(address->width() / 2, address->height() + 40)));
    EXPECT_TRUE(vOpened.isEmpty());
    WindowClicks::DoubleClick(address);
    ASSERT_EQ(vOpened.size(), 1);
    EXPECT_EQ(vOpened[0], QUrl(QStringLiteral("http://www.example.com/pedido")));
}

// Chats use 33 of the 40 pairs, indexes 0 to 32, so 33 is the first hidden field and 39 the last.
// Without the hiding, a chat opened after a call would leave the call's last fields on show.
TEST_F(Customer360ViewTest, AClickedChatShowsItsThirtyThreePairsAndHidesTheRest)
{
    ASSERT_TRUE(Create(M360VIEW_TELEPHONY, true));
    int nCtrlID = 0;
    ASSERT_TRUE(Click(3, nCtrlID));
    EXPECT_EQ(nCtrlID, 77);
    EXPECT_EQ(c.txtHistoryField[0]->text(), u"12/03/2026 10:00:00") << "day first, as the grid's";
    EXPECT_EQ(c.txtHistoryField[6]->text(), u"Mariana Duarte");
    EXPECT_FALSE(c.txtHistoryField[32]->isHidden());
    EXPECT_TRUE(c.txtHistoryField[33]->isHidden());
    EXPECT_TRUE(c.lblHistoryField[39]->isHidden());
}

TEST_F(Customer360ViewTest, ABarOfNoKnownKindIsRefusedWithTheCallersMessage)
{
    ASSERT_TRUE(Create(M360VIEW_TELEPHONY, true));
    // Adds a bar of kind 99, which matches no channel, straight to the timeline. AddBar returns
    // the index to click.
    const int nStray = c.tlnMainGeneral->AddBar({QDateTime::currentDateTime(), {}, {}, 99, 0, false, {}});
    int nCtrlID = -1;
    EXPECT_FALSE(Click(nStray, nCtrlID));
    // The starting value of -1 shows that a refused click leaves the caller's number alone.
    EXPECT_EQ(nCtrlID, -1);
    ASSERT_EQ(notifier.trayMessages.size(), 1);
    EXPECT_TRUE(notifier.trayMessages[0].sText.endsWith(u"6061 - Erro")) << notifier.trayMessages[0].sText.toStdString();
    // A disabled timeline takes no click at all.
    c.tlnMainGeneral->setEnabled(false);
    // Bar 0 is a valid call that would otherwise fill the panel, so the refusal and the empty name
    // field come from the disabled timeline alone.
    EXPECT_FALSE(Click(0, nCtrlID));
    EXPECT_EQ(c.txtHistoryField[8]->text(), u"");
}

// A read that emptied a list after the view was built leaves bars whose rows
// are gone: the click shows nothing rather than reading past the rows.
TEST_F(Customer360ViewTest, ABarWhoseRowIsGoneShowsNothing)
{
    ASSERT_TRUE(Create(M360VIEW_TELEPHONY, true));
    // The bars were built from three rows and remain, so bar 2 now points past the end of an empty
    // list.
    history.MyCallCustomerHistory.vServices.clear();
    int nCtrlID = -1;
    EXPECT_FALSE(Click(2, nCtrlID));
    EXPECT_EQ(nCtrlID, -1);
}

// The captions follow the language.
TEST_F(Customer360ViewTest, CaptionsFollowTheLanguage)
{
    page.resize(1024, 708);
    const char *const vNames[] = {"Nome", "Name", "Nombre"};
    const char *const vCodes[] = {"BR", "US", "ES"};
    const QString sShots = qEnvironmentVariable("KYT_SCREENSHOT_DIR", QDir::tempPath());
    // Each pass sets the language and builds again, since captions are written during the build
    // and the click. Index 0 is Portuguese, 1 English and 2 Spanish; the agent's hint differs only
    // in English.
    for (int n = 0; n < 3; ++n) {
        nLanguage = n;
        ASSERT_TRUE(Create(M360VIEW_TELEPHONY, true));
        int nCtrlID = 0;
        ASSERT_TRUE(Click(0, nCtrlID));
        EXPECT_EQ(c.grdCall->horizontalHeaderItem(8)->text(), QString::fromUtf8(vNames[n]));
        EXPECT_EQ(c.lblHistoryField[8]->text(), QString::fromUtf8(vNames[n]));
        EXPECT_EQ(c.tlnMainGeneral->BarAt(1).sHint, n == 1 ? u"Agent" : u"Agente");
        // Saves a picture of the page for each language. The result of save is not checked, so a
        // folder that cannot be written does not fail the test.
        page.grab().save(sShots + QStringLiteral("/Customer360View%1.png").arg(QString::fromLatin1(vCodes[n])));
    }
    nLanguage = 0;
}

TEST(DetailAddressTest, OnlyWebPagesOpen)
{
    struct Case {
        const char *sValue;
        const char *sOpened;
    };
    const Case vCases[] = {
        {"file:///etc/passwd", ""},
        {"javascript:x", ""},
        {"javascript:alert('http://x')", ""},
        {"smb://h/s", ""},
        {"file://www.host/etc/passwd", ""},
        {"data:text/html,http://x", ""},
        {"\\\\www.host\\share", ""},
        {"nothing here", ""},
        {"www.example.com", "http://www.example.com"},
        {"  HTTPS://Example.com/a?b=1  ", "https://example.com/a?b=1"},
        {"HTTP://127.0.0.1:8080/", "http://127.0.0.1:8080/"},
    };
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sValue);
        EXPECT_EQ(DetailAddress::ToOpen(QString::fromUtf8(c.sValue)).toString(), QString::fromUtf8(c.sOpened));
    }
}

TEST(View360ColumnsTest, OfflineMessageCellsAreReadForPeople)
{
    using namespace View360Columns;
    // Codes outside the known set, non-numeric text and an empty code all give an empty name
    // rather than an error.
    const struct {
        const char *sCode;
        const char *sName;
    } vChannels[] = {{"4", "WS"}, {"1", "Email"}, {"8", "Instagram"}, {"0", ""}, {"9", ""}, {"x", ""}, {"", ""}};
    for (const auto &channel : vChannels)
        EXPECT_EQ(ChannelName(QString::fromLatin1(channel.sCode)), QString::fromUtf8(channel.sName)) << channel.sCode;

    QStringList vRow(40);
    // Column 29 is the direction, where "1" reads as received and "2" as sent. Column 34 holds the
    // message in Base64, and the cell shows only its first line, cut at the line break.
    vRow[29] = QStringLiteral("1");
    vRow[34] = QString::fromLatin1(QByteArrayLiteral("Primeira linha\r\nSegunda").toBase64());
    const QList<TColumn> vDetail = Detail(M360VIEW_OFFLINEMESSAGE);
    ASSERT_EQ(vDetail.size(), 39);
    EXPECT_EQ(Value(vRow, vDetail[2]), u"Mensagem recebida");
    EXPECT_EQ(Value(vRow, vDetail[10]), u"Primeira linha");
    // Stored dates are year first and shown day first. The row is changed after the columns were
    // fetched, which works because Value reads the row it is given on each call.
    vRow[2] = QStringLiteral("2026-12-14 09:20:00");
    EXPECT_EQ(Value(vRow, vDetail[0]), u"14/12/2026 09:20:00");
    vRow[29] = QStringLiteral("2");
    // Reads the direction through the grid's columns instead of the detail's, showing that column
    // 2 is worded the same way in both.
    EXPECT_EQ(Value(vRow, Grid(M360VIEW_OFFLINEMESSAGE)[2]), u"Mensagem enviada");
}

} // namespace
