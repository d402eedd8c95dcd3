#pragma once

#include "login/windows/SmallWindow.h"

#include <functional>

class QComboBox;
class QLabel;
class SmallWindowFrame;
class QLineEdit;

// The password window: a change of the password (old, new and confirmation,
// then the security question and its answer) or, after a correct recovery
// answer, a new password without the old one. Borderless, always on top,
// rounded, dragged from its background; the login window is hidden while it
// is open and shown again on every way out.
class TfrmChangePass : public SmallWindow
{
    Q_OBJECT
public:
    explicit TfrmChangePass(QWidget *parent = nullptr);

    // Texts, colours and layout in the language; bFirstStep shows the
    // password page, otherwise the security-question page.
    bool SetWindowLanguage(int nLanguageIndex, const QString &sSkinDirectory, const QString &sSkinName,
                           const QString &sStringResource, bool bFirstStep);
    static void SetProxy(const QString &sProxy);

    // Shows the window modally on its password page for a recovery or a
    // change; true when a new password was stored.
    bool Open(bool bForgot);

    void pnlChangePasswordClick();
    void pnlCancelClick();
    void imgCloseClick();

    // Set by the caller before the window is shown: a recovery, not a change.
    bool bForgotPass = false;

    QLineEdit *txtUserName = nullptr;
    QLineEdit *txtOldPassword = nullptr;
    QLineEdit *txtNewPassword = nullptr;
    QLineEdit *txtNewPasswordConfirmation = nullptr;
    QComboBox *cboSelectQuestion = nullptr;
    QLineEdit *txtAnswerQuestion = nullptr;
    QLabel *pnlChangePassword = nullptr;
    QLabel *pnlCancel = nullptr;
    QLabel *lblModule = nullptr;
    QLabel *lblAbout = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

public slots:
    // Escape and the window manager's close act as the close image.
    void reject() override;

private:
    void FormCreate();
    void BuildControls();
    void FormShow();
    void FormActivate();
    void Layout();
    void ShowPasswordPage(int nLanguageIndex);
    void ShowQuestionPage(int nLanguageIndex);
    bool IsPasswordPage() const;
    void PasswordPageClick();
    void QuestionPageClick();
    // A refused new password: the message, then the new password typed again.
    void RefuseNewPassword(const QString &sMessage);
    void CloseWith(int nResult);
    void SetHover(QObject *control, bool bHover);

    QLabel *lblUserName = nullptr;
    QLabel *lblOldPassword = nullptr;
    QLabel *lblNewPassword = nullptr;
    QLabel *lblNewPasswordConfirmation = nullptr;
    QLabel *imgUserName = nullptr;
    QLabel *imgOldPassword = nullptr;
    QLabel *imgNewPassword = nullptr;
    QLabel *imgNewPasswordConfirmation = nullptr;
    QLabel *imgLogoCorp = nullptr;
    QLabel *imgLogoApp = nullptr;
    QLabel *imgClose = nullptr;
    SmallWindowFrame *frame = nullptr;
    int nWindowLanguage = 0;
};

extern TfrmChangePass *frmChangePass;

// Makes the window that window() gives (which may build it on its first call)
// the one that the login window's links and the login sequence open; an
// empty function takes it away again.
void InstallPasswordWindow(std::function<TfrmChangePass *()> window);
