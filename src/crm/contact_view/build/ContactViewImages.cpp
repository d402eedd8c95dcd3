/*
 * Paints the contact view's small pictures in code as coloured rounded tiles with a white sign,
 * kept under image indexes. Each public function holds its pictures in a local static: the first
 * call paints them, and later calls return a reference to the same ones. Because that painting
 * uses QPixmap, the first call must come after the GUI application object exists. Tile draws a
 * single look, and AddPair turns one colour into a resting and a lighter picture. The side bar
 * picks its two colours itself, while the counters and grid actions have one look each.
 */
#include "crm/CRMLook.h"
#include "crm/contact_view/build/ContactViewImages.h"

#include <QPainter>

#include <array>
#include <functional>

namespace {

// A rounded tile with a short sign in the middle of a w x h picture.
QPixmap Tile(int nWidth, int nHeight, int nSide, const QColor &fill, const QString &sSign)
{
    // A new QPixmap holds undefined pixels, so it is cleared to transparent before the tile is
    // drawn; otherwise the margin around the tile would show garbage.
    QPixmap pixmap(nWidth, nHeight);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // Half of what the side leaves free goes before the tile: 23 x 23 with side 19 puts it at 2,
    // 2.
    const QRect box((nWidth - nSide) / 2, (nHeight - nSide) / 2, nSide, nSide);
    p.drawRoundedRect(box, nSide / 6.0, nSide / 6.0);
    QFont font(QStringLiteral("Open Sans"));
    // Integer arithmetic, multiplied before dividing: side 19 gives 57 / 5 = 11 pixels, whereas 3
    // / 5 first would give 0.
    font.setPixelSize(nSide * 3 / 5);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, sSign);
    return pixmap;
}

// Each picture at rest with, at the next index, its lighter look under the pointer.
void AddPair(QMap<int, QPixmap> &images, int nRest, const std::function<QPixmap(const QColor &)> &paint,
             const QColor &colour)
{
    // The pair takes nRest and nRest + 1, and insert replaces what is there, so resting indexes in
    // one map must lie at least two apart.
    images.insert(nRest, paint(colour));
    images.insert(nRest + 1, paint(colour.lighter(130)));
}

QMap<int, QPixmap> PaintRow()
{
    const std::pair<int, std::pair<QColor, const char *>> rows[] = {
        {3, {clGrey, "✎"}}, {5, {clGreen, "✓"}}, {7, {clBlue, "›"}}, {9, {clAccent, "↗"}}};
    QMap<int, QPixmap> images;
    for (const auto &[nIndex, look] : rows) {
        const QString sSign = QString::fromUtf8(look.second);
        AddPair(images, nIndex, [&](const QColor &colour) { return Tile(23, 23, 19, colour, sSign); }, look.first);
    }
    return images;
}

QMap<int, QPixmap> PaintActions()
{
    const auto action = [](const QColor &colour, const char *sSign) {
        QPixmap pixmap(44, 47);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        // The 44 x 44 tile goes to the top of a picture 47 high, so the sign stands slightly above
        // the middle, with three empty rows below.
        p.drawPixmap(0, 0, Tile(44, 44, 30, colour, QString::fromUtf8(sSign)));
        return pixmap;
    };
    const std::pair<int, std::pair<QColor, const char *>> actions[] = {
        {43, {clGreen, "✓"}}, {45, {clRed, "✕"}},  {140, {clGrey, "→"}}, {47, {clBlue, "I"}},
        {49, {clBlue, "◷"}},  {132, {clBlue, "$"}}, {136, {clBlue, "T"}}};
    QMap<int, QPixmap> images;
    // The loop has to finish before 142 is filled: 141 exists only as the second half of the pair
    // at 140, and value() on a missing index gives a null pixmap.
    for (const auto &[nIndex, look] : actions) {
        const char *sSign = look.second;
        AddPair(images, nIndex, [&](const QColor &colour) { return action(colour, sSign); }, look.first);
    }
    // The forward image while its panel is open keeps its lit look.
    images.insert(142, images.value(141));
    return images;
}

QMap<int, QPixmap> PaintSideBar()
{
    // At rest grey; the shown or hovered page in the accent blue.
    const std::pair<int, const char *> pages[] = {{4, "☰"}, {8, "360"}, {10, "E"}, {48, "∞"},
                                                  {6, "I"}, {12, "◷"}, {44, "$"}, {46, "T"}};
    QMap<int, QPixmap> images;
    // The order here is free, since the pictures are found by index and not by position.
    for (const auto &[nIndex, sSign] : pages) {
        images[nIndex] = Tile(50, 50, 34, clGrey, QString::fromUtf8(sSign));
        images[nIndex + 1] = Tile(50, 50, 34, clBlue, QString::fromUtf8(sSign));
    }
    return images;
}

QMap<int, QPixmap> PaintCounters()
{
    const char *signs[] = {"Σ", "☎", "✉", "@"};
    QMap<int, QPixmap> images;
    for (int k = 0; k < 4; ++k)
        images[k] = Tile(32, 32, 30, clAccent, QString::fromUtf8(signs[k]));
    return images;
}

} // namespace

namespace ContactViewImages {

const QMap<int, QPixmap> &Row()
{
    static const QMap<int, QPixmap> images = PaintRow();
    return images;
}

const QMap<int, QPixmap> &Actions()
{
    static const QMap<int, QPixmap> images = PaintActions();
    return images;
}

const QMap<int, QPixmap> &SideBar()
{
    static const QMap<int, QPixmap> images = PaintSideBar();
    return images;
}

const QMap<int, QPixmap> &Refresh()
{
    static const QMap<int, QPixmap> images = [] {
        QMap<int, QPixmap> refresh;
        AddPair(refresh, 2, [](const QColor &colour) { return Tile(25, 25, 23, colour, QStringLiteral("⟳")); },
                clGrey);
        return refresh;
    }();
    return images;
}

const QMap<int, QPixmap> &Counters()
{
    static const QMap<int, QPixmap> images = PaintCounters();
    return images;
}

const QMap<int, QPixmap> &BrowserBar()
{
    static const QMap<int, QPixmap> images = [] {
        QMap<int, QPixmap> bar;
        AddPair(bar, 0, [](const QColor &colour) { return Tile(21, 21, 19, colour, QStringLiteral("⤢")); }, clGrey);
        AddPair(bar, 4, [](const QColor &colour) { return Tile(21, 21, 19, colour, QStringLiteral("✕")); }, clRed);
        return bar;
    }();
    return images;
}

const QPixmap &GridAction(TGridAction tAction)
{
    static const std::array<QPixmap, 3> images = [] {
        // Listed in the order of TGridAction, whose value is the array index; a new action needs
        // its look at the same place and a larger array. A value outside the array makes at()
        // throw.
        const std::pair<QColor, const char *> looks[] = {{clRed, "−"}, {clGreen, "+"}, {clBlue, "›"}};
        std::array<QPixmap, 3> actions;
        for (std::size_t k = 0; k < actions.size(); ++k) {
            QPixmap pixmap(100, 24);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            // Centred by hand: (100 - 20) / 2 = 40 across and (24 - 20) / 2 = 2 down.
            p.drawPixmap(40, 2, Tile(20, 20, 20, looks[k].first, QString::fromUtf8(looks[k].second)));
            actions[k] = pixmap;
        }
        return actions;
    }();
    return images.at(static_cast<std::size_t>(tAction));
}

} // namespace ContactViewImages
