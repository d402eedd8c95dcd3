/*
 * Runs the download of a new setup file in a small window, from the first stage text to the stored
 * file. SetUpdate drives it in one call: it resets the state, downloads, fetches the published
 * digest, compares, and only then has the file kept. While the download runs, its reports come
 * back through Progress, and the cancel button or Esc reaches it through the download pointer. The
 * flag bCancelled carries the agent's decision back to SetUpdate, which reads it as soon as the
 * download returns. Failures are written to the log and end the call with false.
 */
#include "login/login/frmUpdate.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/login/UpdateDigest.h"
#include "login/login/UpdateDownload.h"
#include "login/login/UpdateTexts.h"
#include "login/windows/SmallWindowLook.h"
#include "login/windows/SmallWindowRows.h"
#include "platform/http/HttpClient.h"
#include "platform/ui/look/PaintedPause.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <tuple>

TfrmUpdate *frmUpdate = nullptr;

namespace T = untUpdateTexts;

namespace {

const QString sUpdateSender = QStringLiteral("TfrmUpdate.SetUpdate");

// 1024 * 1024 * 1024 is 1,073,741,824 bytes, the upper limit handed to the download.
constexpr qint64 nMaxSetupBytes = 1024LL * 1024 * 1024;
// The setup's published digest is a line of text.
constexpr int nDigestBoundMs = 10000;
// Each stage text stays a second on screen, the window answering meanwhile.
constexpr int nStagePauseMs = 1000;
constexpr int nUpdateWidth = 460;
constexpr int nUpdateHeight = 490;

// Returns false in every case, so that SetUpdate can log the reason and leave in one statement.
// The reason goes to the log only; the window's stage text stays as it was.
bool Failed(const QString &sWhy)
{
    WriteLog(sUpdateSender, LOG_TYPE_APP, LOG_LEVEL_ERROR,
             QStringLiteral("Error: ") + sWhy + QStringLiteral(" during SetUpdate Process."));
    return false;
}

void LogStep(const QString &sText)
{
    WriteLog(sUpdateSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE, sText);
}

QLabel *Separator(QWidget *parent, const char *sName)
{
    QLabel *line = SmallWindowLook::NewLabel(parent, sName);
    line->setStyleSheet(QStringLiteral("background: #e3e3e3;"));
    line->setFixedHeight(1);
    return line;
}

} // namespace

TfrmUpdate::TfrmUpdate(QWidget *parent) : SmallWindow(parent)
{
    SmallWindowLook::SetUpFrame(this, "frmUpdate",
                                QStringLiteral("#lblCurrentVersionDesc, #lblCurrentVersionValue, #lblProgressInfo "
                                               "{ color: #777777; font-size: 13px; }"
                                               "#lblNewVersionDesc, #lblNewVersionValue "
                                               "{ color: #000000; font-weight: bold; font-size: 13px; }"
                                               "#lblModule { color: #000000; }"));
    imgLogoCorp = SmallWindowLook::NewLabel(this, "imgLogoCorp");
    imgLogoApp = SmallWindowLook::NewLabel(this, "imgLogoApp");
    imgLogoCorp->setAlignment(Qt::AlignCenter);
    imgLogoApp->setAlignment(Qt::AlignCenter);
    lblModule = SmallWindowRows::NewTitle(this);
    imgUpdateSeparator1 = Separator(this, "imgUpdateSeparator1");
    lblCurrentVersionDesc = SmallWindowLook::NewLabel(this, "lblCurrentVersionDesc");
    lblCurrentVersionValue = SmallWindowLook::NewLabel(this, "lblCurrentVersionValue");
    lblNewVersionDesc = SmallWindowLook::NewLabel(this, "lblNewVersionDesc");
    lblNewVersionValue = SmallWindowLook::NewLabel(this, "lblNewVersionValue");
    imgUpdateSeparator2 = Separator(this, "imgUpdateSeparator2");
    lblProgressInfo = SmallWindowLook::NewLabel(this, "lblProgressInfo");
    pgbUpdateProcess = new QProgressBar(this);
    pgbUpdateProcess->setObjectName(QStringLiteral("pgbUpdateProcess"));
    pgbUpdateProcess->setTextVisible(false);
    pgbUpdateProcess->setFixedHeight(12);
    pgbUpdateProcess->setStyleSheet(
        QStringLiteral("QProgressBar { background: %1; border: none; } QProgressBar::chunk { background: %2; }")
            .arg(SmallWindowLook::CssColour(MyThemeColors.nProgressBarBackground),
                 SmallWindowLook::CssColour(MyThemeColors.nProgressBarBar)));
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setStyleSheet(QStringLiteral("QPushButton { color: #777777; background: #ffffff; "
                                            "border: 1px solid #cccccc; border-radius: 3px; }"));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancelClick(); });
    lblAbout = SmallWindowRows::NewAbout(this);
    setFixedSize(nUpdateWidth, nUpdateHeight);
    // The logos and the title cover part of the window and receive the mouse events there, so they
    // are watched along with the window itself for dragging.
    for (QWidget *handle : {static_cast<QWidget *>(this), static_cast<QWidget *>(imgLogoCorp),
                            static_cast<QWidget *>(imgLogoApp), static_cast<QWidget *>(lblModule)})
        handle->installEventFilter(this);
    TValidate::SetWindowCustomImages(this);
    // Has to follow the creation of all widgets and setFixedSize: it ends in LayOut, which uses
    // each of them and measures from the window's width and height.
    SetWindowLanguage();
}

