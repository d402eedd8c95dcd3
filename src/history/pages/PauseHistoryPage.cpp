/*
 * Builds three stacked pages with one grid each and a counter above them for the page in front.
 * Rows arrive through Show, which filters them by the nr_17 flag, lays them out for the view, adds
 * the total line and records its row in the grid's nARowTotal property. ShowCount, called by
 * SwitchTo and by Show, takes the counter from that property, so whatever refills a grid has to
 * set it too.
 */
#include "history/pages/PauseHistoryPage.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "history/pages/HistoryGrid.h"
#include "history/pages/HistoryPageParts.h"
#include "history/pages/HistoryTexts.h"
#include "history/pages/InnerTabBar.h"
#include "platform/ui/controls/PageControl.h"

#include <QLabel>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using namespace untHistoryTexts;

// In TView order, since the same number picks the page, the grid and the switch.
const char *const sViewNames[] = {"Summary", "Systemic", "Manual"};

// The column of nr_17 and of the duration in each view's rows.
int Nr17Column(PauseHistoryPage::TView tView)
{
    // Summary rows hold the duration at 2 and the flag at 3; the rows of the two lists hold the
    // flag at 5 and the duration at 6.
    return tView == PauseHistoryPage::VIEW_SUMMARY ? 3 : 5;
}

// A value the statement writes in Portuguese, shown in the agent's language;
// anything else is shown as it came.
QString InLanguage(const QString &sValue, std::initializer_list<const TTextTriple *> vKnown)
{
    // Language 0 is the wording the rows use, so a match there is swapped for the same entry in
    // the current language.
    for (const TTextTriple *known : vKnown)
        if (sValue == TextIn(*known, 0))
            return Tr(*known);
    return sValue;
}

} // namespace

PauseHistoryPage::PauseHistoryPage(QWidget &tabHistoryPause) : QWidget(&tabHistoryPause)
{
    setObjectName(QStringLiteral("pnlHistoryPauseHistoryMain"));
    auto *pageLayout = new QVBoxLayout(&tabHistoryPause);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnlHistoryPauseHistoryInfo"));
    lblHistoryPauseHistoryInfoTotal = HistoryPageParts::CounterHeader(header, QStringLiteral("HistoryPauseHistory"));
    layout->addWidget(header);

    pgcHistoryPauseHistory = new PageControl(this);
    pgcHistoryPauseHistory->setObjectName(QStringLiteral("pgcHistoryPauseHistory"));
    pgcHistoryPauseHistory->tabBar()->hide();
    pgcHistoryPauseHistory->SetKeyboardPaging(false);
    pgcHistoryPauseHistory->setDocumentMode(true);
    QList<InnerTabBar::TNames> vNames;
    for (int n = 0; n < 3; ++n) {
        const QString sName = QString::fromLatin1(sViewNames[n]);
        vNames.append({QStringLiteral("lblHistoryPauseView") + sName, QStringLiteral("pnlHistoryPauseViewMainLine") + sName});
        auto *page = new QWidget(pgcHistoryPauseHistory);
        page->setObjectName(QStringLiteral("tabHistoryPauseHistory") + sName);
        pgcHistoryPauseHistory->addTab(page, page->objectName());
        // Each view's panel stands 17 inside its page.
        auto *pageBox = new QVBoxLayout(page);
        pageBox->setContentsMargins(17, 17, 17, 17);
        auto *panel = new QWidget(page);
        panel->setObjectName(QStringLiteral("pnlHistoryPauseHistory") + sName);
        auto *panelBox = new QVBoxLayout(panel);
        panelBox->setContentsMargins(0, 0, 0, 0);
        grids[n] = HistoryPageParts::Grid(panel, QStringLiteral("grdHistoryPauseHistory") + sName);
        panelBox->addWidget(grids[n]);
        pageBox->addWidget(panel);
    }
    bar = new InnerTabBar(this, QStringLiteral("pnlHistoryPauseViewMain"), QStringLiteral("pnlHistoryPauseViewMainBaseLine"),
                          vNames);
    bar->clicked = [this](int n) { SwitchTo(static_cast<TView>(n)); };
    bar->shown = [this] { return static_cast<int>(ActiveView()); };
    for (std::size_t n = 0; n < switches.size(); ++n)
        switches[n] = bar->labels[n];
    layout->addWidget(bar);
    layout->addWidget(pgcHistoryPauseHistory, 1);
    // Until a grid has an nARowTotal, the missing property reads as 0, so the counter starts at 0.
    SwitchTo(VIEW_SUMMARY);
}

