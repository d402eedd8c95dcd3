/*
 * Tries a short list of fixed formats in turn and returns the first valid reading; dates are first
 * cut to ten characters, which drops a trailing time, while times are read whole.
 */
#include "core/util/time/ClassificationDates.h"

QDate ReadClassificationDate(const QString &sText)
{
    const QString sDate = sText.trimmed().left(10);
    for (const char *sFormat : {"yyyy-MM-dd", "dd/MM/yyyy", "dd-MM-yyyy"}) {
        const QDate tDate = QDate::fromString(sDate, QLatin1StringView(sFormat));
        if (tDate.isValid())
            return tDate;
    }
    return {};
}

QTime ReadClassificationTime(const QString &sText)
{
    for (const char *sFormat : {"hh:mm", "h:mm", "hh:mm:ss"}) {
        const QTime tTime = QTime::fromString(sText.trimmed(), QLatin1StringView(sFormat));
        if (tTime.isValid())
            return tTime;
    }
    return {};
}
