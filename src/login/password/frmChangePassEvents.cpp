/*
 * Handles what the agent does in the password window. One button carries both steps: on the first
 * page it checks the entry, reads the stored hash and compares it, then moves on to the questions;
 * on the second it hashes the new password and stores it with the question and answer. The
 * button's caption tells which page is open, so it must match the language last set. Accepting,
 * cancelling and closing end in CloseWith, which empties the fields and brings the login window
 * back.
 */
#include "login/password/frmChangePass.h"

#include "core/log/AppMessage.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "login/password/ChangePassTexts.h"
#include "login/login/LoginFlow.h"
#include "login/login/LoginTexts.h"
#include "login/login/LoginWindowArt.h"
#include "login/password/PasswordRules.h"
#include "login/windows/SmallWindowLook.h"
#include "login/login/frmLogin.h"
#include "platform/ui/controls/DroppedList.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using namespace untTranslateChangePass;

// The window's handler convention: a failure is logged with the handler's name and the handler ends.
template <typename Body>
void GuardedChangePassHandler(const char *sMethod, Body &&body)
{
    const QString sName = QString::fromLatin1(sMethod);
    // The bool only gives guarded a result type. It is dropped, so a caller cannot tell that a
    // handler failed.
    guarded<bool>(QStringLiteral("TfrmChangePass.") + sName, LOG_TYPE_APP, duringProcess(sName), false, [&] {
        body();
        return true;
    });
}

void ShowError(const QString &sMessage)
{
    ShowAppMessage(MSG_KIND_ERROR, sMessage);
}

// An empty method passes too, and the name is compared without case.
bool IsKnownMethod(const QString &sMethod)
{
    return sMethod.isEmpty() || sMethod.toUpper() == QLatin1StringView("KYTCOREV1");
}

// The database check before the reads; a failure of the check itself lets the reads try.
bool DatabaseAnswers()
{
    // Qt stacks override cursors, so each one set must be restored; the catch-all below makes sure
    // that the restore is reached.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool bConnected = true;
    try {
        bConnected = TValidate::CheckDatabaseConnection(1);
    } catch (...) {
    }
    QApplication::restoreOverrideCursor();
    return bConnected;
}

} // namespace

void TfrmChangePass::SetHover(QObject *control, bool bHover)
{
    if (control == pnlChangePassword || control == pnlCancel) {
        const unsigned nColour = bHover ? MyThemeColors.nButtonHover : MyThemeColors.nButtonNormal;
        static_cast<QLabel *>(control)->setStyleSheet(SmallWindowLook::ButtonStyle(nColour));
    } else if (control == imgClose) {
        imgClose->setPixmap(LoginWindowArt::CloseImage(bHover));
    }
}

void TfrmChangePass::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow goes first, because FormActivate chooses the focus by the user name it fills in.
    FormShow();
    FormActivate();
}

void TfrmChangePass::FormShow()
{
    GuardedChangePassHandler("FormShow", [this] {
        const QString sLoginUser = frmLogin ? frmLogin->txtUserName->text().trimmed() : QString();
        if (!sLoginUser.isEmpty()) {
            // A name already typed in the login window is taken over and locked; only without one
            // can it be typed here.
            txtUserName->setText(sLoginUser);
            txtUserName->setReadOnly(true);
        } else {
            txtUserName->clear();
            txtUserName->setReadOnly(false);
        }
        // Needed for a recovery, whose page setup leaves these two fields alone.
        txtNewPassword->clear();
        txtNewPasswordConfirmation->clear();
    });
}

// Goes to the first field still to be filled; in a recovery the old-password edit is disabled and
// cannot take the focus.
void TfrmChangePass::FormActivate()
{
    if (txtUserName->text().trimmed().isEmpty())
        txtUserName->setFocus();
    else if (bForgotPass)
        txtNewPassword->setFocus();
    else
        txtOldPassword->setFocus();
}

bool TfrmChangePass::IsPasswordPage() const
{
    return pnlChangePassword->text() == TextIn(CAPTION_NEXT, nWindowLanguage).toUpper();
}

void TfrmChangePass::pnlChangePasswordClick()
{
    if (IsPasswordPage())
        PasswordPageClick();
    else
        QuestionPageClick();
}

void TfrmChangePass::RefuseNewPassword(const QString &sMessage)
{
    ShowError(sMessage);
    txtNewPassword->clear();
    txtNewPasswordConfirmation->clear();
    txtNewPassword->setFocus();
}

