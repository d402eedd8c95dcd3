#pragma once

#include "core/records/Customer360ViewControls.h"

#include <QWidget>

#include <array>

class KindBlock;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
struct TGenericCustomerHistory;

// The preview's customer-history page: the counters of the customer's calls,
// chats and offline messages and the kind of the message shown, and under a selector of four views the
// timeline (with the forty detail rows of the service chosen on it) and the
// three lists. The 360 view's builder fills the controls; the page keeps its
// body hidden while the reads run.
class MessageCustomerHistoryPage : public QWidget
{
public:
    explicit MessageCustomerHistoryPage(QWidget *parent);

    void SetWindowLanguage();
    // The kind of the message shown ("Email", "SMS" ...), empty while none is.
    KindBlock *Kind() const { return kind; }
    const TCustomer360ViewControls &Controls() const { return controls; }

    // Counters, timeline and lists from the three reads; the body shows.
    bool CreateCustomerHistoryOfflineMessage(TGenericCustomerHistory &history);
    // The body hides and the detail rows empty until the next build.
    bool ClearCustomerHistoryOfflineMessage();
    bool BodyShown() const;

    // Shows one of the four views: 0 timeline, 1 calls, 2 chats, 3 offline messages.
    void ShowView(int nView);
    int ShownView() const;
    // Folds the timeline or the data section away, or brings it back.
    void imgOfflineMessageListCustomerInfoHistoryTimelineCollapsedActionClick();
    void imgOfflineMessageListCustomerInfoHistoryDataCollapsedAcClick();
    void tlnOfflineMessageListCustomerInfoHistoryTimelineIndicatorClick(int nBar);

protected:
    // The timeline's box takes half the page less the header, at least its least height.
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *BuildHeader();
    QWidget *BuildSelector();
    QWidget *BuildTimelineView();

    TCustomer360ViewControls controls;
    std::array<QLabel *, 4> vCounterCaptions{};
    std::array<QPushButton *, 4> vViews{};
    QScrollArea *pnlOfflineMessageListCustomerInfoHistoryScroll = nullptr;
    QStackedWidget *pgcOfflineMessageListCustomerInfoHistoryView = nullptr;
    QToolButton *pnlOfflineMessageListCustomerInfoHistoryTimelineCollapsed = nullptr;
    QToolButton *pnlOfflineMessageListCustomerInfoHistoryDataCollapsed = nullptr;
    QWidget *pnlOfflineMessageListCustomerInfoHistoryTimelineDataMain = nullptr;
    QWidget *pnlOfflineMessageListCustomerInfoHistoryMainInfo = nullptr;
    QLabel *lblTitle = nullptr;
    KindBlock *kind = nullptr;
};