TfrmUpdate::~TfrmUpdate() = default;

// The texts are set before LayOut because it sizes the labels by their content; a caption changed
// afterwards would keep the old place and width.
void TfrmUpdate::SetWindowLanguage()
{
    setWindowTitle(Tr(untTranslate::PROGRAM_TITLE));
    lblModule->setText(Tr(T::MODULE));
    lblCurrentVersionDesc->setText(Tr(T::CURRENT_VERSION));
    lblNewVersionDesc->setText(Tr(T::NEW_VERSION));
    cmdCancel->setText(Tr(T::CANCEL));
    lblAbout->setText(SmallWindowRows::AboutText(nLanguage));
    SmallWindowRows::PaintLogos(imgLogoCorp, imgLogoApp);
    LayOut();
}

// Places the rows from top to bottom, each starting from the lower edge of the one above, so the
// order of the statements matters. QRect::bottom() is the last row inside the rectangle, hence the
// + 1: a logo at 35 with height 28 has bottom 62, and the next one starts at 62 + 1 + 25 = 88.
void TfrmUpdate::LayOut()
{
    using SmallWindowLook::CentreHorizontally;
    imgLogoCorp->resize(200, 28);
    CentreHorizontally(imgLogoCorp, 35);
    imgLogoApp->resize(240, 56);
    CentreHorizontally(imgLogoApp, imgLogoCorp->geometry().bottom() + 1 + 25);
    lblModule->adjustSize();
    CentreHorizontally(lblModule, imgLogoApp->geometry().bottom() + 1 + 15);
    imgUpdateSeparator1->setGeometry(0, lblModule->geometry().bottom() + 1 + 15, width(), 1);
    const int nCurrentTop = imgUpdateSeparator1->y() + 1 + 15;
    for (auto [desc, value, nTop] : {std::tuple{lblCurrentVersionDesc, lblCurrentVersionValue, nCurrentTop},
                                     std::tuple{lblNewVersionDesc, lblNewVersionValue, nCurrentTop + 30}}) {
        desc->adjustSize();
        desc->move(30, nTop);
        // The value right-aligned, as far from the right edge as its caption from the left.
        value->adjustSize();
        // With the window 460 wide and the caption at 30, a value 80 wide starts at 460 - 80 - 30
        // = 350 and ends 30 short of the right edge.
        value->move(width() - value->width() - desc->x(), nTop);
    }
    imgUpdateSeparator2->setGeometry(0, lblNewVersionValue->geometry().bottom() + 1 + 15, width(), 1);
    lblProgressInfo->adjustSize();
    lblProgressInfo->move(30, imgUpdateSeparator2->y() + 1 + 15);
    pgbUpdateProcess->setGeometry(30, lblProgressInfo->geometry().bottom() + 1 + 5, width() - 60,
                                  pgbUpdateProcess->height());
    // The button starts at 460 - 30 - 100 = 330, so its right edge lines up with that of the bar,
    // which starts at 30 and is 400 wide.
    cmdCancel->setGeometry(width() - 30 - 100, pgbUpdateProcess->geometry().bottom() + 1 + 20, 100, 30);
    SmallWindowRows::PlaceAbout(lblAbout, height());
}

