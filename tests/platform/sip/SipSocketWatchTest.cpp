/*
 * Tests SipSocketWatch against real sockets in the same process: the watch is found by port number
 * alone and observes a socket that somebody else owns and reads. The QUdpSocket called stack plays
 * that owner, so datagrams leave the queue only when the test reads them, and the watch has to
 * follow.
 */
#include "platform/sip/linphone/SipSocketWatch.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTcpServer>
#include <QUdpSocket>

#include <gtest/gtest.h>

TEST(SipSocketWatchTest, FindsTheUdpSocketOnItsPortAndTellsWhileDatagramsWait)
{
    QUdpSocket stack;
    ASSERT_TRUE(stack.bind(QHostAddress::LocalHost, 0));
    const quint16 port = stack.localPort();
    auto watch = SipSocketWatch::find(port);
    ASSERT_TRUE(watch);
    QSignalSpy readable(watch.get(), &SipSocketWatch::readable);
    EXPECT_FALSE(watch->datagramWaiting());

    QUdpSocket peer;
    for (const char *datagram : {"one", "two"})
        ASSERT_EQ(peer.writeDatagram(datagram, 3, QHostAddress::LocalHost, port), 3);
    EXPECT_TRUE(watch->datagramWaiting());
    EXPECT_TRUE(readable.wait(2000));
    stack.receiveDatagram();
    // Two datagrams were sent and one read, so one still waits.
    EXPECT_TRUE(watch->datagramWaiting());
    stack.receiveDatagram();
    EXPECT_FALSE(watch->datagramWaiting());
    EXPECT_TRUE(watch->stillBound());

    stack.close();
    EXPECT_FALSE(watch->stillBound());
}

TEST(SipSocketWatchTest, PortWithoutAUdpSocketFindsNothing)
{
    // A TCP listener may hold the same port number; find has to look at UDP sockets only.
    QTcpServer sameNumber;
    ASSERT_TRUE(sameNumber.listen(QHostAddress::LocalHost, 0));
    EXPECT_FALSE(SipSocketWatch::find(sameNumber.serverPort()));
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
    const quint16 closedPort = probe.localPort();
    // Binding to port 0 and closing again yields a number that was free a moment ago.
    probe.close();
    EXPECT_FALSE(SipSocketWatch::find(closedPort));
}

// The system's default room holds about a hundred SIP messages; a burst from
// the PBX must wait in the socket rather than be dropped by the kernel.
TEST(SipSocketWatchTest, WidensTheSocketsReceiveQueuePastTheSystemsDefault)
{
    QUdpSocket stack;
    ASSERT_TRUE(stack.bind(QHostAddress::LocalHost, 0));
    auto watch = SipSocketWatch::find(stack.localPort());
    ASSERT_TRUE(watch);
    const int before = stack.socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();
    const int granted = watch->widenReceiveQueue(4 * 1024 * 1024);
    EXPECT_GT(granted, before);
    // The kernel may grant another size than the 4 MiB asked for, so the return value is held
    // against what the socket itself reports.
    EXPECT_EQ(stack.socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt(), granted);
}
