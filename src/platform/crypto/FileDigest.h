#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Digests of whole files, read in one streaming pass whatever their size.
class FileDigest {
public:
    // MD5 (RFC 1321) of the file's bytes; nothing when the file cannot be read.
    static std::optional<QByteArray> md5(const QString &sFileName);
};
