/*
 * Draws the search header's small icons in code and hands them out as maps from image index to
 * pixmap. Each map is built on its function's first call and kept, so that call has to come after
 * the GUI application object exists.
 */
#include "crm/list/SearchHeaderImages.h"

#include <QPainter>

#include <functional>

namespace {

constexpr int nSide = 24;

QPixmap Picture(const std::function<void(QPainter &)> &paint)
{
    QPixmap pixmap(nSide, nSide);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x77, 0x77, 0x77), 2, Qt::SolidLine, Qt::RoundCap));
    paint(p);
    return pixmap;
}

} // namespace

QMap<int, QPixmap> SearchInfoImages()
{
    static const QMap<int, QPixmap> images{{0, Picture([](QPainter &p) {
                                                p.drawEllipse(QRectF(4, 4, 11, 11));
                                                p.drawLine(QPointF(13.5, 13.5), QPointF(20, 20));
                                            })}};
    return images;
}

QMap<int, QPixmap> SearchFoldImages()
{
    // Index 0 points down, for shown fields, and 1 points right, for folded ones;
    // CollapsedActionClick relies on this order.
    static const QMap<int, QPixmap> images{
        {0, Picture([](QPainter &p) { p.drawPolyline(QPolygonF({{6, 9}, {12, 15}, {18, 9}})); })},
        {1, Picture([](QPainter &p) { p.drawPolyline(QPolygonF({{9, 6}, {15, 12}, {9, 18}})); })}};
    return images;
}
