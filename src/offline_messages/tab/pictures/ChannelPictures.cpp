/*
 * Draws a channel's picture from a table that pairs a colour with a glyph function and a name. The
 * public functions check the channel number first, then index the table with it. The glyph
 * functions draw within a square of 100 units using the pen they are handed, so one glyph serves
 * each size asked for.
 */
#include "offline_messages/tab/pictures/ChannelPictures.h"

#include "platform/ui/look/GlyphPicture.h"

#include <QPainter>

#include <array>

namespace {

void Envelope(QPainter &p)
{
    EnvelopeGlyph(p, QRectF(8, 20, 84, 60));
}

// A mobile phone with a text on its screen.
void Phone(QPainter &p)
{
    p.drawRoundedRect(QRectF(26, 6, 48, 88), 10, 10);
    p.drawLine(QPointF(44, 82), QPointF(56, 82));
    // The brush is set only after the outline, so the body stays hollow and just the three dots,
    // centred at 38, 50 and 62, are filled.
    p.setBrush(p.pen().color());
    for (int n = 0; n < 3; ++n)
        p.drawEllipse(QPointF(38 + 12 * n, 44), 4.5, 4.5);
}

void Form(QPainter &p)
{
    p.drawRoundedRect(QRectF(18, 6, 64, 88), 6, 6);
    p.drawRect(QRectF(28, 22, 12, 12));
    p.drawLine(QPointF(48, 28), QPointF(72, 28));
    p.drawRect(QRectF(28, 46, 12, 12));
    p.drawLine(QPointF(48, 52), QPointF(72, 52));
    p.drawLine(QPointF(28, 76), QPointF(72, 76));
}

// Two brackets around a slash: a service speaking to a service.
void WebService(QPainter &p)
{
    p.drawPolyline(QPolygonF{QPointF(30, 22), QPointF(8, 50), QPointF(30, 78)});
    p.drawPolyline(QPolygonF{QPointF(70, 22), QPointF(92, 50), QPointF(70, 78)});
    p.drawLine(QPointF(58, 16), QPointF(42, 84));
}

// Leaves the painter with a white pen, so a caller needing the old colour must read it beforehand.
void Letter(QPainter &p, const QString &sLetter)
{
    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(70);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 4, 100, 100), Qt::AlignCenter, sLetter);
}

// A letter in white on a filled rounded square of the pen's colour.
void LetterTile(QPainter &p, const QString &sLetter)
{
    // The colour has to be read before the pen is switched off, since setting NoPen replaces the
    // pen with a default black one.
    const QColor colour = p.pen().color();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(6, 6, 88, 88), 20, 20);
    Letter(p, sLetter);
}

void Camera(QPainter &p)
{
    p.drawRoundedRect(QRectF(10, 10, 80, 80), 24, 24);
    p.drawEllipse(QPointF(50, 50), 18, 18);
    // Filling starts here, after the body and the lens, which would otherwise be painted solid.
    p.setBrush(p.pen().color());
    p.drawEllipse(QPointF(72, 28), 5, 5);
}

void Question(QPainter &p)
{
    p.drawEllipse(QRectF(10, 10, 80, 80));
    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(56);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 2, 100, 100), Qt::AlignCenter, QStringLiteral("?"));
}

struct TChannelLook {
    QColor colour;
    TGlyph glyph;
    const char *sName;
};

// The position is the stored channel number less one, so channel 5 finds PBX at index 4.
// Reordering the rows would change the look of stored messages; a new channel goes at the end. The
// lambdas bind the letter that LetterTile needs besides the painter.
const std::array<TChannelLook, 8> &Looks()
{
    static const std::array<TChannelLook, 8> looks{{
        {QColor(0x2A, 0x74, 0xE7), Envelope, "Email"},
        {QColor(0x1E, 0x9E, 0x55), Phone, "SMS"},
        {QColor(0xE0, 0x8A, 0x1E), Form, "Formulário"},
        {QColor(0x7A, 0x4F, 0xB5), WebService, "WS"},
        {QColor(0x16, 0x91, 0x8E), HandsetGlyph, "PBX"},
        {QColor(0x3B, 0x59, 0x98), [](QPainter &p) { LetterTile(p, QStringLiteral("f")); }, "Facebook"},
        {QColor(0x1D, 0xA1, 0xF2), [](QPainter &p) { LetterTile(p, QStringLiteral("t")); }, "Twitter"},
        {QColor(0xC1, 0x35, 0x84), Camera, "Instagram"},
    }};
    return looks;
}

// Must hold before the table is indexed: channel 0 would become -1, wrap to a huge index, and the
// array's operator does not check its range.
bool Known(int nChannel)
{
    return nChannel >= 1 && nChannel <= static_cast<int>(Looks().size());
}

} // namespace

namespace ChannelPictures {

QPixmap Of(int nChannel, int nSide)
{
    if (!Known(nChannel))
        return {};
    const TChannelLook &look = Looks()[static_cast<std::size_t>(nChannel - 1)];
    return GlyphPicture(nSide, nSide, nSide, look.colour, look.glyph);
}

QPixmap None(int nSide)
{
    return GlyphPicture(nSide, nSide, nSide, QColor(0xBB, 0xBB, 0xBB), Question);
}

QString Name(int nChannel)
{
    // The names are read as UTF-8 because "Formulário" holds a character outside ASCII.
    return Known(nChannel) ? QString::fromUtf8(Looks()[static_cast<std::size_t>(nChannel - 1)].sName) : QString();
}

} // namespace ChannelPictures
