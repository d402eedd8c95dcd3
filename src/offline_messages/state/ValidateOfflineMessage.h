#pragma once

#include "core/records/ContactsRecords.h"
#include "core/records/LeadsRecords.h"
#include "core/records/ModuleRecords.h"
#include "offline_messages/lists/ListBuild.h"
#include "offline_messages/preview/MessageTimeline.h"
#include "offline_messages/views/ComposeCheck.h"
#include "offline_messages/views/ComposeFiles.h"
#include "offline_messages/views/SendThread.h"

#include <QSet>

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <mutex>

class OfflineMessageListView;
struct TCustomerHistoryRequest;

// The offline-message controller. It owns the locks of the three lists and
// the number of the current login, so a read started before a new login or
// the close-down hands nothing over.
class TValidateOfflineMessage
{
public:
    TValidateOfflineMessage();
    ~TValidateOfflineMessage();
    TValidateOfflineMessage(const TValidateOfflineMessage &) = delete;
    TValidateOfflineMessage &operator=(const TValidateOfflineMessage &) = delete;

    // The stock: how many messages to ask the pool for (0 when the stock is
    // off or cannot be counted), or -1 when it is complete.
    int CalculateOfflineMessageStock();
    // Asks the pool for nCountRequest more messages; false when the request failed.
    bool RequestMoreOfflineMessages(int nCountRequest);
    // The preview's delete button: refused for a message already deleted,
    // asked (8038) otherwise, then DeleteMessage of the selected row.
    bool DeleteMessageAsked(bool bDeleted);
    // Deletes the message sHistID of a list (its row nSelectedMessagePos when
    // that still holds it, else wherever a read moved it) through the
    // platform; its entry is struck out and "deleteMessage" recorded only once
    // the platform has deleted it. False when nothing could be started.
    bool DeleteMessage(int nSelectedMessagePos, TOfflineMessage_List_OPT tList, const QString &sHistID);
    // How the platform's delete ended: 0 deleted, else its failure code.
    void DeleteFinished(TOfflineMessage_List_OPT tList, int nRow, const QString &sCtrlID, const QString &sHistID,
                        int nCode);
    // The preview's integration button: refused for a message already
    // deleted; with the agent's manual integrations on, runs them for the
    // selected row and tells the agent (3171) when they cannot start.
    bool IntegratorClick(bool bDeleted);
    // The twenty custom fields of row nRow of the list the selection is in,
    // for the integrations' variables (empty texts for no row); nullopt when
    // the list cannot be copied.
    std::optional<QStringList> IntegrationFields(int nRow);
    // Withdraws a pending request for more offline messages from the pool;
    // false when it could not.
    bool CancelRequestMoreOfflineMessages();

    // A login: the selections, view slots and entry tables start afresh and
    // the lists get their 1000 slots; reads still running are dropped.
    void StartOfTheDay();

    // Copies of the In and Out lists taken under their locks.
    bool SetLocalOfflineMessageInVariables(int &nTotal, QList<QStringList> &vRows,
                                           TUnidimensionalOfflineMessageDBInfoArray &vFlags);
    bool SetLocalOfflineMessageOutVariables(int &nTotal, QList<QStringList> &vRows,
                                            TUnidimensionalOfflineMessageDBInfoArray &vFlags);
    // A copy of the rows of any of the three lists; false for no list.
    bool SetLocalOfflineMessageVariables(TOfflineMessage_List_OPT tList, int &nTotal, QList<QStringList> &vRows);
    // The position of the entry selected in a list; -1 for none or no list.
    static int SelectedPosition(TOfflineMessage_List_OPT tList);
    // The row of a list that holds the message sHistID now (nRowHint when it
    // still does: a read may have stored its rows before the list is rebuilt);
    // -1 when the message is not in the list.
    int RowOfMessage(TOfflineMessage_List_OPT tList, int nRowHint, const QString &sHistID);
    // Marks a row as held by an open view tab, or frees it.
    bool SetUsedByOpenedTabOfflineMessageInVariable(int nRow, bool bValue);
    bool SetUsedByOpenedTabOfflineMessageOutVariable(int nRow, bool bValue);
    // The Search rows, copied under their lock.
    bool SetLocalOfflineMessageSearchVariables(int &nTotal, QList<QStringList> &vRows);
    // Writes one column of the row that holds the message sHistID, under its
    // list's lock: row nRowHint when it still holds it, else wherever a read
    // moved it. Answers the row written, -1 when the message left the list.
    int SetSharedMessageValue(TOfflineMessage_List_OPT tList, int nRowHint, const QString &sHistID, int nColumn,
                              const QString &sValue);

