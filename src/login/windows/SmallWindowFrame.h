#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QDialog;
class QLabel;
class QWidget;
struct TWindowPanelComponentInfo;

// The behaviour the small windows of the login side share, on top of their
// look: rounded corners rebuilt after every change of size, dragged with the
// left mouse button from the background and the controls named, and panels
// that serve as buttons. The drag state is the window's own record.
class SmallWindowFrame : public QObject
{
public:
    // Sets up the window's frame under its object name sName.
    SmallWindowFrame(QDialog *window, const char *sName, TWindowPanelComponentInfo &drag);

    // A press of the left button on one of these starts a drag.
    void DragFrom(const QList<QWidget *> &controls);
    // A control that acts when clicked (ClickWatch): hover runs on mouse enter
    // (true) and leave (false); neither while the control is disabled.
    void Button(QWidget *control, std::function<void(bool bHover)> hover, std::function<void()> click);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TButton {
        QWidget *control;
        std::function<void(bool)> hover;
    };

    bool ButtonEvent(const TButton &button, QEvent *event);

    QDialog *window;
    TWindowPanelComponentInfo &drag;
    QList<QWidget *> dragControls;
    QList<TButton> buttons;
};

// A panel that serves as a button: its caption in white on the theme's button
// colour, or its hover colour.
void PaintPanelButton(QLabel *panel, bool bHover);
