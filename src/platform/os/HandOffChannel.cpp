#include "platform/os/HandOffChannel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr qsizetype headerSize = 12;
// A second start hands over a command line, not a file: anything larger is not ours.
constexpr quint32 largestBlock = 1u << 20;

QByteArray EncodeRequest(quint32 nMessage, quint32 nMarker, const QByteArray &data)
{
    QByteArray frame(headerSize, Qt::Uninitialized);
    qToLittleEndian(nMessage, frame.data());
    qToLittleEndian(nMarker, frame.data() + 4);
    qToLittleEndian(static_cast<quint32>(data.size()), frame.data() + 8);
    return frame + data;
}

} // namespace

HandOffServer::HandOffServer(Handler handler, QObject *parent)
    : QObject(parent), handle(std::move(handler)), server(new QLocalServer(this))
{
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &HandOffServer::Accept);
}

HandOffServer::~HandOffServer() = default;

bool HandOffServer::Listen(const QString &path)
{
    if (HandOffClient::IsListening(path))
        return false;
    QLocalServer::removeServer(path);
    return server->listen(path);
}

QString HandOffServer::ServerPath() const
{
    return server->fullServerName();
}

bool HandOffServer::PeerIsSameUser(const QLocalSocket &socket)
{
    struct ucred peer{};
    socklen_t length = sizeof(peer);
    const auto fd = static_cast<int>(socket.socketDescriptor());
    return fd >= 0 && getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == geteuid();
}

void HandOffServer::Accept()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsSameUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
        if (socket->bytesAvailable() > 0)
            ReadRequest(socket);
    }
}

void HandOffServer::ReadRequest(QLocalSocket *socket)
{
    while (socket->bytesAvailable() >= headerSize) {
        const QByteArray header = socket->peek(headerSize);
        const auto nSize = qFromLittleEndian<quint32>(header.constData() + 8);
        if (nSize > largestBlock) {
            socket->abort();
            return;
        }
        if (socket->bytesAvailable() < headerSize + nSize)
            return;
        socket->skip(headerSize);
        const QByteArray data = socket->read(nSize);
        const qint32 nResult = handle(qFromLittleEndian<quint32>(header.constData()),
                                      qFromLittleEndian<quint32>(header.constData() + 4), data);
        QByteArray answer(4, Qt::Uninitialized);
        qToLittleEndian(nResult, answer.data());
        socket->write(answer);
        socket->flush();
    }
}

bool HandOffClient::IsListening(const QString &path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    const bool bListening = socket.waitForConnected(2000);
    socket.abort();
    return bListening;
}

std::optional<qint32> HandOffClient::Send(const QString &path, quint32 nMessage, quint32 nMarker,
                                          const QByteArray &data, int nTimeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(nTimeoutMs))
        return std::nullopt;
    socket.write(EncodeRequest(nMessage, nMarker, data));
    if (!socket.waitForBytesWritten(nTimeoutMs))
        return std::nullopt;
    QByteArray answer;
    while (answer.size() < 4) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(nTimeoutMs))
            return std::nullopt;
        answer += socket.read(4 - answer.size());
    }
    return qFromLittleEndian<qint32>(answer.constData());
}

#include "moc_HandOffChannel.cpp"
