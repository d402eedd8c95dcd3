/*
 * Keeps a popped-up menu open through the second half of a double click on its control. PopUp
 * gives the menu one watch, found again by object name on later calls, and arms it before showing
 * the menu. The watch then filters the menu's mouse events and swallows the press that ends the
 * opening click, together with its release.
 */
#include "platform/ui/controls/ButtonMenu.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace {

// Watches the open menu's presses for the one that ends the opening click.
class OpeningClickEnd : public QObject
{
public:
    explicit OpeningClickEnd(QMenu &menu) : QObject(&menu)
    {
        setObjectName(sName);
        menu.installEventFilter(this);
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
        // The release belongs to the swallowed press, so the menu must not see it either.
        if (tType == QEvent::MouseButtonRelease && bEnding) {
            bEnding = false;
            return true;
        }
        if (tType != QEvent::MouseButtonPress && tType != QEvent::MouseButtonDblClick)
            return false;
        const auto &mouse = *static_cast<QMouseEvent *>(event);
        // The press is delivered to the menu, so its global position is mapped back to the
        // control; a control since deleted or hidden never matches.
        const bool bOnControl =
            control && control->isVisible() &&
            control->rect().contains(control->mapFromGlobal(mouse.globalPosition().toPoint()));
        // Only the first press since the menu opened can end the click that opened it.
        const bool bEndsADoubleClick =
            tType == QEvent::MouseButtonDblClick || mouse.flags().testFlag(Qt::MouseEventCreatedDoubleClick);
        bEnding = bFirstPress && mouse.button() == Qt::LeftButton && bEndsADoubleClick && bOnControl;
        // Stays set after a swallowed press, so a double-click event that follows a flagged press
        // is swallowed too; a different press clears it until the next Opened.
        bFirstPress = bEnding;
        return bEnding;
    }

private:
    QPointer<QWidget> control;
    bool bFirstPress = false;
    bool bEnding = false;
};

} // namespace

namespace ButtonMenu {

void PopUp(QMenu &menu, QWidget &control, QPoint at)
{
    auto *watch = static_cast<OpeningClickEnd *>(
        menu.findChild<QObject *>(OpeningClickEnd::sName, Qt::FindDirectChildrenOnly));
    if (!watch)
        watch = new OpeningClickEnd(menu);
    watch->Opened(control);
    menu.popup(at);
}

}
