#pragma once

#include "core/records/Enumerations.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "chat/incoming/GetChatMessageThread.h"

class ChatPositionView;
class ChatDialPad;
class TfrmPrincipal;
class QComboBox;
class ChatCopyPanel;
class ChatTransferPanel;
class QObject;
class QWidget;
class QDate;
class ChatSendRing;
class IndexedImage;
class TRunQuerySQL_SendChatMessage_Thread;
struct TChatSendEntry;
struct TChatClassificationRequest;

// The chat controller: ten positions (0 to 9), known to the server as rooms
// 1 to 10. Every operation runs on the user-interface thread, logs its own
// failures and then answers false.
// HangUp's nDisconnectInfo when messages could not be exchanged with the chat server.
inline constexpr int nInfoExchangeFailed = 4;

class TValidateChat
{
public:
    TValidateChat();
    // Records every enabled position as gone, withdraws the offers and removes
    // the positions' attachment folders.
    ~TValidateChat();
    TValidateChat(const TValidateChat &) = delete;
    TValidateChat &operator=(const TValidateChat &) = delete;

    // The login's step for one position (called for 9 down to 0): a position
    // beyond the agent's rooms, or whose view cannot be built, goes OFFLINE;
    // the others come ONLINE and are offered to the chat queues.
    bool EnableChat(int nChatPos);
    bool DisableChat();
    // The position's view is not built yet: answers the position, else -1.
    int FindFree_ChatViewDynamic(int nChatPos);
    bool BuildTab_ChatViewDynamic(int nChatPos);
    bool DestroyTab_ChatViewDynamic(int nChatPos);

    // Shows and records the state the caller stored in tChatState.
    // bAvoidThisFunction keeps the position from being offered or withdrawn;
    // bEndOfWrapUpTime records the end of a wrap-up first.
    bool SetState(int nChatPos, bool bAvoidThisFunction, bool bEndOfWrapUpTime);
    // Records tState for a room with the SIP state codes.
    bool ChatStateMachine(TChatState_OPT tState, int nRoom, int nCanal, const std::array<QString, 5> &vParams);
    // Back to the values a chat starts with; state, hold, wrap-up, transfer
    // kind, start time, response clock and the sub-records stay.
    bool ResetChatVariables(int nChatPos);
    // The view of a position in line with its state: a free position's view
    // is emptied, one entering conversation is prepared once per chat.
    bool UpdateWindowInfo(int nChatPos);
    // The state strip and the buttons of the position's view for its state.
    void ShowStateOnView(int nChatPos);
    // The position's view, or null when it is not built.
    ChatPositionView *PositionView(int nChatPos) const;

    // The tabs of the positions on the shown view's action bar; bOnlyResize
    // only moves the existing ones.
    bool ChatBuild_TabControl(bool bOnlyResize);
    bool ChatUpdateAlert_TabControl(int nChatPos);
    // A wrap-up about to be classified by its time-out flags its position's
    // tab, as a message does, while another position is shown.
    bool FlagWrapUpEnding(int nChatPos);
    // Shows the position's view, the tab strip moving onto it.
    void imgChatViewTabControlClick(int nChatPos);
    // The first position whose view is shown, -1 when none is.
    int VisiblePosition() const;

    // The right bar's pages of a position's view: the slide-in panels of the
    // chat tab close, and an enabled image shows its page.
    void imgChatViewMainClick(int nChatPos);
    void imgChatViewHistoryClick(int nChatPos);
    void imgChatViewBrowserClick(int nChatPos);

    // The position's browser page shows the address and comes into view;
    // "about:blank" clears it and brings a detached browser back.
    bool BrowserNavigate(int nChatPos, const QString &sURL);
    // The position's browser shows a page (it may be detached then).
    bool BrowserShowsPage(const ChatPositionView &view) const;

    // The captions and hints of every view in the agent's language.
    void SetViewsLanguage();

