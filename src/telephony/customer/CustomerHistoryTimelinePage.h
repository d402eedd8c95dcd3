#pragma once

#include <QWidget>

class QScrollArea;
class ServiceTimeline;

// The timeline page of the customer history: the services' timeline with the
// detail panel of the clicked service under it. The page keeps the timeline at
// a readable height and lets the details scroll in the rest of the room it is
// given, so that both stay on screen together.
class CustomerHistoryTimelinePage : public QWidget
{
public:
    explicit CustomerHistoryTimelinePage(QWidget *parent);

    ServiceTimeline *Timeline() const { return timeline; }
    QScrollArea *TimelineScroll() const { return timelineScroll; }
    // The detail panel ends under its last shown row, after a click hid the
    // rows its service does not fill.
    void FitDetails();

    // Room the timeline's box takes, its horizontal bar included.
    static constexpr int nTimelineHeight = 250;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScrollArea *timelineScroll = nullptr;
    ServiceTimeline *timeline = nullptr;
    QWidget *details = nullptr;
};
