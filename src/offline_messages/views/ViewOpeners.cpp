// The ten message view tabs: taking a slot for a new message, a reply or a
// forward of a list's message, and freeing it again.

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "offline_messages/lists/MessageRow.h"
#include "core/util/Util.h"
#include "offline_messages/preview/PreviewStatements.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/views/ViewHost.h"
#include "offline_messages/views/ViewTexts.h"

namespace {

using namespace untOfflineMessageViewTexts;

const QString sClass = QStringLiteral("TValidateOfflineMessage.");

// The log and the tray message get the same text, in the agent's language.
void Warn(const QString &sMethod, const TTextTriple &message)
{
    const QString sText = TextIn(message, nLanguage);
    WriteLog(sClass + sMethod, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sText, 5);
}

// Spares callers the null test: while no host is set, nothing is shown.
void ShowLists()
{
    if (OfflineMessageViewHost *host = CurrentOfflineMessageViewHost())
        host->ShowLists();
}

// The lowest free view slot; with none the agent is told and the lists are shown.
int FreeSlot(TValidateOfflineMessage &controller, const QString &sMethod)
{
    // The slot is only found here, not taken. It stays free until OpenRowInTab sets bUsed, so a
    // caller that gives up in between has nothing to hand back.
    const int nSlot = controller.FindFree_OfflineMessageViewDynamic();
    if (nSlot < 0) {
        Warn(sMethod, MSG_8001);
        ShowLists();
    }
    return nSlot;
}

// The row index of a message in a copy of the In or Out rows; -1 when the last read did not bring it.
int RowOf(const QString &sHistID, int nTotal, const QList<QStringList> &vRows,
          const TUnidimensionalOfflineMessageDBInfoArray &vFlags)
{
    // The loop stops at the shortest of the count, the rows and the flags, so copies of unequal
    // length are not read past their end. Only the row's id is trimmed, so sHistID must come in
    // trimmed already.
    for (int r = 0; r < nTotal && r < vRows.size() && r < vFlags.size(); ++r)
        if (vFlags.at(r).bUsedByDB && vRows.at(r).value(MessageRow::hist_cod).trimmed() == sHistID)
            return r;
    return -1;
}

} // namespace

int TValidateOfflineMessage::FindFree_OfflineMessageViewDynamic()
{
    const auto &vSlots = MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic;
    for (int nSlot = 0; nSlot < static_cast<int>(vSlots.size()); ++nSlot) {
        if (vSlots[nSlot].bUsed)
            continue;
        WriteLog(sClass + QStringLiteral("FindFree_OfflineMessageViewDynamic"), LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
                 QStringLiteral("We found position ") + QString::number(nSlot) + QStringLiteral(" is free."));
        return nSlot;
    }
    return -1;
}

// Reads the row from a fresh copy of the list's rows, so nPos must be an index into the list as it
// is now. vRow is written only on success.
bool TValidateOfflineMessage::ListRow(TOfflineMessage_List_OPT tList, int nPos, QStringList &vRow)
{
    int nTotal = 0;
    QList<QStringList> vRows;
    TUnidimensionalOfflineMessageDBInfoArray vFlags;
    // Whatever is neither In nor Out, OFFLINEMESSAGE_LIST_NONE included, reads the search rows.
    const bool bCopied = tList == OFFLINEMESSAGE_LIST_IN    ? SetLocalOfflineMessageInVariables(nTotal, vRows, vFlags)
                         : tList == OFFLINEMESSAGE_LIST_OUT ? SetLocalOfflineMessageOutVariables(nTotal, vRows, vFlags)
                                                            : SetLocalOfflineMessageSearchVariables(nTotal, vRows);
    // A position of -1, or one beyond the rows of a list that has since become shorter, ends here.
    if (!bCopied || nPos < 0 || nPos >= nTotal || nPos >= vRows.size())
        return false;
    vRow = vRows.at(nPos);
    return true;
}

