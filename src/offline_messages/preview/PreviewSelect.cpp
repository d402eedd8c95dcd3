// Selecting a message of a list: the preview, the read flag and its event,
// the attachment list.

#include "core/log/Logger.h"
#include "core/records/CustomerHistoryRecords.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/util/time/StoredDateShown.h"
#include "login/agentday/IntegrationHooks.h"
#include "offline_messages/lists/ListView.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/preview/MessageEvents.h"
#include "offline_messages/preview/MessageHistory.h"
#include "offline_messages/preview/MessageTimeline.h"
#include "offline_messages/preview/PreviewStatements.h"
#include "offline_messages/state/ValidateOfflineMessage.h"

namespace {

// Only the list shown (or any while none is) selects and clears: the
// preview is what the agent reads and answers.
bool Shown(TOfflineMessage_List_OPT tList)
{
    const TOfflineMessage_List_OPT tShown = MyAppControl.MyOfflineMessageInfo.tSelectedMessageList;
    return tShown == tList || tShown == OFFLINEMESSAGE_LIST_NONE;
}

// The customer browser leaves the page an integration opened for another message.
void BlankCustomerBrowser()
{
    // The hook may be unset, in which case there is no page to leave.
    if (const auto &navigate = CurrentIntegrationHooks().BrowserNavigate)
        navigate(INTEGRATOR_OFFLINEMESSAGE, QStringLiteral("about:blank"), -1);
}

// Returns a reference into the shared state, so assigning to the result moves the selection. Any
// list other than the in and out lists uses the search position.
int &SelectedPos(TOfflineMessage_List_OPT tList)
{
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    return tList == OFFLINEMESSAGE_LIST_IN    ? info.nSelectedMessageInPos
           : tList == OFFLINEMESSAGE_LIST_OUT ? info.nSelectedMessageOutPos
                                              : info.nSelectedMessageSearchPos;
}

// Works from the row alone. The attachment list is not filled here: OfflineMessageSelect adds it
// once it has been read.
TOfflineMessagePreview PreviewOf(const QStringList &vRow)
{
    using namespace MessageRow;
    const TOfflineMessageEntryInputs in = EntryInputs(vRow, QDateTime::currentDateTime());
    TOfflineMessagePreview preview;
    preview.sDate = StoredDateShown(vRow.value(datahora));
    const QString sName = vRow.value(nome).trimmed();
    preview.bFromNamed = !sName.isEmpty();
    preview.sFrom = sName.isEmpty() ? vRow.value(email) : sName + QStringLiteral(" <") + vRow.value(email) + QLatin1Char('>');
    preview.sSubject = QStringLiteral("[H-") + vRow.value(ctrl_cod) + QStringLiteral("] ") + in.sSubject;
    preview.sTo = vRow.value(mailbox);
    preview.sBody = DecodedText(vRow.value(mensagem));
    bool bOk = false;
    const int nChannel = vRow.value(canal).trimmed().toInt(&bOk);
    // bOk is needed because unreadable text converts to 0, which would pass as channel 0. "7"
    // stays 7, while "9" and an empty text both give -1.
    preview.nChannel = bOk && nChannel >= 0 && nChannel <= 8 ? nChannel : -1;
    preview.bAttachment = in.nAttachments > 0;
    preview.bDeleted = in.bDeleted;
    preview.bHasContact = in.bHasContact;
    preview.sContactID = in.sContactID;
    preview.bHasLead = in.bHasLead;
    preview.sLeadID = in.sLeadID;
    return preview;
}

} // namespace

