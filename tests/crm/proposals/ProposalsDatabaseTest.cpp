/*
 * Drives the proposals list from its SQL statement to the widgets on screen, against a real
 * database and with the global records the program itself uses. The fixture builds a page and tab
 * for one agent and company. ListedIds runs the list statement directly and returns ids, while
 * ReadInTwoSteps starts the background read, pumps events until its ready flag rises and then has
 * the result shown. The tests share MyAppControl, MyProposalsModule, ValidateCRM and nLanguage, so
 * SetUp resets what a run depends on and TearDown must let background threads finish before it
 * takes the page apart.
 */
#include "support/DevDatabaseFixture.h"
#include "support/TableHold.h"

#include "config/sales/HelperSQLSales.h"
#include "config/lists/HelperSQLUsers.h"
#include "core/util/BackgroundThreads.h"
#include "config/statements/StatementExecutor.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/proposals/list/ProposalsListPage.h"
#include "crm/proposals/list/ProposalsListStatement.h"
#include "crm/proposals/ProposalsModuleRecord.h"
#include "crm/proposals/ProposalsTab.h"
#include "platform/ui/look/IndexedImage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// The proposals tab on a page of its own, over the development database as agent 4901.
class ProposalsDatabaseTest : public DevDatabaseFixture
{
protected:
    // A fatal assertion here skips the test body but TearDown still runs, so TearDown has to cope
    // with a page and a ValidateCRM that were never made.
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        // The Brazilian locale gives the "R$" totals with a point for thousands and a comma for
        // cents that the list test compares. It is the process-wide default, which is why TearDown
        // sets it back.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        nLanguage = LANGUAGE_BR;
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        MyLoginConf.nEmpresaCod = 1;
        MyLoginConf.bProposalsAct = true;
        // A fresh record drops the read flags an earlier test may have left; a leftover
        // bReadyToGetList would end the wait in ReadInTwoSteps before its own read had finished.
        MyAppControl.MyCRMInfo = TCRMInfo{};
        ASSERT_EQ(THelperSQL::GetUsersConf(), 0);
        ASSERT_EQ(THelperSQL::GetProposalsOrderStatusConf(1), 0);
        ValidateCRM = new TValidateCRM();
        page = std::make_unique<QWidget>();
        page->resize(1024, 708);
        // TearDown resets the page and never deletes this pointer, so the tab's lifetime rests on
        // the page's.
        tab = new ProposalsTab(*page);
        SetCurrentProposalsTab(tab);
        tab->SetWindowLanguage();
        page->show();
        ASSERT_TRUE(StartProposals());
    }
    void TearDown() override
    {
        // Waiting comes first, because a list read still running could otherwise deliver its
        // result while the tab and ValidateCRM are being taken away.
        EXPECT_TRUE(BackgroundThreads::WaitForAll(30000));
        // The global pointer is cleared before the page goes, so nothing that looks up the current
        // tab finds a destroyed one.
        SetCurrentProposalsTab(nullptr);
        page.reset();
        // The exchange sets the global to null before the delete runs, and deleting null is
        // harmless when SetUp stopped early.
        delete std::exchange(ValidateCRM, nullptr);
        QLocale::setDefault(QLocale::c());
        DevDatabaseFixture::TearDown();
    }

    // The ids the list statement gives, read at once; "code n" when it fails.
    static QStringList ListedIds(const TProposalsListSearch &search, const QString &sHeld = QString())
    {
        TProposalsListScope scope;
        scope.nEmpresaCod = 1;
        scope.sAgenteCod = QStringLiteral("4901");
        scope.sNotInProposalsID = sHeld;
        // One held proposal counts as one open tab, which lowers the statement's row limit from
        // 1000 to 999 and so leaves a place for its row.
        scope.nCountTabOpen = sHeld.isEmpty() ? 0 : 1;
        int nCount = -1;
        QList<QStringList> vRows;
        // The single column is the id, so each row that comes back has its id at index 0.
        const ListTarget target{QStringLiteral("probe"), QStringLiteral("rows"), ListColumns({QStringLiteral("Pedido")}),
                                ListLayout::RowColumn, &nCount, &vRows};
        const int nCode = ReadList({QStringLiteral("GetProposalsList"),
                                    [&] { return THelperSQL::SetSQLGetProposalsList(scope, search); }},
                                   target);
        // Other demo files hold proposals of their own (the contact view's pages):
        // only the ones this module's demo file made, 600000-600999, are compared.
        QStringList vIds;
        // Code -3 gives the same empty list as a read without matching rows, which is what the
        // searches expecting {} compare with. Any other failure becomes a "code n" entry, so it
        // can't pass for an empty result.
        if (nCode == 0) {
            // Integer division keeps the range: 600030 / 1000 is 600 and stays, 601000 / 1000 is
            // 601 and is left out. A text that is no number converts to 0 and is dropped too.
            for (const QStringList &vRow : vRows)
                if (vRow[0].toInt() / 1000 == 600)
                    vIds.append(vRow[0]);
        } else if (nCode != -3)
            vIds.append(QStringLiteral("code %1").arg(nCode));
        return vIds;
    }

    // The list read in its two steps, as the menu and the one-second timer run them.
    void ReadInTwoSteps(const TProposalsListSearch &search = {})
    {
        // A fatal assertion in this helper leaves the helper only; the calling test goes on with
        // its next line.
        TCRMListReadState &state = MyAppControl.MyCRMInfo.MyProposals;
        ASSERT_TRUE(ValidateCRM->ProposalsList(search, false, CRM_PROPOSAL_READ_FIRSTSTEP));
        ASSERT_TRUE(state.bUpdatingList);
        QElapsedTimer timer;
        timer.start();
        // No event loop runs during a test, so the events are processed by hand to let the
        // background read report back. Ten seconds bound the wait, and the assertion after the
        // loop tells a timeout from a finished read.
        while (!state.bReadyToGetList && timer.elapsed() < 10000) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        ASSERT_TRUE(state.bReadyToGetList);
        // The caller lowers the flag before the second step, so that the next read's wait starts
        // from a lowered flag and can't mistake this read's signal for its own.
        state.bReadyToGetList = false;
        // The criteria went in with the first step, which started the read; this step only takes
        // over the rows and therefore gets empty ones.
        ASSERT_TRUE(ValidateCRM->ProposalsList({}, false, CRM_PROPOSAL_READ_SECONDSTEP));
        EXPECT_FALSE(state.bUpdatingList);
    }

    QString Text(const char *sName) const
    {
        auto *label = page->findChild<QLabel *>(QString::fromLatin1(sName));
        return label ? label->text() : QStringLiteral("<none>");
    }

    std::unique_ptr<QWidget> page;
    // Not owning; valid from SetUp until page.reset() in TearDown.
    ProposalsTab *tab = nullptr;
};

