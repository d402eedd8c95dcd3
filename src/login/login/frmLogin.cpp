/*
 * Builds the login window and lays it out for a language. FormCreate makes the frame,
 * BuildControls creates the controls and ties their clicks to the handlers, and SetWindowLanguage
 * fills the host list and sets texts, colours and sizes. The controls are made once, while
 * SetWindowLanguage can run again over them. The layout depends on whether several hosts are
 * known: LayoutRows works from the top down and LayoutFooter from the bottom edge up. Start
 * parameters, when present, fill the fields and start the timer of the automatic login.
 */
#include "login/login/frmLogin.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "login/login/LoginHostList.h"
#include "login/login/LoginTexts.h"
#include "login/login/LoginWindowArt.h"
#include "login/windows/SmallWindowFrame.h"
#include "login/windows/SmallWindowLook.h"
#include "platform/os/DoorTimer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>

// Null until someone assigns a window; the constructor does not set it.
TfrmLogin *frmLogin = nullptr;

namespace {

using namespace untTranslateLogin;
using namespace SmallWindowRows;
using SmallWindowLook::CentreHorizontally;
using SmallWindowLook::NewLabel;

// The taller window has 100 pixels more, for the host row that is hidden when there is one host.
constexpr int nHeightOneHost = 550;
constexpr int nHeightSeveralHosts = 650;

} // namespace

TfrmLogin::TfrmLogin(QWidget *parent) : SmallWindow(parent)
{
    FormCreate();
}

void TfrmLogin::BuildControls()
{
    const SmallWindowLook::HeaderImages header = SmallWindowLook::NewHeader(this);
    imgClose = header.imgClose;
    imgLogoCorp = header.imgLogoCorp;
    imgLogoApp = header.imgLogoApp;

    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cboProxy = new QComboBox(this);
    cboProxy->setObjectName(QStringLiteral("cboProxy"));
    cboProxy->setStyleSheet(QStringLiteral("QComboBox { border: none; background: transparent; font-size: 14px; }"));
    rowUserName = NewFieldRow(this, "lblUserName", "imgUserName1", "imgUserName2", txtUserName,
                              LoginWindowArt::FieldGlyph::User);
    rowPassword = NewFieldRow(this, "lblPassword", "imgPassword1", "imgPassword2", txtPassword,
                              LoginWindowArt::FieldGlyph::Password);
    rowProxy = NewFieldRow(this, "lblProxy", "imgProxy1", "imgProxy2", cboProxy, LoginWindowArt::FieldGlyph::Host);
    // The edits lie over their pictures.
    for (QWidget *edit : {static_cast<QWidget *>(txtUserName), static_cast<QWidget *>(txtPassword),
                          static_cast<QWidget *>(cboProxy)})
        edit->raise();

    pnlLogin = NewLabel(this, "pnlLogin");
    pnlLogin->setAlignment(Qt::AlignCenter);
    pnlLogin->resize(nFieldWidth, nButtonHeight);
    lblForgotPassword = NewLabel(this, "lblForgotPassword");
    lblChangePassword = NewLabel(this, "lblChangePassword");

    pnlProgressLog = new QWidget(this);
    pnlProgressLog->setObjectName(QStringLiteral("pnlProgressLog"));
    pgbLoginProcess = new QProgressBar(pnlProgressLog);
    pgbLoginProcess->setObjectName(QStringLiteral("pgbLoginProcess"));
    pgbLoginProcess->setRange(0, 100);
    pgbLoginProcess->setTextVisible(false);
    memLoginProcess = new QPlainTextEdit(pnlProgressLog);
    memLoginProcess->setObjectName(QStringLiteral("memLoginProcess"));
    memLoginProcess->setReadOnly(true);
    memLoginProcess->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    lblVersion = NewLabel(this, "lblVersion");
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->setStyleSheet(QStringLiteral("color: #6b7684; font-size: 11px;"));
    lblAbout = NewAbout(this);

    // The timer repeats, so its handler has to stop it. Only FormCreate starts it, and only with
    // start parameters.
    tmrAutoLogin = new QTimer(this);
    tmrAutoLogin->setObjectName(QStringLiteral("tmrAutoLogin"));
    tmrAutoLogin->setInterval(1000);
    // A box open on the login window when the second is up is answered first.
    DoorTimer::Connect(tmrAutoLogin, this, [this] { tmrAutoLoginTimer(); });
    // Filling the list changes the index too, and before the window is shown that must not open a
    // connection. The first connection is left to showEvent, later choices come through here.
    connect(cboProxy, &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible())
            OpenConnectionAhead();
    });

    // The edits, the host list and the buttons are left out, because a press on them has to type,
    // choose or click.
    frame->DragFrom({rowUserName.caption, rowUserName.left, rowUserName.right, rowPassword.caption,
                     rowPassword.left, rowPassword.right, rowProxy.caption, rowProxy.left, rowProxy.right,
                     imgLogoCorp, imgLogoApp, lblVersion, lblAbout});
    frame->Button(pnlLogin, [this](bool bHover) { SetHover(pnlLogin, bHover); }, [this] { pnlLoginClick(); });
    frame->Button(imgClose, [this](bool bHover) { SetHover(imgClose, bHover); }, [this] { imgCloseClick(); });
    frame->Button(lblChangePassword, [this](bool bHover) { SetHover(lblChangePassword, bHover); },
                  [this] { lblChangePasswordClick(); });
    frame->Button(lblForgotPassword, [this](bool bHover) { SetHover(lblForgotPassword, bHover); },
                  [this] { lblForgotPasswordClick(); });
    // Lets eventFilter see Enter in the two edits before they handle it.
    txtUserName->installEventFilter(this);
    txtPassword->installEventFilter(this);
}