    // The chat tab's slide-in panels (copy, transfer, engines, dial pad):
    // closed, each position's button back at rest, but for the one named.
    enum class TSlideIn { None, Copy, Transfer, Route, DialPad };
    void CloseSlideInPanels(TSlideIn tKeep = TSlideIn::None);
    // The main window's closer of the chat tab's panels (Esc, module changes).
    void RegisterPanelClosers(TfrmPrincipal &window);
    // The engine and dial-pad buttons of a position: the other panels close
    // and the button's own panel opens under it, or closes.
    void imgChatViewRouteClick(int nChatPos);
    void imgChatViewDialPadClick(int nChatPos);
    // The chat tab's one dial pad, made and wired the first time; null without a chat tab.
    ChatDialPad *DialPad();
    // A dial-pad character into the shown position's number box, at the caret
    // over any selection; a number at its longest takes no more.
    bool SendDigit(const QString &sDigit);
    // The clear key: its Tag 0 erases backwards, 1 forwards, in the shown number box.
    void imgChatDPClearClick();
    // The shown position's number box, whose text the agent dials.
    QComboBox *ShownNumberBox() const;
    // The main window's keys for the chat views.
    void InstallKeyHooks(TfrmPrincipal &window);
    // The view's buttons.
    void cmdChatViewSendMsgClick(int nChatPos);
    void imgChatViewDialHangUpClick(int nChatPos);
    void cboChatViewGroupResponseValueChange(int nChatPos);
    void cboChatViewDefaultResponseValueChange(int nChatPos);
    // A link of the conversation: a web page opens in the desktop's browser;
    // a file the agent sent opens only from the chat's own folder.
    void OpenConversationLink(int nChatPos, const QUrl &link);
    // The sent file's copy in the chat's folder, empty when the name leads elsewhere or names no file.
    QString SentFilePath(int nChatPos, const QString &sFileName) const;

    // Takes the agent-wide do-not-disturb for the position, then offers or withdraws it.
    bool SetDoNotDisturb(int nChatPos, bool bAvoidThisFunction);
    // The agent's own chat-only do-not-disturb button.
    bool SetManualDoNotDisturb();
    // The position's do-not-disturb button: 123 while the agent is away from
    // the queues (do-not-disturb, a chat or its wrap-up), else 122.
    void ShowDoNotDisturb(int nChatPos);
    bool InsertDNDHist(bool bDNDStart);
    bool SendOrCancelRequest(int nChatPos, bool bAvoidThisFunction);
    bool CancelRequestChatByRoom(int nRoom);
    // The main timer's five-minute renewal for one room: a position offered
    // is offered again, one left ONLINE by a failed offer is offered anew.
    bool RenewRequest(int nRoom, const QString &sInQueueID);

    // A chat announced by the server for an offered room starts ringing.
    bool Answer(int nChatPos, qint64 nTempCtrlID, qint64 nTempHistID, int nTempRoom, int nChannelType);
    // An outgoing chat to sNumber through the engine named sEngineDesc, greeting with sMessage.
    bool Dial(const QString &sNumber, const QString &sMessage, const QString &sEngineDesc, int nChatPos,
              int nContactCod, int nLeadCod);
    // nDisconnectInfo: 1 agent or customer, 2 inactivity, 3 transferred,
    // 4 message exchange failed, 5 rejected while ringing, 6 ring time-out.
    bool HangUp(int nChatPos, TGenericDisconnected_OPT tDisconnectedBy, int nDisconnectInfo);
    // Hold is the agent's own: nothing reaches the server or the customer.
    bool SetHold(int nChatPos);
    bool UpdateLastCalls(const QString &sNumber, bool bOnlyFill);
    // Lists the active outgoing engines of the type; true when one was listed.
    bool SetWindowChatRoutes(std::uint8_t nEngineType);
    // Checks the wrap-up's choices, stores the classification and its
    // call-back appointment, then frees the position. Choices refused by the
    // checks, or an appointment not made, keep the position in its wrap-up
    // unless the classification is an automatic one (bAvoidValidation).
    bool ChatClassification(const TChatClassificationRequest &request);
    // The panel's choices for the position's classification: its texts, the
    // kind of appointment as its code and the phone chosen for the next dial.
    TChatClassificationRequest PanelClassificationRequest(int nChatPos, bool bAvoidValidation) const;
    // The main timer's classification of a wrap-up that ran out of time;
    // stored is told once the chat is stored.
    bool ChatAutoClassification(int nChatPos, std::function<void()> stored = {});
    // The classification panel's cascade and its finish button.
    void cboChatViewClassClassificationValueChange(int nChatPos);
    void cboChatViewClassClassificationValueCloseUp(int nChatPos);
    void cboChatViewClassSubClassificationValueChange(int nChatPos);
    void cboChatViewClassSubClassificationValueCloseUp(int nChatPos);
    void cboChatViewClassScheduleValueChange(int nChatPos);
    // A date typed for the appointment: false, with a notice, when it lies
    // past the sub-classification's latest date or on a day already full.
    bool txtChatViewClassScheduleDateValueAcceptDate(int nChatPos, const QDate &tDate);
    // A refused date gives way to the last accepted one.
    void txtChatViewClassScheduleDateValueEdited(int nChatPos);
    // A date picked in the date edit's calendar: the calendar closes and the
    // edit takes the date when the accept check lets it.
    void calChatViewClassScheduleDateValuePicked(int nChatPos, const QDate &tDate);
    void cmdChatViewClassSaveClick(int nChatPos);
    // The lead's phones, as read into the position's record, in the rows beside its classification.
    void PresentChatClassificationLeadsPhone(int nChatPos);
    // What the chosen sub-classification's scheduling parameters allow on the lead's phones.
    void SetChatLeadPhoneActions(int nChatPos, const QStringList &vScheduleParams);

