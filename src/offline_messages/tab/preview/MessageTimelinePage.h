#pragma once

#include "core/records/Enumerations.h"
#include "offline_messages/preview/MessageTimeline.h"
#include "offline_messages/tab/labels/HeaderLines.h"

#include <QWidget>

#include <functional>
#include <memory>

class AttachmentTag;
class FittedLabel;
class ImageAction;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QTableWidget;
class QToolButton;

// The timeline page of the preview and of the view tabs: the conversation's messages as bars on a time
// axis (the customer's above, the agent's below) and, under it, the message
// of the chosen bar. A double click on a bar, or either section's header,
// gives the message the whole page; the same brings the timeline back. Customer
// texts are shown as plain text.
class MessageTimelinePage : public QWidget
{
public:
    // sStem names the controls: "List" for the preview's page, "View" for a view tab's.
    MessageTimelinePage(QWidget *parent, const QString &sStem = QStringLiteral("List"));
    ~MessageTimelinePage() override;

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
    // The chosen message's own files: read by its id when the message is
    // expanded (false: none shown), and opened from its grid.
    std::function<bool(const QString &sHistID, QList<QStringList> &vFiles)> readFiles;
    std::function<void(const QString &sHistID, qint64 nFileCod, const QString &sName)> openFile;

    // The chosen message's attachment button: expands the message when the
    // timeline is shown, then shows or hides its files.
    void pnlOfflineMessageListTimelineMessageInfoAttachmentClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    // A page laid out while hidden behind another gets its real room only when shown.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FitTimeline();
    // The timeline's box and the chosen message's panel share the page as the layout in use says.
    void LayOutSections();
    void ReplyOrForwardChosen(TOfflineMessage_Action_OPT tAction);
    // Reads the chosen message's files into its grid; a failed read leaves it empty.
    void ReadChosenFiles();
    void ShowFileCount(int nFiles);
    // The chosen message's files shown or hidden under its header.
    void ShowFiles(bool bShown);
    void FitFilesGrid();
    void LayOutMessage();
    // Each header's arrow tells whether its section has the page.
    void ShowHeaderArrows();

    const bool bPreview;
    QList<OfflineMessageTimeline::TMessage> vMessages;
    OfflineMessageTimeline::TPlan plan;
    int nChosen = -1;
    QScrollArea *pnlOfflineMessageListTimeline = nullptr;
    ServiceTimeline *tlnOfflineMessageListTimeline = nullptr;
    QToolButton *pnlOfflineMessageListTimelineCollapsed = nullptr;
    QToolButton *pnlOfflineMessageListMessageCollapsed = nullptr;
    QWidget *pnlOfflineMessageListTimelineMessage = nullptr;
    QWidget *pnlOfflineMessageListTimelineMessageInfo = nullptr;
    THeaderLines lines;
    AttachmentTag *pnlOfflineMessageListTimelineMessageInfoAttachment = nullptr;
    QTableWidget *grdOfflineMessageListTimelineMessageInfoAttachment = nullptr;
    std::unique_ptr<ImageAction> reply;
    std::unique_ptr<ImageAction> forward;
    QFrame *imgOfflineMessageListTimelineMessageDiv = nullptr;
    QPlainTextEdit *memOfflineMessageListTimelineMessage = nullptr;
};
