/*
 * Builds the login window in code, fills in its texts and host list, and computes its geometry.
 * The constructor prepares the frame and FormCreate does the rest: controls first, then custom
 * images, then SetWindowLanguage, which needs both. The rows are stacked downwards from the logo
 * and the footer upwards from the bottom edge, so the window must have its final height before
 * LayoutFooter runs. Start parameters are applied last, once the host list is filled, and start
 * the timer for the automatic login.
 */
#include "login/frmLogin.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "login/LoginHostList.h"
#include "login/LoginTexts.h"
#include "login/LoginWindowArt.h"
#include "login/SmallWindowLook.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>

TfrmLogin *frmLogin = nullptr;

namespace {

using namespace untTranslateLogin;

constexpr int nWindowWidth = 460;
constexpr int nHeightOneHost = 550;
// The host row adds a gap of 25, a label of 18, a space of 5 and a field of 48, together 96
// pixels, which the extra 100 make room for.
constexpr int nHeightSeveralHosts = 650;
// Centred in the window, this width leaves 33 pixels on each side. It must stay even, as each
// field is painted in two halves of 197.
constexpr int nButtonWidth = 394;
constexpr int nButtonHeight = 51;
constexpr int nFieldHeight = 48;
constexpr int nLabelHeight = 18;

using SmallWindowLook::CentreHorizontally;
using SmallWindowLook::NewLabel;

} // namespace

TfrmLogin::TfrmLogin(QWidget *parent) : QDialog(parent)
{
    SmallWindowLook::SetUpFrame(this, "frmLogin");
    FormCreate();
}

// Creates the controls without placing them; LayoutRows and LayoutFooter do that. Each has the
// window or a panel in it as parent, so Qt deletes them with the window.
void TfrmLogin::BuildControls()
{
    const SmallWindowLook::HeaderImages header = SmallWindowLook::NewHeader(this);
    imgClose = header.imgClose;
    imgLogoCorp = header.imgLogoCorp;
    imgLogoApp = header.imgLogoApp;

    // Builds the caption and the painted background of one input row. The label pointers come in
    // by reference, so the lambda fills the window's own members.
    const auto fieldRow = [this](const char *sLabel, const char *sLeft, const char *sRight, QLabel *&label,
                                 QLabel *&left, QLabel *&right, LoginWindowArt::FieldGlyph glyph) {
        label = NewLabel(this, sLabel);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("font-weight: bold; letter-spacing: 1px;"));
        left = NewLabel(this, sLeft);
        right = NewLabel(this, sRight);
        left->setPixmap(LoginWindowArt::FieldHalf(true, glyph, nButtonWidth / 2, nFieldHeight));
        right->setPixmap(LoginWindowArt::FieldHalf(false, glyph, nButtonWidth / 2, nFieldHeight));
        left->resize(nButtonWidth / 2, nFieldHeight);
        right->resize(nButtonWidth / 2, nFieldHeight);
    };
    fieldRow("lblUserName", "imgUserName1", "imgUserName2", lblUserName, imgUserName1, imgUserName2,
             LoginWindowArt::FieldGlyph::User);
    fieldRow("lblPassword", "imgPassword1", "imgPassword2", lblPassword, imgPassword1, imgPassword2,
             LoginWindowArt::FieldGlyph::Password);
    fieldRow("lblProxy", "imgProxy1", "imgProxy2", lblProxy, imgProxy1, imgProxy2, LoginWindowArt::FieldGlyph::Host);

    // The inputs are created after the field images, because later siblings are stacked on top; in
    // the other order the images would cover them.
    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cboProxy = new QComboBox(this);
    cboProxy->setObjectName(QStringLiteral("cboProxy"));
    // Without border and background the combo box lets the painted field show through.
    cboProxy->setStyleSheet(QStringLiteral("QComboBox { border: none; background: transparent; font-size: 14px; }"));

    pnlLogin = NewLabel(this, "pnlLogin");
    pnlLogin->setAlignment(Qt::AlignCenter);
    pnlLogin->resize(nButtonWidth, nButtonHeight);
    pnlLogin->setCursor(Qt::PointingHandCursor);
    lblForgotPassword = NewLabel(this, "lblForgotPassword");
    lblChangePassword = NewLabel(this, "lblChangePassword");
    for (QLabel *link : {lblForgotPassword, lblChangePassword})
        link->setCursor(Qt::PointingHandCursor);

    // The bar and the log are children of this panel, so hiding or showing the panel covers both.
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
    lblAbout = NewLabel(this, "lblAbout");
    lblAbout->setAlignment(Qt::AlignCenter);
    for (QLabel *small : {lblVersion, lblAbout})
        small->setStyleSheet(QStringLiteral("color: #6b7684; font-size: 11px;"));

    // The timer is created stopped; FormCreate starts it only when the program was started with
    // login parameters.
    tmrAutoLogin = new QTimer(this);
    tmrAutoLogin->setObjectName(QStringLiteral("tmrAutoLogin"));
    tmrAutoLogin->setInterval(1000);
    connect(tmrAutoLogin, &QTimer::timeout, this, &TfrmLogin::tmrAutoLoginTimer);

    // Presses on these drag the window; the buttons and links act on them.
    for (QLabel *control : {lblUserName, lblPassword, lblProxy, imgUserName1, imgUserName2, imgPassword1,
                            imgPassword2, imgProxy1, imgProxy2, imgLogoCorp, imgLogoApp, lblVersion, lblAbout,
                            pnlLogin, lblForgotPassword, lblChangePassword, imgClose})
        control->installEventFilter(this);
    // A filter sees events before the control does, so what is typed or clicked in these boxes
    // passes through the window first.
    txtUserName->installEventFilter(this);
    txtPassword->installEventFilter(this);
}

