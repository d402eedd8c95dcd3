#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QLabel;
class QMouseEvent;
class QWidget;

// The click rule of every button and text link of the program, held once for
// the whole application so that a control made tomorrow keeps it with no line
// of its own. Qt hands the second press of a double click (a press, then a
// double-click event) and its release to whatever lies under the pointer by
// then: a button takes it as a press and clicks again, and a label's link
// fires on any release over it. Here:
// - a button (push, tool, check or radio) acts once per double click: the
//   second press and its release are nobody's;
// - a link (of a label or a text browser) acts only for a press and a release
//   on that same link, never on the second press of a double click;
// - as Qt already has it, a disabled or hidden one does nothing, and a press
//   slid off is no click;
// - a row of a grid, list or calendar takes the second press of a double
//   click only when it is the row the first press was on: a row that slid
//   under the pointer (the first click removed, added or refilled rows) is
//   neither pressed nor double clicked;
// - a scroll bar or a field the agent types in takes the second press of a
//   double click only when the first press was on it: a bar that slid under
//   the pointer (the first click opened a page) does not page, and a field
//   that slid under it (the first click confirmed a choice beside it) selects
//   nothing that her typing would replace;
// - a list opened by a press on its box stays open through the second press
//   of a double click on the box (agents double-click by habit); a later
//   click on the box closes it, as for any list.
// The images, panels and labels that take a click of their own (ClickWatch)
// follow the same rule, and both honour CountEveryPress.
// Installed once on the application object.
class ActionClicks : public QObject
{
public:
    static void Install();

    // Keys whose every press is meant (a dial pad's): a quick second tap is a
    // press of its own, not the end of a double click.
    static void CountEveryPress(QWidget *control);
    static bool CountsEveryPress(const QWidget *control);
    // A control with a double click of its own (ClickWatch::OnDoubleClick) takes its second press itself.
    static void KeepOwnDoubleClick(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ActionClicks(QObject *parent) : QObject(parent) {}

    void ListOpened(QObject *watched);
    bool Button(QAbstractButton *button, const QMouseEvent &mouse);
    bool Row(QAbstractItemView *view, const QMouseEvent &mouse);
    // A scroll bar or a field: the second press of a double click only after a first press on it.
    bool OnlyIfPressed(QWidget *control, const QMouseEvent &mouse);
    // A label with links, or a text browser's page.
    bool Link(QWidget *holder, const QMouseEvent &mouse);
    // The link under a point, as the control's own text finds it.
    QString LinkAt(QWidget *holder, QPointF at);

    // The button whose double-click press was taken, until its release.
    QPointer<QAbstractButton> takenButton;
    // The control with links last pressed, and the link the press was on
    // (none for the second press of a double click).
    QPointer<QWidget> pressedHolder;
    QString sPressedLink;
    // The view and row the last press was on, and the view whose double-click
    // press was taken, until its release.
    QPointer<QAbstractItemView> pressedView;
    QPersistentModelIndex pressedRow;
    QPointer<QAbstractItemView> takenView;
    // The scroll bar or field the last press was on, and the one whose
    // double-click press was taken, until its release.
    QPointer<QWidget> pressedControl;
    QPointer<QWidget> takenControl;
    // The list box the last press was on.
    QPointer<QComboBox> pressedList;
    // The label a pointer probe is asking; the probe reaches no other control.
    QLabel *probed = nullptr;
};