    // The chat's customer data and additional fields, from the position's
    // record; with the login's automatic save the fields are editable at once.
    bool PresentCustomerInfo(int nChatPos);
    bool SetCustomerInfoReadOnly(int nChatPos, bool bReadOnly);
    // With the login's automatic save, stores what the fields hold unless all
    // of them are empty; a failure shows 3060 and answers false.
    bool AutoSaveCustomerInfo(int nChatPos);
    // The Edit, Save and Cancel buttons of both sub-pages; a disabled sender does nothing.
    void cmdChatViewMainFieldsEditClick(int nChatPos, const QWidget *sender);
    void cmdChatViewMainFieldsSaveClick(int nChatPos, const QWidget *sender);
    void cmdChatViewMainFieldsCancelClick(int nChatPos, const QWidget *sender);
    // The actions on the customer: the copy panel and its two copies, the
    // contact and the lead the chat came with opened in the CRM, the manual
    // integration, the customer dialled from the telephony and the chat's
    // web address (a web page only). A disabled image does nothing.
    void imgChatViewCopyInfoClick(int nChatPos);
    void cmdChatCopyMainInfoClick();
    void cmdChatCopyConversationClick();
    void imgChatViewMainContactDblClick(int nChatPos);
    void imgChatViewMainLeadDblClick(int nChatPos);
    void imgChatViewMainIntegratorClick(int nChatPos);
    void imgChatViewInfoPhoneExecuteClick(int nChatPos);
    void imgChatViewOpenURLClick(int nChatPos);
    // The chat tab's copy panel, made and wired the first time; null without a chat tab.
    ChatCopyPanel *CopyPanel();
    // The history page: the customer's calls, chats and offline messages
    // asked for once per chat (by the contact; the chats by the e-mail, else
    // the phone), built by the one-second timer once all three are in, and
    // cleared when the position is freed.
    bool RequestCustomerHistory(int nChatPos);
    bool CreateCustomerHistory(int nChatPos);
    bool ClearCustomerHistory(int nChatPos);
    // A bar of the timeline: its service's fields, and for an earlier chat its conversation read.
    void tlnChatViewInfoHistoryTimelineIndicatorClick(int nChatPos, int nBar);
    // The chosen service's fields named again, after a change of language.
    bool RenameChosenService(int nChatPos);
    // The earlier chat's messages, in order, as plain text with web links only.
    bool DisplayHistoryConversation(int nChatPos);
    // Hands the chat in conversation to the queue or colleague named by
    // sDest (a queue's description; a colleague's extension or name). The
    // server's report is awaited: only once it took the transfer is the
    // customer told and the chat ended here. The lists are rebuilt either way.
    bool Transfer(int nChatPos, const QString &sDest);
    // Rebuilds the transfer panel's lists for the position; Sender is the
    // list the agent works with (it sets the kind of transfer), or null.
    bool SetWindowChatTransfer(int nChatPos, QObject *Sender);
    // The position's transfer button: opens the shared panel for it and reads
    // the colleagues' occupancy, or closes the panel.
    void imgChatViewTransferClick(int nChatPos);
    void cmdChatTransferClick();
    // The occupancy read's statuses, written into the team list, then the lists rebuilt.
    void SetChatColleagueStatuses(int nChatPos, const std::vector<std::pair<QString, QString>> &vStatuses);
    // The chat tab's transfer panel, made and wired the first time; null without a chat tab.
    ChatTransferPanel *TransferPanel();

    // Queues a message of the agent's side for the sender and shows it; an
    // empty text queues nothing.
    bool SendMessage(int nChatPos, TChatType_OPT tChatType, const QString &sMessageText);
    // The agent's file for the chat in conversation: one larger than the
    // channel takes is refused with a notice (9048); otherwise it is queued
    // for the sender under its stored name and shown.
    bool AttachFile(int nChatPos, const QString &sChosenPath);
    // The attach button: the file dialog, then AttachFile.
    void imgChatViewAttachFileClick(int nChatPos);

    // The sender of queued messages, one each nIntervalMs; stopped and joined
    // before the positions are recorded gone.
    bool StartSendChatMessageThread(int nIntervalMs);
    void StopSendChatMessageThread();

