#pragma once

#include "offline_messages/views/ViewPrefill.h"

#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;

// One message view tab (pnlOfflineMessageViewControl of a slot): the action
// bar with back, Send, Cancel and Attach, the title and channel, the message
// and attachments pages with their side bar. Sending, the timeline, history
// and events pages come with the writing side; their buttons stay disabled.
class MessageViewTab : public QWidget
{
public:
    struct Callbacks {
        std::function<void()> back;
        std::function<void(int nSlot)> cancel;
    };

    MessageViewTab(QWidget *parent, int nSlot, const TOfflineMessageViewPrefill &fill,
                   Callbacks callbacks);

    int Slot() const { return nSlot; }
    // The strip of open tabs goes into this tab's action bar while it is shown.
    QHBoxLayout *StripPlace() const { return stripPlace; }
    // The ids of the files a forward takes from its message.
    const QList<TOfflineMessageForwardedFile> &Forwarded() const { return vForwarded; }

    // The side bar: message page 0, attachments page 1.
    void imgOfflineMessageViewMainClick();
    void imgOfflineMessageViewAttachmentClick();
    // Name of the page shown, for the keyboard's page cycle.
    QString ShownPage() const;

private:
    QWidget *BuildActionBar(const Callbacks &callbacks);
    QWidget *BuildHeader(const TOfflineMessageViewPrefill &fill);
    QWidget *BuildMessagePage(const TOfflineMessageViewPrefill &fill);
    QWidget *BuildAttachmentsPage();
    QWidget *BuildSideBar();
    void ShowPage(int nPage);

    int nSlot;
    QList<TOfflineMessageForwardedFile> vForwarded;
    QHBoxLayout *stripPlace = nullptr;
    QStackedWidget *pgcOfflineMessageView = nullptr;
    std::array<QToolButton *, 5> vSideBar{};
    QTableWidget *grdOfflineMessageViewAttachments = nullptr;
};
