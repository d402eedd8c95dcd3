#include "ui/shell/PauseBar.h"

#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "login/PauseTexts.h"
#include "platform/ui/IndexedImage.h"
#include "ui/shell/PauseImages.h"

#include <QGridLayout>
#include <QHBoxLayout>

// The selector tells when its list closes, as the agent's choice is then made.
class PauseSelector : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> closedUp;

    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (closedUp)
            closedUp();
    }
};

namespace {

constexpr int nImageSize = 32;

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
    cboPause->setMinimumWidth(190);
    cboPause->closedUp = [this] { cboPauseCloseUp(); };
    // Read-only while paused, the current pause must still read clearly.
    QPalette selectorPalette = cboPause->palette();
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
    auto *self = const_cast<PauseBar *>(this);
    return {mainWindow,       cboPause,          imgPauseControl, imgPauseRefreshControl, lblPauseDuration,
            lblPauseMaxDuration, self, [self] { self->cboPauseCloseUp(); }};
}

void PauseBar::cboPauseCloseUp()
{
    if (cboPause->currentIndex() != -1)
        return;
    const QString sPlaceholder = Tr(untTranslatePause::PLACEHOLDER);
    int nIndex = cboPause->findText(sPlaceholder);
    if (nIndex < 0) {
        cboPause->addItem(sPlaceholder);
        nIndex = cboPause->count() - 1;
    }
    cboPause->setCurrentIndex(nIndex);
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
