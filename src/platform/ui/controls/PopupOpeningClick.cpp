#include "platform/ui/controls/PopupOpeningClick.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace {

// Watches the open pop-up's presses for the one that ends the opening click.
class OpeningClickEnd : public QObject
{
public:
    explicit OpeningClickEnd(QWidget &popup) : QObject(&popup)
    {
        setObjectName(sName);
        popup.installEventFilter(this);
    }

    static inline const QString sName = QStringLiteral("OpeningClickEnd");

    void Opened(QWidget &by)
    {
        control = &by;
        bFirstPress = true;
        bEnding = false;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type tType = event->type();
        // Opened again by the program itself, the pop-up waits for no opening click's end.
        if (tType == QEvent::Hide)
            bFirstPress = bEnding = false;
        if (tType == QEvent::MouseButtonRelease && bEnding) {
            bEnding = false;
            return true;
        }
        if (tType != QEvent::MouseButtonPress && tType != QEvent::MouseButtonDblClick)
            return false;
        const auto &mouse = *static_cast<QMouseEvent *>(event);
        const bool bOnControl =
            control && control->isVisible() &&
            control->rect().contains(control->mapFromGlobal(mouse.globalPosition().toPoint()));
        // Only the first press since the pop-up opened can end the click that opened it.
        const bool bEndsADoubleClick =
            tType == QEvent::MouseButtonDblClick || mouse.flags().testFlag(Qt::MouseEventCreatedDoubleClick);
        bEnding = bFirstPress && mouse.button() == Qt::LeftButton && bEndsADoubleClick && bOnControl;
        bFirstPress = bEnding;
        return bEnding;
    }

private:
    QPointer<QWidget> control;
    bool bFirstPress = false;
    bool bEnding = false;
};

} // namespace

namespace PopupOpeningClick {

void Opens(QWidget &popup, QWidget &control)
{
    auto *watch = static_cast<OpeningClickEnd *>(
        popup.findChild<QObject *>(OpeningClickEnd::sName, Qt::FindDirectChildrenOnly));
    if (!watch)
        watch = new OpeningClickEnd(popup);
    watch->Opened(control);
}

void PopUp(QMenu &menu, QWidget &control, QPoint at)
{
    Opens(menu, control);
    menu.popup(at);
}

}
