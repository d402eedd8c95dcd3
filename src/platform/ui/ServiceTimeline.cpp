/*
 * Draws dated bars as square markers above or below a baseline on a time axis, each with a caption
 * box. One index ties together a bar in vBars, its point in series and its box in vCaptions, so
 * these keep the same order. Captions may lag behind: vCaptions then covers only the first bars,
 * and a timer adds the rest in steps. Captions are plain scene items that the chart does not move,
 * so they are placed again whenever the range, plot area or widget size changes.
 */
#include "platform/ui/ServiceTimeline.h"

#include <QBrush>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QTimer>
#include <QToolTip>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Heights on the hidden axis from -1 to 1, with the baseline at 0. BarNear() tells the two sides
// apart by them.
constexpr double fAbove = 0.5;
constexpr double fBelow = -0.5;
// Pixels from a marker's centre to the near edge of its caption. Half of the 20-pixel marker takes
// 10 of them, which leaves 6 clear.
constexpr int nCaptionGap = 16;
// A caption is two scene items: a few hundred of them take a few milliseconds.
constexpr int nCaptionsPerStep = 250;

} // namespace

ServiceTimeline::ServiceTimeline(QWidget *parent) : QWidget(parent)
{
    chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);
    axis = new QDateTimeAxis;
    axis->setFormat(QStringLiteral("dd/MM/yyyy"));
    axis->setGridLineVisible(false);
    auto *values = new QValueAxis;
    values->setRange(-1, 1);
    values->setVisible(false);
    chart->addAxis(axis, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);

    // The line the bars stand on, across the whole shown range.
    auto *baseline = new QLineSeries;
    baseline->setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
    // Has to stay the first series added: SetShownRange() finds the baseline by that position.
    chart->addSeries(baseline);
    baseline->attachAxis(axis);
    baseline->attachAxis(values);

    series = new QScatterSeries;
    series->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    series->setMarkerSize(20);
    series->setPen(QPen(QColor(0x5D, 0x5C, 0x5E)));
    chart->addSeries(series);
    series->attachAxis(axis);
    series->attachAxis(values);
    connect(series, &QScatterSeries::clicked, this, [this](const QPointF &point) {
        if (const int nBar = BarNear(point); nBar >= 0)
            emit BarClicked(nBar);
    });
    connect(series, &QScatterSeries::doubleClicked, this, [this](const QPointF &point) {
        if (const int nBar = BarNear(point); nBar >= 0)
            emit BarDoubleClicked(nBar);
    });
    connect(series, &QScatterSeries::hovered, this, [this](const QPointF &point, bool bInside) {
        const int nBar = BarNear(point);
        if (bInside && nBar >= 0)
            QToolTip::showText(QCursor::pos(), vBars[nBar].sHint, view);
        else
            QToolTip::hideText();
    });
    connect(chart, &QChart::plotAreaChanged, this, [this] { PlaceCaptions(); });
    captionSteps = new QTimer(this);
    // An interval of zero fires once pending events are handled, so the window stays responsive
    // between steps.
    captionSteps->setInterval(0);
    connect(captionSteps, &QTimer::timeout, this,
            [this] { AddCaptions(std::min(static_cast<int>(vCaptions.size()) + nCaptionsPerStep, BarCount())); });

    view = new QChartView(chart, this);
    view->setRubberBand(QChartView::NoRubberBand);
    view->setRenderHint(QPainter::Antialiasing);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    const QDateTime tNow = QDateTime::currentDateTime();
    SetShownRange(tNow.addDays(-1), tNow.addDays(1));
}

void ServiceTimeline::Clear()
{
    captionSteps->stop();
    series->clear();
    series->clearPointsConfiguration();
    vBars.clear();
    // Deleting a box also deletes the text inside it and takes both out of the scene.
    qDeleteAll(vCaptions);
    vCaptions.clear();
}

void ServiceTimeline::SetBars(const QList<TBar> &vNewBars)
{
    Clear();
    vBars = vNewBars;
    QList<QPointF> vPoints;
    vPoints.reserve(vBars.size());
    for (const TBar &bar : vBars)
        vPoints.append({static_cast<double>(bar.tWhen.toMSecsSinceEpoch()), bar.bBelow ? fBelow : fAbove});
    // The series rebuilds every point when the colours change and when
    // points come, so the colours go in while it is empty and the points
    // once, never bar by bar.
    PaintPoints();
    series->replace(vPoints);
    // Comes after the points, as placing a caption reads its point from the series. Of 600 bars,
    // 250 get captions here, 250 at the first timer step and 100 at the second.
    AddCaptions(std::min(BarCount(), nCaptionsPerStep));
}

int ServiceTimeline::AddBar(const TBar &bar)
{
    const int nBar = BarCount();
    vBars.append(bar);
    series->append(static_cast<double>(bar.tWhen.toMSecsSinceEpoch()), bar.bBelow ? fBelow : fAbove);
    PaintPoints();
    // Also makes the captions still outstanding, since the new bar's caption can only follow those
    // of all bars before it.
    AddCaptions(BarCount());
    return nBar;
}

