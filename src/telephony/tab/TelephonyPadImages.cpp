/*
 * Draws the dial pad's key pictures and the audio panel's round icons, returned in maps keyed by
 * image index. Keys come from KeyPicture in two colours, while the audio icons are a letter or
 * sign in a ring, drawn here.
 */
#include "telephony/tab/TelephonyPadImages.h"

#include "platform/ui/look/GlyphPicture.h"

#include <QPainter>

namespace {

const QColor clKey(0x55, 0x5B, 0x63);
const QColor clKeyPressed(0x2F, 0x6F, 0xB0);
const QColor clMuted(0xD9, 0x3B, 0x30);

// bStruck adds a diagonal from lower left to upper right, in the same colour as the ring and text.
QPixmap Glyph(const QString &sText, const QColor &colour, bool bStruck)
{
    QPixmap pixmap(26, 26);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2));
    painter.drawEllipse(QRectF(2, 2, 22, 22));
    painter.setFont(QFont(QStringLiteral("Open Sans"), 9, QFont::Bold));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, sText);
    if (bStruck)
        painter.drawLine(QPointF(5, 21), QPointF(21, 5));
    return pixmap;
}

} // namespace

QMap<int, QPixmap> DialPadKeyImages(const QString &sKey, int nWidth, int nHeight)
{
    return {{0, KeyPicture(sKey, nWidth, nHeight, clKey)}, {1, KeyPicture(sKey, nWidth, nHeight, clKeyPressed)}};
}

QMap<int, QPixmap> AudioControlImages()
{
    QMap<int, QPixmap> images{{0, Glyph(QStringLiteral("-"), clKey, false)},
                              {1, Glyph(QStringLiteral("+"), clKey, false)}};
    // The order of the letters fixes the indexes: each takes a plain picture and then a struck red
    // one, so M gets 2 and 3 and R ends at 9.
    int nIndex = 2;
    for (const char *sRow : {"M", "S", "D", "R"}) {
        images.insert(nIndex++, Glyph(QString::fromLatin1(sRow), clKey, false));
        images.insert(nIndex++, Glyph(QString::fromLatin1(sRow), clMuted, true));
    }
    return images;
}
