#pragma once

#include "core/records/LoginGeneration.h"
#include "telephony/status/ExtensionStatus.h"

#include <QString>
#include <QThread>

#include <functional>
#include <unordered_map>

class RedisClient;

// Reads the live status of every listed colleague's extension from Redis
// whenever MyAppControl.bInRedisGetInfo asks for it, writes the status texts
// into the extension and spy lists and has the transfer panels refreshed.
// Ends with the application or at its first Redis failure.
class TExecRedisExtenInfoThread : public QThread
{
public:
    QString sThreadRedisHostName;
    int nThreadRedisPort = 6379;
    QString sThreadRedisAuthPass;
    int nThreadRedisGetInterval = 1000;
    // Run on the user-interface thread after each pass; by default it refreshes
    // the extension lists of the transfer panels.
    std::function<void()> afterPass;

    // One reading pass over an open connection: one round trip for every
    // listed extension. False when Redis failed. The statuses reach the lists,
    // and afterPass runs, on the user-interface thread, and only while the
    // login that started the poll lasts.
    bool ReadPass(RedisClient &redis);

protected:
    void run() override;

private:
    void Log(int nLevel, const QString &sMessage) const;
    void Store(int nExtension, const QByteArray &value);
    QString StatusOf(int nExtension);

    std::unordered_map<int, TExtensionReading> vThreadExtenInfo;
    const quint64 nLogin = LoginGeneration::Current();
};

// The login's start of the poll, when Redis is configured: a background job
// (BackgroundThreads), which the close-down waits for, that deletes itself
// when it ends. Null when Redis is off.
TExecRedisExtenInfoThread *StartExtensionStatusPoll();
