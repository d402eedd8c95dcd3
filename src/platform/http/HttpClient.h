#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

// One HTTP request. Only http and https addresses are spoken; an https
// address is checked against the system's certificate authorities.
struct HttpRequest {
    QUrl url;
    QByteArray body;
    QByteArray contentType;
    // Sent as given, in this order.
    QList<std::pair<QByteArray, QByteArray>> headers;
    // HTTP Basic authentication, sent with the request, when the user is not empty.
    QString sBasicUser;
    QString sBasicPassword;
    // The exchange is abandoned when no data moves for this long.
    int nTimeoutMs = 30000;
    // And when the whole of it takes longer than this, so that a server
    // trickling bytes cannot hold the caller; every exchange is bounded (0 or
    // less: the default).
    static constexpr int nDefaultTotalTimeoutMs = 60000;
    int nTotalTimeoutMs = nDefaultTotalTimeoutMs;
    // Redirects are followed, but never from https to http.
    bool bFollowRedirects = false;
    // A longer answer is abandoned.
    qint64 nMaxBytes = 1024 * 1024;
};

struct HttpResponse {
    // An answer arrived, whatever its status.
    bool bCompleted = false;
    int nStatus = 0;
    QByteArray body;
    // Why no answer arrived.
    QString sError;
};

// Runs the exchange on the calling thread. The thread keeps processing its
// events while it waits, so a window that asks stays painted and responsive.
namespace HttpClient {

HttpResponse Post(const HttpRequest &request);
HttpResponse Get(const HttpRequest &request);

} // namespace HttpClient
