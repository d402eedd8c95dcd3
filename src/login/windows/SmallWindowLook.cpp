/*
 * Gives the small login windows their common look and moves them under the mouse. SetUpFrame,
 * NewHeader and LayoutHeader build a window, the colour helpers feed its style sheets, and
 * BeginDrag, DragTo and EndDrag work in that order on a drag record the caller passes in. Sizes
 * must be final before the centring and layout functions run, as they compute a position once.
 */
#include "login/windows/SmallWindowLook.h"

#include "core/records/Variables.h"
#include "login/login/LoginWindowArt.h"
#include "platform/ui/controls/PlainText.h"

#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QWidget>

namespace SmallWindowLook {

void SetUpFrame(QDialog *window, const char *sName, const QString &sExtraStyle)
{
    const QString sObjectName = QString::fromLatin1(sName);
    window->setObjectName(sObjectName);
    // setWindowFlags hides a window that is already showing, so this has to run before the first
    // showing.
    window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The "#name" selector keeps the white background to the window itself, while the QLabel and
    // QLineEdit rules reach its children. sExtraStyle comes last, so it wins over rules of equal
    // weight.
    window->setStyleSheet(QLatin1Char('#') + sObjectName +
                          QStringLiteral(" { background: #ffffff; }"
                                         "QLabel { color: #1d2733; }"
                                         "QLineEdit { border: none; background: transparent; font-size: 14px; }") +
                          sExtraStyle);
    window->setAutoFillBackground(true);
    QPalette background = window->palette();
    background.setColor(QPalette::Window, Qt::white);
    window->setPalette(background);
}

QLabel *NewLabel(QWidget *parent, const char *sName)
{
    auto *label = PlainText::Label(parent);
    label->setObjectName(QString::fromLatin1(sName));
    return label;
}

void CentreHorizontally(QWidget *control, int nTop)
{
    control->move((control->parentWidget()->width() - control->width()) / 2, nTop);
}

QString CssColour(unsigned nColour)
{
    // The lowest byte is red and the third is blue, the reverse of the order in the text: 0xFF8000
    // gives "#0080ff". Bits above the third byte are dropped.
    return QColor(static_cast<int>(nColour & 0xFF), static_cast<int>((nColour >> 8) & 0xFF),
                  static_cast<int>((nColour >> 16) & 0xFF))
        .name();
}

QString ButtonStyle(unsigned nColour)
{
    return QStringLiteral("background: %1; color: #ffffff; font-weight: bold; font-size: 15px; border-radius: 4px;")
        .arg(CssColour(nColour));
}

void RoundCorners(QWidget *window, qreal rRadius)
{
    QPainterPath outline;
    outline.addRoundedRect(QRectF(window->rect()), rRadius, rRadius);
    // The mask is fixed in window coordinates, so it has to be rebuilt after each change of size.
    window->setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

void CentreOnScreen(QWidget *window)
{
    // Without a screen the window stays where it is. The available area leaves out task bars: in
    // one of 1920 by 1040 at the origin, a 400 by 300 window goes to (760, 370).
    if (const QScreen *screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void BeginDrag(TWindowPanelComponentInfo &drag, const QWidget *window, const QPoint &globalPos)
{
    drag.bPainelPrincipalCapturing = true;
    drag.pntPainelMouseDownSpot = globalPos;
    drag.pntPainelPrincipalInitPos = window->pos();
    drag.nPosForm = window->x() + window->y();
}

void DragTo(TWindowPanelComponentInfo &drag, QWidget *window, const QPoint &globalPos)
{
    if (!drag.bPainelPrincipalCapturing)
        return;
    // Measured from the start of the drag, not from the last move, so no error adds up: a window
    // at (300, 200), pressed at (350, 220) with the mouse now at (360, 250), goes to (310, 230).
    window->move(drag.pntPainelPrincipalInitPos + (globalPos - drag.pntPainelMouseDownSpot));
    drag.nPosForm = window->x() + window->y();
}

void EndDrag(TWindowPanelComponentInfo &drag, const QWidget *window)
{
    drag.bPainelPrincipalCapturing = false;
    drag.nPosForm = window->x() + window->y();
}

void FollowDrag(TWindowPanelComponentInfo &drag, QWidget *window, const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            BeginDrag(drag, window, mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseMove:
        DragTo(drag, window, static_cast<const QMouseEvent *>(event)->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonRelease: EndDrag(drag, window); break;
    default: break;
    }
}

HeaderImages NewHeader(QWidget *window)
{
    HeaderImages header{NewLabel(window, "imgClose"), NewLabel(window, "imgLogoCorp"), NewLabel(window, "imgLogoApp")};
    header.imgClose->setPixmap(LoginWindowArt::CloseImage(false));
    header.imgClose->setFixedSize(14, 14);
    header.imgClose->setCursor(Qt::PointingHandCursor);
    header.imgLogoCorp->setAlignment(Qt::AlignCenter);
    header.imgLogoApp->setAlignment(Qt::AlignCenter);
    return header;
}

void LayoutHeader(const HeaderImages &header)
{
    header.imgClose->move(header.imgClose->parentWidget()->width() - 10 - header.imgClose->width(), 10);
    header.imgLogoCorp->resize(200, 28);
    CentreHorizontally(header.imgLogoCorp, 35);
    header.imgLogoApp->resize(240, 56);
    // bottom() is top plus height minus 1, hence the + 1: 35 + 28 + 25 puts this logo's top at 88.
    CentreHorizontally(header.imgLogoApp, header.imgLogoCorp->geometry().bottom() + 1 + 25);
}

} // namespace SmallWindowLook
