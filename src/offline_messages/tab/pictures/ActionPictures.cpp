#include "offline_messages/tab/pictures/ActionPictures.h"

#include "platform/ui/look/GlyphPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The action images are as high as their captions' line with its margins,
// and narrow enough to leave each caption its room before the next image.
constexpr int nActionWidth = 20;
constexpr int nActionHeight = 28;
constexpr int nGlyph = 18;
constexpr int nSide = 24;
const QColor clAction(0x7A, 0x7A, 0x7A);

// A curved arrow from the right, its head to the left; mirrored it forwards.
void ReplyGlyph(QPainter &painter)
{
    QPainterPath tail;
    tail.moveTo(88, 82);
    tail.cubicTo(84, 46, 60, 38, 22, 40);
    painter.drawPath(tail);
    painter.drawPolyline(QPolygonF{QPointF(42, 18), QPointF(18, 40), QPointF(42, 62)});
}

void ForwardGlyph(QPainter &painter)
{
    painter.translate(100, 0);
    painter.scale(-1, 1);
    ReplyGlyph(painter);
}

// A waste bin: its lid with a handle, its body with two grooves.
void DeleteGlyph(QPainter &painter)
{
    painter.drawLine(QPointF(16, 24), QPointF(84, 24));
    painter.drawPolyline(QPolygonF{QPointF(38, 24), QPointF(40, 12), QPointF(60, 12), QPointF(62, 24)});
    painter.drawPolyline(QPolygonF{QPointF(24, 24), QPointF(30, 88), QPointF(70, 88), QPointF(76, 24)});
    painter.drawLine(QPointF(43, 40), QPointF(44, 74));
    painter.drawLine(QPointF(57, 40), QPointF(56, 74));
}

// Two links of a chain, the sign of joining the message to another system.
void IntegrationGlyph(QPainter &painter)
{
    painter.translate(50, 50);
    painter.rotate(-45);
    painter.drawRoundedRect(QRectF(-46, -16, 52, 32), 16, 16);
    painter.drawRoundedRect(QRectF(-6, -16, 52, 32), 16, 16);
}

// An exclamation mark in a circle.
void ImportantGlyph(QPainter &painter)
{
    painter.drawEllipse(QRectF(10, 10, 80, 80));
    painter.drawLine(QPointF(50, 28), QPointF(50, 56));
    painter.drawPoint(QPointF(50, 72));
}

const QColor clResting(0xC8, 0xC8, 0xC8);
// The marks stand 23 to 34 apart: narrower than the closest gap.
constexpr int nMarkWidth = 20;
constexpr int nMarkGlyph = 16;

} // namespace

namespace ActionPictures {

QPixmap StateMark(TStateMark tMark, bool bHolds)
{
    switch (tMark) {
    case TStateMark::Attachment:
        return GlyphPicture(nMarkWidth, nSide, nMarkGlyph, bHolds ? QColor(0x2A, 0x74, 0xE7) : clResting, PaperClipGlyph);
    case TStateMark::Important:
        return GlyphPicture(nMarkWidth, nSide, nMarkGlyph, bHolds ? QColor(0xE0, 0x8A, 0x1E) : clResting, ImportantGlyph);
    case TStateMark::Deleted: break;
    }
    return GlyphPicture(nMarkWidth, nSide, nMarkGlyph, bHolds ? QColor(0xC0, 0x39, 0x2B) : clResting, DeleteGlyph);
}

QPixmap Reply()
{
    return GlyphPicture(nActionWidth, nActionHeight, nGlyph, clAction, ReplyGlyph);
}

QPixmap Forward()
{
    return GlyphPicture(nActionWidth, nActionHeight, nGlyph, clAction, ForwardGlyph);
}

QPixmap Delete()
{
    return GlyphPicture(nActionWidth, nActionHeight, nGlyph, clAction, DeleteGlyph);
}

QPixmap Integration(bool bOn)
{
    return GlyphPicture(nSide, nSide, 20, bOn ? QColor(0x2A, 0x74, 0xE7) : clResting, IntegrationGlyph);
}

QPixmap Separator()
{
    QPixmap picture(2, nSide);
    picture.fill(QColor(0xDC, 0xDC, 0xDC));
    return picture;
}

} // namespace ActionPictures
