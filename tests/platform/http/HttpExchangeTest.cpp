// The web exchange's signals that come after its end: a reply aborted while
// its answer is on its way, or an exchange freed by its owner meanwhile,
// tells its caller nothing more and reads no reply that was let go.
#include "platform/http/HttpExchange.h"
#include "support/ScriptedHttpServer.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Method = HttpExchange::Method;

// What the caller was told, counted.
struct Told {
    int nProgress = 0;
    int nProgressAfterFinish = 0;
    int nFinished = 0;
    QString sError;
};

void Listen(HttpExchange &exchange, Told &told)
{
    exchange.OnProgress = [&told](qint64, qint64) {
        ++told.nProgress;
        if (told.nFinished > 0)
            ++told.nProgressAfterFinish;
    };
    exchange.OnFinished = [&told](const HttpResponse &response) {
        ++told.nFinished;
        told.sError = response.sError;
    };
}

// Lets the answers' remaining bytes and every signal queued for them arrive.
void LetTheRestArrive()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 400)
        QTest::qWait(20);
}

QByteArray Body(int nBytes)
{
    return QByteArray(nBytes, 'x');
}

class HttpExchangeTest : public ::testing::Test
{
protected:
    HttpRequest Request(const QByteArray &path, int nTotalTimeoutMs = 0) const
    {
        HttpRequest request;
        request.url = QUrl(server.Url(path));
        request.nTotalTimeoutMs = nTotalTimeoutMs;
        return request;
    }

    ScriptedHttpServer server;
};

// The ways an exchange ends while its answer still comes: the caller's abort
// at its first progress, the total deadline before the headers, the answer
// longer than allowed, each plain and chunked. One end, told once, nothing after.
TEST_F(HttpExchangeTest, AnAnswerStillComingAfterTheEndTellsNothingMore)
{
    ScriptedHttpServer::Answer trickled{200, Body(400), 0, false, "application/octet-stream"};
    trickled.nTrickleMs = 5;
    ScriptedHttpServer::Answer chunked{200, Body(300000), 0, false, "application/octet-stream"};
    chunked.nChunkBytes = 4096;
    ScriptedHttpServer::Answer late{200, Body(100), 300, false, "application/octet-stream"};
    server.Script("/trickled", trickled);
    server.Script("/chunked", chunked);
    server.Script("/late", late);
    const struct {
        const char *sCase;
        QByteArray path;
        int nTotalTimeoutMs;
        qint64 nMaxBytes;
        bool bAbortAtProgress;
        const char *sError;
    } vCases[] = {
        {"aborted at its first progress", "/trickled", 0, 1 << 20, true, "aborted"},
        {"aborted at its first chunk", "/chunked", 0, 1 << 20, true, "aborted"},
        {"past its deadline before the headers", "/late", 100, 1 << 20, false, "the exchange took longer than 100 ms"},
        {"longer than allowed", "/chunked", 0, 10000, false, "the answer is longer than 10000 bytes"},
    };
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.sCase);
        HttpRequest request = Request(c.path, c.nTotalTimeoutMs);
        request.nMaxBytes = c.nMaxBytes;
        HttpExchange exchange(Method::Get, request);
        Told told;
        Listen(exchange, told);
        if (c.bAbortAtProgress)
            exchange.OnProgress = [&](qint64, qint64) {
                ++told.nProgress;
                if (told.nFinished > 0)
                    ++told.nProgressAfterFinish;
                exchange.Abort();
            };
        exchange.Start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return told.nFinished > 0; }, 10000));
        LetTheRestArrive();
        EXPECT_EQ(told.nFinished, 1);
        EXPECT_EQ(told.sError, QString::fromLatin1(c.sError));
        EXPECT_EQ(told.nProgressAfterFinish, 0);
        EXPECT_TRUE(exchange.IsFinished());
    }
}

// The owner frees the exchange while its answer is half sent (a run ended by
// the close-down): the reply goes with it, and nothing reaches the caller after.
TEST_F(HttpExchangeTest, AnExchangeFreedWhileItsAnswerIsHalfSentTellsNothingAfter)
{
    ScriptedHttpServer::Answer held{200, Body(600000), 0, false, "application/octet-stream"};
    held.nSendOnly = 100000;
    server.Script("/held", held);
    for (const Method method : {Method::Get, Method::Post}) {
        Told told;
        auto exchange = std::make_unique<HttpExchange>(method, Request("/held"));
        Listen(*exchange, told);
        // A sink takes the bytes, as the update's download does.
        exchange->OnData = [](const QByteArray &) { return true; };
        exchange->Start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return told.nProgress > 0; }, 10000));
        exchange.reset();
        const int nProgressAtTheFree = told.nProgress;
        LetTheRestArrive();
        EXPECT_EQ(told.nProgress, nProgressAtTheFree);
        EXPECT_EQ(told.nFinished, 0);
    }
}

} // namespace
