/*
 * Runs a callback at once, then from an event filter that is the control's child and dies with it.
 */
#include "platform/ui/controls/ResizeWatch.h"

#include <QEvent>
#include <QWidget>

namespace {

class ResizeWatch : public QObject
{
public:
    ResizeWatch(QWidget *control, std::function<void()> onResize) : QObject(control), place(std::move(onResize))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            place();
        // The resize still reaches the control.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> place;
};

} // namespace

void OnResized(QWidget *control, std::function<void()> place)
{
    // Called before the move below, which may leave place empty.
    place();
    new ResizeWatch(control, std::move(place));
}
