#include "platform/ui/ClosedListWheel.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QWheelEvent>

void ClosedListWheel::Install()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(new ClosedListWheel(app));
}

bool ClosedListWheel::eventFilter(QObject *watched, QEvent *event)
{
    // A list takes the focus from a click or a key, never from the wheel: a
    // turn of the mouse over it would otherwise make it the list clicked into.
    if (event->type() == QEvent::Polish) {
        if (auto *list = qobject_cast<QComboBox *>(watched); list && list->focusPolicy() == Qt::WheelFocus)
            list->setFocusPolicy(Qt::StrongFocus);
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    auto *combo = qobject_cast<QComboBox *>(watched);
    if (!combo && watched)
        combo = qobject_cast<QComboBox *>(watched->parent());
    if (!combo || combo->hasFocus() || (combo->lineEdit() && combo->lineEdit()->hasFocus()) ||
        combo->view()->isVisible())
        return QObject::eventFilter(watched, event);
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
