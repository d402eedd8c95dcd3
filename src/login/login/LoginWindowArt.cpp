/*
 * Paints the login window's field backgrounds, close cross and logos with QPainter. Each public
 * function starts from a cleared pixmap, draws on it with fixed pixel coordinates and returns it
 * by value, so nothing is cached between calls. A field background comes as two halves that the
 * caller places side by side; both need the same width and height to meet. The colours are shared
 * constants.
 */
#include "login/login/LoginWindowArt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor fieldFill(0xF1, 0xF3, 0xF6);
const QColor fieldBorder(0xC9, 0xCF, 0xD8);
const QColor glyphColour(0x5B, 0x67, 0x78);
const QColor brandColour(0x1F, 0x4E, 0x8C);

QPixmap Transparent(int nWidth, int nHeight)
{
    // A new QPixmap holds undefined pixels until it is filled, so every drawing here depends on
    // this fill.
    QPixmap pixmap(nWidth, nHeight);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void DrawGlyph(QPainter &painter, LoginWindowArt::FieldGlyph glyph, const QRectF &box)
{
    painter.setPen(QPen(glyphColour, 2));
    painter.setBrush(Qt::NoBrush);
    const QPointF c = box.center();
    switch (glyph) {
    case LoginWindowArt::FieldGlyph::None:
        break;
    case LoginWindowArt::FieldGlyph::User:
        painter.drawEllipse(QPointF(c.x(), c.y() - 5), 5, 5);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 0
        // to 180 * 16 is the upper half of the ellipse: the shoulders here, the shackle of the
        // padlock below.
        painter.drawArc(QRectF(c.x() - 9, c.y() + 2, 18, 14), 0, 180 * 16);
        break;
    case LoginWindowArt::FieldGlyph::Password:
        painter.drawRoundedRect(QRectF(c.x() - 8, c.y() - 2, 16, 12), 2, 2);
        painter.drawArc(QRectF(c.x() - 5, c.y() - 11, 10, 14), 0, 180 * 16);
        break;
    case LoginWindowArt::FieldGlyph::Host:
        painter.drawEllipse(c, 9, 9);
        painter.drawEllipse(c, 4, 9);
        painter.drawLine(QPointF(c.x() - 9, c.y()), QPointF(c.x() + 9, c.y()));
        break;
    }
}

} // namespace

QPixmap LoginWindowArt::FieldHalf(bool bLeft, FieldGlyph glyph, int nWidth, int nHeight)
{
    QPixmap pixmap = Transparent(nWidth, nHeight);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The rounded ends lie outside the other half, so the halves join seamlessly.
    const QRectF whole = bLeft ? QRectF(1, 1, nWidth * 2 - 2, nHeight - 2)
                               : QRectF(-nWidth + 1, 1, nWidth * 2 - 2, nHeight - 2);
    // With nWidth 100 the left half draws a shape from x = 1 to 199 and the right half one from
    // -99 to 99. Each pixmap clips it at its inner edge, leaving a straight cut.
    painter.setPen(QPen(fieldBorder, 1));
    painter.setBrush(fieldFill);
    painter.drawRoundedRect(whole, 8, 8);
    if (bLeft && glyph != FieldGlyph::None) {
        DrawGlyph(painter, glyph, QRectF(8, 0, 40, nHeight));
        // DrawGlyph leaves its own thicker pen set, so the border pen is set again for the divider
        // at x = 52, just right of the glyph's box, which ends at 48.
        painter.setPen(QPen(fieldBorder, 1));
        painter.drawLine(QPointF(52, 10), QPointF(52, nHeight - 10));
    }
    return pixmap;
}

QPixmap LoginWindowArt::CloseImage(bool bHover)
{
    QPixmap pixmap = Transparent(14, 14);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(bHover ? QColor(0xD9, 0x30, 0x25) : glyphColour, 2));
    painter.drawLine(QPointF(2, 2), QPointF(12, 12));
    painter.drawLine(QPointF(12, 2), QPointF(2, 12));
    return pixmap;
}

QPixmap LoginWindowArt::ProductLogo()
{
    QPixmap pixmap = Transparent(240, 56);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(brandColour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(4, 6, 44, 44));
    QFont mark(QStringLiteral("DejaVu Sans"), 20, QFont::Bold);
    painter.setFont(mark);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(4, 6, 44, 44), Qt::AlignCenter, QStringLiteral("K"));
    QFont title(QStringLiteral("DejaVu Sans"), 22, QFont::Bold);
    painter.setFont(title);
    painter.setPen(brandColour);
    painter.drawText(QRectF(58, 0, 182, 56), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Kyt Agent"));
    return pixmap;
}

QPixmap LoginWindowArt::CorporateLogo(const QString &sName)
{
    constexpr int nWidth = 200;
    QPixmap pixmap = Transparent(nWidth, 28);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"), 11);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    // A long name takes tighter letters, then a smaller type, and at the
    // smallest ends in "…", rather than losing both its ends to the
    // centring; a few pixels stay free on either side.
    constexpr int nTextWidth = nWidth - 12;
    QString sText = sName.toUpper();
    // Letter spacing falls from 3 to 1 first, then the type from 11 to 7 points, so the loop ends
    // after at most six reductions. The metrics are built anew each round because they keep the
    // font they were given, and they measure the capitals, as those are what is drawn.
    while (QFontMetricsF(font, &pixmap).horizontalAdvance(sText) > nTextWidth) {
        if (font.letterSpacing() > 1)
            font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() - 1);
        else if (font.pointSize() > 7)
            font.setPointSize(font.pointSize() - 1);
        else
            break;
    }
    // A text that already fits the 188 pixels comes back unchanged.
    sText = QFontMetricsF(font, &pixmap).elidedText(sText, Qt::ElideRight, nTextWidth);
    painter.setFont(font);
    painter.setPen(glyphColour);
    painter.drawText(QRectF(0, 0, nWidth, 28), Qt::AlignCenter, sText);
    return pixmap;
}
