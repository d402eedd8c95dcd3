#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A Redis server of the test's own on a free port of 127.0.0.1, with nothing
// stored on disk, so tests that write its keys or change its settings run
// beside each other. It ends with the object.
class RedisStandIn
{
public:
    RedisStandIn();
    ~RedisStandIn();

    // Whether it answers; false when no server could be started.
    bool Answers() const;
    quint16 Port() const { return nPort; }
    // redis-cli with the arguments against it: its answer, trimmed.
    QString Cli(const QStringList &vArguments) const;

private:
    QProcess server;
    quint16 nPort = 0;
};
