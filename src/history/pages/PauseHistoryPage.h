#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <array>

class InnerTabBar;
class PageControl;
class QLabel;
class QTableWidget;

// The pause history page (tabHistoryPause): a summary by pause kind and the
// lists of systemic and manual pauses, behind three switches, each filtered
// by the NR-17 flag of the pause kind and closed by a bold "Total" line.
class PauseHistoryPage : public QWidget
{
public:
    enum TView { VIEW_SUMMARY, VIEW_SYSTEMIC, VIEW_MANUAL };
    // The NR-17 filter's items.
    enum TFilter { FILTER_YES, FILTER_NO, FILTER_ALL };

    explicit PauseHistoryPage(QWidget &tabHistoryPause);

    // The rows the filter lets through: item 0 keeps nr_17 "Sim", item 1 "Não", item 2 all.
    static QList<QStringList> Shown(const QList<QStringList> &vCalls, TView tView, TFilter tFilter);

    // Builds the view's grid from its rows; answers the grid row of the
    // "Total" line, -1 when no row is shown.
    int Show(TView tView, const QList<QStringList> &vCalls, TFilter tFilter);
    void ShowWaiting(TView tView);
    // The view's grid as the form has it before its first read.
    void ShowNoRead(TView tView);
    // A switch's click: its grid comes forward with its count.
    void SwitchTo(TView tView);
    TView ActiveView() const;

    std::array<QTableWidget *, 3> grids{};
    std::array<QLabel *, 3> switches{};

private:
    void ShowCount(TView tView);

    PageControl *pgcHistoryPauseHistory = nullptr;
    InnerTabBar *bar = nullptr;
    QLabel *lblHistoryPauseHistoryInfoTotal = nullptr;
};
