#pragma once

#include "core/util/CustomFieldText.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The customer values of a call as the screen pop keeps them: entries 0 to 24
// are the fixed fields, entries 25 to 124 the custom fields 1 to 100, each
// stored as flag "#" description "#" value.
namespace CustomerFields {

constexpr int nFirstCustom = 25;
constexpr int nCustomCount = 100;
constexpr int nEntries = nFirstCustom + nCustomCount;

using CustomFieldText::TCustomField;
using CustomFieldText::Parse;
using CustomFieldText::IsShown;
QString Compose(const TCustomField &field);

// A shown custom field with the index of its column (0 for is_campo_01).
struct TShownField {
    int nField = 0;
    TCustomField field;
};
std::vector<TShownField> ShownFields(const QStringList &vInfo);

// The 100 custom columns to write: each shown field (by its own column) gets
// its typed value with its flag and description kept; a field not shown keeps
// what was stored, so hidden fields neither shift nor lose their content.
std::array<QString, nCustomCount> ColumnsToSave(const QStringList &vInfo, const std::vector<TShownField> &vShown,
                                                const QStringList &vTyped);

// Input masks of the phone and document fields by the length of the trimmed
// value; empty for other lengths.
QString PhoneMask(const QString &sPhone);
QString DocumentMask(const QString &sDocument);

// A phone or document as its field shows it: a value written with separators
// ("(11) 4002-8922", "123.456.789-09") goes into the mask of its digits; any
// other value is shown as it stands, without a mask.
struct TMaskedValue {
    QString sMask;
    QString sText;
};
TMaskedValue PhoneShown(const QString &sPhone);
TMaskedValue DocumentShown(const QString &sDocument);

// Holds "WWW.", "HTTP://" or "HTTPS://" in any case: shown as a link.
bool LooksLikeLink(const QString &sValue);

// The address a custom field or a history detail opens: only a web page over
// http or https; empty for anything else (a local program, a file, script).
QString WebAddress(const QString &sValue);

} // namespace CustomerFields
