/*
 * Talks to a Redis server through hiredis with blocking calls on a single connection. connectTo()
 * has to succeed first; authenticate() and readHashFields() then share its context, and a non-null
 * context is what counts as connected. Every failure goes through fail(), which stores the reason
 * and drops the connection, so the next request needs a fresh connectTo().
 */
#include "platform/redis/RedisClient.h"

#include <hiredis.h>

#include <vector>

namespace {

struct ReplyDeleter {
    void operator()(redisReply *reply) const { freeReplyObject(reply); }
};
using Reply = std::unique_ptr<redisReply, ReplyDeleter>;

// Splits the time into whole seconds and leftover microseconds: 1500 ms gives 1 s and 500 * 1000 =
// 500000 us.
timeval ToTimeval(std::chrono::milliseconds timeout)
{
    const auto ms = timeout.count();
    return timeval{static_cast<time_t>(ms / 1000), static_cast<suseconds_t>((ms % 1000) * 1000)};
}

// Hands the next pipelined reply to the caller, who owns it. Null means the connection failed; the
// reason is in the context's errstr and must be read before the context is freed.
Reply NextReply(redisContext *context)
{
    void *raw = nullptr;
    if (redisGetReply(context, &raw) != REDIS_OK)
        return nullptr;
    return Reply(static_cast<redisReply *>(raw));
}

} // namespace

void RedisClient::ContextDeleter::operator()(redisContext *c) const
{
    redisFree(c);
}

RedisClient::RedisClient() = default;
RedisClient::~RedisClient() = default;

bool RedisClient::connectTo(const QString &host, int port, std::chrono::milliseconds timeout)
{
    close();
    const QByteArray hostBytes = host.trimmed().toUtf8();
    const timeval tv = ToTimeval(timeout);
    context.reset(redisConnectWithTimeout(hostBytes.constData(), port, tv));
    if (!context)
        return fail(QStringLiteral("cannot allocate a Redis connection"));
    // hiredis returns a context even when connecting failed, with err set. The text becomes a
    // QString before fail() frees the context that holds it.
    if (context->err)
        return fail(QString::fromLocal8Bit(context->errstr));
    // The timeout above covers the connecting; this one bounds later reads and writes.
    if (redisSetTimeout(context.get(), tv) != REDIS_OK)
        return fail(QString::fromLocal8Bit(context->errstr));
    nRoundTrips = 0;
    return true;
}

bool RedisClient::isConnected() const
{
    return context != nullptr;
}

void RedisClient::close()
{
    context.reset();
}

bool RedisClient::fail(const QString &why)
{
    sLastError = why;
    close();
    return false;
}

bool RedisClient::authenticate(const QString &password)
{
    if (!context)
        return fail(QStringLiteral("not connected"));
    const QByteArray bytes = password.toUtf8();
    // %b takes a pointer and a size_t length, so a password with spaces stays one argument.
    Reply reply(static_cast<redisReply *>(redisCommand(context.get(), "AUTH %b", bytes.constData(),
                                                       static_cast<size_t>(bytes.size()))));
    ++nRoundTrips;
    if (!reply)
        return fail(QString::fromLocal8Bit(context->errstr));
    if (reply->type == REDIS_REPLY_ERROR)
        return fail(QString::fromUtf8(reply->str, static_cast<qsizetype>(reply->len)));
    if (reply->type != REDIS_REPLY_STATUS)
        return fail(QStringLiteral("unexpected answer to AUTH"));
    return true;
}

std::optional<QList<std::optional<QByteArray>>> RedisClient::readHashFields(const QByteArray &hash,
                                                                            const QList<QByteArray> &fields)
{
    if (!context) {
        fail(QStringLiteral("not connected"));
        return std::nullopt;
    }
    // All requests go out in one write, then the answers are read in order.
    for (const QByteArray &field : fields) {
        const char *argv[] = {"HGET", hash.constData(), field.constData()};
        const size_t argl[] = {4, static_cast<size_t>(hash.size()), static_cast<size_t>(field.size())};
        if (redisAppendCommandArgv(context.get(), 3, argv, argl) != REDIS_OK) {
            fail(QString::fromLocal8Bit(context->errstr));
            return std::nullopt;
        }
    }
    ++nRoundTrips;
    QList<std::optional<QByteArray>> values;
    values.reserve(fields.size());
    // Appending only buffers the commands; the first read sends them. One answer is due per field,
    // and giving up halfway closes the connection, so leftover answers cannot be taken for those
    // of a later request.
    for (qsizetype n = 0; n < fields.size(); ++n) {
        Reply reply = NextReply(context.get());
        if (!reply) {
            fail(QString::fromLocal8Bit(context->errstr));
            return std::nullopt;
        }
        if (reply->type == REDIS_REPLY_NIL) {
            values.append(std::nullopt);
        } else if (reply->type == REDIS_REPLY_STRING) {
            values.append(QByteArray(reply->str, static_cast<qsizetype>(reply->len)));
        } else {
            fail(reply->type == REDIS_REPLY_ERROR ? QString::fromUtf8(reply->str, static_cast<qsizetype>(reply->len))
                                                  : QStringLiteral("unexpected answer to HGET"));
            return std::nullopt;
        }
    }
    return values;
}
