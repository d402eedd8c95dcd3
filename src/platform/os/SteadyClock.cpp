/*
 * Gives elapsed milliseconds from one process-wide timer, or from a replacement function when one
 * is set.
 */
#include "platform/os/SteadyClock.h"

#include <QElapsedTimer>

#include <atomic>

namespace {

std::atomic<std::function<qint64()> *> testElapsedClock{nullptr};

// The timer starts at the first call that needs it, so that reading is near 0; static
// initialisation keeps this thread-safe.
const QElapsedTimer &Started()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started;
}

} // namespace

qint64 SteadyClock::ElapsedMs()
{
    if (auto *elapsed = testElapsedClock.load(std::memory_order_acquire))
        return (*elapsed)();
    return Started().elapsed();
}

void SteadyClock::SetForTests(std::function<qint64()> elapsedMs)
{
    // The previous function is kept alive: another thread may still be calling it.
    auto *replacement = elapsedMs ? new std::function<qint64()>(std::move(elapsedMs)) : nullptr;
    // Release pairs with the acquire in ElapsedMs, so a reader sees the function fully built.
    testElapsedClock.store(replacement, std::memory_order_release);
}
