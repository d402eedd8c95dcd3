/*
 * Accepts connections on a local port and relays the bytes both ways to a target port on the same
 * machine. The server and its sockets live in a thread of their own; construction, StopListening
 * and DropConnections pass their work to that thread and wait for it, so calling them from that
 * thread would deadlock.
 */
#include "TcpForwarder.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

TcpForwarder::TcpForwarder(quint16 nTargetPort)
{
    thread.start();
    server = new QTcpServer;
    server->moveToThread(&thread);
    QMetaObject::invokeMethod(
        server,
        [this, nTargetPort] {
            QObject::connect(server, &QTcpServer::newConnection, server, [this, nTargetPort] {
                while (QTcpSocket *client = server->nextPendingConnection()) {
                    ++nAccepted;
                    // As a child of the client, the upstream socket is deleted with it and is not
                    // among the server's direct children that DropConnections walks.
                    auto *upstream = new QTcpSocket(client);
                    QObject::connect(client, &QTcpSocket::readyRead, upstream,
                                     [client, upstream] { upstream->write(client->readAll()); });
                    QObject::connect(upstream, &QTcpSocket::readyRead, client,
                                     [client, upstream] { client->write(upstream->readAll()); });
                    QObject::connect(upstream, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
                    QObject::connect(client, &QTcpSocket::disconnected, client, [client, upstream] {
                        upstream->disconnectFromHost();
                        client->deleteLater();
                    });
                    upstream->connectToHost(QHostAddress::LocalHost, nTargetPort);
                }
            });
            // Port 0 lets the system pick a free one, which is stored before the blocking call
            // returns.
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
    // Closing the server refuses new connections only; those already accepted go on relaying.
    QMetaObject::invokeMethod(server, [this] { server->close(); }, Qt::BlockingQueuedConnection);
}

void TcpForwarder::DropConnections()
{
    QMetaObject::invokeMethod(
        server,
        [this] {
            for (QTcpSocket *client : server->findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly))
                client->disconnectFromHost();
        },
        Qt::BlockingQueuedConnection);
}