// Marks the row, reads the attachments, finds the row again, stores the selection, shows the
// preview, and then settles the read flag. True also covers the cases where nothing had to be done
// or the selection was cleared; false comes back when the list's rows could not be copied.
bool TValidateOfflineMessage::OfflineMessageSelect(TOfflineMessage_List_OPT tList, int nRow, bool bForceRead)
{
    const QString sName = tList == OFFLINEMESSAGE_LIST_IN    ? QStringLiteral("OfflineMessageSelectAtMessagesListIn")
                          : tList == OFFLINEMESSAGE_LIST_OUT ? QStringLiteral("OfflineMessageSelectAtMessagesListOut")
                                                             : QStringLiteral("OfflineMessageSelectAtMessagesListSearch");
    return guarded<bool>(QStringLiteral("TValidateOfflineMessage.") + sName, LOG_TYPE_VALIDATE, duringProcess(sName), false, [&] {
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        int &nSelected = SelectedPos(tList);
        // bForceRead repeats the selection of the row already selected, but it does not let a list
        // that is not shown take over the preview.
        if (!Shown(tList) || (!bForceRead && nRow == nSelected))
            return true;
        int nTotal = 0;
        QList<QStringList> vRows;
        // The rest works on this local copy. vRow below points into it and stays valid even when
        // the shared list is replaced during the attachment read.
        const bool bCopied = SetLocalOfflineMessageVariables(tList, nTotal, vRows);
        if (!bCopied)
            return false;
        // A row outside the list, such as -1, or one without a message id counts as selecting
        // nothing, and the preview is cleared.
        if (nRow < 0 || nRow >= nTotal || nRow >= vRows.size() ||
            vRows.at(nRow).value(MessageRow::hist_cod).trimmed().isEmpty()) {
            ClearSelection(tList);
            return true;
        }
        const QStringList &vRow = vRows.at(nRow);
        OfflineMessageListView *view = CurrentOfflineMessageListView();
        if (view)
            view->MarkSelected(tList, nRow);
        TOfflineMessagePreview preview = PreviewOf(vRow);
        const QString sHistID = vRow.value(MessageRow::hist_cod).trimmed();
        // The result is not needed: a failed read leaves the record empty, so the preview then
        // shows no attachments.
        OfflineMessagePreviewReads::ReadOfflineMessageAttachmentsList(sHistID);
        // A read delivered while the attachments were read may have moved the
        // message to another row, or taken it off the list.
        nRow = RowOfMessage(tList, nRow, sHistID);
        if (nRow < 0) {
            ClearSelection(tList);
            return true;
        }
        // Marked a second time because nRow may differ from the row marked before the read.
        if (view)
            view->MarkSelected(tList, nRow);
        preview.vAttachments = info.MyOfflineMessageListAttachment.vAttachments;
        // The preview's conversation pages read the selected message: it is this one from now on.
        nSelected = nRow;
        // The id is kept beside the position because positions change when the list is read again;
        // ShownMessageRow uses it to find the message.
        if (tList == OFFLINEMESSAGE_LIST_IN)
            info.sSelectedMessageInHistID = sHistID;
        else if (tList == OFFLINEMESSAGE_LIST_OUT)
            info.sSelectedMessageOutHistID = sHistID;
        else
            sSelectedSearchHistID = sHistID;
        if (view)
            view->ShowPreview(preview);
        TCustomerHistoryRequest request;
        request.tModule = MODULE_OFFLINEMESSAGE;
        request.bUsingContactID = preview.bHasContact;
        request.sContactID = preview.sContactID;
        request.sEMail = vRow.value(MessageRow::email).trimmed();
        GetOfflineMessageListCustomerHistory(request);
        ClearCustomerHistoryOfflineMessage();
        BlankCustomerBrowser();

        // Tests the flag as it was when the rows were copied. An unread message gets its flag set
        // in the shared rows and in the view each time, but its event is recorded once per message
        // id.
        if (!TUtil::StrToBoolEx(vRow.value(MessageRow::readed))) {
            SetSharedMessageValue(tList, nRow, sHistID, MessageRow::readed, QStringLiteral("1"));
            if (view)
                view->MarkRead(tList, nRow);
            // A re-read may bring the message back unread before the server has taken the event in.
            if (!vReadRecorded.contains(sHistID)) {
                // The same set feeds KeepReadFlags, which keeps the message marked as read in rows
                // that arrive later.
                vReadRecorded.insert(sHistID);
                OfflineMessagePreviewReads::InsertOfflineMessageEvents(vRow.value(MessageRow::ctrl_cod), sHistID,
                                                                       QStringLiteral("readMessage"), QString());
            }
        }
        if (tList == OFFLINEMESSAGE_LIST_IN)
            OfflineMessageNotifyInfo();
        return true;
    });
}

// Corrects rows that still carry the unread flag for messages already opened here. The size test
// keeps the write inside the row, and rows too short to have the flag are left as they are.
void TValidateOfflineMessage::KeepReadFlags(QList<QStringList> &vRows) const
{
    for (QStringList &vRow : vRows)
        if (vRow.size() > MessageRow::readed && vReadRecorded.contains(vRow.at(MessageRow::hist_cod).trimmed()))
            vRow[MessageRow::readed] = QStringLiteral("1");
}

