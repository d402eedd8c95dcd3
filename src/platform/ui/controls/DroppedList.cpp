#include "platform/ui/controls/DroppedList.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWindow>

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
        if (event->type() != QEvent::MouseButtonPress || !list)
            return false;
        const auto &press = static_cast<const QMouseEvent &>(*event);
        const QPoint global = press.globalPosition().toPoint();
        if (popup->rect().contains(popup->mapFromGlobal(global)))
            return false;
        if (!list->rect().contains(list->mapFromGlobal(global)))
            return PutAwayFor(press);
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
        QWidget *window = list->window();
        const QPoint global = press.globalPosition().toPoint();
        popup->setAttribute(Qt::WA_NoMouseReplay);
        list->hidePopup();
        // The window the list belongs to takes the press as the active one.
        window->activateWindow();
        QWindow *handle = window->windowHandle();
        if (!handle || !QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).contains(global))
            return true;
        const QPointF at = handle->mapFromGlobal(press.globalPosition());
        QCoreApplication::postEvent(handle, new QMouseEvent(QEvent::MouseButtonPress, at, at, press.globalPosition(),
                                                            press.button(), press.buttons(), press.modifiers()));
        return true;
    }

    QPointer<QComboBox> list;
    QWidget *popup;
    bool bPressKept = false;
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

// The field the agent goes to next from the list: the next control of the
// window's focus chain that takes the focus.
QWidget *NextField(const QComboBox *list)
{
    QWidget *window = list->window();
    for (QWidget *next = list->nextInFocusChain(); next && next != list; next = next->nextInFocusChain()) {
        if (list->isAncestorOf(next) || !window->isAncestorOf(next))
            continue;
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(window) && next->isEnabled())
            return next;
    }
    return nullptr;
}

// Whether the open drop-down lies over the field the agent types in next: her
// click on it would pick an item unseen.
bool CoversTheNextField(const QComboBox *list, const QWidget *popup)
{
    QWidget *field = NextField(list);
    // A spin box's own text box goes with it.
    if (field && qobject_cast<const QAbstractSpinBox *>(field->parentWidget()))
        field = field->parentWidget();
    if (!TakesTyping(field))
        return false;
    const QRect place(popup->mapToGlobal(QPoint(0, 0)), popup->size());
    return QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).intersects(place);
}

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
    if (CoversTheNextField(list, popup)) {
        list->hidePopup();
        return;
    }
    popup->installEventFilter(new ClickOnTheBox(list, popup));
}

} // namespace DroppedList
