/*
 * Runs the window that locks the application during a pause and takes the credentials that release
 * it. The constructor builds the controls once; after that SetWindowLanguage fills them and
 * switches between an agent mode and a supervisor mode, kept in tLoginType, which decides the
 * captions and what the unlock button does. Each showing copies the agent and the running pause
 * into the panel and keeps the pause's ID for the release. A refused unlock and a cancelled
 * supervisor mode both lead back to the agent mode with empty fields.
 */
#include "login/lock/frmUnlock.h"

#include "core/log/AppMessage.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/lock/LockTexts.h"
#include "login/login/LoginWindowArt.h"
#include "login/windows/SmallWindowFrame.h"
#include "login/windows/SmallWindowLook.h"
#include "login/windows/SmallWindowRows.h"
#include "login/lock/SupervisorRelease.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

TfrmUnlock *frmUnlock = nullptr;

namespace {

using namespace untTranslateLock;
using namespace SmallWindowRows;
using SmallWindowLook::CentreHorizontally;
using SmallWindowLook::NewLabel;

constexpr int nPanelButtonWidth = 189;
// Both the left edge of the values and the limit for the captions: less the margin of 17 and a gap
// of 4, a caption has 150 - 17 - 4 = 129 pixels.
constexpr int nValuesLeft = 150;

} // namespace

TfrmUnlock::TfrmUnlock(QWidget *parent)
    : TLockDialog("TfrmUnlock", {QDialog::Accepted}, parent)
{
    FormCreate();
}

void TfrmUnlock::FormCreate()
{
    // Created before the controls because BuildControls registers its drag areas and buttons with
    // it.
    frame = new SmallWindowFrame(this, "frmUnlock", MyWindowComponentInfo.MyWindowUnlockComponentInfo);
    resize(nWindowWidth, nWindowHeight);
    BuildControls();
    TValidate::SetWindowCustomImages(this);
    // Last, since it writes into the labels through their pointers and uses the window's height.
    // The title given here is handed back as windowTitle() at later mode changes, so it stays the
    // same.
    SetWindowLanguage(TValidate::GetStringResource(), LOGIN_BY_AGENT);
}

void TfrmUnlock::BuildControls()
{
    const SmallWindowLook::HeaderImages header = SmallWindowLook::NewHeader(this);
    imgClose = header.imgClose;
    imgLogoCorp = header.imgLogoCorp;
    imgLogoApp = header.imgLogoApp;
    lblModule = NewTitle(this);

    pnlPauseInfo = NewInfoPanel(this);
    lblUserNameCaption = NewLabel(pnlPauseInfo, "lblUserNameCaption");
    lblPauseCaption = NewLabel(pnlPauseInfo, "lblPauseCaption");
    lblDurationCaption = NewLabel(pnlPauseInfo, "lblDurationCaption");
    lblUserNameValue = NewLabel(pnlPauseInfo, "lblUserNameValue");
    lblPauseValue = NewLabel(pnlPauseInfo, "lblPauseValue");
    lblDurationValue = NewLabel(pnlPauseInfo, "lblDurationValue");
    for (QLabel *caption : {lblUserNameCaption, lblPauseCaption, lblDurationCaption})
        caption->setStyleSheet(QStringLiteral("font-weight: bold;"));

    const TCredentialRows rows = NewCredentialRows([this] { pnlUnlockClick(); });

    pnlCancel = NewLabel(this, "pnlCancel");
    pnlUnlock = NewLabel(this, "pnlUnlock");
    for (QLabel *panel : {pnlCancel, pnlUnlock}) {
        panel->setAlignment(Qt::AlignCenter);
        panel->resize(nPanelButtonWidth, nButtonHeight);
    }
    lblAbout = NewAbout(this);

    frame->DragFrom({lblModule, pnlPauseInfo, lblUserNameCaption, lblPauseCaption, lblDurationCaption,
                     lblUserNameValue, lblPauseValue, lblDurationValue, rows.user.caption, rows.user.left,
                     rows.user.right, rows.password.caption, rows.password.left, rows.password.right, imgLogoCorp,
                     imgLogoApp, lblAbout});
    frame->Button(pnlUnlock, [this](bool bHover) { SetHover(pnlUnlock, bHover); }, [this] { pnlUnlockClick(); });
    frame->Button(pnlCancel, [this](bool bHover) { SetHover(pnlCancel, bHover); }, [this] { pnlCancelClick(); });
    frame->Button(imgClose, [this](bool bHover) { SetHover(imgClose, bHover); }, [this] { pnlCancelClick(); });

    // Rows are placed once; only texts and colours change with the mode.
    SmallWindowLook::LayoutHeader({imgClose, imgLogoCorp, imgLogoApp});
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, so + 1 gives the
    // first free row; 15 more is the gap.
    const int nTitleTop = imgLogoApp->geometry().bottom() + 1 + 15;
    lblModule->setGeometry(0, nTitleTop, nWindowWidth, 20);
    // 77 equals the top of the third pause line in PlacePauseLines, 17 + 2 * 30; a line added
    // there needs this sum changed too.
    PlaceInfoPanel(pnlPauseInfo, lblModule->geometry().bottom() + 1, 77 + 35);
    const int nButtonsTop = PlaceCredentialRows(rows, pnlPauseInfo->geometry().bottom() + 1 + 10) + 55;
    pnlCancel->move(30, nButtonsTop);
    pnlUnlock->move(nWindowWidth - 30 - nPanelButtonWidth, nButtonsTop);
}

