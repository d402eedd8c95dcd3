#include "offline_messages/views/AddressList.h"

#include <optional>

namespace {

constexpr int nMaxAddressLength = 254;
constexpr int nMaxLocalLength = 64;
constexpr int nMaxLabelLength = 63;

bool IsControl(QChar ch)
{
    return ch.unicode() < 0x20 || ch.unicode() == 0x7F || ch.category() == QChar::Other_Control;
}

// The characters of an unquoted local part (dot-atom text).
bool IsAtomText(QChar ch)
{
    if (ch.unicode() > 0x7F)
        return ch.isLetterOrNumber();
    return ch.isLetterOrNumber() || QStringLiteral("!#$%&'*+-/=?^_`{|}~").contains(ch);
}

bool ValidLocalPart(const QString &sLocal)
{
    if (sLocal.isEmpty() || sLocal.size() > nMaxLocalLength || sLocal.startsWith(u'.') || sLocal.endsWith(u'.') ||
        sLocal.contains(QStringLiteral("..")))
        return false;
    for (QChar ch : sLocal)
        if (ch != u'.' && !IsAtomText(ch))
            return false;
    return true;
}

bool ValidDomain(const QString &sDomain)
{
    const QStringList vLabels = sDomain.split(u'.');
    if (vLabels.size() < 2)
        return false;
    for (const QString &sLabel : vLabels) {
        if (sLabel.isEmpty() || sLabel.size() > nMaxLabelLength || sLabel.startsWith(u'-') || sLabel.endsWith(u'-'))
            return false;
        for (QChar ch : sLabel)
            if (ch != u'-' && !ch.isLetterOrNumber())
                return false;
    }
    return true;
}

bool ValidAddress(const QString &sAddress)
{
    if (sAddress.size() > nMaxAddressLength || sAddress.count(u'@') != 1)
        return false;
    const qsizetype nAt = sAddress.indexOf(u'@');
    return ValidLocalPart(sAddress.left(nAt)) && ValidDomain(sAddress.mid(nAt + 1));
}

// A display name: quoted (no quote or backslash inside) or plain words.
bool ValidDisplayName(const QString &sName)
{
    if (sName.size() >= 2 && sName.startsWith(u'"') && sName.endsWith(u'"')) {
        const QString sInside = sName.mid(1, sName.size() - 2);
        return !sInside.contains(u'"') && !sInside.contains(u'\\');
    }
    for (QChar ch : sName)
        if (QStringLiteral("\"<>@,;:\\()[]").contains(ch))
            return false;
    return true;
}

// One mailbox: its bare address, or empty when it is not one.
QString Mailbox(const QString &sPiece)
{
    const qsizetype nOpen = sPiece.indexOf(u'<');
    if (nOpen < 0)
        return ValidAddress(sPiece) ? sPiece : QString();
    if (!sPiece.endsWith(u'>') || sPiece.indexOf(u'>') != sPiece.size() - 1 || sPiece.count(u'<') != 1)
        return QString();
    const QString sAddress = sPiece.mid(nOpen + 1, sPiece.size() - nOpen - 2).trimmed();
    return ValidDisplayName(sPiece.left(nOpen).trimmed()) && ValidAddress(sAddress) ? sAddress : QString();
}

// The field cut at "," and ";" outside quotes and angle brackets; an open
// quote or bracket at the end leaves the field unsplittable (nullopt).
std::optional<QStringList> Pieces(const QString &sField)
{
    QStringList vPieces;
    QString sPiece;
    bool bQuoted = false;
    bool bAngled = false;
    for (QChar ch : sField) {
        if (ch == u'"' && !bAngled)
            bQuoted = !bQuoted;
        else if (ch == u'<' && !bQuoted)
            bAngled = true;
        else if (ch == u'>' && !bQuoted)
            bAngled = false;
        if ((ch == u',' || ch == u';') && !bQuoted && !bAngled) {
            vPieces.append(sPiece.trimmed());
            sPiece.clear();
        } else {
            sPiece.append(ch);
        }
    }
    if (bQuoted || bAngled)
        return std::nullopt;
    vPieces.append(sPiece.trimmed());
    return vPieces;
}

} // namespace

namespace AddressList {

bool Parse(const QString &sField, QStringList &vAddresses)
{
    vAddresses.clear();
    for (QChar ch : sField)
        if (IsControl(ch))
            return false;
    const std::optional<QStringList> vPieces = Pieces(sField);
    if (!vPieces)
        return false;
    for (const QString &sPiece : *vPieces) {
        if (sPiece.isEmpty())
            continue;
        const QString sAddress = Mailbox(sPiece);
        if (sAddress.isEmpty() || vAddresses.size() == nMaxAddresses) {
            vAddresses.clear();
            return false;
        }
        vAddresses.append(sAddress);
    }
    return true;
}

QString Joined(const QStringList &vAddresses)
{
    return vAddresses.join(u';');
}

} // namespace AddressList
