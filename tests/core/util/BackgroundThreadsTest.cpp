#include "core/util/BackgroundThreads.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// A job that waits until it is released or the owner asks the jobs to stop.
void WaitingJob(const std::shared_ptr<std::atomic<bool>> &release, bool bHeedsStopping)
{
    RunInBackground([release, bHeedsStopping] {
        while (!*release && !(bHeedsStopping && BackgroundThreads::Stopping()))
            QThread::msleep(5);
    });
}

// Every job started through the owner is counted until it ends, and a wait
// that ends early for want of time says so.
TEST(BackgroundThreadsTest, JobsAreCountedUntilTheyEnd)
{
    auto release = std::make_shared<std::atomic<bool>>(false);
    WaitingJob(release, false);
    WaitingJob(release, false);
    EXPECT_EQ(BackgroundThreads::Running(), 2);
    EXPECT_FALSE(BackgroundThreads::WaitForAll(50));
    *release = true;
    EXPECT_TRUE(BackgroundThreads::WaitForAll(10000));
    EXPECT_EQ(BackgroundThreads::Running(), 0);
    QCoreApplication::processEvents();
}

// The close-down's wait asks the jobs' own waits to end; a job that does not
// end in time has its bound action run once, and one that ended has none.
TEST(BackgroundThreadsTest, StopAllEndsWaitsAndRunsTheBoundActionOfWhatStillWorks)
{
    auto heeding = std::make_shared<std::atomic<bool>>(false);
    WaitingJob(heeding, true);
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_TRUE(BackgroundThreads::StopAll(10000));
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_FALSE(BackgroundThreads::Stopping());

    auto stuck = std::make_shared<std::atomic<bool>>(false);
    std::atomic<int> nStuckBound = 0;
    std::atomic<int> nEndedBound = 0;
    BackgroundThreads::Start(QThread::create([] {}), [&nEndedBound] { ++nEndedBound; });
    ASSERT_TRUE(BackgroundThreads::WaitForAll(10000));
    BackgroundThreads::Start(QThread::create([stuck] {
                                 while (!*stuck)
                                     QThread::msleep(5);
                             }),
                             [&nStuckBound] { ++nStuckBound; });
    EXPECT_FALSE(BackgroundThreads::StopAll(50));
    EXPECT_EQ(nStuckBound, 1);
    EXPECT_EQ(nEndedBound, 0);
    // Given up: the next waits do not wait for it again, though it still works.
    elapsed.restart();
    EXPECT_TRUE(BackgroundThreads::StopAll(5000));
    EXPECT_TRUE(BackgroundThreads::WaitForAll(5000));
    EXPECT_LT(elapsed.elapsed(), 1000);
    EXPECT_EQ(nStuckBound, 1);
    EXPECT_EQ(BackgroundThreads::Running(), 1);
    *stuck = true;
    while (BackgroundThreads::Running() > 0)
        QThread::msleep(5);
    QCoreApplication::processEvents();
}

// A thread the system refuses (here a stack below the smallest allowed) is
// not counted: the close-down does not wait for a job that never ran.
TEST(BackgroundThreadsTest, AThreadThatCannotStartIsNotCounted)
{
    std::atomic<bool> bRan = false;
    QPointer<QThread> thread = QThread::create([&bRan] { bRan = true; });
    thread->setStackSize(1);

    EXPECT_FALSE(BackgroundThreads::Start(thread));

    EXPECT_EQ(BackgroundThreads::Running(), 0);
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_TRUE(BackgroundThreads::StopAll(5000));
    EXPECT_LT(elapsed.elapsed(), 1000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(thread.isNull());
    EXPECT_FALSE(bRan);
}

} // namespace
