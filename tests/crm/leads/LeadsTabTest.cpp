/*
 * Drives the leads tab as a user would meet it, with a real LeadsTab on a page and leads put
 * straight into the table instead of read from a pool. A test typically fills the table with
 * FillTable, builds the entries with Present, acts through ValidateCRM or simulated clicks, and
 * reads back widgets, records and table cells. Much of the state sits in program-wide objects such
 * as MyLoginConf, MyAppControl and MyLeadsModule, which the fixture resets before a test so that
 * settings don't leak into the next. Widgets are looked up by object name, so renaming one in the
 * tab breaks the tests that look for it.
 */
#include "support/ScratchProgramFolder.h"

#include "core/records/Variables.h"
#include "crm/CRMLook.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/list/ContactsListTable.h"
#include "crm/leads/list/LeadsCharts.h"
#include "crm/leads/list/LeadsListEntryPanel.h"
#include "crm/leads/list/LeadsListPage.h"
#include "crm/leads/list/LeadsListTable.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTab.h"
#include "crm/leads/view/LeadViewHooks.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"

#include <QDir>
#include <QFrame>
#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

namespace {

// The leads tab on a page of its own, the size of the main window's tab.
class LeadsTabTest : public ::testing::Test
{
protected:
    // The steps build on one another: the records are cleared and ValidateCRM exists before the
    // tab does, the page has its size before the tab is built on it, and the language is chosen
    // before SetWindowLanguage writes the texts.
    void SetUp() override
    {
        nLanguage = LANGUAGE_BR;
        MyLoginConf = TLoginConf{};
        MyLoginConf.bLeadsAct = true;
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        MyAppControl.MyCRMInfo = TCRMInfo{};
        MyLeadsModule = TLeadsModule{};
        ValidateCRM = new TValidateCRM();
        page = std::make_unique<QWidget>();
        page->resize(1024, 708);
        tab = new LeadsTab(*page);
        SetCurrentLeadsTab(tab);
        tab->SetWindowLanguage();
        page->show();
    }
    void TearDown() override
    {
        // The tab is unregistered before the page deletes it along with its other children;
        // otherwise the current tab would point to a deleted widget.
        SetCurrentLeadsTab(nullptr);
        page.reset();
        // No pool to cancel a request with here.
        MyLoginConf.bLeadsAct = false;
        // The exchange sets the global to null before the destructor runs, so nothing reached from
        // there finds a half-destroyed object through it.
        delete std::exchange(ValidateCRM, nullptr);
    }

    // Leads 1..n, newest last: every third viewed, every fourth contacted,
    // lead 5 expired, lead 6 inactive, lead 7 out of retries.
    static void FillTable(int nLeads)
    {
        // Lead k goes to slot k - 1, an offset the tests below rely on. Its age is k * 100 seconds
        // against thresholds of 1000 to 5000 in the five status cells, so leads 1 to 10 are within
        // the first threshold.
        QList<TLeadsListRow> vRows;
        for (int k = 1; k <= nLeads; ++k) {
            QStringList v(nLeadsListColumns);
            v[LEADS_LIST_COD] = ContactsListTable::TenDigits(QString::number(960000 + k));
            v[LEADS_LIST_NOME] = QStringLiteral("Lead Número %1 da Silva").arg(k);
            v[LEADS_LIST_ACTIVE] = k == 6 ? QStringLiteral("N") : QStringLiteral("Y");
            v[LEADS_LIST_CADASTRADO] = QString::number(k * 100);
            v[LEADS_LIST_STATUS_1] = QStringLiteral("1000");
            for (int s = 1; s < 5; ++s)
                v[LEADS_LIST_STATUS_1 + s] = QString::number(1000 * (s + 1));
            v[LEADS_LIST_VISUALIZADO] = k % 3 == 0 ? QStringLiteral("Y") : QStringLiteral("N");
            v[LEADS_LIST_CONTATADO] = k % 4 == 0 ? QStringLiteral("Y") : QStringLiteral("N");
            v[LEADS_LIST_EXPIRED] = k == 5 ? QStringLiteral("True") : QStringLiteral("False");
            v[LEADS_LIST_RETRY] = QString::number(k % 3);
            v[LEADS_LIST_CLASS_DESC] = k % 2 ? QStringLiteral("Venda") : QString();
            v[LEADS_LIST_SUBCLASS_DESC] = QStringLiteral("Retornar");
            v[LEADS_LIST_ORIGEM] = QString::number(k % 10);
            v[LEADS_LIST_PINNED] = k == 2 ? QStringLiteral("Y") : QStringLiteral("N");
            v[LEADS_LIST_PEDIDO_STATUS] = QString::number(k % 5);
            // Lead 7 is ruled out by this flag alone; its cells look like those of any other lead.
            vRows.append({v, k != 7});
        }
        // The table is changed under the leads lock, so ValidateCRM must exist by now. The time
        // passed is an invalid one: the service-time cells are empty, so no deadline needs it and
        // lead 5 is expired through its own cell.
        std::lock_guard lock(ValidateCRM->crsLeads);
        LeadsListTable::Place(MyLeadsModule, vRows, false, 0, QDateTime());
    }