// Both ends are included, so Ids(600002, 600002) is a list of one. The ids come out without
// leading zeros, the form in which ListedIds gets them from the statement.
QStringList Ids(int nFirst, int nLast)
{
    QStringList v;
    for (int n = nFirst; n <= nLast; ++n)
        v.append(QString::number(n));
    return v;
}

TEST_F(ProposalsDatabaseTest, CriteriaChooseTheCompanysActiveProposals)
{
    // Without criteria: the agent's own, oldest first; inactive and other companies' never.
    EXPECT_EQ(ListedIds({}), Ids(600001, 600030));
    struct Case {
        const char *sName;
        TProposalsListSearch search;
        QStringList vIds;
    };
    // Starts each case from a search with no criteria and sets just the fields named, so a case
    // can't pass because of a criterion left over from another.
    const auto search = [](auto set) {
        TProposalsListSearch s;
        set(s);
        return s;
    };
    // Agent 4901 owns 600001 to 600030 and agent 2 owns 600101 and 600102. A criterion drops the
    // restriction to the own agent, which is why status 3 also finds 600102. The underscore case
    // depends on escaping: as a LIKE wildcard it would match every name of at least one character,
    // but taken literally it finds none. The quote and backslash cases would return extra rows if
    // their text could end the SQL string.
    const Case vCases[] = {
        {"status reaches every agent", search([](auto &s) { s.sStatusCod = QStringLiteral("3"); }),
         Ids(600002, 600002) + Ids(600005, 600005) + Ids(600008, 600008) + Ids(600011, 600011) +
             Ids(600014, 600014) + Ids(600017, 600017) + Ids(600020, 600020) + Ids(600023, 600023) +
             Ids(600026, 600026) + Ids(600029, 600029) + Ids(600102, 600102)},
        {"agent alone", search([](auto &s) { s.sSearchAgentCod = QStringLiteral("2"); }), Ids(600101, 600102)},
        {"id contains", search([](auto &s) { s.sProposalCod = QStringLiteral("60010"); }), Ids(600101, 600102)},
        {"either name", search([](auto &s) { s.sContactName01 = s.sContactName02 = QStringLiteral("Duarte"); }),
         Ids(600101, 600101)},
        {"issue date", search([](auto &s) { s.sDateProposalIssue = QStringLiteral("2026-11-20"); }),
         Ids(600019, 600019) + Ids(600101, 600102)},
        {"due date", search([](auto &s) { s.sInstallmentDateExpiration = QStringLiteral("2027-02-05"); }),
         Ids(600102, 600102)},
        {"external code with a quote", search([](auto &s) { s.sExternalCod = QStringLiteral("EXT-O'Hara"); }),
         Ids(600102, 600102)},
        {"percent taken literally", search([](auto &s) { s.sContactName01 = QStringLiteral("100%"); }),
         Ids(600102, 600102)},
        {"underscore taken literally", search([](auto &s) { s.sContactName01 = QStringLiteral("_"); }), {}},
        {"quote trick", search([](auto &s) { s.sContactDoc = QStringLiteral("' or '1'='1"); }), {}},
        {"backslash", search([](auto &s) { s.sContactName01 = QStringLiteral("\\' or 1=1 -- "); }), {}},
        {"NUL and CR LF", search([](auto &s) {
             // The NUL stands right after EXT-P1, so a value cut off there would turn into a
             // shorter, different search. The empty result expects the whole text to be compared.
             s.sExternalCod = QStringLiteral("EXT-P1") + QChar(0) + QStringLiteral("\r\nx");
         }), {}},
        {"2 KB", search([](auto &s) { s.sContactDoc = QString(2048, QLatin1Char('9')); }), {}},
    };
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sName);
        // Comparing whole lists checks the order as well as the members, so every case also
        // confirms that the oldest proposal comes first.
        EXPECT_EQ(ListedIds(c.search), c.vIds);
    }
    // The held proposal stays out of the read.
    EXPECT_EQ(ListedIds({}, QStringLiteral("0000600030")), Ids(600001, 600029));
}

