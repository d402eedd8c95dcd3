#include "offline_messages/tab/attachments/AttachmentGrid.h"

#include "core/records/Variables.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "platform/ui/controls/ResizeWatch.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace AttachmentGrid {

QTableWidget *Build(QWidget *parent, const QString &sName)
{
    auto *grid = new QTableWidget(0, 2, parent);
    grid->setObjectName(sName);
    // The open buttons' column is 100 wide; the names take the rest but the
    // room of a scroll bar, so the buttons never hide under one.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setColumnWidth(1, 100);
    OnResized(grid, [grid] { grid->setColumnWidth(0, std::max(0, grid->width() - 100 - 25)); });
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(25);
    grid->verticalHeader()->setDefaultSectionSize(25);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    return grid;
}

void Fill(QTableWidget &grid, const QList<QStringList> &vFiles, const QString &sOpenName,
          const std::function<void(qint64 nFileCod, const QString &sName)> &open)
{
    // Under a header an empty list still shows one empty row; a grid without one shows none.
    const int nFiles = static_cast<int>(vFiles.size());
    grid.setRowCount(0);
    grid.setRowCount(nFiles == 0 && !grid.horizontalHeader()->isHidden() ? 1 : nFiles);
    for (int i = 0; i < vFiles.size(); ++i) {
        auto *name = new QTableWidgetItem(vFiles.at(i).value(1));
        name->setData(Qt::UserRole, vFiles.at(i).value(0));
        grid.setItem(i, 0, name);
        auto *button = new QPushButton(TextIn(untOfflineMessageTexts::PREVIEW_OPEN, nLanguage));
        button->setObjectName(sOpenName);
        // A hand over the open column, the plain arrow over the names.
        button->setCursor(Qt::PointingHandCursor);
        const qint64 nFileCod = vFiles.at(i).value(0).toLongLong();
        const QString sStored = vFiles.at(i).value(1);
        QObject::connect(button, &QPushButton::clicked, &grid, [open, nFileCod, sStored] {
            if (open)
                open(nFileCod, sStored);
        });
        grid.setCellWidget(i, 1, button);
    }
}

} // namespace AttachmentGrid