void TValidateOfflineMessage::ClearSelection(TOfflineMessage_List_OPT tList)
{
    // A list that is not shown must not wipe the preview of the one that is.
    if (!Shown(tList))
        return;
    // -1 stands for no selection; as no valid row equals it, the next selection of any row goes
    // through.
    SelectedPos(tList) = -1;
    if (OfflineMessageListView *view = CurrentOfflineMessageListView()) {
        view->MarkSelected(tList, -1);
        view->ClearPreview();
    }
    BlankCustomerBrowser();
}

// Finds the message selected in the list shown and copies its row to the caller. On false vRow is
// left untouched.
bool TValidateOfflineMessage::ShownMessageRow(QStringList &vRow)
{
    const TOfflineMessage_List_OPT tList = MyAppControl.MyOfflineMessageInfo.tSelectedMessageList;
    // By the message's id: a read may have replaced the rows since it was selected.
    const int nPos = RowOfMessage(tList, SelectedPosition(tList), SelectedHistID());
    int nTotal = 0;
    QList<QStringList> vRows;
    // A missing message ends the test before any rows are copied. The position is then checked
    // against the copy, since it was worked out separately from it.
    if (nPos < 0 || !SetLocalOfflineMessageVariables(tList, nTotal, vRows) || nPos >= nTotal || nPos >= vRows.size())
        return false;
    vRow = vRows.at(nPos);
    return true;
}

// The three readers for the preview's pages follow one pattern: empty the output, find the
// selected message, then read. With no message selected the read is skipped and the caller gets
// false with an empty list.
bool TValidateOfflineMessage::GetOfflineMessageListEvents(QList<QStringList> &vEvents)
{
    vEvents.clear();
    QStringList vRow;
    return ShownMessageRow(vRow) && OfflineMessageEvents::Read(vRow.value(MessageRow::ctrl_cod).trimmed(),
                                                              vRow.value(MessageRow::hist_cod).trimmed(), vEvents);
}

bool TValidateOfflineMessage::GetOfflineMessageListHistory(QList<QStringList> &vHistory)
{
    vHistory.clear();
    QStringList vRow;
    // History and timeline belong to the whole conversation, so they need only ctrl_cod, while the
    // events also need the message's hist_cod.
    return ShownMessageRow(vRow) && OfflineMessageHistory::Read(vRow.value(MessageRow::ctrl_cod).trimmed(), vHistory);
}

bool TValidateOfflineMessage::GetOfflineMessageListTimeline(QList<OfflineMessageTimeline::TMessage> &vMessages)
{
    vMessages.clear();
    QStringList vRow;
    return ShownMessageRow(vRow) && OfflineMessageTimeline::Read(vRow.value(MessageRow::ctrl_cod).trimmed(), vMessages);
}

// Gives the ids of the message open in a view slot. The bounds are tested before the slot is
// touched, and unused slots and those composing a new message are refused. The ids are written
// only on success.
bool TValidateOfflineMessage::SlotMessage(int nSlot, QString &sCtrlID, QString &sHistID) const
{
    const auto &vSlots = MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic;
    if (nSlot < 0 || nSlot >= static_cast<int>(vSlots.size()) || !vSlots[nSlot].bUsed ||
        vSlots[nSlot].tAction == OFFLINEMESSAGE_ACTION_NEW)
        return false;
    sCtrlID = vSlots[nSlot].sCtrlID.trimmed();
    sHistID = vSlots[nSlot].sHistID.trimmed();
    return true;
}

// The view readers take their ids from the slot and not from the list, so selecting another
// message does not change what an open view reads.
bool TValidateOfflineMessage::GetOfflineMessageViewEvents(int nSlot, QList<QStringList> &vEvents)
{
    vEvents.clear();
    QString sCtrlID;
    QString sHistID;
    return SlotMessage(nSlot, sCtrlID, sHistID) && OfflineMessageEvents::Read(sCtrlID, sHistID, vEvents);
}

bool TValidateOfflineMessage::GetOfflineMessageViewHistory(int nSlot, QList<QStringList> &vHistory)
{
    vHistory.clear();
    QString sCtrlID;
    QString sHistID;
    return SlotMessage(nSlot, sCtrlID, sHistID) && OfflineMessageHistory::Read(sCtrlID, vHistory);
}

bool TValidateOfflineMessage::GetOfflineMessageViewTimeline(int nSlot, QList<OfflineMessageTimeline::TMessage> &vMessages)
{
    vMessages.clear();
    QString sCtrlID;
    QString sHistID;
    return SlotMessage(nSlot, sCtrlID, sHistID) && OfflineMessageTimeline::Read(sCtrlID, vMessages);
}
