#pragma once

#include "login/windows/SmallWindow.h"
#include "login/windows/SmallWindowRows.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QTimer;
class QWidget;
class SmallWindowFrame;

// The login window, shown modally at start-up while the main window waits
// hidden: user name, password, the database host when the machine knows
// several, and the progress of the login. Borderless, always on top, with
// rounded corners; dragged from its background, labels and images.
class TfrmLogin : public SmallWindow
{
    Q_OBJECT
public:
    explicit TfrmLogin(QWidget *parent = nullptr);

    // Builds the host list and sets texts, colours and layout in the language.
    bool SetWindowLanguage(int nLanguageIndex, const QString &sSkinDirectory, const QString &sSkin,
                           const QString &sStringResource);
    static void SetProxy(const QString &sProxy);

    void pnlLoginClick();
    void tmrAutoLoginTimer();
    void imgCloseClick();
    // The password change, and the recovery through the security question.
    void lblChangePasswordClick();
    void lblForgotPasswordClick();

    QLineEdit *txtUserName = nullptr;
    QLineEdit *txtPassword = nullptr;
    QComboBox *cboProxy = nullptr;
    QLabel *pnlLogin = nullptr;
    QLabel *lblAbout = nullptr;
    QLabel *lblVersion = nullptr;
    QPlainTextEdit *memLoginProcess = nullptr;
    QProgressBar *pgbLoginProcess = nullptr;
    QTimer *tmrAutoLogin = nullptr;

    // Host rotation: the host tried last and the one the rotation started from (-1: none).
    int nProxyPos = -1;
    int nProxySelected = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

public slots:
    // Closing the login window ends the program.
    void reject() override;

private:
    void FormCreate();
    void BuildControls();
    void FormActivate();
    bool FormCloseQuery();
    void LayoutRows(bool bHostRow);
    void LayoutFooter();
    void RotateHosts(const QString &sUser, const QString &sPassword, const QString &sProxy);
    void SetLoginControlsEnabled(bool bEnabled);
    // Starts opening the connection to the host the login would use.
    void OpenConnectionAhead();
    void SetHover(QObject *control, bool bHover);

    SmallWindowFrame *frame = nullptr;
    SmallWindowRows::TFieldRow rowUserName;
    SmallWindowRows::TFieldRow rowPassword;
    SmallWindowRows::TFieldRow rowProxy;
    QLabel *lblForgotPassword = nullptr;
    QLabel *lblChangePassword = nullptr;
    QLabel *imgLogoCorp = nullptr;
    QLabel *imgLogoApp = nullptr;
    QLabel *imgClose = nullptr;
    QWidget *pnlProgressLog = nullptr;
    bool bSeveralHosts = false;
};

extern TfrmLogin *frmLogin;
