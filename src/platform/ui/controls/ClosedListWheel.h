#pragma once

#include <QObject>
#include <QPointer>

class QComboBox;

// A turn of the mouse wheel over a closed drop-down list that the agent has
// not clicked into goes to what holds the list, so that a form scrolls
// instead of changing a choice under the pointer. A list the program focused,
// or that Qt handed the focus on to when a field was hidden, is not clicked
// into. Installed once on the application object.
class ClosedListWheel : public QObject
{
public:
    explicit ClosedListWheel(QObject *parent = nullptr) : QObject(parent) {}

    static void Install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool Wheel(QComboBox *combo, QEvent *event);

    // The list the agent last pressed the mouse on, until the focus leaves it
    // for another control.
    QPointer<QComboBox> clickedInto;
};
