/*
 * Checks how ListSteps reads a list and spreads its rows over pages, with a small ListPage of bare
 * frames standing for a real list. The fixture holds the table, the counters and the page state;
 * TListParts hands these and a set of callbacks to ListSteps. A test fills the table, runs a step
 * and reads the outcome from those members and from the page's widgets. A whole read takes two
 * calls to List, one that starts it and one that takes over the table and builds the entries,
 * while other tests call Present and ChangePage directly.
 */
#include "core/records/ContactsRecords.h"
#include "crm/list/ListPage.h"
#include "crm/list/ListSteps.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The panels and the fixture's row arrays have one slot more than this, so 0 to 100 are valid row
// indexes.
constexpr int nTableRows = 100;

// A list page with plain panels as entries: what the shared page needs from a list.
class PlainListPage : public ListPage
{
public:
    explicit PlainListPage(QWidget *parent) : ListPage(parent, QStringLiteral("Plain"), nTableRows), vPanels(nTableRows + 1)
    {
        auto *layout = new QVBoxLayout(this);
        auto *actions = new QWidget(this);
        actions->setFixedHeight(44);
        layout->addWidget(actions);
        auto *info = new QWidget(this);
        layout->addWidget(BuildInfo(TitleLabel(info), {"Total"}));
        layout->addWidget(BuildEntries(this, "white"), 1);
        layout->addWidget(BuildPageBar());
        BuildBusyBar(*actions);
    }
    QWidget *EntryPanel(int nRow) const override { return vPanels[static_cast<std::size_t>(nRow)]; }
    // The slot is set to nullptr as its panel is deleted, so a second call for the same row does
    // nothing and Shown no longer counts it.
    void DestroyEntry(int nRow) override { delete std::exchange(vPanels[static_cast<std::size_t>(nRow)], nullptr); }
    // Fills the slot without freeing what it held, so an earlier panel of the same row has to go
    // through DestroyEntry first.
    void Build(int nRow, int nTop)
    {
        auto *panel = new QFrame(Entries());
        panel->move(11, nTop);
        panel->setProperty("Tag", nRow);
        vPanels[static_cast<std::size_t>(nRow)] = panel;
    }
    std::vector<int> Shown() const
    {
        std::vector<int> v;
        for (int r = 0; r <= nTableRows; ++r)
            if (vPanels[static_cast<std::size_t>(r)])
                v.push_back(r);
        return v;
    }
    // Goes through the page's own arrow handling instead of ChangePage, so the state of the arrow
    // decides whether TurnPage runs and nTurns grows.
    void ClickNext() { PageArrowClick(PAGINATION_PAGE_NEXT); }
    int nTurns = 0;

protected:
    void LayOutEntry(int nRow, int nWidth) override { EntryPanel(nRow)->resize(nWidth, 56); }
    void TurnPage(TPagination_Page_OPT) override { ++nTurns; }

private:
    std::vector<QFrame *> vPanels;
};

