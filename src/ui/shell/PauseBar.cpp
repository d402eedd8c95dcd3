/*
 * Lays out the pause panel and manages a placeholder entry that stands in its selector while no
 * pause is chosen. Opening the list takes the placeholder out, closing it with nothing selected
 * puts it back, and leaving the selector selects it again. PauseSelector reports these moments
 * through callbacks that the PauseBar constructor sets. The two images pass the current text and
 * index to TValidate::PauseControl, each with its own action.
 */
#include "ui/shell/PauseBar.h"

#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "login/PauseTexts.h"
#include "platform/ui/IndexedImage.h"
#include "ui/shell/PauseImages.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>

// The selector tells when its list opens and closes and when it loses the
// focus, and no typed key changes it.
class PauseSelector : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> droppedDown;
    std::function<void()> closedUp;
    std::function<void()> exited;

    void showPopup() override
    {
        // Runs before the list is shown, so an entry removed by the handler is not in it.
        if (droppedDown)
            droppedDown();
        QComboBox::showPopup();
    }

    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (closedUp)
            closedUp();
    }

protected:
    void focusOutEvent(QFocusEvent *event) override
    {
        QComboBox::focusOutEvent(event);
        // Its own list taking the focus, or another program, is not leaving the selector.
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && exited)
            exited();
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        // Keys that carry text, letters as well as Enter and Space, are accepted and dropped, so
        // they neither pick an entry nor travel on to the parent. Arrow keys have no text and keep
        // working.
        if (event->text().isEmpty())
            QComboBox::keyPressEvent(event);
        else
            event->accept();
    }
};

namespace {

constexpr int nImageSize = 32;

// Returns its argument with its own type, so a control can be made, named and stored in one
// expression.
template <typename Widget>
Widget *Named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

PauseBar::PauseBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlPauseInfo"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(6);

    const QMap<int, QPixmap> images = PauseImages(nImageSize);
    imgPauseControl = Named(new IndexedImage(this), "imgPauseControl");
    imgPauseRefreshControl = Named(new IndexedImage(this), "imgPauseRefreshControl");
    for (IndexedImage *image : {imgPauseControl, imgPauseRefreshControl}) {
        image->SetImages(images);
        image->setFixedSize(nImageSize + 4, nImageSize + 4);
    }
    imgPauseRefreshControl->setVisible(false);

    cboPause = Named(new PauseSelector(this), "cboPause");
    cboPause->setMinimumWidth(110);
    cboPause->droppedDown = [this] { cboPauseDropDown(); };
    cboPause->closedUp = [this] { cboPauseCloseUp(); };
    cboPause->exited = [this] { cboPauseExit(); };
    // Read-only while paused, the current pause must still read clearly.
    QPalette selectorPalette = cboPause->palette();
    // Copies the active text colours into the disabled group, so disabling the selector does not
    // grey its text.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
        selectorPalette.setColor(QPalette::Disabled, role, selectorPalette.color(QPalette::Active, role));
    cboPause->setPalette(selectorPalette);

    lblPauseDuration = Named(new QLabel(QStringLiteral("00:00:00"), this), "lblPauseDuration");
    lblPauseMaxDuration = Named(new QLabel(QStringLiteral("00:00:00"), this), "lblPauseMaxDuration");
    QFont durationFont = lblPauseDuration->font();
    durationFont.setBold(true);
    lblPauseDuration->setFont(durationFont);

    auto *durations = new QGridLayout;
    durations->setVerticalSpacing(0);
    durations->addWidget(lblPauseDuration, 0, 0);
    durations->addWidget(lblPauseMaxDuration, 1, 0);

    layout->addWidget(imgPauseControl);
    layout->addWidget(cboPause, 1);
    layout->addWidget(imgPauseRefreshControl);
    layout->addLayout(durations);

    connect(imgPauseControl, &IndexedImage::clicked, this, [this] { imgPauseControlClick(); });
    connect(imgPauseRefreshControl, &IndexedImage::clicked, this, [this] { imgPauseRefreshControlClick(); });
}

TPauseWidgets PauseBar::Widgets(QWidget *mainWindow) const
{
    // The structure takes the bar itself as a changeable widget, and its callback calls a
    // non-const method. The bar keeps owning its controls, so the result must not be used after
    // the bar is gone.
    auto *self = const_cast<PauseBar *>(this);
    return {mainWindow,       cboPause,          imgPauseControl, imgPauseRefreshControl, lblPauseDuration,
            lblPauseMaxDuration, self, [self] { self->cboPauseCloseUp(); }};
}

bool PauseBar::SelectorInUse() const
{
    return cboPause->isEnabled() && isEnabled();
}

void PauseBar::SelectPlaceholder()
{
    // The translated text is what identifies the placeholder, so a second call finds the first
    // entry and adds no duplicate. With three pauses and no placeholder, it is appended as index 3
    // and selected.
    const QString sPlaceholder = Tr(untTranslatePause::PLACEHOLDER);
    int nIndex = cboPause->findText(sPlaceholder);
    if (nIndex < 0) {
        cboPause->addItem(sPlaceholder);
        nIndex = cboPause->count() - 1;
    }
    cboPause->setCurrentIndex(nIndex);
}

void PauseBar::cboPauseDropDown()
{
    const int nIndex = cboPause->findText(Tr(untTranslatePause::PLACEHOLDER));
    if (nIndex < 0)
        return;
    // Nothing is chosen while the list opens without the placeholder.
    const bool bWasSelected = cboPause->currentIndex() == nIndex;
    // Removing the current entry would otherwise let the combo box move to a neighbouring pause,
    // so the index is then set to -1.
    cboPause->removeItem(nIndex);
    if (bWasSelected)
        cboPause->setCurrentIndex(-1);
}

void PauseBar::cboPauseCloseUp()
{
    // A chosen pause keeps its place, and a disabled selector is left alone, since it shows the
    // current pause.
    if (SelectorInUse() && cboPause->currentIndex() == -1)
        SelectPlaceholder();
}

void PauseBar::cboPauseExit()
{
    // Unlike closing the list, leaving resets the choice even when a pause is selected.
    if (SelectorInUse())
        SelectPlaceholder();
}

void PauseBar::imgPauseControlClick()
{
    TValidate::PauseControl(cboPause->currentText(), cboPause->currentIndex(), PAUSE_ACTION_PAUSEUNPAUSE, false,
                            false, false);
}

void PauseBar::imgPauseRefreshControlClick()
{
    TValidate::PauseControl(cboPause->currentText(), cboPause->currentIndex(), PAUSE_ACTION_CHANGEPAUSE, false,
                            false, false);
}
