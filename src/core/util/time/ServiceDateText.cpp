/*
 * Checks the length and then each character against a digit-and-separator layout before converting
 * fixed slices, so the conversions see plain digits alone.
 */
#include "core/util/time/ServiceDateText.h"

QDateTime ReadServiceDateText(QStringView sText)
{
    const QStringView text = sText.trimmed();
    if (text.size() != 16 && text.size() != 19)
        return {};
    const QStringView sLayout = u"00/00/0000 00:00:00";
    for (qsizetype n = 0; n < text.size(); ++n) {
        const bool bDigit = sLayout[n] == u'0';
        // isDigit() also accepts digits of other scripts; the upper bound leaves 0 to 9.
        if (bDigit ? !text[n].isDigit() || text[n].unicode() > '9' : text[n] != sLayout[n])
            return {};
    }
    const auto number = [&text](qsizetype nFrom, qsizetype nLength) { return text.sliced(nFrom, nLength).toInt(); };
    const QDate date(number(6, 4), number(3, 2), number(0, 2));
    const QTime time(number(11, 2), number(14, 2), text.size() == 19 ? number(17, 2) : 0);
    if (!date.isValid() || !time.isValid())
        return {};
    const QDateTime t(date, time);
    return t.isValid() ? t : QDateTime();
}