// Continues from the first bar without a caption up to nUpTo, which must not exceed the bar count,
// and keeps the timer running only while bars are left.
void ServiceTimeline::AddCaptions(int nUpTo)
{
    for (int n = static_cast<int>(vCaptions.size()); n < nUpTo; ++n) {
        vCaptions.append(NewCaption(vBars[n]));
        PaintCaption(n);
        PlaceCaption(n);
    }
    if (vCaptions.size() < vBars.size())
        captionSteps->start();
    else
        captionSteps->stop();
}

void ServiceTimeline::SetColours(const QList<TColours> &vColours)
{
    // Surplus colours are ignored, and bars beyond the list keep theirs.
    const int nBars = static_cast<int>(std::min(vBars.size(), vColours.size()));
    for (int n = 0; n < nBars; ++n) {
        vBars[n].colours = vColours[n];
        // A caption not made yet takes the stored colours when AddCaptions() paints it.
        if (n < vCaptions.size())
            PaintCaption(n);
    }
    PaintPoints();
}

// The box is a child of the chart, so its position is in chart coordinates, the same that
// mapToPosition() gives. The text sits 4 pixels in from the sides and 2 from top and bottom: 60 by
// 15 of text makes a box of 68 by 19.
QGraphicsItem *ServiceTimeline::NewCaption(const TBar &bar)
{
    auto *box = new QGraphicsRectItem(chart);
    auto *text = new QGraphicsSimpleTextItem(bar.sCaption, box);
    text->setPos(4, 2);
    box->setRect(QRectF(QPointF(0, 0), text->boundingRect().size() + QSizeF(8, 4)));
    box->setZValue(10);
    box->setToolTip(bar.sHint);
    return box;
}

void ServiceTimeline::PaintCaption(int nBar)
{
    const TColours &colours = vBars[nBar].colours;
    // The casts here hold because NewCaption() is what fills vCaptions, with a rectangle whose one
    // child is the text.
    auto *box = static_cast<QGraphicsRectItem *>(vCaptions[nBar]);
    box->setBrush(colours.fill);
    box->setPen(QPen(colours.line));
    for (QGraphicsItem *child : box->childItems())
        static_cast<QGraphicsSimpleTextItem *>(child)->setBrush(colours.text);
}

// Replaces the colours of all points at once, keyed by bar index, so its cost grows with the
// number of bars.
void ServiceTimeline::PaintPoints()
{
    QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> vConfiguration;
    vConfiguration.reserve(vBars.size());
    for (int n = 0; n < vBars.size(); ++n)
        vConfiguration[n][QXYSeries::PointConfiguration::Color] = vBars[n].colours.fill;
    series->setPointsConfiguration(vConfiguration);
}

// Redraws the baseline from edge to edge of the new range and moves the captions, as a new range
// can shift the points without changing the plot area.
void ServiceTimeline::SetShownRange(const QDateTime &tFirst, const QDateTime &tLast)
{
    axis->setRange(tFirst, tLast);
    auto *baseline = static_cast<QLineSeries *>(chart->series().constFirst());
    baseline->replace(QList<QPointF>{{static_cast<double>(tFirst.toMSecsSinceEpoch()), 0},
                                     {static_cast<double>(tLast.toMSecsSinceEpoch()), 0}});
    PlaceCaptions();
}

QDateTime ServiceTimeline::ShownFirst() const
{
    return axis->min();
}

QDateTime ServiceTimeline::ShownLast() const
{
    return axis->max();
}

void ServiceTimeline::SetVerticalMargin(int nMargin)
{
    QMargins margins = chart->margins();
    margins.setTop(nMargin);
    margins.setBottom(nMargin);
    chart->setMargins(margins);
}

QPoint ServiceTimeline::BarPosition(int nBar) const
{
    // Goes from the point's values to the chart, the scene, the view's viewport and then this
    // widget. nBar must be an existing index.
    const QPointF scene = chart->mapToScene(chart->mapToPosition(series->at(nBar), series));
    return view->viewport()->mapTo(this, view->mapFromScene(scene));
}

void ServiceTimeline::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PlaceCaptions();
}

// Finds the bar on the point's side of the baseline that is nearest in time, with distances in
// milliseconds. Of two bars at the same moment the first wins; -1 means that side has no bars.
int ServiceTimeline::BarNear(const QPointF &point) const
{
    int nBest = -1;
    double fBest = std::numeric_limits<double>::max();
    for (int n = 0; n < series->count(); ++n) {
        const QPointF bar = series->at(n);
        if (!qFuzzyCompare(bar.y(), point.y()))
            continue;
        const double fDistance = std::abs(bar.x() - point.x());
        if (fDistance < fBest) {
            fBest = fDistance;
            nBest = n;
        }
    }
    return nBest;
}

void ServiceTimeline::PlaceCaptions()
{
    for (int n = 0; n < vCaptions.size(); ++n)
        PlaceCaption(n);
}

void ServiceTimeline::PlaceCaption(int nBar)
{
    const QPointF at = chart->mapToPosition(series->at(nBar), series);
    QGraphicsItem *box = vCaptions[nBar];
    const QSizeF size = box->boundingRect().size();
    // With the marker's centre at y 100 and a box 20 high, a caption above starts at 64 and ends
    // at 84, and one below starts at 116.
    const double fY = vBars[nBar].bBelow ? at.y() + nCaptionGap : at.y() - nCaptionGap - size.height();
    box->setPos(at.x() - size.width() / 2, fY);
}
