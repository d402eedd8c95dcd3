#include "platform/crypto/KeyDerivation.h"

#include <openssl/evp.h>

std::optional<QByteArray> KeyDerivation::pbkdf2HmacSha256(const QByteArray &password, const QByteArray &salt,
                                                          int nIterations, int nKeyLength)
{
    if (nIterations < 1 || nKeyLength < 1)
        return std::nullopt;
    QByteArray key(nKeyLength, '\0');
    const int nOk = PKCS5_PBKDF2_HMAC(password.constData(), static_cast<int>(password.size()),
                                      reinterpret_cast<const unsigned char *>(salt.constData()),
                                      static_cast<int>(salt.size()), nIterations, EVP_sha256(), nKeyLength,
                                      reinterpret_cast<unsigned char *>(key.data()));
    if (nOk != 1)
        return std::nullopt;
    return key;
}
