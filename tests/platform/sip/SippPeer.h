#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A sipp process playing the PBX on 127.0.0.1 with one of the scenarios in
// scenarios/. It is bounded in time and ended by its pid when the test is done.
class SippPeer
{
public:
    SippPeer();
    ~SippPeer();

    int port() const { return sipPort; }
    int mediaPort() const { return rtpPort; }
    QString address() const;
    // sipp's working folder, where files its scenario names by a bare name go.
    QString folder() const { return logFolder.path(); }

    // Plays the scenario against target ("host:port"), or waits for the agent
    // when target is empty. variables become [$name] in the scenario.
    bool start(const QString &scenario, const QString &target = {}, int calls = 1,
               const QStringList &variables = {}, const QStringList &extra = {});
    // Waits for sipp to end; true when every call of the scenario succeeded.
    bool finish(int timeoutMs = 15000);
    QString errors();
    bool isRunning() const { return process.state() != QProcess::NotRunning; }

private:
    QProcess process;
    int sipPort;
    int rtpPort;
    QTemporaryDir logFolder;
};