void TfrmLogin::FormCreate()
{
    // The frame comes first, as BuildControls registers its drag areas and buttons with it.
    frame = new SmallWindowFrame(this, "frmLogin", MyWindowComponentInfo.MyWindowLoginComponentInfo);
    resize(nWindowWidth, nHeightOneHost);
    BuildControls();
    TValidate::SetWindowCustomImages(this);
    SetWindowLanguage(TValidate::GetLanguage(1), TValidate::GetSkinDirectory(), TValidate::GetSkin(),
                      TValidate::GetStringResource());
    // No rotation is under way. The login click takes -1 in nProxySelected as the sign to note the
    // host it starts from.
    nProxyPos = -1;
    nProxySelected = -1;
    if (MyAppStartByParams.bStartByParams) {
        txtUserName->setText(MyAppStartByParams.sUsernameParam);
        txtPassword->setText(MyAppStartByParams.sPasswordParam);
        // An index past the end selects nothing: with three hosts 2 is taken and 3 becomes -1. The
        // list must already be filled, so this follows SetWindowLanguage.
        cboProxy->setCurrentIndex(MyAppStartByParams.nProxyParam < cboProxy->count() ? MyAppStartByParams.nProxyParam
                                                                                     : -1);
        tmrAutoLogin->start();
    }
}

