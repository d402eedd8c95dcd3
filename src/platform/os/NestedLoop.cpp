#include "platform/os/NestedLoop.h"

#include "platform/os/EventDoor.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <mutex>

namespace {

std::mutex suspensionsLock;
std::map<void (*)(), std::function<std::function<void()>()>> &Suspensions()
{
    static std::map<void (*)(), std::function<std::function<void()>()>> suspensions;
    return suspensions;
}

thread_local std::vector<NestedLoop *> vOpen;
thread_local int nHolding = 0;
// What waits for every nested loop of the thread to return.
thread_local std::vector<std::function<void()>> vAfterAll;

void RunAfterAllWhenNoneOpen()
{
    // A handler that opened another loop since: that one returns first.
    if (!vOpen.empty() || vAfterAll.empty())
        return;
    for (const std::function<void()> &action : std::exchange(vAfterAll, {}))
        action();
}

void Post(void (*call)())
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, call, Qt::QueuedConnection);
}

} // namespace

void NestedLoop::EndEveryOpenLoop()
{
    // Innermost first; an end may close other loops, which then are not asked again.
    const std::vector<NestedLoop *> vNow(vOpen.rbegin(), vOpen.rend());
    for (NestedLoop *loop : vNow)
        if (std::ranges::find(vOpen, loop) != vOpen.end() && loop->end)
            loop->end();
}

NestedLoop::NestedLoop(std::function<void()> end_, OutsideEvents outside)
    : end(std::move(end_)), bHolds(outside == OutsideEvents::Held)
{
    {
        const std::lock_guard guard(suspensionsLock);
        for (const auto &[piece, suspend] : Suspensions())
            vRestore.push_back(suspend());
    }
    vOpen.push_back(this);
    nHolding += bHolds ? 1 : 0;
    // The program is ending: a box opened meanwhile ends as soon as its loop runs.
    if (!vAfterAll.empty() && end)
        Post(EndEveryOpenLoop);
}

NestedLoop::~NestedLoop()
{
    std::erase(vOpen, this);
    nHolding -= bHolds ? 1 : 0;
    for (auto restore = vRestore.rbegin(); restore != vRestore.rend(); ++restore)
        (*restore)();
    // The handler finishes before what waited for it runs.
    if (vOpen.empty() && !vAfterAll.empty())
        Post(RunAfterAllWhenNoneOpen);
    // What came meanwhile is delivered once the handler has returned.
    if (nHolding == 0)
        Post(EventDoor::Wake);
}

void NestedLoop::PutAside(void (*piece)(), Suspension suspension)
{
    const std::lock_guard guard(suspensionsLock);
    Suspensions().try_emplace(piece, std::move(suspension));
}

int NestedLoop::Open()
{
    return static_cast<int>(vOpen.size());
}

bool NestedLoop::Holding()
{
    return nHolding > 0;
}

void NestedLoop::EndAllThen(std::function<void()> action)
{
    if (vOpen.empty()) {
        action();
        return;
    }
    vAfterAll.push_back(std::move(action));
    EndEveryOpenLoop();
}

void NestedLoop::ProcessEvents()
{
    const NestedLoop loop;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
