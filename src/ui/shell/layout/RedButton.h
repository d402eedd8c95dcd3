#pragma once

#include <QLabel>

#include <functional>

// The red button at the left of the status strip: asks a supervisor for help
// and withdraws the request. Each press is written to the database first, on a
// thread of its own while the button takes no other press; the look and
// MyAppControl.bInRedButton change only when that write succeeded.
class RedButton : public QLabel
{
    Q_OBJECT
public:
    explicit RedButton(QWidget *parent);

    // The database write: true withdraws the request, false raises it; true
    // when it succeeded. It runs on a thread of its own.
    std::function<bool(bool bInRedButton)> RedButtonAct;

    void pnlAppRedButtonClick();
    // The look of the state: "On" while a request is raised, "Off" otherwise.
    void ShowState(bool bInRedButton);

private:
    // A written press, delivered only while the login that pressed is current.
    void WriteApplied(bool bInRedButton);
    // The write ended, written or not: the button takes presses again.
    void WriteEnded();
};