TEST_F(ProposalsDatabaseTest, ListShowsTheNewestFirstTwentyFiveAPage)
{
    ReadInTwoSteps();
    // A reference to the global record, so after the second read the same name shows the new
    // state.
    const TProposalsListSlots &list = MyProposalsModule.MyProposalsListDynamic;
    EXPECT_EQ(list.nTotal, 30);
    EXPECT_EQ(list.nTotalPresented, 30);
    EXPECT_EQ(Text("lblProposalsProposalsListInfoTotal"), QStringLiteral("30"));
    // Both counts start at one and the page holds 25 entries, so 30 rows make a full first page
    // and a second one of five.
    EXPECT_EQ(Text("lblProposalsListPage"), QStringLiteral("1-25 de 30"));
    ProposalsListPage *listPage = tab->ListPage();
    // Row 29 holds the newest proposal: first entry, at the top.
    ProposalsListEntryPanel *newest = listPage->Entry(29);
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->y(), 0);
    EXPECT_EQ(newest->findChild<QLabel *>(QStringLiteral("lblProposalCod"))->text(), QStringLiteral("0000600030"));
    // 100 x 30 + 0.0150 shows its cents exactly: half a cent rounds to the even one.
    EXPECT_EQ(newest->findChild<QLabel *>(QStringLiteral("lblTotalValue"))->text(),
              QStringLiteral("R$\u00a03.000,02"));
    EXPECT_NE(newest->findChild<QLabel *>(QStringLiteral("lblUserFirstName"))->text(), QStringLiteral(" - "));
    ASSERT_NE(listPage->Entry(5), nullptr);
    // Rows are stored oldest first but shown newest first, so an entry's place is counted down
    // from row 29: row 5 is place 29 - 5 = 24, the last on the page, at 24 x 66 = 1584.
    EXPECT_EQ(listPage->Entry(5)->y(), 24 * 66);
    // Row 4 would be the 26th entry; a row outside the current page has no panel, and Entry
    // answers null for it.
    EXPECT_EQ(listPage->Entry(4), nullptr);

    // Page two shows rows 4 down to 0. Row 0 is its fifth entry and stands at 4 x 66 = 264, since
    // positions start again from the top on every page.
    ASSERT_TRUE(ValidateCRM->ProposalsListChangePage(PAGINATION_PAGE_NEXT, false));
    EXPECT_EQ(Text("lblProposalsListPage"), QStringLiteral("26-30 de 30"));
    EXPECT_EQ(listPage->Entry(29), nullptr);
    ASSERT_NE(listPage->Entry(0), nullptr);
    EXPECT_EQ(listPage->Entry(0)->y(), 4 * 66);
    EXPECT_EQ(page->findChild<IndexedImage *>(QStringLiteral("imgProposalsListPageNext"))->ImageIndex(), 0);
    // On the last page a further step is refused with false, matching the next arrow's image index
    // 0 checked just above.
    EXPECT_FALSE(ValidateCRM->ProposalsListChangePage(PAGINATION_PAGE_NEXT, false));

    // A refresh returns to page 1 before it reads.
    ReadInTwoSteps();
    EXPECT_EQ(MyProposalsModule.MyProposalsListPageInfo.nCurrentPage, 1);
    EXPECT_EQ(Text("lblProposalsListPage"), QStringLiteral("1-25 de 30"));
    EXPECT_NE(listPage->Entry(29), nullptr);
}

