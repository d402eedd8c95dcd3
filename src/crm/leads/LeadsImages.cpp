/*
 * Paints the leads' tiles on top of the contacts' image maps, one map for entries and one for
 * actions. Each map is painted at the first call and kept in a static, so the Qt application
 * object must exist by then.
 */
#include "crm/leads/LeadsImages.h"

#include "crm/CRMLook.h"
#include "crm/contacts/ContactsImages.h"

#include <QPainter>

namespace {

// Centres the box by halving what is left: side 29 with box 27 gives a margin of 1, side 44 with
// box 32 gives 6. A 44 tile is 47 high, and the three extra rows at the bottom stay transparent.
QPixmap LeadTile(int nSide, int nBox, const QColor &fill, const QString &sText)
{
    QPixmap pixmap(nSide, nSide + (nSide == 44 ? 3 : 0));
    // A new pixmap holds undefined pixels, so it must be cleared before painting.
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

QMap<int, QPixmap> PaintLeadEntryImages()
{
    // Starts from the contacts' pictures; an index assigned below replaces one already there.
    QMap<int, QPixmap> images = ContactsEntryImages();
    const auto entry = [](const QColor &fill, const char *sText) { return LeadTile(29, 27, fill, QString::fromUtf8(sText)); };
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
    // The signs are not ASCII, so the literals are read as UTF-8.
    const auto action = [](const QColor &fill, const char *sText) { return LeadTile(44, 32, fill, QString::fromUtf8(sText)); };
    images[37] = action(clGrey, "▽");
    images[38] = action(clAccent, "▽");
    images[39] = action(clBlue, "▽");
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
    static const QMap<int, QPixmap> images = PaintLeadEntryImages();
    return images;
}

QMap<int, QPixmap> LeadsActionImages()
{
    static const QMap<int, QPixmap> images = PaintActionImages();
    return images;
}
