#include "platform/ui/controls/ServiceTimeline.h"

#include "platform/ui/controls/PlainText.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

constexpr int nSquare = 20;
constexpr int nCaptionGap = 16;
constexpr int nTicks = 5;
constexpr int nTickLength = 5;
const QColor squareLine(0x5D, 0x5C, 0x5E);
const QColor baselineColour(0x80, 0x80, 0x80);
const QColor axisColour(0xA0, 0xA0, 0xA0);

// Bars stand by the date and time on the clock, as the axis labels them;
// a local time's instant would cost a time-zone look-up per bar.
qint64 WallClock(const QDateTime &tWhen)
{
    return tWhen.date().toJulianDay() * 86'400'000 + tWhen.time().msecsSinceStartOfDay();
}

} // namespace

ServiceTimeline::ServiceTimeline(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    MeasureText();
    const QDateTime tNow = QDateTime::currentDateTime();
    SetShownRange(tNow.addDays(-1), tNow.addDays(1));
}

void ServiceTimeline::Clear()
{
    vBars.clear();
    vClockMSecs.clear();
    vCaptionWidths.clear();
    vBarX.clear();
    nPressedBar = -1;
    update();
}

void ServiceTimeline::SetBars(const QList<TBar> &vNewBars)
{
    Clear();
    vBars = vNewBars;
    TakeBarsFrom(0);
}

int ServiceTimeline::AddBar(const TBar &bar)
{
    const int nBar = BarCount();
    vBars.append(bar);
    TakeBarsFrom(nBar);
    return nBar;
}

void ServiceTimeline::MeasureText()
{
    const QFontMetrics metrics(font());
    nTextHeight = metrics.height();
    nWidestCharacter = metrics.maxWidth();
    // A caption of a date and time ("18/12/26 04:24") and a little air.
    nBarGap = metrics.horizontalAdvance(QStringLiteral("00/00/00 00:00")) + 16;
    vBarX.clear();
    vCaptionWidths.fill(-1);
    update();
}

void ServiceTimeline::TakeBarsFrom(int nFrom)
{
    vClockMSecs.resize(nFrom);
    vCaptionWidths.resize(nFrom);
    vBarX.clear();
    for (int n = nFrom; n < vBars.size(); ++n)
        vClockMSecs.append(WallClock(std::as_const(vBars)[n].tWhen));
    // Measured when first painted or pointed at: shaping thousands of
    // captions, most of them off screen, is most of what setting bars costs.
    vCaptionWidths.resize(vBars.size(), -1);
    update();
}

int ServiceTimeline::CaptionWidth(int nBar) const
{
    int &nWidth = vCaptionWidths[nBar];
    if (nWidth < 0)
        nWidth = QFontMetrics(font()).horizontalAdvance(vBars[nBar].sCaption) + 8;
    return nWidth;
}

// Whether the bar's square or caption may meet the box, without measuring
// the caption: no caption is wider than its characters at their widest.
bool ServiceTimeline::MayMeet(int nBar, const QRect &box) const
{
    const int nX = BarX(nBar);
    const int nReach = std::max<int>(nSquare, static_cast<int>(vBars[nBar].sCaption.size()) * nWidestCharacter + 8) / 2;
    return nX + nReach >= box.left() && nX - nReach <= box.right();
}

void ServiceTimeline::SetColours(const QList<TColours> &vColours)
{
    const int nBars = static_cast<int>(std::min(vBars.size(), vColours.size()));
    for (int n = 0; n < nBars; ++n)
        vBars[n].colours = vColours[n];
    update();
}

void ServiceTimeline::SetShownRange(const QDateTime &tFirst, const QDateTime &tLast)
{
    tShownFirst = tFirst;
    tShownLast = tLast;
    nFirstMSecs = WallClock(tFirst);
    nSpanMSecs = std::max<qint64>(1, WallClock(tLast) - nFirstMSecs);
    update();
}

void ServiceTimeline::SetVerticalMargin(int nMargin)
{
    nVerticalMargin = std::max(0, nMargin);
    update();
}

void ServiceTimeline::SetHorizontalMargin(int nMargin)
{
    nHorizontalMargin = std::max(0, nMargin);
    update();
}

QPoint ServiceTimeline::BarPosition(int nBar) const
{
    return SquareOf(nBar).center();
}

// The margins leave the plot at least the room its squares and captions take
// on both sides of the line, so that a wide margin centres the line without
// the lower captions running into the axis labels; the plot then stands in
// the middle of the height above the labels.
QRect ServiceTimeline::PlotArea() const
{
    const int nLabels = nTextHeight + nTickLength + 4;
    const int nRoom = std::max(1, height() - nLabels);
    const int nLeast = std::min(nRoom, 4 * (nCaptionGap + nTextHeight + 6));
    const int nHeight = std::max(nLeast, nRoom - 2 * nVerticalMargin);
    const int nTop = std::min(nVerticalMargin, (nRoom - nHeight) / 2);
    return QRect(nHorizontalMargin, nTop, std::max(1, width() - 2 * nHorizontalMargin), nHeight);
}

