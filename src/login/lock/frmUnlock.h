#pragma once

#include "login/lock/LockDialog.h"

#include <cstdint>

class QLabel;
class QWidget;
class SmallWindowFrame;

// Whose credentials the unlock window asks for.
enum TLogin_OPT : std::uint8_t { LOGIN_BY_AGENT, LOGIN_BY_SUPERVISOR };

// The unlock window of a pause that locks the application. The agent ends the
// lock with the agent's own user name and password (the window then closes
// accepted); a supervisor who signs in here instead closes the whole program.
// It closes in no other way. Created once at start-up and reused.
class TfrmUnlock : public TLockDialog
{
    Q_OBJECT
public:
    explicit TfrmUnlock(QWidget *parent = nullptr);

    // Texts, colours, layout and the mode; both fields cleared. False when it fails (logged).
    bool SetWindowLanguage(const QString &sStringResource, TLogin_OPT tMode);

    void pnlUnlockClick();
    void pnlCancelClick();

    TLogin_OPT tLoginType = LOGIN_BY_AGENT;

    QLabel *pnlUnlock = nullptr;
    QLabel *pnlCancel = nullptr;
    QLabel *imgClose = nullptr;
    QLabel *lblModule = nullptr;
    QLabel *lblUserNameValue = nullptr;
    QLabel *lblPauseValue = nullptr;
    // The shell's one-second timer writes the pause's elapsed time here.
    QLabel *lblDurationValue = nullptr;
    QLabel *lblAbout = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The pause the window was shown for: the server may end it while the
    // window is up, and its release is still recorded against it.
    QString sLockedPauseID;

    void FormCreate();
    void BuildControls();
    void PlacePauseLines();
    void SetHover(QLabel *control, bool bHover);
    QString UnlockCaption() const;

    SmallWindowFrame *frame = nullptr;
    QWidget *pnlPauseInfo = nullptr;
    QLabel *lblUserNameCaption = nullptr;
    QLabel *lblPauseCaption = nullptr;
    QLabel *lblDurationCaption = nullptr;
    QLabel *imgLogoCorp = nullptr;
    QLabel *imgLogoApp = nullptr;
};

extern TfrmUnlock *frmUnlock;
