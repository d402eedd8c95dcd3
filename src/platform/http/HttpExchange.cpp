/*
 * Carries one HTTP request through Qt's network classes and condenses its outcome into a single
 * HttpResponse. Start sends the request and connects the reply's signals; the bytes go through
 * HandOverData when a sink is set, and otherwise stay in the reply until ReplyFinished reads them.
 * The limits and Abort only set a flag and abort the reply. ReplyFinished then turns the flag into
 * an error text, lets the reply go and calls Finish, which reports once.
 */
#include "platform/http/HttpExchange.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

constexpr qint64 nSinkBufferBytes = 1024 * 1024;

QNetworkRequest MakeRequest(const HttpRequest &request)
{
    QNetworkRequest networkRequest(request.url);
    if (!request.contentType.isEmpty())
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    // Set after the caller's headers, so it replaces an Authorization header given there. User "a"
    // with password "b" is sent as "Basic YTpi".
    if (!request.sBasicUser.isEmpty()) {
        const QByteArray credentials = (request.sBasicUser + QLatin1Char(':') + request.sBasicPassword).toUtf8();
        networkRequest.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    }
    // Counts only the time without traffic; the limit on the whole exchange is the timer set in
    // Start.
    networkRequest.setTransferTimeout(request.nTimeoutMs);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                request.bFollowRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                         : QNetworkRequest::ManualRedirectPolicy);
    return networkRequest;
}

bool IsWebAddress(const QUrl &url)
{
    const QString sScheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (sScheme == QLatin1StringView("http") || sScheme == QLatin1StringView("https"));
}

} // namespace

HttpExchange::HttpExchange(Method tMethod, const HttpRequest &sent, QObject *parent)
    : QObject(parent), method(tMethod), request(sent)
{
}

HttpExchange::~HttpExchange()
{
    if (reply) {
        // Disconnecting comes first: abort emits finished, which would run ReplyFinished and the
        // owner's callback on an object being destroyed.
        reply->disconnect(this);
        reply->abort();
        delete reply;
    }
}

void HttpExchange::Start()
{
    if (!IsWebAddress(request.url)) {
        // Deferred so that OnFinished runs after Start has returned; with this as the timer's
        // context, nothing runs if the exchange is destroyed before that.
        QTimer::singleShot(0, this, [this] {
            HttpResponse response;
            response.sError = QStringLiteral("not an http or https address");
            Finish(response);
        });
        return;
    }
    manager = std::make_unique<QNetworkAccessManager>();
    const QNetworkRequest networkRequest = MakeRequest(request);
    reply = method == Method::Post ? manager->post(networkRequest, request.body) : manager->get(networkRequest);
    // A sink takes the answer piece by piece: the network side waits for it
    // instead of holding whatever arrived meanwhile.
    if (OnData)
        reply->setReadBufferSize(nSinkBufferBytes);
    // A signal queued before the reply finished may arrive after it was let
    // go: it belongs to no reply any more and is dropped.
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 nReceived, qint64 nTotal) {
        if (!reply)
            return;
        // The limit itself still passes: with nMaxBytes at 1000, a count of 1000 goes on and 1001
        // aborts. The reply may be gone once abort returns, hence the return right after it.
        if (nReceived > request.nMaxBytes) {
            bTooLong = true;
            reply->abort();
            return;
        }
        // With a data sink, progress is told as the data is handed over.
        if (OnProgress && !OnData)
            OnProgress(nReceived, bChunked ? -1 : nTotal);
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (!reply)
            return;
        bChunked = reply->rawHeader("Transfer-Encoding").toLower().contains("chunked");
    });
    connect(reply, &QNetworkReply::readyRead, this, &HttpExchange::HandOverData);
    connect(reply, &QNetworkReply::finished, this, &HttpExchange::ReplyFinished);
    // Written back into the exchange's own copy because ReplyFinished quotes the value in its
    // error text.
    if (request.nTotalTimeoutMs <= 0)
        request.nTotalTimeoutMs = HttpRequest::nDefaultTotalTimeoutMs;
    QTimer::singleShot(request.nTotalTimeoutMs, this, [this] {
        if (bFinished || !reply)
            return;
        bTooSlow = true;
        reply->abort();
    });
}

void HttpExchange::Abort()
{
    if (bFinished)
        return;
    bAborted = true;
    // Aborting the reply emits finished, so ReplyFinished does the reporting; without a reply
    // nothing would, and Finish is called directly.
    if (reply)
        reply->abort();
    else {
        HttpResponse response;
        response.sError = QStringLiteral("aborted");
        Finish(response);
    }
}

void HttpExchange::HandOverData()
{
    if (!OnData || !reply || !reply->isOpen())
        return;
    const QByteArray chunk = reply->readAll();
    if (chunk.isEmpty())
        return;
    nHandedOver += chunk.size();
    // The piece that crosses the limit is withheld whole: with a limit of 100 and 80 bytes handed
    // over, a piece of 30 makes 110 and the sink keeps its 80.
    if (nHandedOver > request.nMaxBytes) {
        bTooLong = true;
        reply->abort();
        return;
    }
    if (!OnData(chunk)) {
        Abort();
        return;
    }
    if (OnProgress) {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        OnProgress(nHandedOver, bChunked || !length.isValid() ? -1 : length.toLongLong());
    }
}

void HttpExchange::ReplyFinished()
{
    // Bytes that came with the end still go to the sink. If it refuses them or they pass the
    // limit, the flag set there makes the checks below report an error, although the transfer
    // itself succeeded.
    HandOverData();
    if (!reply)
        return;
    HttpResponse response;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Codes below 200 are the network's and the proxy's: the answer, if any began, is cut short.
    const int nError = reply->error();
    // A connection lost halfway through a 200 answer has a valid status but error 2, so it counts
    // as no answer; a 404 gives error 203 and passes.
    const bool bCutShort = nError > 0 && nError < 200;
    // The flags are asked before the status, since an exchange stopped halfway may already have a
    // valid one.
    if (bAborted) {
        response.sError = QStringLiteral("aborted");
    } else if (bTooSlow) {
        response.sError = QStringLiteral("the exchange took longer than ") + QString::number(request.nTotalTimeoutMs) +
                          QStringLiteral(" ms");
    } else if (bTooLong) {
        response.sError = QStringLiteral("the answer is longer than ") + QString::number(request.nMaxBytes) +
                          QStringLiteral(" bytes");
    } else if (status.isValid() && !bCutShort) {
        // An error status still carries an answer; the caller reads it.
        response.bCompleted = true;
        response.nStatus = status.toInt();
        response.body = reply->readAll();
    } else {
        response.sError = reply->errorString();
    }
    // Deleted later because this runs inside the reply's own signal; the pointer is cleared before
    // the callback, so late signals find no reply.
    reply->deleteLater();
    reply = nullptr;
    Finish(response);
}

void HttpExchange::Finish(const HttpResponse &response)
{
    if (bFinished)
        return;
    // Set before the callback, so that an Abort called from inside it does nothing.
    bFinished = true;
    if (OnFinished)
        OnFinished(response);
}
