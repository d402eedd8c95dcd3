#pragma once

#include "core/records/Enumerations.h"

#include "login/lock/LockDialog.h"

class QLabel;
class QWidget;
class SmallWindowFrame;

// The lock after a restrictive pause ran out, during work or found pending at
// login. Only a supervisor's sign-in releases it (accepted, and recorded); a
// lock found at login may be abandoned instead (ResultAbandoned). It closes in
// no other way. Created once at start-up and reused.
class TfrmPauseExpired : public TLockDialog
{
    Q_OBJECT
public:
    // The modal result of an abandoned lock; a release is QDialog::Accepted.
    static constexpr int ResultAbandoned = 2;

    explicit TfrmPauseExpired(QWidget *parent = nullptr);

    // Texts, colours and the buttons of the reason; both fields cleared. False when it fails (logged).
    bool SetWindowLanguage(const QString &sStringResource, TLockApp_OPT tType);

    void pnlLoginClick();
    void pnlCancelClick();

    QLabel *pnlLogin = nullptr;
    QLabel *pnlCancel = nullptr;
    QLabel *lblModule = nullptr;
    QLabel *lblInfoPauseExpired = nullptr;
    QLabel *lblAbout = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void BuildControls();

    SmallWindowFrame *frame = nullptr;
    QWidget *pnlPauseInfo = nullptr;
    QLabel *imgLogoCorp = nullptr;
    QLabel *imgLogoApp = nullptr;
    int nButtonsTop = 0;
    // The pause the window was shown for: the server may end it while the
    // window waits for the supervisor, who then still releases the agent.
    QString sPauseID;
};

extern TfrmPauseExpired *frmPauseExpired;
