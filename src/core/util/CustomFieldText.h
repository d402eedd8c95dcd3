#pragma once

#include <QString>

// A custom field of a call, a chat or a message as the platform stores it:
// flag "#" description "#" value.
namespace CustomFieldText {

struct TCustomField {
    QString sFlag;
    QString sDescription;
    QString sValue;
};

// Splits a stored custom value at its first two "#"; the value keeps any
// further "#", so a value typed with one survives a save.
TCustomField Parse(const QString &sStored);

// Shown when its flag reads as true and its description is not blank.
bool IsShown(const TCustomField &field);

// What a list shows of a stored custom value: the value of a shown field,
// nothing for a field its flag hides, and a text without "#" as it stands.
QString ShownValue(const QString &sStored);

} // namespace CustomFieldText
