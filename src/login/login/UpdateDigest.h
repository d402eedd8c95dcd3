#pragma once

#include <QByteArray>
#include <QString>

// A setup file is published with its SHA-256 digest in a file beside it, named
// after it with ".sha256" added, holding the digest in hexadecimal (alone or
// followed by the file's name, as sha256sum writes it).
namespace UpdateDigest {

QString DigestAddress(const QString &sFileAddress);

// True only when the published text holds a well-formed digest equal to the content's.
bool Matches(const QByteArray &content, const QByteArray &published);
// The same for a SHA-256 digest already computed (raw bytes).
bool MatchesDigest(const QByteArray &sha256, const QByteArray &published);

} // namespace UpdateDigest
