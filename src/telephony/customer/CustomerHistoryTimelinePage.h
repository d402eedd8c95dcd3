#pragma once

#include <QWidget>

class QLayout;
class QScrollArea;
class QToolButton;
class ServiceTimeline;

// The timeline page of the customer history: the services' timeline with the
// detail panel of the clicked service under it, each under a heading bar
// ("Navegação", "Dados") whose click, while the bar is enabled, folds its part
// away or shows it again. The page keeps the timeline at a readable height and
// lets the details scroll in the rest of the room it is given, so that both
// stay on screen together.
class CustomerHistoryTimelinePage : public QWidget
{
public:
    explicit CustomerHistoryTimelinePage(QWidget *parent);

    ServiceTimeline *Timeline() const { return timeline; }
    QScrollArea *TimelineScroll() const { return timelineScroll; }
    // The detail panel ends under its last shown row, after a click hid the
    // rows its service does not fill.
    void FitDetails();
    // The heading bars take clicks once a service was chosen, none after the page is cleared.
    void EnableSections(bool bEnabled);
    void imgTelephonyCustomerInfoHistoryTimelineCollapsedActionClick();
    void imgTelephonyCustomerInfoHistoryDataCollapsedActionClick();

    // The least room the timeline's box takes, its horizontal bar included.
    static constexpr int nMinimumTimelineHeight = 300;
    // The box's height, and the timeline's margins above and below its bars
    // that centre them in what the box shows.
    void SetTimelineBoxHeight(int nHeight);
    // Room a heading bar takes (its 21-pixel info image + 4) with the red line under it.
    static constexpr int nSectionHeight = 27;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TSection {
        QWidget *bar = nullptr;
        QToolButton *arrow = nullptr;
    };
    // The heading bar pnl<sName>Collapsed with its info image, caption and
    // arrow, and the red line under it; a click on any of them folds part.
    TSection AddSection(QLayout &column, const QString &sName, QWidget *part);
    static void Fold(const TSection &section, QWidget &part);

    TSection timelineSection;
    TSection dataSection;
    QScrollArea *timelineScroll = nullptr;
    QScrollArea *detailScroll = nullptr;
    ServiceTimeline *timeline = nullptr;
    QWidget *details = nullptr;
};
