/*
 * Passes TCP connections on to a local port, optionally late, and can refuse, drop, hold or
 * silence them. The server and its sockets live on the forwarder's own thread. Calls that touch
 * them are queued there and block until done, while the hold and freeze switches are atomics that
 * the thread reads as connections and data arrive. Each forwarded connection is a client socket,
 * an upstream socket and two pipes, one for each direction.
 */
#include "support/TcpForwarder.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <deque>
#include <utility>

namespace {

// One direction of a connection: what the source sends is written to the
// target after the delay, in order.
class DelayedPipe : public QObject
{
public:
    // The pipe is a child of the socket it writes to, so it goes when its target does.
    DelayedPipe(QTcpSocket *source, QTcpSocket *destination, std::chrono::milliseconds oneWayDelay,
                const std::atomic<bool> &frozen)
        : QObject(destination), target(destination), delay(oneWayDelay), bFrozen(frozen)
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this, [this] { Flush(); });
        connect(source, &QTcpSocket::readyRead, this, [this, source] { Take(source->readAll()); });
    }

private:
    void Take(QByteArray data)
    {
        // The bytes have already been read from the source, so they are dropped here, not kept for
        // later.
        if (bFrozen)
            return;
        if (delay.count() == 0) {
            target->write(data);
            return;
        }
        // The delay is the same for each piece, so the queue stays sorted by due time and one
        // timer for the front piece is enough.
        pending.emplace_back(std::chrono::steady_clock::now() + delay, std::move(data));
        if (!timer.isActive())
            timer.start(delay);
    }

    void Flush()
    {
        const auto now = std::chrono::steady_clock::now();
        while (!pending.empty() && pending.front().first <= now) {
            target->write(pending.front().second);
            pending.pop_front();
        }
        // Rounded up, because a timer that fired early would find nothing due: 2.4 ms left waits 3
        // ms.
        if (!pending.empty())
            timer.start(std::chrono::ceil<std::chrono::milliseconds>(pending.front().first - now));
    }

    QTcpSocket *target;
    std::chrono::milliseconds delay;
    const std::atomic<bool> &bFrozen;
    QTimer timer;
    std::deque<std::pair<std::chrono::steady_clock::time_point, QByteArray>> pending;
};

} // namespace

TcpForwarder::TcpForwarder(quint16 nTargetPort, std::chrono::milliseconds delay)
{
    thread.start();
    server = new QTcpServer;
    server->moveToThread(&thread);
    // Blocking until the lambda has run means nPort is set before the constructor returns, so Port
    // can read it without a lock.
    QMetaObject::invokeMethod(
        server,
        [this, nTargetPort, delay] {
            QObject::connect(server, &QTcpServer::newConnection, server, [this, nTargetPort, delay] {
                while (QTcpSocket *client = server->nextPendingConnection()) {
                    ++nAccepted;
                    if (bHolding) {
                        // A held client gets no upstream socket; the mark lets DropConnections
                        // pass over it.
                        client->setProperty("held", true);
                        continue;
                    }
                    // As a child of the client, the upstream socket is freed with it by the
                    // deleteLater below.
                    auto *upstream = new QTcpSocket(client);
                    // A link passes each packet on as it comes. Without this, a statement or answer the
                    // forwarder writes in two pieces waits with its second piece for the peer's delayed
                    // acknowledgement of the first (about 40 ms), which no link adds.
                    client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                    QObject::connect(upstream, &QTcpSocket::connected, upstream, [upstream] {
                        upstream->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                    });
                    new DelayedPipe(client, upstream, delay, bFrozen);
                    new DelayedPipe(upstream, client, delay, bFrozen);
                    QObject::connect(upstream, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
                    QObject::connect(client, &QTcpSocket::disconnected, client, [client, upstream] {
                        upstream->disconnectFromHost();
                        client->deleteLater();
                    });
                    upstream->connectToHost(QHostAddress::LocalHost, nTargetPort);
                }
            });
            server->listen(QHostAddress::LocalHost, 0);
            nPort = server->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

TcpForwarder::~TcpForwarder()
{
    thread.quit();
    thread.wait();
    delete server; // its thread has ended, so it and its sockets go from here
}

quint16 TcpForwarder::Port() const
{
    return nPort;
}

int TcpForwarder::Accepted() const
{
    return nAccepted;
}

void TcpForwarder::StopListening()
{
    QMetaObject::invokeMethod(server, [this] { server->close(); }, Qt::BlockingQueuedConnection);
}

void TcpForwarder::DropConnections()
{
    QMetaObject::invokeMethod(
        server,
        [this] {
            // Only the client sockets are direct children of the server; closing one closes its
            // upstream through the disconnected handler.
            for (QTcpSocket *client : server->findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly))
                if (!client->property("held").toBool())
                    client->disconnectFromHost();
        },
        Qt::BlockingQueuedConnection);
}

void TcpForwarder::Listen()
{
    QMetaObject::invokeMethod(
        server, [this] { server->listen(QHostAddress::LocalHost, nPort); }, Qt::BlockingQueuedConnection);
}

void TcpForwarder::Hold()
{
    bHolding = true;
}

void TcpForwarder::Release()
{
    bHolding = false;
}

void TcpForwarder::Freeze()
{
    // Holding comes first, so new connections are already held when the open ones fall silent.
    bHolding = true;
    bFrozen = true;
}
