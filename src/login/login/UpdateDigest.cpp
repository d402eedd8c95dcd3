/*
 * Names the digest file that belongs to a setup file and checks a download against the text
 * published there. Content still in memory is hashed first, then takes the same comparison as a
 * digest computed elsewhere.
 */
#include "login/login/UpdateDigest.h"

#include <QCryptographicHash>
#include <QRegularExpression>

QString UpdateDigest::DigestAddress(const QString &sFileAddress)
{
    return sFileAddress + QStringLiteral(".sha256");
}

bool UpdateDigest::Matches(const QByteArray &content, const QByteArray &published)
{
    return MatchesDigest(QCryptographicHash::hash(content, QCryptographicHash::Sha256), published);
}

bool UpdateDigest::MatchesDigest(const QByteArray &sha256, const QByteArray &published)
{
    // Exactly 64 hexadecimal digits, then white space or the end: a 65th digit makes the text
    // malformed.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([0-9A-Fa-f]{64})(\\s|$)"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(published));
    if (!match.hasMatch())
        return false;
    const QByteArray expected = QByteArray::fromHex(match.captured(1).toLatin1());
    return sha256 == expected;
}