void TfrmChangePass::PasswordPageClick()
{
    GuardedChangePassHandler("pnlChangePasswordClick", [this] {
        using PasswordRules::Verdict;
        // An empty field just gets the focus, without a message. The returns leave the whole
        // handler, so only Accepted goes on to the database.
        switch (PasswordRules::Check({txtUserName->text(), txtOldPassword->text(), txtNewPassword->text(),
                                      txtNewPasswordConfirmation->text(), bForgotPass})) {
        case Verdict::EmptyUser: txtUserName->setFocus(); return;
        case Verdict::EmptyOldPassword: txtOldPassword->setFocus(); return;
        case Verdict::EmptyNewPassword: txtNewPassword->setFocus(); return;
        case Verdict::EmptyConfirmation: txtNewPasswordConfirmation->setFocus(); return;
        case Verdict::SameAsOld: RefuseNewPassword(Tr(MSG_1065)); return;
        case Verdict::Mismatch: RefuseNewPassword(Tr(MSG_1015)); return;
        case Verdict::TooWeak: RefuseNewPassword(Tr(MSG_1019)); return;
        case Verdict::Accepted: break;
        }
        // Asked before the read, so an unreachable database gets a message of its own instead of
        // the one for a failed read.
        if (!DatabaseAnswers()) {
            ShowError(Tr(untTranslateLogin::MSG_1045));
            return;
        }
        try {
            if (!TValidate::GetPasswordToChange(txtUserName->text())) {
                ShowError(Tr(untTranslateLogin::MSG_1039));
                txtUserName->setFocus();
                return;
            }
            // Kept only for the comparison below.
            const QString sStoredHash = std::exchange(MyChangePassword.sPassword, QString());
            if (!IsKnownMethod(MyChangePassword.sAuthMethod)) {
                ShowError(Tr(MSG_1076) + MyChangePassword.sAuthMethod);
                txtUserName->setFocus();
                // The page has not changed yet, so this closes the window instead of going back.
                pnlCancelClick();
                return;
            }
            QString sHash;
            // Runs in a recovery as well, on the text shown in the disabled field; there the hash
            // is not compared, but a failure still stops the step.
            if (!TUtil::PasswordHash(txtOldPassword->text(), sHash)) {
                ShowError(Tr(MSG_1056));
                txtOldPassword->clear();
                txtOldPassword->setFocus();
                return;
            }
            // Case is ignored, so a hash stored as "A1F0" equals a computed "a1f0".
            if (!bForgotPass && sStoredHash.toLower() != sHash.toLower()) {
                ShowError(Tr(MSG_1018));
                txtOldPassword->clear();
                txtOldPassword->setFocus();
                return;
            }
            // Nothing is stored yet; the new password waits in its hidden edit.
            SetWindowLanguage(nWindowLanguage, TValidate::GetSkinDirectory(), TValidate::GetSkin(),
                              TValidate::GetStringResource(), false);
        } catch (const std::exception &e) {
            ShowError(Tr(untTranslateLogin::MSG_1039) + QStringLiteral(" Error: ") + QString::fromUtf8(e.what()) +
                      QStringLiteral(" during SQL Text Set."));
        }
    });
}

void TfrmChangePass::QuestionPageClick()
{
    GuardedChangePassHandler("pnlChangePasswordClick", [this] {
        if (cboSelectQuestion->currentIndex() < 0) {
            ShowError(Tr(MSG_1066));
            cboSelectQuestion->setFocus();
            // The drop-down needs a window on screen to open over, while the handler itself can
            // also run on a hidden one.
            if (isVisible())
                DroppedList::Open(cboSelectQuestion);
            return;
        }
        if (txtAnswerQuestion->text().trimmed().isEmpty()) {
            ShowError(Tr(MSG_1067));
            txtAnswerQuestion->setFocus();
            return;
        }
        try {
            QString sHash;
            // Hashes the password that passed the rules on the first page.
            if (!TUtil::PasswordHash(txtNewPassword->text(), sHash)) {
                ShowError(Tr(MSG_1057));
                return;
            }
            // A store that did not happen is told as such: the agent still has the old password.
            if (!TValidate::UpdatePassword(txtUserName->text(), sHash.toLower(), cboSelectQuestion->currentText(),
                                           txtAnswerQuestion->text())) {
                ShowError(Tr(MSG_1017));
                return;
            }
            ShowAppMessage(MSG_KIND_INFORMATION, Tr(untTranslateLogin::MSG_1016));
            // Leaves the reused window on its first page, not on the questions.
            SetWindowLanguage(nWindowLanguage, TValidate::GetSkinDirectory(), TValidate::GetSkin(),
                              TValidate::GetStringResource(), true);
            CloseWith(QDialog::Accepted);
        } catch (const std::exception &) {
            ShowError(Tr(MSG_1017));
        }
    });
}

void TfrmChangePass::pnlCancelClick()
{
    GuardedChangePassHandler("pnlCancelClick", [this] {
        // On the question page this button reads Back: it returns to the passwords and the window
        // stays open.
        if (!IsPasswordPage()) {
            SetWindowLanguage(nWindowLanguage, TValidate::GetSkinDirectory(), TValidate::GetSkin(),
                              TValidate::GetStringResource(), true);
            return;
        }
        CloseWith(QDialog::Rejected);
    });
}

void TfrmChangePass::imgCloseClick()
{
    GuardedChangePassHandler("imgCloseClick", [this] { CloseWith(QDialog::Rejected); });
}

// Replaces QDialog's own handling, so Escape also clears the fields and shows the login window.
// CloseWith ends in done(), which does not call reject(), so this cannot loop.
void TfrmChangePass::reject()
{
    imgCloseClick();
}

void TfrmChangePass::CloseWith(int nResult)
{
    // Nothing typed stays behind in the hidden window.
    for (QLineEdit *edit : {txtNewPassword, txtNewPasswordConfirmation, txtAnswerQuestion})
        edit->clear();
    // A disabled field holds the recovery's filler, not something typed.
    if (txtOldPassword->isEnabled())
        txtOldPassword->clear();
    // Shown before done() hides this window, so the program is not left without a window in
    // between.
    LoginFlow::ShowLoginWindow(true);
    done(nResult);
}
