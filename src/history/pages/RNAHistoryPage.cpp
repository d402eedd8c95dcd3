#include "history/pages/RNAHistoryPage.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "core/util/ListDial.h"
#include "history/pages/HistoryGrid.h"
#include "history/pages/HistoryTexts.h"

#include <QTableWidget>

RNAHistoryPage::RNAHistoryPage(QWidget &tabHistoryRNA) : ListHistoryPage(tabHistoryRNA, QStringLiteral("HistoryRNAHistory"))
{
    grid->setMouseTracking(true);
    connect(grid, &QTableWidget::cellPressed, this, [this](int nRow, int nColumn) {
        grdHistoryRNAHistoryMouseDown(nRow, nColumn);
    });
    connect(grid, &QTableWidget::cellEntered, this, [this](int, int nColumn) {
        grid->viewport()->setCursor(nColumn == COL_PHONE ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });
}

QList<QStringList> RNAHistoryPage::Shown(const QList<QStringList> &vCalls, TFilter tFilter)
{
    if (tFilter == FILTER_ALL)
        return vCalls;
    const QString sWanted = tFilter == FILTER_ANSWERED ? QStringLiteral("Atendida") : QStringLiteral("Não Atendida");
    QList<QStringList> vShown;
    for (const QStringList &vRow : vCalls)
        if (vRow.value(COL_STATUS) == sWanted)
            vShown.append(vRow);
    return vShown;
}

int RNAHistoryPage::Show(const QList<QStringList> &vCalls, TFilter tFilter)
{
    using namespace untHistoryTexts;
    const int nShown = HistoryGrid::Fill(*grid,
                                         {{50, Tr(CODE)}, {100, Tr(DATE_HOUR)}, {110, Tr(PHONE)}, {60, Tr(REJECTION)},
                                          {110, Tr(STATUS)}, {0, Tr(ANSWERED_BY)}},
                                         Shown(vCalls, tFilter));
    for (int r = 0; r < nShown; ++r) {
        QTableWidgetItem *phone = grid->item(r, COL_PHONE);
        QFont font = phone->font();
        font.setUnderline(true);
        phone->setFont(font);
        phone->setForeground(Qt::blue);
    }
    ShowTotal(nShown);
    return nShown;
}

void RNAHistoryPage::grdHistoryRNAHistoryMouseDown(int nRow, int nColumn)
{
    const QString sHandler = QStringLiteral("grdHistoryRNAHistoryMouseDown");
    const QString sSender = QStringLiteral("TfrmPrincipal.") + sHandler;
    guarded(sSender, LOG_TYPE_APP, duringProcess(sHandler), false, [&] {
        const QTableWidgetItem *cell = grid->item(nRow, nColumn);
        if (nColumn != COL_PHONE || !cell || !grid->isEnabled() || cell->text().trimmed().isEmpty())
            return false;
        return ListDial::Dial(sSender, cell->text(), MODULE_HISTORY);
    });
}
