/*
 * Draws the proposals tab's pictures in code, as signs with or without a coloured tile behind
 * them, and hands them out in maps keyed by image index. Each map is built on the first call and
 * kept in a function static, so later calls return the same pictures without drawing again.
 * QPixmap needs the application object, so these functions must not be called before it exists.
 */
#include "crm/proposals/ProposalsImages.h"

#include "crm/contacts/ContactsImages.h"

#include <QPainter>

namespace {

// An invalid fill colour means no tile: the sign is then drawn in grey on a transparent ground
// instead of in white.
QPixmap Glyph(QSize size, const QColor &fill, const QString &sText, int nPixels)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The box is square on the width, so in a 44 x 47 picture the lowest three pixel rows stay
    // empty. With a fill it shrinks by 6 on each side, to a 32 x 32 tile.
    QRect box(0, 0, size.width(), size.width());
    if (fill.isValid()) {
        box.adjust(6, 6, -6, -6);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(box, 5, 5);
    }
    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(nPixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(fill.isValid() ? QColor(Qt::white) : QColor(0x7A, 0x7A, 0x7A));
    p.drawText(box, Qt::AlignCenter, sText);
    return pixmap;
}

} // namespace

QMap<int, QPixmap> ProposalsActionImages()
{
    static const QMap<int, QPixmap> images = [] {
        // Starting from the contacts' map keeps its indexes; 132 and 133 are set afterwards and
        // would replace entries of the same number.
        QMap<int, QPixmap> v = ContactsActionImages();
        v[132] = Glyph({44, 47}, QColor(0x7A, 0x7A, 0x7A), QStringLiteral("+"), 18);
        v[133] = Glyph({44, 47}, QColor(0xE6, 0x75, 0x29), QStringLiteral("+"), 18);
        return v;
    }();
    return images;
}

QMap<int, QPixmap> ProposalsSearchToggleImages()
{
    static const QMap<int, QPixmap> images = [] {
        return QMap<int, QPixmap>{{0, Glyph({20, 20}, QColor(), QStringLiteral("▾"), 14)},
                                  {1, Glyph({20, 20}, QColor(), QStringLiteral("▸"), 14)}};
    }();
    return images;
}

QMap<int, QPixmap> ProposalViewSideImages()
{
    static const QMap<int, QPixmap> images = [] {
        const std::pair<int, const char *> pages[] = {{50, "☰"}, {52, "P"}, {54, "E"}, {56, "$"}};
        QMap<int, QPixmap> v;
        for (const auto &[nIndex, sSign] : pages) {
            // Each page takes two neighbouring indexes, grey at rest and blue when shown: 52 and
            // 53 for "P".
            v[nIndex] = Glyph({50, 50}, QColor(0x7A, 0x7A, 0x7A), QString::fromUtf8(sSign), 18);
            v[nIndex + 1] = Glyph({50, 50}, QColor(0x2F, 0x6F, 0xB0), QString::fromUtf8(sSign), 18);
        }
        return v;
    }();
    return images;
}

QMap<int, QPixmap> ProposalCardBrandImages()
{
    static const QMap<int, QPixmap> images = [] {
        const std::pair<const char *, QColor> brands[] = {{"AX", QColor(0x2E, 0x77, 0xBB)}, {"VI", QColor(0x1A, 0x1F, 0x71)},
                                                          {"MC", QColor(0xEB, 0x00, 0x1B)}, {"DC", QColor(0x00, 0x79, 0xBE)},
                                                          {"HC", QColor(0xB3, 0x13, 0x1B)}};
        QMap<int, QPixmap> v;
        for (int n = 0; n < 5; ++n) {
            QPixmap card(24, 19);
            card.fill(Qt::transparent);
            QPainter p(&card);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(brands[n].second);
            p.drawRoundedRect(QRectF(0.5, 1.5, 23, 16), 3, 3);
            QFont font(QStringLiteral("Open Sans"));
            font.setPixelSize(9);
            font.setBold(true);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(QRect(0, 1, 24, 17), Qt::AlignCenter, QString::fromLatin1(brands[n].first));
            // The order of the brands array decides the index: "AX" at n = 0 goes to 4 and "HC" at
            // n = 4 to 8.
            v[4 + n] = card;
        }
        return v;
    }();
    return images;
}
