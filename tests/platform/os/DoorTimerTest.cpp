// A timer's ticks that come while a handler's box is open step after the
// handler, one step for each (a login pause counted in ticks ends on time);
// once the close-down closed the door, the ticks step inside its waits.

#include "platform/os/DoorTimer.h"
#include "platform/os/EventDoor.h"
#include "platform/os/NestedLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int nStepWaitMs = 10000;
constexpr int nStepTickMs = 5;

TEST(DoorTimerTest, EachTickDuringABoxStepsAfterTheHandler)
{
    QObject receiver;
    QTimer timer;
    timer.setInterval(nStepTickMs);
    QStringList seen;
    int nTicks = 0;
    QObject::connect(&timer, &QTimer::timeout, &receiver, [&nTicks] { ++nTicks; });
    DoorTimer::Connect(&timer, &receiver,
                       [&seen] { seen << (DoorTimer::CatchingUp() ? QStringLiteral("late step") : QStringLiteral("step")); });
    bool bHandled = false;
    QMetaObject::invokeMethod(qApp, [&] {
        timer.start();
        QEventLoop box;
        const NestedLoop loop([&box] { box.quit(); });
        // Several ticks come while the box is open; the last is before it is answered.
        QTimer::singleShot(20 * nStepTickMs, &box, [&] {
            timer.stop();
            seen << QStringLiteral("box answered");
            box.quit();
        });
        box.exec();
        seen << QStringLiteral("handler returned");
        bHandled = true;
    }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bHandled; }, nStepWaitMs));
    QTest::qWait(20 * nStepTickMs);
    ASSERT_GT(nTicks, 1);
    // The first steps as a tick on time would; the rest are known to have waited.
    QStringList expected{QStringLiteral("box answered"), QStringLiteral("handler returned"), QStringLiteral("step")};
    for (int n = 1; n < nTicks; ++n)
        expected << QStringLiteral("late step");
    EXPECT_EQ(seen, expected);
}

TEST(DoorTimerTest, OnceTheDoorIsClosedTicksStepInsideTheCloseDownsWaits)
{
    QObject receiver;
    QTimer timer;
    timer.setInterval(nStepTickMs);
    int nSteps = 0;
    DoorTimer::Connect(&timer, &receiver, [&nSteps] { ++nSteps; });
    timer.start();
    EventDoor::Close();
    QMetaObject::invokeMethod(qApp, [&] {
        const QDeadlineTimer deadline(nStepWaitMs);
        while (nSteps < 3 && !deadline.hasExpired())
            NestedLoop::ProcessEvents();
    }, Qt::QueuedConnection);
    EXPECT_TRUE(QTest::qWaitFor([&] { return nSteps >= 3; }, nStepWaitMs));
    EventDoor::Open();
}

} // namespace