void TfrmUpdate::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    SmallWindowLook::RoundCorners(this);
}

bool TfrmUpdate::eventFilter(QObject *watched, QEvent *event)
{
    SmallWindowLook::FollowDrag(MyWindowComponentInfo.MyWindowUpdateComponentInfo, this, event);
    return QDialog::eventFilter(watched, event);
}

// The label is resized with each text, since the stage texts differ in length and LayOut does not
// run again between them.
void TfrmUpdate::Stage(const QString &sText)
{
    lblProgressInfo->setText(sText);
    lblProgressInfo->adjustSize();
}

void TfrmUpdate::Progress(qint64 nReceived, qint64 nTotal)
{
    // The first report of a run writes the log line and sets the flag; SetUpdate clears it, so
    // each run logs its start once.
    if (!bStarted) {
        bStarted = true;
        WriteLog(QStringLiteral("TfrmUpdate.webHttpDownloadWorkBegin"), LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
                 QStringLiteral("Download started!"));
    }
    // A report that arrives after the cancel must not replace the cancelling text with a
    // percentage.
    if (bCancelled)
        return;
    // A size the server announced gives the percentage; a chunked answer
    // keeps the stage text, and the bar only shows that work goes on.
    if (nTotal > 0) {
        // Multiplying before the integer division keeps the fraction: 300 of 1200 bytes gives
        // 30000 / 1200 = 25%, and the bar 300000 / 1200 = 250 of 1000. The result is rounded down,
        // so 100% appears only once the whole size has arrived.
        Stage(QStringLiteral("Download (") + QString::number(nReceived * 100 / nTotal) + QStringLiteral("%)"));
        pgbUpdateProcess->setRange(0, 1000);
        pgbUpdateProcess->setValue(static_cast<int>(nReceived * 1000 / nTotal));
    } else {
        // A range of 0 to 0 puts QProgressBar into its busy display, without a position.
        pgbUpdateProcess->setRange(0, 0);
    }
}

