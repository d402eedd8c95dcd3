#pragma once

#include <QScrollArea>

class ServiceTimeline;

// The scroll box of a contact's service timeline. The timeline stands 17
// pixels down the box and is 42 pixels less high than the box, with its axis
// in the middle: its vertical margin is half its height less 14. It is as
// wide as the box less 5, or as its bars need, and then the box scrolls.
class ContactTimelineBox : public QScrollArea
{
public:
    explicit ContactTimelineBox(QWidget *parent);

    ServiceTimeline *Timeline() const { return timeline; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ServiceTimeline *timeline = nullptr;
};
