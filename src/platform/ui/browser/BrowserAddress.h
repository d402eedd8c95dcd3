#pragma once

#include <QString>
#include <QUrl>

// Which addresses the embedded browsers load when the address comes from data
// (the configuration, an integration, a link in a text page): web pages over
// http or https, and the empty page "about:blank". Anything else (file:,
// javascript:, data:, ...) could read the workstation's files or run script
// outside any page, so it is refused.
namespace BrowserAddress {

// The address to load, or an empty QUrl when it is refused. Blanks around the
// address are dropped; an address without a scheme ("www.host/page") is taken
// as http.
QUrl Loadable(const QString &sAddress);

// A refused address as one log line can hold it: control characters become
// '?', and it is cut after 200 characters.
QString ForLog(const QString &sAddress);

} // namespace BrowserAddress