    // Runs the second step of a list read, which builds the entries from the table as it stands.
    // The first step is left out, so the flag for a running read is raised by hand; the second
    // step lowers it again.
    bool Present(const TContactsListFilters &filters = {})
    {
        MyAppControl.MyCRMInfo.MyLeads.bUpdatingList = true;
        return ValidateCRM->LeadsList(false, {}, false, filters, CRM_LEAD_READ_SECONDSTEP);
    }

    // Entry goes by table slot, not by position on the page, and has no panel for a slot that
    // isn't shown. The bound is inclusive, so nLeadsListRows is itself a slot.
    int EntriesShown() const
    {
        int n = 0;
        for (int r = 0; r <= nLeadsListRows; ++r)
            n += tab->ListPage()->Entry(r).pnlLead ? 1 : 0;
        return n;
    }

    QString PageLabel() const { return tab->findChild<QLabel *>(QStringLiteral("lblLeadsListPage"))->text(); }

    std::unique_ptr<QWidget> page;
    // Not owned here: the tab is a child of the page and goes with it.
    LeadsTab *tab = nullptr;
};

// The first page runs from slot 26 down to slot 1 without slot 6, which is lead 7: 25 entries.
// That leaves slot 0, the oldest lead, alone on page two.
TEST_F(LeadsTabTest, TwentySixLeadsGiveTwoPagesNewestFirst)
{
    FillTable(27);
    ASSERT_TRUE(Present());
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyLeads.bUpdatingList);
    const TLeadsListSlots &list = MyLeadsModule.MyLeadsListDynamic;
    // Lead 7 has no retries left: neither shown nor counted.
    EXPECT_EQ(list.nTotalListTotal, 26);
    EXPECT_EQ(list.nTotalListPresented, 26);
    EXPECT_EQ(MyLeadsModule.MyLeadsListPageInfo.nMaxPage, 2);
    EXPECT_EQ(PageLabel(), QStringLiteral("1-25 de 26"));
    EXPECT_EQ(EntriesShown(), 25);
    EXPECT_TRUE(tab->ListPage()->Entry(26).pnlLead);
    EXPECT_FALSE(tab->ListPage()->Entry(0).pnlLead);
    // Not contacted: 27 less the six multiples of four, less lead 7.
    EXPECT_EQ(MyAppControl.MyCRMInfo.MyLeads.MyLeadsListDynamic.nTotalListNotContacted, 20);

    ASSERT_TRUE(ValidateCRM->LeadsListChangePage(PAGINATION_PAGE_NEXT, false, {}));
    EXPECT_EQ(PageLabel(), QStringLiteral("26-26 de 26"));
    EXPECT_EQ(EntriesShown(), 1);
    EXPECT_TRUE(tab->ListPage()->Entry(0).pnlLead);
    ASSERT_TRUE(ValidateCRM->LeadsListChangePage(PAGINATION_PAGE_PREVIOUS, true, {}));
    EXPECT_EQ(EntriesShown(), 25);
    // Page one is showing again, so a further step back has nowhere to go and reports false.
    EXPECT_FALSE(ValidateCRM->LeadsListChangePage(PAGINATION_PAGE_PREVIOUS, false, {}));
}

// The texts of the entry of a slot, as shown.
QStringList EntryTexts(const LeadsListPage &list, int nSlot)
{
    // A slot without an entry gives an empty list. Callers look for a text with contains, so the
    // order of the labels doesn't matter to them.
    QStringList vTexts;
    if (const LeadsListEntryPanel *panel = list.Entry(nSlot).pnlLead)
        for (const QLabel *label : panel->findChildren<QLabel *>())
            vTexts.append(label->text());
    return vTexts;
}

