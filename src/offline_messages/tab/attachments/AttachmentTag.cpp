/*
 * Draws a small clickable tag from three labels placed by hand, without a layout. Its look follows
 * from bPressed, bLit and whether it is enabled; the event handlers update these and go through
 * SetPressed or straight to ShowLook, which sets colours and positions together.
 */
#include "offline_messages/tab/attachments/AttachmentTag.h"

#include "offline_messages/tab/pictures/ListPictures.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/controls/PlainText.h"

#include <QEnterEvent>
#include <QLabel>
#include <QStyle>

namespace {

constexpr int nIconSide = 16;

} // namespace

AttachmentTag::AttachmentTag(QWidget *parent, const QString &sStem) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("InfoAttachment"));
    // Without this attribute a subclass of QWidget does not paint the background its style sheet
    // gives.
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    lblCaption = PlainText::Label(this);
    lblCaption->setAlignment(Qt::AlignCenter);
    imgIcon = PlainText::Label(this);
    imgIcon->setObjectName(QStringLiteral("img") + sStem + QStringLiteral("InfoAttachment"));
    imgIcon->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(nIconSide, nIconSide));
    imgIcon->setFixedSize(nIconSide, nIconSide);
    imgAction = PlainText::Label(this);
    imgAction->setObjectName(QStringLiteral("img") + sStem + QStringLiteral("InfoAttachmentAction"));
    imgAction->setFixedSize(11, 11);
    setFixedHeight(nIconSide + 4);
    ShowLook(false);
    // onClick is read at the time of the click, so it can be set after construction or left empty.
    ClickWatch::On(this, [this] {
        if (onClick)
            onClick();
    });
}

// A caption of 12 characters makes the tag 120 wide. The change of width reaches resizeEvent,
// which moves the action image to the new right edge.
void AttachmentTag::SetCaption(const QString &sCaption)
{
    lblCaption->setText(sCaption);
    setFixedWidth(10 * static_cast<int>(sCaption.size()));
}

QString AttachmentTag::Caption() const
{
    return lblCaption->text();
}

// Pressed gives the grey look even on a disabled tag, the mouse only on an enabled one. The event
// handlers pass in the present bPressed just to have the look worked out again.
void AttachmentTag::SetPressed(bool bPressedIn)
{
    bPressed = bPressedIn;
    ShowLook(bPressed || (bLit && isEnabled()));
}

void AttachmentTag::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    bLit = true;
    SetPressed(bPressed);
}

void AttachmentTag::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    bLit = false;
    SetPressed(bPressed);
}

void AttachmentTag::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ShowLook(bPressed || (bLit && isEnabled()));
}

void AttachmentTag::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Setting a style sheet sends a change event of its own, so other events must stop here or
    // ShowLook would call itself without end.
    if (event->type() != QEvent::EnabledChange)
        return;
    // Without files there is nothing to open: the count reads grey under the plain arrow.
    setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    lblCaption->setStyleSheet(isEnabled() ? QString() : QStringLiteral("color: #A0A0A0;"));
    SetPressed(bPressed);
}

// At rest: white, the icon at (2, 0), the action image 3 from the top and
// twice the icon's inset from the right edge. Lit: grey, every part 2
// further right and down, the action image 6 from the top.
void AttachmentTag::ShowLook(bool bLitLook)
{
    // The selector names this widget, which keeps the background and border off the labels inside.
    setStyleSheet(bLitLook ? QStringLiteral("QWidget#%1 { background: rgb(189, 189, 189); }").arg(objectName())
                           : QStringLiteral("QWidget#%1 { background: white; border: 1px solid #DCDCDC; }").arg(objectName()));
    const int nIconLeft = bLitLook ? 4 : 2;
    imgIcon->move(nIconLeft, bLitLook ? 2 : 0);
    // In a tag 120 wide the 11 wide image stands at 120 - 11 - 4 = 105 at rest and at 120 - 11 - 8
    // + 6 = 107 when lit, hence 2 further right.
    const int nActionLeft = width() - imgAction->width() - 2 * nIconLeft + (bLitLook ? 6 : 0);
    imgAction->move(nActionLeft, bLitLook ? 6 : 3);
    imgAction->setPixmap(GroupIndicatorImages().value(bLitLook ? 1 : 0));
    // The caption fills the room between the icon and the action image, 105 - 18 = 87 in that tag
    // at rest. In a tag too narrow for both, the width stops at 0.
    lblCaption->setGeometry(nIconSide + 2, 0, std::max(0, nActionLeft - nIconSide - 2), height());
}