bool TfrmUnlock::SetWindowLanguage(const QString &sStringResource, TLogin_OPT tMode)
{
    return Guarded("SetWindowLanguage", [&] {
        setWindowTitle(sStringResource);
        // Set before the button caption is made: UnlockCaption reads it, both directly below and
        // through SetHover.
        tLoginType = tMode;
        const bool bAgent = tMode == LOGIN_BY_AGENT;
        lblModule->setText(Tr(bAgent ? CAPTION_MODULE_AGENT : CAPTION_MODULE_SUPERVISOR));
        lblUserName->setText(Tr(bAgent ? CAPTION_USER_AGENT : CAPTION_USER_SUPERVISOR));
        lblPassword->setText(Tr(bAgent ? CAPTION_PASSWORD_AGENT : CAPTION_PASSWORD_SUPERVISOR));
        lblUserNameCaption->setText(Tr(CAPTION_AGENT));
        lblPauseCaption->setText(Tr(CAPTION_PAUSE));
        lblDurationCaption->setText(Tr(CAPTION_DURATION));
        // After the three captions are set, because it measures their texts in the new language.
        PlacePauseLines();
        pnlCancel->setText(Tr(untTranslateLock::CAPTION_CANCEL).toUpper());
        pnlUnlock->setText(UnlockCaption());
        lblAbout->setText(AboutText(nLanguage));
        PaintLogos(imgLogoCorp, imgLogoApp);
        SetHover(pnlCancel, false);
        SetHover(pnlUnlock, false);
        PlaceAbout(lblAbout, height());
        // A password typed for one mode must not carry over into the other.
        ClearFields();
        return true;
    });
}

void TfrmUnlock::PlacePauseLines()
{
    // The values start at 150 in every language; a caption longer than its
    // room before them is drawn a point smaller at a time until it fits.
    constexpr int nCaptionRoom = nValuesLeft - 17 - 4;
    int nTop = 17;
    for (auto [caption, value] : {std::pair{lblUserNameCaption, lblUserNameValue},
                                  std::pair{lblPauseCaption, lblPauseValue},
                                  std::pair{lblDurationCaption, lblDurationValue}}) {
        const QString sBold = QStringLiteral("font-weight: bold;");
        // Going back to the plain bold sheet first lets a caption grow again after an earlier
        // language had shrunk it.
        caption->setStyleSheet(sBold);
        // Applies the style sheet now; otherwise font() could still give the font without bold and
        // the width would come out too small.
        caption->ensurePolished();
        QFont font = caption->font();
        const int nDesigned = font.pointSize();
        // From 9 points with a fit at 7, the loop tries 9 and 8 and stops at 7. At 6 it gives up
        // even if the text is still too wide. A font sized in pixels reports -1 here and is left
        // alone.
        while (font.pointSize() > 6 && QFontMetrics(font).horizontalAdvance(caption->text()) > nCaptionRoom)
            font.setPointSize(font.pointSize() - 1);
        if (nDesigned > 0 && font.pointSize() != nDesigned)
            caption->setStyleSheet(sBold + QStringLiteral(" font-size: %1pt;").arg(font.pointSize()));
        caption->setGeometry(17, nTop, nValuesLeft - 17, 20);
        value->setGeometry(nValuesLeft, nTop, pnlPauseInfo->width() - nValuesLeft - 17, 20);
        nTop += 30;
    }
}