void TfrmLogin::FormCreate()
{
    // A provisional height: SetWindowLanguage sets the final one when it knows whether the host
    // row is shown.
    resize(nWindowWidth, nHeightOneHost);
    BuildControls();
    // Must come before SetWindowLanguage, which tests whether the product logo already has an
    // image and otherwise draws both logos.
    TValidate::SetWindowCustomImages(this);
    SetWindowLanguage(TValidate::GetLanguage(1), TValidate::GetSkinDirectory(), TValidate::GetSkin(),
                      TValidate::GetStringResource());
    nProxyPos = -1;
    nProxySelected = -1;
    if (MyAppStartByParams.bStartByParams) {
        txtUserName->setText(MyAppStartByParams.sUsernameParam);
        txtPassword->setText(MyAppStartByParams.sPasswordParam);
        // An index past the end of the list selects nothing: with three hosts, 2 is taken and 3
        // becomes -1. The list must be filled by now, or even a good index would be refused.
        cboProxy->setCurrentIndex(MyAppStartByParams.nProxyParam < cboProxy->count() ? MyAppStartByParams.nProxyParam
                                                                                     : -1);
        // The login is left to the timer, one interval later, so the constructor can finish first.
        tmrAutoLogin->start();
    }
}

// Writes everything that depends on language, theme or host list, then lays the window out again.
// A standard exception is logged and answered with false, and the steps done before it stay in
// effect.
bool TfrmLogin::SetWindowLanguage(int nLanguageIndex, const QString &, const QString &,
                                  const QString &sStringResource)
{
    try {
        // Hides QObject::tr inside this function; the texts come from the language triples and not
        // from Qt's translation files.
        const auto tr = [nLanguageIndex](const TTextTriple &text) { return TextIn(text, nLanguageIndex); };
        setWindowTitle(sStringResource);
        pnlProgressLog->hide();

        // Cleared first, so that a repeated call does not list the hosts twice.
        cboProxy->clear();
        cboProxy->addItems(LoginHostList::Read());
        bSeveralHosts = LoginHostList::HasSeveral();

        lblUserName->setText(tr(CAPTION_USER));
        lblPassword->setText(tr(CAPTION_PASSWORD));
        lblProxy->setText(tr(CAPTION_PROXY));
        pnlLogin->setText(tr(CAPTION_ENTER).toUpper());
        lblForgotPassword->setText(tr(CAPTION_FORGOT));
        lblChangePassword->setText(tr(CAPTION_CHANGE));
        cboProxy->setPlaceholderText(tr(CAPTION_SELECT));
        const QString sVersion =
            TUtil::GetFileVersionInfo(QCoreApplication::applicationFilePath()).ProductVersion;
        lblVersion->setText(QStringLiteral("v. ") + sVersion);
        // With custom images the corporate name goes on a line of its own above the product text,
        // so the label is two lines high. LayoutFooter measures it afterwards.
        lblAbout->setText(MyAppInfo.bCustomImages
                              ? MyConfigInfo.sCorporateName + QLatin1Char('\n') + tr(CAPTION_ABOUT) +
                                    QStringLiteral("Quorvel")
                              : tr(CAPTION_ABOUT) + QStringLiteral("Quorvel"));
        // The drawn logos are used without custom images, and also when these are enabled but left
        // the product logo empty. Both are replaced together, even if the corporate one had an
        // image.
        if (!MyAppInfo.bCustomImages || imgLogoApp->pixmap().isNull()) {
            imgLogoApp->setPixmap(LoginWindowArt::ProductLogo());
            imgLogoCorp->setPixmap(LoginWindowArt::CorporateLogo(MyConfigInfo.sCorporateName));
        }
        // Gives the button its look without the pointer over it, as no mouse event has set one
        // yet.
        SetHover(pnlLogin, false);
        pgbLoginProcess->setStyleSheet(
            QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 3px; }"
                           "QProgressBar::chunk { background: %2; border-radius: 3px; }")
                .arg(SmallWindowLook::CssColour(MyThemeColors.nProgressBarBackground),
                     SmallWindowLook::CssColour(MyThemeColors.nProgressBarBar)));
        for (QLabel *link : {lblForgotPassword, lblChangePassword})
            SetHover(link, false);

        // The captions and logos must be set by now, since the rows start below the product logo
        // and the links are sized to their text.
        LayoutRows(bSeveralHosts);
        if (bSeveralHosts) {
            cboProxy->setCurrentIndex(0);
            // The agent picks the host: the prompt stands until then.
            cboProxy->setCurrentIndex(-1);
            resize(nWindowWidth, nHeightSeveralHosts);
        } else {
            resize(nWindowWidth, nHeightOneHost);
        }
        // Comes after both resizes because the footer is measured from the window's current
        // height.
        LayoutFooter();
        return true;
    } catch (const std::exception &e) {
        WriteLog(QStringLiteral("TfrmLogin.SetWindowLanguage"), LOG_TYPE_APP, LOG_LEVEL_ERROR,
                 QStringLiteral("Error: ") + QString::fromUtf8(e.what()) +
                     QStringLiteral(" during SetWindowLanguage Process."));
        return false;
    }
}

