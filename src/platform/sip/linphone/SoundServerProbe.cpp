#include "platform/sip/linphone/SoundServerProbe.h"

#include <QByteArray>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A connection refused or a socket missing means no server; anything else
// (accepted, still in progress, a path too long to try) counts as one.
bool SocketAnswers(const QByteArray &path)
{
    sockaddr_un address{};
    if (path.isEmpty() || path.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return true;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return true;
    const bool refused = ::connect(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0
                         && (errno == ENOENT || errno == ECONNREFUSED || errno == ENOTDIR);
    ::close(descriptor);
    return !refused;
}

QByteArray DefaultSocket()
{
    const QByteArray runtime = qgetenv("PULSE_RUNTIME_PATH");
    if (!runtime.isEmpty())
        return runtime + "/native";
    const QByteArray session = qgetenv("XDG_RUNTIME_DIR");
    return session.isEmpty() ? QByteArray() : session + "/pulse/native";
}

} // namespace

namespace SoundServerProbe {

bool Answers()
{
    const QString servers = qEnvironmentVariable("PULSE_SERVER");
    if (servers.trimmed().isEmpty())
        return SocketAnswers(DefaultSocket());
    // Servers are tried in turn: one that answers is enough.
    for (QString server : servers.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (server.startsWith(QLatin1Char('{')))
            server = server.section(QLatin1Char('}'), 1);
        if (server.startsWith(QLatin1String("unix:")))
            server = server.mid(5);
        else if (!server.startsWith(QLatin1Char('/')))
            return true;
        if (SocketAnswers(server.toLocal8Bit()))
            return true;
    }
    return false;
}

} // namespace SoundServerProbe
