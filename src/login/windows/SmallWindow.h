#pragma once

#include <QDialog>

// A small borderless window (the login side's, the settings and the update
// windows), centred on the screen at its first showing. It takes its place
// before its native window is made: a native window moved between its making
// and its mapping meets the window manager framing it at the screen's corner,
// and the window system may report it there for good while it shows centred;
// every list, menu and box placed through it then opens at the screen's left,
// until the agent drags the window.
class SmallWindow : public QDialog
{
public:
    explicit SmallWindow(QWidget *parent = nullptr) : QDialog(parent) {}

    void setVisible(bool bVisible) override;

private:
    bool bPlaced = false;
};
