/*
 * Turns the day's raw survey rows into grid cells and shows them. Show sends the rows through
 * Cells, which picks and reorders the fields, then fills the grid with them under the headings
 * from Columns; the count that comes back drives the wrapping and the total. Cells and Columns are
 * matched only by position, so a change of order in one must be made in the other.
 */
#include "history/pages/NPSHistoryPage.h"

#include "core/records/Translate.h"
#include "history/pages/HistoryGrid.h"
#include "history/pages/HistoryTexts.h"

#include <QTableWidget>

namespace {

// The forty pair fields run from 4 to 43, so the kind stands at 44, its id at 45 and its name at
// 46.
enum { FIELD_WHEN = 1, FIELD_FIRST_PAIR = 4, FIELD_KIND = 44, FIELD_KIND_ID, FIELD_KIND_NAME, FIELD_FORM_DESC = 49,
       FIELD_AGENT_NAME = 52 };
constexpr int nPairColumns = 40;

QString KindWord(const QString &sKind)
{
    if (sKind == QLatin1String("CONTACT"))
        return Tr(untHistoryTexts::KIND_CONTACT);
    if (sKind == QLatin1String("LEAD"))
        return Tr(untHistoryTexts::KIND_LEAD);
    return Tr(untHistoryTexts::KIND_UNDEFINED);
}

QList<THistoryColumn> Columns()
{
    using namespace untHistoryTexts;
    QList<THistoryColumn> vColumns{{130, Tr(DATE_HOUR)}, {230, Tr(AGENT)}, {230, Tr(FORM)},
                                   {130, Tr(TYPE)},      {75, Tr(CODE)},   {230, Tr(NAME)}};
    for (int n = 1; n <= 20; ++n) {
        vColumns.append({500, Tr(QUESTION) + QLatin1Char(' ') + QString::number(n)});
        vColumns.append({500, Tr(ANSWER) + QLatin1Char(' ') + QString::number(n)});
    }
    return vColumns;
}

} // namespace

NPSHistoryPage::NPSHistoryPage(QWidget &tabHistoryNPS) : ListHistoryPage(tabHistoryNPS, QStringLiteral("HistoryNPSHistory"))
{
}

QList<QStringList> NPSHistoryPage::Cells(const QList<QStringList> &vFields)
{
    QList<QStringList> vCells;
    for (const QStringList &vRow : vFields) {
        QStringList vCell{vRow.value(FIELD_WHEN),       vRow.value(FIELD_AGENT_NAME),
                          vRow.value(FIELD_FORM_DESC),  KindWord(vRow.value(FIELD_KIND)),
                          vRow.value(FIELD_KIND_ID),    vRow.value(FIELD_KIND_NAME)};
        // value() gives an empty string past the row's end, so a short row still yields 46 cells.
        for (int k = 0; k < nPairColumns; ++k)
            vCell.append(vRow.value(FIELD_FIRST_PAIR + k));
        vCells.append(vCell);
    }
    return vCells;
}

int NPSHistoryPage::Show(const QList<QStringList> &vFields)
{
    const QList<QStringList> vCells = Cells(vFields);
    const int nShown = HistoryGrid::Fill(*grid, Columns(), vCells);
    WrapLongRows(vCells, nShown);
    ShowTotal(nShown);
    return nShown;
}
