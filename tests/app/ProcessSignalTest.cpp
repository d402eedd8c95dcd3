#include "support/ProcessSignal.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

std::atomic<int> nSignalled{0};

void Count(int)
{
    ++nSignalled;
}

} // namespace

// A driver that already ended must not take the test runner's process group
// down with it; one still running gets the signal.
TEST(ProcessSignal, OnlyARunningProcessIsSignalled)
{
    const auto previous = std::signal(SIGUSR1, Count);

    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForFinished(10000));
    SignalIfRunning(ended, SIGUSR1);
    QProcess never;
    SignalIfRunning(never, SIGUSR1);
    EXPECT_EQ(nSignalled.load(), 0);

    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(running.waitForStarted(10000));
    SignalIfRunning(running, SIGTERM);
    ASSERT_TRUE(running.waitForFinished(10000));
    EXPECT_EQ(running.exitStatus(), QProcess::CrashExit);

    std::signal(SIGUSR1, previous);
}
