/*
 * Draws small pictures in code on transparent pixmaps. GlyphPicture prepares a painter whose
 * coordinates run from 0 to 100 over a centred square and hands it to a glyph function, which
 * draws with the pen and brush it finds there. KeyPicture works directly in pixels instead.
 */
#include "platform/ui/look/GlyphPicture.h"

#include <QPainter>
#include <QPainterPath>

QPixmap GlyphPicture(int nWidth, int nHeight, int nSide, const QColor &colour, const TGlyph &glyph)
{
    QPixmap pixmap(nWidth, nHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shift comes before the scaling so that it counts in pixels: a 23 x 23 picture with side
    // 21 shifts by 1 and scales by 0.21, which makes the pen of 8 about 1.7 pixels wide.
    painter.translate((nWidth - nSide) / 2.0, (nHeight - nSide) / 2.0);
    painter.scale(nSide / 100.0, nSide / 100.0);
    painter.setPen(QPen(colour, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    glyph(painter);
    return pixmap;
}

void EnvelopeGlyph(QPainter &painter, const QRectF &body)
{
    painter.drawRoundedRect(body, body.height() * 0.12, body.height() * 0.12);
    const qreal nInset = body.width() * 0.05;
    const qreal nFlapTop = body.top() + body.height() * 0.1;
    painter.drawPolyline(QPolygonF{QPointF(body.left() + nInset, nFlapTop),
                                   QPointF(body.center().x(), body.top() + body.height() * 0.6),
                                   QPointF(body.right() - nInset, nFlapTop)});
}

void PaperClipGlyph(QPainter &painter)
{
    QPainterPath path;
    path.moveTo(70, 30);
    path.lineTo(34, 66);
    path.cubicTo(24, 76, 40, 92, 50, 82);
    path.lineTo(84, 46);
    path.cubicTo(100, 30, 76, 6, 60, 22);
    path.lineTo(20, 62);
    painter.drawPath(path);
}

void HandsetGlyph(QPainter &painter)
{
    QPainterPath path;
    path.moveTo(22, 14);
    path.cubicTo(10, 24, 20, 60, 42, 76);
    path.cubicTo(58, 88, 76, 92, 84, 80);
    // Twice the width of GlyphPicture's pen, with the colour taken from the current pen so that
    // the caller's choice carries over.
    painter.setPen(QPen(painter.pen().color(), 16, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path);
}

QPixmap KeyPicture(const QString &sKey, int nWidth, int nHeight, const QColor &colour)
{
    QPixmap pixmap(nWidth, nHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(3, 3, nWidth - 6, nHeight - 6), 6, 6);
    // Text is drawn with the pen, which was off to leave the square without an outline.
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Open Sans"), 16, QFont::Bold));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, sKey);
    return pixmap;
}
