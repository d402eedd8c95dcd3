#include "crm/contact_view/build/ContactViewGrids.h"

#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "platform/ui/controls/PlainText.h"
#include "ui/shell/layout/LongTextRows.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

namespace {

constexpr int nRestMargin = 25;
constexpr int nRestLeast = 60;

// The grid's free column follows the grid's width: a grid built while its
// sheet is hidden, or one whose sheet grows with the window, keeps its free
// column at the width less the other columns and 25.
class RestColumn : public QObject
{
public:
    static constexpr const char *sName = "restColumn";

    explicit RestColumn(QTableWidget &table) : QObject(&table), grid(table)
    {
        setObjectName(QLatin1String(sName));
        grid.installEventFilter(this);
    }

    // The grid's own keeper, made on its first build.
    static RestColumn &Of(QTableWidget &table)
    {
        QObject *keeper = table.findChild<QObject *>(QLatin1String(sName), Qt::FindDirectChildrenOnly);
        return keeper ? *static_cast<RestColumn *>(keeper) : *new RestColumn(table);
    }

    void Set(int nRestColumn, int nFixedWidth)
    {
        nColumn = nRestColumn;
        nFixed = nFixedWidth;
        Apply();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A grid being destroyed is no longer a QTableWidget: it is left alone.
        if (watched == &grid && event->type() == QEvent::Resize && qobject_cast<QTableWidget *>(watched))
            Apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void Apply()
    {
        if (nColumn >= 0 && nColumn < grid.columnCount())
            grid.setColumnWidth(nColumn, std::max(grid.width() - nFixed - nRestMargin, nRestLeast));
    }

    QTableWidget &grid;
    int nColumn = -1;
    int nFixed = 0;
};

// The width a column's title reads whole in, also while the grid is still
// hidden and its header not yet laid out.
int TitleWidth(const QTableWidget &grid, int nColumn)
{
    const QTableWidgetItem *title = grid.horizontalHeaderItem(nColumn);
    const int nMargin = grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.horizontalHeader());
    return title ? QFontMetrics(title->font()).horizontalAdvance(title->text()) + 2 * nMargin : 0;
}

} // namespace

namespace ContactViewGrids {

void Titles(QTableWidget &grid, const QStringList &vTitles)
{
    // The titles stay in view while the rows scroll: they stand in the grid's
    // header. Row 0 keeps them too, hidden, so that data row k is grid row k + 1.
    for (int k = 0; k < vTitles.size(); ++k) {
        const auto title = [&] {
            auto *item = new QTableWidgetItem(vTitles[k]);
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
            // A title cut by its column's width reads whole in its hint.
            item->setToolTip(PlainText::ToolTip(vTitles[k]));
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            return item;
        };
        grid.setItem(0, k, title());
        grid.setHorizontalHeaderItem(k, title());
    }
    grid.setRowHidden(0, true);
    grid.horizontalHeader()->show();
}

void Fill(QTableWidget &grid, const QStringList &vTitles, const std::vector<int> &vWidths,
          const QList<QStringList> &vRows)
{
    const int nColumns = static_cast<int>(vTitles.size());
    grid.clearContents();
    grid.setColumnCount(nColumns);
    grid.setRowCount(std::max(static_cast<int>(vRows.size()) + 1, 2));
    Titles(grid, vTitles);
    // A fixed column is at least as wide as its title, which in some
    // languages is longer than the column's width.
    int nFixed = 0;
    int nRest = -1;
    for (int k = 0; k < nColumns && k < static_cast<int>(vWidths.size()); ++k) {
        if (vWidths[static_cast<std::size_t>(k)] > 0) {
            const int nWidth = std::max(vWidths[static_cast<std::size_t>(k)], TitleWidth(grid, k));
            grid.setColumnWidth(k, nWidth);
            nFixed += nWidth;
        } else {
            nRest = k;
        }
    }
    RestColumn::Of(grid).Set(nRest, nFixed);
    for (int r = 0; r < vRows.size(); ++r)
        for (int k = 0; k < nColumns; ++k)
            grid.setItem(r + 1, k, new QTableWidgetItem(vRows[r].value(k)));
    LongTextRows::WrapInSteps(grid, vRows, 1);
}

bool Build(const QString &sName, QTableWidget *grid, const QStringList &vTitles, const std::vector<int> &vWidths,
           const QList<QStringList> &vRows, bool bUpdateImgEditOnly, bool bSelectFirst)
{
    return guarded(QStringLiteral("TValidateCRM.") + sName, LOG_TYPE_VALIDATE, duringProcess(sName), false, [&] {
        if (!grid)
            return true;
        if (bUpdateImgEditOnly) {
            grid->viewport()->update();
            return true;
        }
        Fill(*grid, vTitles, vWidths, vRows);
        if (bSelectFirst)
            grid->setCurrentCell(1, 0);
        return true;
    });
}

} // namespace ContactViewGrids