    // The list operations: the first step starts a read (or, with
    // bOnlyFilter, rebuilds from the rows held), the second builds from the
    // finished read.
    bool OfflineMessageListIn(bool bOnlyFilter, bool bShowAttachment, bool bShowImportant, bool bShowNewMessage,
                              bool bShowUnhandled, TOfflineMessage_ReadStep_OPT tReadStep);
    bool OfflineMessageListOut(bool bOnlyFilter, bool bShowAttachment, bool bShowImportant, bool bShowNewMessage,
                               bool bShowUnhandled, TOfflineMessage_ReadStep_OPT tReadStep);
    bool OfflineMessageListSearch(bool bOnlyFilter, bool bShowAttachment, bool bShowImportant, bool bShowNewMessage,
                                  bool bShowUnhandled, TOfflineMessage_ReadStep_OPT tReadStep);
    // Shows another page of one group of a list.
    bool OfflineMessageListChangePage(TOfflineMessage_List_OPT tList, TOfflineMessage_Parent_OPT tGroup, int nPage);

    // Selects the message of a row of a list and shows it in the preview;
    // with bForceRead false a row already selected changes nothing. The
    // first selection of an unread message marks it read and records it.
    bool OfflineMessageSelect(TOfflineMessage_List_OPT tList, int nRow, bool bForceRead);
    // Rows just read: a message this login has read stays read, whether or
    // not the server has set its stored flag yet.
    void KeepReadFlags(QList<QStringList> &vRows) const;
    // No message of the list is selected; the preview empties. The
    // remembered history id stays.
    void ClearSelection(TOfflineMessage_List_OPT tList);

    // The events of the message the preview shows, read when its events page
    // is chosen; false (nothing) when none is shown or the read failed.
    bool GetOfflineMessageListEvents(QList<QStringList> &vEvents);
    // The conversation of the message shown, as the history grid shows it; false when none is shown or the read failed.
    bool GetOfflineMessageListHistory(QList<QStringList> &vHistory);
    // The conversation of the message shown, as the timeline shows it; false when none is shown or the read failed.
    bool GetOfflineMessageListTimeline(QList<OfflineMessageTimeline::TMessage> &vMessages);

    // The customer's past calls, chats (both only by contact id) and offline
    // messages (by contact id, else by the exact sender address), each read on
    // a thread of its own; false when the offline-message read did not start.
    bool GetOfflineMessageListCustomerHistory(const TCustomerHistoryRequest &request);
    // The preview's customer-history page, built once the three reads are in,
    // and emptied while they run.
    bool CreateCustomerHistoryOfflineMessage();
    bool ClearCustomerHistoryOfflineMessage();
    // A double click on the contact (or lead) icon of row nRow's entry in a
    // list, or of the preview showing that row: opens the record linked to
    // the message when its module is on and the record is found, else tells
    // the agent why not.
    bool OpenLinkedRecord(bool bLead, TOfflineMessage_List_OPT tList, int nRow, bool bFromPreview);

    // The same for the message a reply or forward tab answers; false for a new message.
    bool GetOfflineMessageViewEvents(int nSlot, QList<QStringList> &vEvents);
    bool GetOfflineMessageViewHistory(int nSlot, QList<QStringList> &vHistory);
    bool GetOfflineMessageViewTimeline(int nSlot, QList<OfflineMessageTimeline::TMessage> &vMessages);

    // The module button shows the unread sign while an In message is unread.
    void OfflineMessageNotifyInfo();

