#pragma once

#include "core/records/Customer360ViewControls.h"
#include "core/records/ModuleRecords.h"

#include <QWidget>

#include <array>

class InnerTabBar;
class PageControl;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace HistoryPageParts {
class SwitchLabel;
}

// The summary page (tabHistorySummary): one day of the agent's calls, chats
// and offline messages. Four inner pages behind a bar of labels: the
// timeline of the day's services with four counters, and per channel a grid
// of counters (total, outgoing, incoming) above the day's services.
class SummaryHistoryPage : public QWidget
{
public:
    enum TInnerPage { PAGE_TIMELINE, PAGE_CALL, PAGE_CHAT, PAGE_OFFLINE_MESSAGE };

    explicit SummaryHistoryPage(QWidget &tabHistorySummary);

    // The language's start: the timeline page comes forward and the agent box
    // takes the agent's team, supervisor and name.
    void SetWindowLanguage();

    // Builds the three counter grids from the records.
    void Show(const TCallHistorySummary &calls, const TChatHistorySummary &chats,
              const TOfflineMessageHistorySummary &messages);
    void ShowWaiting();

    // A label's click: its inner page comes forward.
    void ShowInnerPage(TInnerPage tPage);
    TInnerPage ActiveInnerPage() const;

    // The controls the 360 view's builder fills: counters, timeline and service grids.
    const TCustomer360ViewControls &Controls() const { return controls; }

    QTableWidget *grdHistorySummaryHistoryCall = nullptr;
    QTableWidget *grdHistorySummaryHistoryChat = nullptr;
    QTableWidget *grdHistorySummaryHistoryOfflineMessage = nullptr;
    std::array<HistoryPageParts::SwitchLabel *, 4> labels{};

private:
    QWidget *CounterPanel();
    // The agent box: team, supervisor and agent, each as a label and a box; hidden.
    void BuildUserInfo(QWidget *header);
    void FillUserInfo();
    void ChannelPage(QWidget *page, const QString &sChannel, QTableWidget *&counters, QTableWidget *&services);

    PageControl *pgcHistorySummaryHistory = nullptr;
    InnerTabBar *bar = nullptr;
    TCustomer360ViewControls controls;
    std::array<QLabel *, 3> userValues{};
    std::array<QLineEdit *, 3> userBoxes{};
};
