#pragma once

#include <QObject>

// A turn of the mouse wheel over a closed drop-down list that the agent has
// not clicked into goes to what holds the list, so that a form scrolls
// instead of changing a choice under the pointer. Installed once on the
// application object.
class ClosedListWheel : public QObject
{
public:
    explicit ClosedListWheel(QObject *parent = nullptr) : QObject(parent) {}

    static void Install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
