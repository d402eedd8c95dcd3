/*
 * Draws the pictures of the message lists and hands them out as index-to-picture maps or as an
 * icon with two states. Each is made from a small glyph function painted within a square of 100
 * units. The maps and the icon are drawn anew on each call, so a caller should keep what it gets.
 */
#include "offline_messages/tab/pictures/ListPictures.h"

#include "platform/ui/look/GlyphPicture.h"

#include <QPainter>

namespace {

const QColor clIndicator(0x7A, 0x7A, 0x7A);

// Sets its own brush instead of using the pen it is handed, unlike the new-message glyph.
void FoldedGlyph(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(clIndicator);
    painter.drawPolygon(QPolygonF{QPointF(25, 10), QPointF(85, 50), QPointF(25, 90)});
}

void OpenGlyph(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(clIndicator);
    painter.drawPolygon(QPolygonF{QPointF(10, 25), QPointF(90, 25), QPointF(50, 85)});
}

// An envelope with a plus sign at its lower right.
void NewMessageGlyph(QPainter &painter)
{
    EnvelopeGlyph(painter, QRectF(6, 18, 70, 52));
    // The pen's colour goes into the brush before the pen is dropped, so the disc matches the
    // envelope. The white plus comes last, reaching 11 units each way inside the disc's radius of
    // 22.
    painter.setBrush(painter.pen().color());
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(74, 72), 22, 22);
    painter.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(74, 61), QPointF(74, 83));
    painter.drawLine(QPointF(63, 72), QPointF(85, 72));
}

QPixmap NewMessagePicture(const QColor &colour, const QColor &ground)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // An invalid colour means no ground and leaves the picture transparent. A valid one is painted
    // first, so that the envelope lies over it.
    if (ground.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ground);
        painter.drawRoundedRect(QRectF(0, 0, 32, 32), 4, 4);
    }
    painter.drawPixmap(0, 0, GlyphPicture(32, 32, 26, colour, NewMessageGlyph));
    return picture;
}

} // namespace

QIcon PageArrowIcon(bool bNext, int nWidth, int nHeight)
{
    // A triangle pointing left, mirrored for the next arrow.
    const auto glyph = [bNext](QPainter &painter) {
        if (bNext) {
            // Together the two steps map x to 100 - x, moving the tip from 30 to 70.
            painter.translate(100, 0);
            painter.scale(-1, 1);
        }
        painter.setBrush(painter.pen().color());
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(QPolygonF{QPointF(70, 20), QPointF(30, 50), QPointF(70, 80)});
    };
    QIcon icon;
    icon.addPixmap(GlyphPicture(nWidth, nHeight, 12, QColor(0x5A, 0x5A, 0x5A), glyph), QIcon::Normal);
    // With its own disabled picture the icon changes by the button's enabled state, and Qt does
    // not have to derive a greyed one.
    icon.addPixmap(GlyphPicture(nWidth, nHeight, 12, QColor(0xD2, 0xD2, 0xD2), glyph), QIcon::Disabled);
    return icon;
}

QMap<int, QPixmap> GroupIndicatorImages()
{
    return {{0, GlyphPicture(11, 11, 9, clIndicator, FoldedGlyph)}, {1, GlyphPicture(11, 11, 9, clIndicator, OpenGlyph)}};
}

QMap<int, QPixmap> NewMessageImages()
{
    // The keys are the image indexes callers select by; 81 is the picture of 80 on a grey ground.
    return {{79, NewMessagePicture(QColor(0x7A, 0x7A, 0x7A), QColor())},
            {80, NewMessagePicture(QColor(0x2A, 0x74, 0xE7), QColor())},
            {81, NewMessagePicture(QColor(0x2A, 0x74, 0xE7), QColor(0xE3, 0xE3, 0xE3))}};
}
