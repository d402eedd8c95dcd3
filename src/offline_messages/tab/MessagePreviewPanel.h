#pragma once

#include "offline_messages/lists/ListView.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// The preview beside the lists: date, sender, subject and recipient, the
// body in a plain-text view and the attachment list. Nothing the customer
// wrote is read as rich text, so nothing local or remote is loaded.
class MessagePreviewPanel : public QWidget
{
public:
    explicit MessagePreviewPanel(QWidget *parent);

    void SetWindowLanguage();
    void ShowPreview(const TOfflineMessagePreview &preview);
    void Clear();

    // An attachment's open button: its id and stored name.
    std::function<void(qint64 nFileCod, const QString &sName)> openAttachment;
    // The reply and forward buttons, told whether the message shown is deleted.
    std::function<void(TOfflineMessage_Action_OPT tAction, bool bDeleted)> replyOrForward;

private:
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
    bool bDeletedShown = false;
};
