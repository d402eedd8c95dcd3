#pragma once

#include <QObject>

class QWidget;

// A turn of the mouse wheel over a closed drop-down list or a spin box (a
// number, a date, an hour) goes to what holds it, so that a form scrolls
// instead of changing a choice under the pointer, whether or not the agent
// clicked into the control: she changes it with a click or the keys. An
// open list scrolls its items as usual. Installed once on the application
// object.
class ClosedListWheel : public QObject
{
public:
    explicit ClosedListWheel(QObject *parent = nullptr) : QObject(parent) {}

    static void Install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool Wheel(QWidget *control, QEvent *event);
};
