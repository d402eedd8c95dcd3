/*
 * Lets the agent mute four sounds and set their volumes, one row for each TMuteKind. A moved bar
 * sends its position to ValidateTelephony; a clicked mute image asks ValidateTelephony to switch,
 * then reads the outcome back from MyAppControl.MyTelephonyInfo and redraws the row from it. That
 * record is the shared state, and the panel keeps no copy of the volumes or mutes. The order of
 * TMuteKind also indexes the rows, the positions in ShowVolumes and the handler names in
 * MuteClick, so a change to it must be made in each of them.
 */
#include "telephony/tab/TelephonyAudioControl.h"

#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/tab/TelephonyPadImages.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QSignalBlocker>
#include <QSlider>

namespace {

constexpr int nMicMuteImage = 138;
constexpr int nMicMutedImage = 139;

// Runs the body with false as the result on failure and the handler's name as the log entry, so an
// error in a click or a bar move does not leave the slot.
bool Guarded(const QString &sHandler, const std::function<bool()> &body)
{
    return guarded(QStringLiteral("TfrmPrincipal.") + sHandler, LOG_TYPE_APP, duringProcess(sHandler), false, body);
}

// Reads the record as it stands now, so MuteClick must call it after the switch and not before.
bool Muted(TMuteKind tKind)
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    switch (tKind) {
    case TMuteKind::Microphone: return tel.bInMicMute;
    case TMuteKind::Speaker: return tel.bInSpkMute;
    case TMuteKind::DTMF: return tel.bInDTMFMute;
    case TMuteKind::Ring: return tel.bInRingMute;
    }
    return false;
}

// A flat track with a thumb 19 pixels wide.
const QString sBarSheet = QStringLiteral(
    "QSlider::groove:horizontal { height: 4px; background: #8C8C8C; border-radius: 2px; }"
    "QSlider::handle:horizontal { width: 19px; margin: -8px 0; background: #F4F4F4; border: 1px solid #707070; "
    "border-radius: 3px; }"
    "QSlider::handle:horizontal:disabled { background: #D8D8D8; border-color: #A0A0A0; }");

} // namespace

TelephonyAudioControl::TelephonyAudioControl(QWidget *parent, IndexedImage *micMute)
    : QWidget(parent), imgTelephonyMicMute(micMute)
{
    setObjectName(QStringLiteral("pnlTelephonyAudioControl"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC9, 0xC9, 0xC9));
    setPalette(palette);
    setFixedSize(260, 245);
    // Rows lie 55 pixels apart. The last argument is the picture for sound on, and the next index
    // up is the muted one: the microphone uses 2 and 3, the ring 8 and 9. Indexes 0 and 1 are the
    // lower and raise pictures.
    AddRow(TMuteKind::Microphone, "Mic", 25, 2);
    AddRow(TMuteKind::Speaker, "Spk", 80, 4);
    AddRow(TMuteKind::DTMF, "DTMF", 135, 6);
    AddRow(TMuteKind::Ring, "Ring", 190, 8);
    // Needs the bars of all four rows, which AddRow has just made.
    ShowVolumes();
    hide();
}

