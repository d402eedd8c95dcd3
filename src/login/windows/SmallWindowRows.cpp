/*
 * Builds and places the labels, edits and panel of the login side's small windows. The New
 * functions create the widgets and style them without giving them a position; the Place functions
 * compute geometry from the parent's current width, so they belong after the parent has its size
 * and again after it changes. A row's vertical position is handed on as a return value:
 * PlaceFieldRow answers where its pictures end, and PlaceCredentialRows starts the second row from
 * there.
 */
#include "login/windows/SmallWindowRows.h"

#include "core/records/Variables.h"
#include "login/login/LoginTexts.h"

#include "login/windows/SmallWindowLook.h"

#include <QLabel>
#include <QLineEdit>

namespace SmallWindowRows {

namespace {

using SmallWindowLook::CentreHorizontally;
using SmallWindowLook::NewLabel;

constexpr int nFieldHeight = 48;
constexpr int nCaptionHeight = 18;

} // namespace

// Both halves get the same glyph and the flag tells FieldHalf which side to draw. Each is 394 / 2
// = 197 wide, so the two meet without a gap; an odd nFieldWidth would lose a pixel to the integer
// division.
TFieldRow NewFieldRow(QWidget *parent, const char *sCaption, const char *sLeft, const char *sRight, QWidget *edit,
                      LoginWindowArt::FieldGlyph glyph)
{
    TFieldRow row{NewLabel(parent, sCaption), NewLabel(parent, sLeft), NewLabel(parent, sRight), edit};
    row.caption->setAlignment(Qt::AlignCenter);
    row.caption->setStyleSheet(QStringLiteral("font-weight: bold; letter-spacing: 1px;"));
    row.left->setPixmap(LoginWindowArt::FieldHalf(true, glyph, nFieldWidth / 2, nFieldHeight));
    row.right->setPixmap(LoginWindowArt::FieldHalf(false, glyph, nFieldWidth / 2, nFieldHeight));
    row.left->resize(nFieldWidth / 2, nFieldHeight);
    row.right->resize(nFieldWidth / 2, nFieldHeight);
    return row;
}

// The edits are created before the picture labels, and Qt stacks later siblings on top, so without
// the two raise calls at the end the pictures would cover them.
TCredentialRows NewCredentialRows(QWidget *parent)
{
    TCredentialRows rows;
    rows.txtUserName = new QLineEdit(parent);
    rows.txtUserName->setObjectName(QStringLiteral("txtUserName"));
    rows.txtPassword = new QLineEdit(parent);
    rows.txtPassword->setObjectName(QStringLiteral("txtPassword"));
    rows.txtPassword->setEchoMode(QLineEdit::Password);
    rows.user = NewFieldRow(parent, "lblUserName", "imgUserName1", "imgUserName2", rows.txtUserName,
                            LoginWindowArt::FieldGlyph::User);
    rows.password = NewFieldRow(parent, "lblPassword", "imgPassword1", "imgPassword2", rows.txtPassword,
                                LoginWindowArt::FieldGlyph::Password);
    // The edits lie over their pictures.
    rows.txtUserName->raise();
    rows.txtPassword->raise();
    return rows;
}

// With nTop 100 the user's pictures end at 171, the password caption starts at 196, its pictures
// at 219 and its edit at 237, so the answer is 237 + 22 = 259. The + 1 is needed because
// QRect::bottom() names the last row inside the rectangle.
int PlaceCredentialRows(const TCredentialRows &rows, int nTop)
{
    // As on the login window: each edit at its own depth in its pictures.
    const int nUserBottom = PlaceFieldRow(rows.user, nTop, 14, 22);
    PlaceFieldRow(rows.password, nUserBottom + 25, 18, 22);
    return rows.txtPassword->geometry().bottom() + 1;
}

QWidget *NewInfoPanel(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("pnlPauseInfo"));
    panel->setAttribute(Qt::WA_StyledBackground);
    // The background is bound to the object name so that child widgets don't inherit it; renaming
    // the panel means changing this selector too.
    panel->setStyleSheet(QStringLiteral("#pnlPauseInfo { background: %1; } QLabel { color: #ffffff; }")
                             .arg(SmallWindowLook::CssColour(MyThemeColors.nToolbarNormal)));
    return panel;
}

void PlaceInfoPanel(QWidget *panel, int nTop, int nHeight)
{
    panel->setGeometry(-5, nTop + 15, panel->parentWidget()->width() + 10, nHeight);
}

QLabel *NewTitle(QWidget *parent)
{
    QLabel *title = NewLabel(parent, "lblModule");
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13px;"));
    return title;
}

QLabel *NewAbout(QWidget *parent)
{
    QLabel *about = NewLabel(parent, "lblAbout");
    about->setAlignment(Qt::AlignCenter);
    about->setStyleSheet(QStringLiteral("color: #6b7684; font-size: 11px;"));
    return about;
}

void PaintLogos(QLabel *imgLogoCorp, QLabel *imgLogoApp)
{
    // The product logo's pixmap decides for both logos, so custom images must be loaded before
    // this runs. If custom images are on but that pixmap is still null, both drawn logos are used.
    if (MyAppInfo.bCustomImages && !imgLogoApp->pixmap().isNull())
        return;
    imgLogoApp->setPixmap(LoginWindowArt::ProductLogo());
    imgLogoCorp->setPixmap(LoginWindowArt::CorporateLogo(MyConfigInfo.sCorporateName));
}

int PlaceFieldRow(const TFieldRow &row, int nTop, int nEditOffset, int nEditHeight)
{
    const int nWidth = row.caption->parentWidget()->width();
    const int nFieldLeft = (nWidth - nFieldWidth) / 2;
    row.caption->resize(nFieldWidth, nCaptionHeight);
    CentreHorizontally(row.caption, nTop);
    const int nPicturesTop = nTop + nCaptionHeight + 5;
    row.left->move(nFieldLeft, nPicturesTop);
    row.right->move(nFieldLeft + row.left->width(), nPicturesTop);
    // In a window 460 wide the field starts at (460 - 394) / 2 = 33, the edit at 93, and its width
    // is 460 - 35 - 93 = 332.
    row.edit->setGeometry(nFieldLeft + 60, nPicturesTop + nEditOffset, nWidth - 35 - (nFieldLeft + 60), nEditHeight);
    return nPicturesTop + nFieldHeight;
}

void PlaceAbout(QLabel *lblAbout, int nWindowHeight)
{
    // Measures the height the current text needs, so the text must be set first; the width found
    // here is then replaced by the parent's less 20.
    lblAbout->adjustSize();
    lblAbout->resize(lblAbout->parentWidget()->width() - 20, lblAbout->height());
    CentreHorizontally(lblAbout, nWindowHeight - (MyAppInfo.bCustomImages ? 10 : 20) - lblAbout->height());
}

QString AboutText(int nLanguageIndex)
{
    const QString sMaker = TextIn(untTranslateLogin::CAPTION_ABOUT, nLanguageIndex) + QStringLiteral("Quorvel");
    return MyAppInfo.bCustomImages ? MyConfigInfo.sCorporateName + QLatin1Char('\n') + sMaker : sMaker;
}

} // namespace SmallWindowRows