// Entry panels are reused, not built anew: after a page of one entry, a filtered list and a full
// list again, there are still 25 of them. The risk in reuse is that a panel keeps something of its
// former lead, which the second half checks.
TEST_F(LeadsTabTest, PageChangesAndFiltersRefillTheEntriesOfEarlierPages)
{
    FillTable(27);
    ASSERT_TRUE(Present());
    const auto panels = [&] { return tab->findChildren<LeadsListEntryPanel *>().size(); };
    EXPECT_EQ(panels(), 25);
    ASSERT_TRUE(ValidateCRM->LeadsListChangePage(PAGINATION_PAGE_NEXT, false, {}));
    ASSERT_TRUE(ValidateCRM->LeadsListChangePage(PAGINATION_PAGE_PREVIOUS, true, {}));
    ASSERT_TRUE(Present({false, true, false, false}));
    ASSERT_TRUE(Present());
    EXPECT_EQ(panels(), 25);

    // The panel that showed the expired lead 5 shows another lead after a new
    // read, with that lead's slot and look.
    const LeadsListEntryPanel *expired = tab->ListPage()->Entry(4).pnlLead;
    ASSERT_TRUE(expired);
    ASSERT_TRUE(Present());
    // The slot the panel now serves is found by comparing pointers, since the new read hands the
    // panels out afresh.
    int nSlot = -1;
    for (int r = 0; r <= nLeadsListRows; ++r)
        if (tab->ListPage()->Entry(r).pnlLead == expired)
            nSlot = r;
    ASSERT_GE(nSlot, 0);
    // Slots 4 and 5 hold the expired and the inactive lead. Had the panel landed on one of them, a
    // leftover look could not be told from a right one, so the test stops there.
    ASSERT_NE(nSlot, 4);
    ASSERT_NE(nSlot, 5);
    EXPECT_TRUE(EntryTexts(*tab->ListPage(), nSlot).contains(ContactsListTable::TenDigits(QString::number(960001 + nSlot))));
    EXPECT_TRUE(expired->property("Openable").toBool());
    EXPECT_EQ(expired->property("Tag").toInt(), nSlot);
    EXPECT_EQ(expired->palette().color(QPalette::Window), QColor(0xFBFBFB));
    // The children carry the slot number as well, so a child missed on reuse would still name the
    // slot of the former lead.
    for (const QWidget *child : expired->findChildren<QWidget *>())
        EXPECT_EQ(child->property("Tag").toInt(), nSlot);
    for (const QLabel *label : expired->findChildren<QLabel *>())
        EXPECT_FALSE(label->styleSheet().contains(QStringLiteral("line-through")));
}

// A list read at login is built while the tab is still hidden, before its
// column header has a width to fit the names to.
TEST_F(LeadsTabTest, NamesOfAListBuiltBeforeTheTabIsShownAreFittedWhenItShows)
{
    auto hidden = std::make_unique<QWidget>();
    hidden->resize(1024, 708);
    auto *late = new LeadsTab(*hidden);
    SetCurrentLeadsTab(late);
    late->SetWindowLanguage();
    FillTable(3);
    ASSERT_TRUE(Present());
    hidden->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hidden.get()));
    // Slot 2 is lead 3, whose name is shown in two labels, the first word apart from the rest.
    const QStringList vTexts = EntryTexts(*late->ListPage(), 2);
    EXPECT_TRUE(vTexts.contains(QStringLiteral("Lead"))) << vTexts.join(u'|').toStdString();
    EXPECT_TRUE(vTexts.contains(QStringLiteral("Número 3 da Silva"))) << vTexts.join(u'|').toStdString();
    EXPECT_FALSE(vTexts.contains(QStringLiteral("?")));
    // The fixture's tab has to be current again before the hidden page goes at the end of the test
    // and takes the late tab with it.
    SetCurrentLeadsTab(tab);
}

// Filters combine, so a lead must meet all those switched on. Of 12 leads, four are viewed and
// three contacted; without lead 7, that leaves 7 not viewed and 8 not contacted. Both together
// leave leads 1, 2, 5, 10 and 11. Lead 10, aged exactly 1000 seconds, still counts as hot.
TEST_F(LeadsTabTest, FiltersShowOnlyTheLeadsTheyAskFor)
{
    FillTable(12);
    const struct {
        const char *sName;
        TContactsListFilters filters;
        int nShown;
    } vCases[] = {
        {"none", {}, 11},
        // Age up to the first threshold (1000 s): leads 1 to 10 but 7.
        {"hot lead", {true, false, false, false}, 9},
        {"not viewed", {false, true, false, false}, 7},
        {"not contacted", {false, false, true, false}, 8},
        {"not viewed and not contacted", {false, true, true, false}, 5},
        {"indicated", {false, false, false, true}, 0},
    };
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.sName);
        ASSERT_TRUE(Present(c.filters));
        EXPECT_EQ(EntriesShown(), c.nShown);
        // The counters count every workable lead, whatever the filters.
        EXPECT_EQ(MyLeadsModule.MyLeadsListDynamic.nTotalListTotal, 11);
    }
}

