/*
 * Checks a contact's history page: its counters, timeline and grids, its layout at different
 * widths, and what remains after a failed read. The page is fed in two ways. Most tests write rows
 * straight into the slot's records and have ContactViewHistoryService show them, while the failure
 * test opens the page so that it reads from a database that cannot be reached. Reads and grid
 * filling go on in later turns of the event loop, so the tests wait or process events before they
 * look.
 */
#include "ContactViewFixture.h"

#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "crm/contact_view/pages/ContactHistoryPage.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contacts/ContactsModuleEntry.h"
#include "crm/contacts/records/ContactPageReads.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "ui/shell/reads/Customer360ViewHooks.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"
#include "ui/texts/LayoutRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Builds one call as a row of 45 texts in which the filled positions are those of the call
// statement's columns. The other columns stay empty, and the index numbers have to match what the
// page reads.
QStringList Call(const char *sWhen, const char *sType, const char *sAgent)
{
    QStringList v(45);
    v[0] = QStringLiteral("0000520002");
    v[1] = QLatin1String(sWhen);
    v[3] = QLatin1String(sType);
    v[6] = QStringLiteral("Mariana Duarte");
    v[30] = QStringLiteral("Venda confirmada; entrega em 5 dias.");
    v[31] = QLatin1String(sAgent);
    return v;
}

// A chat has its own column order: the type stands in the last column, 35, and not in column 3 as
// for a call.
QStringList Chat(const char *sWhen, const char *sType)
{
    QStringList v(36);
    v[0] = QStringLiteral("0000520001");
    v[1] = QLatin1String(sWhen);
    v[4] = QStringLiteral("Mariana Duarte");
    v[28] = QStringLiteral("Pediu o código de rastreio.");
    v[29] = QStringLiteral("Carla Suporte");
    v[35] = QLatin1String(sType);
    return v;
}

QStringList OfflineMessage(const char *sWhen, const char *sType, const char *sChannel)
{
    QStringList v(40);
    v[0] = QStringLiteral("0000880001");
    v[1] = QLatin1String(sWhen);
    v[28] = QLatin1String(sChannel);
    v[29] = QLatin1String(sType);
    v[33] = QStringLiteral("Segunda via da fatura");
    // The message body is kept as Base64 of its UTF-8 bytes, which is plain ASCII, so fromLatin1
    // loses nothing.
    v[34] = QString::fromLatin1(QStringLiteral("Bom dia, preciso da segunda via da fatura.").toUtf8().toBase64());
    v[35] = QStringLiteral("Carla Suporte");
    return v;
}

void Fill(TGeneric360ViewHistoryServices &record, const QList<QStringList> &vRows)
{
    record.vServices = vRows;
    // The total is stored beside the rows and has to be set together with them.
    record.nTotal = static_cast<int>(vRows.size());
}

// A stored contact's view in a slot, the 360 view's builder as the start-up
// installs it, and customer-history statements for a database that is not
// there: every read of the page fails.
class ContactHistoryServicesPageTest : public ContactViewFixture
{
protected:
    void SetUp() override { Start(LANGUAGE_BR); }

    // This is kept apart from SetUp so that a test can start over in another language after a
    // TearDown.
    void Start(int nLang)
    {
        ContactViewFixture::SetUp();
        // The language is set after the base fixture's own set-up and before Build, so that it is
        // the one the view is made with.
        nLanguage = nLang;
        MyConfigInfo = TConfigInfo{};
        MyConfigInfo.sDatabaseIPDefault = QStringLiteral("127.0.0.1");
        // Port 1 on the local machine is expected to have no database listening, so a connection
        // attempt fails.
        MyConfigInfo.nDatabasePort = 1;
        MyConfigInfo.nDatabaseRecInterval = 20;
        MyLoginConf.nFoneAgenteHistoricoQtd = 30;
        SetCustomer360ViewHooks({TValidate::CreateGeneric360ViewHistoryServices,
                                 TValidate::ClearGeneric360ViewHistoryServices,
                                 TValidate::TimelineIndicatorClickFor360ViewHistoryServices});
        // One simple statement serves calls, chats and messages alike: a fixed query, a single
        // column and rows passed on unchanged. It is enough here because no read gets as far as a
        // result.
        const TServiceListStatement statement{[](int, const TCustomerHistoryRequest &, int) { return QStringLiteral("select 1;"); },
                                              [] { return QStringList{QStringLiteral("1")}; },
                                              [](const QStringList &vRow) { return vRow; }};
        SetServiceListStatementHooks({statement, statement, statement});
        Stored(false);
        // A fatal failure here leaves Start, but not a caller such as PageLook.
        ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    }