void TelephonyAudioControl::AddRow(TMuteKind tKind, const char *sName, int nTop, int nImageOn)
{
    const QMap<int, QPixmap> pictures = AudioControlImages();
    const QString sRow = QString::fromLatin1(sName);
    const auto image = [&](const QString &sSuffix, int nLeft, int nIndex) {
        auto *picture = new IndexedImage(this);
        picture->setObjectName(QStringLiteral("imgTelephonyAC") + sRow + sSuffix);
        picture->SetImages(pictures);
        picture->SetImageIndex(nIndex);
        picture->setGeometry(nLeft, nTop, 26, 26);
        return picture;
    };
    TRow &row = rows[std::size_t(tKind)];
    row.nImageOn = nImageOn;
    row.image = image(QString(), 15, nImageOn);
    image(QStringLiteral("Down"), 45, 0);
    IndexedImage *up = image(QStringLiteral("Up"), 220, 1);
    row.bar = new QSlider(Qt::Horizontal, this);
    row.bar->setObjectName(QStringLiteral("barTelephonyAC") + sRow);
    row.bar->setRange(0, 10);
    // Together with the refused focus, a zero single step keeps arrow keys from changing a volume;
    // a page step moves it by one.
    row.bar->setSingleStep(0);
    row.bar->setPageStep(1);
    row.bar->setFocusPolicy(Qt::NoFocus);
    row.bar->setGeometry(70, nTop, 155, 25);
    row.bar->setStyleSheet(sBarSheet);
    // The bar's right end lies under its raise picture.
    up->raise();
    connect(row.image, &IndexedImage::clicked, this, [this, tKind] { MuteClick(tKind); });
    // The slot outlives AddRow, so it holds its own copies of the kind and the row name. For the
    // microphone the logged handler becomes "barTelephonyACMicChange".
    connect(row.bar, &QSlider::valueChanged, this, [tKind, sRow](int nPosition) {
        Guarded(QStringLiteral("barTelephonyAC") + sRow + QStringLiteral("Change"), [&] {
            switch (tKind) {
            case TMuteKind::Microphone: return ValidateTelephony->SetMicVol(nPosition);
            case TMuteKind::Speaker: return ValidateTelephony->SetSpkVol(nPosition);
            case TMuteKind::DTMF: return ValidateTelephony->SetDTMFVol(nPosition);
            case TMuteKind::Ring: return ValidateTelephony->SetRingVol(nPosition);
            }
            return false;
        });
    });
}

// Each bar shows the volume in use rather than a fixed middle position: a
// bar that showed 5 over a volume of 8 would mislead the agent.
void TelephonyAudioControl::ShowVolumes()
{
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    // A negative nRingVolPosition means that no position is set, and nRingVol is used: -1 with a
    // volume of 8 shows 8, while a position of 0 counts and shows 0.
    const int nRing = tel.nRingVolPosition >= 0 ? tel.nRingVolPosition : tel.nRingVol;
    const int vPositions[] = {tel.nMicVol, tel.nSpkVol, tel.nDTMFVol, nRing};
    for (std::size_t n = 0; n < rows.size(); ++n) {
        // Without the blocker, setValue would emit valueChanged and send the volume just read back
        // to ValidateTelephony. The slider also limits the value to its range, so 12 would show as
        // 10.
        const QSignalBlocker quiet(rows[n].bar);
        rows[n].bar->setValue(vPositions[n]);
    }
}

void TelephonyAudioControl::MuteClick(TMuteKind tKind)
{
    static const char *const vHandlers[] = {"imgTelephonyACMicClick", "imgTelephonyACSpkClick",
                                            "imgTelephonyACDTMFClick", "imgTelephonyACRingClick"};
    Guarded(QString::fromLatin1(vHandlers[std::size_t(tKind)]), [&] {
        switch (tKind) {
        case TMuteKind::Microphone: ValidateTelephony->SetMicMute(); break;
        case TMuteKind::Speaker: ValidateTelephony->SetSpkMute(); break;
        case TMuteKind::DTMF: ValidateTelephony->SetDTMFMute(); break;
        case TMuteKind::Ring: ValidateTelephony->SetRingMute(); break;
        }
        const TRow &row = rows[std::size_t(tKind)];
        // Taken from the record rather than assumed from the click, so a switch that did not take
        // effect leaves the row showing the real state. For DTMF, muted gives picture 6 + 1 = 7
        // and a disabled bar.
        const bool bMuted = Muted(tKind);
        row.image->SetImageIndex(row.nImageOn + (bMuted ? 1 : 0));
        row.bar->setEnabled(!bMuted);
        // The action bar's button repeats the microphone's state, and the panel also works without
        // one, as the pointer may be null.
        if (tKind == TMuteKind::Microphone && imgTelephonyMicMute)
            imgTelephonyMicMute->SetImageIndex(bMuted ? nMicMutedImage : nMicMuteImage);
        return true;
    });
}
