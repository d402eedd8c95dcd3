#pragma once

#include <QByteArray>

#include <optional>

// Password-based key derivation over OpenSSL's libcrypto.
class KeyDerivation {
public:
    // PBKDF2 (RFC 8018) with HMAC-SHA-256; nothing when libcrypto refuses the
    // parameters.
    static std::optional<QByteArray> pbkdf2HmacSha256(const QByteArray &password, const QByteArray &salt,
                                                      int nIterations, int nKeyLength);
};
