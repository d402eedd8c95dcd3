#include "platform/ui/input/ActionClicks.h"

#include "platform/ui/controls/PopupOpeningClick.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBrowser>

namespace {

const char *const sEveryPress = "countEveryPress";
const char *const sOwnDoubleClick = "ownDoubleClick";

// A label that shows a link the agent can click.
bool HasLinks(const QLabel *label)
{
    return label->textFormat() != Qt::PlainText && (label->textInteractionFlags() & Qt::LinksAccessibleByMouse) &&
           label->text().contains(QLatin1StringView("href"), Qt::CaseInsensitive);
}

// The text browser whose page a control is.
QTextBrowser *BrowserOf(QObject *watched)
{
    auto *browser = qobject_cast<QTextBrowser *>(watched->parent());
    return browser && browser->viewport() == watched ? browser : nullptr;
}

// A move of the pointer, no button held, at a point of the control.
void MoveOver(QWidget *control, QPointF at)
{
    QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
}

// The grid, list or calendar whose rows a control is the viewport of; a
// header's double click (a column fitted to its text) is its own.
QAbstractItemView *ViewOf(QObject *watched)
{
    auto *view = qobject_cast<QAbstractItemView *>(watched->parent());
    return view && view->viewport() == watched && !qobject_cast<QHeaderView *>(view) ? view : nullptr;
}

// A scroll bar, or a field the agent types in (a line, a text box's page):
// the controls whose second press of a double click, taken from a press on
// another control, would page, or select what her typing then replaces.
QWidget *BarOrField(QObject *watched)
{
    if (auto *bar = qobject_cast<QScrollBar *>(watched))
        return bar;
    if (auto *line = qobject_cast<QLineEdit *>(watched))
        return line;
    QObject *holder = watched->parent();
    const bool bTextPage =
        (qobject_cast<QTextEdit *>(holder) && !BrowserOf(watched)) || qobject_cast<QPlainTextEdit *>(holder);
    if (bTextPage && static_cast<QAbstractScrollArea *>(holder)->viewport() == watched)
        return static_cast<QWidget *>(watched);
    return nullptr;
}

} // namespace

void ActionClicks::Install()
{
    QCoreApplication *app = QCoreApplication::instance();
    const QString sName = QStringLiteral("ActionClicks");
    if (!app || app->findChild<QObject *>(sName, Qt::FindDirectChildrenOnly))
        return;
    auto *rule = new ActionClicks(app);
    rule->setObjectName(sName);
    app->installEventFilter(rule);
}

void ActionClicks::CountEveryPress(QWidget *control)
{
    control->setProperty(sEveryPress, true);
}

bool ActionClicks::CountsEveryPress(const QWidget *control)
{
    return control && control->property(sEveryPress).toBool();
}

void ActionClicks::KeepOwnDoubleClick(QWidget *control)
{
    control->setProperty(sOwnDoubleClick, true);
}

bool ActionClicks::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type tType = event->type();
    if (probed)
        return tType == QEvent::MouseMove && watched != probed;
    if (tType == QEvent::Show) {
        ListOpened(watched);
        return false;
    }
    if (tType != QEvent::MouseButtonPress && tType != QEvent::MouseButtonDblClick &&
        tType != QEvent::MouseButtonRelease)
        return false;
    const auto &mouse = static_cast<const QMouseEvent &>(*event);
    if (mouse.button() != Qt::LeftButton)
        return false;
    if (tType == QEvent::MouseButtonPress && watched->isWidgetType())
        pressedList = qobject_cast<QComboBox *>(watched);
    if (QWidget *control = BarOrField(watched))
        return OnlyIfPressed(control, mouse);
    if (tType == QEvent::MouseButtonPress && watched->isWidgetType())
        pressedControl = nullptr;
    if (auto *button = qobject_cast<QAbstractButton *>(watched))
        return Button(button, mouse);
    if (auto *label = qobject_cast<QLabel *>(watched); label && HasLinks(label))
        return Link(label, mouse);
    if (BrowserOf(watched))
        return Link(static_cast<QWidget *>(watched), mouse);
    if (QAbstractItemView *view = ViewOf(watched))
        return Row(view, mouse);
    return false;
}