QString TfrmUnlock::UnlockCaption() const
{
    return Tr(tLoginType == LOGIN_BY_AGENT ? CAPTION_UNLOCK : CAPTION_CLOSE).toUpper();
}

void TfrmUnlock::SetHover(QLabel *control, bool bHover)
{
    if (control == imgClose) {
        imgClose->setPixmap(LoginWindowArt::CloseImage(bHover));
        return;
    }
    PaintPanelButton(control, bHover);
    if (control == pnlUnlock)
        pnlUnlock->setText(UnlockCaption());
}

void TfrmUnlock::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Guarded("FormShow", [this] {
        lblUserNameValue->setText(MyLoginConf.sAgenteDesc + QStringLiteral(" (") + MyLoginConf.sAgenteCod +
                                  QLatin1Char(')'));
        lblPauseValue->setText(MyAppControl.MyPauseControl.sPauseName);
        sLockedPauseID = MyAppControl.MyPauseControl.sPauseID;
        lblDurationValue->setText(QStringLiteral("00:00:00"));
        ShowFresh();
        return true;
    });
}

// Empty fields are ignored without a message. Refused credentials lead back to the agent mode, so
// a supervisor who mistypes has to go through Cancel again. The agent's success closes the window
// as accepted, the supervisor's ends the program.
void TfrmUnlock::pnlUnlockClick()
{
    Guarded("pnlUnlockClick", [this] {
        if (txtUserName->text().isEmpty() || txtPassword->text().isEmpty())
            return true;
        const int nPausaCod = PauseCode(sLockedPauseID);
        const bool bSupervisor = tLoginType == LOGIN_BY_SUPERVISOR;
        if (!TValidate::LoginSupervisor(bSupervisor, txtUserName->text(), txtPassword->text(), nPausaCod)) {
            SetWindowLanguage(windowTitle(), LOGIN_BY_AGENT);
            return true;
        }
        if (!bSupervisor) {
            done(QDialog::Accepted);
            return true;
        }
        // Hidden first so that the window is not on screen while the program is being closed;
        // Rejected then keeps this ending apart from an agent's release.
        hide();
        CloseProgramBySupervisor();
        done(QDialog::Rejected);
        return true;
    });
}

// Serves both Cancel and the close image, and does not close the window. In supervisor mode it
// returns to the agent at once; in agent mode a Yes to the question opens the supervisor mode, and
// any other answer just empties the fields.
void TfrmUnlock::pnlCancelClick()
{
    Guarded("pnlCancelClick", [this] {
        if (tLoginType == LOGIN_BY_SUPERVISOR) {
            SetWindowLanguage(windowTitle(), LOGIN_BY_AGENT);
            return true;
        }
        // With a token login no supervisor may release the agent here.
        if (IsTokenAuthMethod(MyLoginConf.sAuthMethod)) {
            ShowAppMessage(MSG_KIND_ERROR, Tr(MSG_3200) + MyLoginConf.sAuthMethod);
            return true;
        }
        if (AskAppQuestion(Tr(MSG_3175)) == TAnswer::Yes) {
            SetWindowLanguage(windowTitle(), LOGIN_BY_SUPERVISOR);
            return true;
        }
        ClearFields();
        return true;
    });
}

#include "moc_frmUnlock.cpp"
