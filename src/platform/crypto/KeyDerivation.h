#pragma once

#include <QByteArray>

#include <optional>

// Password-based key derivation.
class KeyDerivation {
public:
    // PBKDF2 (RFC 8018) with HMAC-SHA-256; nothing for parameters it cannot
    // take (no iteration, no key, a key longer than the standard allows).
    static std::optional<QByteArray> pbkdf2HmacSha256(const QByteArray &password, const QByteArray &salt,
                                                      int nIterations, int nKeyLength);
};