    // Writes an attachment of the selected message into the cache and opens
    // it with the desktop's program, after the agent's yes for anything that
    // would run. Refused when it is larger than the setting allows.
    bool OpenAttachment(qint64 nFileCod, const QString &sStoredName);
    // The same for a file of the message sHistID (one chosen on a timeline):
    // the file is read only while it belongs to that message. The download
    // runs on a thread of its own; false when it could not start.
    bool OpenMessageAttachment(const QString &sHistID, qint64 nFileCod, const QString &sStoredName);
    // How a download into the cache ended.
    enum class TFetched { Stored, TooLarge, Unreadable };

    // The view tabs. The lowest free slot of ten, or -1.
    int FindFree_OfflineMessageViewDynamic();
    // Opens a tab for a new message to sDest1, or for a reply or forward of
    // the row at nSelectedMessagePos of a list; a message already open shows
    // its tab. The agent is told when no slot is free.
    bool OfflineMessageViewAtMessagesList(TOfflineMessage_Action_OPT tAction, TOfflineMessage_ChannelType_OPT tChannelType,
                                          int nSelectedMessagePos, TOfflineMessage_List_OPT tSelectedMessageList,
                                          const QString &sDest1);
    // A reply or forward of a message chosen on the preview's timeline: the
    // conversation of the list's row nSelectedMessagePos, the chosen message's
    // id, texts and (for a forward) files. A new message cannot start there (8015).
    bool OfflineMessageViewAtTimelineList(TOfflineMessage_Action_OPT tAction, TOfflineMessage_ChannelType_OPT tChannelType,
                                          int nSelectedMessagePos, TOfflineMessage_List_OPT tSelectedMessageList,
                                          const OfflineMessageTimeline::TMessage &chosen);
    // The same for a message chosen on the timeline of the open tab in slot
    // nTimelineMessagePos: the conversation that tab was opened on.
    bool OfflineMessageViewAtTimelineView(TOfflineMessage_Action_OPT tAction, TOfflineMessage_ChannelType_OPT tChannelType,
                                          int nTimelineMessagePos, const OfflineMessageTimeline::TMessage &chosen);
    // The files of a message chosen on a timeline (a view tab's with bAtView,
    // else the preview's), by its id; false (none) when the id is no positive
    // number or the read failed.
    bool ReadTimelineAttachments(const QString &sHistID, TOfflineMessageListAttachment &files, bool bAtView);
    // A reply or forward of the message the preview shows; refused for a deleted one.
    bool ReplyOrForwardSelected(TOfflineMessage_Action_OPT tAction, bool bDeleted);
    // A new e-mail to an address, from other modules.
    bool CreateNewMailMessage(const QString &sDest);
    // Closes a tab: its message is no longer held, its slot is free.
    bool CancelMessage(int nArrayPosToUse);
    // The Cancel button: asks before closing a tab with unsent content, then shows the lists.
    bool CancelMessageAsked(int nArrayPosToUse);

    // Send of a view tab: the checks in their order (the first failing one
    // names the control to bring forward), the files, the sending account and
    // ids, then the send thread. The tab stays open, with everything written,
    // until the thread reports the message stored.
    TComposeField SendMessageOfTab(int nSlot, const TOfflineMessageComposed &composed, const ComposeFiles &files);
    // Adds a file to a tab's list or removes its grid row nRow, telling the
    // agent why when it cannot; the slot must be open and not sending.
    bool EditAttachmentList(int nArrayPosToUse, ComposeFiles &files, TOfflineMessage_Attachment_Action_OPT tAction,
                            const QString &sFileName, int nRow);
    // What the send thread reported for a slot's send.
    void SendFinished(int nSlot, const QString &sUID, quint64 nSendGeneration, TSendOutcome tOutcome);

    // The number of the current login; a read delivers only into its own.
    quint64 Generation() const { return nGeneration; }

