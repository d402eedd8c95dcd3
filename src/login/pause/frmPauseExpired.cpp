/*
 * Builds and runs the window that holds the agent after a pause has expired. The constructor
 * creates and places the controls; SetWindowLanguage then supplies the texts and arranges the
 * buttons for the kind of lock, so it has to run before the window is of use. Showing the window
 * notes the code of the current pause, which the supervisor's login later passes on. The window
 * ends as accepted after that login, or as abandoned once the agent confirms the cancel question.
 */
#include "login/pause/frmPauseExpired.h"

#include "core/log/AppMessage.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/lock/LockTexts.h"
#include "login/login/LoginWindowArt.h"
#include "login/windows/SmallWindowFrame.h"
#include "login/windows/SmallWindowLook.h"
#include "login/windows/SmallWindowRows.h"

#include <QLabel>
#include <QLineEdit>

TfrmPauseExpired *frmPauseExpired = nullptr;

namespace {

using namespace untTranslateLock;
using namespace SmallWindowRows;
using SmallWindowLook::CentreHorizontally;
using SmallWindowLook::NewLabel;

constexpr int nPanelHeight = 112;
constexpr int nNarrowButtonWidth = 189;

} // namespace

// The base receives the two results this window finishes with, the same two that pnlLoginClick and
// pnlCancelClick hand to done().
TfrmPauseExpired::TfrmPauseExpired(QWidget *parent)
    : TLockDialog("TfrmPauseExpired", {QDialog::Accepted, ResultAbandoned}, parent)
{
    FormCreate();
}

void TfrmPauseExpired::FormCreate()
{
    // The frame comes first because BuildControls registers the drag areas and both buttons with
    // it; the custom images come last, when the controls exist.
    frame = new SmallWindowFrame(this, "frmPauseExpired", MyWindowComponentInfo.MyWindowPauseExpiredComponentInfo);
    resize(nWindowWidth, nWindowHeight);
    BuildControls();
    TValidate::SetWindowCustomImages(this);
}

void TfrmPauseExpired::BuildControls()
{
    const SmallWindowLook::HeaderImages header = SmallWindowLook::NewHeader(this);
    imgLogoCorp = header.imgLogoCorp;
    imgLogoApp = header.imgLogoApp;
    // Only a supervisor or the cancel button ends this lock.
    header.imgClose->hide();
    lblModule = NewTitle(this);

    pnlPauseInfo = NewInfoPanel(this);
    lblInfoPauseExpired = NewLabel(pnlPauseInfo, "lblInfoPauseExpired");
    lblInfoPauseExpired->setWordWrap(true);
    lblInfoPauseExpired->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const TCredentialRows rows = NewCredentialRows([this] { pnlLoginClick(); });

    pnlCancel = NewLabel(this, "pnlCancel");
    pnlLogin = NewLabel(this, "pnlLogin");
    for (QLabel *panel : {pnlCancel, pnlLogin})
        panel->setAlignment(Qt::AlignCenter);
    lblAbout = NewAbout(this);

    // The text fields and the two buttons are left out, so a press on them is not taken as the
    // start of a drag.
    frame->DragFrom({lblModule, pnlPauseInfo, lblInfoPauseExpired, rows.user.caption, rows.user.left,
                     rows.user.right, rows.password.caption, rows.password.left, rows.password.right, imgLogoCorp,
                     imgLogoApp, lblAbout});
    frame->Button(pnlLogin, [this](bool bHover) { PaintPanelButton(pnlLogin, bHover); }, [this] { pnlLoginClick(); });
    frame->Button(pnlCancel, [this](bool bHover) { PaintPanelButton(pnlCancel, bHover); },
                  [this] { pnlCancelClick(); });

    SmallWindowLook::LayoutHeader(header);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a logo at top 10 with
    // height 40 has bottom 49, and the title starts at 49 + 1 + 15 = 65.
    const int nTitleTop = imgLogoApp->geometry().bottom() + 1 + 15;
    lblModule->setGeometry(0, nTitleTop, nWindowWidth, 20);
    PlaceInfoPanel(pnlPauseInfo, lblModule->geometry().bottom() + 1, nPanelHeight);
    // A margin of 17 on each side takes 34 off both dimensions, which leaves the notice 112 - 34 =
    // 78 high.
    lblInfoPauseExpired->setGeometry(17, 17, pnlPauseInfo->width() - 34, nPanelHeight - 34);
    // Only the height of the button row is kept here; the buttons get their places in
    // SetWindowLanguage, where it is known whether one or two are shown.
    nButtonsTop = PlaceCredentialRows(rows, pnlPauseInfo->geometry().bottom() + 1 + 10) + 55;
}

