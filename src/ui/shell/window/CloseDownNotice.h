#pragma once

#include <QPointer>
#include <QWidget>

// The small window that tells the agent, while the main window is already
// hidden, that the close waits for the database to take the end of the
// session (the pause's end, the logout).
class CloseDownNotice
{
public:
    CloseDownNotice() = default;
    ~CloseDownNotice();
    CloseDownNotice(const CloseDownNotice &) = delete;
    CloseDownNotice &operator=(const CloseDownNotice &) = delete;

    void Show();

private:
    QPointer<QWidget> window;
};