int ServiceTimeline::XOf(qint64 nMSecs) const
{
    const QRect area = PlotArea();
    return area.left() + static_cast<int>(static_cast<double>(nMSecs - nFirstMSecs) * area.width() / nSpanMSecs);
}

// Services close in time would hide each other: on each side of the line a
// bar keeps a caption's width from its neighbour, moved later in time as
// little as that takes, and earlier where the later ones run past the plot's
// end. The order of the bars stays that of their times.
int ServiceTimeline::BarX(int nBar) const
{
    const QRect area = PlotArea();
    const std::array<qint64, 4> key{width(), area.width(), nFirstMSecs, nSpanMSecs};
    if (key != vLaidOutFor || vBarX.size() != vBars.size()) {
        vLaidOutFor = key;
        vBarX.resize(vBars.size());
        for (const bool bBelow : {false, true}) {
            QList<int> vSide;
            for (int n = 0; n < BarCount(); ++n)
                if (vBars[n].bBelow == bBelow)
                    vSide.append(n);
            std::stable_sort(vSide.begin(), vSide.end(),
                             [this](int nA, int nB) { return vClockMSecs[nA] < vClockMSecs[nB]; });
            for (qsizetype n = 0; n < vSide.size(); ++n) {
                const int nAt = XOf(vClockMSecs[vSide[n]]);
                vBarX[vSide[n]] = n == 0 ? nAt : std::max(nAt, vBarX[vSide[n - 1]] + nBarGap);
            }
            // The last caption stays whole inside the timeline.
            int nLimit = std::min(area.right(), width() - nBarGap / 2);
            for (qsizetype n = vSide.size() - 1; n >= 0; --n) {
                vBarX[vSide[n]] = std::min(vBarX[vSide[n]], nLimit);
                nLimit = vBarX[vSide[n]] - nBarGap;
            }
        }
    }
    return vBarX[nBar];
}

QRect ServiceTimeline::SquareOf(int nBar) const
{
    const QRect area = PlotArea();
    const int nQuarter = area.height() / 4;
    const int nY = area.center().y() + (vBars[nBar].bBelow ? nQuarter : -nQuarter);
    return QRect(BarX(nBar) - nSquare / 2, nY - nSquare / 2, nSquare, nSquare);
}

QRect ServiceTimeline::CaptionOf(int nBar) const
{
    const QPoint at = SquareOf(nBar).center();
    const int nHeight = nTextHeight + 4;
    const int nWidth = CaptionWidth(nBar);
    const int nTop = vBars[nBar].bBelow ? at.y() + nCaptionGap : at.y() - nCaptionGap - nHeight;
    return QRect(at.x() - nWidth / 2, nTop, nWidth, nHeight);
}

int ServiceTimeline::SquareUnder(const QPoint &point) const
{
    int nBest = -1;
    int nBestDistance = 0;
    for (int n = 0; n < BarCount(); ++n) {
        const QRect square = SquareOf(n);
        if (!square.contains(point))
            continue;
        const int nDistance = std::abs(square.center().x() - point.x());
        if (nBest < 0 || nDistance < nBestDistance) {
            nBest = n;
            nBestDistance = nDistance;
        }
    }
    return nBest;
}

int ServiceTimeline::CaptionUnder(const QPoint &point) const
{
    // The last painted caption is the one on top.
    const QRect spot(point, QSize(1, 1));
    for (int n = BarCount() - 1; n >= 0; --n)
        if (MayMeet(n, spot) && CaptionOf(n).contains(point))
            return n;
    return -1;
}

bool ServiceTimeline::event(QEvent *event)
{
    // A scroll moves the widget and repaints only the strip it uncovers: the
    // labels kept inside the part in sight are placed again.
    if (event->type() == QEvent::Move) {
        const int nAxisY = PlotArea().bottom() + 1;
        update(QRect(0, nAxisY, width(), height() - nAxisY));
    }
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    int nBar = SquareUnder(help->pos());
    if (nBar < 0)
        nBar = CaptionUnder(help->pos());
    if (nBar >= 0)
        QToolTip::showText(help->globalPos(), PlainText::ToolTip(vBars[nBar].sHint), this);
    else
        QToolTip::hideText();
    return true;
}

void ServiceTimeline::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        MeasureText();
}

void ServiceTimeline::mousePressEvent(QMouseEvent *event)
{
    nPressedBar = event->button() == Qt::LeftButton ? SquareUnder(event->position().toPoint()) : -1;
    QWidget::mousePressEvent(event);
}

void ServiceTimeline::mouseReleaseEvent(QMouseEvent *event)
{
    const int nPressed = std::exchange(nPressedBar, -1);
    if (event->button() == Qt::LeftButton && nPressed >= 0 && SquareUnder(event->position().toPoint()) == nPressed)
        emit BarClicked(nPressed);
    QWidget::mouseReleaseEvent(event);
}

