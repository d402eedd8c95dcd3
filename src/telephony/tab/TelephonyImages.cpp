/*
 * Draws the telephony tab's button pictures in code and returns them in maps keyed by image index.
 * Small glyph functions paint strokes with the pen they are given, on coordinates within a 100 by
 * 100 square centred on (50, 50). Action and RingButton pass such a glyph to GlyphPicture with a
 * colour and a size and place the result in a cell. The two public functions at the end pair
 * glyphs with colours and fix the index of each picture, which the code showing them relies on.
 */
#include "telephony/tab/TelephonyImages.h"

#include "platform/ui/look/GlyphPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace {

const QColor clNormal(0x55, 0x5B, 0x63);
const QColor clHover(0x2F, 0x6F, 0xB0);
const QColor clPressed(0x1D, 0x4A, 0x7A);
const QColor clDial(0x1E, 0xA0, 0x46);
const QColor clHangup(0xD9, 0x3B, 0x30);

// The action bar's pictures sit in the top 44 x 44 of their 44 x 47 cell,
// as the bar is 44 high.
QPixmap Action(const QColor &colour, const TGlyph &glyph)
{
    QPixmap pixmap(44, 47);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.drawPixmap(0, 0, GlyphPicture(44, 44, 26, colour, glyph));
    return pixmap;
}

// Fills with the pen's colour, so a disc matches the strokes around it. The saved state gives the
// caller its pen and brush back for further drawing.
void FilledDisc(QPainter &p, const QRectF &rect)
{
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawEllipse(rect);
    p.restore();
}

// The two points must differ, as the direction is divided by their distance. d is the unit vector
// along the shaft and n is at right angles to it: from (14, 50) to (86, 50) d is (1, 0) and n is
// (0, 1), so the barbs run from the tip back to (70, 64) and (70, 36).
void Arrow(QPainter &p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    p.drawLine(to, to - d * 16 + n * 14);
    p.drawLine(to, to - d * 16 - n * 14);
}

void AutoAnswer(QPainter &p)
{
    p.drawEllipse(QRectF(8, 8, 84, 84));
    p.drawPolyline(QPolygonF{QPointF(30, 72), QPointF(50, 26), QPointF(70, 72)});
    p.drawLine(QPointF(37, 56), QPointF(63, 56));
}

void DoNotDisturb(QPainter &p)
{
    p.drawEllipse(QRectF(8, 8, 84, 84));
    p.drawLine(QPointF(28, 50), QPointF(72, 50));
}

void Hold(QPainter &p)
{
    // Takes the colour from the current pen before replacing it, so the thicker bars still follow
    // the look being drawn.
    p.setPen(QPen(p.pen().color(), 16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 22), QPointF(36, 78));
    p.drawLine(QPointF(64, 22), QPointF(64, 78));
}

void PaintRecord(QPainter &p)
{
    p.drawEllipse(QRectF(8, 8, 84, 84));
    FilledDisc(p, QRectF(30, 30, 40, 40));
}

void BlindTransfer(QPainter &p)
{
    Arrow(p, QPointF(14, 50), QPointF(86, 50));
}

void AttendedTransfer(QPainter &p)
{
    Arrow(p, QPointF(14, 66), QPointF(86, 66));
    FilledDisc(p, QRectF(38, 14, 24, 24));
}

void SwappedTransfer(QPainter &p)
{
    Arrow(p, QPointF(14, 32), QPointF(86, 32));
    Arrow(p, QPointF(86, 68), QPointF(14, 68));
}

void Conference(QPainter &p)
{
    for (const QRectF &rect : {QRectF(10, 56, 24, 24), QRectF(38, 20, 24, 24), QRectF(66, 56, 24, 24)})
        FilledDisc(p, rect);
}

void Spy(QPainter &p)
{
    QPainterPath eye;
    eye.moveTo(8, 50);
    eye.quadTo(50, 6, 92, 50);
    eye.quadTo(50, 94, 8, 50);
    p.drawPath(eye);
    FilledDisc(p, QRectF(38, 38, 24, 24));
}

void VoiceMail(QPainter &p)
{
    p.drawEllipse(QRectF(8, 34, 32, 32));
    p.drawEllipse(QRectF(60, 34, 32, 32));
    p.drawLine(QPointF(24, 66), QPointF(76, 66));
}

void Speaker(QPainter &p)
{
    p.drawPolygon(QPolygonF{QPointF(12, 38), QPointF(30, 38), QPointF(52, 18), QPointF(52, 82), QPointF(30, 62),
                            QPointF(12, 62)});
    // Qt counts arc angles in sixteenths of a degree. Starting at -50 and spanning 100 degrees
    // centres both waves on the right-hand side, away from the speaker.
    p.drawArc(QRectF(48, 30, 30, 40), -50 * 16, 100 * 16);
    p.drawArc(QRectF(46, 16, 46, 68), -50 * 16, 100 * 16);
}

