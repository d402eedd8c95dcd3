/*
 * Collects the bytes of each connection until a whole request is there, then records it, looks up
 * the scripted answer and writes the raw HTTP reply by hand. All of it hangs on signals and timers
 * of the owning thread, so nothing is answered while that thread blocks without running events. An
 * answer has to be scripted before its request arrives, or the client gets a 404. The server
 * closes the connection after the reply, unless the script asks for silence or a cut body.
 */
#include "support/ScriptedHttpServer.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

namespace {

// The full request is in the buffer once the headers and Content-Length bytes arrived.
bool Complete(const QByteArray &buffer, qsizetype &nHeaderEnd, qsizetype &nLength)
{
    nHeaderEnd = buffer.indexOf("\r\n\r\n");
    if (nHeaderEnd < 0)
        return false;
    // Without a Content-Length line the body counts as empty, so a plain GET is complete at the
    // blank line.
    nLength = 0;
    for (const QByteArray &line : buffer.left(nHeaderEnd).split('\n'))
        if (line.toLower().startsWith("content-length:"))
            nLength = line.mid(15).trimmed().toLongLong();
    // The 4 is the blank line's "\r\n\r\n". With the headers ending at 50 and a length of 10, the
    // request is complete at 64 bytes.
    return buffer.size() >= nHeaderEnd + 4 + nLength;
}

} // namespace

ScriptedHttpServer::ScriptedHttpServer(const QByteArray &key, const QByteArray &certificate)
{
    // An empty key selects plain HTTP. A given one is read as an RSA key.
    if (!key.isEmpty()) {
        auto *tlsServer = new QSslServer();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(certificate));
        configuration.setPrivateKey(QSslKey(key, QSsl::Rsa));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        tlsServer->setSslConfiguration(configuration);
        server.reset(tlsServer);
        bTls = true;
        connect(tlsServer, &QSslServer::errorOccurred, tlsServer, [](QSslSocket *, QAbstractSocket::SocketError) {});
    } else {
        server = std::make_unique<QTcpServer>();
    }
    // The system picks the port, so servers of several tests can run side by side; Url() reports
    // it.
    server->listen(QHostAddress::LocalHost, 0);
    // A TLS socket joins the pending queue only after its handshake, so this signal, unlike
    // newConnection, comes when there is a socket to take.
    connect(server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = server->nextPendingConnection())
            Accept(socket);
    });
}

ScriptedHttpServer::~ScriptedHttpServer() = default;

void ScriptedHttpServer::Script(const QByteArray &path, const ScriptedHttpServer::Answer &answer)
{
    answers.insert(path, answer);
}

QString ScriptedHttpServer::Url(const QByteArray &path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(bTls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(server->serverPort())
        .arg(QString::fromLatin1(path));
}

void ScriptedHttpServer::Accept(QTcpSocket *socket)
{
    // A request may arrive in several pieces. The lambda shares this buffer across its calls, and
    // it is freed with the connection.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        qsizetype nHeaderEnd = 0;
        qsizetype nLength = 0;
        if (Complete(*buffer, nHeaderEnd, nLength))
            Respond(socket, *buffer);
    });
    // Deleting the socket also drops the timers and delayed answers tied to it, so none of them
    // writes to a client that left.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void ScriptedHttpServer::Respond(QTcpSocket *socket, const QByteArray &buffer)
{
    qsizetype nHeaderEnd = 0;
    qsizetype nLength = 0;
    // Only the two positions are needed; Accept() has already found the request complete.
    Complete(buffer, nHeaderEnd, nLength);
    Request request;
    // value() returns an empty item for a missing part, so a malformed request line gives an empty
    // method or path instead of an access out of range.
    const QList<QByteArray> lines = buffer.left(nHeaderEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype n = 1; n < lines.size(); ++n) {
        // Only the first colon splits, so "X-Time: 10:30" keeps "10:30" as its value. A repeated
        // header keeps its last value.
        const qsizetype nColon = lines.at(n).indexOf(':');
        if (nColon > 0)
            request.headers.insert(lines.at(n).left(nColon).trimmed().toLower(), lines.at(n).mid(nColon + 1).trimmed());
    }
    request.body = buffer.mid(nHeaderEnd + 4, nLength);
    requests.append(request);

    // A path scripted without its query answers whatever the query.
    const QByteArray pathOnly = request.path.split('?').constFirst();
    // The full path with its query is tried first: a script for "/a?x=1" wins over one for "/a",
    // and 404 comes last.
    const ScriptedHttpServer::Answer answer = answers.value(
        request.path, answers.value(pathOnly, ScriptedHttpServer::Answer{404, "<html>not found</html>", 0, false}));
    // The request is already recorded, and the open connection leaves the client to run into its
    // own time limit.
    if (answer.bSilent)
        return;
    const QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.nStatus) + " Scripted\r\nContent-Type: " +
                            answer.contentType + "\r\nConnection: close\r\n";
    QByteArray response;
    if (answer.nChunkBytes > 0) {
        response = head + "Transfer-Encoding: chunked\r\n\r\n";
        const QByteArray body = answer.nSendOnly >= 0 ? answer.body.left(answer.nSendOnly) : answer.body;
        // Each chunk is preceded by its size in hexadecimal. A body of 20 bytes in chunks of 16 is
        // sent as "10" with 16 bytes, then "4" with 4.
        for (qsizetype n = 0; n < body.size(); n += answer.nChunkBytes) {
            const QByteArray chunk = body.mid(n, answer.nChunkBytes);
            response += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        }
        // The zero chunk marks the end of the body. Leaving it out of a cut answer keeps the
        // client waiting for more.
        if (answer.nSendOnly < 0)
            response += "0\r\n\r\n";
    } else {
        const QByteArray body = answer.nSendOnly >= 0 ? answer.body.left(answer.nSendOnly) : answer.body;
        // The length is that of the whole body even when it is cut: with 100 bytes and nSendOnly
        // 40, the client is told 100 and waits for the other 60.
        response = head + "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n" + body;
    }
    const bool bHold = answer.nSendOnly >= 0;
    if (answer.nTrickleMs > 0) {
        auto *drip = new QTimer(socket);
        // The drip covers status line and headers too, so a response of 200 bytes at 10 ms takes
        // about 2 seconds. nDelayMs plays no part on this path.
        QObject::connect(drip, &QTimer::timeout, socket, [socket, drip, response, bHold, nSent = qsizetype(0)]() mutable {
            socket->write(response.mid(nSent++, 1));
            if (nSent < response.size())
                return;
            drip->stop();
            if (!bHold)
                socket->disconnectFromHost();
        });
        drip->start(answer.nTrickleMs);
        return;
    }
    // Even a delay of 0 waits for the next turn of the event loop. With the socket as context, the
    // call is dropped if the socket is deleted first.
    QTimer::singleShot(answer.nDelayMs, socket, [socket, response, bHold] {
        socket->write(response);
        if (!bHold)
            socket->disconnectFromHost();
    });
}
