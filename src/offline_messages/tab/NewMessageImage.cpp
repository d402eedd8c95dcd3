/*
 * Shows the new-message image, whose picture follows the mouse and the menu below it. A click sets
 * the menu picture and pops the menu up; the picture returns to rest when the menu hides, and
 * choosing the item runs the caller's callback if one is set. The item has no text until
 * SetWindowLanguage has been called.
 */
#include "offline_messages/tab/NewMessageImage.h"

#include "core/records/Translate.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/tab/pictures/ListPictures.h"
#include "offline_messages/views/ViewTexts.h"
#include "platform/ui/controls/PopupOpeningClick.h"

#include <QMenu>

namespace {

// Indexes for SetImageIndex into the images from NewMessageImages().
constexpr int nAtRest = 79;
constexpr int nUnderMouse = 80;
constexpr int nMenuOpen = 81;

} // namespace

NewMessageImage::NewMessageImage(QWidget *parent) : IndexedImage(parent)
{
    setObjectName(QStringLiteral("imgOfflineMessageListNewOfflineMessage"));
    SetImages(NewMessageImages());
    SetImageIndex(nAtRest);
    setFixedSize(32, 32);
    mnuOfflineMessageNewMessage = new QMenu(this);
    mnuOfflineMessageNewMessage->setObjectName(QStringLiteral("mnuOfflineMessageNewMessage"));
    mniOfflineMessageNewEMail = mnuOfflineMessageNewMessage->addAction(QString());
    mniOfflineMessageNewEMail->setObjectName(QStringLiteral("mniOfflineMessageNewEMail"));
    QObject::connect(mniOfflineMessageNewEMail, &QAction::triggered, this, [this] {
        if (mniOfflineMessageNewEMailClick)
            mniOfflineMessageNewEMailClick();
    });
    // Covers both ways the menu closes, by a chosen item and by a click elsewhere.
    QObject::connect(mnuOfflineMessageNewMessage, &QMenu::aboutToHide, this, [this] { SetImageIndex(nAtRest); });
    QObject::connect(this, &IndexedImage::clicked, this, [this] { imgOfflineMessageListNewOfflineMessageClick(); });
}

void NewMessageImage::SetWindowLanguage()
{
    setToolTip(Tr(untOfflineMessageTexts::HINT_NEW_MESSAGE));
    mniOfflineMessageNewEMail->setText(Tr(untOfflineMessageViewTexts::NEW_EMAIL));
}

void NewMessageImage::imgOfflineMessageListNewOfflineMessageClick()
{
    SetImageIndex(nMenuOpen);
    PopupOpeningClick::PopUp(*mnuOfflineMessageNewMessage, *this, mapToGlobal(QPoint(8, height())));
    // Its one item comes up marked, as a menu's chosen item is: a white box
    // holding a line of text under the image would read as the image's hint,
    // and the agent's next click, meant for the list, would only close it.
    mnuOfflineMessageNewMessage->setActiveAction(mniOfflineMessageNewEMail);
}

void NewMessageImage::enterEvent(QEnterEvent *event)
{
    IndexedImage::enterEvent(event);
    // While the menu is open its picture stays, even if the mouse comes back over the image.
    if (!mnuOfflineMessageNewMessage->isVisible())
        SetImageIndex(nUnderMouse);
}

void NewMessageImage::leaveEvent(QEvent *event)
{
    IndexedImage::leaveEvent(event);
    // Takes back only the hover picture: if the mouse leaves with the menu open, picture 81 has to
    // stay until aboutToHide.
    if (ImageIndex() == nUnderMouse)
        SetImageIndex(nAtRest);
}
