/*
 * Paints a progress bar as a fixed 50 by 50 ring, drawing the background, the arc for the part
 * done and then the centred digits over each other in that order.
 */
#include "crm/leads/view/RingProgressBar.h"

#include "core/util/ThemeColours.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

RingProgressBar::RingProgressBar(QWidget *parent) : QProgressBar(parent)
{
    setFixedSize(50, 50);
    setRange(0, 100);
    setValue(0);
    setTextVisible(true);
}

void RingProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 5 pixel inset leaves room for the pens, which straddle the line: the 8 wide one reaches
    // 4 pixels outwards.
    const QRectF ring = QRectF(rect()).adjusted(5, 5, -5, -5);
    p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 8));
    p.drawEllipse(ring);
    // Two pixels narrower than the grey pen beneath, so one pixel of grey shows on either side as
    // the border.
    p.setPen(QPen(QColor(0xF1, 0xF1, 0xF1), 6));
    p.drawEllipse(ring);
    // The ring and its digits in the theme's progress-bar colour.
    const QColor colour = ThemeColour(MyThemeColors.nProgressBarBar);
    // Qt counts arcs in sixteenths of a degree: 25 of 0 to 100 gives 1440, a quarter turn. An
    // empty range gives 0 instead of dividing by zero.
    const int nSpan = maximum() > minimum() ? (value() - minimum()) * 360 * 16 / (maximum() - minimum()) : 0;
    p.setPen(QPen(colour, 6, Qt::SolidLine, Qt::FlatCap));
    // Starts at twelve o'clock; the negative span runs clockwise.
    p.drawArc(ring, 90 * 16, -nSpan);
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSize(15);
    // The digits are outlined and cast a soft shadow, both in the ring's colour.
    QPainterPath digits;
    const QString sValue = QString::number(value());
    const QRectF bounds = QFontMetricsF(font).tightBoundingRect(sValue);
    // The text is placed by its baseline origin, so subtracting the centre of its tight bounds
    // centres the visible digits.
    digits.addText(QRectF(rect()).center() - bounds.center(), font, sValue);
    QColor shadow = colour;
    shadow.setAlpha(90);
    p.fillPath(digits.translated(1, 1), shadow);
    p.setPen(QPen(colour, 1));
    p.setBrush(colour);
    p.drawPath(digits);
}