// Opens a new message, a reply or a forward from a list. The row is copied out first and then
// handed to OpenRowInTab, whose answer is returned; that answer is also true when a tab already
// open on the message was shown instead. For a new message the position is not read and the slot
// records no list, whatever was passed.
bool TValidateOfflineMessage::OfflineMessageViewAtMessagesList(TOfflineMessage_Action_OPT tAction,
                                                               TOfflineMessage_ChannelType_OPT tChannelType,
                                                               int nSelectedMessagePos,
                                                               TOfflineMessage_List_OPT tSelectedMessageList,
                                                               const QString &sDest1)
{
    const QString sMethod = QStringLiteral("OfflineMessageViewAtMessagesList");
    return guarded<bool>(sClass + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        // False whenever no tab shows the message, so that callers record nothing.
        const int nSlot = FreeSlot(*this, sMethod);
        // With no slot free the request ends here, before OpenRowInTab looks for a tab already
        // open on the message. FreeSlot has told the agent and shown the lists by then.
        if (nSlot < 0)
            return false;
        QStringList vRow;
        QList<QStringList> vAttachments;
        if (tAction != OFFLINEMESSAGE_ACTION_NEW) {
            if (!ListRow(tSelectedMessageList, nSelectedMessagePos, vRow)) {
                ShowLists();
                return false;
            }
            // A forward carries the files of the message the preview shows, and only those.
            if (tAction == OFFLINEMESSAGE_ACTION_FORWARD && SelectedHistID() == vRow.value(MessageRow::hist_cod).trimmed())
                vAttachments = MyAppControl.MyOfflineMessageInfo.MyOfflineMessageListAttachment.vAttachments;
        }
        // For a new message vRow and vAttachments are still empty and only sDest1 counts. A reply
        // takes its address from the row, and a forward starts with none.
        return OpenRowInTab(sMethod, nSlot, tAction, tChannelType, tSelectedMessageList, vRow, vAttachments, sDest1);
    });
}

// Opens a message chosen in the timeline beside a list, where the list's row stands for the
// conversation. True says only that the steps ran to their end, not that a tab was opened:
// OpenTimelineMessage returns nothing and deals with its refusals itself.
bool TValidateOfflineMessage::OfflineMessageViewAtTimelineList(TOfflineMessage_Action_OPT tAction,
                                                               TOfflineMessage_ChannelType_OPT tChannelType,
                                                               int nSelectedMessagePos,
                                                               TOfflineMessage_List_OPT tSelectedMessageList,
                                                               const OfflineMessageTimeline::TMessage &chosen)
{
    const QString sMethod = QStringLiteral("OfflineMessageViewAtTimelineList");
    return guarded<bool>(sClass + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        QStringList vRow;
        // An empty row is not refused here, because OpenTimelineMessage has its own order of
        // checks: first the free slot, then the new message, and only then the row, whose absence
        // leads back to the lists.
        if (tAction != OFFLINEMESSAGE_ACTION_NEW && !ListRow(tSelectedMessageList, nSelectedMessagePos, vRow))
            vRow.clear();
        OpenTimelineMessage(sMethod, tAction, tChannelType, tSelectedMessageList, vRow, chosen);
        return true;
    });
}

// Like OfflineMessageViewAtTimelineList, but the timeline is the one inside a view tab, so
// nTimelineMessagePos is a slot index and not a list position. The answer is true here as well
// when no tab was opened.
bool TValidateOfflineMessage::OfflineMessageViewAtTimelineView(TOfflineMessage_Action_OPT tAction,
                                                               TOfflineMessage_ChannelType_OPT tChannelType,
                                                               int nTimelineMessagePos,
                                                               const OfflineMessageTimeline::TMessage &chosen)
{
    const QString sMethod = QStringLiteral("OfflineMessageViewAtTimelineView");
    return guarded<bool>(sClass + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        // The conversation the source tab was opened on; a new message's tab has none.
        QStringList vRow;
        const auto &vSlots = MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic;
        // vSlotRows is filled by OpenRowInTab only for replies and forwards and emptied by
        // CancelMessage. For a bad index, a free slot or a new message vRow stays empty, and
        // OpenTimelineMessage opens nothing.
        if (nTimelineMessagePos >= 0 && nTimelineMessagePos < static_cast<int>(vSlots.size()) &&
            vSlots[nTimelineMessagePos].bUsed && vSlots[nTimelineMessagePos].tAction != OFFLINEMESSAGE_ACTION_NEW)
            vRow = vSlotRows[nTimelineMessagePos];
        // OFFLINEMESSAGE_LIST_NONE has two effects: the attachments are read as for a view's
        // timeline, and HoldMessage marks no list row for the new tab.
        OpenTimelineMessage(sMethod, tAction, tChannelType, OFFLINEMESSAGE_LIST_NONE, vRow, chosen);
        return true;
    });
}

