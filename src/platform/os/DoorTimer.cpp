#include "platform/os/DoorTimer.h"

#include "platform/os/EventDoor.h"

#include <QPointer>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

bool bCatchingUp = false;

}

namespace DoorTimer {

bool CatchingUp()
{
    return bCatchingUp;
}

void Connect(QTimer *timer, QObject *receiver, std::function<void()> step)
{
    // The ticks that came while the door was held: the counts of the working
    // day (the login pause, the wrap-up, the clocks) lose none of them.
    const auto waiting = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, receiver, [receiver, waiting, step = std::move(step)] {
        if (EventDoor::Closed()) {
            step();
            return;
        }
        if ((*waiting)++ > 0)
            return;
        EventDoor::Post([alive = QPointer<QObject>(receiver), waiting, step] {
            const int nTicks = std::exchange(*waiting, 0);
            for (int n = 0; n < nTicks && alive && !EventDoor::Closed(); ++n) {
                const bool bOuter = std::exchange(bCatchingUp, n > 0);
                step();
                bCatchingUp = bOuter;
            }
        });
    });
}

} // namespace DoorTimer
