/*
 * Builds the keypad from a table of keys and sends a clicked key's character through
 * ValidateTelephony, while the pointer or ShowKey switches a key between its two pictures. Erasing
 * takes another path: Clear stores the direction in the hidden image's "Tag" property and emits
 * its click, then ClearClick reads the tag, edits the stored digits and writes them back to the
 * number box. The looks and the erasing both consult the shared panel record in
 * MyWindowComponentInfo.
 */
#include "telephony/tab/TelephonyDialPad.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "platform/ui/input/ActionClicks.h"
#include "platform/ui/look/IndexedImage.h"
#include "core/util/NumberEditing.h"
#include "telephony/tab/TelephonyPadImages.h"
#include "telephony/tab/TelephonyTabTexts.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace {

struct TKey {
    const char *name;
    int nLeft;
    int nTop;
    int nWidth;
    int nHeight;
    const char *sSends;
};

// Columns start at 0, 74 and 146 and rows at 0, 48, 95 and 143, so neighbouring keys touch without
// a gap; changing one width or height means moving the keys after it.
constexpr TKey vKeys[] = {
    {"imgTelephonyDPD1", 0, 0, 74, 48, "1"},      {"imgTelephonyDPD2", 74, 0, 72, 48, "2"},
    {"imgTelephonyDPD3", 146, 0, 73, 48, "3"},    {"imgTelephonyDPD4", 0, 48, 74, 47, "4"},
    {"imgTelephonyDPD5", 74, 48, 72, 47, "5"},    {"imgTelephonyDPD6", 146, 48, 73, 47, "6"},
    {"imgTelephonyDPD7", 0, 95, 74, 48, "7"},     {"imgTelephonyDPD8", 74, 95, 72, 48, "8"},
    {"imgTelephonyDPD9", 146, 95, 73, 48, "9"},   {"imgTelephonyDPDStar", 0, 143, 74, 48, "*"},
    {"imgTelephonyDPD0", 74, 143, 72, 48, "0"},   {"imgTelephonyDPDPoundKey", 146, 143, 73, 48, "#"},
};

// Runs a handler body under the name it is logged by; "imgTelephonyDPD5" is reported as
// "TfrmPrincipal.imgTelephonyDPD5".
bool GuardedDialPadHandler(const char *sHandler, const std::function<bool()> &body)
{
    const QString sName = QString::fromLatin1(sHandler);
    return guarded(QStringLiteral("TfrmPrincipal.") + sName, LOG_TYPE_APP, duringProcess(sName), false, body);
}

} // namespace

TelephonyDialPad::TelephonyDialPad(QWidget *parent, QComboBox *numberBox)
    : QWidget(parent), cboTelephonyNumber(numberBox)
{
    setObjectName(QStringLiteral("pnlTelephonyDialPad"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC9, 0xC9, 0xC9));
    setPalette(palette);
    setFixedSize(220, 190);
    for (const TKey &key : vKeys) {
        auto *image = new IndexedImage(this);
        image->setObjectName(QString::fromLatin1(key.name));
        image->SetImages(DialPadKeyImages(QString::fromLatin1(key.sSends), key.nWidth, key.nHeight));
        image->SetImageIndex(0);
        image->setGeometry(key.nLeft, key.nTop, key.nWidth, key.nHeight);
        // Enter and Leave reach the panel through this filter, which is how a key changes its look
        // under the pointer.
        image->installEventFilter(this);
        // A keypad counts every tap, however quick: "55" is two presses, not a double click.
        ActionClicks::CountEveryPress(image);
        // Copied into the lambda, as the click comes long after this loop has ended; the name can
        // stay a plain pointer because it points to a string literal.
        const QString sSends = QString::fromLatin1(key.sSends);
        connect(image, &IndexedImage::clicked, this, [sSends, name = key.name] {
            GuardedDialPadHandler(name, [&] { return ValidateTelephony->SendDigit(sSends); });
        });
    }
    imgTelephonyDPClear = new IndexedImage(this);
    imgTelephonyDPClear->setObjectName(QStringLiteral("imgTelephonyDPClear"));
    imgTelephonyDPClear->setProperty("Tag", 0);
    imgTelephonyDPClear->hide();
    connect(imgTelephonyDPClear, &IndexedImage::clicked, this, [this] { ClearClick(); });
    hide();
}

// A key under the pointer looks pressed.
bool TelephonyDialPad::eventFilter(QObject *watched, QEvent *event)
{
    // The cast gives null for an object that is not an image, and ShowLook ignores null. The event
    // is passed on afterwards, so the key still handles it itself.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        ShowLook(qobject_cast<IndexedImage *>(watched), event->type() == QEvent::Enter);
    return QWidget::eventFilter(watched, event);
}

// Keys keep their look while the tab is blocked.
void TelephonyDialPad::ShowLook(IndexedImage *key, bool bPressed)
{
    if (key && !MyWindowComponentInfo.MyPanelTelephonyInfo.bDialPadBlocked)
        key->SetImageIndex(bPressed ? 1 : 0);
}

void TelephonyDialPad::ShowKey(QChar cKey, bool bPressed)
{
    // A character without a key in the table changes nothing.
    for (const TKey &key : vKeys)
        if (QLatin1Char(key.sSends[0]) == cKey)
            ShowLook(findChild<IndexedImage *>(QString::fromLatin1(key.name)), bPressed);
}

void TelephonyDialPad::Clear(int nTag)
{
    // The tag has to be set before the click is emitted, because ClearClick runs within the emit
    // and reads it there.
    imgTelephonyDPClear->setProperty("Tag", nTag);
    emit imgTelephonyDPClear->clicked();
}

void TelephonyDialPad::ClearClick()
{
    GuardedDialPadHandler("imgTelephonyDPClearClick", [&] {
        TWindowControlComponentInfo &panel = MyWindowComponentInfo.MyPanelTelephonyInfo;
        QLineEdit *edit = cboTelephonyNumber->lineEdit();
        // When the box did not have the focus, the caret goes to the end without a selection, so
        // Backspace takes the last digit. A box already in use keeps the caret and selection the
        // user made.
        if (!panel.bDialPadBlocked && !panel.bIsFocusedcboNumber && cboTelephonyNumber->isVisible()) {
            cboTelephonyNumber->setFocus();
            edit->end(false);
        }
        const int nTag = imgTelephonyDPClear->property("Tag").toInt();
        // Reset before the early return below, so a Delete counts for one click and the next plain
        // click is a Backspace again.
        imgTelephonyDPClear->setProperty("Tag", 0);
        // The prompt is text in the box but not a number, so there is nothing to erase from it.
        if (cboTelephonyNumber->currentText() == Tr(untTelephonyTabTexts::NUMBER_PROMPT) || (nTag != 0 && nTag != 1))
            return true;
        const int nCaret = edit->cursorPosition();
        // The caret and selection come from the box but the text from sDigits, so the positions
        // fit only while both hold the same characters.
        const NumberEditing::TEdit result = NumberEditing::Delete(panel.sDigits, nCaret, edit->selectionStart(),
                                                                  int(edit->selectedText().size()), nTag == 1);
        panel.sDigits = result.sText;
        cboTelephonyNumber->setEditText(panel.sDigits.isEmpty() ? Tr(untTelephonyTabTexts::NUMBER_PROMPT)
                                                                : panel.sDigits);
        // Setting the edit text moves the caret to the end, so the position worked out by the
        // deletion is put back after it.
        if (nCaret > 0)
            edit->setCursorPosition(result.nCaret);
        return true;
    });
}
