/*
 * Builds the password window, lays it out and switches it between its two pages, which share the
 * same rows. The controls are made once by the constructor; whatever changes later goes through
 * SetWindowLanguage, which sets texts, logos and button colours, places the controls and then
 * fills in one page. Open stores bForgotPass before it asks for the first page, because the page
 * setup depends on it, and then runs the window modally. InstallPasswordWindow ties the window to
 * the functions that the login side calls.
 */
#include "login/password/frmChangePass.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/password/ChangePassTexts.h"
#include "login/login/LoginFlow.h"
#include "login/login/LoginSeams.h"
#include "login/password/PasswordWindowSeams.h"
#include "login/login/LoginWindowArt.h"
#include "login/windows/SmallWindowFrame.h"
#include "login/windows/SmallWindowRows.h"
#include "login/windows/SmallWindowLook.h"
#include "login/login/frmLogin.h"
#include "platform/os/NestedLoop.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

// The constructor does not fill this in, so it stays null until the window's owner sets it.
TfrmChangePass *frmChangePass = nullptr;

namespace {

using namespace untTranslateChangePass;

using SmallWindowRows::nWindowWidth;
constexpr int nWindowHeight = 685;
constexpr int nRowLeft = 30;
constexpr int nPictureWidth = nWindowWidth - 2 * nRowLeft;
constexpr int nPictureHeight = 44;
constexpr int nLabelHeight = 18;
// The edits start 4 right of their label, over a plain field picture, and end
// 40 from the right edge.
constexpr int nEditLeft = nRowLeft + 4;
// nEditLeft is 34, so the width is nWindowWidth less 74, and the edit ends 10 before the right
// edge of the picture beneath it.
constexpr int nEditWidth = nWindowWidth - 40 - nEditLeft;
constexpr int nButtonWidth = 189;
using SmallWindowRows::nButtonHeight;

using SmallWindowLook::CentreHorizontally;
using SmallWindowLook::NewLabel;

QLineEdit *NewEdit(QWidget *parent, const char *sName, bool bPassword)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(sName));
    if (bPassword)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// The login window's field picture, both halves in one.
QPixmap FieldPicture(LoginWindowArt::FieldGlyph glyph)
{
    QPixmap picture(nPictureWidth, nPictureHeight);
    // A new QPixmap holds undefined pixels, so it is cleared before the halves are drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, LoginWindowArt::FieldHalf(true, glyph, nPictureWidth / 2, nPictureHeight));
    // Both halves are nPictureWidth / 2 wide; an odd picture width would leave its last column
    // transparent.
    painter.drawPixmap(nPictureWidth / 2, 0, LoginWindowArt::FieldHalf(false, glyph, nPictureWidth / 2, nPictureHeight));
    return picture;
}

// The question list keeps the old-password edit's place and width: its font
// shrinks, from 14 down to 10 pixels, until the longest question of the
// language fits its text field, so no question is cut and the drop-down
// stays as wide as the list.
void FitQuestions(QComboBox *list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.rect = list->rect();
    // The style is asked for the text part alone, without the arrow. The list must already have
    // its final size, which is why Layout runs before the question page is set up.
    const int nField =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
    QFont font = list->font();
    // Starts from 14 each time, so the font can grow again after a language with longer questions.
    // With a field of 300 and widest texts of 330, 306 and 283 at 14, 13 and 12 pixels, it stops
    // at 12. If 10 is still too wide, the font stays at 10.
    for (int nPixels = 14; nPixels >= 10; --nPixels) {
        font.setPixelSize(nPixels);
        const QFontMetrics metrics(font);
        int nWidest = 0;
        for (int nItem = 0; nItem < list->count(); ++nItem)
            nWidest = std::max(nWidest, metrics.horizontalAdvance(list->itemText(nItem)));
        if (nWidest <= nField)
            break;
    }
    list->setFont(font);
}

} // namespace

