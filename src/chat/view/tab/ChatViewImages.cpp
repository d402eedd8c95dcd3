/*
 * Builds the chat view's image lists at run time by stroking small vector glyphs in a chosen
 * colour, so one shape serves several states. A glyph is a callable that draws on a painter in
 * coordinates of roughly 0 to 100. The public functions pair glyphs with colours and indices and
 * get back a map from index to pixmap, mostly through Pictures. The action bar goes through Action
 * instead, because its cell is taller than its picture, and the position tabs and dial-pad keys
 * are drawn without glyphs. The index numbers are the contract with the controls that show the
 * images, so changing one here means changing its users too.
 */
#include "chat/view/tab/ChatViewImages.h"

#include "platform/ui/look/GlyphPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <tuple>

namespace {

// These colours carry states as well as looks: clPage is the resting colour of the right bar's
// pages, but the in-use colour of the customer pictures, whose resting colour is clRest.
const QColor clNormal(0x55, 0x5B, 0x63);
const QColor clPage(0x77, 0x77, 0x77);
const QColor clRest(0xCC, 0xCC, 0xCC);
const QColor clLit(0x2F, 0x6F, 0xB0);
const QColor clDial(0x1E, 0xA0, 0x46);
const QColor clHangup(0xD9, 0x3B, 0x30);
const QColor clHeld(0xE6, 0xA1, 0x29);

// The action bar's pictures sit in the top 44 x 44 of their cell, as the bar is 44 high.
QPixmap Action(const QColor &colour, const TGlyph &glyph)
{
    QPixmap pixmap(44, 47);
    // A new pixmap holds undefined pixels, so it is cleared first; the three rows below the
    // 44-pixel picture then stay transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.drawPixmap(0, 0, GlyphPicture(44, 44, 24, colour, glyph));
    return pixmap;
}

void Bubble(QPainter &p)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(8, 14, 84, 56), 14, 14);
    // Starts a second subpath, so the tail is a separate open stroke from the bubble's lower edge
    // to its tip at (22, 90) and back.
    path.moveTo(28, 70);
    path.lineTo(22, 90);
    path.lineTo(46, 70);
    p.drawPath(path);
}

void Person(QPainter &p)
{
    p.drawEllipse(QRectF(32, 8, 36, 36));
    // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the ellipse:
    // shoulders from y 52 down to 87, although the box reaches 122.
    p.drawArc(QRectF(14, 52, 72, 70), 0, 180 * 16);
}

void HoldGlyph(QPainter &p)
{
    p.drawLine(QPointF(36, 18), QPointF(36, 82));
    p.drawLine(QPointF(64, 18), QPointF(64, 82));
}

// The hold button shows 5 while the chat is held; 123 is do-not-disturb on.
QColor ActionColour(int nIndex)
{
    if (nIndex == 156)
        return clDial;
    if (nIndex == 151 || nIndex == 112)
        return clHangup;
    if (nIndex == 123)
        return clHangup;
    // Indices 4 and 5 share HoldGlyph, so this colour is all that tells a held chat from one that
    // is not.
    return nIndex == 5 ? clHeld : clNormal;
}

const std::map<int, TGlyph> &ActionGlyphs()
{
    // Built on the first call and kept. The keys are the pictures at rest; ChatActionImages looks
    // them up with at(), which throws for a missing key, so an entry its table names must stay
    // here.
    static const std::map<int, TGlyph> glyphs{
        {123, [](QPainter &p) { p.drawEllipse(QRectF(10, 10, 80, 80)); p.drawLine(QPointF(26, 50), QPointF(74, 50)); }},
        {114, [](QPainter &p) { p.drawRect(QRectF(30, 10, 54, 64)); p.drawPolyline(QPolygonF{QPointF(30, 28), QPointF(16, 28), QPointF(16, 90), QPointF(66, 90), QPointF(66, 74)}); }},
        {117, [](QPainter &p) { p.drawEllipse(QRectF(10, 10, 80, 80)); p.drawLine(QPointF(10, 50), QPointF(90, 50)); p.drawEllipse(QRectF(32, 10, 36, 80)); }},
        {4, HoldGlyph},
        {5, HoldGlyph},
        {119, [](QPainter &p) { p.drawLine(QPointF(12, 50), QPointF(84, 50)); p.drawPolyline(QPolygonF{QPointF(62, 28), QPointF(86, 50), QPointF(62, 72)}); }},
        {25, [](QPainter &p) { p.drawEllipse(QRectF(30, 30, 40, 40)); for (int n = 0; n < 8; ++n) { p.save(); p.translate(50, 50); p.rotate(45 * n); p.drawLine(QPointF(0, 22), QPointF(0, 38)); p.restore(); } }},
        {28, [](QPainter &p) { for (int r = 0; r < 3; ++r) for (int c = 0; c < 3; ++c) p.drawEllipse(QRectF(16 + c * 26, 12 + r * 26, 14, 14)); }},
        {156, Bubble},
        {151, HandsetGlyph},
        {112, HandsetGlyph},
    };
    return glyphs;
}

