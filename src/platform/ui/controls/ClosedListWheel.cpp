#include "platform/ui/controls/ClosedListWheel.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QWheelEvent>

namespace {

// The list or spin box a control belongs to: the control itself or the box
// it edits in; null for an open list, whose items the wheel scrolls.
QWidget *ChoiceOf(QObject *watched)
{
    for (QObject *object : {watched, watched->parent()}) {
        if (auto *combo = qobject_cast<QComboBox *>(object))
            return combo->view()->isVisible() ? nullptr : combo;
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(object))
            return spin;
    }
    return nullptr;
}

} // namespace

void ClosedListWheel::Install()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(new ClosedListWheel(app));
}

bool ClosedListWheel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        // Qt hands a list or spin box the focus on a turn of the wheel before
        // any filter sees the turn, and the field the agent was in would run
        // its leaving rules: these take the focus by a click or the keyboard only.
        auto *control = qobject_cast<QWidget *>(watched);
        if (control && control->focusPolicy() == Qt::WheelFocus &&
            (qobject_cast<QComboBox *>(watched) || qobject_cast<QAbstractSpinBox *>(watched)))
            control->setFocusPolicy(Qt::StrongFocus);
    } else if (event->type() == QEvent::Wheel) {
        if (QWidget *control = ChoiceOf(watched))
            return Wheel(control, event);
    }
    return QObject::eventFilter(watched, event);
}

bool ClosedListWheel::Wheel(QWidget *control, QEvent *event)
{
    // Kept from the control: the scroll box that holds it takes the turn;
    // without one, the event is ignored and the application hands it to the parents.
    for (QWidget *holder = control->parentWidget(); holder; holder = holder->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(holder)) {
            const auto *wheel = static_cast<QWheelEvent *>(event);
            const QPointF at = area->viewport()->mapFromGlobal(wheel->globalPosition());
            QWheelEvent moved(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                              wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source());
            QCoreApplication::sendEvent(area->viewport(), &moved);
            return true;
        }
    }
    event->ignore();
    return true;
}
