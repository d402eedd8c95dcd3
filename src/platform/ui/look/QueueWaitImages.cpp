#include "platform/ui/look/QueueWaitImages.h"

#include "platform/ui/look/GlyphPicture.h"

#include <QPainter>

namespace {

// On a white face, so that it reads on every status colour.
void Clock(QPainter &p)
{
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(10, 10, 80, 80));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{QPointF(50, 26), QPointF(50, 50), QPointF(68, 60)});
}

} // namespace

QMap<int, QPixmap> QueueWaitImages()
{
    return {{0, GlyphPicture(23, 23, 21, QColor(0x3C, 0xC8, 0x5A), Clock)},
            {1, GlyphPicture(23, 23, 21, QColor(0xF2, 0xC0, 0x2E), Clock)},
            {2, GlyphPicture(23, 23, 21, QColor(0xF2, 0x4B, 0x3C), Clock)}};
}
