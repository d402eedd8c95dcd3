#include "platform/http/HttpClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

enum class Method { Get, Post };

QNetworkRequest MakeRequest(const HttpRequest &request)
{
    QNetworkRequest networkRequest(request.url);
    if (!request.contentType.isEmpty())
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    if (!request.sBasicUser.isEmpty()) {
        const QByteArray credentials = (request.sBasicUser + QLatin1Char(':') + request.sBasicPassword).toUtf8();
        networkRequest.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    }
    networkRequest.setTransferTimeout(request.nTimeoutMs);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                request.bFollowRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                         : QNetworkRequest::ManualRedirectPolicy);
    return networkRequest;
}

HttpResponse Run(Method method, const HttpRequest &request)
{
    HttpResponse response;
    const QString sScheme = request.url.scheme().toLower();
    if (!request.url.isValid() || request.url.host().isEmpty() ||
        (sScheme != QLatin1StringView("http") && sScheme != QLatin1StringView("https"))) {
        response.sError = QStringLiteral("not an http or https address");
        return response;
    }

    QNetworkAccessManager manager;
    const QNetworkRequest networkRequest = MakeRequest(request);
    QNetworkReply *reply = method == Method::Post ? manager.post(networkRequest, request.body)
                                                  : manager.get(networkRequest);
    bool bTooLong = false;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 nReceived, qint64) {
        if (nReceived > request.nMaxBytes) {
            bTooLong = true;
            reply->abort();
        }
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Codes below 200 are the network's and the proxy's: the answer, if any began, is cut short.
    const int nError = reply->error();
    const bool bCutShort = nError > 0 && nError < 200;
    if (bTooLong) {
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
    delete reply;
    return response;
}

} // namespace

HttpResponse HttpClient::Post(const HttpRequest &request)
{
    return Run(Method::Post, request);
}

HttpResponse HttpClient::Get(const HttpRequest &request)
{
    return Run(Method::Get, request);
}
