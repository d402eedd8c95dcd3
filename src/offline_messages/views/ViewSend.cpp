// Sending a view tab's message: the checks of Send, the sending account and
// ids, and what the send thread reports back.

#include "core/log/Logger.h"
#include "core/records/ConfigLists.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "offline_messages/preview/AttachmentCache.h"
#include "offline_messages/preview/PreviewStatements.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/views/AddressList.h"
#include "offline_messages/views/SendTexts.h"
#include "offline_messages/views/SendUid.h"
#include "offline_messages/views/ViewHost.h"

#include <QDateTime>

namespace {

using namespace untOfflineMessageSendTexts;

// Put before the method name in this file's log entries. SendMessageOfTab pairs it with
// "imgOfflineMessageViewSendClick", so its entries are found under that name, not its own.
const QString sSendController = QStringLiteral("TValidateOfflineMessage.");

// Gives the agent and the log the same text; the method name goes to the log alone.
void Warn(const QString &sMethod, const QString &sText)
{
    WriteLog(sSendController + sMethod, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sText, 5);
}

// Trims, then converts the whole text: " 12 " gives 12, while "12a", an empty text or
// "3000000000", which does not fit an int, give 0. A caller cannot tell such a 0 from a real one.
int IntOrZero(const QString &sText)
{
    bool bOk = false;
    const int nValue = sText.trimmed().toInt(&bOk);
    return bOk ? nValue : 0;
}

// The first messaging account whose sender description is sFrom; empty when none.
QStringList AccountOf(const QString &sFrom)
{
    // Both limits are needed: a total larger than the list would otherwise read past its end. The
    // match is exact, case included, and a row of fewer than five columns counts as having an
    // empty description.
    for (int r = 0; r < MyMensageriaConf.nTotalMensageria && r < MyMensageriaConf.vMensageria.size(); ++r)
        if (MyMensageriaConf.vMensageria.at(r).value(4) == sFrom)
            return MyMensageriaConf.vMensageria.at(r);
    return {};
}

// Any action other than reply and forward, a new message included, falls to MSG_3072. SendFinished
// adds the number of the outcome to the text.
const TTextTriple &FailureText(TOfflineMessage_Action_OPT tAction)
{
    return tAction == OFFLINEMESSAGE_ACTION_REPLY     ? MSG_3077
           : tAction == OFFLINEMESSAGE_ACTION_FORWARD ? MSG_3078
                                                      : MSG_3072;
}

// Cancels the tab first and shows the lists afterwards; without a host the tab is still cancelled.
void CloseAndShowLists(TValidateOfflineMessage &controller, int nSlot)
{
    controller.CancelMessage(nSlot);
    if (OfflineMessageViewHost *host = CurrentOfflineMessageViewHost())
        host->ShowLists();
}

} // namespace

// Names a field only when CheckComposed objects to what was written. Every other way out answers
// None, a started send as well as a refused file or an unknown account, so None does not mean that
// the message went.
TComposeField TValidateOfflineMessage::SendMessageOfTab(int nSlot, const TOfflineMessageComposed &composed,
                                                        const ComposeFiles &files)
{
    const QString sMethod = QStringLiteral("imgOfflineMessageViewSendClick");
    return guarded<TComposeField>(sSendController + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), TComposeField::None, [&] {
        auto &vSlots = MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic;
        // The range is tested before bUsed is read, since the slot number comes from the caller. A
        // number without an open tab brings the lists back.
        if (nSlot < 0 || nSlot >= static_cast<int>(vSlots.size()) || !vSlots[nSlot].bUsed) {
            if (OfflineMessageViewHost *host = CurrentOfflineMessageViewHost())
                host->ShowLists();
            return TComposeField::None;
        }
        const TOfflineMessageViewSlot &slot = vSlots[nSlot];
        // A UID here means that a send from this tab is still under way, so a second click does
        // nothing and the message is not sent twice.
        if (!vSendingUID[nSlot].isEmpty())
            return TComposeField::None;
        // Only mail goes further. The tab is closed for every other channel type, but only OTHER
        // gets a warning first.
        if (slot.tChannelType != OFFLINEMESSAGE_TYPE_MAIL) {
            if (slot.tChannelType == OFFLINEMESSAGE_TYPE_OTHER)
                Warn(sMethod, TextIn(MSG_8003, nLanguage));
            CloseAndShowLists(*this, nSlot);
            return TComposeField::None;
        }
        // A null message means that the check passed. The result also carries the To, Cc and Bcc
        // addresses that SendMailMessage joins for the order.
        const TComposeCheck check = CheckComposed(composed);
        if (check.message) {
            Warn(sMethod, TextIn(*check.message, nLanguage));
            return check.tField;
        }
        QList<TOfflineMessageSendFile> vFiles;
        QString sBadName;
        // Checked before the slot is marked as sending, so a refused file leaves the tab as it
        // was. The name of the file, when there is one, goes on a line of its own.
        if (CheckSendFiles(files.NewPaths(), AttachmentCache::MaxBytes(), vFiles, sBadName) != TSendFilesCheck::Ready) {
            Warn(sMethod, TextIn(MSG_8008, nLanguage) + (sBadName.isEmpty() ? QString() : QStringLiteral("\r") + sBadName));
            return TComposeField::None;
        }
        // Only a forward hands on ids of files from the earlier message. The bool is not used
        // here, because SendMailMessage gives its own warning before it answers false.
        SendMailMessage(nSlot, composed, check, vFiles,
                        slot.tAction == OFFLINEMESSAGE_ACTION_FORWARD ? files.ForwardedIds() : QString());
        return TComposeField::None;
    });
}

