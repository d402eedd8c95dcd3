#pragma once

#include "platform/http/HttpClient.h"

#include <QObject>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// One HTTP request that runs while the calling thread's events run: the
// answer, a failure or an abort is handed to the finish callback exactly
// once, on the thread that started the exchange.
class HttpExchange : public QObject
{
public:
    enum class Method { Get, Post };

    HttpExchange(Method method, const HttpRequest &request, QObject *parent = nullptr);
    ~HttpExchange() override;

    // Bytes received so far and the announced total (-1 when unknown, also
    // for an answer sent in chunks, whatever length it claims).
    std::function<void(qint64 nReceived, qint64 nTotal)> OnProgress;
    // When set, the answer's bytes go here as they arrive instead of into the
    // response's body; a false answer ends the exchange as aborted.
    std::function<bool(const QByteArray &chunk)> OnData;
    std::function<void(const HttpResponse &response)> OnFinished;

    // Sends the request; a refused address finishes on the next event turn.
    void Start();
    // Ends a running exchange now, with "aborted" as its error.
    void Abort();
    bool IsFinished() const { return bFinished; }

private:
    void Finish(const HttpResponse &response);
    void ReplyFinished();
    void HandOverData();

    Method method;
    HttpRequest request;
    std::unique_ptr<QNetworkAccessManager> manager;
    QNetworkReply *reply = nullptr;
    bool bTooLong = false;
    bool bTooSlow = false;
    bool bAborted = false;
    bool bChunked = false;
    qint64 nHandedOver = 0;
    bool bFinished = false;
};
