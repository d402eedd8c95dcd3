#include "core/util/Util.h"

#include "platform/crypto/FileDigest.h"
#include "platform/crypto/KeyDerivation.h"

#include <QByteArray>

#include <stdexcept>

namespace {

// Parameters of the platform's stored password hashes: every stored hash
// depends on them, so they are part of the algorithm, not settings.
constexpr const char *PASSWORD_SALT = "Rv8Qz2W";
constexpr int PASSWORD_ITERATIONS = 1000;
constexpr int PASSWORD_KEY_BYTES = 23;

} // namespace

bool TUtil::PasswordHash(const QString &sPassword, QString &sHash)
{
    sHash.clear();
    const std::optional<QByteArray> key = KeyDerivation::pbkdf2HmacSha256(
        sPassword.toUtf8(), QByteArray(PASSWORD_SALT), PASSWORD_ITERATIONS, PASSWORD_KEY_BYTES);
    if (!key)
        return false;
    sHash = QString::fromLatin1(key->toHex().toUpper());
    return true;
}

QString TUtil::FileMD5(const QString &sFileName)
{
    const std::optional<QByteArray> digest = FileDigest::md5(sFileName);
    return digest ? QString::fromLatin1(digest->toHex().toUpper()) : QString();
}

QString TUtil::EncodeBase64(const QString &sText)
{
    return QString::fromLatin1(sText.toUtf8().toBase64());
}

QString TUtil::DecodeBase64(const QString &sText)
{
    // Line breaks of MIME-style Base64 are not part of the data.
    QString sPacked = sText;
    sPacked.remove(u'\r').remove(u'\n').remove(u' ').remove(u'\t');
    const QByteArray::FromBase64Result result =
        QByteArray::fromBase64Encoding(sPacked.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        throw std::invalid_argument("text is not Base64");
    return QString::fromUtf8(result.decoded);
}
