/*
 * An event filter on the combo box catches a key press while the list is closed, shows the popup
 * and sends the same key to the popup's view, so one press both opens the list and acts in it.
 */
#include "platform/ui/controls/ClosedListKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

bool MovesTheChoice(const QKeyEvent &key)
{
    // Shift is not tested, so a capital letter still counts, while Alt+Down stays with the combo
    // box.
    if (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        // A blank opens the list by itself.
        return !key.text().isEmpty() && key.text().at(0).isPrint() && !key.text().at(0).isSpace();
    }
}

class KeysToTheOpenList : public QObject
{
public:
    explicit KeysToTheOpenList(QComboBox *list) : QObject(list), list(list) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || list->view()->isVisible() || list->isEditable())
            return false;
        const auto &key = static_cast<const QKeyEvent &>(*event);
        if (!MovesTheChoice(key) || list->count() == 0)
            return false;
        list->showPopup();
        // A copy goes to the view because the original is still being delivered to the combo box;
        // returning true then keeps the closed list from acting on it too.
        QKeyEvent moved(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                        static_cast<ushort>(key.count()));
        QCoreApplication::sendEvent(list->view(), &moved);
        return true;
    }

private:
    QComboBox *list;
};

} // namespace

namespace ClosedListKeys {

void Install(QComboBox *list)
{
    if (list)
        list->installEventFilter(new KeysToTheOpenList(list));
}

} // namespace ClosedListKeys