void ServiceTimeline::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base class would take this as a new press, and its release as a
    // second click after the double click.
    nPressedBar = -1;
    if (event->button() == Qt::LeftButton)
        if (const int nBar = SquareUnder(event->position().toPoint()); nBar >= 0)
            emit BarDoubleClicked(nBar);
    event->ignore();
}

void ServiceTimeline::paintEvent(QPaintEvent *event)
{
    const QRect exposed = event->rect();
    QPainter painter(this);
    painter.fillRect(exposed, Qt::white);
    const QRect area = PlotArea();
    PaintAxis(painter, exposed);
    painter.setPen(QPen(baselineColour, 2));
    painter.drawLine(area.left(), area.center().y(), area.right(), area.center().y());

    // Only the bars whose square or caption meets the exposed part; squares
    // first, captions over them in bar order.
    QList<int> vShown;
    for (int n = 0; n < BarCount(); ++n)
        if (MayMeet(n, exposed) && (SquareOf(n).intersects(exposed) || CaptionOf(n).intersects(exposed)))
            vShown.append(n);
    painter.setPen(squareLine);
    for (int n : vShown) {
        painter.setBrush(vBars[n].colours.fill);
        painter.drawRect(SquareOf(n).adjusted(0, 0, -1, -1));
    }
    for (int n : vShown) {
        const TColours &colours = vBars[n].colours;
        const QRect caption = CaptionOf(n);
        painter.setPen(colours.line);
        painter.setBrush(colours.fill);
        painter.drawRect(caption.adjusted(0, 0, -1, -1));
        painter.setPen(colours.text);
        painter.drawText(caption.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignVCenter, vBars[n].sCaption);
    }
}

QStringList ServiceTimeline::AxisLabels(const QDateTime &tFirst, qint64 nSpanMSecs, int nTicks)
{
    QList<QDateTime> vTimes;
    for (int n = 0; n < nTicks; ++n)
        vTimes.append(tFirst.addMSecs(nTicks > 1 ? nSpanMSecs * n / (nTicks - 1) : 0));
    const bool bOneDay = !vTimes.isEmpty() && vTimes.front().date() == vTimes.back().date();
    const QStringList vFormats = bOneDay ? QStringList{QStringLiteral("HH:mm"), QStringLiteral("HH:mm:ss")}
                                         : QStringList{QStringLiteral("dd/MM/yyyy"), QStringLiteral("dd/MM HH:mm"),
                                                       QStringLiteral("dd/MM HH:mm:ss")};
    const auto labels = [&vTimes](const QString &sFormat) {
        QStringList vLabels;
        for (const QDateTime &tTick : vTimes)
            vLabels.append(tTick.toString(sFormat));
        return vLabels;
    };
    for (const QString &sFormat : vFormats)
        if (const QStringList vLabels = labels(sFormat);
            QSet<QString>(vLabels.cbegin(), vLabels.cend()).size() == vLabels.size())
            return vLabels;
    // Ticks closer than a second: the first of each equal run is labelled, in the plainest format.
    QStringList vLabels = labels(vFormats.front());
    for (qsizetype n = vLabels.size() - 1; n > 0; --n)
        if (vLabels.at(n) == vLabels.at(n - 1))
            vLabels[n].clear();
    return vLabels;
}

// The date axis under the plot: its line and five labels spread evenly from
// the first shown to the last. Each label whose tick is in sight is kept
// whole inside the part in sight (the owner may scroll a tick to its edge);
// one whose tick is out of sight is left out rather than shown cut.
void ServiceTimeline::PaintAxis(QPainter &painter, const QRect &exposed) const
{
    const QRect area = PlotArea();
    const int nAxisY = area.bottom() + 1;
    painter.setPen(axisColour);
    painter.drawLine(area.left(), nAxisY, area.right(), nAxisY);
    const QFontMetrics metrics(font());
    const QStringList vLabels = AxisLabels(tShownFirst, nSpanMSecs, nTicks);
    const QRect inSight = visibleRegion().isEmpty() ? rect() : visibleRegion().boundingRect();
    for (int n = 0; n < nTicks; ++n) {
        const int nX = area.left() + area.width() * n / (nTicks - 1);
        if (nX < inSight.left() || nX > inSight.right())
            continue;
        const QString &sLabel = vLabels.at(n);
        const int nWidth = metrics.horizontalAdvance(sLabel);
        const int nLeft =
            std::clamp(nX - nWidth / 2, inSight.left(), std::max(inSight.left(), inSight.right() + 1 - nWidth));
        const QRect label(nLeft, nAxisY + nTickLength + 2, nWidth, nTextHeight);
        if (!label.united(QRect(nX, nAxisY, 1, nTickLength)).intersects(exposed))
            continue;
        painter.setPen(axisColour);
        painter.drawLine(nX, nAxisY, nX, nAxisY + nTickLength);
        painter.setPen(Qt::black);
        painter.drawText(label, Qt::AlignCenter, sLabel);
    }
}

#include "moc_ServiceTimeline.cpp"
