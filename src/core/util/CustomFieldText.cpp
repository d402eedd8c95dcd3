/*
 * Splits stored custom fields and decides what a list shows of them: ShownValue parses the text,
 * then IsShown decides whether its value appears.
 */
#include "core/util/CustomFieldText.h"

#include "core/util/Util.h"

namespace CustomFieldText {

TCustomField Parse(const QString &sStored)
{
    TCustomField field;
    const qsizetype nFirst = sStored.indexOf(QLatin1Char('#'));
    if (nFirst < 0) {
        field.sFlag = sStored;
        return field;
    }
    field.sFlag = sStored.left(nFirst);
    const qsizetype nSecond = sStored.indexOf(QLatin1Char('#'), nFirst + 1);
    // With a single "#" the rest is the description and the value stays empty.
    if (nSecond < 0) {
        field.sDescription = sStored.mid(nFirst + 1);
        return field;
    }
    // For "1#Plan#A#B" the marks are at 1 and 6, so four characters give "Plan" and the value is
    // "A#B".
    field.sDescription = sStored.mid(nFirst + 1, nSecond - nFirst - 1);
    field.sValue = sStored.mid(nSecond + 1);
    return field;
}

bool IsShown(const TCustomField &field)
{
    return TUtil::StrToBoolEx(field.sFlag) && !field.sDescription.trimmed().isEmpty();
}

QString ShownValue(const QString &sStored)
{
    if (!sStored.contains(QLatin1Char('#')))
        return sStored;
    const TCustomField field = Parse(sStored);
    return IsShown(field) ? field.sValue : QString();
}

} // namespace CustomFieldText