// Builds the order and hands it to the send thread. True means started, not stored: the outcome
// comes later through SendFinished. Each false leaves before the slot is marked, so the tab stays
// open for editing. nSlot indexes the slots unchecked here and must already be valid.
bool TValidateOfflineMessage::SendMailMessage(int nSlot, const TOfflineMessageComposed &composed,
                                              const TComposeCheck &addresses,
                                              const QList<TOfflineMessageSendFile> &vFiles,
                                              const QString &sAttachmentListID)
{
    const QString sMethod = QStringLiteral("SendMailMessage");
    TOfflineMessageViewSlot &slot = MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic[nSlot];
    const QStringList vAccount = AccountOf(composed.sFrom);
    if (vAccount.isEmpty()) {
        Warn(sMethod, TextIn(MSG_8028, nLanguage));
        return false;
    }
    QStringList vIds;
    TUtil::GetQueueClassificationParams(2, 3, composed.sQueue, composed.sClassification, composed.sSubClassification,
                                        vIds);
    // The order reads positions 0, 1 and 2 as queue, classification and subclassification, so any
    // other number of ids ends the send here.
    if (vIds.size() != 3) {
        Warn(sMethod, TextIn(MSG_8016, nLanguage) + QStringLiteral("2, ") + composed.sQueue + QStringLiteral(", ") +
                          composed.sClassification + QStringLiteral(", ") + composed.sSubClassification);
        return false;
    }
    TOfflineMessageSendOrder order;
    order.tAction = slot.tAction;
    // A new message has no earlier message to point to, so both ids keep the order's defaults.
    if (slot.tAction != OFFLINEMESSAGE_ACTION_NEW) {
        order.sCtrlID = slot.sCtrlID;
        order.sHistID = slot.sHistID;
    }
    order.sAgenteCod = MyLoginConf.sAgenteCod;
    order.nSupervisorCod = MyLoginConf.nEquipeRespCod;
    order.nEquipeCod = MyLoginConf.nEquipeCod;
    order.nOperacaoCod = MyLoginConf.nOperacaoCod;
    order.nDepartamentoCod = MyLoginConf.nDepartamentoCod;
    order.nEmpresaCod = MyLoginConf.nEmpresaCod;
    // Made from the agent's code and the current time in seconds. SendFinished later compares this
    // UID with the slot's to know whether a result belongs to the send still awaited.
    order.sUID = SendUid::Next(order.sAgenteCod.trimmed(), QDateTime::currentSecsSinceEpoch());
    // Five characters after trimming are refused, six pass.
    if (order.sUID.trimmed().size() < 6) {
        Warn(sMethod, TextIn(MSG_8036, nLanguage));
        return false;
    }
    // Columns of the account row that AccountOf found by column 4. value() gives an empty text for
    // a column the row lacks, which becomes 0 in the two codes.
    order.nEngineCod = IntOrZero(vAccount.value(6));
    order.nESenderCod = IntOrZero(vAccount.value(3));
    order.sFrom = vAccount.value(5);
    order.sReplyTo = vAccount.value(2);
    order.sDest1 = AddressList::Joined(addresses.vTo);
    order.sDest2 = AddressList::Joined(addresses.vCc);
    order.sDest3 = AddressList::Joined(addresses.vBcc);
    // The encoded subject is made from the header-safe one, so both fields of the order hold the
    // same text. The body is encoded just as it was written.
    order.sSubjectOriginal = HeaderSafeSubject(composed.sSubject);
    order.sSubject = TUtil::EncodeBase64(order.sSubjectOriginal);
    order.sMessage = TUtil::EncodeBase64(composed.sMessage);
    order.sAttachmentListID = sAttachmentListID;
    order.nQueue = IntOrZero(vIds.at(0));
    order.nClassification = IntOrZero(vIds.at(1));
    order.nSubClassification = IntOrZero(vIds.at(2));
    order.vFiles = vFiles;

    // Must come before the send starts: SendFinished drops a result whose UID is not in the slot,
    // and the tab would then stay marked as sending.
    vSendingUID[nSlot] = order.sUID;
    if (OfflineMessageViewHost *host = CurrentOfflineMessageViewHost())
        host->SetSending(nSlot, true);
    WriteLog(sSendController + sMethod, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("Before calling ") + SendOrder::ProcedureOf(order) + QStringLiteral(" process. (UID: ") +
                 order.sUID + QStringLiteral(", Files: ") + QString::number(vFiles.size()) + QLatin1Char(')'));
    // Takes copies and neither this nor the slot, because the controller may be gone when the
    // result arrives; hence the test of the global pointer. The generation is the one at the start
    // of the send.
    StartOfflineMessageSend(order, [nSlot, sUID = order.sUID, nSendGeneration = Generation()](TSendOutcome tOutcome) {
        if (ValidateOfflineMessage)
            ValidateOfflineMessage->SendFinished(nSlot, sUID, nSendGeneration, tOutcome);
    });
    return true;
}

