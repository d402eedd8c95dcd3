/*
 * Paints the small square images of the leads list and hands them out as maps from image number to
 * pixmap. Both sets start from the contacts' images and add or replace numbers of their own, so a
 * number set here wins over the same one there. Tile draws each image as a rounded box with a
 * centred white sign; the sets differ in size, colour and sign.
 */
#include "crm/sales/leads/LeadsImages.h"

#include "crm/contacts/ContactsImages.h"

#include <QPainter>

namespace {

const QColor clGrey(0x7A, 0x7A, 0x7A);
const QColor clLight(0xC8, 0xC8, 0xC8);
const QColor clAccent(0xE6, 0x75, 0x29);
const QColor clBlue(0x2F, 0x6F, 0xB0);
const QColor clGreen(0x1E, 0xA0, 0x46);
const QColor clRed(0xD9, 0x3B, 0x30);

QPixmap Tile(int nSide, int nBox, const QColor &fill, const QString &sText)
{
    // A 44 pixel tile is 47 high. The box is placed by the side alone, with a margin of (44 - 32)
    // / 2 = 6, so the three extra rows stay transparent at the bottom.
    QPixmap pixmap(nSide, nSide + (nSide == 44 ? 3 : 0));
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    const int nMargin = (nSide - nBox) / 2;
    const QRect box(nMargin, nMargin, nBox, nBox);
    p.drawRoundedRect(box, 5, 5);
    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(nSide == 44 ? 12 : 11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, sText);
    return pixmap;
}

QMap<int, QPixmap> PaintEntryImages()
{
    QMap<int, QPixmap> images = ContactsEntryImages();
    // The signs go through fromUtf8 because some lie outside ASCII. A 27 pixel box in a 29 pixel
    // tile leaves a margin of 1.
    const auto entry = [](const QColor &fill, const char *sText) { return Tile(29, 27, fill, QString::fromUtf8(sText)); };
    images[23] = entry(clBlue, "P");
    images[24] = entry(clBlue, "S");
    images[25] = entry(clBlue, "F");
    images[26] = entry(clBlue, "E");
    images[27] = entry(clLight, "▲");
    images[28] = entry(clAccent, "▲");
    images[29] = entry(clLight, "$");
    images[30] = entry(clBlue, "$");
    images[31] = entry(clGreen, "$");
    images[32] = entry(clRed, "$");
    return images;
}

QMap<int, QPixmap> PaintActionImages()
{
    QMap<int, QPixmap> images = ContactsActionImages();
    const auto action = [](const QColor &fill, const char *sText) { return Tile(44, 32, fill, QString::fromUtf8(sText)); };
    // Images come in pairs: the even or lower number in the plain colour, the next one in the
    // accent colour, or in a lighter red for 150 and 151. Keep both numbers together when adding
    // one.
    images[37] = action(clGrey, "▽");
    images[38] = action(clAccent, "▽");
    images[124] = action(clGrey, "☰");
    images[125] = action(clAccent, "☰");
    images[126] = action(clGrey, "▼");
    images[127] = action(clAccent, "▼");
    images[143] = action(clGrey, "◎");
    images[144] = action(clAccent, "◎");
    images[150] = action(clRed, "−");
    images[151] = action(clRed.lighter(130), "−");
    return images;
}

} // namespace

// Painted once: every page of entries shows them again.
QMap<int, QPixmap> LeadsEntryImages()
{
    // The first call does the painting, so it must come after the GUI application exists, as
    // pixmaps need it.
    static const QMap<int, QPixmap> images = PaintEntryImages();
    return images;
}

QMap<int, QPixmap> LeadsActionImages()
{
    // Returning the map by value is cheap: Qt shares its data, and a caller that changes its copy
    // leaves this one as it is.
    static const QMap<int, QPixmap> images = PaintActionImages();
    return images;
}
