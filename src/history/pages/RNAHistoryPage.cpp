/*
 * Filters the day's calls by their status word and lists them in a grid whose phone column dials.
 * The raw rows go to the grid unchanged, so a field's position in the row is also its column:
 * COL_PHONE and COL_STATUS rely on that.
 */
#include "history/pages/RNAHistoryPage.h"

#include "core/records/Translate.h"
#include "history/pages/HistoryGrid.h"
#include "history/pages/HistoryTexts.h"

#include <QTableWidget>

RNAHistoryPage::RNAHistoryPage(QWidget &tabHistoryRNA) : ListHistoryPage(tabHistoryRNA, QStringLiteral("HistoryRNAHistory"))
{
    DialFromColumn(COL_PHONE, QStringLiteral("grdHistoryRNAHistoryMouseDown"));
}

QList<QStringList> RNAHistoryPage::Shown(const QList<QStringList> &vCalls, TFilter tFilter)
{
    if (tFilter == FILTER_ALL)
        return vCalls;
    // A status that is neither word, an empty one included, appears only under FILTER_ALL.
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
    const QList<QStringList> vShown = Shown(vCalls, tFilter);
    const int nShown = HistoryGrid::Fill(*grid,
                                         {{50, Tr(CODE)}, {100, Tr(DATE_HOUR)}, {110, Tr(PHONE)}, {60, Tr(REJECTION)},
                                          {110, Tr(STATUS)}, {0, Tr(ANSWERED_BY)}},
                                         vShown);
    // Wrapping and links work on the rows Fill has just made, so they come after it.
    WrapLongRows(vShown, nShown);
    DrawLinks(nShown);
    ShowTotal(nShown);
    return nShown;
}