// True only when the list changed. Adding uses sFileName and ignores nRow; removing does the
// opposite.
bool TValidateOfflineMessage::EditAttachmentList(int nArrayPosToUse, ComposeFiles &files,
                                                TOfflineMessage_Attachment_Action_OPT tAction, const QString &sFileName,
                                                int nRow)
{
    const QString sMethod = QStringLiteral("EditAttachmentList");
    return guarded<bool>(sSendController + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        const auto &vSlots = MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic;
        // No edits while a send is under way: the order already has its own list of files, and the
        // tab would show another.
        if (nArrayPosToUse < 0 || nArrayPosToUse >= static_cast<int>(vSlots.size()) || !vSlots[nArrayPosToUse].bUsed ||
            !vSendingUID[nArrayPosToUse].isEmpty())
            return false;
        const ComposeFiles::Change tChange =
            tAction == OFFLINE_ATTACHMENT_ADD ? files.Add(sFileName) : files.Remove(nRow);
        switch (tChange) {
        case ComposeFiles::Change::Done:
            return true;
        case ComposeFiles::Change::NameTooLong:
            Warn(sMethod, TextIn(MSG_8009, nLanguage));
            return false;
        case ComposeFiles::Change::Duplicate:
            Warn(sMethod, TextIn(MSG_8006, nLanguage));
            return false;
        case ComposeFiles::Change::NotListed:
            Warn(sMethod, TextIn(MSG_8007, nLanguage));
            return false;
        }
        // Each case above returns, so this answers only for a value outside them.
        return false;
    });
}

// Takes the result of a send back to its tab, provided that the tab still waits for it: a failure
// reopens the tab for another try, a success records the event and closes it.
void TValidateOfflineMessage::SendFinished(int nSlot, const QString &sUID, quint64 nSendGeneration,
                                           TSendOutcome tOutcome)
{
    const QString sMethod = QStringLiteral("SendFinished");
    guarded<bool>(sSendController + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        // The generation is compared first, so a result from an earlier one touches no slot, even
        // where the number is still in range.
        if (nSendGeneration != Generation() || nSlot < 0 ||
            nSlot >= static_cast<int>(info.MyOfflineMessageViewDynamic.size()))
            return false;
        TOfflineMessageViewSlot &slot = info.MyOfflineMessageViewDynamic[nSlot];
        // The slot may have changed hands meanwhile. If send A left from slot 2 and the slot now
        // waits for send B, A's result does not match and B stays marked.
        if (!slot.bUsed || vSendingUID[nSlot] != sUID)
            return false;
        // Cleared for success and failure alike; after a failure the agent can send again and
        // change attachments.
        vSendingUID[nSlot].clear();
        if (tOutcome != TSendOutcome::Stored) {
            // Nothing was stored: the tab keeps everything the agent wrote.
            Warn(sMethod, TextIn(FailureText(slot.tAction), nLanguage) + QString::number(static_cast<int>(tOutcome)));
            if (OfflineMessageViewHost *host = CurrentOfflineMessageViewHost())
                host->SetSending(nSlot, false);
            return false;
        }
        WriteLog(sSendController + sMethod, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Success returned. (UID: ") + sUID +
                                                                              QLatin1Char(')'));
        // Written only once the message is stored, and before the tab is cancelled below, while
        // the slot still holds the ids of the message answered or forwarded.
        if (slot.tAction != OFFLINEMESSAGE_ACTION_NEW)
            OfflineMessagePreviewReads::InsertOfflineMessageEvents(
                slot.sCtrlID, slot.sHistID,
                slot.tAction == OFFLINEMESSAGE_ACTION_REPLY ? QStringLiteral("replyMessage") : QStringLiteral("forwardMessage"),
                QString());
        info.bReadyToReadAfterSendListOut = true;
        // The agent may have gone on to another tab while it went: that one stays in sight.
        const OfflineMessageViewHost *host = CurrentOfflineMessageViewHost();
        // Without a host the other branch runs, which then only cancels the tab.
        if (host && !host->TabShown(nSlot))
            CancelMessage(nSlot);
        else
            CloseAndShowLists(*this, nSlot);
        return true;
    });
}