// Slot 4 is the expired lead 5 and slot 5 the inactive lead 6. The setting opens the way to
// inactive leads but changes nothing for expired ones.
TEST_F(LeadsTabTest, ExpiredAndInactiveLeadsCannotBeOpenedFromTheList)
{
    FillTable(8);
    ASSERT_TRUE(Present());
    const auto openable = [&](int nSlot) { return tab->ListPage()->Entry(nSlot).pnlLead->property("Openable").toBool(); };
    EXPECT_TRUE(openable(0));
    EXPECT_FALSE(openable(4));
    EXPECT_FALSE(openable(5));
    MyLoginConf.bAgendaLeadPesquisarInativosAct = true;
    ASSERT_TRUE(Present());
    EXPECT_FALSE(openable(4));
    EXPECT_TRUE(openable(5));
}

// Before any read the column titles stand at the top of the list page, not
// in its middle; with entries they stay there.
TEST_F(LeadsTabTest, TheColumnTitlesStayAtTheTopBeforeAndAfterTheFirstRead)
{
    auto *titles = tab->findChild<QWidget *>(QStringLiteral("pnlLeadsLeadsListTitle"));
    ASSERT_NE(titles, nullptr);
    // Going through the event loop once lets pending layout work finish, so the position read is
    // the final one.
    QTest::qWait(0);
    EXPECT_EQ(titles->y(), 0);
    FillTable(3);
    ASSERT_TRUE(Present());
    QTest::qWait(0);
    EXPECT_EQ(titles->y(), 0);
}

// A single click on an entry's coloured edge opens its lead, as a double
// click on the entry does; the edge of a lead that may not be opened does nothing.
TEST_F(LeadsTabTest, AClickOnAnEntrysEdgeOpensItsLead)
{
    FillTable(8);
    ASSERT_TRUE(Present());
    // The viewed cell tells whether a lead was opened. FillTable writes "Y" or "N" and opening
    // writes "True", so the change can't be confused with the starting value.
    const auto viewed = [](int nSlot) { return MyLeadsModule.vLeadsList[nSlot][LEADS_LIST_VISUALIZADO]; };
    const auto edge = [&](int nSlot) {
        return tab->ListPage()->Entry(nSlot).pnlLead->findChild<QWidget *>(QStringLiteral("imgDivider"));
    };
    const int nBlocked = 4;
    ASSERT_FALSE(tab->ListPage()->Entry(nBlocked).pnlLead->property("Openable").toBool());
    const QString sBefore = viewed(nBlocked);
    QTest::mouseClick(edge(nBlocked), Qt::LeftButton);
    EXPECT_EQ(viewed(nBlocked), sBefore);
    EXPECT_EQ(tab->pgcLeadsLeads->currentWidget(), tab->tabLeadsLeadsList);

    int nSlot = 0;
    // Looks for a lead that may be opened and is not yet viewed, or the click would leave no trace
    // of its own. There is no upper bound, so the filled table must contain such a lead; here slot
    // 0 already fits.
    while (viewed(nSlot) != u"N" || !tab->ListPage()->Entry(nSlot).pnlLead->property("Openable").toBool())
        ++nSlot;
    QTest::mouseClick(edge(nSlot), Qt::LeftButton);
    EXPECT_EQ(viewed(nSlot), QStringLiteral("True"));
}

TEST_F(LeadsTabTest, AReadRefusedWhileTheStockOrTheSlaScanRuns)
{
    // A refused read still returns true, so the result alone doesn't show the refusal. What shows
    // it is that the flag for a running read stays down.
    TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    leads.bBlockingList = true;
    EXPECT_TRUE(ValidateCRM->LeadsList(false, {}, false, {}, CRM_LEAD_READ_FIRSTSTEP));
    EXPECT_FALSE(leads.bUpdatingList);
    leads.bBlockingList = false;
    leads.tGettingMoreStep = CRM_LEAD_GETTINGMORE_THIRDSTEP;
    EXPECT_TRUE(ValidateCRM->LeadsList(false, {}, false, {}, CRM_LEAD_READ_FIRSTSTEP));
    EXPECT_FALSE(leads.bUpdatingList);
    // A re-filter from memory still works.
    FillTable(3);
    // The third argument asks for a new filtering of the rows in memory. It goes through even
    // though the getting-more step is still set from above.
    EXPECT_TRUE(ValidateCRM->LeadsList(false, {}, true, {}, CRM_LEAD_READ_FIRSTSTEP));
    EXPECT_EQ(EntriesShown(), 3);
    leads.tGettingMoreStep = CRM_LEAD_GETTINGMORE_NONE;
}

