/*
 * Draws one toolbar button from a panel, a picture, a caption and an optional arrow, and reports
 * clicks and hovering as signals. The children let the mouse through, so the panel receives it
 * wherever the pointer is. Changes to the caption or arrow end in PlaceChildren, which works from
 * the current widths. Whether a button is active or may be opened is decided by the code that uses
 * it.
 */
#include "ui/shell/navigation/ModuleButton.h"

#include "login/windows/SmallWindowLook.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/navigation/ModuleIcons.h"
#include "platform/ui/controls/PlainText.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

constexpr int nButtonHeight = 90;
constexpr int nModuleImageSize = 60;

int Half(int nLength)
{
    // Halves go to the even number in the default rounding mode: 61 gives 30 and 63 gives 32.
    return static_cast<int>(std::nearbyint(nLength / 2.0));
}

void PassMouseThrough(QWidget *child)
{
    child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace

ModuleButton::ModuleButton(QWidget *parent, const QString &sModule) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlCmd") + sModule);
    setFixedHeight(nButtonHeight);
    setAutoFillBackground(true);
    image = new IndexedImage(this);
    image->setObjectName(QStringLiteral("imgCmd") + sModule);
    image->setFixedSize(nModuleImageSize, nModuleImageSize);
    image->SetImages(ModuleIcons());
    caption = PlainText::Label(this);
    caption->setObjectName(QStringLiteral("lblCmd") + sModule);
    QFont font(QStringLiteral("Open Sans"), 9);
    caption->setFont(font);
    PassMouseThrough(image);
    PassMouseThrough(caption);
    // Width for a button still without a caption: 60 + 8 = 68. SetCaption replaces it.
    setFixedWidth(nModuleImageSize + 8);
    PlaceChildren();
    ClickWatch::On(this, [this] { emit clicked(); });
}

QLabel *ModuleButton::AddArrow(const QString &sName)
{
    arrow = PlainText::Label(this, QStringLiteral("▾"));
    arrow->setObjectName(sName);
    arrow->adjustSize();
    PassMouseThrough(arrow);
    PlaceChildren();
    return arrow;
}

void ModuleButton::SetColour(unsigned nThemeColour)
{
    nColour = nThemeColour;
    setStyleSheet(QStringLiteral("ModuleButton { background: %1; }").arg(SmallWindowLook::CssColour(nThemeColour)));
}

void ModuleButton::SetCaption(const QString &sCaption, int nArrowRoom)
{
    caption->setText(sCaption);
    // The label must take its new size before its width is read. A caption 80 wide with 18 for the
    // arrow gives 80 + 8 + 18 = 106.
    caption->adjustSize();
    setFixedWidth(std::max(nModuleImageSize, caption->width()) + 8 + nArrowRoom);
    PlaceChildren();
}

void ModuleButton::SetSwitchedOn(bool bOn, int nOnIndex, unsigned nOffCaptionColour)
{
    // The off picture directly follows the on picture in the image list, so nOnIndex must be the
    // on index.
    image->SetImageIndex(bOn ? nOnIndex : nOnIndex + 1);
    caption->setStyleSheet(
        QStringLiteral("color: %1;").arg(bOn ? QStringLiteral("#ffffff") : SmallWindowLook::CssColour(nOffCaptionColour)));
    if (arrow)
        arrow->setStyleSheet(caption->styleSheet());
}

void ModuleButton::PlaceChildren()
{
    // Centres on the whole panel, arrow room included: at width 106 the picture starts at 53 - 30
    // = 23 and an 80 wide caption at 53 - 40 = 13.
    image->move(Half(width()) - Half(nModuleImageSize), 6);
    caption->move(Half(width()) - Half(caption->width()), nButtonHeight - 20);
    if (arrow)
        arrow->move(width() - arrow->width() - 5, Half(nButtonHeight) - Half(arrow->height()));
}

// The picture lets the mouse through to the button, so a hint a module puts
// on it (the datebook's coming appointments) is asked for here and shown by
// the picture, as every hint is.
bool ModuleButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (!image->toolTip().isEmpty() && image->geometry().contains(help->pos())) {
            // The position is converted to the picture's own coordinates, while the global one
            // stays as it is.
            QHelpEvent onImage(QEvent::ToolTip, image->mapFrom(this, help->pos()), help->globalPos());
            QApplication::sendEvent(image, &onImage);
            return true;
        }
    }
    return QFrame::event(event);
}

void ModuleButton::enterEvent(QEnterEvent *event)
{
    emit entered();
    QFrame::enterEvent(event);
}

void ModuleButton::leaveEvent(QEvent *event)
{
    emit left();
    QFrame::leaveEvent(event);
}

#include "moc_ModuleButton.cpp"
