/*
 * Handles what happens in the login window: hover, keys, the login click, the automatic login and
 * closing. Enter, the button and the timer all end in pnlLoginClick, which locks the controls,
 * opens the progress log, runs TValidate::Login and then hides the window or puts it back. When
 * the connection failed and retrying over several hosts is on, RotateHosts selects the next host
 * and calls pnlLoginClick again until the round is complete. Closing passes through closeEvent,
 * which winds down the background loops before the program ends.
 */
#include "login/login/frmLogin.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/login/LoginFlow.h"
#include "login/login/LoginHostList.h"
#include "login/login/LoginTexts.h"
#include "login/login/LoginWindowArt.h"
#include "login/windows/SmallWindowFrame.h"
#include "platform/os/NestedLoop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

namespace {

// The 550 of the window with one host and the 158 of the log make 708. The rise of 79 is half the
// log's height, so that window grows equally up and down.
constexpr int nHeightLoginRunning = 708;
constexpr int nRiseLoginRunning = 79;
constexpr int nProgressHeight = 158;

// The program's handler convention: a failure is logged with the handler's
// name and the handler ends.
template <typename Body>
void GuardedLoginHandler(const char *sMethod, Body &&body)
{
    const QString sName = QString::fromLatin1(sMethod);
    try {
        body();
    } catch (const std::exception &e) {
        WriteLog(QStringLiteral("TfrmLogin.") + sName, LOG_TYPE_APP, LOG_LEVEL_ERROR,
                 QStringLiteral("Error: ") + QString::fromUtf8(e.what()) + QStringLiteral(" during ") + sName +
                     QStringLiteral(" Process."));
    }
}

} // namespace

void TfrmLogin::SetHover(QObject *control, bool bHover)
{
    if (control == pnlLogin)
        PaintPanelButton(pnlLogin, bHover);
    else if (control == lblForgotPassword || control == lblChangePassword)
        static_cast<QLabel *>(control)->setStyleSheet(bHover ? QStringLiteral("color: #0000ff; text-decoration: underline;")
                                                             : QStringLiteral("color: #000000;"));
    else if (control == imgClose)
        imgClose->setPixmap(LoginWindowArt::CloseImage(bHover));
}

bool TfrmLogin::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched != txtUserName && watched != txtPassword) || event->type() != QEvent::KeyPress)
        return false;
    const int nKey = static_cast<QKeyEvent *>(event)->key();
    if (nKey != Qt::Key_Return && nKey != Qt::Key_Enter)
        return false;
    // Enter in the user name moves on while the password is empty; otherwise it starts the login.
    if (watched == txtUserName && txtPassword->text().trimmed().isEmpty())
        txtPassword->setFocus();
    else
        pnlLoginClick();
    // Answering true keeps Enter from the edit and from the dialog's own handling of the key.
    return true;
}

void TfrmLogin::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
    OpenConnectionAhead();
}

void TfrmLogin::FormActivate()
{
    // The host is asked for first when the list is shown and nothing is chosen yet.
    if (cboProxy->isVisible() && cboProxy->currentIndex() < 0)
        cboProxy->setFocus();
    else
        txtUserName->setFocus();
}