    void TearDown() override
    {
        // Running reads must end before the hooks and the connection settings are taken away,
        // since a read may still use them.
        EXPECT_TRUE(ReadsEnd());
        SetServiceListStatementHooks({});
        SetCustomer360ViewHooks({});
        MyLoginConf = TLoginConf{};
        MyConfigInfo = TConfigInfo{};
        ContactViewFixture::TearDown();
    }

    // The controls are looked up anew on each call, so a view rebuilt in the slot is found without
    // a stale reference.
    TContactsViewDynamic &c() { return MyContactsViewControls[nSlot]; }

    // Two calls (one the agent made), a chat the agent wrote and a message the customer sent.
    static void FourServices()
    {
        // The outgoing call ("Ativa") is the one the agent made, though its agent column holds " -
        // ". The direction comes from the type and not from the agent's name.
        Fill(MyContactsModule.MyContactsViewHistoryCall[nSlot],
             {Call("14/12/2026 10:00", "Receptiva", "Carla Suporte"), Call("13/12/2026 09:00", "Ativa", " - ")});
        Fill(MyContactsModule.MyContactsViewHistoryChat[nSlot], {Chat("12/12/2026 15:30", "2")});
        Fill(MyContactsModule.MyContactsViewHistoryOfflineMessage[nSlot], {OfflineMessage("10/12/2026 08:00", "1", "1")});
    }

    QStringList Counters()
    {
        QStringList v;
        for (QLabel *label : c().lblHistoryServiceIndicatorValue)
            v << label->text();
        return v;
    }
};

TEST_F(ContactHistoryServicesPageTest, TheCountersTimelineAndGridsShowTheSlotsCallsChatsAndMessages)
{
    FourServices();
    // This shows what the records already hold, so the page can be checked without a database.
    ASSERT_TRUE(ContactHistoryPage::ContactViewHistoryService(nSlot));

    // The order is total, calls, chats, messages: 2 + 1 + 1 = 4.
    EXPECT_EQ(Counters(), QStringList({"4", "2", "1", "1"}));
    ServiceTimeline &timeline = *c().tlnContactsContactsViewHistoryService;
    ASSERT_EQ(timeline.BarCount(), 4);
    QStringList vBelow;
    for (int n = 0; n < timeline.BarCount(); ++n)
        if (timeline.BarAt(n).bBelow)
            vBelow << timeline.BarAt(n).sCaption + QLatin1Char(' ') + timeline.BarAt(n).sHint;
    // Bars below the line are contacts the agent started. Here they are the outgoing call and the
    // chat of type 2, while the incoming call and the received message stay above.
    EXPECT_EQ(vBelow, QStringList({"13/12/26 09:00 Agente", "12/12/26 15:30 Agente"}));
    // The timeline shows one day more at each end: the oldest service is of 10 December 08:00 and
    // the newest of 14 December 10:00, which gives the 9th and the 15th at the same times.
    EXPECT_EQ(timeline.ShownFirst(), QDateTime(QDate(2026, 12, 9), QTime(8, 0)));
    EXPECT_EQ(timeline.ShownLast(), QDateTime(QDate(2026, 12, 15), QTime(10, 0)));

    // A hidden sheet's grid takes the rows past its first one on the next turns.
    QCoreApplication::processEvents();
    QTableWidget *calls = c().historyGrids[1].grd;
    // The row counts are checked fatally before the cells are read, because a missing row has no
    // cell to read.
    ASSERT_EQ(calls->rowCount(), 2);
    EXPECT_EQ(calls->columnWidth(0), 130);
    EXPECT_EQ(Cell(calls, 0, 0), QStringLiteral("14/12/2026 10:00"));
    EXPECT_EQ(Cell(calls, 1, 3), QStringLiteral("Ativa"));
    QTableWidget *chats = c().historyGrids[2].grd;
    ASSERT_EQ(chats->rowCount(), 1);
    EXPECT_EQ(Cell(chats, 0, 1), QStringLiteral("Carla Suporte"));
    QTableWidget *messages = c().historyGrids[3].grd;
    ASSERT_EQ(messages->rowCount(), 1);
    // The codes are shown as words: type 1 becomes a received message and channel 1 becomes
    // "Email".
    EXPECT_EQ(Cell(messages, 0, 2), QStringLiteral("Mensagem recebida"));
    EXPECT_EQ(Cell(messages, 0, 3), QStringLiteral("Email"));
}

