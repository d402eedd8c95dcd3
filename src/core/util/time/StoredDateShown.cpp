/*
 * Parses the date and the time separately and hands back the untrimmed input when either part
 * fails.
 */
#include "core/util/time/StoredDateShown.h"

#include <QDate>
#include <QTime>

QString StoredDateShown(const QString &sStored)
{
    const QString sText = sStored.trimmed();
    const QDate date = QDate::fromString(sText.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return sStored;
    const QString sDay = date.toString(QStringLiteral("dd/MM/yyyy"));
    if (sText.size() == 10)
        return sDay;
    const QChar cSeparator = sText.size() > 10 ? sText.at(10) : QChar();
    // Text after the seconds is cut off: "2026-12-17 09:20:05.123" becomes "17/12/2026 09:20:05".
    const QTime time = QTime::fromString(sText.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if ((cSeparator != u' ' && cSeparator != u'T') || !time.isValid())
        return sStored;
    return sDay + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
}