// The list of a box the agent is pressing opens with her press: the second
// press of her double click on the box only ends that click.
void ActionClicks::ListOpened(QObject *watched)
{
    auto *popup = qobject_cast<QWidget *>(watched);
    if (!pressedList || !popup || popup->parent() != pressedList || !popup->isWindow() ||
        !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return;
    PopupOpeningClick::Opens(*popup, *pressedList);
}

bool ActionClicks::Button(QAbstractButton *button, const QMouseEvent &mouse)
{
    switch (mouse.type()) {
    case QEvent::MouseButtonPress:
        takenButton = nullptr;
        return false;
    case QEvent::MouseButtonDblClick:
        if (CountsEveryPress(button) || button->property(sOwnDoubleClick).toBool() || !button->isEnabled())
            return false;
        // Qt sent the press before this event: the button lets go of it unclicked.
        button->setDown(false);
        takenButton = button;
        return true;
    default:
        if (takenButton != button)
            return false;
        takenButton = nullptr;
        return true;
    }
}

bool ActionClicks::Row(QAbstractItemView *view, const QMouseEvent &mouse)
{
    const QModelIndex index = view->indexAt(mouse.position().toPoint());
    switch (mouse.type()) {
    case QEvent::MouseButtonPress:
        pressedView = view;
        pressedRow = index;
        takenView = nullptr;
        return false;
    case QEvent::MouseButtonDblClick:
        // The first click moved the rows (a removal, a refill): the row now
        // under the pointer was never clicked, and Qt would press it.
        if (pressedView == view && pressedRow.isValid() && pressedRow == index)
            return false;
        pressedView = nullptr;
        takenView = view;
        return true;
    default:
        if (takenView != view)
            return false;
        takenView = nullptr;
        return true;
    }
}

bool ActionClicks::OnlyIfPressed(QWidget *control, const QMouseEvent &mouse)
{
    switch (mouse.type()) {
    case QEvent::MouseButtonPress:
        pressedControl = control;
        takenControl = nullptr;
        return false;
    case QEvent::MouseButtonDblClick:
        if (pressedControl == control)
            return false;
        // Qt gave a field the focus before any filter saw the press: its
        // release goes on, for the field to place its caret as for a click.
        takenControl = qobject_cast<QScrollBar *>(control) ? control : nullptr;
        return true;
    default:
        if (takenControl != control)
            return false;
        takenControl = nullptr;
        return true;
    }
}

bool ActionClicks::Link(QWidget *holder, const QMouseEvent &mouse)
{
    const QString sLink = LinkAt(holder, mouse.position());
    switch (mouse.type()) {
    case QEvent::MouseButtonPress:
        pressedHolder = holder;
        sPressedLink = sLink;
        return false;
    case QEvent::MouseButtonDblClick:
        // Off its links the control leaves the press to what holds it (a row's own double click).
        pressedHolder = holder;
        sPressedLink.clear();
        return !sLink.isEmpty();
    default: {
        // Qt fires the link under any release; only the pressed link's own one is a click.
        const bool bSameLink = pressedHolder == holder && sLink == sPressedLink;
        pressedHolder = nullptr;
        sPressedLink.clear();
        return !sLink.isEmpty() && !bSameLink;
    }
    }
}

// A label is asked by moving the pointer over it, as its own hover does: first
// away from every link, so the label names the link at the point afresh.
QString ActionClicks::LinkAt(QWidget *holder, QPointF at)
{
    if (QTextBrowser *browser = BrowserOf(holder))
        return browser->anchorAt(at.toPoint());
    auto *label = static_cast<QLabel *>(holder);
    QString sHovered;
    const QMetaObject::Connection hover =
        connect(label, &QLabel::linkHovered, this, [&sHovered](const QString &sLink) { sHovered = sLink; });
    probed = label;
    MoveOver(label, QPointF(-1e6, -1e6));
    sHovered.clear();
    MoveOver(label, at);
    probed = nullptr;
    disconnect(hover);
    return sHovered;
}