// Turns the conversation's row into a row for the chosen message and opens that like a list's
// message. vRow is taken by value because it is rewritten on the way. Each check that fails
// returns before OpenRowInTab, so no slot is taken.
void TValidateOfflineMessage::OpenTimelineMessage(const QString &sMethod, TOfflineMessage_Action_OPT tAction,
                                                  TOfflineMessage_ChannelType_OPT tChannelType,
                                                  TOfflineMessage_List_OPT tList, QStringList vRow,
                                                  const OfflineMessageTimeline::TMessage &chosen)
{
    // The slot search comes first: with none free the agent hears that, even for a new message.
    const int nSlot = FreeSlot(*this, sMethod);
    if (nSlot < 0)
        return;
    // A timeline opens only replies and forwards; for a new message the agent gets the warning and
    // the view stays as it is.
    if (tAction == OFFLINEMESSAGE_ACTION_NEW) {
        Warn(sMethod, MSG_8015);
        return;
    }
    const qint64 nHistID = MessageRow::PositiveId(chosen.sHistID);
    // The row must have all its columns, because the assignments below index it directly and need
    // those positions to exist.
    if (nHistID == 0 || vRow.size() < MessageRow::nColumns) {
        ShowLists();
        return;
    }
    // The row gives the reply its conversation, queue and address: a message
    // of another conversation would be stored under the wrong ids.
    if (chosen.sCtrlID.trimmed() != vRow.value(MessageRow::ctrl_cod).trimmed()) {
        WriteLog(sClass + sMethod, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                 QStringLiteral("Timeline message ") + chosen.sHistID + QStringLiteral(" is not of conversation ") +
                     vRow.value(MessageRow::ctrl_cod).trimmed() + QStringLiteral("; nothing opened."));
        ShowLists();
        return;
    }
    // The conversation's row, carrying the chosen message's own id and texts.
    // Its address stays the conversation's: a message the agent sent has the
    // agent's own as its sender.
    const QString sHistID = QString::number(nHistID);
    vRow[MessageRow::hist_cod] = sHistID;
    // ViewPrefill sends subject and body through DecodedText, as for a row from a list, so the
    // timeline's plain texts have to be encoded before they go into the row.
    vRow[MessageRow::assunto] = TUtil::EncodeBase64(chosen.sSubject);
    vRow[MessageRow::mensagem] = TUtil::EncodeBase64(chosen.sBody);
    // A failed read of the attachments does not stop the forward: the list is emptied, so nothing
    // partly read is carried along, and the tab opens without files.
    TOfflineMessageListAttachment files;
    // A view tab's timeline opens its messages with no list.
    if (tAction == OFFLINEMESSAGE_ACTION_FORWARD &&
        !ReadTimelineAttachments(sHistID, files, tList == OFFLINEMESSAGE_LIST_NONE))
        files = {};
    OpenRowInTab(sMethod, nSlot, tAction, tChannelType, tList, vRow, files.vAttachments, QString());
}

// Empties files before anything else, so a caller never sees those of an earlier message when the
// id is refused. The read gets the id as rebuilt from the number, not the caller's text, and is
// not started for an id that is not positive.
bool TValidateOfflineMessage::ReadTimelineAttachments(const QString &sHistID, TOfflineMessageListAttachment &files,
                                                       bool bAtView)
{
    files = {};
    const qint64 nHistID = MessageRow::PositiveId(sHistID);
    using OfflineMessagePreviewReads::AttachmentRead;
    return nHistID > 0 && OfflineMessagePreviewReads::ReadAttachments(
                              QString::number(nHistID), files,
                              bAtView ? AttachmentRead::ViewTimeline : AttachmentRead::ListTimeline);
}

