#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QTableWidget;

// A history page that is one list: a heading with the title and the count of
// rows shown, and the grid below it. The controls are named after the page's
// stem: lbl<stem>Title, lbl<stem>InfoTotalDesc, lbl<stem>InfoTotal,
// pnl<stem> and grd<stem>.
class ListHistoryPage : public QWidget
{
public:
    ListHistoryPage(QWidget &tab, const QString &sStem);

    void ShowTotal(int nShown);
    void ShowWaiting();

    QTableWidget *grid = nullptr;
    QLabel *total = nullptr;
};