    // The poll of the customers' messages, every nIntervalMs; stopped and
    // joined before the positions are recorded gone.
    bool StartGetChatMessageThread(int nIntervalMs);
    void StopGetChatMessageThread();
    // The poll's step on this thread: the ring check, then the chats to read
    // and where each one's messages stand.
    TRunQuerySQL_GetChatMessage_Thread::TPollPlan PlanChatPoll();
    // Ends the chats that rang through three polls without a message; true when one was ended.
    bool VerifyChatInRingingState();
    // The messages could not be read: every chat ringing or in conversation ends.
    void SetVarFailToGetChatMessage();
    // The rows of a poll, in order; a row that does not fit its position is
    // logged and passed over.
    void ApplyChatMessages(const std::vector<TChatIncomingRow> &vRows);
    // Draws one message into the position's conversation as plain text, its
    // web addresses as links, and notifies the agent of the other side's messages.
    void UpdateConversation(int nChatPos, const QString &sDate, TChatType_OPT tChatType, const QString &sMessageText,
                            bool bAttachFile, const QString &sFileName);

    // The outgoing chat messages waiting for the sender.
    std::unique_ptr<ChatSendRing> MySendMsgFifo;

private:
    // Where a position's chat stands in the poll: its history id and the last message shown.
    struct TChatPollBound {
        qint64 nHistID = -1;
        qint64 nLastMsgID = 0;
    };

    void ApplyChatMessage(const TChatIncomingRow &row);
    // Takes the position's response time, queues the entry for its chat and
    // wakes the sender; false, logged under sSender, when the ring is full.
    bool QueueMessage(TChatSendEntry entry, const QString &sSender);
    void ConnectViewHandlers(ChatPositionView &view);
    // The number box takes no typing of its own; it drops its prompt for the agent's digits.
    void ConnectNumberBox(ChatPositionView &view);
    void ToggleSlideIn(const char *sHandler, int nChatPos, TSlideIn tPanel);
    // The looks of the action bar's buttons under the pointer.
    void ConnectHoverLooks(ChatPositionView &view);
    // A position tab takes the shown look under the pointer.
    void ConnectTabHoverLooks(IndexedImage &tab, int nChatPos);
    void ConnectCustomerInfoHandlers(ChatPositionView &view);
    void ConnectCustomerActions(ChatPositionView &view);
    void ConnectCustomerHistory(ChatPositionView &view);
    // Closes the copy panel, its position's image back to its idle look.
    void CloseCopyPanel();
    // The end of the wrap-up: recorded, the position's chat reset and its view
    // cleared; the customer's data saved first when the classification did not
    // reach its own save.
    void EndChatWrapUp(int nChatPos, bool bSaveCustomer);
    // The classification's checks, record and end of the wrap-up; the errors
    // that refused it go to sErrors, to be shown by the caller.
    bool Classify(const TChatClassificationRequest &request, QString &sErrors);
    void EnableClassification(int nChatPos, ChatPositionView &view);
    // The data strip's values fitted to where they stand, the dial image after the phone.
    void ShowConversationData(int nChatPos);
    // The queue's classifications and quick-reply groups; false, with a notice, when the queue has none.
    bool FillChatClassifications(int nChatPos, ChatPositionView &view);
    // The contact and lead buttons of a chat that belongs to them, and the lead's phones.
    void ShowChatContactAndLead(int nChatPos, ChatPositionView &view);
    // After a position is freed the strip moves to the first other position holding a chat.
    void SelectNextUsedPosition(int nChatPos);

    // The transfer panel's lists and button, and the chat tab's closers of its slide-in panels.
    void ConnectTransferPanel(ChatTransferPanel &panel);
    // Closes the transfer panel, its position's button back to its idle look.
    void CloseTransferPanel();

    std::unique_ptr<TRunQuerySQL_SendChatMessage_Thread> sendThread;
    QPointer<ChatTransferPanel> transferPanel;
    QPointer<ChatCopyPanel> copyPanel;
    QPointer<ChatDialPad> dialPad;
    // Lives as long as the controller: a read that ends later finds it gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::unique_ptr<TRunQuerySQL_GetChatMessage_Thread> pollThread;
    std::array<TChatPollBound, 10> vPollBounds{};
    std::array<QPointer<ChatPositionView>, 10> vViews{};
    std::array<QPointer<IndexedImage>, 10> vTabs{};
    // The position's classification was stored during this wrap-up.
    std::array<bool, 10> vClassificationStored{};
    // The position's outgoing chat is being made on the server (which may
    // wait for the database): a chat announced for its room meanwhile is refused.
    std::array<bool, 10> vDialing{};
    // The folder the attach dialog ended in last, where the next one opens.
    QString sAttachFolder;
};

extern TValidateChat *ValidateChat;