void Route(QPainter &p)
{
    p.drawLine(QPointF(14, 50), QPointF(44, 50));
    Arrow(p, QPointF(44, 50), QPointF(84, 20));
    Arrow(p, QPointF(44, 50), QPointF(84, 80));
}

void DialPad(QPainter &p)
{
    // Discs of 20 start at 12, 40 and 68 and the last ends at 88, which leaves a margin of 12 on
    // both sides.
    for (int nRow = 0; nRow < 3; ++nRow)
        for (int nColumn = 0; nColumn < 3; ++nColumn)
            FilledDisc(p, QRectF(12 + nColumn * 28, 12 + nRow * 28, 20, 20));
}

void HangupHandset(QPainter &p)
{
    // Moving the origin to (50, 50) and back makes the handset turn about the centre of the
    // square; a bare rotation would swing it around the corner.
    p.translate(50, 50);
    p.rotate(135);
    p.translate(-50, -50);
    HandsetGlyph(p);
}

void MicMuted(QPainter &p)
{
    p.drawRoundedRect(QRectF(36, 8, 28, 50), 14, 14);
    // The lower half of an ellipse whose lowest point is (50, 74), exactly where the stem starts.
    p.drawArc(QRectF(22, 30, 56, 44), 180 * 16, 180 * 16);
    p.drawLine(QPointF(50, 74), QPointF(50, 90));
    p.drawLine(QPointF(14, 14), QPointF(86, 86));
}

void Gear(QPainter &p)
{
    p.drawEllipse(QRectF(32, 32, 36, 36));
    // Set after the hub is drawn, so the thick flat pen applies to the teeth alone.
    p.setPen(QPen(p.pen().color(), 14, Qt::SolidLine, Qt::FlatCap));
    for (int nTooth = 0; nTooth < 8; ++nTooth) {
        // Saved and restored for each tooth, otherwise the rotations would add up: the third tooth
        // has to stand at 90 degrees, not at 0 + 45 + 90. Teeth reach from 26 to 42 units off the
        // centre.
        p.save();
        p.translate(50, 50);
        p.rotate(nTooth * 45);
        p.drawLine(QPointF(0, -26), QPointF(0, -42));
        p.restore();
    }
}

// A rounded button of the ringing panel with a handset.
QPixmap RingButton(const QColor &colour, const TGlyph &glyph)
{
    QPixmap pixmap(121, 30);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The half-pixel inset ends the shape at 120.5 by 29.5, so its smoothed edge stays inside the
    // 121 by 30 picture.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 120, 29), 6, 6);
    painter.drawPixmap(0, 0, GlyphPicture(121, 30, 22, Qt::white, glyph));
    return pixmap;
}

} // namespace

// The map is sparse, with gaps such as 35 to 72. Ranges must not overlap, because a later insert
// silently replaces the picture already held at that index.
QMap<int, QPixmap> TelephonyActionImages()
{
    QMap<int, QPixmap> images;
    // Buttons with a normal and a hover look, and those that also have a pressed one.
    const auto two = [&](int nFirst, const TGlyph &glyph) {
        images.insert(nFirst, Action(clNormal, glyph));
        images.insert(nFirst + 1, Action(clHover, glyph));
    };
    // Builds on the two-look helper and adds the third index: three(8, ...) fills 8, 9 and 10, so
    // the next button starts at 11.
    const auto three = [&](int nFirst, const TGlyph &glyph) {
        two(nFirst, glyph);
        images.insert(nFirst + 2, Action(clPressed, glyph));
    };
    two(0, AutoAnswer);
    two(2, DoNotDisturb);
    two(4, Hold);
    two(6, PaintRecord);
    three(8, BlindTransfer);
    three(11, AttendedTransfer);
    three(14, SwappedTransfer);
    three(17, Conference);
    two(20, VoiceMail);
    three(22, Speaker);
    three(25, Route);
    three(28, DialPad);
    // Dial and hang-up keep their own green and red instead of the grey and blue looks.
    // darker(125) divides the brightness by 1.25, to 80 percent.
    images.insert(31, Action(clDial, HandsetGlyph));
    images.insert(32, Action(clDial.darker(125), HandsetGlyph));
    images.insert(33, Action(clHangup, HangupHandset));
    images.insert(34, Action(clHangup.darker(125), HangupHandset));
    two(73, Gear);
    two(138, MicMuted);
    // The same glyph as at 6 and 7, in the hang-up red.
    images.insert(145, Action(clHangup, PaintRecord));
    images.insert(146, Action(clHangup.darker(125), PaintRecord));
    three(159, Spy);
    return images;
}

QMap<int, QPixmap> TelephonyRingingImages()
{
    // The darker picture comes first in each pair here, the reverse of the dial and hang-up pairs
    // of the action bar.
    return {{0, RingButton(clDial.darker(115), HandsetGlyph)},
            {1, RingButton(clDial, HandsetGlyph)},
            {2, RingButton(clHangup.darker(115), HangupHandset)},
            {3, RingButton(clHangup, HangupHandset)}};
}
