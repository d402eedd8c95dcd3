#pragma once

#include "offline_messages/lists/ListView.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;

// The preview beside the lists: its pages (the message with date, sender,
// subject, recipient and body in a plain-text view; the attachment list) and
// the side bar of seven buttons that switches them. The history and events
// pages read the shown message's rows when chosen. The timeline, customer
// history and customer browser pages are not built yet; their buttons stay
// disabled. Nothing the customer wrote is read as rich
// text, so nothing local or remote is loaded.
class MessagePreviewPanel : public QWidget
{
public:
    explicit MessagePreviewPanel(QWidget *parent);

    void SetWindowLanguage();
    void ShowPreview(const TOfflineMessagePreview &preview);
    void Clear();

    // The message shown was deleted: actions on it are refused from now on.
    void ShowDeleted() { bDeletedShown = true; }

    // The side bar's message and attachments buttons.
    void imgOfflineMessageListMainClick();
    void imgOfflineMessageListAttachmentClick();
    void imgOfflineMessageListHistoryClick();
    void imgOfflineMessageListEventsClick();
    // Name of the page shown; empty while no message is.
    QString ShownPage() const;

    // An attachment's open button: its id and stored name.
    std::function<void(qint64 nFileCod, const QString &sName)> openAttachment;
    // The reply and forward buttons, told whether the message shown is deleted.
    std::function<void(TOfflineMessage_Action_OPT tAction, bool bDeleted)> replyOrForward;
    // The events of the message shown, read when the events page is chosen.
    std::function<bool(QList<QStringList> &vEvents)> readEvents;
    // The conversation of the message shown, read when the history page is chosen.
    std::function<bool(QList<QStringList> &vHistory)> readHistory;
    // The delete button, told whether the message shown is deleted already.
    std::function<void(bool bDeleted)> deleteMessage;

private:
    QWidget *BuildSideBar();
    void ShowPage(int nPage);
    // Fills a grid from rows of texts; cells beyond a row's texts stay empty.
    static void FillGrid(QTableWidget *grid, const QList<QStringList> &vRows);

    QStackedWidget *pgcOfflineMessageViewAtList = nullptr;
    QWidget *pnlOfflineMessageListSideBar = nullptr;
    std::array<QToolButton *, 7> vSideBar{};
    QPushButton *pnlOfflineMessageListMessageInfoAttachment = nullptr;
    QLabel *lblOfflineMessageListAttachmentInfo1Value = nullptr;
    QTableWidget *grdOfflineMessageListMessageInfoHistory = nullptr;
    QTableWidget *grdOfflineMessageListMessageInfoEvents = nullptr;
    QLabel *lblOfflineMessageListNone = nullptr;
    QWidget *pnlOfflineMessageListMessageDisplay = nullptr;
    QLabel *lblDate = nullptr;
    QLabel *lblFrom = nullptr;
    QLabel *lblSubject = nullptr;
    QLabel *lblTo = nullptr;
    QLabel *lblChannel = nullptr;
    QLabel *lblDateCaption = nullptr;
    QLabel *lblFromCaption = nullptr;
    QLabel *lblToCaption = nullptr;
    QLabel *lblAttachments = nullptr;
    QPlainTextEdit *memOfflineMessageListMessage = nullptr;
    QTableWidget *grdOfflineMessageListMessageInfoAttachment = nullptr;
    QPushButton *imgOfflineMessageListMessageReply = nullptr;
    QPushButton *imgOfflineMessageListMessageForward = nullptr;
    QPushButton *imgOfflineMessageListMessageDelete = nullptr;
    bool bDeletedShown = false;
};
