#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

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
    void ShowWaiting(const QString &sWaiting);
    // Back to the form's empty grid, as before the page's first search.
    void ShowNoRead();

    QTableWidget *grid = nullptr;
    QLabel *total = nullptr;

    // Column nColumn holds phone numbers drawn as links: the pointer turns
    // into a hand over it and a click on a number of the first nDialRows()
    // rows dials it, through dial when given, else for the history; sHandler
    // names the click in the log.
    using TCellDial = std::function<bool(const QString &sSender, const QString &sCell)>;
    void DialFromColumn(int nColumn, const QString &sHandler, TCellDial dial = {},
                        std::function<int()> nDialRows = {});
    // Draws the first nRows cells of that column as links.
    void DrawLinks(int nRows);
    // The hand pointer covers the link column's header as well.
    void HandOverLinkHeader();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The part under the header that holds the list's panel, 17 inside the page.
    QWidget *body = nullptr;
    // Rows holding a text longer than 47 characters grow to show it wrapped.
    void WrapLongRows(const QList<QStringList> &vCells, int nRows);

private:
    int nLinkColumn = -1;
};