TfrmChangePass::TfrmChangePass(QWidget *parent) : SmallWindow(parent)
{
    // Made before FormCreate, because BuildControls registers the buttons and the drag areas with
    // it.
    frame = new SmallWindowFrame(this, "frmChangePass", MyWindowComponentInfo.MyWindowChangePassComponentInfo);
    // Appended to the sheet already set, so the rules of the base window stay in force.
    setStyleSheet(styleSheet() +
                  QStringLiteral("QLineEdit:disabled { color: #8a94a3; }"
                                 "QLineEdit { padding-left: 8px; }"
                                 "QComboBox { border: none; background: transparent; padding-left: 10px; }"));
    FormCreate();
}

// Only creates and connects the controls; their places come from Layout and their texts from
// SetWindowLanguage.
void TfrmChangePass::BuildControls()
{
    const SmallWindowLook::HeaderImages header = SmallWindowLook::NewHeader(this);
    imgClose = header.imgClose;
    imgLogoCorp = header.imgLogoCorp;
    imgLogoApp = header.imgLogoApp;
    lblModule = NewLabel(this, "lblModule");
    lblModule->setAlignment(Qt::AlignCenter);
    lblModule->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px; letter-spacing: 1px;"));

    // Label and image are references to the member pointers, so one call fills both members of a
    // row.
    const auto row = [this](const char *sLabel, const char *sImage, QLabel *&label, QLabel *&image) {
        label = NewLabel(this, sLabel);
        label->setStyleSheet(QStringLiteral("font-weight: bold; letter-spacing: 1px;"));
        image = NewLabel(this, sImage);
        image->setPixmap(FieldPicture(LoginWindowArt::FieldGlyph::None));
        image->resize(nPictureWidth, nPictureHeight);
    };
    row("lblUserName", "imgUserName", lblUserName, imgUserName);
    row("lblOldPassword", "imgOldPassword", lblOldPassword, imgOldPassword);
    row("lblNewPassword", "imgNewPassword", lblNewPassword, imgNewPassword);
    row("lblNewPasswordConfirmation", "imgNewPasswordConfirmation", lblNewPasswordConfirmation,
        imgNewPasswordConfirmation);

    // Made after the pictures: Qt stacks later siblings on top, so the edits lie over their field
    // pictures. The order of creation is also the tab order.
    txtUserName = NewEdit(this, "txtUserName", false);
    txtOldPassword = NewEdit(this, "txtOldPassword", true);
    txtNewPassword = NewEdit(this, "txtNewPassword", true);
    txtNewPasswordConfirmation = NewEdit(this, "txtNewPasswordConfirmation", true);
    txtAnswerQuestion = NewEdit(this, "txtAnswerQuestion", false);
    cboSelectQuestion = new QComboBox(this);
    cboSelectQuestion->setObjectName(QStringLiteral("cboSelectQuestion"));

    pnlCancel = NewLabel(this, "pnlCancel");
    pnlChangePassword = NewLabel(this, "pnlChangePassword");
    for (QLabel *button : {pnlCancel, pnlChangePassword}) {
        button->setAlignment(Qt::AlignCenter);
        button->resize(nButtonWidth, nButtonHeight);
    }
    lblAbout = NewLabel(this, "lblAbout");
    lblAbout->setAlignment(Qt::AlignCenter);
    lblAbout->setStyleSheet(QStringLiteral("color: #6b7684; font-size: 11px;"));

    // Presses on these drag the window; the buttons and the close image act on them.
    frame->DragFrom({lblModule, lblUserName, lblOldPassword, lblNewPassword, lblNewPasswordConfirmation, imgUserName,
                     imgOldPassword, imgNewPassword, imgNewPasswordConfirmation, imgLogoCorp, imgLogoApp, lblAbout});
    frame->Button(pnlChangePassword, [this](bool bHover) { SetHover(pnlChangePassword, bHover); },
                  [this] { pnlChangePasswordClick(); });
    frame->Button(pnlCancel, [this](bool bHover) { SetHover(pnlCancel, bHover); }, [this] { pnlCancelClick(); });
    frame->Button(imgClose, [this](bool bHover) { SetHover(imgClose, bHover); }, [this] { imgCloseClick(); });
}

