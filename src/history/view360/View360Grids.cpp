#include "history/view360/View360Grids.h"

#include "core/util/Guard.h"
#include "history/view360/View360Columns.h"
#include "ui/shell/layout/HistoryGridType.h"
#include "ui/shell/layout/LongTextRows.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace View360Grids {

namespace {

// A history may hold a thousand rows of forty columns: the grid shows its
// first screenful at once (25 rows at most) and takes the others a step per
// turn of the event loop, so the window never waits for the whole of it.
constexpr int nFirstRows = 25;
constexpr int nRowsPerStep = 25;

const QString sFillName = QStringLiteral("View360GridFill");

// The grid paints again however its filling ends: a row that cannot be laid
// out (a body that is not Base64) must not leave it showing what was there.
class PaintingHeld
{
public:
    explicit PaintingHeld(QWidget &held) : widget(held) { widget.setUpdatesEnabled(false); }
    ~PaintingHeld() { widget.setUpdatesEnabled(true); }
    PaintingHeld(const PaintingHeld &) = delete;
    PaintingHeld &operator=(const PaintingHeld &) = delete;

private:
    QWidget &widget;
};

void FillRows(QTableWidget &grid, const QList<View360Columns::TColumn> &vColumns, const QList<QStringList> &vRows,
              int nFrom, int nTo)
{
    const PaintingHeld held(grid);
    QList<QStringList> vCells;
    for (int r = nFrom; r < nTo; ++r) {
        QStringList &vRow = vCells.emplace_back();
        for (int c = 0; c < vColumns.size(); ++c) {
            vRow.append(View360Columns::Value(vRows[r], vColumns[c]));
            grid.setItem(r, c, new QTableWidgetItem(vRow.constLast()));
        }
    }
    LongTextRows::Wrap(grid, vCells, nFrom);
}

// The rows that fit in the grid as it stands, and one more.
int ScreenfulRows(const QTableWidget &grid)
{
    const int nRowHeight = std::max(1, grid.verticalHeader()->defaultSectionSize());
    return std::clamp(grid.height() / nRowHeight + 1, 1, nFirstRows);
}

// A fill still under way stops when the grid is given something else to show.
void StopFill(QTableWidget &grid)
{
    qDeleteAll(grid.findChildren<QTimer *>(sFillName, Qt::FindDirectChildrenOnly));
}

void FillLater(QTableWidget &grid, const QList<View360Columns::TColumn> &vColumns, const QList<QStringList> &vRows,
               int nFrom, int nRows)
{
    auto *step = new QTimer(&grid);
    step->setObjectName(sFillName);
    step->setInterval(0);
    QObject::connect(step, &QTimer::timeout, step, [&grid, step, vColumns, vRows, nFrom, nRows]() mutable {
        const int nTo = std::min(nFrom + nRowsPerStep, nRows);
        // A row that cannot be laid out ends the fill, as it ends the first screenful's: logged once.
        const bool bFilled = guarded<bool>(QStringLiteral("TValidate.CreateGeneric360ViewHistoryServices"),
                                           LOG_TYPE_VALIDATE,
                                           duringProcess(QStringLiteral("CreateGeneric360ViewHistoryServices")), false,
                                           [&] {
                                               FillRows(grid, vColumns, vRows, nFrom, nTo);
                                               return true;
                                           });
        nFrom = nTo;
        if (!bFilled || nFrom >= nRows) {
            step->stop();
            step->deleteLater();
        }
    });
    step->start();
}

} // namespace

void ShowRows(QTableWidget &grid, T360ViewHistoryServicesModuleType_OPT tChannel,
              const TGeneric360ViewHistoryServices &list)
{
    StopFill(grid);
    HistoryGridType::Apply(grid);
    const QList<View360Columns::TColumn> vColumns = View360Columns::Grid(tChannel);
    const int nRows = std::clamp(list.nTotal, 0, static_cast<int>(list.vServices.size()));
    grid.clear();
    grid.setUpdatesEnabled(false);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid.horizontalHeader()->show();
    grid.horizontalHeader()->setStretchLastSection(false);
    grid.setColumnCount(static_cast<int>(vColumns.size()));
    // At least one row under the header, empty when there is nothing to show.
    grid.setRowCount(std::max(nRows, 1));
    QStringList vCaptions;
    for (int c = 0; c < vColumns.size(); ++c) {
        vCaptions.append(View360Columns::Caption(vColumns[c]));
        grid.setColumnWidth(c, vColumns[c].nWidth);
    }
    grid.setHorizontalHeaderLabels(vCaptions);
    grid.setEnabled(true);
    grid.setUpdatesEnabled(true);
    const int nFirst = std::min(nRows, ScreenfulRows(grid));
    FillRows(grid, vColumns, list.vServices, 0, nFirst);
    if (nFirst < nRows)
        FillLater(grid, vColumns, list.vServices, nFirst, nRows);
}

void ShowText(QTableWidget &grid, const QString &sText)
{
    StopFill(grid);
    HistoryGridType::Apply(grid);
    grid.clear();
    grid.horizontalHeader()->hide();
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setColumnCount(1);
    grid.setRowCount(1);
    // The one column spans the grid as it is shown, also on a page not on view yet.
    grid.horizontalHeader()->setStretchLastSection(true);
    grid.setItem(0, 0, new QTableWidgetItem(sText));
    grid.setEnabled(false);
}

} // namespace View360Grids
