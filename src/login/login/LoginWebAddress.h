#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

// Addresses of the platform's web pages, built from values of the agent's
// configuration row as URLs, never by joining texts: a value cannot move a
// page to another host, add a path, or add query keys.
namespace LoginWebAddress {

using TQueryPairs = QList<std::pair<QString, QString>>;

// protocol://address:port of the web server; an invalid URL when the address
// is not a bare host name or IP address (a user, path, query or fragment
// hidden in it) or the protocol or port cannot make an address.
QUrl WebServer(const QString &sProtocol, const QString &sAddress, int nPort);

// The page at the path under the server, with the query pairs in order; every
// value is percent-encoded, so "&", "=", "#" or "+" in it stay inside it.
// Empty when the server is invalid.
QString Page(const QUrl &server, const QString &sPath, const TQueryPairs &vQuery);

} // namespace LoginWebAddress