// A list of n rows over a plain page; rows whose id ends in 0 are holes when bHoles.
class ListStepsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(800, 600);
        page = new PlainListPage(&window);
        page->resize(800, 600);
        window.show();
    }

    void Fill(int n, bool bHoles = false)
    {
        table.nTotal = n;
        table.vTable.clear();
        table.vFlags.assign(nTableRows + 1, {});
        for (int r = 0; r < n; ++r) {
            table.vTable.append({QString::number(r + 1)});
            // Row r has id r + 1, so with 60 rows and holes the rows 9, 19, 29, 39, 49 and 59 are
            // out of use and 54 remain.
            table.vFlags[static_cast<std::size_t>(r)].bUsedByDB = !(bHoles && (r + 1) % 10 == 0);
        }
    }

    QString Text(const char *sName) const { return page->findChild<QLabel *>(QLatin1String(sName))->text(); }
    bool BarShown() const { return !page->findChild<QWidget *>(QStringLiteral("pnlPlainListPage"))->isHidden(); }

    QWidget window;
    PlainListPage *page = nullptr;
    TListTable table;
    TCRMListReadState state;
    TCRMListPageInfo pages;
    int nTotal = 0;
    int nPresented = 0;
    std::vector<QString> vIDs = std::vector<QString>(nTableRows + 1, QStringLiteral("-99"));
    std::vector<int> vPagePos = std::vector<int>(nTableRows + 1, -1);
    int nReads = 0;
    // Members are initialised in the order they are declared, so parts must follow the members it
    // takes and steps must follow parts. The page is still nullptr at this point; the callbacks
    // capture this and look the page up when they are called.
    TListParts parts{QStringLiteral("Plain"),
                     state,
                     pages,
                     nTotal,
                     nPresented,
                     vIDs,
                     vPagePos,
                     QStringLiteral("-99"),
                     0,
                     [this] { return page; },
                     [this](TListTable &t) {
                         t = table;
                         return true;
                     },
                     [](const QStringList &) { return true; },
                     [](const QStringList &) { return true; },
                     {},
                     {},
                     [this] { return std::vector<int>{nPresented}; },
                     [this](int nRow, const QStringList &, int nTop) { page->Build(nRow, nTop); }};
    ListSteps steps{parts};
    // A read starts as the lists' do: the counters start again from zero.
    std::function<bool()> read = [this] {
        ++nReads;
        nPresented = 0;
        return true;
    };
};

TEST_F(ListStepsTest, PagesEndAtTheFirstAndLastPage)
{
    struct Case {
        const char *sName;
        int nRows;
        bool bHoles;
        int nPages;
        int nOnLastPage;
        const char *sLastLabel;
    };
    // A page holds 25 rows. 60 rows make pages of 25, 25 and 10, the last labelled 51-60; with the
    // six holes left out, 54 rows make 25, 25 and 4, labelled 51-54.
    const Case vCases[] = {
        {"exactly one page", nCRMListPageSize, false, 1, nCRMListPageSize, nullptr},
        {"one row over a page", nCRMListPageSize + 1, false, 2, 1, "26-26 de 26"},
        {"three pages", 60, false, 3, 10, "51-60 de 60"},
        {"holes take no place on a page", 60, true, 3, 4, "51-54 de 54"},
    };
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sName);
        Fill(c.nRows, c.bHoles);
        // The last two cases both have 60 rows, so without this reset a total left by the one
        // before would satisfy the check below.
        nTotal = 0;
        ASSERT_TRUE(steps.Present(false));
        EXPECT_EQ(pages.nMaxPage, c.nPages);
        EXPECT_EQ(nTotal, c.nRows);
        // Shown lists rows in ascending order, so its last element is the highest row built. With
        // 60 rows and holes that is row 58, because row 59 has id 60 and is a hole.
        EXPECT_EQ(page->Shown().size(), static_cast<std::size_t>(std::min(nCRMListPageSize, nPresented)));
        // The newest row (the table's last) heads the first page.
        EXPECT_EQ(page->Shown().back(), c.nRows - 1 - (c.bHoles && c.nRows % 10 == 0 ? 1 : 0));
        EXPECT_EQ(BarShown(), c.nPages > 1);
        EXPECT_FALSE(steps.ChangePage(PAGINATION_PAGE_PREVIOUS, false)) << "before the first page";
        EXPECT_EQ(pages.nCurrentPage, 1);
        for (int n = 1; n < c.nPages; ++n)
            ASSERT_TRUE(steps.ChangePage(PAGINATION_PAGE_NEXT, false));
        EXPECT_EQ(page->Shown().size(), static_cast<std::size_t>(c.nOnLastPage));
        if (c.sLastLabel) {
            // The label's wording depends on the language in use, so both forms of the separator
            // are accepted.
            EXPECT_EQ(Text("lblPlainListPage").replace(QStringLiteral(" of "), QStringLiteral(" de ")),
                      QString::fromLatin1(c.sLastLabel));
        }
        EXPECT_FALSE(steps.ChangePage(PAGINATION_PAGE_NEXT, false)) << "past the last page";
        EXPECT_EQ(pages.nCurrentPage, c.nPages);
        EXPECT_EQ(page->Shown().size(), static_cast<std::size_t>(c.nOnLastPage));
        // Back to the first page at once, as a new read does.
        if (c.nPages > 1) {
            // With true as second argument the direction does not count: from page 3 the list
            // lands on page 1, not on page 2.
            ASSERT_TRUE(steps.ChangePage(PAGINATION_PAGE_PREVIOUS, true));
            EXPECT_EQ(pages.nCurrentPage, 1);
            EXPECT_EQ(page->Shown().size(), static_cast<std::size_t>(nCRMListPageSize));
        }
        EXPECT_FALSE(page->ScrollBox()->isHidden()) << "the entries are shown again after every turn";
        // Shown returns a copy, so entries can be destroyed while it is walked. Panels left here
        // would be counted in the next case.
        for (const int r : page->Shown())
            page->DestroyEntry(r);
    }
}

