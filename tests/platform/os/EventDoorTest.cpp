// What comes from outside the running handler (from another thread, as the
// server's commands and the reads do) waits while a handler or its box runs
// and comes after it, in the order it came, once; what ends the day puts the
// boxes away; a lock window lets events in; a thread's call is given up only
// before it began; after the close nothing comes.

#include "platform/os/EventDoor.h"
#include "platform/os/NestedLoop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr int nWaitMs = 10000;

// From another thread, as the program's outside events come.
void PostFromAThread(QStringList &seen, const QStringList &vNames)
{
    std::thread poster([&seen, vNames] {
        for (const QString &sName : vNames)
            EventDoor::Post([&seen, sName] { seen << sName; });
    });
    poster.join();
}

// Runs the handler as the event loop runs a click's, and waits until seen holds nCount entries.
bool RunHandlerUntil(const std::function<void()> &handler, const QStringList &seen, int nCount)
{
    QMetaObject::invokeMethod(qApp, handler, Qt::QueuedConnection);
    return QTest::qWaitFor([&] { return seen.size() >= nCount; }, nWaitMs);
}

// The box's loop: what was queued before the end is handled inside the box first.
void OpenBox(QStringList &seen, NestedLoop::OutsideEvents outside = NestedLoop::OutsideEvents::Held)
{
    QEventLoop box;
    const NestedLoop loop([&box] { box.quit(); }, outside);
    QMetaObject::invokeMethod(qApp, [&] { seen << QStringLiteral("box answered"); box.quit(); }, Qt::QueuedConnection);
    box.exec();
}

TEST(EventDoorTest, WhatComesWhileABoxIsOpenComesAfterItsHandlerInOrderOnce)
{
    QStringList seen;
    ASSERT_TRUE(RunHandlerUntil([&] {
        PostFromAThread(seen, {QStringLiteral("pause"), QStringLiteral("chat"), QStringLiteral("logout")});
        OpenBox(seen);
        // The pump the window's steps ask for holds them too.
        NestedLoop::ProcessEvents();
        seen << QStringLiteral("handler returned");
    }, seen, 5));
    QTest::qWait(50);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("box answered"), QStringLiteral("handler returned"),
                                 QStringLiteral("pause"), QStringLiteral("chat"), QStringLiteral("logout")}));
}

TEST(EventDoorTest, AnEventsOwnBoxHoldsTheNextOne)
{
    QStringList seen;
    ASSERT_TRUE(RunHandlerUntil([&] {
        EventDoor::Post([&] {
            seen << QStringLiteral("first");
            OpenBox(seen);
            seen << QStringLiteral("first done");
        });
        EventDoor::Post([&] { seen << QStringLiteral("second"); });
    }, seen, 4));
    QTest::qWait(50);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("first"), QStringLiteral("box answered"), QStringLiteral("first done"),
                                 QStringLiteral("second")}));
}

TEST(EventDoorTest, TheDaysEndPutsTheBoxAwayAndComesAfterWhatCameBefore)
{
    QStringList seen;
    ASSERT_TRUE(RunHandlerUntil([&] {
        PostFromAThread(seen, {QStringLiteral("pause")});
        std::thread([&seen] { EventDoor::PostEndingBoxes([&seen] { seen << QStringLiteral("logout"); }); }).join();
        QEventLoop box;
        const NestedLoop loop([&box] { box.quit(); });
        box.exec();
        seen << QStringLiteral("handler returned");
    }, seen, 3));
    QTest::qWait(50);
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("handler returned"), QStringLiteral("pause"), QStringLiteral("logout")}));
}

TEST(EventDoorTest, ALockWindowLetsTheServersEventsIn)
{
    QStringList seen;
    ASSERT_TRUE(RunHandlerUntil([&] {
        PostFromAThread(seen, {QStringLiteral("unpause")});
        OpenBox(seen, NestedLoop::OutsideEvents::LetIn);
        seen << QStringLiteral("handler returned");
    }, seen, 3));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("unpause"), QStringLiteral("box answered"),
                                 QStringLiteral("handler returned")}));
}

TEST(EventDoorTest, AThreadsCallRunsOnTheInterfaceThreadOrIsGivenUpBeforeItBegan)
{
    QStringList seen;
    bool bDelivered = false;
    bool bGivenUp = true;
    std::thread caller([&] {
        bDelivered = EventDoor::Call([&] { seen << (QThread::currentThread() == qApp->thread() ? "ui" : "thread"); },
                                     [] { return false; });
        // Abandoned while it waits: it never runs, not even later.
        bGivenUp = !EventDoor::Call([&] { seen << QStringLiteral("abandoned"); }, [] { return true; });
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, nWaitMs));
    caller.join();
    QTest::qWait(50);
    EXPECT_TRUE(bDelivered);
    EXPECT_TRUE(bGivenUp);
    EXPECT_EQ(seen, QStringList{QStringLiteral("ui")});
}

TEST(EventDoorTest, NothingComesOnceTheCloseDownBegan)
{
    QStringList seen;
    EventDoor::Close();
    PostFromAThread(seen, {QStringLiteral("pause")});
    QTest::qWait(100);
    EXPECT_TRUE(seen.isEmpty());
}

} // namespace