TEST_F(LeadsTabTest, FunnelAndGoalChartsFollowTheirCounts)
{
    // The numbers fit 10 as the total: 3 is 10 - 7, 4 is 10 - 6, while 6 and 10 come back as they
    // were given.
    const std::array<int, 4> vFunnel = LeadsCharts::FunnelValues(10, 6, 7);
    EXPECT_EQ(vFunnel, (std::array<int, 4>{6, 3, 4, 10}));
    FillTable(12);
    ASSERT_TRUE(Present());
    ASSERT_NE(LeadsCharts::FunnelView(), nullptr);
    EXPECT_FALSE(LeadsCharts::FunnelView()->isHidden());
    // Without goal rows the build still succeeds and hides its chart, so a hidden chart is not a
    // sign of failure.
    MyLeadsModule.MyLeadsListGoal.nTotalLeadGoalValue = 0;
    ASSERT_TRUE(LeadsCharts::BuildLeadsChartContacted());
    EXPECT_TRUE(LeadsCharts::ContactedView()->isHidden());
    MyLoginConf.nAgendaLeadMetaMin = 10;
    MyLeadsModule.MyLeadsListGoal.nTotalLeadGoalValue = 3;
    MyLeadsModule.MyLeadsListGoal.vLeadGoalValue[0] = {QStringLiteral("4901"), QStringLiteral("Davi Diário"), QStringLiteral("4")};
    MyLeadsModule.MyLeadsListGoal.vLeadGoalValue[1] = {QStringLiteral("2"), QStringLiteral("Colega"), QStringLiteral("7")};
    // A row with no ID and a count that is no number must neither fail the build nor hide the
    // chart.
    MyLeadsModule.MyLeadsListGoal.vLeadGoalValue[2] = {QString(), QStringLiteral(" - "), QStringLiteral("x")};
    ASSERT_TRUE(LeadsCharts::BuildLeadsChartContacted());
    EXPECT_FALSE(LeadsCharts::ContactedView()->isHidden());

    // The funnel keeps 17 free on every side; the contacted chart rises 10
    // above its page and keeps 17 at the sides and the bottom.
    for (QWidget *chart : {LeadsCharts::FunnelView(), LeadsCharts::ContactedView()}) {
        QWidget *chartPage = chart->parentWidget();
        auto *pages = page->findChild<PageControl *>(QStringLiteral("pgcLeadsLeadsList"));
        ASSERT_NE(pages, nullptr);
        // A page gets its real size once it is the current one and events have run. The width
        // check below stops the test if that didn't happen, as margins on an unsized page would
        // prove nothing.
        pages->setCurrentWidget(chartPage);
        QCoreApplication::processEvents();
        const QSize size = chartPage->size();
        ASSERT_GT(size.width(), 100);
        const bool bFunnel = chart == LeadsCharts::FunnelView();
        // On a page of 600 by 400 the funnel would stand at 17, 17 with 566 by 366, and the
        // contacted chart at 17, -10 with 566 by 393.
        const int nTop = bFunnel ? 17 : -10;
        EXPECT_EQ(chart->geometry(), QRect(17, nTop, size.width() - 34, size.height() - 17 - nTop)) << bFunnel;
    }
}

// Gives null when the tab has no image of that name.
IndexedImage *Image(const LeadsTab &tab, const char *sName)
{
    return tab.findChild<IndexedImage *>(QString::fromLatin1(sName));
}

