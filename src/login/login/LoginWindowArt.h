#pragma once

#include <QPixmap>
#include <QString>

// The login window's own pictures, drawn at run time; the custom images of
// Lib/Images replace the two logos when present.
namespace LoginWindowArt {

// None: a plain field, for windows whose edits start at the field's left end.
enum class FieldGlyph { None, User, Password, Host };

// One half of a field's background; the left half carries the glyph, if any.
QPixmap FieldHalf(bool bLeft, FieldGlyph glyph, int nWidth, int nHeight);
// The close cross: plain, or highlighted under the mouse.
QPixmap CloseImage(bool bHover);
QPixmap ProductLogo();
QPixmap CorporateLogo(const QString &sName);

} // namespace LoginWindowArt
