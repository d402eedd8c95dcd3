/*
 * Draws the pause controls' pictures in code, as round badges with a symbol on top. Badge prepares
 * the painter, disc and colours, then calls one of the symbol functions, which work in the 100 x
 * 100 grid whatever the pixel size. PauseImages pairs the results with their image indexes.
 */
#include "ui/shell/pause/PauseImages.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

const QColor clPause(230, 140, 20);
const QColor clGo(40, 160, 70);
const QColor clChange(40, 110, 200);
const QColor clCancel(210, 45, 45);

// A filled disc with a symbol (white unless told) drawn on a 100 x 100 grid.
QPixmap Badge(int nSize, const QColor &colour, const std::function<void(QPainter &)> &symbol,
              const QColor &symbolColour = Qt::white)
{
    QPixmap pixmap(nSize, nSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 17 pixels a unit is 0.17 pixel, so the disc of 92 units comes out about 15.6 pixels wide.
    painter.scale(nSize / 100.0, nSize / 100.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(4, 4, 92, 92));
    painter.setBrush(symbolColour);
    painter.setPen(QPen(symbolColour, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    symbol(painter);
    return pixmap;
}

void PauseBars(QPainter &painter)
{
    // The pen is dropped so that the bars stay 13 wide; its 11 would add 5.5 on both sides and
    // nearly close the gap of 12 between them.
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(31, 27, 13, 46), 3, 3);
    painter.drawRoundedRect(QRectF(56, 27, 13, 46), 3, 3);
}

void PlayTriangle(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF{QPointF(38, 26), QPointF(74, 50), QPointF(38, 74)});
}

void TurnArrows(QPainter &painter)
{
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: these arcs cover
    // 30 to 180 and 210 to 360 degrees, leaving two gaps of 30.
    painter.drawArc(QRectF(27, 27, 46, 46), 30 * 16, 150 * 16);
    painter.drawArc(QRectF(27, 27, 46, 46), 210 * 16, 150 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF{QPointF(60, 22), QPointF(78, 32), QPointF(62, 42)});
    painter.drawPolygon(QPolygonF{QPointF(40, 78), QPointF(22, 68), QPointF(38, 58)});
}

void Cross(QPainter &painter)
{
    painter.drawLine(QPointF(33, 33), QPointF(67, 67));
    painter.drawLine(QPointF(67, 33), QPointF(33, 67));
}

void Tick(QPainter &painter)
{
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF{QPointF(29, 52), QPointF(44, 67), QPointF(72, 35)});
}

} // namespace

QMap<int, QPixmap> PauseImages(int nSize)
{
    return {{6, Badge(nSize, clPause, PauseBars)},
            {7, Badge(nSize, clGo, PlayTriangle)},
            {8, Badge(nSize, clChange, TurnArrows)},
            // Light, so that it stands out on the panel's pause colour.
            {9, Badge(nSize, Qt::white, Cross, clCancel)},
            {10, Badge(nSize, clGo, Tick)}};
}
