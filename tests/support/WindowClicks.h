#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QScrollArea>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Mouse buttons pressed and released at a control's place, delivered to its
// top-level window as the window system delivers them: Qt then picks the
// control under the pointer, grabs the pointer for the press and turns a
// second press soon after the first into a double click, so whatever the
// first click put under the pointer takes the second.
namespace WindowClicks {

// A point of the control (its centre by default) in its window.
inline QPoint InWindow(const QWidget *control, QPoint inside = {})
{
    return control->mapTo(control->window(), inside.isNull() ? control->rect().center() : inside);
}

// Scrolls the areas around the control until it is in sight, as the agent does before clicking it.
inline void ScrollIntoView(QWidget *control)
{
    for (QWidget *outer = control->parentWidget(); outer; outer = outer->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(outer))
            area->ensureWidgetVisible(control);
    QCoreApplication::processEvents();
}

// One button event at a point of the window; the clock moves on by nStep milliseconds first.
inline void Send(QWidget *window, QPoint at, QEvent::Type tType, Qt::MouseButton button = Qt::LeftButton,
                 int nStep = 10)
{
    QWindow *handle = window->window()->windowHandle();
    QTest::lastMouseTimestamp += nStep;
    const Qt::MouseButtons buttons = tType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), buttons, tType == QEvent::MouseMove ? Qt::NoButton : button,
                        tType, Qt::NoModifier, QTest::lastMouseTimestamp);
    QCoreApplication::processEvents();
}

// A press and release no double click follows.
inline void ClickAt(QWidget *window, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    Send(window, at, QEvent::MouseButtonPress, button);
    Send(window, at, QEvent::MouseButtonRelease, button);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

inline void Click(QWidget *control, QPoint inside = {}, Qt::MouseButton button = Qt::LeftButton)
{
    ClickAt(control->window(), InWindow(control, inside), button);
}

// Two clicks 80 ms apart, the program running between them as it does for an agent's hand.
inline void DoubleClickAt(QWidget *window, QPoint at)
{
    Send(window, at, QEvent::MouseButtonPress);
    Send(window, at, QEvent::MouseButtonRelease);
    Send(window, at, QEvent::MouseButtonPress, Qt::LeftButton, 80);
    Send(window, at, QEvent::MouseButtonRelease);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

inline void DoubleClick(QWidget *control, QPoint inside = {})
{
    DoubleClickAt(control->window(), InWindow(control, inside));
}

// Pressed on the control, the pointer slides to a point of the window outside it and is released there.
inline void SlideOff(QWidget *control, QPoint releasedAt)
{
    QWidget *window = control->window();
    Send(window, InWindow(control), QEvent::MouseButtonPress);
    Send(window, releasedAt, QEvent::MouseMove);
    Send(window, releasedAt, QEvent::MouseButtonRelease);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

// The pointer comes to rest on the control, no button held: the screen's
// cursor moves there and the window gets the move. Qt asks the cursor where
// the pointer is when a control under it hides or goes, so the two agree.
inline void RestOn(QWidget *control)
{
    const QPoint at = InWindow(control);
    QCursor::setPos(control->window()->mapToGlobal(at));
    QTest::mouseMove(control->window()->windowHandle(), at);
}

} // namespace WindowClicks
