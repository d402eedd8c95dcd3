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
// Only processes of the same user are heard.
class HandOffServer : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<qint32(quint32 nMessage, quint32 nMarker, const QByteArray &data)>;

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

// Sends one request and waits for its answer; nothing when the instance
// cannot be reached or does not answer within nTimeoutMs.
std::optional<qint32> Send(const QString &path, quint32 nMessage, quint32 nMarker, const QByteArray &data,
                           int nTimeoutMs = 10000);

} // namespace HandOffClient