TEST_F(ProposalsDatabaseTest, HeldProposalKeepsItsRowAndIsNotListedTwice)
{
    ReadInTwoSteps();
    // Marks row 10 as open in a tab, which makes the next read leave its id out of the statement
    // and its row in place. Rows count from 0 and ids from 600001, so row 10 holds 600011.
    ASSERT_TRUE(ValidateCRM->SetUsedByOpenedTabProposalsVariable(10, true));
    MyProposalsModule.sProposalID = MyProposalsModule.MyProposalsListDynamic.sProposalID[10];
    ASSERT_EQ(MyProposalsModule.sProposalID, QStringLiteral("0000600011"));
    ReadInTwoSteps();
    // The second read brings 29 rows and the held one makes 30. A total of 31 would mean that the
    // held proposal had been read again as well.
    EXPECT_EQ(MyProposalsModule.nTotalProposalsList, 30);
    QStringList vIds;
    for (int r = 0; r < MyProposalsModule.nTotalProposalsList; ++r)
        vIds.append(MyProposalsModule.vProposalsList[r][PROPOSALS_LIST_PEDIDO]);
    EXPECT_EQ(vIds.count(QStringLiteral("0000600011")), 1);
    // Staying at index 10 matters because the open tab refers to the proposal by its row, as the
    // marking call above does.
    EXPECT_EQ(vIds[10], QStringLiteral("0000600011"));
    EXPECT_EQ(Text("lblProposalsProposalsListInfoTotal"), QStringLiteral("30"));
}

TEST_F(ProposalsDatabaseTest, SearchThatCannotStartLeavesTheListUsable)
{
    TProposalsListSearch hostile;
    hostile.sStatusCod = QStringLiteral("1 or 1=1");
    // The step answers true although no statement can be built from this status. The failure shows
    // in the lowered updating flag and the logged message instead, and a flag left up would keep
    // the list waiting for a read that never started.
    ASSERT_TRUE(ValidateCRM->ProposalsList(hostile, false, CRM_PROPOSAL_READ_FIRSTSTEP));
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyProposals.bUpdatingList);
    EXPECT_TRUE(tab->ListPage()->isEnabled());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("3128 - Erro ao recuperar a lista de Propostas.")).isEmpty());
    // The next read goes ahead.
    ReadInTwoSteps();
    EXPECT_EQ(MyProposalsModule.MyProposalsListDynamic.nTotalPresented, 30);
}

