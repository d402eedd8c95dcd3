#pragma once

#include <QColor>
#include <QPixmap>

#include <functional>

class QPainter;
class QRectF;

// Pictures drawn in code: a glyph on a 100 x 100 grid with a round pen of the
// given colour.
using TGlyph = std::function<void(QPainter &)>;

// The glyph centred in a w x h picture, in a square of nSide pixels.
QPixmap GlyphPicture(int nWidth, int nHeight, int nSide, const QColor &colour, const TGlyph &glyph);

// An envelope filling the rectangle: its body and its flap.
void EnvelopeGlyph(QPainter &painter, const QRectF &body);

// A paper clip lying from the lower left to the upper right: an attachment.
void PaperClipGlyph(QPainter &painter);

// A telephone handset, the glyph of dialling and answering.
void HandsetGlyph(QPainter &painter);

// A dial-pad key: its character in white on a rounded square of the colour.
QPixmap KeyPicture(const QString &sKey, int nWidth, int nHeight, const QColor &colour);