QMap<int, QPixmap> Pictures(int nWidth, int nHeight, int nSide, const std::map<int, std::pair<QColor, TGlyph>> &glyphs)
{
    QMap<int, QPixmap> images;
    for (const auto &[nIndex, look] : glyphs)
        images.insert(nIndex, GlyphPicture(nWidth, nHeight, nSide, look.first, look.second));
    return images;
}

void Letter(QPainter &p, const QString &sText)
{
    QFont font(QStringLiteral("Open Sans"));
    // The size is in glyph coordinates, 56 of the 100-unit square, not in pixels of the finished
    // picture.
    font.setPixelSize(56);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 0, 100, 100), Qt::AlignCenter, sText);
}

} // namespace

QMap<int, QPixmap> ChatActionImages()
{
    QMap<int, QPixmap> images;
    for (const auto &[nIndex, glyph] : ActionGlyphs())
        images.insert(nIndex, Action(ActionColour(nIndex), glyph));
    // The looks of a button under the pointer and with its panel open, drawn
    // from its picture at rest: {index, the picture at rest, colour}.
    const std::tuple<int, int, QColor> vLooks[] = {
        {122, 123, clNormal},         {115, 114, clLit},  {116, 114, clLit.darker(130)},
        {26, 25, clLit},              {27, 25, clLit.darker(130)}, {120, 119, clLit},
        {121, 119, clLit.darker(130)}, {29, 28, clLit},  {30, 28, clLit.darker(130)},
        {157, 156, clDial.darker(125)}, {113, 112, clHangup.darker(125)}, {118, 117, clLit},
    };
    // Reuses the shape at rest under a new index and colour: 115 is the glyph of 114 in clLit, and
    // 122 that of 123 in grey instead of red.
    for (const auto &[nIndex, nRest, colour] : vLooks)
        images.insert(nIndex, Action(colour, ActionGlyphs().at(nRest)));
    return images;
}

QMap<int, QPixmap> ChatDialPadKeyImages(QChar cKey, int nWidth, int nHeight)
{
    return {{0, KeyPicture(QString(cKey), nWidth, nHeight, QColor(0x33, 0x36, 0x3B))},
            {1, KeyPicture(QString(cKey), nWidth, nHeight, clLit)}};
}

QMap<int, QPixmap> ChatPageImages()
{
    const TGlyph history = [](QPainter &p) { p.drawEllipse(QRectF(10, 10, 80, 80)); Letter(p, QStringLiteral("360")); };
    const TGlyph browser = [](QPainter &p) { p.drawEllipse(QRectF(10, 10, 80, 80)); p.drawLine(QPointF(10, 50), QPointF(90, 50)); p.drawEllipse(QRectF(32, 10, 36, 80)); };
    return Pictures(50, 50, 26,
                    {{40, {clPage, Bubble}}, {41, {clLit, Bubble}}, {42, {clPage, history}}, {43, {clLit, history}},
                     {66, {clPage, browser}}, {67, {clLit, browser}}});
}

QMap<int, QPixmap> ChatChannelImages()
{
    auto letter = [](const char *sLetter) {
        // The pointer is captured by value because the glyph runs after this call has returned; it
        // stays valid because the letters are string literals.
        return [sLetter](QPainter &p) { p.drawRoundedRect(QRectF(8, 8, 84, 84), 20, 20); Letter(p, QString::fromLatin1(sLetter)); };
    };
    const QColor clNeutral(0xCC, 0xCC, 0xCC);
    const char *const vLetters[] = {"W", "f", "T", "Z"};
    const QColor vColours[] = {QColor(0x2F, 0x6F, 0xB0), QColor(0x3B, 0x59, 0x98), QColor(0x28, 0x9F, 0xD9),
                               QColor(0x25, 0xD3, 0x66)};
    std::map<int, std::pair<QColor, TGlyph>> glyphs;
    for (int n = 0; n < 4; ++n) {
        glyphs[n] = {vColours[n], letter(vLetters[n])};
        // The resting look lies nine above the coloured one: n = 3 gives the green Z at 3 and the
        // grey Z at 12.
        glyphs[9 + n] = {clNeutral, letter(vLetters[n])};
    }
    return Pictures(24, 24, 22, glyphs);
}

