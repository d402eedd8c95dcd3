/*
 * Gives a frameless window what its missing title bar would offer: it is centred on first show,
 * gets rounded corners and can be dragged by its surface or by chosen controls. All of this works
 * through one event filter installed on the window, the drag controls and the buttons. Buttons are
 * looked up first, so a press on one does not begin a drag. The drag state lives in a record
 * passed in by reference, which must outlive this object.
 */
#include "login/SmallWindowFrame.h"

#include "core/records/Variables.h"

#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QWidget>

// The window is also the QObject parent, so it deletes this frame along with itself.
SmallWindowFrame::SmallWindowFrame(QWidget *window_, TWindowPanelComponentInfo &drag_)
    : QObject(window_), window(window_), drag(drag_)
{
    // Changing the flags hides a window that is already visible, so the frame should be built
    // before the window is shown.
    window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window->installEventFilter(this);
}

void SmallWindowFrame::DragFrom(const QList<QWidget *> &controls)
{
    for (QWidget *control : controls) {
        dragControls.append(control);
        control->installEventFilter(this);
    }
}

void SmallWindowFrame::Button(QWidget *control, std::function<void(bool)> hover, std::function<void()> click)
{
    // Either callback may be empty; eventFilter's button handling tests each before calling it.
    buttons.append({control, std::move(hover), std::move(click)});
    control->setCursor(Qt::PointingHandCursor);
    control->installEventFilter(this);
}

bool SmallWindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    for (const TButton &button : std::as_const(buttons))
        if (watched == button.control)
            return ButtonEvent(button, event);
    // Events of other objects pass through untouched.
    if (watched != window && !dragControls.contains(watched))
        return false;

    switch (event->type()) {
    case QEvent::Show:
        // Done once, so a window that is hidden and shown again stays where the user dragged it.
        if (watched == window && !bCentred) {
            bCentred = true;
            if (const QScreen *screen = window->screen())
                window->move(screen->availableGeometry().center() - window->rect().center());
        }
        break;
    case QEvent::Resize:
        if (watched == window)
            Reshape();
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            Press(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            // Consumed, so the pressed control does not handle the press as well; moves and
            // releases are passed on.
            return true;
        }
        break;
    case QEvent::MouseMove: Move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint()); break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            Release();
        break;
    default: break;
    }
    return false;
}

bool SmallWindowFrame::ButtonEvent(const TButton &button, QEvent *event)
{
    // A disabled button reacts to nothing, and that includes the hover change when the mouse
    // leaves it.
    if (!button.control->isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
        if (button.hover)
            button.hover(event->type() == QEvent::Enter);
        break;
    case QEvent::MouseButtonPress:
        // The button acts on the release; the window must not start a drag.
        return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The position is relative to the control. Releasing outside its rectangle therefore
        // cancels the click, as with an ordinary button.
        if (mouse->button() == Qt::LeftButton && button.control->rect().contains(mouse->position().toPoint()) &&
            button.click) {
            button.click();
            return true;
        }
        break;
    }
    default: break;
    }
    return false;
}

void SmallWindowFrame::Press(const QPoint &globalPos)
{
    drag.bPainelPrincipalCapturing = true;
    drag.pntPainelMouseDownSpot = globalPos;
    drag.pntPainelPrincipalInitPos = window->pos();
    drag.nPosForm = window->x() + window->y();
}

void SmallWindowFrame::Move(const QPoint &globalPos)
{
    if (!drag.bPainelPrincipalCapturing)
        return;
    // Measured from the start of the drag, so rounding or skipped events do not add up. With the
    // window at (100, 50), a press at (300, 200) and the mouse now at (320, 190), it moves to
    // (120, 40), and nPosForm becomes 160.
    window->move(drag.pntPainelPrincipalInitPos + (globalPos - drag.pntPainelMouseDownSpot));
    drag.nPosForm = window->x() + window->y();
}

void SmallWindowFrame::Release()
{
    drag.bPainelPrincipalCapturing = false;
    drag.nPosForm = window->x() + window->y();
}

// A mask does not grow with its window, so it is rebuilt at each resize; an old one would cut off
// the added area.
void SmallWindowFrame::Reshape()
{
    QPainterPath outline;
    outline.addRoundedRect(QRectF(window->rect()), 3, 3);
    window->setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

QString ThemeColourCss(unsigned nColour)
{
    // The lowest byte is red and the third is blue, the reverse of CSS order: 0x00FF8000 gives
    // "#0080ff".
    return QColor(static_cast<int>(nColour & 0xFF), static_cast<int>((nColour >> 8) & 0xFF),
                  static_cast<int>((nColour >> 16) & 0xFF))
        .name();
}

void PaintPanelButton(QLabel *panel, bool bHover)
{
    const unsigned nColour = bHover ? MyThemeColors.nButtonHover : MyThemeColors.nButtonNormal;
    // Replaces the label's whole style sheet, so styles set on it elsewhere are lost.
    panel->setStyleSheet(
        QStringLiteral("background: %1; color: #ffffff; font-weight: bold; font-size: 15px; border-radius: 4px;")
            .arg(ThemeColourCss(nColour)));
}
