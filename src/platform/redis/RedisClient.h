#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

struct redisContext;

// A plain-TCP Redis connection for reading hash fields. Every request waits at
// most the connection's timeout; after a failure the connection is closed and
// lastError() says why.
class RedisClient
{
public:
    RedisClient();
    ~RedisClient();
    RedisClient(const RedisClient &) = delete;
    RedisClient &operator=(const RedisClient &) = delete;

    bool connectTo(const QString &host, int port, std::chrono::milliseconds timeout);
    bool isConnected() const;
    void close();
    // AUTH with the password as given.
    bool authenticate(const QString &password);
    // HGET of every field in one round trip, the answers in the fields' order;
    // a field the hash lacks answers an empty optional. Nullopt when the server
    // failed or answered something other than texts and nils.
    std::optional<QList<std::optional<QByteArray>>> readHashFields(const QByteArray &hash,
                                                                   const QList<QByteArray> &fields);
    // Requests sent and answered since the connection opened, one per batch.
    int roundTrips() const { return nRoundTrips; }
    QString lastError() const { return sLastError; }

private:
    bool fail(const QString &why);

    struct ContextDeleter {
        void operator()(redisContext *context) const;
    };
    std::unique_ptr<redisContext, ContextDeleter> context;
    int nRoundTrips = 0;
    QString sLastError;
};
