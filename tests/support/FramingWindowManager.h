#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QSet>

class QWindow;

// Stands in, on the offscreen platform, for the X11 window system under a
// window manager that frames the windows it manages: a native window moved
// between its making and its mapping is framed at the screen's corner, the
// window system reports it there once it is mapped, and nothing corrects the
// report, while the window shows where it asked to be and the widget keeps
// that place. Popups and tooltips are not framed. Installed for its lifetime.
class FramingWindowManager : public QObject
{
public:
    FramingWindowManager();
    ~FramingWindowManager() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The windows made and not yet mapped, with the place their native window was made at.
    QHash<QWindow *, QPoint> vMadeAt;
    // The windows whose report at the corner is on its way: the widget never hears it.
    QSet<QWindow *> vReported;
};