// The total and status headers keep their distances from the right edge; as
// the list narrows, the gap left of the status header closes by 17 at each
// step of the room left for the user name.
TEST_F(ProposalsDatabaseTest, HeaderColumnsFollowTheRightEdgeAndTheUserGapNarrowsInSteps)
{
    ProposalsListPage *listPage = tab->ListPage();
    auto *title = listPage->findChild<QWidget *>(QStringLiteral("pnlProposalsProposalsListTitle"));
    ASSERT_NE(title, nullptr);
    const auto header = [title](const char *sName) { return title->findChild<QLabel *>(QString::fromLatin1(sName)); };
    QLabel *total = header("lblProposalsProposalsListTotalValueDesc");
    QLabel *status = header("lblProposalsProposalsListStatusDesc");
    QLabel *user = header("lblProposalsProposalsListUserNameDesc");
    QList<int> vGaps;
    // Steps of 3 go from 1600 down to 802, fine enough to meet each gap on the way. The events are
    // processed after each resize so that the layout has settled before it is measured.
    for (int nWidth = 1600; nWidth >= 800; nWidth -= 3) {
        page->resize(nWidth, page->height());
        QCoreApplication::processEvents();
        // The total header ends 29 + 68 = 97 left of the title's right edge at every width; the
        // status header is then measured from the total header, not from the edge.
        ASSERT_EQ(total->x() + total->width(), title->width() - 29 - 68) << nWidth;
        ASSERT_EQ(status->x() + status->width(), total->x() - 119) << nWidth;
        const int nGap = status->x() - (user->x() + user->width());
        // Only a change is recorded, so the list holds each gap once per run of equal widths. A
        // gap that came back later would be added again and fail the comparison, which therefore
        // also proves that the gap never widens as the page narrows.
        if (vGaps.isEmpty() || vGaps.back() != nGap)
            vGaps.append(nGap);
    }
    // Four steps of 17 lead from 119 to 51: 119 - 4 x 17 = 51.
    EXPECT_EQ(vGaps, QList<int>({119, 102, 85, 68, 51}));
}

// The code header stands at (26, 17) and the issue, expiry and contact headers
// each 51 right of the one before; a caption shorter than its column's texts
// moves the next header on, so that in no language an entry's text runs into
// the next column. An entry's texts stand under their headers.
TEST_F(ProposalsDatabaseTest, TheFirstHeadersStand51ApartAndTheEntriesFollowThem)
{
    ProposalsListPage *listPage = tab->ListPage();
    auto *title = listPage->findChild<QWidget *>(QStringLiteral("pnlProposalsProposalsListTitle"));
    ASSERT_NE(title, nullptr);
    const char *const headers[] = {"lblProposalsProposalsListProposalCodDesc", "lblProposalsProposalsListDateIssueDesc",
                                   "lblProposalsProposalsListDateExpirationDesc", "lblProposalsProposalsListContactNameDesc"};
    const char *const texts[] = {"lblProposalCod", "lblDateIssue", "lblDateExpiration", "lblContactFirstName"};
    // The entries must exist before their texts can be compared with the headers, and row 29 is on
    // the first page after a read.
    ReadInTwoSteps();
    for (const int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        SCOPED_TRACE(nLang);
        nLanguage = nLang;
        tab->SetWindowLanguage();
        QCoreApplication::processEvents();
        // Both start again at null for each language, so the first column is checked against the
        // fixed 26 and the later ones against their left neighbour.
        const QLabel *previous = nullptr;
        const QLabel *previousText = nullptr;
        for (std::size_t n = 0; n < std::size(headers); ++n) {
            const QLabel *header = title->findChild<QLabel *>(QString::fromLatin1(headers[n]));
            ASSERT_NE(header, nullptr) << headers[n];
            EXPECT_EQ(header->y(), 17) << headers[n];
            if (!previous)
                EXPECT_EQ(header->x(), 26);
            else if (nLang == LANGUAGE_BR)
                EXPECT_EQ(header->x(), previous->x() + previous->width() + 51) << headers[n];
            else
                EXPECT_GE(header->x(), previous->x() + previous->width() + 51) << headers[n];
            const QLabel *text = listPage->Entry(29)->findChild<QLabel *>(QString::fromLatin1(texts[n]));
            // The label's position is relative to its own parent, so it is mapped to the widget
            // holding the entries, where its left edge can be compared with the header's x.
            const int nTextLeft = text->mapTo(listPage->Entry(29)->parentWidget(), QPoint()).x();
            EXPECT_EQ(nTextLeft, header->x()) << texts[n];
            // The earlier text has to end strictly before this one begins, which covers stored
            // texts wider than their caption.
            if (previousText)
                EXPECT_LT(previousText->mapTo(listPage->Entry(29)->parentWidget(), QPoint()).x() + previousText->width(), nTextLeft)
                    << texts[n];
            previous = header;
            previousText = text;
        }
        // The last header visited sets the height: the same 17 is kept below it as above.
        EXPECT_EQ(title->height(), previous->y() + previous->height() + 17);
    }
}