// The order matters. Layout needs the window's height, the images need their labels, and
// SetWindowLanguage looks at whether a custom logo was loaded before it draws its own.
void TfrmChangePass::FormCreate()
{
    resize(nWindowWidth, nWindowHeight);
    BuildControls();
    TValidate::SetWindowCustomImages(this);
    SetWindowLanguage(TValidate::GetLanguage(1), TValidate::GetSkinDirectory(), TValidate::GetSkin(),
                      TValidate::GetStringResource(), true);
}

bool TfrmChangePass::SetWindowLanguage(int nLanguageIndex, const QString &, const QString &,
                                       const QString &sStringResource, bool bFirstStep)
{
    try {
        // Stored before the page sets its captions: IsPasswordPage compares the button's caption
        // in this language, and the later page switches reuse it.
        nWindowLanguage = nLanguageIndex;
        setWindowTitle(sStringResource);
        // Repeats the login window's line, and is empty when there is no login window.
        lblAbout->setText(frmLogin ? frmLogin->lblAbout->text() : QString());
        lblUserName->setText(TextIn(untTranslateChangePass::CAPTION_USER, nLanguageIndex));
        // The built-in logos also step in when custom images are on but none was loaded for the
        // application logo.
        if (!MyAppInfo.bCustomImages || imgLogoApp->pixmap().isNull()) {
            imgLogoApp->setPixmap(LoginWindowArt::ProductLogo());
            imgLogoCorp->setPixmap(LoginWindowArt::CorporateLogo(MyConfigInfo.sCorporateName));
        }
        // A page switch usually comes from a click, with the mouse still over a button, so both go
        // back to their normal colour.
        SetHover(pnlChangePassword, false);
        SetHover(pnlCancel, false);
        // Must come before the question page, whose font is fitted to the width the list gets
        // here.
        Layout();
        if (bFirstStep)
            ShowPasswordPage(nLanguageIndex);
        else
            ShowQuestionPage(nLanguageIndex);
        return true;
    } catch (const std::exception &e) {
        WriteLog(QStringLiteral("TfrmChangePass.SetWindowLanguage"), LOG_TYPE_APP, LOG_LEVEL_ERROR,
                 QStringLiteral("Error: ") + QString::fromUtf8(e.what()) +
                     QStringLiteral(" during SetWindowLanguage Process."));
        return false;
    }
}

void TfrmChangePass::ShowPasswordPage(int nLanguageIndex)
{
    const auto tr = [nLanguageIndex](const TTextTriple &text) { return TextIn(text, nLanguageIndex); };
    lblModule->setText(tr(CAPTION_MODULE_CHANGE));
    lblOldPassword->setText(tr(CAPTION_OLD_PASSWORD));
    lblNewPassword->setText(tr(CAPTION_NEW_PASSWORD));
    lblNewPasswordConfirmation->setText(tr(CAPTION_CONFIRMATION));
    // This caption also marks the page: IsPasswordPage looks for CAPTION_NEXT in upper case, so
    // the two must be changed together.
    pnlChangePassword->setText(tr(CAPTION_NEXT).toUpper());
    pnlCancel->setText(tr(untTranslateChangePass::CAPTION_CANCEL).toUpper());
    // The casts give the list a single element type, as it mixes labels and edits.
    for (QWidget *control : {static_cast<QWidget *>(txtOldPassword), static_cast<QWidget *>(txtNewPassword),
                             static_cast<QWidget *>(lblNewPasswordConfirmation),
                             static_cast<QWidget *>(imgNewPasswordConfirmation),
                             static_cast<QWidget *>(txtNewPasswordConfirmation)})
        control->show();
    cboSelectQuestion->hide();
    txtAnswerQuestion->hide();
    if (bForgotPass) {
        // A recovery does not know the old password; the field only shows it is not needed.
        txtOldPassword->clearFocus();
        txtOldPassword->setEnabled(false);
        // Must not be blank: PasswordRules::Check refuses an empty old password in a recovery too,
        // and the Next button would then never leave this page.
        txtOldPassword->setText(MyForgotPassword.sOldPassword);
    } else {
        // The same window may have served a recovery before, so the field is enabled again. Going
        // back from the questions in a change therefore starts with three empty fields, while a
        // recovery keeps the new password typed.
        txtOldPassword->setEnabled(true);
        txtOldPassword->clear();
        txtNewPassword->clear();
        txtNewPasswordConfirmation->clear();
    }
}