    std::mutex crsOfflineMessageIn;
    std::mutex crsOfflineMessageOut;
    std::mutex crsOfflineMessageSearch;

private:
    bool ListInOut(TOfflineMessage_List_OPT tList, bool bOnlyFilter, const TOfflineMessageFilters &filters,
                   TOfflineMessage_ReadStep_OPT tReadStep);
    void Build(TOfflineMessage_List_OPT tList, const QList<QStringList> &vRows, int nTotal,
               const TOfflineMessageFilters &filters);
    void AnnounceNewMessages(const QList<QStringList> &vRows, int nTotal);
    // After a list's rebuild: the list's message (by its id) stays selected
    // and lit when it is still listed on its page, without the preview being
    // built again; the shown list's message that is gone clears the preview.
    // Another list's rebuild never touches the preview.
    void ReselectAfterBuild(TOfflineMessage_List_OPT tList);

    QString SelectedHistID() const;
    // The two balloons that refuse an action on a deleted message; false.
    static bool RefuseDeleted(const QString &sHandler);
    // 8040: the message could not be deleted.
    static void TellDeleteFailed();
    // The ids of the message a slot's reply or forward answers; false for a new message or a free slot.
    bool SlotMessage(int nSlot, QString &sCtrlID, QString &sHistID) const;
    // A copy of the row of the message the preview shows; false when none is shown.
    bool ShownMessageRow(QStringList &vRow);
    void HoldMessage(int nSlot, bool bHeld);
    // A download into the cache ended: the agent is told why not, or the file opens (after a yes for what runs).
    void AttachmentFetched(const QString &sPath, const QString &sStoredName, TFetched tFetched);
    // A copy of a list's row; false when the list cannot be copied or has no such row.
    bool ListRow(TOfflineMessage_List_OPT tList, int nPos, QStringList &vRow);
    // The tab of a new message to sDest1, or of a reply or forward of vRow's
    // message, in the free slot nSlot; or the tab already open on that message.
    bool OpenRowInTab(const QString &sMethod, int nSlot, TOfflineMessage_Action_OPT tAction,
                      TOfflineMessage_ChannelType_OPT tChannelType, TOfflineMessage_List_OPT tList,
                      const QStringList &vRow, const QList<QStringList> &vAttachments, const QString &sDest1);
    // A reply or forward of a message chosen on a timeline, in vRow's
    // conversation; a new message cannot start there (8015).
    void OpenTimelineMessage(const QString &sMethod, TOfflineMessage_Action_OPT tAction,
                             TOfflineMessage_ChannelType_OPT tChannelType, TOfflineMessage_List_OPT tList,
                             QStringList vRow, const OfflineMessageTimeline::TMessage &chosen);
    bool SendMailMessage(int nSlot, const TOfflineMessageComposed &composed, const TComposeCheck &addresses,
                         const QList<TOfflineMessageSendFile> &vFiles, const QString &sAttachmentListID);

    std::atomic<quint64> nGeneration{0};
    // The Search list keeps no history id of its own selection.
    QString sSelectedSearchHistID;
    // The In hist ids already seen since the login; null before the first read.
    QSet<QString> vSeenInHistIDs;
    // The messages whose "readMessage" this login has recorded.
    QSet<QString> vReadRecorded;
    bool bInReadOnce = false;
    bool bNoQueueLogged = false;
    // Per view slot, the UID of the send on its way; the tab waits for its outcome.
    std::array<QString, 10> vSendingUID;
    // Per view slot, the list row its reply or forward was opened on: the
    // conversation a reply from the tab's own timeline belongs to.
    std::array<QStringList, 10> vSlotRows;
    // The records the last linked-record look-ups found.
    TOpenGenericContact MyOfflineMessageOpenContact;
    TOpenGenericLead MyOfflineMessageOpenLead;
};

extern TValidateOfflineMessage *ValidateOfflineMessage;

// Hands what a thread found to the controller on the user-interface thread
// through the one owned delivery: nothing arrives once another login, or
// another working day of the controller (nGeneration), has begun.
void DeliverToOfflineDay(quint64 nLogin, quint64 nGeneration, std::function<void(TValidateOfflineMessage &)> step);
