#pragma once

#include <QString>

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

// Controls the history pages share, named as the window names them.
namespace HistoryPageParts {

QLabel *NamedLabel(QWidget *parent, const char *sName);
// A read-only grid of whole rows without a row header.
QTableWidget *Grid(QWidget *parent, const QString &sName);

// A slide-in search panel: "Data" with a date box set to today, and the
// search button. Hidden until its image opens it.
struct TSearchPanel {
    QWidget *panel = nullptr;
    QDateEdit *date = nullptr;
    QPushButton *button = nullptr;
};
// The names are pnl<sStem>Search, lbl<sStem>SearchDate, txt<sStem>SearchDate and cmd<sStem>SearchExec.
TSearchPanel SearchPanel(QWidget *parent, const QString &sStem);

} // namespace HistoryPageParts