// Reuses the first two password rows: their labels get new captions and their pictures stay, while
// the confirmation row disappears. The password edits are hidden but not cleared, because
// QuestionPageClick still reads the new password from its edit.
void TfrmChangePass::ShowQuestionPage(int nLanguageIndex)
{
    const auto tr = [nLanguageIndex](const TTextTriple &text) { return TextIn(text, nLanguageIndex); };
    lblModule->setText(tr(CAPTION_MODULE_RECOVERY));
    lblOldPassword->setText(tr(CAPTION_SELECT_QUESTION));
    lblNewPassword->setText(tr(CAPTION_TYPE_ANSWER));
    pnlChangePassword->setText(tr(untTranslateChangePass::CAPTION_CHANGE).toUpper());
    pnlCancel->setText(tr(CAPTION_BACK).toUpper());
    for (QWidget *control : {static_cast<QWidget *>(txtOldPassword), static_cast<QWidget *>(txtNewPassword),
                             static_cast<QWidget *>(lblNewPasswordConfirmation),
                             static_cast<QWidget *>(imgNewPasswordConfirmation),
                             static_cast<QWidget *>(txtNewPasswordConfirmation)})
        control->hide();

    // Emptied first, or the questions would double each time the page is shown.
    cboSelectQuestion->clear();
    for (const TTextTriple &question : SECURITY_QUESTIONS)
        cboSelectQuestion->addItem(tr(question));
    // Sorted by the translated text, so a row number is no index into SECURITY_QUESTIONS; the
    // question is stored and found again by its text.
    cboSelectQuestion->model()->sort(0);
    FitQuestions(cboSelectQuestion);
    // Qt selects the first item added to an empty list by itself; -1 makes the agent choose.
    cboSelectQuestion->setCurrentIndex(-1);
    if (bForgotPass) {
        // Compared by text, trimmed and without case. A question stored in another language
        // usually finds no match, and then the list stays without a choice.
        const QString sStored = MyForgotPassword.sQuestion.trimmed().toLower();
        for (int n = 0; n < cboSelectQuestion->count(); ++n)
            if (cboSelectQuestion->itemText(n).trimmed().toLower() == sStored) {
                cboSelectQuestion->setCurrentIndex(n);
                break;
            }
    }
    // Never the stored answer: the agent types the answer to keep.
    txtAnswerQuestion->clear();
    cboSelectQuestion->show();
    txtAnswerQuestion->show();
}

