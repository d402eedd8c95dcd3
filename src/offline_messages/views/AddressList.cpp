#include "offline_messages/views/AddressList.h"

#include "core/log/Logger.h"
#include "platform/mail/MailboxList.h"

namespace {

constexpr int nMaxAddressLength = 254;
constexpr int nMaxLocalLength = 64;
constexpr int nMaxLabelLength = 63;

bool HasControl(const QString &sField)
{
    for (QChar ch : sField)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F || ch.category() == QChar::Other_Control ||
            ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator)
            return true;
    return false;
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

// A quoted local part ("a,b"@c.d) or an address literal is refused here: it
// could carry the procedure's separator or spell something no mailbox is.
bool ValidAddress(const QString &sAddress)
{
    if (sAddress.size() > nMaxAddressLength || sAddress.count(u'@') != 1)
        return false;
    const qsizetype nAt = sAddress.indexOf(u'@');
    return ValidLocalPart(sAddress.left(nAt)) && ValidDomain(sAddress.mid(nAt + 1));
}

// The field with the agent's ";" separators made ","; a ";" inside quotes, a
// comment or angle brackets stays, and so does the one that ends a group.
QString WithCommas(const QString &sField)
{
    QString sList = sField;
    bool bQuoted = false;
    bool bAngled = false;
    bool bInGroup = false;
    int nCommentDepth = 0;
    for (qsizetype n = 0; n < sList.size(); ++n) {
        const QChar ch = sList.at(n);
        if (ch == u'\\' && (bQuoted || nCommentDepth > 0))
            ++n;
        else if (bQuoted)
            bQuoted = ch != u'"';
        else if (ch == u'(')
            ++nCommentDepth;
        else if (ch == u')' && nCommentDepth > 0)
            --nCommentDepth;
        else if (nCommentDepth > 0)
            continue;
        else if (ch == u'"')
            bQuoted = true;
        else if (ch == u'<' || ch == u'>')
            bAngled = ch == u'<';
        else if (bAngled)
            continue;
        else if (ch == u':')
            bInGroup = true;
        else if (ch == u';' && bInGroup)
            bInGroup = false;
        else if (ch == u';')
            sList[n] = u',';
    }
    return sList;
}

// Where the first mailbox starts: GMime takes a list that ends with a
// separator but not one that starts with it.
qsizetype FirstMailbox(const QString &sList)
{
    qsizetype n = 0;
    while (n < sList.size() && (sList.at(n) == u',' || sList.at(n).isSpace()))
        ++n;
    return n;
}

// GMime's module, loaded with the first list read; without it (logged once)
// every address is refused, never taken unchecked.
bool MailboxesReadable()
{
    static const bool bReadable = [] {
        const QString sError = MailboxList::ModuleError();
        if (!sError.isEmpty())
            WriteLog(QStringLiteral("TValidateOfflineMessage.AddressList"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                     QStringLiteral("The address lists' module could not be loaded: ") + sError);
        return sError.isEmpty();
    }();
    return bReadable;
}

} // namespace

namespace AddressList {

bool Parse(const QString &sField, QStringList &vAddresses)
{
    vAddresses.clear();
    if (HasControl(sField))
        return false;
    const QString sList = WithCommas(sField);
    const qsizetype nFirst = FirstMailbox(sList);
    if (nFirst == sList.size())
        return true;
    if (!MailboxesReadable())
        return false;
    const std::optional<QStringList> vParsed = MailboxList::Addresses(sList.mid(nFirst));
    if (!vParsed || vParsed->size() > nMaxAddresses)
        return false;
    for (const QString &sAddress : *vParsed)
        if (!ValidAddress(sAddress))
            return false;
    vAddresses = *vParsed;
    return true;
}

QString Joined(const QStringList &vAddresses)
{
    return vAddresses.join(u';');
}

} // namespace AddressList