// Only records the host as the default database address; no connection is opened here.
void TfrmLogin::SetProxy(const QString &sProxy)
{
    MyConfigInfo.sDatabaseIPDefault = sProxy;
}

// Stacks header, rows, button and links from top to bottom, each placed from the bottom of the one
// before.
void TfrmLogin::LayoutRows(bool bHostRow)
{
    SmallWindowLook::LayoutHeader({imgClose, imgLogoCorp, imgLogoApp});

    const int nFieldLeft = (nWindowWidth - nButtonWidth) / 2;
    // Places one row and returns the y just below its field. With its top at 200, the images start
    // at 223 and the row ends at 271.
    const auto placeRow = [&](QLabel *label, QLabel *left, QLabel *right, QWidget *edit, int nTop, int nEditOffset,
                              int nEditHeight) {
        label->resize(nButtonWidth, nLabelHeight);
        CentreHorizontally(label, nTop);
        const int nImagesTop = nTop + nLabelHeight + 5;
        left->move(nFieldLeft, nImagesTop);
        right->move(nFieldLeft + left->width(), nImagesTop);
        // The input starts 60 pixels into the field, clear of the glyph, and ends 35 before the
        // window's edge: from x 93 to 425, 332 wide.
        edit->setGeometry(nFieldLeft + 60, nImagesTop + nEditOffset, nWindowWidth - 35 - (nFieldLeft + 60),
                          nEditHeight);
        return nImagesTop + nFieldHeight;
    };
    // QRect::bottom() is the last row inside the rectangle, hence the 1 before the gap of 10.
    const int nUserBottom = placeRow(lblUserName, imgUserName1, imgUserName2, txtUserName,
                                     imgLogoApp->geometry().bottom() + 1 + 10, 14, 22);
    const int nPasswordBottom =
        placeRow(lblPassword, imgPassword1, imgPassword2, txtPassword, nUserBottom + 25, 14, 22);
    // The host row is placed even when it stays hidden; its 26-pixel combo box sits at 11, centred
    // in the 48 of the field.
    const int nHostBottom = placeRow(lblProxy, imgProxy1, imgProxy2, cboProxy, nPasswordBottom + 25, 11, 26);
    for (QWidget *control : {static_cast<QWidget *>(lblProxy), static_cast<QWidget *>(imgProxy1),
                             static_cast<QWidget *>(imgProxy2), static_cast<QWidget *>(cboProxy)})
        control->setVisible(bHostRow);

    // Without the host row the button moves up under the password, 96 pixels higher.
    CentreHorizontally(pnlLogin, (bHostRow ? nHostBottom : nPasswordBottom) + 25);
    const int nLinksTop = pnlLogin->geometry().bottom() + 1 + 10;
    // The links take the size of their translated text first, because the right one is placed by
    // its width so that it ends at x 425, level with the inputs.
    lblForgotPassword->adjustSize();
    lblChangePassword->adjustSize();
    lblForgotPassword->move(pnlLogin->x() + 1, nLinksTop);
    lblChangePassword->move(nWindowWidth - 35 - lblChangePassword->width(), nLinksTop);
}

// Works upwards from the bottom edge: the product text is placed first and the version is set
// above it.
void TfrmLogin::LayoutFooter()
{
    lblAbout->adjustSize();
    // adjustSize() finds the height for one or two lines; the width is then opened to 440 so that
    // the label's own centring applies across the window.
    lblAbout->resize(nWindowWidth - 20, lblAbout->height());
    const int nMargin = MyAppInfo.bCustomImages ? 10 : 20;
    CentreHorizontally(lblAbout, height() - nMargin - lblAbout->height());
    lblVersion->adjustSize();
    lblVersion->resize(nWindowWidth - 20, lblVersion->height());
    CentreHorizontally(lblVersion, lblAbout->y() - lblAbout->height() - 3);
}
