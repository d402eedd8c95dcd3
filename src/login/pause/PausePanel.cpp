/*
 * Paints the state of a pause onto the main window's widgets: images and hints, selector,
 * durations, panel colour and caption. The functions keep no state of their own; they fetch the
 * widgets through CurrentPauseWidgets at the moment of use, so a newly installed set takes effect
 * at once. The public functions build a look from the small setters above them. What they leave
 * untouched matters too: opening or cancelling a change keeps the durations, colour and caption
 * that ShowPaused set.
 */
#include "login/pause/PausePanel.h"

#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "login/pause/PauseTexts.h"
#include "login/pause/PauseTime.h"
#include "login/pause/PauseWidgets.h"
#include "platform/ui/controls/DroppedList.h"
#include "platform/ui/look/IndexedImage.h"

namespace {

// Images of the pause image list.
constexpr int nImagePause = 6;
constexpr int nImageUnpause = 7;
constexpr int nImageChange = 8;
constexpr int nImageCancelChange = 9;
constexpr int nImageConfirmChange = 10;

// Colours of the pause panel while paused or waiting for a scheduled pause.
const QColor clPaused(221, 39, 60);

const TPauseWidgets &Widgets()
{
    return CurrentPauseWidgets();
}

// Callers hide an image with index -1, an empty hint and bVisible false, so no stale hint stays
// behind.
void SetImage(IndexedImage *image, int nIndex, const QString &sHint, bool bVisible)
{
    if (!image)
        return;
    image->SetImageIndex(nIndex);
    image->setToolTip(sHint);
    image->setVisible(bVisible);
}

// The selector is read-only while a pause runs: nothing may be chosen then.
void SetSelectorEditable(bool bEditable)
{
    if (QComboBox *selector = Widgets().cboPause)
        selector->setEnabled(bEditable);
}

void SetDurations(const QString &sDuration, const QString &sMaximum)
{
    if (QLabel *label = Widgets().lblPauseDuration)
        label->setText(sDuration);
    if (QLabel *label = Widgets().lblPauseMaxDuration)
        label->setText(sMaximum);
}

// Besides the colours, this always enables the panel again, which lifts a lock such as the one
// EnterPauseFromUnpaused sets before calling pause control.
void SetPanel(bool bOwnColour)
{
    QWidget *panel = Widgets().pnlPauseInfo;
    if (!panel)
        return;
    // A child widget does not paint its own Window colour unless auto-fill is on, so the palette
    // alone would not show the pause colour.
    panel->setAutoFillBackground(bOwnColour);
    // Back to the colours the panel takes from its window; light text on the pause colour.
    QPalette palette = panel->parentWidget() ? panel->parentWidget()->palette() : QPalette();
    if (bOwnColour) {
        palette.setColor(QPalette::Window, clPaused);
        palette.setColor(QPalette::WindowText, Qt::white);
    }
    panel->setPalette(palette);
    panel->setEnabled(true);
}

void SetCaption(const QString &sCaption)
{
    if (QWidget *window = Widgets().frmPrincipal)
        window->setWindowTitle(sCaption);
}

void ShowPausedImages()
{
    SetImage(Widgets().imgPauseControl, nImageUnpause, Tr(untTranslatePause::HINT_UNPAUSE), true);
    SetImage(Widgets().imgPauseRefreshControl, nImageChange, Tr(untTranslatePause::HINT_CHANGE_PAUSE), true);
}

// Failures of the selector's own handlers do not stop the pause control.
template <typename Body>
void Ignoring(Body &&body)
{
    try {
        body();
    } catch (...) {
    }
}

} // namespace

