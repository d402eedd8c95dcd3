/*
 * Watches the events of a small window and of the controls named to it, and turns them into
 * dragging, rounded corners and button behaviour. The constructor sets up the look and filters the
 * window itself; DragFrom and Button add controls to the same eventFilter, which looks at the
 * buttons first and then at the drag sources. The drag record belongs to the caller and is changed
 * through SmallWindowLook.
 */
#include "login/windows/SmallWindowFrame.h"

#include "core/records/Variables.h"
#include "login/windows/SmallWindowLook.h"
#include "platform/ui/controls/ClickWatch.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

// The window is the parent and deletes this object with itself. The drag record is held by
// reference, so it must outlive this object.
SmallWindowFrame::SmallWindowFrame(QDialog *window_, const char *sName, TWindowPanelComponentInfo &drag_)
    : QObject(window_), window(window_), drag(drag_)
{
    SmallWindowLook::SetUpFrame(window_, sName);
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
    buttons.append({control, std::move(hover)});
    control->setCursor(Qt::PointingHandCursor);
    control->installEventFilter(this);
    // The button keeps its presses: the window must not start a drag.
    ClickWatch::On(control, std::move(click));
}

bool SmallWindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Buttons come first, so a control named both as a button and as a drag source does not start
    // a drag.
    for (const TButton &button : std::as_const(buttons))
        if (watched == button.control)
            return ButtonEvent(button, event);
    if (watched != window && !dragControls.contains(watched))
        return false;

    switch (event->type()) {
    case QEvent::Resize:
        // Only the window's own change of size counts; the drag controls share this filter.
        if (watched == window)
            SmallWindowLook::RoundCorners(window);
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            SmallWindowLook::BeginDrag(drag, window, static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        break;
    case QEvent::MouseMove:
        // Moves without a running drag come here too; DragTo ignores them.
        SmallWindowLook::DragTo(drag, window, static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            SmallWindowLook::EndDrag(drag, window);
        break;
    default: break;
    }
    return false;
}

bool SmallWindowFrame::ButtonEvent(const TButton &button, QEvent *event)
{
    if (!button.control->isEnabled())
        return false;
    if ((event->type() == QEvent::Enter || event->type() == QEvent::Leave) && button.hover)
        button.hover(event->type() == QEvent::Enter);
    return false;
}

void PaintPanelButton(QLabel *panel, bool bHover)
{
    panel->setStyleSheet(SmallWindowLook::ButtonStyle(bHover ? MyThemeColors.nButtonHover : MyThemeColors.nButtonNormal));
}