QMap<int, QPixmap> ChatCustomerImages()
{
    const TGlyph lead = [](QPainter &p) { Person(p); p.drawLine(QPointF(78, 8), QPointF(78, 36)); p.drawLine(QPointF(64, 22), QPointF(92, 22)); };
    const TGlyph integrator = [](QPainter &p) { p.drawRect(QRectF(12, 12, 30, 30)); p.drawRect(QRectF(58, 58, 30, 30)); p.drawLine(QPointF(42, 27), QPointF(73, 27)); p.drawLine(QPointF(73, 27), QPointF(73, 58)); };
    // At rest the even index, the chat's own record the odd one after it.
    return Pictures(29, 29, 24,
                    {{38, {clRest, Person}}, {39, {clPage, Person}},
                     {36, {clRest, lead}}, {37, {clPage, lead}},
                     {34, {clRest, integrator}}, {35, {clPage, integrator}}});
}

QMap<int, QPixmap> ChatAttachImages()
{
    // The paper clip; brighter under the pointer.
    return Pictures(22, 22, 20, {{0, {clNormal, PaperClipGlyph}}, {1, {clDial, PaperClipGlyph}}});
}

QMap<int, QPixmap> ChatDialImages()
{
    return Pictures(23, 23, 20, {{7, {clDial, HandsetGlyph}}});
}

QMap<int, QPixmap> ChatLeadPhoneImages()
{
    const auto chevron = [](bool bRight) {
        return [bRight](QPainter &p) {
            // The two directions mirror each other about x = 50: right runs from 34 to a tip at
            // 72, left from 66 to a tip at 28.
            const double dTip = bRight ? 72 : 28;
            const double dBack = bRight ? 34 : 66;
            p.drawPolyline(QPolygonF{QPointF(dBack, 16), QPointF(dTip, 50), QPointF(dBack, 84)});
        };
    };
    const auto disk = [](QPainter &p) {
        p.drawRect(QRectF(12, 12, 76, 76));
        p.drawRect(QRectF(30, 12, 40, 24));
        p.drawRect(QRectF(26, 58, 48, 30));
    };
    const auto cross = [](QPainter &p) {
        p.drawLine(QPointF(18, 18), QPointF(82, 82));
        p.drawLine(QPointF(82, 18), QPointF(18, 82));
    };
    return Pictures(16, 16, 14,
                    {{11, {clNormal, chevron(true)}}, {12, {clNormal, chevron(false)}}, {13, {clNormal, disk}},
                     {14, {clDial, disk}}, {15, {clNormal, cross}}, {16, {clHangup, cross}}});
}

QMap<int, QPixmap> ChatTabImages()
{
    QMap<int, QPixmap> images;
    auto tab = [](int nPos, const QColor &fill, const QColor &text) {
        QPixmap pixmap(26, 47);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(2, 10, 22, 26), 4, 4);
        QFont font(QStringLiteral("Open Sans"));
        font.setPixelSize(13);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(text);
        // Positions count from 0 but the tab shows them from 1, so position 9 reads 10.
        painter.drawText(QRectF(2, 10, 22, 26), Qt::AlignCenter, QString::number(nPos + 1));
        return pixmap;
    };
    const QColor clHidden(0xD6, 0xD6, 0xD8);
    const QColor clShown(0x40, 0x67, 0xA3);
    const QColor clAlert(0xE6, 0x75, 0x29);
    // Ten positions fill the indices without overlap: the plain looks run from 4 to 43 (position 9
    // takes 40 to 43) and the alert looks from 44 to 63. An eleventh would write its plain looks
    // over the first alert ones at 44 to 47.
    for (int p = 0; p < 10; ++p) {
        images.insert(4 + 4 * p, tab(p, clHidden, clNormal));
        images.insert(5 + 4 * p, tab(p, clShown.lighter(130), Qt::white));
        images.insert(6 + 4 * p, tab(p, clShown, Qt::white));
        // The shown tab looks the same at both of its indices, unlike the hidden one, which
        // changes from grey to light blue.
        images.insert(7 + 4 * p, tab(p, clShown, Qt::white));
        images.insert(44 + 2 * p, tab(p, clAlert, Qt::white));
        images.insert(45 + 2 * p, tab(p, clAlert.darker(120), Qt::white));
    }
    return images;
}