void TfrmLogin::keyPressEvent(QKeyEvent *event)
{
    // Escape does not close the login: only the close image does.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TfrmLogin::SetLoginControlsEnabled(bool bEnabled)
{
    // The close image belongs in this list: closeEvent reads its enabled state as the sign that a
    // login is running.
    for (QWidget *control : {static_cast<QWidget *>(cboProxy), static_cast<QWidget *>(txtUserName),
                             static_cast<QWidget *>(txtPassword), static_cast<QWidget *>(pnlLogin),
                             static_cast<QWidget *>(imgClose), static_cast<QWidget *>(lblForgotPassword),
                             static_cast<QWidget *>(lblChangePassword)})
        control->setEnabled(bEnabled);
}

void TfrmLogin::pnlLoginClick()
{
    GuardedLoginHandler("pnlLoginClick", [this] {
        // A login the agent starts before the automatic one takes its place:
        // the automatic one would run a second login inside it.
        tmrAutoLogin->stop();
        MyAppStartByParams.bStartByParams = false;
        // Read before LayoutRows hides the row, since the choice of host and the rotation below
        // depend on it.
        const bool bHostRow = cboProxy->isVisible();
        if (bHostRow)
            LayoutRows(false);
        SetLoginControlsEnabled(false);

        pnlProgressLog->setGeometry(pnlLogin->x(), lblChangePassword->geometry().bottom() + 1 + 10, pnlLogin->width(),
                                    nProgressHeight);
        pgbLoginProcess->setGeometry(0, 0, pnlLogin->width(), 12);
        memLoginProcess->setGeometry(0, 18, pnlLogin->width(), nProgressHeight - 18);
        pnlProgressLog->show();
        const int nHeightBefore = height();
        const int nTopBefore = y();
        // The window is kept from rising off the screen: a top of 200 becomes 121, while 79 or
        // less becomes 1.
        move(x(), nTopBefore - nRiseLoginRunning <= 0 ? 1 : nTopBefore - nRiseLoginRunning);
        resize(width(), nHeightLoginRunning);
        LayoutFooter();

        QString sProxyDefault;
        TProxyType_OPT tProxyType = PROXY_TYPE_LOCAL;
        const int nEntry = bHostRow ? LoginHostList::EntryOfLabel(cboProxy->currentText()) : 0;
        // A negative entry leaves the host empty, and RunLogin then refuses the attempt as a
        // missing field before it connects.
        if (nEntry >= 0) {
            sProxyDefault = MyConfigInfo.sDatabaseIPs[nEntry].sRealProxy;
            tProxyType = MyConfigInfo.sDatabaseIPs[nEntry].tProxyType;
        }
        // The first click of a round notes where it starts. Clicks made by RotateHosts find
        // nProxySelected set and leave it alone.
        if (bHostRow && nProxySelected == -1) {
            nProxyPos = cboProxy->currentIndex();
            nProxySelected = cboProxy->currentIndex();
        }
        const bool bMultiProxies = MyConfigInfo.bDatabaseAutoProxyRetry && bHostRow;
        bool bResultDBConnectionError = false;
        const QString sUser = txtUserName->text();
        const QString sPassword = txtPassword->text();
        if (TValidate::Login(sUser, sPassword, sProxyDefault, tProxyType, bMultiProxies, bResultDBConnectionError)) {
            hide();
            return;
        }

        // Undoes the changes made before the login. The footer follows the resize because it is
        // measured from the height.
        SetLoginControlsEnabled(true);
        pnlProgressLog->hide();
        resize(width(), nHeightBefore);
        move(x(), nTopBefore);
        LayoutFooter();
        if (bSeveralHosts)
            LayoutRows(true);
        MyAppInfo.nPosStepLogin = 0;
        pgbLoginProcess->setValue(0);
        // Pending events run here, before a rotation can start the next login and change the
        // layout again.
        NestedLoop::ProcessEvents();
        repaint();
        memLoginProcess->clear();
        // Only a failed connection moves on to another host; a refused password stays with this
        // one.
        if (bResultDBConnectionError && bMultiProxies)
            RotateHosts(sUser, sPassword, sProxyDefault);
    });
}

// Runs inside pnlLoginClick and calls it again, so each failed host nests one level deeper. The
// host the round started from ends it: with three hosts in turn and a start at index 1, hosts 2
// and 0 are tried and the return to 1 brings the message.
void TfrmLogin::RotateHosts(const QString &sUser, const QString &sPassword, const QString &sProxy)
{
    cboProxy->setCurrentIndex(LoginHostList::NextIndex(nProxyPos, cboProxy->count()));
    nProxyPos = cboProxy->currentIndex();
    if (nProxyPos == nProxySelected) {
        cboProxy->setCurrentIndex(nProxySelected);
        // Both go back to -1 so that the next click begins a new round from the host selected
        // then.
        nProxyPos = -1;
        nProxySelected = -1;
        const QString sMessage = TextIn(untTranslateLogin::MSG_1046, nLanguage);
        WriteLog(QStringLiteral("TfrmLogin.pnlLoginClick"), LOG_TYPE_APP, LOG_LEVEL_WARNING, sMessage);
        ShowAppMessage(MSG_KIND_ERROR, sMessage);
        return;
    }
    if (sUser.trimmed().isEmpty() || sPassword.trimmed().isEmpty() || sProxy.trimmed().isEmpty()) {
        cboProxy->setCurrentIndex(0);
        return;
    }
    // Moving on to the next host is not another attempt of the agent's.
    nLoginAttempts = 0;
    pnlLoginClick();
}

void TfrmLogin::tmrAutoLoginTimer()
{
    GuardedLoginHandler("tmrAutoLoginTimer", [this] {
        // Stopped before the login, which processes events and would otherwise let the repeating
        // timer fire again.
        tmrAutoLogin->stop();
        if (!MyAppStartByParams.bStartByParams)
            return;
        MyAppStartByParams.bStartByParams = false;
        pnlLoginClick();
    });
}

void TfrmLogin::imgCloseClick()
{
    try {
        // The main window is hidden before close(), which spends at least 400 milliseconds waiting
        // for the background loops.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1StringView("frmPrincipal"))
                window->setVisible(false);
        close();
    } catch (...) {
        LoginFlow::EndProgram();
    }
}

bool TfrmLogin::FormCloseQuery()
{
    try {
        // The count starts at 0 and gives four turns of 100 milliseconds, with events processed
        // between them so that work queued for this thread still runs.
        MyAppInfo.nTimesToClose = 0;
        MyAppInfo.bIsRunning = false;
        // The background loops see the flag within a few of their turns.
        while (MyAppInfo.nTimesToClose < 4) {
            QThread::msleep(100);
            NestedLoop::ProcessEvents();
            ++MyAppInfo.nTimesToClose;
        }
        try {
            // The pointer is null before the destructor runs, so code reached from there does not
            // find a half-destroyed object. An exception from it does not stop the close.
            delete std::exchange(Validate, nullptr);
        } catch (...) {
        }
        return true;
    } catch (...) {
        LoginFlow::EndProgram();
        return false;
    }
}

void TfrmLogin::closeEvent(QCloseEvent *event)
{
    // A login running disables the close image, and no other close starts
    // then either (the window manager's included): the close would end the
    // background loops and free the controller the login is working with.
    if (!imgClose->isEnabled() || !FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // Ends the modal wait with a rejected result before the program itself is ended.
    done(QDialog::Rejected);
    LoginFlow::EndProgram();
}

// The dialog's own reject would hide the window without a close event; close() takes it through
// the checks in closeEvent.
void TfrmLogin::reject()
{
    close();
}
