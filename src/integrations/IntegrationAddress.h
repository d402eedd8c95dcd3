#pragma once

#include "integrations/IntegrationVariables.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace IntegrationAddress {

// Every "${SERVIDOR_HTTP}" of the destination, in any case, becomes the PBX address.
QString WithPbxAddress(const QString &sDest, const QString &sPbx);

// The destination with the named values put in place of their names (any
// case), each value percent-encoded; a bare item ends the replacing.
QString WithNamedValues(const QString &sDest, const QList<TIntegrationItem> &vItems);

// The address to open or request: an http or https address whose scheme and
// host are those of the configured destination; nothing otherwise.
std::optional<QUrl> Checked(const QString &sConfigured, const QString &sFinal);

// For the log below its most detailed level: scheme, host and path only.
QString Origin(const QUrl &url);

} // namespace IntegrationAddress
