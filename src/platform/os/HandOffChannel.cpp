/*
 * Passes two numbers and a block of data to another process over a local socket and brings a
 * four-byte answer back. The server calls its handler once a whole frame has arrived and answers
 * at once, but holds the work returned in onConfirmed until the sender's confirming byte comes. A
 * sender that leaves before confirming therefore causes no work. Further requests on the same
 * connection are taken in turn.
 */
#include "platform/os/HandOffChannel.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr qsizetype headerSize = 12;
// A second start hands over a command line, not a file: anything larger is not ours.
constexpr quint32 largestBlock = 1u << 20;

// Three little-endian 32-bit numbers come before the data: message at byte 0, marker at 4, data
// length at 8. Five bytes of data make a frame of 17.
QByteArray EncodeRequest(quint32 nMessage, quint32 nMarker, const QByteArray &data)
{
    QByteArray frame(headerSize, Qt::Uninitialized);
    qToLittleEndian(nMessage, frame.data());
    qToLittleEndian(nMarker, frame.data() + 4);
    qToLittleEndian(static_cast<quint32>(data.size()), frame.data() + 8);
    return frame + data;
}

// The work of an answered request, kept on its socket until the sender confirms.
class ConfirmAwaited : public QObject
{
public:
    ConfirmAwaited(QObject *socket, std::function<void()> todo) : QObject(socket), work(std::move(todo))
    {
        setObjectName(Name());
    }
    static QString Name() { return QStringLiteral("HandOffConfirmAwaited"); }
    // Found by object name; the cast holds only as long as no other direct child of the socket
    // carries that name.
    static ConfirmAwaited *On(QObject *socket)
    {
        return static_cast<ConfirmAwaited *>(socket->findChild<QObject *>(Name(), Qt::FindDirectChildrenOnly));
    }
    std::function<void()> work;
};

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
    // Asked first, because removeServer would take the socket file away from a running instance.
    // After this check it only clears a leftover file that would make listen fail.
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
    // Compares the user the kernel recorded for the other end with this process's effective user;
    // a failed query counts as a different user.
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
        // Bytes that came before readyRead was connected might raise no further signal, so they
        // are read here.
        if (socket->bytesAvailable() > 0)
            ReadRequest(socket);
    }
}

void HandOffServer::ReadRequest(QLocalSocket *socket)
{
    // The work of an answered request waits on its socket for the sender's
    // confirmation, and goes with the socket when the sender left instead.
    ConfirmAwaited *awaiting = ConfirmAwaited::On(socket);
    // One signal can cover several steps, such as a confirmation and the next request, so the loop
    // goes on until too few bytes are left; the next readyRead then continues from there.
    while (true) {
        if (awaiting) {
            if (socket->bytesAvailable() < 1)
                return;
            socket->skip(1);
            // Taken out and its holder deleted before it runs, so that a ReadRequest entered again
            // meanwhile cannot run it twice.
            const std::function<void()> work = std::move(awaiting->work);
            delete std::exchange(awaiting, nullptr);
            if (work)
                work();
            continue;
        }
        if (socket->bytesAvailable() < headerSize)
            return;
        // Only peeked at: the header stays in the socket until the data is complete, so a later
        // call starts from the same place.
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
        Reply reply = handle(qFromLittleEndian<quint32>(header.constData()),
                             qFromLittleEndian<quint32>(header.constData() + 4), data);
        // Created even when there is no work, because the confirming byte must still be consumed
        // and not be taken for the start of a header.
        awaiting = new ConfirmAwaited(socket, std::move(reply.onConfirmed));
        QByteArray answer(4, Qt::Uninitialized);
        qToLittleEndian(reply.nAnswer, answer.data());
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

// Nullopt does not prove that the request went unseen: the server may still handle a frame whose
// sender stopped waiting for the answer.
std::optional<qint32> HandOffClient::Send(const QString &path, quint32 nMessage, quint32 nMarker,
                                          const QByteArray &data, const std::function<bool()> &stillThere)
{
    constexpr int nLookMs = 200;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(nLookMs * 10))
        return std::nullopt;
    socket.write(EncodeRequest(nMessage, nMarker, data));
    // A busy instance takes the request from its socket once it is free again.
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(nLookMs) && (socket.state() != QLocalSocket::ConnectedState || !stillThere()))
            return std::nullopt;
    QByteArray answer;
    while (answer.size() < 4) {
        // Buffered bytes are looked at first, since waitForReadyRead waits for new ones. Each
        // silent 200 ms leads to another look at the connection and at stillThere.
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(nLookMs)) {
            if (socket.state() != QLocalSocket::ConnectedState || !stillThere())
                return std::nullopt;
            continue;
        }
        answer += socket.read(4 - answer.size());
    }
    // The server skips this byte without looking at its value. The wait below gets it out before
    // the socket is destroyed on return.
    socket.write(QByteArray(1, '\1'));
    if (!socket.waitForBytesWritten(nLookMs * 10))
        return std::nullopt;
    return qFromLittleEndian<qint32>(answer.constData());
}

std::optional<qint32> HandOffClient::Send(const QString &path, quint32 nMessage, quint32 nMarker,
                                          const QByteArray &data, int nTimeoutMs)
{
    // Looked at only after a wait without progress, so a call can overrun it by about 200 ms; the
    // connection wait of up to 2000 ms is not shortened by it.
    const QDeadlineTimer deadline(nTimeoutMs);
    return Send(path, nMessage, nMarker, data, [&deadline] { return !deadline.hasExpired(); });
}

#include "moc_HandOffChannel.cpp"
