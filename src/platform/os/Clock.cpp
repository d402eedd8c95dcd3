#include "platform/os/Clock.h"

#include <atomic>

namespace {
std::atomic<std::function<QDateTime()> *> testWallClock{nullptr};
}

QDateTime Clock::Now()
{
    if (auto *now = testWallClock.load(std::memory_order_acquire))
        return (*now)();
    return QDateTime::currentDateTime();
}

void Clock::SetForTests(std::function<QDateTime()> now)
{
    // The previous function is kept alive: a logging thread may still be calling it.
    auto *replacement = now ? new std::function<QDateTime()>(std::move(now)) : nullptr;
    testWallClock.store(replacement, std::memory_order_release);
}

qint64 Clock::CurrentMSecsSinceEpoch()
{
    if (auto *now = testWallClock.load(std::memory_order_acquire))
        return (*now)().toMSecsSinceEpoch();
    return QDateTime::currentMSecsSinceEpoch();
}
