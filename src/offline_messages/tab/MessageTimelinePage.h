#pragma once

#include "core/records/Enumerations.h"
#include "offline_messages/preview/MessageTimeline.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

// The timeline page of the preview and of the view tabs: the conversation's messages as bars on a time
// axis (the customer's above, the agent's below) and, under it, the message
// of the chosen bar. A double click on a bar, or the message header, gives
// the message the whole page; the same brings the timeline back. Customer
// texts are shown as plain text.
class MessageTimelinePage : public QWidget
{
public:
    // sStem names the controls: "List" for the preview's page, "View" for a view tab's.
    MessageTimelinePage(QWidget *parent, const QString &sStem = QStringLiteral("List"));

    void SetWindowLanguage();
    // The messages read for the shown conversation; none chosen yet.
    void Show(const QList<OfflineMessageTimeline::TMessage> &vNewMessages);
    void Clear();

    void tlnOfflineMessageListTimelineIndicatorClick(int nBar);
    void imgOfflineMessageListMessageCollapsedActionClick();
    bool MessageExpanded() const;
    ServiceTimeline *Timeline() const { return tlnOfflineMessageListTimeline; }

    // The chosen message's reply and forward buttons; without it they are not offered.
    std::function<void(TOfflineMessage_Action_OPT tAction, const OfflineMessageTimeline::TMessage &message)> replyOrForward;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // A page laid out while hidden behind another gets its real room only when shown.
    void showEvent(QShowEvent *event) override;

private:
    void FitTimeline();
    void ReplyOrForwardChosen(TOfflineMessage_Action_OPT tAction);

    QList<OfflineMessageTimeline::TMessage> vMessages;
    OfflineMessageTimeline::TPlan plan;
    int nChosen = -1;
    QScrollArea *pnlOfflineMessageListTimeline = nullptr;
    ServiceTimeline *tlnOfflineMessageListTimeline = nullptr;
    QPushButton *pnlOfflineMessageListMessageCollapsed = nullptr;
    QWidget *pnlOfflineMessageListTimelineMessage = nullptr;
    QLabel *lblDate = nullptr;
    QLabel *lblFrom = nullptr;
    QLabel *lblSubject = nullptr;
    QLabel *lblTo = nullptr;
    QLabel *lblAttachments = nullptr;
    QPushButton *imgOfflineMessageListTimelineMessageReply = nullptr;
    QPushButton *imgOfflineMessageListTimelineMessageForward = nullptr;
    QPlainTextEdit *memOfflineMessageListTimelineMessage = nullptr;
};