// The search bar's arrow and caption open and close the search with a real
// click each; the bar under the arrow must not undo the arrow's click.
TEST_F(ProposalsDatabaseTest, TheSearchArrowAndCaptionEachOpenAndCloseTheSearch)
{
    QWidget *fields = page->findChild<QWidget *>(QStringLiteral("pnlProposalsProposalsListSearchFields"));
    ASSERT_NE(fields, nullptr);
    // The search starts folded, so an odd number of toggles shows it and an even number hides it;
    // each target is clicked twice and leaves it folded for the next.
    ASSERT_TRUE(fields->isHidden());
    for (const char *sClicked : {"imgProposalsProposalsListSearchCollapsedAction", "lblProposalsProposalsListSearchCollapsedDesc"}) {
        auto *target = page->findChild<QWidget *>(QString::fromLatin1(sClicked));
        ASSERT_NE(target, nullptr) << sClicked;
        // A sent mouse event that the arrow doesn't accept goes on to its parent. If both reacted,
        // the search would open and fold again within one click, and the visibility check below
        // would fail.
        QTest::mouseClick(target, Qt::LeftButton);
        EXPECT_TRUE(fields->isVisible()) << sClicked;
        QTest::mouseClick(target, Qt::LeftButton);
        EXPECT_TRUE(fields->isHidden()) << sClicked;
    }
}

// Unfolded, the search holds its ten fields three to a row in reading order,
// rows 37 apart from 17, each box 110 right of its caption and 5 above it (3
// for the date boxes), the external code alone on the fourth row and the
// search button at the right 37 under it, the clear button 17 left of it.
TEST_F(ProposalsDatabaseTest, TheSearchStandsInThreeColumnsOfFourRows)
{
    QTest::mouseClick(page->findChild<QWidget *>(QStringLiteral("imgProposalsProposalsListSearchCollapsedAction")), Qt::LeftButton);
    auto *fields = page->findChild<QWidget *>(QStringLiteral("pnlProposalsProposalsListSearchFields"));
    ASSERT_TRUE(fields && fields->isVisible());
    const char *const stems[] = {"ProposalCod", "ContactName", "ContactDoc", "Status", "Campaign", "Agent",
                                 "DateIssue", "ProposalDateExp", "InstallmentDateExp", "ExternalCod"};
    const QString sStem = QStringLiteral("ProposalsProposalsListSearchFields");
    // Measured from the second caption rather than fixed, so the test asks for equal columns
    // without prescribing their width.
    int nColumnStep = 0;
    for (int n = 0; n < 10; ++n) {
        const auto *caption = fields->findChild<QLabel *>(QStringLiteral("lbl") + sStem + QLatin1String(stems[n]) + QStringLiteral("Desc"));
        QWidget *box = nullptr;
        // A field's box is either a text box or a combo box, told apart by the name's prefix; the
        // first one found is used.
        for (const char *sPrefix : {"txt", "cbo"})
            if (!box)
                box = fields->findChild<QWidget *>(QLatin1String(sPrefix) + sStem + QLatin1String(stems[n]) + QStringLiteral("Value"));
        ASSERT_TRUE(caption && box) << stems[n];
        if (n == 1)
            nColumnStep = caption->x() - 17;
        // Column is n % 3 and row is n / 3. Agent, n = 5, is in column 2 of row 1, at y = 17 + 37
        // = 54; ExternalCod, n = 9, is in column 0 of row 3, at y = 17 + 111 = 128.
        EXPECT_EQ(caption->pos(), QPoint(17 + (n % 3) * nColumnStep, 17 + (n / 3) * 37)) << stems[n];
        EXPECT_EQ(box->x(), caption->x() + 110) << stems[n];
        EXPECT_EQ(box->y(), caption->y() - (n >= 6 && n <= 8 ? 3 : 5)) << stems[n];
    }
    const auto *search = fields->findChild<QWidget *>(QStringLiteral("cmdProposalsProposalsListSearchExec"));
    const auto *clear = fields->findChild<QWidget *>(QStringLiteral("cmdProposalsProposalsListClearExec"));
    EXPECT_EQ(search->x() + search->width(), fields->width() - 17);
    // The fourth row's box starts at 17 + 3 x 37 - 5 = 123, and the button 37 below that, at 160.
    EXPECT_EQ(search->y(), 17 + 3 * 37 - 5 + 37);
    EXPECT_EQ(clear->x() + clear->width(), search->x() - 17);
}