// False stands for a cancel as well as for a failure; only a failure writes an error to the log.
// The window is still shown when the call returns, whatever the result.
bool TfrmUpdate::SetUpdate(const QString &sCurrentVersion, const QString &sNewVersion, const QString &sSourceURL,
                           const QString &sDestFile)
{
    try {
        LogStep(QStringLiteral("Update process started!"));
        // The window object can serve several runs, so flags and path left by an earlier one are
        // cleared before anything else reads them.
        bCancelled = false;
        bStarted = false;
        sGlobalDestFile.clear();
        cmdCancel->setEnabled(true);
        lblCurrentVersionValue->setText(sCurrentVersion);
        lblNewVersionValue->setText(sNewVersion);
        // Comes after the two version texts because LayOut aligns the values to the right by their
        // measured width.
        SetWindowLanguage();
        Stage(Tr(T::STARTING));
        pgbUpdateProcess->setRange(0, 1000);
        pgbUpdateProcess->setValue(0);
        show();
        raise();
        // Nothing runs during the pause: a cancel pressed meanwhile is taken
        // as the download starts, which it ends at once.
        PaintedPause(nStagePauseMs);

        sGlobalDestFile = sDestFile;
        UpdateDownload running;
        // The object lives on this stack frame; the pointer lets cmdCancelClick reach it while Run
        // is at work, and is cleared right after so that no later click uses it.
        download = &running;
        running.OnProgress = [this](qint64 nReceived, qint64 nTotal) { Progress(nReceived, nTotal); };
        LogStep(QStringLiteral("Before Get(") + sSourceURL + QLatin1Char(')'));
        QString sError;
        const bool bReceived = running.Run(sSourceURL, sDestFile, nMaxSetupBytes, sError);
        LogStep(QStringLiteral("After Get(") + sSourceURL + QLatin1Char(')'));
        download = nullptr;
        // From here on neither the button nor Esc has an effect, as cmdCancelClick returns at once
        // when the button is disabled. The digest check and the storing therefore run to their
        // end.
        cmdCancel->setEnabled(false);
        // Tested before bReceived, so that a download the agent ended is not logged as a failed
        // one.
        if (bCancelled)
            return false;
        if (!bReceived)
            return Failed(QStringLiteral("the setup file could not be downloaded (") + sError + QLatin1Char(')'));

        HttpRequest digestRequest;
        digestRequest.url = QUrl(UpdateDigest::DigestAddress(sSourceURL));
        digestRequest.bFollowRedirects = true;
        digestRequest.nMaxBytes = 4096;
        // A few bytes: a server that trickles them does not hold the window.
        digestRequest.nTimeoutMs = nDigestBoundMs;
        digestRequest.nTotalTimeoutMs = nDigestBoundMs;
        const HttpResponse digest = HttpClient::Get(digestRequest);
        // Both conditions are needed: a completed exchange may still carry an error page, whose
        // body is no digest.
        if (!digest.bCompleted || digest.nStatus != 200)
            return Failed(QStringLiteral("the setup file's digest could not be downloaded"));
        // Has to precede Keep, the step that stores the file: on a mismatch the method leaves
        // without reaching it.
        if (!UpdateDigest::MatchesDigest(running.Sha256(), digest.body))
            return Failed(QStringLiteral("the setup file does not match its published SHA-256 digest; it was not kept"));

        Stage(Tr(T::SAVING));
        PaintedPause(nStagePauseMs);
        LogStep(QStringLiteral("SaveToFile Get(") + sDestFile + QLatin1Char(')'));
        if (!running.Keep(sError))
            return Failed(QStringLiteral("the setup file could not be stored as ") + sDestFile + QStringLiteral(": ") +
                          sError);
        LogStep(QStringLiteral("SaveToFile Get(") + sDestFile + QLatin1Char(')'));
        Stage(Tr(T::STARTING_SETUP));
        // The setup is not launched here; the window announces it, and the caller learns from the
        // true result that the file is in place.
        PaintedPause(nStagePauseMs);
        return true;
    } catch (const std::exception &e) {
        // The object the pointer refers to is already destroyed when this handler runs, so a later
        // cancel must find null.
        download = nullptr;
        return Failed(QString::fromUtf8(e.what()));
    }
}

void TfrmUpdate::cmdCancelClick()
{
    // Esc arrives here through reject even while the button is disabled, so the button's state is
    // tested and not taken for granted.
    if (!cmdCancel->isEnabled())
        return;
    WriteLog(QStringLiteral("TfrmUpdate.cmdCancelClick"), LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
             QStringLiteral("User canceled!"));
    // Disabled before the pause at the end, during which the window still answers: a second Esc
    // then returns at once.
    cmdCancel->setEnabled(false);
    // Set before Abort, so that SetUpdate finds the cancel when Run returns and Progress leaves
    // the text alone.
    bCancelled = true;
    Stage(Tr(T::CANCELLING));
    if (download)
        download->Abort();
    if (!sGlobalDestFile.isEmpty())
        QFile::remove(sGlobalDestFile);
    PaintedPause(nStagePauseMs);
}

// QDialog::reject is not called, as it would hide the window; the dialog stays open while
// SetUpdate winds up.
void TfrmUpdate::reject()
{
    cmdCancelClick();
}