// The timeline stands 17 pixels down its scroll box, 42 pixels less high, and
// its margins keep its line and bars around its middle.
// The totals strip stands in four columns of the view's width, and the
// window's layout moves it when that width changes.
TEST_F(ContactHistoryServicesPageTest, TheTotalsStripFollowsTheViewsWidth)
{
    for (const int nPageWidth : {1024, 1500}) {
        page->resize(nPageWidth, 708);
        QApplication::processEvents();
        // The tab is laid out explicitly after the resize, so the positions are those for the new
        // width.
        ContactsModuleEntry::LayOutTab(*tab);
        // The strip is 50 pixels narrower than the tab but never under 640, so a very small window
        // does not push the columns together.
        const int nWidth = std::max(tab->tabContactsContactsView->width() - 50, 640);
        // nearbyint rounds halves to the even number in the default mode: a width of 642 gives
        // 160.5 and so 160. The test must round as the page does, or it would be a pixel off.
        const int Q = static_cast<int>(std::nearbyint(nWidth / 4.0));
        const QString sSlot = QStringLiteral("_") + QString::number(nSlot);
        const QWidget *sheet = c().tabContactsContactsViewHistoryService;
        int k = 0;
        // The order of the kinds is the order of the columns, since k counts them. With a width of
        // 1000 the images stand at 34, 284, 534 and 784.
        for (const char *sKind : {"Total", "Call", "Chat", "OfflineMessage"}) {
            const QString sName = QStringLiteral("ContactsContactsViewHistoryServiceIndicator") + QLatin1String(sKind);
            const auto *image = sheet->findChild<IndexedImage *>(QStringLiteral("img") + sName + sSlot);
            const auto *caption = sheet->findChild<QLabel *>(QStringLiteral("lbl") + sName + QStringLiteral("Desc") + sSlot);
            const auto *value = sheet->findChild<QLabel *>(QStringLiteral("lbl") + sName + QStringLiteral("Value") + sSlot);
            ASSERT_TRUE(image && caption && value) << sKind;
            EXPECT_EQ(image->x(), k++ * Q + 34) << nPageWidth << " " << sKind;
            // The caption's distance is reckoned from the image's height and not from its width,
            // plus a gap of 10.
            EXPECT_EQ(caption->x(), image->x() + image->height() + 10) << sKind;
            EXPECT_EQ(value->x(), caption->x()) << sKind;
        }
    }
}

// The grey line under the history labels runs from 17 pixels in to 17 pixels
// short of the strip's right end, at any width of the window.
TEST_F(ContactHistoryServicesPageTest, TheHistoryStripsBaseLineKeepsItsMargins)
{
    // The page is brought to the front first, because the strip must be visible for its measured
    // width to mean anything.
    ContactViewHandlers::ShowSidePage(nSlot, ContactViewHandlers::nHistoryPage);
    for (const int nPageWidth : {1024, 1500}) {
        page->resize(nPageWidth, 708);
        QApplication::processEvents();
        const QWidget *strip = c().pnlContactsContactsViewHistoryActions;
        const QWidget *line = c().pnlContactsContactsViewHistoryActionsMainLine;
        ASSERT_TRUE(strip->isVisible());
        EXPECT_EQ(line->x(), 17) << nPageWidth;
        // The 34 pixels are the margin of 17 at both ends.
        EXPECT_EQ(line->width(), strip->width() - 34) << nPageWidth;
    }
}

TEST_F(ContactHistoryServicesPageTest, TheTimelineKeepsToTheMiddleOfItsBox)
{
    ContactViewHandlers::ShowSidePage(nSlot, ContactViewHandlers::nHistoryPage);
    FourServices();
    ASSERT_TRUE(ContactHistoryPage::ContactViewHistoryService(nSlot));
    QCoreApplication::processEvents();
    const QScrollArea *box = c().pnlContactsContactsViewHistoryService;
    const ServiceTimeline &timeline = *c().tlnContactsContactsViewHistoryService;
    ASSERT_TRUE(timeline.isVisible());
    // A box of some height is needed, otherwise taking 42 pixels from it would say little about
    // the layout.
    ASSERT_GT(box->height(), 100);
    // mapTo counts from the outer corner of the scroll box, so the width of its frame comes on top
    // of the 17 pixels.
    EXPECT_EQ(timeline.mapTo(box, QPoint(0, 0)).y(), 17 + box->frameWidth());
    EXPECT_EQ(timeline.height(), box->height() - 42);
    const int nMiddle = LayoutRules::Half(timeline.height());
    for (int n = 0; n < timeline.BarCount(); ++n) {
        // Bars stand above and below the line, so each may lie up to 60 pixels from the middle.
        EXPECT_NEAR(timeline.BarPosition(n).y(), nMiddle, 60) << n;
    }
}

