/*
 * Paints the contacts tab's pictures in code, so no image files are loaded. Tile does the drawing,
 * Entry and Action fix size and margins for it, and the public functions return maps keyed by
 * image index. Entry and strip pictures are kept after the first call, while action and arrow
 * pictures are painted at each call. Pixmaps need a running QGuiApplication, so these functions
 * must not be called during static initialisation.
 */
#include "crm/CRMLook.h"
#include "crm/contacts/ContactsImages.h"

#include <QPainter>

namespace {

// A rounded tile with a short text, the pictures' common shape.
QPixmap Tile(int nWidth, int nHeight, const QRect &box, const QColor &fill, const QColor &ink, const QString &sText,
             int nPoint = 8)
{
    QPixmap pixmap(nWidth, nHeight);
    // A new pixmap holds undefined pixels; without this fill they would show around the rounded
    // box.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(box, 5, 5);
    QFont font(QStringLiteral("Open Sans"));
    // nPoint ends up as a pixel size with three added: the default 8 gives 11 pixels and 12 gives
    // 15.
    font.setPixelSize(nPoint + 3);
    font.setBold(true);
    p.setFont(font);
    // The pen was switched off so that the tile has no outline. Text is drawn with the pen, so it
    // has to be set again here.
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, sText);
    return pixmap;
}

QPixmap Entry(const QColor &fill, const QString &sText)
{
    return Tile(29, 29, QRect(1, 1, 27, 27), fill, Qt::white, sText);
}

QPixmap Action(const QColor &fill, const QString &sText)
{
    return Tile(44, 47, QRect(6, 6, 32, 32), fill, Qt::white, sText, 9);
}

QMap<int, QPixmap> PaintEntryImages()
{
    QMap<int, QPixmap> images;
    const QColor ages[] = {clLight, QColor(0xD9, 0x3B, 0x30), QColor(0xE6, 0x75, 0x29), QColor(0xF0, 0xB4, 0x29),
                           QColor(0x8B, 0xC3, 0x4A), QColor(0x4F, 0x9A, 0xD6), clGrey};
    // Level n sits at index n + 1: level 0 in clLight at 1, level 6 in clGrey at 7.
    for (int n = 0; n <= 6; ++n)
        images[n + 1] = Entry(ages[n], QString::number(n));
    images[9] = Entry(clBlue, QStringLiteral("T"));
    images[8] = Entry(clBlue, QStringLiteral("W"));
    images[10] = Entry(clBlue, QStringLiteral("C"));
    images[11] = Entry(clBlue, QStringLiteral("M"));
    images[14] = Entry(clGreen, QStringLiteral("V"));
    images[15] = Entry(clLight, QStringLiteral("V"));
    images[16] = Entry(clGreen, QStringLiteral("C"));
    images[17] = Entry(clLight, QStringLiteral("C"));
    images[18] = Entry(clLight, QStringLiteral("I"));
    images[19] = Entry(clAccent, QStringLiteral("I"));
    images[20] = Entry(clGrey, QStringLiteral("✎"));
    images[21] = Entry(clAccent, QStringLiteral("✎"));
    return images;
}

QMap<int, QPixmap> PaintStripImages()
{
    QMap<int, QPixmap> images;
    images[2] = Tile(26, 47, QRect(1, 8, 24, 30), clGrey, Qt::white, QStringLiteral("‹"), 12);
    images[3] = Tile(26, 47, QRect(1, 8, 24, 30), clAccent, Qt::white, QStringLiteral("‹"), 12);
    // Four pictures per view: n = 0 takes 4 to 7 with the text 1, n = 9 takes 40 to 43 with the
    // text 10. The asterisk marks the modified state.
    for (int n = 0; n < 10; ++n) {
        const QString sNumber = QString::number(n + 1);
        images[4 + 4 * n] = Tile(26, 47, QRect(1, 8, 24, 30), clLight, clGrey, sNumber);
        images[5 + 4 * n] = Tile(26, 47, QRect(1, 8, 24, 30), clLight, clAccent, sNumber + QLatin1Char('*'));
        images[6 + 4 * n] = Tile(26, 47, QRect(1, 8, 24, 30), clAccent, Qt::white, sNumber);
        images[7 + 4 * n] = Tile(26, 47, QRect(1, 8, 24, 30), clAccent, Qt::white, sNumber + QLatin1Char('*'));
    }
    return images;
}

} // namespace

// Painted once: every page of entries and every strip shows them again.
QMap<int, QPixmap> ContactsEntryImages()
{
    static const QMap<int, QPixmap> images = PaintEntryImages();
    return images;
}

QMap<int, QPixmap> ContactsActionImages()
{
    QMap<int, QPixmap> images;
    images[0] = Action(clGrey, QStringLiteral("⟳"));
    images[1] = Action(clAccent, QStringLiteral("⟳"));
    images[35] = Action(clGrey, QStringLiteral("+"));
    images[36] = Action(clAccent, QStringLiteral("+"));
    const QString marks[] = {QStringLiteral("H"), QStringLiteral("V"), QStringLiteral("C"), QStringLiteral("I")};
    // Each toggle has its off picture at an odd index and its on picture right behind it: n = 0
    // gives 59 and 60, n = 3 gives 65 and 66.
    for (int n = 0; n < 4; ++n) {
        images[59 + 2 * n] = Action(clLight, marks[n]);
        images[60 + 2 * n] = Action(clAccent, marks[n]);
    }
    return images;
}

QMap<int, QPixmap> ContactsPageArrowImages(bool bNext)
{
    const QString sArrow = bNext ? QStringLiteral("›") : QStringLiteral("‹");
    return {{0, Tile(24, 24, QRect(2, 2, 20, 20), clLight, Qt::white, sArrow, 12)},
            {1, Tile(24, 24, QRect(2, 2, 20, 20), clAccent, Qt::white, sArrow, 12)}};
}

QMap<int, QPixmap> ContactsStripImages()
{
    static const QMap<int, QPixmap> images = PaintStripImages();
    return images;
}
