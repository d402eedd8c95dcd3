#pragma once

#include "platform/ui/look/IndexedImage.h"

#include <functional>

class QAction;
class QMenu;

// The new-message image that opens the lists' action bar: picture 79 at
// rest, 80 under the mouse and 81 while its menu is open. A click pops the
// menu up below it; its one item writes a new e-mail.
class NewMessageImage : public IndexedImage
{
public:
    explicit NewMessageImage(QWidget *parent);

    void SetWindowLanguage();
    QMenu *Menu() const { return mnuOfflineMessageNewMessage; }

    // The menu item "new e-mail message".
    std::function<void()> mniOfflineMessageNewEMailClick;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void imgOfflineMessageListNewOfflineMessageClick();

    QMenu *mnuOfflineMessageNewMessage = nullptr;
    QAction *mniOfflineMessageNewEMail = nullptr;
};
