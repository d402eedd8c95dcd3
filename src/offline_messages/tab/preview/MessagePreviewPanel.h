#pragma once

#include "core/records/TextTriple.h"
#include "offline_messages/lists/ListView.h"
#include "offline_messages/tab/pictures/ActionPictures.h"
#include "offline_messages/tab/labels/HeaderLines.h"
#include "offline_messages/tab/preview/MessageTimelinePage.h"

#include <QStyle>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class AttachmentTag;
class ImageAction;
class IndexedImage;
class KindBlock;
class FittedLabel;
class MessageCustomerHistoryPage;
class QLabel;
class QPlainTextEdit;
class QFrame;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class WebModulePage;

// The preview beside the lists: its pages (the message with date, sender,
// subject, recipient and body in a plain-text view; the attachment list) and
// the side bar of seven buttons that switches them. The timeline, history
// and events pages read the shown message's rows when first chosen. The customer
// history page shows the sender's past services; the customer browser page
// is the integrations' web page, which the agent can detach into a window of
// its own. Nothing the customer wrote is read as rich text, so nothing local
// or remote is loaded.
class MessagePreviewPanel : public QWidget
{
public:
    explicit MessagePreviewPanel(QWidget *parent);
    ~MessagePreviewPanel() override;

    void SetWindowLanguage();
    void ShowPreview(const TOfflineMessagePreview &preview);
    void Clear();

    // The message shown was deleted: marked so, and actions on it are refused from now on.
    void ShowDeleted();

    // The side bar's message and attachments buttons.
    void imgOfflineMessageListMainClick();
    void imgOfflineMessageListAttachmentClick();
    void imgOfflineMessageListTimelineClick();
    void imgOfflineMessageListHistoryClick();
    void imgOfflineMessageListEventsClick();
    void imgOfflineMessageListCustomerInfoHistoryClick();
    void imgOfflineMessageListCustomerInfoBrowserClick();
    // The integrations' address for the customer browser: a web page shows
    // on its page; "about:blank" brings a detached browser back and empties it.
    bool BrowserNavigate(const QString &sURL);
    MessageCustomerHistoryPage *CustomerHistoryPage() const { return tabOfflineMessageListCustomerInfoHistory; }
    WebModulePage *CustomerBrowser() const { return customerBrowser; }
    MessageTimelinePage *TimelinePage() const { return tabOfflineMessageListTimeline; }
    // Name of the page shown; empty while no message is.
    QString ShownPage() const;

    // An attachment's open button: its id and stored name.
    std::function<void(qint64 nFileCod, const QString &sName)> openAttachment;
    // The reply and forward buttons, told whether the message shown is deleted.
    std::function<void(TOfflineMessage_Action_OPT tAction, bool bDeleted)> replyOrForward;
    // The events of the message shown, read when the events page is chosen.
    std::function<bool(QList<QStringList> &vEvents)> readEvents;
    // The conversation of the message shown, read when the timeline page is chosen.
    std::function<bool(QList<OfflineMessageTimeline::TMessage> &vMessages)> readTimeline;
    // The conversation of the message shown, read when the history page is chosen.
    std::function<bool(QList<QStringList> &vHistory)> readHistory;
    // The delete button, told whether the message shown is deleted already.
    std::function<void(bool bDeleted)> deleteMessage;
    // The reply and forward buttons of the message chosen on the timeline.
    std::function<void(TOfflineMessage_Action_OPT tAction, const OfflineMessageTimeline::TMessage &message)>
        timelineReplyOrForward;
    // The integration button, told whether the message shown is deleted.
    std::function<void(bool bDeleted)> runIntegration;
    // A double click on the contact (or, with bLead, the lead) icon.
    std::function<void(bool bLead)> openLinked;

private:
    QWidget *BuildMessageDisplay(QWidget *page);
    void LayOutMessagePage();
    QWidget *BuildSideBar();
    void ShowChannel(int nChannel);
    void ShowLinked(QLabel *icon, const TTextTriple &hint, bool bLinked, const QString &sID);
    void ShowState(QLabel *icon, ActionPictures::TStateMark tMark, bool bHolds);
    void ShowPage(int nPage);
    // True the first time a conversation page (2 timeline, 3 history, 4 events) is chosen for the message shown.
    bool FirstVisit(int nPage);

    QStackedWidget *pgcOfflineMessageViewAtList = nullptr;
    QWidget *pnlOfflineMessageListSideBar = nullptr;
    std::array<QToolButton *, 7> vSideBar{};
    AttachmentTag *pnlOfflineMessageListMessageInfoAttachment = nullptr;
    // The kind of the message shown, on the attachments, timeline, history, events and 360 view pages.
    std::array<KindBlock *, 5> vKinds{};
    MessageTimelinePage *tabOfflineMessageListTimeline = nullptr;
    QTableWidget *grdOfflineMessageListMessageInfoHistory = nullptr;
    QTableWidget *grdOfflineMessageListMessageInfoEvents = nullptr;
    QWidget *pnlOfflineMessageListMessageDisplay = nullptr;
    QWidget *pnlOfflineMessageListMessageInfo = nullptr;
    THeaderLines lines;
    QLabel *imgOfflineMessageListMessageIcon = nullptr;
    QLabel *imgOfflineMessageListHasContact = nullptr;
    QLabel *imgOfflineMessageListHasLead = nullptr;
    QLabel *imgOfflineMessageListHasAttachment = nullptr;
    QLabel *imgOfflineMessageListImportant = nullptr;
    QLabel *imgOfflineMessageListDeleted = nullptr;
    QLabel *imgOfflineMessageListMessageSeparator = nullptr;
    MessageCustomerHistoryPage *tabOfflineMessageListCustomerInfoHistory = nullptr;
    WebModulePage *customerBrowser = nullptr;
    QLabel *lblAttachments = nullptr;
    QFrame *imgOfflineMessageListMessageDiv = nullptr;
    QPlainTextEdit *memOfflineMessageListMessage = nullptr;
    QTableWidget *grdOfflineMessageListMessageInfoAttachment = nullptr;
    std::unique_ptr<ImageAction> reply;
    std::unique_ptr<ImageAction> forward;
    std::unique_ptr<ImageAction> remove;
    IndexedImage *imgOfflineMessageListMessageIntegrator = nullptr;
    bool bDeletedShown = false;
    // The conversation pages read for the message shown: a page chosen again keeps what it shows.
    std::array<bool, 3> vPagesRead{};
};
