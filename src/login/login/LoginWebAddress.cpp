/*
 * Builds page addresses in two steps: one function turns a checked host and port into a server
 * URL, the other sets path and query on a copy of it. Failure travels as an invalid or empty
 * value, so a refused server leads to an empty page text.
 */
#include "login/login/LoginWebAddress.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace {

// Letters, digits, "-" and "_" in dot-separated labels.
bool IsHostName(const QString &sHost)
{
    static const QRegularExpression hostName(
        QStringLiteral("^[A-Za-z0-9_]([A-Za-z0-9_-]{0,61}[A-Za-z0-9_])?(\\.[A-Za-z0-9_]([A-Za-z0-9_-]{0,61}"
                       "[A-Za-z0-9_])?)*\\.?$"));
    return sHost.size() <= 253 && hostName.match(sHost).hasMatch();
}

bool IsHost(const QString &sHost)
{
    // The IP parse is needed for IPv6: "::1" has colons, which the name pattern refuses.
    return !QHostAddress(sHost).isNull() || IsHostName(sHost);
}

} // namespace

namespace LoginWebAddress {

QUrl WebServer(const QString &sProtocol, const QString &sAddress, int nPort)
{
    const QString sHost = sAddress.trimmed();
    if (!IsHost(sHost) || nPort < 1 || nPort > 65535)
        return {};
    QUrl server;
    server.setScheme(sProtocol.toLower());
    server.setHost(sHost, QUrl::StrictMode);
    server.setPort(nPort);
    return server.isValid() ? server : QUrl();
}

QString Page(const QUrl &server, const QString &sPath, const TQueryPairs &vQuery)
{
    if (!server.isValid() || server.isEmpty())
        return {};
    QStringList vPairs;
    // Keys go in unencoded, so callers must pass ones already fit for a query.
    for (const auto &[sKey, sValue] : vQuery)
        vPairs.append(sKey + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(sValue)));
    QUrl page = server;
    page.setPath(sPath, QUrl::StrictMode);
    page.setQuery(vPairs.join(QLatin1Char('&')), QUrl::StrictMode);
    return page.isValid() ? page.toString(QUrl::FullyEncoded) : QString();
}

} // namespace LoginWebAddress
