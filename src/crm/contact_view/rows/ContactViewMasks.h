#pragma once

#include <QString>

class QLineEdit;

// The contact view's edit masks are written the way the stored data expects
// them: "mask;keep-literals;blank", with "0" a required digit, "9" an optional
// one and "\" before a literal. Qt reads "0" and "9" the other way round and
// always keeps the literals in the text, so the masks are translated and the
// text is read back as the stored mask gives it.
namespace ContactViewMasks {

inline constexpr char sPersonDocument[] = "999.999.999-99;0;_";
inline constexpr char sCompanyDocument[] = "99.999.999/9999-99;0;_";
inline constexpr char sPhone[] = "\\(99\\)90000-0009;0;_";
inline constexpr char sZipCode[] = "00000\\-999;0;";

// The same mask as a Qt input mask.
QString QtInputMask(const QString &sMask);
// Puts the mask on the edit and then the text, one character per input
// position, a blank leaving its position empty.
void Apply(QLineEdit &edit, const QString &sMask, const QString &sText);
// The text as the mask gives it: with ";0" only what was typed in the input
// positions, else the whole text with its literals; blanks removed.
QString Text(const QLineEdit &edit, const QString &sMask);

} // namespace ContactViewMasks
