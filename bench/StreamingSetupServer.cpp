/*
 * Serves a made-up file from a thread of its own, so the transfer does not depend on the caller's
 * event loop. The constructor starts the thread and has Serve run there; each connection then
 * feeds itself from its socket's signals. The object has to outlive the downloads, since its
 * destructor takes the server and its sockets down.
 */
#include "StreamingSetupServer.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace {

constexpr qint64 nPiece = 64 * 1024;
// At most about 256 KB plus one piece waits in a socket at a time.
constexpr qint64 nQueuedBound = 4 * nPiece;

} // namespace

StreamingSetupServer::StreamingSetupServer(qint64 nBytes) : nSize(nBytes)
{
    thread.start();
    context.moveToThread(&thread);
    // Blocking until Serve is done means that the server exists and listens before Url can be
    // called.
    QMetaObject::invokeMethod(&context, [this] { Serve(); }, Qt::BlockingQueuedConnection);
}

StreamingSetupServer::~StreamingSetupServer()
{
    // The server is deleted in the thread it lives in, which has to happen while that thread's
    // event loop still runs.
    QMetaObject::invokeMethod(&context, [this] { delete server; }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

QString StreamingSetupServer::Url() const
{
    return QStringLiteral("http://127.0.0.1:%1/setup.exe").arg(server->serverPort());
}

void StreamingSetupServer::Serve()
{
    server = new QTcpServer();
    server->listen(QHostAddress::LocalHost);
    QObject::connect(server, &QTcpServer::newConnection, server, [this] {
        QTcpSocket *socket = server->nextPendingConnection();
        // -1 means no request yet, above 0 the bytes still to queue, and 0 that all are queued. It
        // is shared because both signal handlers work on the same count.
        auto nLeft = std::make_shared<qint64>(-1);
        const QByteArray piece(nPiece, 'S');
        auto feed = [socket, nLeft, piece] {
            while (*nLeft > 0 && socket->bytesToWrite() < nQueuedBound) {
                const qint64 nNow = qMin(*nLeft, nPiece);
                socket->write(piece.constData(), nNow);
                *nLeft -= nNow;
            }
            // Closing waits until the socket's buffer is empty as well; the bytesWritten signal
            // calls this again until it is.
            if (*nLeft == 0 && socket->bytesToWrite() == 0)
                socket->disconnectFromHost();
        };
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, nLeft, feed] {
            socket->readAll();
            // A request can arrive in several reads; only the first starts the answer.
            if (*nLeft >= 0)
                return;
            *nLeft = nSize;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                          QByteArray::number(nSize) + "\r\nConnection: close\r\n\r\n");
            feed();
        });
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, feed);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });
}
