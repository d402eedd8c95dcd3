/*
 * Runs a private pulseaudio process whose socket, runtime and state files sit in one temporary
 * folder, apart from the user's own sound server. Start returns true once the socket accepts a
 * connection, not merely once the process exists. The folder outlives Stop, so a second Start
 * brings the server back at the same Address.
 */
#include "SoundServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>

namespace {

bool Answers(const QString &sSocket)
{
    QLocalSocket socket;
    socket.connectToServer(sSocket);
    return socket.waitForConnected(200);
}

} // namespace

SoundServer::~SoundServer()
{
    // The process has to end before the members are destroyed, as the folder it works in is
    // removed with them.
    Stop();
}

bool SoundServer::Start()
{
    const QString sRuntime = folder.filePath(QStringLiteral("runtime"));
    QDir().mkpath(sRuntime);
    QDir().mkpath(folder.filePath(QStringLiteral("state")));
    QFile::setPermissions(sRuntime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), sRuntime);
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), sRuntime + QStringLiteral("/pulse"));
    environment.insert(QStringLiteral("PULSE_STATE_PATH"), folder.filePath(QStringLiteral("state")));
    server.setProcessEnvironment(environment);
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString sSocket = folder.filePath(QStringLiteral("native"));
    // With -n the default start-up script is skipped, so the modules come from this list; the
    // negative idle time keeps the server up while no client is connected.
    server.start(QStringLiteral("pulseaudio"),
                 {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                  QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"), QStringLiteral("--log-level=error"),
                  QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(sSocket),
                  QStringLiteral("--load=module-null-sink sink_name=kyt_speaker"),
                  QStringLiteral("--load=module-null-source source_name=kyt_microphone")});
    if (!server.waitForStarted(5000))
        return false;
    const QDeadlineTimer deadline(10000);
    while (!Answers(sSocket)) {
        // A server that exits early ends the wait at once instead of using up the 10 seconds.
        if (deadline.hasExpired() || server.state() != QProcess::Running)
            return false;
        QThread::msleep(50);
    }
    return true;
}

void SoundServer::Stop()
{
    if (server.state() == QProcess::NotRunning)
        return;
    server.terminate();
    // A server that ignores the polite request is killed after 10 seconds, so Stop blocks for
    // about 15 at worst.
    if (!server.waitForFinished(10000)) {
        server.kill();
        server.waitForFinished(5000);
    }
}

QString SoundServer::Address() const
{
    return QStringLiteral("unix:") + folder.filePath(QStringLiteral("native"));
}