QList<QStringList> PauseHistoryPage::Shown(const QList<QStringList> &vCalls, TView tView, TFilter tFilter)
{
    if (tFilter == FILTER_ALL)
        return vCalls;
    // The raw rows hold these words whatever the agent's language, so filtering has to come before
    // Show translates the cells. A row too short to have the flag compares as empty and is
    // dropped.
    const QString sWanted = tFilter == FILTER_YES ? QStringLiteral("Sim") : QStringLiteral("Não");
    QList<QStringList> vShown;
    for (const QStringList &vRow : vCalls)
        if (vRow.value(Nr17Column(tView)) == sWanted)
            vShown.append(vRow);
    return vShown;
}

int PauseHistoryPage::Show(TView tView, const QList<QStringList> &vCalls, TFilter tFilter)
{
    using namespace untHistoryTexts;
    const QList<QStringList> vShown = Shown(vCalls, tView, tFilter);
    QList<QStringList> vCells;
    QList<THistoryColumn> vColumns;
    int nDuration = 0;
    if (tView == VIEW_SUMMARY) {
        vColumns = {{0, Tr(PAUSE)}, {70, Tr(DURATION)}};
        // An index into the raw row, not the grid: the summary's seconds are at 2 though they are
        // shown in column 1.
        nDuration = 2;
        for (const QStringList &vRow : vShown)
            vCells.append({vRow.value(1), HistoryGrid::Duration(vRow.value(2))});
    } else {
        vColumns = {{50, Tr(CODE)}, {100, Tr(START)}, {100, Tr(END)}, {0, Tr(PAUSE)},
                    {100, Tr(TYPE)}, {70, Tr(NR17)},  {70, Tr(DURATION)}};
        nDuration = 6;
        for (const QStringList &vRow : vShown)
            vCells.append({vRow.value(0), vRow.value(2), vRow.value(3), vRow.value(1),
                           InLanguage(vRow.value(4), {&KIND_MANUAL, &KIND_SYSTEMIC}),
                           InLanguage(vRow.value(5), {&NR17_YES, &NR17_NO}), HistoryGrid::Duration(vRow.value(6))});
    }
    int nARowTotal = -1;
    if (!vCells.isEmpty()) {
        // The sum is taken from the raw values of the filtered rows, not from the formatted cells.
        // With three pauses the line lands at row 3, so nARowTotal is both its row and the number
        // of pauses above it.
        QStringList vTotal(vColumns.size());
        vTotal[vColumns.size() - 2] = Tr(TOTAL);
        vTotal[vColumns.size() - 1] = HistoryGrid::Duration(QString::number(HistoryGrid::SumSeconds(vShown, nDuration)));
        nARowTotal = static_cast<int>(vCells.size());
        vCells.append(vTotal);
    }
    QTableWidget &grid = *grids[tView];
    HistoryGrid::Fill(grid, vColumns, vCells);
    if (nARowTotal >= 0) {
        // Fill has to leave an item in each cell of this row, the blank ones included, because the
        // loop styles them through item().
        for (int c = 0; c < grid.columnCount(); ++c) {
            QTableWidgetItem *item = grid.item(nARowTotal, c);
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
            item->setForeground(Qt::black);
            item->setBackground(QColor(0xF1, 0xF1, 0xF1));
            if (c == grid.columnCount() - 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    grid.setProperty("nARowTotal", nARowTotal);
    // Filling a view behind the shown one must not overwrite the counter; SwitchTo reads the
    // property when that view comes forward.
    if (tView == ActiveView())
        ShowCount(tView);
    return nARowTotal;
}

void PauseHistoryPage::ShowWaiting(TView tView)
{
    HistoryGrid::ShowWaiting(*grids[tView], Tr(untHistoryTexts::WAITING));
    // Forgets the old total line, so switching to this view while its rows are awaited counts 0.
    grids[tView]->setProperty("nARowTotal", -1);
    lblHistoryPauseHistoryInfoTotal->setText(QStringLiteral("000"));
}

void PauseHistoryPage::ShowNoRead(TView tView)
{
    HistoryGrid::ShowNoRead(*grids[tView]);
    grids[tView]->setProperty("nARowTotal", -1);
}

void PauseHistoryPage::SwitchTo(TView tView)
{
    // The page changes first because bar->shown answers from the current index.
    pgcHistoryPauseHistory->setCurrentIndex(tView);
    bar->Light();
    ShowCount(tView);
}

PauseHistoryPage::TView PauseHistoryPage::ActiveView() const
{
    return static_cast<TView>(pgcHistoryPauseHistory->currentIndex());
}

void PauseHistoryPage::ShowCount(TView tView)
{
    // The shown rows: all but the header's and the "Total" line.
    const int nTotalRow = grids[tView]->property("nARowTotal").toInt();
    // The -1 of an empty view becomes 0; a total line at row 5 means five pauses.
    lblHistoryPauseHistoryInfoTotal->setText(QString::number(std::max(nTotalRow, 0)));
}
