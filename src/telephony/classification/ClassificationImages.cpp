/*
 * Paints the icons of the classification panel in code instead of loading picture files. The glyph
 * functions draw on a 100 x 100 grid, Picture scales that grid to the wanted size and sets the
 * pen, and the public functions return the pixmaps keyed by image index. Each call paints them
 * anew, and QPixmap needs an existing QGuiApplication.
 */
#include "telephony/classification/ClassificationImages.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using TGlyph = std::function<void(QPainter &)>;

// A glyph drawn on a 100 x 100 grid scaled into a w x h picture.
QPixmap Picture(int nWidth, int nHeight, const QColor &colour, const TGlyph &glyph)
{
    QPixmap pixmap(nWidth, nHeight);
    // A new QPixmap holds undefined pixels, so it must be cleared before a glyph that covers only
    // part of it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(nWidth / 100.0, nHeight / 100.0);
    painter.setPen(QPen(colour, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    glyph(painter);
    return pixmap;
}

QPixmap Star(const QColor &outline, const QColor &fill)
{
    return Picture(22, 21, outline, [&](QPainter &p) {
        QPolygonF star;
        for (int n = 0; n < 10; ++n) {
            const double dRadius = n % 2 == 0 ? 46 : 19;
            // Starts straight up, as y grows downwards, and advances 36 degrees a point: n = 0
            // gives (50, 7) on the outer radius, n = 5 gives (50, 72) on the inner one.
            const double dAngle = -std::numbers::pi / 2 + n * std::numbers::pi / 5;
            star << QPointF(50 + dRadius * std::cos(dAngle), 53 + dRadius * std::sin(dAngle));
        }
        p.setPen(QPen(outline, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(fill);
        p.drawPolygon(star);
    });
}

void Form(QPainter &p)
{
    p.drawRoundedRect(QRectF(18, 8, 64, 84), 8, 8);
    for (const int nTop : {30, 50, 70})
        p.drawLine(QPointF(32, nTop), QPointF(68, nTop));
}

void Chevron(QPainter &p, bool bRight)
{
    // The left arrow mirrors the right one about x = 50: the tip 70 becomes 30, the back 35
    // becomes 65.
    const double dTip = bRight ? 70 : 30;
    const double dBack = bRight ? 35 : 65;
    p.drawPolyline(QPolygonF{QPointF(dBack, 20), QPointF(dTip, 50), QPointF(dBack, 80)});
}

void Disk(QPainter &p)
{
    p.drawRect(QRectF(12, 12, 76, 76));
    p.drawRect(QRectF(30, 12, 40, 26));
    p.drawRect(QRectF(26, 58, 48, 30));
}

void Cross(QPainter &p)
{
    p.drawLine(QPointF(20, 20), QPointF(80, 80));
    p.drawLine(QPointF(80, 20), QPointF(20, 80));
}

} // namespace

QMap<int, QPixmap> ClassificationStarImages()
{
    return {{0, Star(QColor(0xB4, 0xB4, 0xB4), Qt::white)}, {1, Star(QColor(0xE0, 0xA8, 0x00), QColor(0xFF, 0xC8, 0x2E))}};
}

QMap<int, QPixmap> ClassificationFormImages()
{
    return {{7, Picture(23, 23, QColor(0x55, 0x5B, 0x63), Form)}, {8, Picture(23, 23, QColor(0x2F, 0x6F, 0xB0), Form)}};
}

QMap<int, QPixmap> ClassificationSmallImages()
{
    const QColor clNormal(0x55, 0x5B, 0x63);
    // The lambdas fix the direction because a TGlyph takes only the painter. The keys are not
    // contiguous: 14 has no picture.
    return {{11, Picture(16, 16, clNormal, [](QPainter &p) { Chevron(p, true); })},
            {12, Picture(16, 16, clNormal, [](QPainter &p) { Chevron(p, false); })},
            {13, Picture(16, 16, QColor(0x1E, 0xA0, 0x46), Disk)},
            {15, Picture(16, 16, QColor(0xD9, 0x3B, 0x30), Cross)}};
}
