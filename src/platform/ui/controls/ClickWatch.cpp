/*
 * Turns a control's raw mouse events into click and double-click callbacks. A left press arms
 * tPressed, and the release inside the control disarms it and runs the matching handler. A double
 * click therefore runs onClick on its first release and onDoubleClick on its second. The watch is
 * a child of the control and is freed with it.
 */
#include "platform/ui/controls/ClickWatch.h"

#include "platform/ui/input/ActionClicks.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

ClickWatch::ClickWatch(QWidget *watched, std::function<void()> click, std::function<void()> doubleClick, int nFlags)
    : QObject(watched), control(watched), onClick(std::move(click)), onDoubleClick(std::move(doubleClick)),
      nOptions(nFlags)
{
    control->installEventFilter(this);
    if (onDoubleClick)
        ActionClicks::KeepOwnDoubleClick(control);
}

ClickWatch *ClickWatch::On(QWidget *control, std::function<void()> onClick, int nOptions)
{
    return control ? new ClickWatch(control, std::move(onClick), {}, nOptions) : nullptr;
}

ClickWatch *ClickWatch::OnDoubleClick(QWidget *control, std::function<void()> onDoubleClick,
                                      std::function<void()> onClick, int nOptions)
{
    return control ? new ClickWatch(control, std::move(onClick), std::move(onDoubleClick), nOptions) : nullptr;
}

void ClickWatch::SetActive(bool bOn)
{
    bActive = bOn;
    // A press made before switching off must not turn into a click at a release after switching on
    // again.
    if (!bOn)
        tPressed = Pressed::None;
}

bool ClickWatch::Takes(const QMouseEvent &mouse) const
{
    if (!control->isEnabled())
        return false;
    if (!(nOptions & BareArea))
        return true;
    // The release follows its press, not the pointer: a press taken on the bare area is completed
    // even if the pointer is now over a child.
    if (mouse.type() == QEvent::MouseButtonRelease && mouse.button() == Qt::LeftButton)
        return tPressed != Pressed::None;
    // A disabled child counts as bare area.
    const QWidget *child = control->childAt(mouse.position().toPoint());
    return !child || !child->isEnabled();
}

bool ClickWatch::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type tType = event->type();
    if (watched != control || !bActive ||
        (tType != QEvent::MouseButtonPress && tType != QEvent::MouseButtonDblClick &&
         tType != QEvent::MouseButtonRelease))
        return false;
    const auto &mouse = *static_cast<QMouseEvent *>(event);
    if (!Takes(mouse)) {
        // Disabling the control between press and release cancels the click.
        if (!control->isEnabled())
            tPressed = Pressed::None;
        return false;
    }
    // Unless LeaveEvents is set, the control itself sees none of the presses and releases taken
    // here, other buttons included.
    const bool bKeep = !(nOptions & LeaveEvents);
    if (bKeep)
        event->accept();
    if (mouse.button() != Qt::LeftButton)
        return bKeep;

    // Where every press counts, the second press of a quick pair arms a plain click again, so two
    // quick clicks run onClick twice.
    if (tType == QEvent::MouseButtonPress ||
        (tType == QEvent::MouseButtonDblClick && ActionClicks::CountsEveryPress(control))) {
        tPressed = Pressed::Click;
        nPressedAt = mouse.timestamp();
        bClickEnded = false;
        return bKeep;
    }
    if (tType == QEvent::MouseButtonDblClick) {
        const quint64 nLimit = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        // The time runs from press to press: with a limit of 400 ms, a completed click pressed at
        // 1000 pairs with a press at 1300 but not at 1500. bClickEnded comes first because
        // nClickPressedAt means nothing without a completed click.
        const bool bEndsOwnClick = bClickEnded && mouse.timestamp() - nClickPressedAt <= nLimit;
        tPressed = onDoubleClick && bEndsOwnClick ? Pressed::DoubleClick : Pressed::None;
        bClickEnded = false;
        return bKeep;
    }

    // Disarmed before the handler runs, and also when the release falls outside, so one press
    // gives at most one call.
    const Pressed tWas = std::exchange(tPressed, Pressed::None);
    if (tWas == Pressed::None || !control->rect().contains(mouse.position().toPoint()))
        return bKeep;
    if (tWas == Pressed::Click) {
        bClickEnded = true;
        nClickPressedAt = nPressedAt;
    }
    // The handler may free the control, and this watch with it: nothing of either is used after it.
    const std::function<void()> handler = tWas == Pressed::Click ? onClick : onDoubleClick;
    if (handler)
        handler();
    return bKeep;
}