TEST_F(ContactHistoryServicesPageTest, AFailedReadInAReusedSlotLeavesNothingOfTheContactBefore)
{
    FourServices();
    // The page is filled first, so that there is something of an earlier contact to be left
    // behind.
    ASSERT_TRUE(ContactHistoryPage::ContactViewHistoryService(nSlot));
    // Opening the page starts its reads, which fail here. The records must be emptied all the
    // same, and not just when new rows arrive.
    ContactViewHandlers::OpenSidePage(nSlot, ContactViewHandlers::nHistoryPage);
    ASSERT_TRUE(ReadsEnd());

    EXPECT_EQ(MyContactsModule.MyContactsViewHistoryCall[nSlot].nTotal, 0);
    EXPECT_TRUE(MyContactsModule.MyContactsViewHistoryChat[nSlot].vServices.isEmpty());
    EXPECT_EQ(MyContactsModule.MyContactsViewHistoryOfflineMessage[nSlot].nTotal, 0);
    EXPECT_EQ(Counters(), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(c().tlnContactsContactsViewHistoryService->BarCount(), 0);
    for (std::size_t k = 1; k <= 3; ++k) {
        QTableWidget *grid = c().historyGrids[k].grd;
        // An empty grid keeps one blank row, so the count is 1 and not 0.
        ASSERT_EQ(grid->rowCount(), 1) << k;
        EXPECT_EQ(Cell(grid, 0, 0), QString()) << k;
    }
}

// A hand-over too large for one turn of the event loop takes a step a turn
// with the view still busy; a newer read of the page, or a new view in the
// slot, stops the steps of the one before.
TEST_F(ContactHistoryServicesPageTest, AHandOverInStepsKeepsTheViewBusyUntilItEndsOrIsSuperseded)
{
    using ContactPageReads::TPageRead;
    ASSERT_TRUE(ReadsEnd());
    int nOlder = 0;
    int nNewer = 0;
    // A step returns true when the work is done. This one would need 1001 steps, so it is still
    // running when the newer one starts.
    ContactPageReads::RunInSteps(TPageRead::HistoryServices, nSlot, [] {}, [&] { return ++nOlder > 1000; });
    // Three steps show that the work goes on over several turns and did not end with the first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return nOlder >= 3; }, 5000));
    EXPECT_TRUE(ContactPageReads::Busy(nSlot));
    // The same page and slot are used again, which makes this the newer read. It ends by itself at
    // its third step.
    ContactPageReads::RunInSteps(TPageRead::HistoryServices, nSlot, [] {}, [&] { return ++nNewer == 3; });
    ASSERT_TRUE(ReadsEnd());
    EXPECT_EQ(nNewer, 3);
    const int nOlderSteps = nOlder;
    // The wait gives a step that is still queued the time to run, so an unchanged count means the
    // older work has really stopped.
    QTest::qWait(20);
    EXPECT_EQ(nOlder, nOlderSteps);

    int nDropped = 0;
    ContactPageReads::RunInSteps(TPageRead::HistoryServices, nSlot, [] {}, [&] { return ++nDropped > 1000; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return nDropped >= 1; }, 5000));
    // Dropping the slot frees it at once: it is no longer busy, and the steps still outstanding do
    // not run any more.
    ContactPageReads::DropSlot(nSlot);
    EXPECT_FALSE(ContactPageReads::Busy(nSlot));
    const int nDroppedSteps = nDropped;
    QTest::qWait(20);
    EXPECT_EQ(nDropped, nDroppedSteps);
}

// The timeline and the call and offline-message sheets in the three
// languages, for a person to look at.
TEST_F(ContactHistoryServicesPageTest, PageLook)
{
    const QString sFolder = qEnvironmentVariable("KYT_RELATIONS_SHOTS");
    if (sFolder.isEmpty())
        GTEST_SKIP() << "KYT_RELATIONS_SHOTS names no folder";
    for (int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        // SetUp has already started a view, so it is taken down before each start. The last start
        // is left to the regular TearDown.
        TearDown();
        Start(nLang);
        // The language value serves as the index here, so the order of the names has to follow the
        // language constants.
        const QLatin1String sLang(std::array{"BR", "US", "ES"}[static_cast<std::size_t>(nLang)]);
        ContactViewHandlers::ShowSidePage(nSlot, ContactViewHandlers::nHistoryPage);
        FourServices();
        ContactHistoryPage::ContactViewHistoryService(nSlot);
        // The number is the index of the label to click: 0 is the timeline, 1 the calls and 3 the
        // messages.
        for (const auto &[nLabel, sName] : {std::pair{0, "ContactHistoryTimeline"}, std::pair{1, "ContactHistoryCalls"},
                                            std::pair{3, "ContactHistoryMessages"}}) {
            QTest::mouseClick(c().lblHistory[static_cast<std::size_t>(nLabel)], Qt::LeftButton);
            // The clicked sheet takes its remaining rows and its layout in later turns, so events
            // are processed before the picture is taken.
            QCoreApplication::processEvents();
            EXPECT_TRUE(page->grab().save(QDir(sFolder).filePath(QString::fromLatin1(sName) + sLang + ".png")));
        }
    }
}

} // namespace
