/*
 * Checks the pieces of a dial string and joins them with "*", in functions that keep no state
 * between calls.
 */
#include "telephony/calls/DialString.h"

#include "core/util/Util.h"

#include <QRegularExpression>

namespace DialString {

bool IsInternal(const QString &sNumber)
{
    return sNumber.size() == 5 && sNumber.startsWith(u'2');
}

QString Dialable(const QString &sNumber)
{
    static const QRegularExpression separators(QStringLiteral("[\\s\\-.()]"));
    static const QRegularExpression dialable(QStringLiteral("^\\+?[0-9*#]+$"));
    QString sDigits = sNumber;
    sDigits.remove(separators);
    return dialable.match(sDigits).hasMatch() ? sDigits : QString();
}

QString IdFromClock(double tDateTime)
{
    // Leading zeros survive because the digits are cut as text: 1700000042 seconds give "00042",
    // while 1700000000 give "00000", which IsValidId refuses.
    return QString::number(TUtil::DateTimeToUnixSeconds(tDateTime)).right(5);
}

bool IsValidId(const QString &sId)
{
    bool bNumber = false;
    const int nValue = sId.toInt(&bNumber);
    return sId.size() == 5 && sId != QLatin1String("00000") && bNumber && nValue > 0;
}

QString DialId(double tDateTime, const std::function<int()> &random)
{
    const QString sClock = IdFromClock(tDateTime);
    if (IsValidId(sClock))
        return sClock;
    // Zero padding brings a small number to five characters, so 42 becomes "00042"; 0 becomes
    // "00000" and the result is empty.
    const QString sRandom = QStringLiteral("%1").arg(random(), 5, 10, QLatin1Char('0'));
    return IsValidId(sRandom) ? sRandom : QString();
}

QString Compose(const QString &sDialId, const QString &sRouteCode, const QString &sAgentCode,
                const QString &sCountry, const QString &sPrefix, const QString &sNumber,
                const QString &sLeadPhoneId)
{
    // An empty part keeps its place between the stars, so the others do not shift: without a
    // country the result reads like "00042*1*200**0999".
    QString sDial = QStringList{sDialId, sRouteCode, sAgentCode, sCountry, sPrefix + sNumber}.join(u'*');
    if (!sLeadPhoneId.isEmpty())
        sDial += u'*' + sLeadPhoneId;
    return sDial;
}

} // namespace DialString