bool TfrmPauseExpired::SetWindowLanguage(const QString &sStringResource, TLockApp_OPT tType)
{
    return Guarded("SetWindowLanguage", [&] {
        setWindowTitle(sStringResource);
        lblModule->setText(Tr(CAPTION_EXPIRED_TITLE));
        lblUserName->setText(Tr(CAPTION_USER_SUPERVISOR));
        lblPassword->setText(Tr(CAPTION_PASSWORD_SUPERVISOR));
        lblInfoPauseExpired->setText(Tr(CAPTION_EXPIRED_NOTICE));
        pnlLogin->setText(Tr(CAPTION_UNLOCK).toUpper());
        pnlCancel->setText(Tr(untTranslateLock::CAPTION_CANCEL).toUpper());
        lblAbout->setText(AboutText(nLanguage));
        PaintLogos(imgLogoCorp, imgLogoApp);
        PaintPanelButton(pnlLogin, false);
        PaintPanelButton(pnlCancel, false);

        // A lock found at login may be abandoned; one during work may not.
        const bool bAtLogin = tType == LOCKAPP_PAUSE_OLDEXPIREDTIME;
        pnlCancel->setVisible(bAtLogin);
        if (bAtLogin) {
            // Two narrow buttons stand 30 from the left and right edges. Without the cancel
            // button, the unlock button alone takes the full field width.
            pnlCancel->setGeometry(30, nButtonsTop, nNarrowButtonWidth, nButtonHeight);
            pnlLogin->setGeometry(nWindowWidth - 30 - nNarrowButtonWidth, nButtonsTop, nNarrowButtonWidth,
                                  nButtonHeight);
        } else {
            // The width must be set before centring, since a window reused after a lock at login
            // still has the narrow button.
            pnlLogin->resize(nFieldWidth, nButtonHeight);
            CentreHorizontally(pnlLogin, nButtonsTop);
        }
        PlaceAbout(lblAbout, height());
        ClearFields();
        return true;
    });
}

void TfrmPauseExpired::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Copied when the window appears, so the supervisor's login refers to the pause that was on
    // then, even if the record changes while the window is open.
    sPauseID = MyAppControl.MyPauseControl.sPauseID;
    Guarded("FormShow", [this] {
        ShowFresh();
        return true;
    });
}

void TfrmPauseExpired::pnlLoginClick()
{
    Guarded("pnlLoginClick", [this] {
        // With a token login no supervisor may release the agent here.
        if (IsTokenAuthMethod(MyLoginConf.sAuthMethod)) {
            ShowAppMessage(MSG_KIND_ERROR, Tr(MSG_3200) + MyLoginConf.sAuthMethod);
            return true;
        }
        // With either field empty nothing is sent and no message appears; what was typed stays and
        // the window remains open.
        if (txtUserName->text().isEmpty() || txtPassword->text().isEmpty())
            return true;
        // Only a successful supervisor login closes the window here. After a failed one the fields
        // are emptied for another try.
        if (TValidate::LoginSupervisor(true, txtUserName->text(), txtPassword->text(), PauseCode(sPauseID)))
            done(QDialog::Accepted);
        else
            ClearFields();
        return true;
    });
}

void TfrmPauseExpired::pnlCancelClick()
{
    Guarded("pnlCancelClick", [this] {
        // Any answer but yes keeps the lock: the fields are emptied, the result goes back to 0 and
        // done() is not called.
        if (AskAppQuestion(Tr(MSG_3175)) != TAnswer::Yes) {
            ClearFields();
            setResult(0);
            return true;
        }
        // Applies the at-login texts and layout once more before closing, which also empties the
        // name and password fields.
        SetWindowLanguage(windowTitle(), LOCKAPP_PAUSE_OLDEXPIREDTIME);
        done(ResultAbandoned);
        return true;
    });
}

#include "moc_frmPauseExpired.cpp"
