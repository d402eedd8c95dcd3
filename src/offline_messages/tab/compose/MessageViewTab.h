#pragma once

#include "offline_messages/preview/MessageTimeline.h"
#include "offline_messages/views/ComposeCheck.h"
#include "offline_messages/views/ComposeFiles.h"
#include "offline_messages/views/ViewPrefill.h"

#include <QWidget>

#include <array>
#include <functional>

class MessageTimelinePage;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;

// One message view tab (pnlOfflineMessageViewControl of a slot): the action
// bar with back, Send, Cancel and Attach, the title and channel, the message
// page with its classification and prepared answers, the attachments page,
// and their side bar. A reply or forward also shows the timeline, history
// and events of the message it answers, read when their page is chosen.
class MessageViewTab : public QWidget
{
public:
    struct Callbacks {
        std::function<void()> back;
        std::function<void(int nSlot)> cancel;
        // Send: the control to bring forward when a check failed.
        std::function<TComposeField(int nSlot, const TOfflineMessageComposed &composed, const ComposeFiles &files)> send;
        // Adds (nRow -1) or removes a file; false when refused.
        std::function<bool(int nSlot, ComposeFiles &files, const QString &sPath, int nRow)> editFiles;
        // The conversation of the message answered, for its pages; false when it cannot be read.
        std::function<bool(int nSlot, QList<OfflineMessageTimeline::TMessage> &vMessages)> readTimeline;
        std::function<bool(int nSlot, QList<QStringList> &vHistory)> readHistory;
        std::function<bool(int nSlot, QList<QStringList> &vEvents)> readEvents;
        // Reply or forward of the message chosen on the tab's own timeline.
        std::function<void(int nSlot, TOfflineMessage_Action_OPT tAction, const OfflineMessageTimeline::TMessage &message)>
            timelineReplyOrForward;
    };

    MessageViewTab(QWidget *parent, int nSlot, const TOfflineMessageViewPrefill &fill,
                   Callbacks callbacks);

    int Slot() const { return nSlot; }
    // The strip of open tabs goes into this tab's action bar while it is shown.
    QHBoxLayout *StripPlace() const { return stripPlace; }
    // The files of the message: a forward's own first, by id, then the ones attached.
    const ComposeFiles &Files() const { return files; }
    TOfflineMessageComposed Composed() const;

    // The Send button; and Attach with the file the agent chose.
    void imgOfflineMessageViewSendClick();
    void AttachFile(const QString &sPath);
    void RemoveFile(int nRow);
    // While a send is on its way nothing of the tab can be changed.
    void SetSending(bool bSending);
    // The composing handlers: the queue fills the classifications and the
    // answer groups, a classification its sub-classifications, a group its
    // answers; a chosen answer goes on top of the body.
    void cboOfflineMessageViewQueueGenericValueChange();
    void cboOfflineMessageViewClassificationValueChange();
    void cboOfflineMessageViewGroupResponseValueChange();
    void cboOfflineMessageViewDefaultResponseValueChange();
    // Folds the classification section away or brings it back.
    void imgOfflineMessageViewClassificationCollapsedInfoClick();
    bool ClassificationSectionShown() const;

    // The side bar: message page 0, attachments page 1.
    void imgOfflineMessageViewMainClick();
    void imgOfflineMessageViewAttachmentClick();
    void imgOfflineMessageViewTimelineClick();
    void imgOfflineMessageViewHistoryClick();
    void imgOfflineMessageViewEventsClick();
    // The first time the tab is shown the caret waits where the agent writes
    // first: an empty recipient, else the top of the body.
    void FocusOnFirstShow();
    // Name of the page shown, for the keyboard's page cycle.
    QString ShownPage() const;
    MessageTimelinePage *TimelinePage() const { return tabOfflineMessageViewTimeline; }

private:
    QWidget *BuildActionBar();
    QWidget *BuildHeader(const TOfflineMessageViewPrefill &fill);
    QWidget *BuildMessagePage(const TOfflineMessageViewPrefill &fill);
    QWidget *BuildAttachmentsPage();
    void BuildConversationPages();
    QWidget *BuildSideBar();
    void ShowPage(int nPage);
    QWidget *BuildClassificationSection(QWidget *page);
    void ShowFiles();
    void Focus(TComposeField tField);

    int nSlot;
    Callbacks callbacks;
    // The timeline, history and events pages: read once a read found rows.
    std::array<bool, 3> vPageRead{};
    bool bFirstFocusGiven = false;
    ComposeFiles files;
    QHBoxLayout *stripPlace = nullptr;
    QStackedWidget *pgcOfflineMessageView = nullptr;
    std::array<QToolButton *, 5> vSideBar{};
    QToolButton *imgOfflineMessageViewSend = nullptr;
    QToolButton *imgOfflineMessageViewCancel = nullptr;
    QToolButton *imgOfflineMessageViewAttach = nullptr;
    QWidget *pnlOfflineMessageView = nullptr;
    // The action's title shows with the message page; the other pages show their own.
    QString sActionTitle;
    QLabel *lblOfflineMessageViewTitle = nullptr;
    MessageTimelinePage *tabOfflineMessageViewTimeline = nullptr;
    QTableWidget *grdOfflineMessageViewHistory = nullptr;
    QTableWidget *grdOfflineMessageViewEvents = nullptr;
    QComboBox *cboOfflineMessageViewQueueValue = nullptr;
    QComboBox *cboOfflineMessageViewFromValue = nullptr;
    QLineEdit *txtOfflineMessageViewDest1Value = nullptr;
    QLineEdit *txtOfflineMessageViewDest2Value = nullptr;
    QLineEdit *txtOfflineMessageViewDest3Value = nullptr;
    QLineEdit *txtOfflineMessageViewSubjectValue = nullptr;
    QLineEdit *txtOfflineMessageViewAttachmentValue = nullptr;
    QPlainTextEdit *memOfflineMessageViewMessageValue = nullptr;
    QToolButton *pnlOfflineMessageViewClassificationCollapsed = nullptr;
    QWidget *pnlOfflineMessageViewClassification = nullptr;
    QComboBox *cboOfflineMessageViewClassificationValue = nullptr;
    QComboBox *cboOfflineMessageViewSubClassificationValue = nullptr;
    QComboBox *cboOfflineMessageViewGroupResponseValue = nullptr;
    QComboBox *cboOfflineMessageViewDefaultResponseValue = nullptr;
    QTableWidget *grdOfflineMessageViewAttachments = nullptr;
};