namespace PausePanel {

void ShowPauseImage()
{
    if (IndexedImage *image = Widgets().imgPauseControl)
        image->setVisible(true);
}

void ShowUnpaused()
{
    SetPanel(false);
    SetSelectorEditable(true);
    ResetSelector();
    SetImage(Widgets().imgPauseControl, nImagePause, Tr(untTranslatePause::HINT_PAUSE), true);
    SetImage(Widgets().imgPauseRefreshControl, -1, QString(), false);
    SetDurations(PauseTime::Format(0), PauseTime::Format(0));
    SetCaption(TValidate::GetStringResource());
}

// Setting the index does not run the handler for the list's closing, so that handler is called by
// hand; if it throws, the reset still counts as done.
void ResetSelector()
{
    if (QComboBox *selector = Widgets().cboPause)
        selector->setCurrentIndex(-1);
    if (Widgets().cboPauseCloseUp)
        Ignoring(Widgets().cboPauseCloseUp);
}

// The selector's index is not touched here, so the right item must already be selected. A maximum
// of 900 seconds shows as "00:15:00", and 0 as "00:00:00".
void ShowPaused(const QString &sPauseName, qint64 nMaxSeconds, bool bScheduled)
{
    SetSelectorEditable(false);
    if (bScheduled) {
        SetImage(Widgets().imgPauseControl, nImageUnpause, Tr(untTranslatePause::HINT_UNPAUSE), true);
        SetImage(Widgets().imgPauseRefreshControl, -1, QString(), false);
    } else {
        ShowPausedImages();
    }
    SetDurations(PauseTime::Format(0), PauseTime::Format(nMaxSeconds));
    SetPanel(true);
    const QString sTitle = TValidate::GetStringResource();
    // With the title "Main" and the pause "Lunch", the English texts give "Main - Paused Lunch"
    // when paused and "Main - Pause Lunch Scheduled " when scheduled.
    SetCaption(bScheduled ? sTitle + Tr(untTranslatePause::CAPTION_SCHEDULED) + sPauseName +
                                Tr(untTranslatePause::CAPTION_SCHEDULED_TAIL)
                          : sTitle + Tr(untTranslatePause::CAPTION_PAUSED) + sPauseName);
}

// The selector has to be enabled before the last step, because DropDownSelector does nothing on a
// disabled one.
void ShowChanging()
{
    SetSelectorEditable(true);
    SetImage(Widgets().imgPauseControl, nImageConfirmChange, Tr(untTranslatePause::HINT_CONFIRM_CHANGE), true);
    SetImage(Widgets().imgPauseRefreshControl, nImageCancelChange, Tr(untTranslatePause::HINT_CANCEL_CHANGE), true);
    DropDownSelector();
}

// The agent may have picked another item while the change was open, so the index is put back; the
// pause timer reads the pause's name from the selector.
void ShowChangeCancelled(int nIndex)
{
    SetSelectorEditable(false);
    if (QComboBox *selector = Widgets().cboPause)
        selector->setCurrentIndex(nIndex);
    ShowPausedImages();
    if (QWidget *panel = Widgets().pnlPauseInfo)
        panel->setEnabled(true);
}

void DropDownSelector()
{
    Ignoring([] {
        QComboBox *selector = Widgets().cboPause;
        if (selector && selector->isVisible() && selector->isEnabled())
            DroppedList::Open(selector);
    });
}

void FocusSelector()
{
    Ignoring([] {
        if (QComboBox *selector = Widgets().cboPause)
            selector->setFocus();
    });
}

// Items after the removed one move down by one, so an index kept from before may no longer fit. Qt
// ignores an index out of range.
void RemoveSelectorItem(int nIndex)
{
    if (QComboBox *selector = Widgets().cboPause)
        selector->removeItem(nIndex);
}

// The new item's index is the count less one: added to three items, it is selected as index 3.
void AddAndSelectItem(const QString &sText)
{
    if (QComboBox *selector = Widgets().cboPause) {
        selector->addItem(sText);
        selector->setCurrentIndex(selector->count() - 1);
    }
}

void ShowDuration(qint64 nSeconds)
{
    if (QLabel *label = Widgets().lblPauseDuration)
        label->setText(PauseTime::Format(nSeconds));
}

} // namespace PausePanel