// Shows the tab already open on the same message, or fills slot nSlot and builds a tab in it.
// nSlot must be a free slot from FreeSlot, as it is not checked here. The slot's fields and row
// are set before HoldMessage and BuildTab, since HoldMessage finds its row through the slot's
// action, list and id.
bool TValidateOfflineMessage::OpenRowInTab(const QString &sMethod, int nSlot, TOfflineMessage_Action_OPT tAction,
                                           TOfflineMessage_ChannelType_OPT tChannelType, TOfflineMessage_List_OPT tList,
                                           const QStringList &vRow, const QList<QStringList> &vAttachments,
                                           const QString &sDest1)
{
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    OfflineMessageViewHost *host = CurrentOfflineMessageViewHost();
    TOfflineMessageViewSlot &slot = info.MyOfflineMessageViewDynamic[nSlot];
    if (tAction != OFFLINEMESSAGE_ACTION_NEW) {
        const QString sCtrlID = vRow.value(MessageRow::ctrl_cod).trimmed();
        const QString sHistID = vRow.value(MessageRow::hist_cod).trimmed();
        for (int n = 0; n < static_cast<int>(info.MyOfflineMessageViewDynamic.size()); ++n) {
            const TOfflineMessageViewSlot &open = info.MyOfflineMessageViewDynamic[n];
            // Conversation and message id must both agree. One message has one tab, whichever
            // action was asked for, and the free slot found by the caller then stays unused.
            if (!open.bUsed || open.sCtrlID != sCtrlID || open.sHistID != sHistID)
                continue;
            // The warning names what the open tab is doing: asking for a reply while the message
            // is being forwarded gives MSG_8012_FORWARDING. The open tab is then shown with its
            // action unchanged.
            if (open.tAction != tAction)
                Warn(sMethod, tAction == OFFLINEMESSAGE_ACTION_REPLY ? MSG_8012_FORWARDING : MSG_8012_REPLYING);
            if (host)
                host->ShowTab(n);
            // Without a host nothing could be shown, so the caller must not take the message as
            // opened.
            return host != nullptr;
        }
        slot.sCtrlID = sCtrlID;
        slot.sHistID = sHistID;
        vSlotRows[nSlot] = vRow;
    } else {
        // A new message answers nothing, so it has no ids of its own to record. As it also skips
        // the search above, several new messages can be open at once.
        slot.sCtrlID = QStringLiteral("-1");
        slot.sHistID = QStringLiteral("-1");
    }
    slot.bUsed = true;
    // Starts as modified, which makes CancelMessageAsked put its question before the tab is
    // closed.
    slot.bModified = true;
    slot.tAction = tAction;
    slot.tChannelType = tChannelType;
    slot.tSelectedMessageList = tAction == OFFLINEMESSAGE_ACTION_NEW ? OFFLINEMESSAGE_LIST_NONE : tList;
    const TOfflineMessageViewPrefill fill = ViewPrefill(tAction, sDest1, vRow, vAttachments, nLanguage);
    // Held before the tab is built, so that CancelMessage can undo the hold and the slot together
    // when the build fails.
    HoldMessage(nSlot, true);
    if (!host || !host->BuildTab(nSlot, fill)) {
        // A tab that could not be built holds no slot and no row.
        CancelMessage(nSlot);
        return false;
    }
    host->ShowTab(nSlot);
    return true;
}

// Sets or clears the opened-by-a-tab mark on the list row of a slot's message. The row is looked
// up by id on each call because a new read of the list may have moved it; when the message is no
// longer among the rows, nothing is marked. The slot must still hold its action, list and id.
void TValidateOfflineMessage::HoldMessage(int nSlot, bool bHeld)
{
    const TOfflineMessageViewSlot &slot = MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic.at(nSlot);
    if (slot.tAction == OFFLINEMESSAGE_ACTION_NEW)
        return;
    // Search rows are never held; the list the tab came from holds its own message, found by its id.
    int nTotal = 0;
    QList<QStringList> vRows;
    TUnidimensionalOfflineMessageDBInfoArray vFlags;
    if (slot.tSelectedMessageList == OFFLINEMESSAGE_LIST_IN && SetLocalOfflineMessageInVariables(nTotal, vRows, vFlags)) {
        const int nRow = RowOf(slot.sHistID, nTotal, vRows, vFlags);
        if (nRow >= 0)
            SetUsedByOpenedTabOfflineMessageInVariable(nRow, bHeld);
    } else if (slot.tSelectedMessageList == OFFLINEMESSAGE_LIST_OUT &&
               SetLocalOfflineMessageOutVariables(nTotal, vRows, vFlags)) {
        const int nRow = RowOf(slot.sHistID, nTotal, vRows, vFlags);
        if (nRow >= 0)
            SetUsedByOpenedTabOfflineMessageOutVariable(nRow, bHeld);
    }
}

