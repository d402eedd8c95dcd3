#include "platform/ui/controls/DroppedList.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>

#include <functional>
#include <utility>

namespace {

const QString sPutAwayName = QStringLiteral("DroppedListPutAway");

// Marks a list the agent put away without a pick; gone once its items change
// or she picks one.
class PutAway : public QObject
{
public:
    explicit PutAway(QComboBox *list) : QObject(list)
    {
        setObjectName(sPutAwayName);
        QAbstractItemModel *model = list->model();
        for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model, changed, this, &PutAway::Gone);
        connect(model, &QAbstractItemModel::modelReset, this, &PutAway::Gone);
        connect(list, &QComboBox::activated, this, &PutAway::Gone);
    }

private:
    // Found no more at once: the program may drop the list in the same turn.
    void Gone()
    {
        setObjectName(QString());
        deleteLater();
    }
};

QRect GlobalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// A press aimed elsewhere in the window a pop-up stands over: the pop-up goes
// away and the press is handed to what it was aimed at, as if no pop-up had
// been open (the window system here replays no press a pop-up took).
void HandOn(QWidget *popup, QWidget *window, const QMouseEvent &press, const std::function<void()> &putAway)
{
    popup->setAttribute(Qt::WA_NoMouseReplay);
    putAway();
    // The window the pop-up belongs to takes the press as the active one.
    window->activateWindow();
    QWindow *handle = window->windowHandle();
    if (!handle || !GlobalRect(window).contains(press.globalPosition().toPoint()))
        return;
    const QPointF at = handle->mapFromGlobal(press.globalPosition());
    QCoreApplication::postEvent(handle, new QMouseEvent(QEvent::MouseButtonPress, at, at, press.globalPosition(),
                                                        press.button(), press.buttons(), press.modifiers()));
}

// Watches the list's pop-up until it closes.
class ClickOnTheBox : public QObject
{
public:
    ClickOnTheBox(QComboBox *list, QWidget *popup) : QObject(popup), list(list), popup(popup) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            // A pick comes after the hiding and takes the mark away.
            if (list && !list->findChild<PutAway *>(sPutAwayName, Qt::FindDirectChildrenOnly))
                new PutAway(list);
            deleteLater();
            return false;
        }
        // The release of a press the list kept would close it.
        if (event->type() == QEvent::MouseButtonRelease && bPressKept) {
            bPressKept = false;
            return true;
        }
        const QEvent::Type tType = event->type();
        if ((tType != QEvent::MouseButtonPress && tType != QEvent::MouseButtonDblClick) || !list)
            return false;
        const auto &press = static_cast<const QMouseEvent &>(*event);
        const QPoint global = press.globalPosition().toPoint();
        if (popup->rect().contains(popup->mapFromGlobal(global)))
            return false;
        // The second press of the double click whose first click dropped the
        // list only ends that click: the list stays down.
        const bool bEndsADoubleClick =
            tType == QEvent::MouseButtonDblClick || press.flags().testFlag(Qt::MouseEventCreatedDoubleClick);
        if (std::exchange(bFirstPress, false) && bEndsADoubleClick && press.button() == Qt::LeftButton) {
            bPressKept = true;
            return true;
        }
        if (!list->rect().contains(list->mapFromGlobal(global)))
            return tType == QEvent::MouseButtonPress && PutAwayFor(press);
        // A double click on the box is one click of the agent's: its second press leaves the list down too.
        if (press.button() != Qt::LeftButton)
            return false;
        popup->raise();
        popup->activateWindow();
        bPressKept = true;
        return true;
    }

private:
    // A press aimed elsewhere in the list's window puts the list away and is
    // handed to what it was aimed at, as if no list had been down.
    bool PutAwayFor(const QMouseEvent &press)
    {
        QComboBox *box = list;
        HandOn(popup, box->window(), press, [box] { box->hidePopup(); });
        return true;
    }

    QPointer<QComboBox> list;
    QWidget *popup;
    bool bPressKept = false;
    bool bFirstPress = true;
};

// A field where the agent types: a text box or a spin box that takes keys.
bool TakesTyping(const QWidget *widget)
{
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    if (const auto *rich = qobject_cast<const QTextEdit *>(widget))
        return !rich->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return !spin->isReadOnly();
    return false;
}

// Whether the focus is in a field of another control where the agent may be typing.
bool TypingElsewhere(const QComboBox *list)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus != list && !list->isAncestorOf(focus) && TakesTyping(focus);
}

// The field the agent's Tab goes to from the list, when it takes typing.
QWidget *NextField(QComboBox *list)
{
    for (QWidget *next = list->nextInFocusChain(); next && next != list; next = next->nextInFocusChain()) {
        if (list->isAncestorOf(next) || !next->isVisibleTo(list->window()) || !next->isEnabled()
            || !(next->focusPolicy() & Qt::TabFocus))
            continue;
        return TakesTyping(next) ? next : nullptr;
    }
    return nullptr;
}

// A drop-down over the field the agent goes to next would take the click she
// aims at that field and pick an item she never saw: it opens above its box
// instead, where the screen has room for it.
void KeepOffTheNextField(QComboBox *list, QWidget *popup)
{
    const QWidget *field = NextField(list);
    if (!field || !GlobalRect(field).intersects(GlobalRect(popup)))
        return;
    const QRect box = GlobalRect(list);
    const QPoint above(popup->x(), box.top() - popup->height());
    const QScreen *screen = list->screen();
    if (!screen || above.y() < screen->availableGeometry().top())
        return;
    if (!GlobalRect(field).intersects(QRect(above, popup->size())))
        popup->move(above);
}

// Watches a pop-up of the program's own for presses aimed elsewhere.
class PressesPassedOn : public QObject
{
public:
    PressesPassedOn(QWidget &popup, const QWidget &opener) : QObject(&popup), popup(&popup), opener(&opener)
    {
        popup.installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        const auto &press = static_cast<const QMouseEvent &>(*event);
        const QPoint global = press.globalPosition().toPoint();
        // A press on the pop-up is its own; one on its opener only puts it away, as for any pop-up.
        QWidget *owner = popup->parentWidget();
        if (!owner || GlobalRect(popup).contains(global) || (opener && GlobalRect(opener).contains(global)))
            return false;
        QWidget *shown = popup;
        HandOn(popup, owner->window(), press, [shown] { shown->hide(); });
        return true;
    }

private:
    QWidget *popup;
    QPointer<const QWidget> opener;
};

} // namespace

namespace DroppedList {

void Open(QComboBox *list)
{
    if (!list || list->findChild<PutAway *>(sPutAwayName, Qt::FindDirectChildrenOnly) || TypingElsewhere(list))
        return;
    list->showPopup();
    QWidget *popup = list->view()->window();
    if (popup == list->window() || !popup->isVisible())
        return;
    KeepOffTheNextField(list, popup);
    popup->installEventFilter(new ClickOnTheBox(list, popup));
}

void PassPressesOn(QWidget &popup, const QWidget &opener)
{
    new PressesPassedOn(popup, opener);
}

} // namespace DroppedList
