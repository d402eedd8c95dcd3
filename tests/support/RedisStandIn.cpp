/*
 * Runs a real redis-server as a child process and talks to it through redis-cli, so both programs
 * must be on the PATH. The constructor blocks until the server answers a PING or its tries run
 * out, and reports no failure itself; a test asks Answers() before relying on the server.
 */
#include "RedisStandIn.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QThread>

namespace {

// Port 0 lets the system pick a free port. The probe stops listening when it goes out of scope,
// which leaves the port for Redis.
quint16 FreeTcpPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

RedisStandIn::RedisStandIn()
{
    // Another process may take the port between the probe and the start: a few tries.
    for (int nTry = 0; nTry < 3 && !Answers(); ++nTry) {
        // Does nothing on the first try. Later it ends a server that never answered, because a
        // QProcess that is still running refuses another start.
        server.kill();
        server.waitForFinished(2000);
        nPort = FreeTcpPort();
        server.start(QStringLiteral("redis-server"),
                     {QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                      QString::number(nPort), QStringLiteral("--save"), QString(), QStringLiteral("--appendonly"),
                      QStringLiteral("no")});
        if (!server.waitForStarted(5000))
            continue;
        const QDeadlineTimer deadline(5000);
        // A started process does not accept connections at once, so it is asked again every 20 ms.
        while (!Answers() && !deadline.hasExpired() && server.state() == QProcess::Running)
            QThread::msleep(20);
    }
}

RedisStandIn::~RedisStandIn()
{
    server.kill();
    server.waitForFinished(2000);
}

bool RedisStandIn::Answers() const
{
    return server.state() == QProcess::Running && Cli({QStringLiteral("PING")}) == QLatin1String("PONG");
}

QString RedisStandIn::Cli(const QStringList &vArguments) const
{
    QProcess cli;
    cli.start(QStringLiteral("redis-cli"), QStringList{QStringLiteral("-p"), QString::number(nPort)} + vArguments);
    // Neither the start nor the exit code is looked at: without redis-cli the result is an empty
    // string, which Answers() takes as no.
    cli.waitForFinished(5000);
    return QString::fromUtf8(cli.readAllStandardOutput()).trimmed();
}
