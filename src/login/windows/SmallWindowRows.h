#pragma once

#include "login/login/LoginWindowArt.h"

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// The parts the small windows of the login side lay out alike below their
// header: the rows of a caption over a field picture with its edit, the
// title and the pause panel of the lock windows, and the about notice at the
// bottom.
namespace SmallWindowRows {

inline constexpr int nWindowWidth = 460;
inline constexpr int nFieldWidth = 394;
inline constexpr int nButtonHeight = 51;

struct TFieldRow {
    QLabel *caption = nullptr;
    QLabel *left = nullptr;
    QLabel *right = nullptr;
    QWidget *edit = nullptr;
};

// The caption and the two halves of the field picture, named as given; the edit is the caller's.
TFieldRow NewFieldRow(QWidget *parent, const char *sCaption, const char *sLeft, const char *sRight, QWidget *edit,
                      LoginWindowArt::FieldGlyph glyph);
// The user name and password rows of the lock windows (txtUserName, txtPassword).
struct TCredentialRows {
    TFieldRow user;
    TFieldRow password;
    QLineEdit *txtUserName = nullptr;
    QLineEdit *txtPassword = nullptr;
};
TCredentialRows NewCredentialRows(QWidget *parent);
// The user row's caption at nTop and the password row 25 below the user's
// pictures; answers the password edit's bottom.
int PlaceCredentialRows(const TCredentialRows &rows, int nTop);

// The panel of the lock windows that tells about the pause: the theme's
// toolbar colour, reaching 5 beyond both edges of the window, 15 below nTop.
QWidget *NewInfoPanel(QWidget *parent);
void PlaceInfoPanel(QWidget *panel, int nTop, int nHeight);

// The title below the logos (lblModule) and the about notice (lblAbout).
QLabel *NewTitle(QWidget *parent);
QLabel *NewAbout(QWidget *parent);
// The logos drawn here, unless custom images replaced the product logo.
void PaintLogos(QLabel *imgLogoCorp, QLabel *imgLogoApp);

// The caption centred at nTop, the pictures 5 below it, the edit nEditOffset
// below the pictures' top from 60 right of their left edge to 35 from the
// window's right edge; answers the pictures' bottom.
int PlaceFieldRow(const TFieldRow &row, int nTop, int nEditOffset, int nEditHeight);
// The about notice centred, its bottom 10 (custom images) or 20 above the window's bottom.
void PlaceAbout(QLabel *lblAbout, int nWindowHeight);

// The about notice: the corporate name over the maker with custom images, the maker alone without.
QString AboutText(int nLanguageIndex);

} // namespace SmallWindowRows