TEST_F(ListStepsTest, AnEmptyListShowsNoEntriesNoPageBarAndZero)
{
    Fill(30);
    ASSERT_TRUE(steps.List(false, true, false, {}, {}, read));
    ASSERT_TRUE(steps.List(false, false, true, {}, {}, read));
    ASSERT_EQ(Text("lblPlainPlainListInfoTotal"), QStringLiteral("30"));
    ASSERT_TRUE(BarShown());

    ASSERT_TRUE(steps.List(false, true, false, {}, {}, read));
    // The table is changed between the two calls because the ending step is the one that takes it
    // over through the parts' callback.
    Fill(0);
    ASSERT_TRUE(steps.List(false, false, true, {}, {}, read));
    EXPECT_EQ(Text("lblPlainPlainListInfoTotal"), QStringLiteral("0"));
    EXPECT_TRUE(page->Shown().empty()) << "the earlier read's entries are freed";
    EXPECT_EQ(nTotal, 0);
    EXPECT_EQ(pages.nMaxPage, 1);
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(page->findChild<QWidget *>(QStringLiteral("pnlProvideScroll")), nullptr);
    EXPECT_FALSE(state.bUpdatingList);
    EXPECT_TRUE(page->isEnabled());
}

TEST_F(ListStepsTest, AFirstStepWhileAReadRunsStartsNoOtherRead)
{
    ASSERT_TRUE(steps.List(false, true, false, {}, {}, read));
    EXPECT_EQ(nReads, 1);
    EXPECT_TRUE(state.bUpdatingList);
    EXPECT_FALSE(page->isEnabled()) << "the page waits for the read";

    // A second search before the first read ends is dropped, not queued behind it.
    ASSERT_TRUE(steps.List(false, true, false, {}, {}, read));
    // List answers true for the dropped search as well, so only this count shows that no second
    // read began.
    EXPECT_EQ(nReads, 1);

    // The running read ends: its rows are laid out and the list is free again.
    Fill(3);
    ASSERT_TRUE(steps.List(false, false, true, {}, {}, read));
    EXPECT_EQ(page->Shown().size(), 3U);
    EXPECT_FALSE(state.bUpdatingList);
    EXPECT_TRUE(page->isEnabled());
    ASSERT_TRUE(steps.List(false, true, false, {}, {}, read));
    EXPECT_EQ(nReads, 2);
}

TEST_F(ListStepsTest, AReadThatCannotStartFreesTheList)
{
    // No ending step will follow a read that did not start, so this same call has to release the
    // page and show the entries again.
    ASSERT_TRUE(steps.List(false, true, false, {}, {}, [] { return false; }));
    EXPECT_FALSE(state.bUpdatingList);
    EXPECT_TRUE(page->isEnabled());
    EXPECT_FALSE(page->ScrollBox()->isHidden());
}

TEST_F(ListStepsTest, AnUnlitArrowTurnsNothing)
{
    Fill(3);
    ASSERT_TRUE(steps.Present(false));
    page->ClickNext();
    EXPECT_EQ(page->nTurns, 0);
    // 30 rows need two pages, which lights the next arrow; the 3 rows before fitted on one.
    Fill(30);
    ASSERT_TRUE(steps.Present(false));
    page->ClickNext();
    EXPECT_EQ(page->nTurns, 1);
}

} // namespace
