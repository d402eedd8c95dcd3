/*
 * Derives a key through Qt's PBKDF2, answering nothing for unusable parameters or an empty result.
 */
#include "platform/crypto/KeyDerivation.h"

#include <QPasswordDigestor>

std::optional<QByteArray> KeyDerivation::pbkdf2HmacSha256(const QByteArray &password, const QByteArray &salt,
                                                          int nIterations, int nKeyLength)
{
    // Checked before the cast below, which would turn a negative length into a huge one.
    if (nIterations < 1 || nKeyLength < 1)
        return std::nullopt;
    QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt, nIterations,
                                                        static_cast<quint64>(nKeyLength));
    if (key.isEmpty())
        return std::nullopt;
    return key;
}
