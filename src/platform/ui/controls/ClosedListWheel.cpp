#include "platform/ui/controls/ClosedListWheel.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace {

// The list a control belongs to: the list itself or its edit.
QComboBox *ListOf(QObject *watched)
{
    auto *combo = qobject_cast<QComboBox *>(watched);
    if (!combo && watched)
        combo = qobject_cast<QComboBox *>(watched->parent());
    return combo;
}

// Whether a control is the list or one of its parts, its drop-down included.
bool Within(const QObject *watched, const QComboBox *combo)
{
    for (const QObject *object = watched; object; object = object->parent())
        if (object == combo)
            return true;
    return false;
}

} // namespace

void ClosedListWheel::Install()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(new ClosedListWheel(app));
}

bool ClosedListWheel::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
        // Qt hands a list the focus on a turn of the wheel before any filter
        // sees the turn, and the field the agent was in would run its leaving
        // rules: a list takes the focus by a click or the keyboard only.
        if (auto *combo = qobject_cast<QComboBox *>(watched); combo && combo->focusPolicy() == Qt::WheelFocus)
            combo->setFocusPolicy(Qt::StrongFocus);
        break;
    case QEvent::MouseButtonPress:
        if (QComboBox *combo = ListOf(watched))
            clickedInto = combo;
        break;
    case QEvent::FocusIn: {
        // The focus going to another control ends the click; the list's own
        // drop-down, or a return from another window, does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (clickedInto && watched->isWidgetType() && !Within(watched, clickedInto) && reason != Qt::PopupFocusReason &&
            reason != Qt::ActiveWindowFocusReason)
            clickedInto = nullptr;
        break;
    }
    case QEvent::Wheel:
        if (QComboBox *combo = ListOf(watched))
            return Wheel(combo, event);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool ClosedListWheel::Wheel(QComboBox *combo, QEvent *event)
{
    const bool bFocused = combo->hasFocus() || (combo->lineEdit() && combo->lineEdit()->hasFocus());
    if ((combo == clickedInto && bFocused) || combo->view()->isVisible())
        return false;
    // Kept from the list: the scroll box that holds it takes the turn; without
    // one, the event is ignored and the application hands it to the parents.
    for (QWidget *holder = combo->parentWidget(); holder; holder = holder->parentWidget()) {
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
