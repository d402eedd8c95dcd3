/*
 * Draws the datebook's action and state pictures with QPainter and hands them out in maps keyed by
 * image index. Mark and Dot paint single pictures; three functions gather them, two of these
 * mixing in pictures taken from the contacts list or the contact view. Each map is built on the
 * first call and kept in a function static, so the pixmaps, which need a running QGuiApplication,
 * are not made at program start.
 */
#include "crm/datebook/tab/DatebookImages.h"

#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contacts/ContactsImages.h"

#include <QPainter>

namespace DatebookPictures {

const QColor clIdle(0x7A, 0x7A, 0x7A);
const QColor clHover(0xD9, 0x74, 0x00);

// A 44 x 47 action picture: a mark of the given colour on a rounded frame.
QPixmap Mark(const QColor &colour, const QString &sMark, bool bFilled)
{
    QPixmap pixmap(44, 47);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Centred across, as 7 + 30 + 7 = 44, but with 10 pixels left below against 7 above.
    const QRect box(7, 7, 30, 30);
    p.setPen(QPen(colour, 2));
    p.setBrush(bFilled ? colour : QColor(Qt::transparent));
    p.drawRoundedRect(box, 6, 6);
    QFont font(QStringLiteral("Open Sans"));
    // A size in pixels keeps the mark in proportion to the fixed box whatever the screen's
    // resolution.
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(bFilled ? QColor(Qt::white) : colour);
    p.drawText(box, Qt::AlignCenter, sMark);
    return pixmap;
}

QPixmap Dot(const QColor &colour)
{
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // One pixel stays free on each side for the smoothed edge.
    p.drawEllipse(1, 1, 8, 8);
    return pixmap;
}

} // namespace DatebookPictures

using namespace DatebookPictures;

QMap<int, QPixmap> DatebookActionImages()
{
    static const QMap<int, QPixmap> images = [] {
        QMap<int, QPixmap> m;
        const QMap<int, QPixmap> contacts = ContactsActionImages();
        m[0] = contacts.value(0);
        m[1] = contacts.value(1);
        // An nIdle of 49 stores the idle picture at 49 and the hover one at 50.
        const auto pair = [&m](int nIdle, const char *sMark) {
            m[nIdle] = Mark(clIdle, QString::fromUtf8(sMark), false);
            m[nIdle + 1] = Mark(clHover, QString::fromUtf8(sMark), false);
        };
        pair(49, "+");
        pair(147, "✕");
        // Day, month and report: the shown view's picture is the filled one.
        m[55] = Mark(clIdle, QStringLiteral("D"), false);
        m[56] = Mark(clHover, QStringLiteral("D"), true);
        m[57] = Mark(clIdle, QStringLiteral("M"), false);
        m[58] = Mark(clHover, QStringLiteral("M"), true);
        m[152] = Mark(clIdle, QStringLiteral("R"), false);
        m[153] = Mark(clHover, QStringLiteral("R"), true);
        const char *const filters[] = {"✓", "✔", "⊘"};
        for (int n = 0; n < 3; ++n) {
            // n = 2 gives 71 for off and 72 for on; DatebookTab and DatebookHovers reckon with the
            // same indexes.
            m[67 + 2 * n] = Mark(clIdle, QString::fromUtf8(filters[n]), false);
            m[68 + 2 * n] = Mark(clHover, QString::fromUtf8(filters[n]), true);
        }
        return m;
    }();
    return images;
}

QMap<int, QPixmap> DatebookStateImages()
{
    static const QMap<int, QPixmap> images = {
        {2, Dot(QColor(0x1E, 0xA0, 0x46))}, {3, Dot(QColor(0x00, 0x74, 0xD9))}, {4, Dot(QColor(0xD9, 0x3B, 0x30))}};
    return images;
}

QMap<int, QPixmap> DatebookViewActionImages()
{
    static const QMap<int, QPixmap> images = [] {
        QMap<int, QPixmap> m;
        const QMap<int, QPixmap> &contact = ContactViewImages::Actions();
        // Here 49 and 50 are the contact view's pictures, not the plus signs drawn in
        // DatebookActionImages: each map has its own numbering.
        for (const int n : {43, 44, 45, 46, 49, 50})
            m[n] = contact.value(n);
        const auto pair = [&m](int nIdle, const char *sMark) {
            m[nIdle] = Mark(clIdle, QString::fromUtf8(sMark), false);
            m[nIdle + 1] = Mark(clHover, QString::fromUtf8(sMark), false);
        };
        pair(51, "⊘");
        pair(53, "✔");
        pair(154, "↺");
        return m;
    }();
    return images;
}
