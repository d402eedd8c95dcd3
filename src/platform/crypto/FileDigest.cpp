/*
 * Streams a file through Qt's MD5 and gives the raw digest.
 */
#include "platform/crypto/FileDigest.h"

#include <QCryptographicHash>
#include <QFile>

std::optional<QByteArray> FileDigest::md5(const QString &sFileName)
{
    QFile file(sFileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Md5);
    // A digest of only part of a file must not pass for the whole.
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return hash.result();
}
