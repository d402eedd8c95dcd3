#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

class QChart;
class QChartView;
class QDateTimeAxis;
class QGraphicsItem;
class QScatterSeries;
class QTimer;

// A horizontal time line of services: each bar is a point above or below the
// axis, in colours of its own, with a boxed caption beside it and a hint under
// the mouse. The view does not zoom; its owner sets its width and scrolls it.
class ServiceTimeline : public QWidget
{
    Q_OBJECT

public:
    struct TColours {
        QColor fill;
        QColor line;
        QColor text;
    };
    struct TBar {
        QDateTime tWhen;
        QString sCaption;
        QString sHint;
        // The caller's kind of bar and its row, handed back on a click.
        int nImage = 0;
        int nTag = 0;
        bool bBelow = false;
        TColours colours;
    };

    explicit ServiceTimeline(QWidget *parent = nullptr);

    void Clear();
    // Every bar at once, in place of those shown: one pass over the chart
    // however many bars there are. The boxed captions of a long list follow
    // a step per turn of the event loop.
    void SetBars(const QList<TBar> &vNewBars);
    int AddBar(const TBar &bar);
    int BarCount() const { return static_cast<int>(vBars.size()); }
    const TBar &BarAt(int nBar) const { return vBars.at(nBar); }
    // Colours for every bar, one entry per bar in bar order.
    void SetColours(const QList<TColours> &vColours);
    // The dates the axis shows, first to last.
    void SetShownRange(const QDateTime &tFirst, const QDateTime &tLast);
    QDateTime ShownFirst() const;
    QDateTime ShownLast() const;
    // Room above and below the axis, in pixels.
    void SetVerticalMargin(int nMargin);
    // Where a bar stands in the widget's own coordinates.
    QPoint BarPosition(int nBar) const;

signals:
    void BarClicked(int nBar);
    void BarDoubleClicked(int nBar);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int BarNear(const QPointF &point) const;
    // Captions for the bars that have none yet, up to bar nUpTo.
    void AddCaptions(int nUpTo);
    QGraphicsItem *NewCaption(const TBar &bar);
    void PaintCaption(int nBar);
    void PaintPoints();
    void PlaceCaptions();
    void PlaceCaption(int nBar);

    QChartView *view = nullptr;
    QChart *chart = nullptr;
    QDateTimeAxis *axis = nullptr;
    QScatterSeries *series = nullptr;
    QList<TBar> vBars;
    // One per bar from the first on; fewer while captionSteps runs.
    QList<QGraphicsItem *> vCaptions;
    QTimer *captionSteps = nullptr;
};
