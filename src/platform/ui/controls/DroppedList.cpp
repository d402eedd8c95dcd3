#include "platform/ui/controls/DroppedList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMouseEvent>
#include <QPointer>

namespace {

// Watches the list's pop-up until it closes.
class ClickOnTheBox : public QObject
{
public:
    ClickOnTheBox(QComboBox *list, QWidget *popup) : QObject(popup), list(list), popup(popup) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            deleteLater();
            return false;
        }
        // The release of a press the list kept would close it.
        if (event->type() == QEvent::MouseButtonRelease && bPressKept) {
            bPressKept = false;
            return true;
        }
        if (event->type() != QEvent::MouseButtonPress || !list)
            return false;
        const auto &press = static_cast<const QMouseEvent &>(*event);
        const QPoint at = list->mapFromGlobal(press.globalPosition().toPoint());
        if (press.button() != Qt::LeftButton || !list->rect().contains(at))
            return false;
        popup->raise();
        popup->activateWindow();
        bPressKept = true;
        return true;
    }

private:
    QPointer<QComboBox> list;
    QWidget *popup;
    bool bPressKept = false;
};

} // namespace

namespace DroppedList {

void Open(QComboBox *list)
{
    list->showPopup();
    QWidget *popup = list->view()->window();
    if (popup == list->window() || !popup->isVisible())
        return;
    popup->installEventFilter(new ClickOnTheBox(list, popup));
}

} // namespace DroppedList
