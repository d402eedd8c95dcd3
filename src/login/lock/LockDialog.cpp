/*
 * Keeps the lock windows on screen until one of their permitted results is set or the program
 * stops running. Key and close events pass through overrides that drop Escape and turn Enter in
 * the password field into the stored click action. NewCredentialRows must run before ClearFields
 * or ShowFresh, which use its fields unchecked.
 */
#include "login/lock/LockDialog.h"

#include "core/records/Variables.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

TLockDialog::TLockDialog(const char *sClass_, QList<int> vClosingResults_, QWidget *parent)
    : SmallWindow(parent), sClass(QString::fromLatin1(sClass_)), vClosingResults(std::move(vClosingResults_))
{
}

// QDialog's own version would hide the window, whatever vClosingResults allows.
void TLockDialog::reject() {}

SmallWindowRows::TCredentialRows TLockDialog::NewCredentialRows(std::function<void()> click)
{
    const SmallWindowRows::TCredentialRows rows = SmallWindowRows::NewCredentialRows(this);
    txtUserName = rows.txtUserName;
    txtPassword = rows.txtPassword;
    lblUserName = rows.user.caption;
    lblPassword = rows.password.caption;
    enterClick = std::move(click);
    txtPassword->installEventFilter(this);
    return rows;
}

void TLockDialog::ClearFields()
{
    txtUserName->clear();
    txtPassword->clear();
    if (isVisible())
        txtUserName->setFocus();
}

void TLockDialog::ShowFresh()
{
    // A window shown again may still hold its last result, and closeEvent would accept a close on
    // it.
    setResult(0);
    ClearFields();
    activateWindow();
    txtUserName->setFocus();
}

bool TLockDialog::event(QEvent *event)
{
    // Activation can come before the rows exist, hence the null check.
    if (event->type() == QEvent::WindowActivate && txtUserName)
        txtUserName->setFocus();
    return QDialog::event(event);
}

bool TLockDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPassword && event->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent *>(event)->key();
        if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
            enterClick();
            // Consumed here, so that QDialog does not also press a default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TLockDialog::closeEvent(QCloseEvent *event)
{
    // A program that is ending (the server's logout, the end of the work time)
    // closes its windows, this one too: the lock is not left up over a day
    // whose close-down has already run.
    if (vClosingResults.contains(result()) || !MyAppInfo.bIsRunning)
        event->accept();
    else
        event->ignore();
}

void TLockDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool IsTokenAuthMethod(const QString &sAuthMethod)
{
    const QString sMethod = sAuthMethod.toUpper();
    return sMethod == QLatin1StringView("BRIVALDVD") || sMethod == QLatin1StringView("KYTCOREV2");
}

int PauseCode(const QString &sPauseID)
{
    bool bNumber = false;
    // toInt gives 0 on failure too, so only bNumber tells "0" from "abc"; " 12 " yields 12.
    const int nCode = sPauseID.trimmed().toInt(&bNumber);
    if (!bNumber)
        throw std::invalid_argument("the pause code is not a number");
    return nCode;
}
