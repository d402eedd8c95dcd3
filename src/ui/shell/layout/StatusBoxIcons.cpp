/*
 * Paints the agent and pause box pictures in code and returns them keyed by TStatusIcon. Glyph
 * prepares a transparent pixmap and a white pen, then lets a drawing function add its strokes. The
 * map is painted anew at each call.
 */
#include "ui/shell/layout/StatusBoxIcons.h"

#include <QPainter>

#include <functional>

namespace {

constexpr int nSize = 16;

// A white line drawing on a 16 x 16 grid, to stand on the toolbar colour.
QPixmap Glyph(const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(nSize, nSize);
    // A new pixmap has undefined contents, so it is made transparent before the painter opens on
    // it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    draw(painter);
    return pixmap;
}

void Person(QPainter &painter, QPointF centre, double dScale)
{
    // At centre (8, 7) and scale 1.0 the head is a circle around (8, 3.5) with radius 2.6.
    painter.drawEllipse(centre + QPointF(0, -3.5 * dScale), 2.6 * dScale, 2.6 * dScale);
    // Qt counts arc angles in sixteenths of a degree, so 180 * 16 draws the upper half only: the
    // shoulders.
    painter.drawArc(QRectF(centre.x() - 5 * dScale, centre.y() + 0.5 * dScale, 10 * dScale, 9 * dScale), 0, 180 * 16);
}

void Clock(QPainter &painter)
{
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    painter.drawLine(QPointF(8, 8), QPointF(8, 4.5));
    painter.drawLine(QPointF(8, 8), QPointF(10.5, 9.5));
}

} // namespace

QMap<int, QPixmap> StatusBoxIcons()
{
    return {{STATUS_ICON_USER, Glyph([](QPainter &p) { Person(p, QPointF(8, 7), 1.0); })},
            {STATUS_ICON_TEAM, Glyph([](QPainter &p) {
                 Person(p, QPointF(5, 8), 0.7);
                 Person(p, QPointF(11, 8), 0.7);
             })},
            {STATUS_ICON_LOGIN, Glyph([](QPainter &p) {
                 p.drawRect(QRectF(6, 2, 8, 12));
                 p.drawLine(QPointF(1.5, 8), QPointF(9, 8));
                 p.drawLine(QPointF(6.5, 5.5), QPointF(9, 8));
                 p.drawLine(QPointF(6.5, 10.5), QPointF(9, 8));
             })},
            {STATUS_ICON_CLOCK, Glyph(Clock)},
            {STATUS_ICON_LIMIT, Glyph([](QPainter &p) {
                 p.drawLine(QPointF(4, 2), QPointF(12, 2));
                 p.drawLine(QPointF(4, 14), QPointF(12, 14));
                 p.drawLine(QPointF(5, 2.5), QPointF(11, 13.5));
                 p.drawLine(QPointF(11, 2.5), QPointF(5, 13.5));
             })}};
}
