#pragma once

#include "core/util/Guard.h"
#include "login/windows/SmallWindow.h"
#include "login/windows/SmallWindowRows.h"

#include <QList>

#include <functional>

class QLabel;
class QLineEdit;

// What the two lock windows share: the user name and password rows, in which
// Enter in the password field acts as the window's main button, and closing
// only with the modal results they allow, or when the program is ending
// (Escape and the window manager's close do nothing else).
class TLockDialog : public SmallWindow
{
public:
    // Both lock windows are 460 x 708.
    static constexpr int nWindowHeight = 708;

    // sClass names the window in the log lines of its handlers.
    TLockDialog(const char *sClass, QList<int> vClosingResults, QWidget *parent = nullptr);

    // Escape does not close the window.
    void reject() override;

    QLineEdit *txtUserName = nullptr;
    QLineEdit *txtPassword = nullptr;
    QLabel *lblUserName = nullptr;
    QLabel *lblPassword = nullptr;

protected:
    // The handlers' guard: a failure is logged on the APP channel under
    // "<window>.<method>" and the handler ends, answering false.
    template <typename Body>
    bool Guarded(const char *sMethod, Body &&body)
    {
        const QString sName = QString::fromLatin1(sMethod);
        return guarded<bool>(sClass + QLatin1Char('.') + sName, LOG_TYPE_APP, duringProcess(sName), false,
                             std::forward<Body>(body));
    }

    // The user name and password rows; Enter in the password field runs click.
    SmallWindowRows::TCredentialRows NewCredentialRows(std::function<void()> click);
    // Both fields empty; the focus on the user name while the window is up.
    void ClearFields();
    // Each showing: no modal result yet, empty fields, the focus on the user name.
    void ShowFresh();

    // FormActivate: each activation puts the focus on the user name.
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString sClass;
    QList<int> vClosingResults;
    std::function<void()> enterClick;
};

// The agent's authentication method is one of the external token logins: the
// platform then checks no password hash here, and the password typed at the
// login is what the agent's own unlock compares with.
bool IsTokenAuthMethod(const QString &sAuthMethod);

// The code of a pause as a number; throws when it is not one.
int PauseCode(const QString &sPauseID);