// The two skin arguments are ignored. A failure is logged and answered with false, and whatever
// was set before it stays as it is.
bool TfrmLogin::SetWindowLanguage(int nLanguageIndex, const QString &, const QString &,
                                  const QString &sStringResource)
{
    try {
        const auto tr = [nLanguageIndex](const TTextTriple &text) { return TextIn(text, nLanguageIndex); };
        setWindowTitle(sStringResource);
        pnlProgressLog->hide();

        // Cleared first, or a second call would list the hosts twice.
        cboProxy->clear();
        cboProxy->addItems(LoginHostList::Read());
        bSeveralHosts = LoginHostList::HasSeveral();

        rowUserName.caption->setText(tr(CAPTION_USER));
        rowPassword.caption->setText(tr(CAPTION_PASSWORD));
        rowProxy.caption->setText(tr(CAPTION_PROXY));
        pnlLogin->setText(tr(CAPTION_ENTER).toUpper());
        lblForgotPassword->setText(tr(CAPTION_FORGOT));
        lblChangePassword->setText(tr(CAPTION_CHANGE));
        cboProxy->setPlaceholderText(tr(CAPTION_SELECT));
        const QString sVersion =
            TUtil::GetFileVersionInfo(QCoreApplication::applicationFilePath()).ProductVersion;
        lblVersion->setText(QStringLiteral("v. ") + sVersion);
        lblAbout->setText(AboutText(nLanguageIndex));
        PaintLogos(imgLogoCorp, imgLogoApp);
        // The resting look comes from SetHover with false, so each button's two looks are kept in
        // one place.
        SetHover(pnlLogin, false);
        pgbLoginProcess->setStyleSheet(
            QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 3px; }"
                           "QProgressBar::chunk { background: %2; border-radius: 3px; }")
                .arg(SmallWindowLook::CssColour(MyThemeColors.nProgressBarBackground), SmallWindowLook::CssColour(MyThemeColors.nProgressBarBar)));
        for (QLabel *link : {lblForgotPassword, lblChangePassword})
            SetHover(link, false);

        LayoutRows(bSeveralHosts);
        if (bSeveralHosts) {
            cboProxy->setCurrentIndex(0);
            // The agent picks the host: the prompt stands until then.
            cboProxy->setCurrentIndex(-1);
            resize(nWindowWidth, nHeightSeveralHosts);
        } else {
            // The list stays hidden here, and the login click takes the first configured host
            // without looking at it.
            resize(nWindowWidth, nHeightOneHost);
        }
        LayoutFooter();
        return true;
    } catch (const std::exception &e) {
        WriteLog(QStringLiteral("TfrmLogin.SetWindowLanguage"), LOG_TYPE_APP, LOG_LEVEL_ERROR,
                 QStringLiteral("Error: ") + QString::fromUtf8(e.what()) +
                     QStringLiteral(" during SetWindowLanguage Process."));
        return false;
    }
}

// Changes only the default address, not the selection in the list. The next login that has its
// fields filled overwrites it with the host of the click.
void TfrmLogin::SetProxy(const QString &sProxy)
{
    MyConfigInfo.sDatabaseIPDefault = sProxy;
}

// Stacks the rows downwards, each 25 pixels below the one before. The host row is placed even when
// it is hidden; the button then moves up to follow the password row.
void TfrmLogin::LayoutRows(bool bHostRow)
{
    SmallWindowLook::LayoutHeader({imgClose, imgLogoCorp, imgLogoApp});
    // bottom() is the last pixel inside the logo, hence the 1 before the gap of 10: a logo at 40
    // with a height of 60 ends at 99, and the row starts at 110.
    const int nUserBottom = PlaceFieldRow(rowUserName, imgLogoApp->geometry().bottom() + 1 + 10, 14, 22);
    const int nPasswordBottom = PlaceFieldRow(rowPassword, nUserBottom + 25, 18, 22);
    const int nHostBottom = PlaceFieldRow(rowProxy, nPasswordBottom + 25, 11, 26);
    // The four parts are shown or hidden together, because the login click asks only the list
    // whether the row is there.
    for (QWidget *control : {static_cast<QWidget *>(rowProxy.caption), static_cast<QWidget *>(rowProxy.left),
                             static_cast<QWidget *>(rowProxy.right), static_cast<QWidget *>(cboProxy)})
        control->setVisible(bHostRow);

    CentreHorizontally(pnlLogin, (bHostRow ? nHostBottom : nPasswordBottom) + 25);
    const int nLinksTop = pnlLogin->geometry().bottom() + 1 + 10;
    lblForgotPassword->adjustSize();
    lblChangePassword->adjustSize();
    lblForgotPassword->move(pnlLogin->x() + 1, nLinksTop);
    // The right end is held 35 pixels from the window's edge, which needs the width adjustSize has
    // just fitted to the current text.
    lblChangePassword->move(nWindowWidth - 35 - lblChangePassword->width(), nLinksTop);
}

// Measures from the window's current height, so it must run again after each resize. The version
// sits above the about text: with that text at 500 and 20 high, the version starts at 477.
void TfrmLogin::LayoutFooter()
{
    PlaceAbout(lblAbout, height());
    lblVersion->adjustSize();
    // adjustSize gives the height; the width is then stretched across the window so that a version
    // of any length stays centred.
    lblVersion->resize(nWindowWidth - 20, lblVersion->height());
    CentreHorizontally(lblVersion, lblAbout->y() - lblAbout->height() - 3);
}

#include "moc_frmLogin.cpp"
