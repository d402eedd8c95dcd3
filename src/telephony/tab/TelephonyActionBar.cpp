/*
 * Builds a row of call buttons around an editable number box and repositions them on request. The
 * constructor makes a button for each entry of vButtons through AddImage, which stores it in the
 * images map under its object name. Later steps find buttons by that name without a null check, so
 * the names must match the table exactly. SetWindowLanguage replaces the designed positions with
 * ones measured from the go-back panel, while resizeEvent alone keeps the settings button at the
 * right edge.
 */
#include "telephony/tab/TelephonyActionBar.h"

#include "core/util/NumberEditing.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/tab/TelephonyImages.h"
#include "ui/texts/LayoutRules.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr int nBarHeight = 44;
constexpr int nIconWidth = 44;
// Three pixels taller than the bar, so the bar clips the bottom of each picture; at the top of -1
// set by SetWindowLanguage, one pixel is lost above and two below.
constexpr int nIconHeight = 47;
constexpr int nNumberLeft = 533;
constexpr int nNumberWidth = 190;
// The main window's go-back button lies over the bar's left end; the designed
// positions start after it.
constexpr int nGoBackWidth = 37;

// nLeft is counted from the right edge of the go-back button: the dial pad's 728 is the number
// box's 533 + 190 plus a gap of 5, and lands at 37 + 728 = 765 in the bar. nImage is a key into
// the map from TelephonyActionImages.
struct TActionButton {
    const char *name;
    int nLeft;
    int nImage;
};

// Designed positions and the picture each shows before login.
constexpr TActionButton vButtons[] = {
    {"imgTelephonyAutoAnswer", 0, 0},         {"imgTelephonyDND", 44, 2},
    {"imgTelephonyHold", 88, 4},              {"imgTelephonyRecord", 132, 6},
    {"imgTelephonyBlindTransfer", 176, 8},    {"imgTelephonyAttendedTransfer", 220, 11},
    {"imgTelephonySwappedTransfer", 264, 14}, {"imgTelephonyConference", 308, 17},
    {"imgTelephonySpy", 352, 159},            {"imgTelephonyVoiceMail", 396, 20},
    {"imgTelephonyAudioControl", 440, 22},    {"imgTelephonyRoute", 484, 25},
    {"imgTelephonyDialPad", 728, 28},         {"imgTelephonyDialHangup", 772, 31},
    {"imgTelephonyMicMute", 817, 138},        {"imgTelephonyConfig", 950, 73},
};

} // namespace

TelephonyActionBar::TelephonyActionBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlTelephonyActions"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xE9, 0xE9, 0xEA));
    setPalette(palette);

    const QMap<int, QPixmap> pictures = TelephonyActionImages();
    for (const TActionButton &button : vButtons)
        AddImage(button.name, button.nLeft, button.nImage, pictures);
    // The line state shows the microphone button only in a call, and enables the others.
    images.value(QStringLiteral("imgTelephonyMicMute"))->hide();
    images.value(QStringLiteral("imgTelephonyMicMute"))->setEnabled(true);

    cboTelephonyNumber = new QComboBox(this);
    cboTelephonyNumber->setObjectName(QStringLiteral("cboTelephonyNumber"));
    cboTelephonyNumber->setEditable(true);
    // An editable combo box comes with a completer that would fill in numbers as the agent types.
    cboTelephonyNumber->setCompleter(nullptr);
    cboTelephonyNumber->setMaxVisibleItems(10);
    cboTelephonyNumber->lineEdit()->setMaxLength(NumberEditing::nLongestNumber);
    cboTelephonyNumber->setContextMenuPolicy(Qt::NoContextMenu);
    // The line edit inside the box has its own context menu, so switching off the combo box's menu
    // is not enough.
    cboTelephonyNumber->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    cboTelephonyNumber->setFont(QFont(QStringLiteral("Open Sans"), 10));
    cboTelephonyNumber->setGeometry(nGoBackWidth + nNumberLeft, 9, nNumberWidth, 26);
    setFixedHeight(nBarHeight);
}

