#pragma once

#include "core/util/Guard.h"

#include <QDialog>
#include <QList>

#include <functional>

class QLineEdit;

// What the two lock windows share: they close only with the modal results
// they allow (Escape and the window manager's close do nothing else), and
// Enter in the password field acts as the window's main button.
class TLockDialog : public QDialog
{
public:
    // sClass names the window in the log lines of its handlers.
    TLockDialog(const char *sClass, QList<int> vClosingResults, QWidget *parent = nullptr);

    // Escape does not close the window.
    void reject() override;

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

    void EnterActs(QLineEdit *field, std::function<void()> click);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString sClass;
    QList<int> vClosingResults;
    QLineEdit *enterField = nullptr;
    std::function<void()> enterClick;
};

// The agent's authentication method is one of the external token logins: the
// platform then checks no password hash here, and the password typed at the
// login is what the agent's own unlock compares with.
bool IsTokenAuthMethod(const QString &sAuthMethod);

// The code of the current pause; throws when it is not a number.
int CurrentPauseCode();