// Sends the enter or leave event straight to the widget, so the result doesn't depend on where the
// real pointer is. The event is handled before the call returns.
void Hover(QWidget *widget, bool bEnter)
{
    QEvent event(bEnter ? QEvent::Enter : QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// Each page image shows its page and names it in the title; under the mouse
// a page image lights, and it goes out when the mouse leaves unless its page
// is the one shown.
TEST_F(LeadsTabTest, PageImagesNameTheirPageInTheTitleAndLightUnderTheMouse)
{
    const char *const vImages[] = {"imgLeadsLeadsListList", "imgLeadsLeadsListFunnel", "imgLeadsLeadsListContacted"};
    // Image numbers when not lit; the lit one is the next number, such as 125 for 124.
    const int vIdle[] = {124, 126, 143};
    const struct {
        int nLanguage;
        int nView;
        const char *sTitle;
    } vCases[] = {
        {LANGUAGE_BR, 1, "LISTA DE LEADS - Visualizar Funil"},
        {LANGUAGE_BR, 2, "LISTA DE LEADS - Visualizar Meta de Contatados"},
        {LANGUAGE_BR, 0, "LISTA DE LEADS - Visualizar Lista"},
        {LANGUAGE_US, 1, "LEADS LIST - View Funnel"},
        {LANGUAGE_ES, 2, "LISTA DE LEADS - Visualizar Meta de Contactados"},
    };
    auto *title = tab->findChild<QLabel *>(QStringLiteral("lblLeadsLeadsListTitle"));
    EXPECT_EQ(title->text(), QStringLiteral("LISTA DE LEADS - Visualizar Lista"));
    for (const auto &c : vCases) {
        // The language has to be set before SetWindowLanguage. The cases run on the same tab
        // without a reset, so each click starts from the view and language the case before it
        // left.
        nLanguage = c.nLanguage;
        tab->SetWindowLanguage();
        QTest::mouseClick(Image(*tab, vImages[c.nView]), Qt::LeftButton);
        EXPECT_EQ(title->text(), QString::fromUtf8(c.sTitle));
        EXPECT_EQ(tab->ListPage()->Pages()->currentIndex(), c.nView);
        // All three images are checked after a click, which also proves that the image of the page
        // left behind has gone out.
        for (int n = 0; n < 3; ++n) {
            IndexedImage *image = Image(*tab, vImages[n]);
            const int nLit = vIdle[n] + 1;
            EXPECT_EQ(image->ImageIndex(), n == c.nView ? nLit : vIdle[n]) << c.sTitle << " " << n;
            Hover(image, true);
            EXPECT_EQ(image->ImageIndex(), nLit) << c.sTitle << " " << n;
            Hover(image, false);
            EXPECT_EQ(image->ImageIndex(), n == c.nView ? nLit : vIdle[n]) << c.sTitle << " " << n;
        }
    }
}

// The search fields fold away under their header and the filter panel drops
// down under its image: each opens and closes by its own click.
TEST_F(LeadsTabTest, SearchAreaFoldsByItsHeaderApartFromTheFilterPanel)
{
    auto *search = tab->findChild<QWidget *>(QStringLiteral("pnlLeadsLeadsListSearch"));
    auto *fields = tab->findChild<QWidget *>(QStringLiteral("pnlLeadsLeadsListSearchFields"));
    auto *line = tab->findChild<QWidget *>(QStringLiteral("pnlLeadsLeadsListSearchLine"));
    auto *header = tab->findChild<QWidget *>(QStringLiteral("pnlLeadsLeadsListSearchCollapsed"));
    IndexedImage *fold = Image(*tab, "imgLeadsLeadsListSearchCollapsedAction");
    // Later lines use these pointers without asking again, so the test ends here if a widget isn't
    // found.
    ASSERT_TRUE(search && fields && line && header && fold);
    ASSERT_NE(Image(*tab, "imgLeadsLeadsListSearchCollapsedInfo"), nullptr);
    EXPECT_EQ(line->grab().toImage().pixelColor(0, 0), QColor(0xE7, 0x74, 0x2A)) << "the search boxes' orange line";
    EXPECT_TRUE(fields->isHidden());
    EXPECT_EQ(fold->ImageIndex(), 1);
    // Folded, the area is as high as its header and line plus 1. Unfolded, it ends 1 below the
    // fields, and the line lies along their top edge.
    EXPECT_EQ(search->height(), header->height() + line->height() + 1);
    // The header's caption, its image and the fold image each unfold and fold it.
    for (QWidget *clicked : {static_cast<QWidget *>(fold), tab->findChild<QWidget *>(QStringLiteral("lblLeadsLeadsListSearchCollapsedDesc")),
                             static_cast<QWidget *>(Image(*tab, "imgLeadsLeadsListSearchCollapsedInfo"))}) {
        QTest::mouseClick(clicked, Qt::LeftButton);
        EXPECT_FALSE(fields->isHidden()) << clicked->objectName().toStdString();
        EXPECT_EQ(fold->ImageIndex(), 0);
        EXPECT_EQ(search->height(), fields->y() + fields->height() + 1);
        EXPECT_EQ(line->y(), fields->y());
        // Being children of the fields' panel, these controls vanish with it and need no hiding of
        // their own.
        for (const char *sField : {"txtLeadsLeadsListSearchFieldsLeadCodValue", "txtLeadsLeadsListSearchFieldsLeadMailingValue",
                                   "cmdLeadsLeadsListSearchExec", "cmdLeadsLeadsListClearExec"})
            EXPECT_EQ(tab->findChild<QWidget *>(QString::fromLatin1(sField))->parentWidget(), fields) << sField;
        QTest::mouseClick(clicked, Qt::LeftButton);
        EXPECT_TRUE(fields->isHidden());
        EXPECT_EQ(fold->ImageIndex(), 1);
    }
    // The filter panel: its own image, at least 230 x 115 under it and inside the page, the fields untouched.
    IndexedImage *filter = Image(*tab, "imgLeadsLeadsListFilterLead");
    LeadsFilterPanel *panel = tab->ListPage()->FilterPanel();
    EXPECT_EQ(panel->objectName(), QStringLiteral("pnlLeadsLeadsListFilterLead"));
    // The filter image has three states: 37 at rest, 38 under the mouse and 39 while the panel is
    // open. An open panel outranks the mouse, so leaving the image keeps 39. The click that closes
    // the panel goes back to 38, and 37 returns when the mouse leaves.
    Hover(filter, true);
    EXPECT_EQ(filter->ImageIndex(), 38);
    QTest::mouseClick(filter, Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(filter->ImageIndex(), 39);
    EXPECT_EQ(panel->y(), nListActionBarHeight);
    EXPECT_GE(panel->width(), 230);
    EXPECT_GE(panel->height(), 115);
    // The panel lines up with its image unless it would stick out on the right. On a page 1000
    // wide with the image at 905, a panel 230 wide moves back to 770.
    EXPECT_EQ(panel->x(), std::min(filter->x(), tab->ListPage()->width() - panel->width()));
    // It lists the four filters by name, each ticked as its image on the bar stands; a tick
    // switches the filter as its image does.
    for (int n = 0; n < 4; ++n) {
        QCheckBox *check = panel->Check(n);
        EXPECT_TRUE(check->isVisible());
        EXPECT_EQ(check->text(), tab->ListPage()->Toggle(n)->toolTip());
        EXPECT_FALSE(check->text().isEmpty());
        EXPECT_EQ(check->isChecked(), tab->ListPage()->Toggle(n)->property("Tag").toInt() == 1) << n;
    }
    QCheckBox *hot = panel->Check(0);
    const bool bHotBefore = hot->isChecked();
    // The click aims near the left edge because a check box reacts on its box and text, and the
    // middle of a wide one may lie beyond both.
    QTest::mouseClick(hot, Qt::LeftButton, {}, QPoint(8, hot->height() / 2));
    EXPECT_EQ(tab->ListPage()->Toggle(0)->property("Tag").toInt() == 1, !bHotBefore);
    EXPECT_EQ(hot->isChecked(), !bHotBefore);
    // Now the other way round: a click on the bar's image must take the tick back, with the panel
    // staying open.
    QTest::mouseClick(tab->ListPage()->Toggle(0), Qt::LeftButton);
    EXPECT_EQ(hot->isChecked(), bHotBefore);
    EXPECT_TRUE(panel->isVisible());
    Hover(filter, false);
    EXPECT_EQ(filter->ImageIndex(), 39);
    EXPECT_TRUE(fields->isHidden());
    QTest::mouseClick(filter, Qt::LeftButton);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(filter->ImageIndex(), 38);
    Hover(filter, false);
    EXPECT_EQ(filter->ImageIndex(), 37);
}

// The auto-open countdown stopped from outside the timer hides its ring and
// puts the title back where the timer's own stop does.
// Both lists' action bars: the icons in one row at top -1 from the go-back
// button's width, one icon apart, a divider taking its own 11 pixels; the
// refresh (and the leads' filter) at the bar's right end less 7.
TEST_F(LeadsTabTest, TheListsActionIconsStandInOneRowFromTheGoBackButton)
{
    QWidget contactsTab;
    contactsTab.resize(1024, 708);
    auto *contacts = new ContactsListPage(&contactsTab);
    contacts->resize(contactsTab.size());
    contactsTab.show();
    QCoreApplication::processEvents();
    // Places follow from icons 44 wide: 37, 81 and 125 for the leads' first three, then 125 + 44 +
    // 11 = 180 after the divider, and on by 44. Icons at the right end are given by their distance
    // from that end, so the bar's width may change without touching the numbers.
    const struct {
        const QWidget *bar;
        std::vector<std::pair<const char *, int>> icons;
        std::vector<std::pair<const char *, int>> fromRight;
    } bars[] = {
        {contacts->findChild<QWidget *>(QStringLiteral("pnlContactsContactsListActions")),
         {{"imgContactsContactsListAddContact", 37}, {"imgContactsContactsListViewHotLead", 92},
          {"imgContactsContactsListViewVisualized", 136}, {"imgContactsContactsListViewContacted", 180},
          {"imgContactsContactsListViewIndication", 224}},
         {{"imgContactsContactsListRefresh", 44 + 7}}},
        {tab->findChild<QWidget *>(QStringLiteral("pnlLeadsLeadsListActions")),
         {{"imgLeadsLeadsListList", 37}, {"imgLeadsLeadsListFunnel", 81}, {"imgLeadsLeadsListContacted", 125},
          {"imgLeadsLeadsListViewHotLead", 180}, {"imgLeadsLeadsListViewVisualized", 224},
          {"imgLeadsLeadsListViewContacted", 268}, {"imgLeadsLeadsListViewIndication", 312}},
         {{"imgLeadsLeadsListFilterLead", 2 * 44 + 7}, {"imgLeadsLeadsListRefresh", 44 + 7}}},
    };
    for (const auto &b : bars) {
        ASSERT_NE(b.bar, nullptr);
        const auto place = [&b](const char *sName) {
            const auto *icon = b.bar->findChild<QWidget *>(QString::fromLatin1(sName));
            // A missing icon gets a place no icon can have, so the comparison fails under its name
            // instead of the test crashing on a null pointer.
            return icon ? icon->pos() : QPoint(-1000, -1000);
        };
        for (const auto &[sName, nLeft] : b.icons)
            EXPECT_EQ(place(sName), QPoint(nLeft, -1)) << sName;
        for (const auto &[sName, nFromRight] : b.fromRight)
            EXPECT_EQ(place(sName), QPoint(b.bar->width() - nFromRight, -1)) << sName;
    }
}

TEST_F(LeadsTabTest, StoppingTheAutoOpenPutsTheTitleBackAt17)
{
    // The state of a running countdown is set up by hand, with the ring shown and the title pushed
    // aside. No timer has to run, so the test sees just what StopLeadsAutoOpen undoes.
    MyLoginConf.bAgendaLeadAutoOpenAct = true;
    MyAppControl.MyCRMInfo.MyLeads.MyLeadsListDynamic.bAutoOpenTimer = true;
    auto *title = tab->findChild<QLabel *>(QStringLiteral("lblLeadsLeadsListTitle"));
    auto *ring = tab->findChild<QWidget *>(QStringLiteral("prbLeadsLeadsListMainAutoOpen"));
    ring->show();
    title->move(ring->width() + 34, title->y());
    StopLeadsAutoOpen();
    EXPECT_EQ(title->x(), 17);
    EXPECT_TRUE(ring->isHidden());
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyLeads.MyLeadsListDynamic.bAutoOpenTimer);
}

// Not a check: the list, the funnel and the goal in the three languages, for a look.
TEST_F(LeadsTabTest, ScreenshotsInEveryLanguage)
{
    // The pictures are made on request: without a folder in this variable the test is skipped, not
    // failed.
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    if (sFolder.isEmpty())
        GTEST_SKIP() << "KYT_SCREENSHOT_DIR names no folder";
    // The index serves both as the language number and as the name in the file, so the order here
    // must match the LANGUAGE_ values.
    const char *const languages[] = {"BR", "US", "ES"};
    for (int nLang = 0; nLang < 3; ++nLang) {
        nLanguage = nLang;
        tab->SetWindowLanguage();
        FillTable(30);
        MyLoginConf.nAgendaLeadMetaMin = 10;
        MyLeadsModule.MyLeadsListGoal.nTotalLeadGoalValue = 2;
        MyLeadsModule.MyLeadsListGoal.vLeadGoalValue[0] = {QStringLiteral("4901"), QStringLiteral("Davi Diário"), QStringLiteral("4")};
        MyLeadsModule.MyLeadsListGoal.vLeadGoalValue[1] = {QStringLiteral("2"), QStringLiteral("Colega"), QStringLiteral("12")};
        ASSERT_TRUE(Present());
        ASSERT_TRUE(LeadsCharts::BuildLeadsChartContacted());
        for (int nView = 0; nView < 3; ++nView) {
            tab->ListPage()->ViewClick(nView);
            // A short wait lets the view be laid out and painted before it is grabbed.
            QTest::qWait(50);
            page->grab().save(QDir(sFolder).filePath(QStringLiteral("leads-%1-%2.png").arg(QLatin1String(languages[nLang])).arg(nView)));
        }
        tab->ListPage()->ViewClick(0);
        // The search area unfolded, then the filter panel dropped down.
        for (const char *sImage : {"imgLeadsLeadsListSearchCollapsedAction", "imgLeadsLeadsListFilterLead"}) {
            QTest::mouseClick(Image(*tab, sImage), Qt::LeftButton);
            QTest::qWait(50);
            page->grab().save(QDir(sFolder).filePath(
                QStringLiteral("leads-%1-%2.png").arg(QLatin1String(languages[nLang]), QLatin1String(sImage))));
            // The second click closes what the first one opened, so the next picture and the next
            // language start from a folded tab.
            QTest::mouseClick(Image(*tab, sImage), Qt::LeftButton);
        }
    }
}

} // namespace