IndexedImage *TelephonyActionBar::AddImage(const char *name, int nLeft, int nImage,
                                           const QMap<int, QPixmap> &pictures)
{
    auto *image = new IndexedImage(this);
    image->setObjectName(QString::fromLatin1(name));
    image->SetImages(pictures);
    image->SetImageIndex(nImage);
    image->setGeometry(nGoBackWidth + nLeft, 0, nIconWidth, nIconHeight);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Every button starts disabled here; the constructor makes its one exception afterwards, by
    // name.
    image->setEnabled(false);
    images.insert(image->objectName(), image);
    return image;
}

void TelephonyActionBar::SetWindowLanguage(int nGoBackPanelWidth, int nWindowWidth)
{
    // One row from the go-back panel's right edge, one icon width apart.
    IndexedImage *first = images.value(QStringLiteral("imgTelephonyAutoAnswer"));
    // All buttons get the same width in AddImage, so the first one's width serves as the step for
    // the row.
    const int nStep = first->width();
    int nLeft = nGoBackPanelWidth;
    for (const char *name : {"imgTelephonyAutoAnswer", "imgTelephonyDND", "imgTelephonyHold", "imgTelephonyRecord",
                             "imgTelephonyBlindTransfer", "imgTelephonyAttendedTransfer", "imgTelephonySwappedTransfer",
                             "imgTelephonyConference", "imgTelephonySpy", "imgTelephonyVoiceMail",
                             "imgTelephonyAudioControl", "imgTelephonyRoute"}) {
        images.value(QString::fromLatin1(name))->move(nLeft, -1);
        nLeft += nStep;
    }
    IndexedImage *dialPad = images.value(QStringLiteral("imgTelephonyDialPad"));
    IndexedImage *dialHangup = images.value(QStringLiteral("imgTelephonyDialHangup"));
    IndexedImage *config = images.value(QStringLiteral("imgTelephonyConfig"));
    // Twelve buttons plus a gap of 5: with a go-back panel of 37 this is 37 + 12 * 44 + 5 = 570,
    // the same left edge the constructor gives the box.
    const int nBoxLeft = nGoBackPanelWidth + 12 * nStep + 5;
    // The prompt, with the box's frame and drop-down button around it.
    const int nPromptWidth =
        cboTelephonyNumber->fontMetrics().horizontalAdvance(cboTelephonyNumber->currentText()) + 40;
    const int nBoxWidth = LayoutRules::NumberBoxWidth(nWindowWidth, width(), nBoxLeft, dialPad->width(),
                                                      dialHangup->width(), config->width(), nPromptWidth);
    cboTelephonyNumber->setGeometry(nBoxLeft, 9, nBoxWidth, cboTelephonyNumber->height());
    // Shows the start of a text that is longer than the box instead of its end.
    cboTelephonyNumber->lineEdit()->setCursorPosition(0);
    // QRect::right() is left + width - 1, so the 1 gives the true edge and the 5 is the gap: a box
    // at 570, 190 wide, puts the dial pad at 765.
    dialPad->move(cboTelephonyNumber->geometry().right() + 1 + 5, -1);
    dialHangup->move(dialPad->x() + nStep, -1);
    images.value(QStringLiteral("imgTelephonyMicMute"))->move(dialPad->x() + 2 * nStep, -1);
    // Placed but hidden, even if it was showing before the call, so whoever calls this during a
    // call has to show the button again.
    images.value(QStringLiteral("imgTelephonyMicMute"))->hide();
}

void TelephonyActionBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    IndexedImage *config = images.value(QStringLiteral("imgTelephonyConfig"));
    // Replaces the designed left of 950 from the first resize on; the button must already be in
    // the map by then.
    config->move(width() - config->width(), 0);
}