// Frees a slot without asking the agent; CancelMessageAsked does the asking, and OpenRowInTab
// comes here directly when a build fails. An index outside the slots gives false and changes
// nothing.
bool TValidateOfflineMessage::CancelMessage(int nArrayPosToUse)
{
    const QString sMethod = QStringLiteral("CancelMessage");
    return guarded<bool>(sClass + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        auto &vSlots = MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic;
        if (nArrayPosToUse < 0 || nArrayPosToUse >= static_cast<int>(vSlots.size()))
            return false;
        // Has to come before the slot is reset, as HoldMessage reads from it which list and
        // message to release.
        HoldMessage(nArrayPosToUse, false);
        vSlots[nArrayPosToUse] = TOfflineMessageViewSlot{};
        // These two arrays run beside the slots and are not part of the reset above. A UID left
        // here would make CancelMessageAsked refuse to close the next message in this slot.
        vSendingUID[nArrayPosToUse].clear();
        vSlotRows[nArrayPosToUse].clear();
        // Also reached after a failed BuildTab, so FreeTab has to cope with a tab that was never
        // finished.
        if (OfflineMessageViewHost *host = CurrentOfflineMessageViewHost())
            host->FreeTab(nArrayPosToUse);
        return true;
    });
}

// False means the tab stays open, because its message is being sent or the agent did not agree.
// True means the lists are shown, also when the index was outside the slots or its slot was free
// and there was nothing to close.
bool TValidateOfflineMessage::CancelMessageAsked(int nArrayPosToUse)
{
    const auto &vSlots = MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic;
    if (nArrayPosToUse >= 0 && nArrayPosToUse < static_cast<int>(vSlots.size()) && vSlots[nArrayPosToUse].bUsed) {
        // A message on its way cannot be taken back; its tab closes when it is stored.
        if (!vSendingUID[nArrayPosToUse].isEmpty())
            return false;
        if (vSlots[nArrayPosToUse].bModified) {
            const QString sText = TextIn(MSG_8002, nLanguage);
            WriteLog(QStringLiteral("TfrmPrincipal.imgOfflineMessageViewCancelClick"), LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
                     sText);
            // Only a Yes gives the text up; any other answer leaves slot, tab and hold as they
            // were.
            if (AskAppQuestion(sText) != TAnswer::Yes)
                return false;
        }
        CancelMessage(nArrayPosToUse);
    }
    ShowLists();
    return true;
}

// sDest ends up in the new tab's To field. Besides the test below, false comes back when no slot
// is free or the tab could not be built.
bool TValidateOfflineMessage::CreateNewMailMessage(const QString &sDest)
{
    // Other modules open a message only where the agent could open it himself.
    const OfflineMessageViewHost *host = CurrentOfflineMessageViewHost();
    if (!host || !host->NewMessageEnabled())
        return false;
    return OfflineMessageViewAtMessagesList(OFFLINEMESSAGE_ACTION_NEW, OFFLINEMESSAGE_TYPE_MAIL, -1,
                                            OFFLINEMESSAGE_LIST_IN, sDest);
}

bool TValidateOfflineMessage::ReplyOrForwardSelected(TOfflineMessage_Action_OPT tAction, bool bDeleted)
{
    // A deleted message is refused before its row is looked for, under the name of the button that
    // was clicked.
    if (bDeleted)
        return RefuseDeleted(tAction == OFFLINEMESSAGE_ACTION_REPLY ? QStringLiteral("TfrmPrincipal.imgOfflineMessageListMessageReplyClick")
                                                                     : QStringLiteral("TfrmPrincipal.imgOfflineMessageListMessageForwardClick"));
    // The message the preview shows, wherever a read stored it before the list was rebuilt.
    const TOfflineMessage_List_OPT tList = MyAppControl.MyOfflineMessageInfo.tSelectedMessageList;
    // The row is looked for by the preview's message id, since ListRow applies the index to the
    // list as it is now. Because that id is SelectedHistID, a forward from here also meets the
    // condition for carrying the preview's files.
    return OfflineMessageViewAtMessagesList(tAction, OFFLINEMESSAGE_TYPE_MAIL,
                                            RowOfMessage(tList, SelectedPosition(tList), SelectedHistID()), tList,
                                            QString());
}
