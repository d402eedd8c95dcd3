#include "platform/os/DoorTimer.h"

#include "platform/os/EventDoor.h"

#include <QPointer>
#include <QTimer>

#include <memory>
#include <utility>

namespace DoorTimer {

void Connect(QTimer *timer, QObject *receiver, std::function<void()> step)
{
    const auto waiting = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, receiver, [receiver, waiting, step = std::move(step)] {
        if (EventDoor::Closed()) {
            step();
            return;
        }
        if (std::exchange(*waiting, true))
            return;
        EventDoor::Post([alive = QPointer<QObject>(receiver), waiting, step] {
            *waiting = false;
            if (alive && !EventDoor::Closed())
                step();
        });
    });
}

} // namespace DoorTimer
