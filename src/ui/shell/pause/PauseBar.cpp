#include "ui/shell/pause/PauseBar.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "login/pause/PauseTexts.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/pause/PauseImages.h"
#include "ui/shell/layout/StatusBoxIcons.h"
#include "platform/ui/controls/PlainText.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>

#include <functional>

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
        // Its own list taking the focus, or another program, is not leaving the
        // selector. The list's first opening hands it the focus twice, the
        // second time for no reason Qt names.
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !view()->isVisible() && exited)
            exited();
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->text().isEmpty())
            QComboBox::keyPressEvent(event);
        else
            event->accept();
    }
};

namespace {

constexpr int nPauseImageSize = 17;
constexpr int nSelectorHeight = 26;
constexpr int nStatusIconSize = 16;

// The selector's handlers log a failure under the main window's name and go on.
void Handle(const char *sHandler, const std::function<void()> &handler)
{
    const QString sName = QString::fromLatin1(sHandler);
    guarded(QStringLiteral("TfrmPrincipal.") + sName, LOG_TYPE_APP, duringProcess(sName), false, [&] {
        handler();
        return true;
    });
}

template <typename Widget>
Widget *NamedBarControl(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

PauseBar::PauseBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlPauseInfo"));
    lblPauseManagement = NamedBarControl(PlainText::Label(this), "lblPauseManagement");

    const QMap<int, QPixmap> images = PauseImages(nPauseImageSize);
    imgPauseControl = NamedBarControl(new IndexedImage(this), "imgPauseControl");
    imgPauseRefreshControl = NamedBarControl(new IndexedImage(this), "imgPauseRefreshControl");
    for (IndexedImage *image : {imgPauseControl, imgPauseRefreshControl}) {
        image->SetImages(images);
        image->setFixedSize(nPauseImageSize, nPauseImageSize);
    }
    imgPauseRefreshControl->setVisible(false);

    cboPause = NamedBarControl(new PauseSelector(this), "cboPause");
    cboPause->droppedDown = [this] { cboPauseDropDown(); };
    cboPause->closedUp = [this] { cboPauseCloseUp(); };
    cboPause->exited = [this] { cboPauseExit(); };
    // The list drops below the selector. Laid over it as a menu, with nothing
    // chosen while it is open, it would be squeezed to two or three rows.
    cboPause->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    // No tab stop: the agent reaches it with the mouse.
    cboPause->setFocusPolicy(Qt::ClickFocus);
    // Read-only while paused, the current pause must still read clearly.
    QPalette selectorPalette = cboPause->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
        selectorPalette.setColor(QPalette::Disabled, role, selectorPalette.color(QPalette::Active, role));
    cboPause->setPalette(selectorPalette);

    const QMap<int, QPixmap> clocks = StatusBoxIcons();
    imgPauseDuration = NamedBarControl(new IndexedImage(this), "imgPauseDuration");
    imgPauseMaxDuration = NamedBarControl(new IndexedImage(this), "imgPauseMaxDuration");
    for (IndexedImage *image : {imgPauseDuration, imgPauseMaxDuration}) {
        image->SetImages(clocks);
        image->setFixedSize(nStatusIconSize, nStatusIconSize);
    }
    imgPauseDuration->SetImageIndex(STATUS_ICON_CLOCK);
    imgPauseMaxDuration->SetImageIndex(STATUS_ICON_LIMIT);
    lblPauseDuration = NamedBarControl(PlainText::Label(this, QStringLiteral("00:00:00")), "lblPauseDuration");
    lblPauseMaxDuration = NamedBarControl(PlainText::Label(this, QStringLiteral("00:00:00")), "lblPauseMaxDuration");
    QFont durationFont = lblPauseDuration->font();
    durationFont.setBold(true);
    lblPauseDuration->setFont(durationFont);

    connect(imgPauseControl, &IndexedImage::clicked, this, [this] { imgPauseControlClick(); });
    connect(imgPauseRefreshControl, &IndexedImage::clicked, this, [this] { imgPauseRefreshControlClick(); });
    LayOut();
}

// Three rows in the toolbar's height: the caption, the selector between its
// two action images, and the two durations. The change image keeps its own
// place at the right end, so the selector never covers it.
void PauseBar::LayOut()
{
    constexpr int nMargin = 8;
    const int nWidth = width();
    lblPauseManagement->setGeometry(nMargin, 6, nWidth - 2 * nMargin, 18);
    constexpr int nSelectorTop = 30;
    // The action images stand centred on the selector's row.
    constexpr int nImageTop = nSelectorTop + (nSelectorHeight - nPauseImageSize) / 2;
    imgPauseControl->move(nMargin, nImageTop);
    imgPauseRefreshControl->move(nWidth - nMargin - nPauseImageSize, nImageTop);
    const int nSelectorLeft = nMargin + nPauseImageSize + 6;
    cboPause->setGeometry(nSelectorLeft, nSelectorTop, imgPauseRefreshControl->x() - 6 - nSelectorLeft, nSelectorHeight);
    const int nDurationsTop = 64;
    const int nHalf = nWidth / 2;
    imgPauseDuration->move(nMargin, nDurationsTop + 1);
    lblPauseDuration->setGeometry(nMargin + nStatusIconSize + 4, nDurationsTop, nHalf - nMargin - nStatusIconSize - 4,
                                  18);
    imgPauseMaxDuration->move(nHalf, nDurationsTop + 1);
    lblPauseMaxDuration->setGeometry(nHalf + nStatusIconSize + 4, nDurationsTop,
                                     nWidth - nHalf - nStatusIconSize - 4 - nMargin, 18);
}

void PauseBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

TPauseWidgets PauseBar::Widgets(QWidget *mainWindow) const
{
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
    Handle("cboPauseDropDown", [this] {
        const int nIndex = cboPause->findText(Tr(untTranslatePause::PLACEHOLDER));
        if (nIndex < 0)
            return;
        // Nothing is chosen while the list opens without the placeholder.
        const bool bWasSelected = cboPause->currentIndex() == nIndex;
        cboPause->removeItem(nIndex);
        if (bWasSelected)
            cboPause->setCurrentIndex(-1);
    });
}

void PauseBar::cboPauseCloseUp()
{
    Handle("cboPauseCloseUp", [this] {
        if (SelectorInUse() && cboPause->currentIndex() == -1)
            SelectPlaceholder();
    });
}

void PauseBar::cboPauseExit()
{
    Handle("cboPauseExit", [this] {
        if (SelectorInUse())
            SelectPlaceholder();
    });
}

void PauseBar::imgPauseControlClick()
{
    Handle("imgPauseControlClick", [this] {
        TValidate::PauseControl(cboPause->currentText(), cboPause->currentIndex(), PAUSE_ACTION_PAUSEUNPAUSE, false,
                                false, false);
    });
}

void PauseBar::imgPauseRefreshControlClick()
{
    Handle("imgPauseRefreshControlClick", [this] {
        TValidate::PauseControl(cboPause->currentText(), cboPause->currentIndex(), PAUSE_ACTION_CHANGEPAUSE, false,
                                false, false);
    });
}