// Works from top to bottom, each control placed from the geometry of the one before, so the steps
// cannot be reordered.
void TfrmChangePass::Layout()
{
    SmallWindowLook::LayoutHeader({imgClose, imgLogoCorp, imgLogoApp});
    lblModule->resize(nWindowWidth - 2 * nRowLeft, 22);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A logo at 10 with a
    // height of 50 has its bottom at 59, and the title starts at 75.
    CentreHorizontally(lblModule, imgLogoApp->geometry().bottom() + 1 + 15);

    // Each row: its label, the picture 22 below the label's top and the edit
    // 30 (user row) or 34 (password rows) below it; the next row 15 below the picture.
    const auto placeRow = [](QLabel *label, QLabel *image, QWidget *edit, int nTop, int nEditOffset) {
        label->setGeometry(nRowLeft, nTop, nPictureWidth, nLabelHeight);
        image->move(nRowLeft, nTop + 22);
        // Centres the edit in the picture, which is 44 high: offset 30 gives 44 - 2 * 8 = 28, and
        // offset 34 gives 44 - 2 * 12 = 20.
        const int nEditHeight = nPictureHeight - 2 * (nEditOffset - 22);
        edit->setGeometry(nEditLeft, nTop + nEditOffset, nEditWidth, nEditHeight);
        return image->geometry().bottom() + 1 + 15;
    };
    // A row takes 22 + 44 + 15 = 81, so a first row at 200 puts the others at 281, 362 and 443.
    int nTop = lblModule->geometry().bottom() + 1 + 15;
    nTop = placeRow(lblUserName, imgUserName, txtUserName, nTop, 30);
    nTop = placeRow(lblOldPassword, imgOldPassword, txtOldPassword, nTop, 34);
    nTop = placeRow(lblNewPassword, imgNewPassword, txtNewPassword, nTop, 34);
    placeRow(lblNewPasswordConfirmation, imgNewPasswordConfirmation, txtNewPasswordConfirmation, nTop, 34);

    // The question list over the old-password row, 5 higher; the answer over the new password.
    const QRect oldPassword = txtOldPassword->geometry();
    // Moved up 5 and made 5 higher, so the lower edge stays where the edit's was: 25 high instead
    // of 20.
    cboSelectQuestion->setGeometry(oldPassword.x(), oldPassword.y() - 5, oldPassword.width(), oldPassword.height() + 5);
    txtAnswerQuestion->setGeometry(txtNewPassword->geometry());

    // Measured from the confirmation edit even while it is hidden, so the buttons stay put when
    // the page changes. With that row at 443 the edit covers 477 to 496, and the buttons start at
    // 542.
    const int nButtonsTop = txtNewPasswordConfirmation->geometry().bottom() + 1 + 45;
    pnlCancel->move(nRowLeft, nButtonsTop);
    pnlChangePassword->move(nWindowWidth - nRowLeft - nButtonWidth, nButtonsTop);

    // adjustSize takes the height from the text, so the text must be set before Layout; the width
    // is then fixed for centring.
    lblAbout->adjustSize();
    lblAbout->resize(nWindowWidth - 20, lblAbout->height());
    const int nMargin = MyAppInfo.bCustomImages ? 10 : 20;
    // Hung from the lower edge: at a window height of 685, a label 14 high and a margin of 20, its
    // top is at 651.
    CentreHorizontally(lblAbout, height() - nMargin - lblAbout->height());
}

// Static because it needs no window: it changes the shared MyConfigInfo, and so reaches whatever
// reads the default address from there.
void TfrmChangePass::SetProxy(const QString &sProxy)
{
    MyConfigInfo.sDatabaseIPDefault = sProxy;
}

bool TfrmChangePass::Open(bool bForgot)
{
    LoginFlow::ShowLoginWindow(false);
    // Set before SetWindowLanguage, which chooses between an enabled and a disabled old-password
    // field by it.
    bForgotPass = bForgot;
    // The window is reused between openings, so language, images and page are set afresh each
    // time.
    SetWindowLanguage(TValidate::GetLanguage(1), TValidate::GetSkinDirectory(), TValidate::GetSkin(),
                      TValidate::GetStringResource(), true);
    // Lives as long as exec() runs. Hiding a dialog ends its exec() in Qt, without an accepted
    // result, so Open then returns false.
    const NestedLoop loop([this] { hide(); });
    return exec() == QDialog::Accepted;
}

void InstallPasswordWindow(std::function<TfrmChangePass *()> window)
{
    // Both openers are removed together, so neither keeps a hold on a window that is gone.
    if (!window) {
        SetPasswordWindowOpener(nullptr);
        SetPasswordChangeWindow(nullptr);
        return;
    }
    // window is copied into the opener and called at each opening, so nothing is built at
    // installation.
    SetPasswordWindowOpener([window](bool bForgot) { return window()->Open(bForgot); });
    // Goes through OpenPasswordWindow rather than calling window itself, so an opener installed
    // later serves the login sequence as well.
    SetPasswordChangeWindow([] { return OpenPasswordWindow(false); });
}

#include "moc_frmChangePass.cpp"
