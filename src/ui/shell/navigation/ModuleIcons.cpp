#include "ui/shell/navigation/ModuleIcons.h"

#include "platform/ui/look/GlyphPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <functional>

namespace {

constexpr int nModuleIconSize = 60;
const QColor clOn(Qt::white);
const QColor clOff(150, 150, 150);
const QColor clNotice(232, 62, 62);
const QColor clBusy(255, 196, 64);

using TSymbol = std::function<void(QPainter &)>;

// A symbol drawn in outline on a 60 x 60 grid.
QPixmap Icon(const QColor &colour, const TSymbol &symbol)
{
    QPixmap pixmap(nModuleIconSize, nModuleIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    symbol(painter);
    return pixmap;
}

void Handset(QPainter &p)
{
    QPainterPath path;
    path.moveTo(19, 14);
    path.lineTo(26, 14);
    path.lineTo(29, 23);
    path.lineTo(24, 27);
    path.cubicTo(27, 34, 31, 38, 37, 41);
    path.lineTo(41, 36);
    path.lineTo(50, 39);
    path.lineTo(50, 46);
    path.cubicTo(50, 49, 47, 51, 44, 50);
    path.cubicTo(29, 47, 18, 36, 15, 21);
    path.cubicTo(14, 17, 16, 14, 19, 14);
    p.drawPath(path);
}

void Bubbles(QPainter &p)
{
    p.drawRoundedRect(QRectF(10, 12, 30, 21), 5, 5);
    p.drawPolyline(QPolygonF{QPointF(16, 33), QPointF(15, 40), QPointF(23, 33)});
    p.drawRoundedRect(QRectF(26, 26, 25, 17), 5, 5);
    p.drawPolyline(QPolygonF{QPointF(44, 43), QPointF(46, 49), QPointF(38, 43)});
}

void Envelope(QPainter &p)
{
    EnvelopeGlyph(p, QRectF(11, 17, 38, 27));
}

void Calendar(QPainter &p)
{
    p.drawRoundedRect(QRectF(12, 15, 36, 33), 3, 3);
    p.drawLine(QPointF(12, 24), QPointF(48, 24));
    p.drawLine(QPointF(21, 11), QPointF(21, 18));
    p.drawLine(QPointF(39, 11), QPointF(39, 18));
    for (int nRow = 0; nRow < 2; ++nRow)
        for (int nColumn = 0; nColumn < 3; ++nColumn)
            p.drawPoint(QPointF(21 + nColumn * 9, 32 + nRow * 8));
}

void People(QPainter &p)
{
    p.drawEllipse(QPointF(26, 22), 7, 7);
    p.drawArc(QRectF(13, 32, 26, 22), 0, 180 * 16);
    p.drawEllipse(QPointF(41, 24), 5, 5);
    p.drawArc(QRectF(35, 33, 16, 16), 0, 150 * 16);
}

void Question(QPainter &p)
{
    p.drawEllipse(QRectF(12, 12, 36, 36));
    QPainterPath hook;
    hook.moveTo(24, 25);
    hook.cubicTo(24, 18, 36, 18, 36, 25);
    hook.cubicTo(36, 30, 30, 30, 30, 35);
    p.drawPath(hook);
    p.drawPoint(QPointF(30, 41));
}

void Chart(QPainter &p)
{
    p.drawLine(QPointF(12, 47), QPointF(48, 47));
    p.drawRect(QRectF(16, 33, 6, 14));
    p.drawRect(QRectF(27, 23, 6, 24));
    p.drawRect(QRectF(38, 15, 6, 32));
}

void Notice(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(clNotice);
    p.drawEllipse(QPointF(49, 12), 7, 7);
}

void ChartWithNotice(QPainter &p)
{
    Chart(p);
    Notice(p);
}

// The datebook button under its badge: the corner the badge covers is cut
// out with a gap round it, so no line of the calendar runs under the count.
TSymbol CalendarUnderBadge(int nCharacters)
{
    return [nCharacters](QPainter &p) {
        Calendar(p);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(DatebookBadgeRect(nCharacters)).adjusted(-3, -3, 3, 3), 10, 10);
    };
}

// The CRM button while untouched leads wait.
void PeopleWithNotice(QPainter &p)
{
    People(p);
    Notice(p);
}

// The offline-message button while a received message is unread.
void EnvelopeWithNotice(QPainter &p)
{
    Envelope(p);
    Notice(p);
}

QMap<int, QPixmap> PaintModuleIcons()
{
    const TSymbol symbols[] = {Handset, Bubbles, Envelope, Calendar, People, Question, Chart};
    QMap<int, QPixmap> icons;
    for (int n = 0; n < 7; ++n) {
        icons.insert(2 * n, Icon(clOn, symbols[n]));
        icons.insert(2 * n + 1, Icon(clOff, symbols[n]));
    }
    for (int nCharacters = 1; nCharacters <= 3; ++nCharacters)
        icons.insert(14 + nCharacters, Icon(clOn, CalendarUnderBadge(nCharacters)));
    icons.insert(18, Icon(clOn, ChartWithNotice));
    icons.insert(20, Icon(clOn, EnvelopeWithNotice));
    icons.insert(21, Icon(clOn, PeopleWithNotice));
    // The telephony button while a call rings, runs or is being classified.
    icons.insert(14, Icon(clBusy, Handset));
    // The chat button while a chat rings, runs or is being classified.
    icons.insert(19, Icon(clBusy, Bubbles));
    return icons;
}

} // namespace

QMap<int, QPixmap> ModuleIcons()
{
    // Painted once for every button that shows them, and never freed: a
    // static of pictures would be destroyed after the application object.
    static const auto *const icons = new QMap<int, QPixmap>(PaintModuleIcons());
    return *icons;
}

QRect DatebookBadgeRect(int nCharacters)
{
    // Kept inside the picture, which clips it: from three characters on it moves left.
    const int nWidth = 8 + 6 * nCharacters;
    return {std::min(nCharacters <= 1 ? 38 : 39, nModuleIconSize - nWidth), 0, nWidth, 14};
}

QPixmap GoBackIcon(bool bEnabled)
{
    QPixmap pixmap(37, 44);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(bEnabled ? clOn : clOff, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{QPointF(21, 13), QPointF(12, 22), QPointF(21, 31)});
    painter.drawLine(QPointF(13, 22), QPointF(27, 22));
    return pixmap;
}
