/*
 * Queues functions from any thread and runs them on the user-interface thread when nothing there
 * holds them back. Post appends to a locked queue and sends a Wake through Qt's event loop; Wake
 * takes the events off one by one until the queue is empty, the door is closed or a nested loop
 * holds the thread. Call builds on Post and waits on a stage shared with the queued function.
 */
#include "platform/os/EventDoor.h"

#include "platform/os/NestedLoop.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

namespace {

constexpr std::chrono::milliseconds callPoll{10};

std::mutex waitingLock;
std::deque<std::function<void()>> &Waiting()
{
    static std::deque<std::function<void()>> waiting;
    return waiting;
}

// User-interface thread only. How many nested loops were open when the
// delivery under way began; none under way: -1.
int nOpenAtDelivery = -1;
bool bClosed = false;

// Without an application object the answer is true, so Call runs its event directly instead of
// waiting for a delivery that no event loop would make.
bool OnInterfaceThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void PostWake()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &EventDoor::Wake, Qt::QueuedConnection);
}

std::function<void()> TakeNext()
{
    const std::lock_guard guard(waitingLock);
    if (Waiting().empty())
        return {};
    // Moved out under the lock but run by Wake without it, so an event may itself call Post.
    std::function<void()> next = std::move(Waiting().front());
    Waiting().pop_front();
    return next;
}

} // namespace

namespace EventDoor {

void Post(std::function<void()> event)
{
    {
        const std::lock_guard guard(waitingLock);
        Waiting().push_back(std::move(event));
    }
    PostWake();
}

void PostEndingBoxes(std::function<void()> event)
{
    Post(std::move(event));
    if (OnInterfaceThread()) {
        // The wake sent by Post may find the thread still held and deliver nothing, so a further
        // one is handed on for when the loops have ended.
        NestedLoop::EndAllThen(PostWake);
        return;
    }
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { NestedLoop::EndAllThen(PostWake); }, Qt::QueuedConnection);
}

bool Call(std::function<void()> event, const std::function<bool()> &abandon)
{
    if (OnInterfaceThread()) {
        event();
        return true;
    }
    enum class Stage { Waiting, Running, Ran, GivenUp };
    struct Handing {
        std::mutex lock;
        std::condition_variable changed;
        Stage stage = Stage::Waiting;
    };
    // Shared, because the queued function still looks at the stage after a caller that gave up has
    // returned.
    const auto handing = std::make_shared<Handing>();
    Post([handing, event = std::move(event)] {
        {
            const std::lock_guard guard(handing->lock);
            if (handing->stage == Stage::GivenUp)
                return;
            handing->stage = Stage::Running;
        }
        event();
        const std::lock_guard guard(handing->lock);
        handing->stage = Stage::Ran;
        handing->changed.notify_all();
    });
    std::unique_lock guard(handing->lock);
    while (handing->stage != Stage::Ran) {
        // Stage changes happen under the lock, so an event is either given up or run, not both;
        // once it is running, abandon is no longer asked.
        if (handing->stage == Stage::Waiting && abandon && abandon()) {
            handing->stage = Stage::GivenUp;
            return false;
        }
        handing->changed.wait_for(guard, callPoll);
    }
    return true;
}

void Close()
{
    bClosed = true;
}

bool Closed()
{
    return bClosed;
}

void Open()
{
    bClosed = false;
    // Events posted while the door was closed stayed queued, but their wakes were spent, so a new
    // one is needed.
    PostWake();
}

void Wake()
{
    // One delivery at a time: the next event waits for the one running, unless
    // that one opened a window that lets outside events in (a lock window).
    if (bClosed || NestedLoop::Holding() || (nOpenAtDelivery >= 0 && NestedLoop::Open() <= nOpenAtDelivery))
        return;
    // A delivery begun with 1 loop open stores 1: a Wake arriving while the count is still 1
    // returns above, and at 2 it may deliver inside the first one.
    const int nOuter = std::exchange(nOpenAtDelivery, NestedLoop::Open());
    // An event that threw leaves the ones after it to the next turn.
    const auto restore = qScopeGuard([nOuter] {
        nOpenAtDelivery = nOuter;
        const std::lock_guard guard(waitingLock);
        if (!Waiting().empty())
            PostWake();
    });
    while (!bClosed && !NestedLoop::Holding()) {
        const std::function<void()> event = TakeNext();
        if (!event)
            break;
        event();
    }
}

} // namespace EventDoor