TEST_F(ProposalsDatabaseTest, ScreenshotsInEveryLanguage)
{
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    // Without a folder the test counts as skipped, and the skip macro returns from it at once.
    // With one it writes six pictures, a list and an opened search for each language.
    if (sFolder.isEmpty())
        GTEST_SKIP() << "KYT_SCREENSHOT_DIR names no folder";
    const char *const languages[] = {"BR", "US", "ES"};
    for (int nLang = 0; nLang < 3; ++nLang) {
        nLanguage = nLang;
        tab->SetWindowLanguage();
        ReadInTwoSteps();
        // The short wait runs the event loop, so pending layout and painting are done before the
        // page is grabbed.
        QTest::qWait(50);
        page->grab().save(QDir(sFolder).filePath(QStringLiteral("proposals-list-%1.png").arg(QLatin1String(languages[nLang]))));
        tab->ListPage()->imgProposalsProposalsListSearchCollapsedActionClick();
        QTest::qWait(50);
        page->grab().save(QDir(sFolder).filePath(QStringLiteral("proposals-search-%1.png").arg(QLatin1String(languages[nLang]))));
        // Folds the search again; otherwise the next language's list picture would show it open
        // and its search picture would show it folded.
        tab->ListPage()->imgProposalsProposalsListSearchCollapsedActionClick();
    }
}

// A list read the last login started, held by the database until the next
// login has begun: the next login's list gets nothing of it, and its ready
// flag stays down.
TEST_F(ProposalsDatabaseTest, AListReadHeldAcrossANewLoginFillsNothing)
{
    // Reads left from the setup must be finished first, so that the only one caught by the table
    // hold is the one started below.
    ASSERT_TRUE(BackgroundThreads::WaitForAll(30000));
    QCoreApplication::processEvents();
    TProposalsListScope scope;
    scope.nEmpresaCod = 1;
    scope.sAgenteCod = QStringLiteral("4901");
    {
        TableHold hold(Settings(), QStringLiteral("tovi_vcrm_sales_pedido_ctrl"), std::chrono::seconds(20));
        ASSERT_TRUE(hold.Held());
        // Zero means that the read was started, not that it has rows: it runs in the background
        // and gets stuck on the held table.
        ASSERT_EQ(THelperSQL::GetProposalsList(scope, {}, false), 0);
        // The new login may begin only once the read is really waiting in the database. Begun
        // earlier, it could overtake the read's start and the test would no longer cover a read
        // from the former login.
        ASSERT_TRUE(QTest::qWaitFor([&hold] { return hold.Waited(); }, 10000));
        LoginGeneration::Begin();
        // Puts the flag and the count where a new login's empty list has them, so that a change
        // found afterwards can only come from the old read. The hold ends with this block and lets
        // that read go on.
        MyAppControl.MyCRMInfo.MyProposals.bReadyToGetList = false;
        MyProposalsModule.nTotalProposalsList = 0;
    }
    EXPECT_TRUE(BackgroundThreads::WaitForAll(30000));
    // Handles whatever the finished thread has queued for this one; without it the checks below
    // could pass just because the late result had not yet arrived.
    QCoreApplication::processEvents();
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyProposals.bReadyToGetList);
    EXPECT_EQ(MyProposalsModule.nTotalProposalsList, 0);
}

} // namespace
