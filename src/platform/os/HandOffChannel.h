#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

// The running instance's mailbox for a second start: a local socket in the
// user's private folder that takes window-message-like requests (a message
// number, a 32-bit marker and a data block) and answers each with a number.
// The sender confirms it has read the answer; only then does the request's
// work run, so a request whose sender left before it was answered (killed,
// or ended as a new instance) is never acted on. Only processes of the same
// user are heard.
class HandOffServer : public QObject
{
    Q_OBJECT
public:
    struct Reply {
        qint32 nAnswer = 0;
        // Runs once the sender has confirmed the answer; dropped when it left first.
        std::function<void()> onConfirmed = {};
    };
    using Handler = std::function<Reply(quint32 nMessage, quint32 nMarker, const QByteArray &data)>;

    explicit HandOffServer(Handler handler, QObject *parent = nullptr);
    ~HandOffServer() override;

    // Listens at path; a socket file left behind by an ended instance is
    // replaced, a live one is not.
    bool Listen(const QString &path);
    QString ServerPath() const;

    // Whether the peer of this connection runs as the same user as we do.
    static bool PeerIsSameUser(const QLocalSocket &socket);

private:
    void Accept();
    void ReadRequest(QLocalSocket *socket);

    Handler handle;
    QLocalServer *server;
};

namespace HandOffClient {

// Whether an instance listens at path.
bool IsListening(const QString &path);

// Sends one request, waits for its answer and confirms it; nothing when the
// instance cannot be reached or goes away first. The wait lasts while
// stillThere() says the instance lives, however busy it is.
std::optional<qint32> Send(const QString &path, quint32 nMessage, quint32 nMarker, const QByteArray &data,
                           const std::function<bool()> &stillThere);

// The same, giving up after nTimeoutMs.
std::optional<qint32> Send(const QString &path, quint32 nMessage, quint32 nMarker, const QByteArray &data,
                           int nTimeoutMs = 10000);

} // namespace HandOffClient
