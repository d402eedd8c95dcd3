#pragma once

#include <QObject>

#include <functional>

class QMouseEvent;
class QWidget;

// The one way the program's own clickable controls (images, labels, panels,
// links) take a click. A click is a left press and release on the same
// enabled control, with the pointer inside it at the release: a press slid off
// is no click. A disabled control does nothing and takes nothing: its presses
// fall to what lies under it, as if it were not there (a hidden one the pointer
// never reaches).
//
// Qt hands the second press of a double click (as a double-click event) and its
// release to whatever is under the pointer by then, which is often a page the
// first click opened. That press is a click of nobody's: it is a double click
// only for a control with a double click of its own whose first click it ends,
// and it is acted on at its release, like a click; a key whose every press is
// meant (ActionClicks::CountEveryPress) takes it as a press.
//
// The watch lives as long as its control. It keeps the control's mouse button
// events from its parents (a bar that closes its panels on a click, a window
// dragged by its background), except with LeaveEvents, for controls that do
// something of their own with the pointer (a text box's cursor).
class ClickWatch : public QObject
{
public:
    enum Option {
        // Only a press where none of the control's enabled children lies is the control's.
        BareArea = 1,
        // The control and its parents still see every event.
        LeaveEvents = 2,
    };

    static ClickWatch *On(QWidget *control, std::function<void()> onClick, int nOptions = 0);
    // A control with a double click of its own; its first click runs onClick when there is one.
    static ClickWatch *OnDoubleClick(QWidget *control, std::function<void()> onDoubleClick,
                                     std::function<void()> onClick = {}, int nOptions = 0);

    // While off the watch leaves every event to the control and its parents, as
    // an image without a click of its own does.
    void SetActive(bool bOn);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ClickWatch(QWidget *control, std::function<void()> onClick, std::function<void()> onDoubleClick, int nOptions);

    bool Takes(const QMouseEvent &mouse) const;

    QWidget *control;
    std::function<void()> onClick;
    std::function<void()> onDoubleClick;
    int nOptions;
    bool bActive = true;
    enum class Pressed { None, Click, DoubleClick } tPressed = Pressed::None;
    // When the press of the last whole click on the control came: a double-click
    // event ends that click only within the double-click time.
    quint64 nClickPressedAt = 0;
    bool bClickEnded = false;
    quint64 nPressedAt = 0;
};
