// The rows of the lead's phones: shown as read, opened by what the chosen
// sub-classification allows, and each save or removal written at once
// through the leads module after a question.
#include "chat/view/panels/ChatLeadPhonePanel.h"

#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/view/pages/ChatFormHandlers.h"
#include "chat/view/panels/ChatLeadPhoneTexts.h"
#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "login/agentday/ModuleHooks.h"
#include "platform/ui/look/IndexedImage.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

using namespace untChatLeadPhoneTexts;

namespace {

// Enough dial characters to offer the save; the full check of the number waits for the click.
constexpr int nShortestNumber = 3;
constexpr int nBalloonSeconds = 2;
// Of these columns this code uses 0 for the phone's id, 1 for a "True" mark and 2 for the number.
constexpr int nPhoneColumns = 9;
// The normal pictures must stay the ones the constructor gives the images, or a row would change
// its look after the pointer's first visit.
constexpr int SAVE_IMAGE = 13;
constexpr int SAVE_IMAGE_HOT = 14;
constexpr int REMOVE_IMAGE = 15;
constexpr int REMOVE_IMAGE_HOT = 16;

// A leads-module operation; without the module it is logged as missing and answers false.
template <typename Hook, typename... Args>
bool CallLeads(const char *sOperation, const Hook &hook, Args &&...args)
{
    // An unset hook cannot be called, so it is tested first. The save handler takes the false as
    // not stored and keeps the row marked as changed.
    if (!hook) {
        NotPartOfThisBuild("LeadPhones", QStringLiteral("TValidate.") + QString::fromLatin1(sOperation));
        return false;
    }
    return hook(std::forward<Args>(args)...);
}

// Gives a reference into the position's own record, so writing to it changes the chat's data. The
// row is padded to nine columns first, so columns 0 to 2 can be indexed even for a row the lead
// never had.
QStringList &PhoneRow(TChatControl &chat, int nRow)
{
    QStringList &vRow = chat.MyChatLeadsPhoneList.vLeadsPhoneListValue.at(static_cast<std::size_t>(nRow));
    while (vRow.size() < nPhoneColumns)
        vRow.append(QString());
    return vRow;
}

const QString sChatChanged = QStringLiteral("The chat ended while the agent was asked: nothing written.");
const QString sChatChangedWhileWriting =
    QStringLiteral("The chat ended while its lead's phone was written: the position's rows are left as they are.");

// The chat and lead a question was asked for, to tell after the answer
// whether the position still works on them.
struct TLeadOfChat {
    qint64 nHistID = -1;
    QString sLeadID;
    QString sMailingID;

    // The mailing is not compared; it is only carried along for the insert of a new phone.
    bool IsStill(const TChatControl &chat) const { return chat.nHistID == nHistID && chat.sLeadID == sLeadID; }

    // A write that waits for the database runs the event loop: the position may hold its next chat afterwards.
    bool StillAfterWriting(const TChatControl &chat, const char *sHandler) const
    {
        if (IsStill(chat))
            return true;
        WriteLog(ChatFormSender(sHandler), LOG_TYPE_APP, LOG_LEVEL_WARNING, sChatChangedWhileWriting);
        return false;
    }
};

// Takes copies on purpose: the record behind the reference is reused by the position's next chat,
// so comparing it with itself would never show a change.
TLeadOfChat LeadOf(const TChatControl &chat)
{
    return {chat.nHistID, chat.sLeadID, chat.sMailingID};
}

} // namespace

// The mask's brackets and dash drop out: "(11)90000-0000" becomes "11900000000", and an empty
// edit, whose text is "()-", becomes an empty string.
QString ChatLeadPhonePanel::RowNumber(int nRow) const
{
    return TUtil::KeepDialChars(txtLeadsInfoPhoneValue.at(static_cast<std::size_t>(nRow))->text());
}

void ChatLeadPhonePanel::PresentPhones(const TGenericLeadsPhoneList &phones)
{
    // All ten rows are blanked first, so a lead with two phones does not inherit rows 2 to 9 from
    // the lead before it.
    for (QLineEdit *phone : txtLeadsInfoPhoneValue)
        phone->clear();
    // A total of 12 fills the ten rows there are, and a negative one fills none.
    const int nPhones = std::clamp(phones.nTotalLeadsPhoneList, 0, nRows);
    for (int nRow = 0; nRow < nPhones; ++nRow)
        txtLeadsInfoPhoneValue[nRow]->setText(phones.vLeadsPhoneListValue[nRow].value(2));
    // Flags left by edits for the previous lead would otherwise make the finish button ask about
    // phones this agent has not touched.
    bPhoneChanged.fill(false);
}

void ChatLeadPhonePanel::DisableRows()
{
    for (int nRow = 0; nRow < nRows; ++nRow) {
        // Radio buttons under one parent are auto-exclusive, and Qt does not let the checked one
        // go through a plain setChecked(false), so the helper takes the check off.
        TUtil::Uncheck(optLeadsPhone[nRow]);
        optLeadsPhone[nRow]->hide();
        optLeadsPhone[nRow]->setEnabled(false);
        txtLeadsInfoPhoneValue[nRow]->setEnabled(false);
        imgLeadsInfoPhoneSave[nRow]->setEnabled(false);
        imgLeadsInfoPhoneRemove[nRow]->setEnabled(false);
    }
}

// Edits and remove images are opened here but not closed, so rows opened for an earlier
// sub-classification stay open unless DisableRows runs first.
bool ChatLeadPhonePanel::AllowRows(int nPhones, bool bAdd, bool bChange, bool bRemove, bool bChooseNext)
{
    nPhones = std::clamp(nPhones, 0, nRows);
    for (int nRow = 0; nRow < nRows; ++nRow) {
        const bool bLeadRow = nRow < nPhones;
        // Rows below nPhones follow bChange and the rest follow bAdd. With two phones and only
        // bAdd set, rows 0 and 1 stay as they were and rows 2 to 9 open for typing.
        if (bLeadRow ? bChange : bAdd) {
            txtLeadsInfoPhoneValue[nRow]->setEnabled(true);
            // The save waits for an edit; txtChatLeadsInfoPhoneValueChange opens it.
            imgLeadsInfoPhoneSave[nRow]->setEnabled(false);
        }
        if (bLeadRow && bRemove)
            imgLeadsInfoPhoneRemove[nRow]->setEnabled(true);
        if (bChooseNext) {
            int nBrand = 0;
            // The choice is shown on all ten rows but can be picked only where the lead has a
            // phone that validates.
            optLeadsPhone[nRow]->show();
            optLeadsPhone[nRow]->setEnabled(bLeadRow &&
                                            TUtil::ValidateField(VALIDATE_FIELD_PHONE, RowNumber(nRow), nBrand));
        }
    }
    // Answers from the permissions alone: bRemove on a lead without phones still gives true,
    // though no row was opened.
    return bAdd || bChange || bRemove || bChooseNext;
}

void ChatLeadPhonePanel::txtChatLeadsInfoPhoneValueChange(int nRow)
{
    ChatFormHandler("txtChatLeadsInfoPhoneValueChange", [&] {
        if (!txtLeadsInfoPhoneValue[nRow]->isEnabled())
            return false;
        // Set before the length is looked at, so a number left half typed also counts as an
        // unsaved change when the chat is finished.
        bPhoneChanged[nRow] = true;
        const bool bLongEnough = RowNumber(nRow).size() >= nShortestNumber;
        imgLeadsInfoPhoneSave[nRow]->setEnabled(bLongEnough);
        // A row cut down to two characters can no longer be dialled next. Typing it longer again
        // brings back the save but not the choice, which waits for the save to succeed.
        if (!bLongEnough)
            optLeadsPhone[nRow]->setEnabled(false);
        return true;
    });
}

// Validates, asks, checks that the chat is still the same, writes, checks again, and only then
// updates the record and the row. Each early return before the update leaves the record's id and
// number untouched.
void ChatLeadPhonePanel::imgChatLeadsInfoPhoneSaveClick(int nRow)
{
    const char *sHandler = "imgChatLeadsInfoPhoneSaveClick";
    ChatFormHandler(sHandler, [&] {
        if (!imgLeadsInfoPhoneSave[nRow]->isEnabled() || !bPhoneChanged[nRow])
            return false;
        const QString sNumber = RowNumber(nRow);
        int nBrand = 0;
        if (!TUtil::ValidateField(VALIDATE_FIELD_PHONE, sNumber, nBrand)) {
            WriteLog(ChatFormSender(sHandler), LOG_TYPE_APP, LOG_LEVEL_WARNING, Tr(MSG_9031));
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(MSG_9031), nBalloonSeconds);
            return false;
        }
        TChatControl &chat = ChatPosition(nChatPos);
        const TLeadOfChat lead = LeadOf(chat);
        // A copy from before the question: it gives the id to update and the number to put back if
        // the agent answers no.
        const QStringList vAsked = PhoneRow(chat, nRow);
        // A row with an id is a stored phone, one added here included, so
        // saving it again changes that phone instead of adding another.
        const bool bStored = !vAsked[0].trimmed().isEmpty();
        const TAnswer answer = ChatFormAsked(sHandler, bStored ? MSG_9030 : MSG_9029);
        // The chat may have ended, and the position's next one begun, while the agent answered.
        if (!lead.IsStill(chat)) {
            WriteLog(ChatFormSender(sHandler), LOG_TYPE_APP, LOG_LEVEL_WARNING, sChatChanged);
            return false;
        }
        // Put away unanswered, the typed phone stays for the agent to save later.
        if (answer == TAnswer::PutAway)
            return false;
        if (answer == TAnswer::No) {
            // A row that never held a phone has an empty column 2, so its edit is blanked; a
            // stored phone gets its old number back.
            txtLeadsInfoPhoneValue[nRow]->setText(vAsked[2]);
            bPhoneChanged[nRow] = false;
            return false;
        }
        const TModuleHooks &hooks = CurrentModuleHooks();
        QString sNewId;
        // The module counts the phones from 1, so row 0 is inserted as "1". The insert hands the
        // new id back through sNewId, and an insert without an id is treated as not stored.
        const bool bSaved =
            bStored ? CallLeads("UpdateLeadPhone", hooks.UpdateLeadPhone, lead.sLeadID, vAsked[0], sNumber, false)
                    : CallLeads("InsertLeadPhone", hooks.InsertLeadPhone, lead.sLeadID, lead.sMailingID,
                                QString::number(nRow + 1), sNumber, sNewId);
        // A phone that was not stored stays changed, to be saved again; it is not offered for the next dial.
        if (!lead.StillAfterWriting(chat, sHandler) || !bSaved || (!bStored && sNewId.trimmed().isEmpty()))
            return false;
        QStringList &vRow = PhoneRow(chat, nRow);
        // The id makes the next save of this row an update, and it is also what
        // PanelClassificationRequest sends when the row is chosen for the next dial.
        if (!bStored)
            vRow[0] = sNewId;
        vRow[1] = QStringLiteral("True");
        vRow[2] = sNumber;
        // Enabling does not show the choice; it stays hidden unless AllowRows was given
        // bChooseNext.
        optLeadsPhone[nRow]->setEnabled(true);
        bPhoneChanged[nRow] = false;
        return true;
    });
}

// Here a question put away counts as a no, since nothing typed is lost by leaving the row alone.
void ChatLeadPhonePanel::imgChatLeadsInfoPhoneRemoveClick(int nRow)
{
    const char *sHandler = "imgChatLeadsInfoPhoneRemoveClick";
    ChatFormHandler(sHandler, [&] {
        if (!imgLeadsInfoPhoneRemove[nRow]->isEnabled() || RowNumber(nRow).trimmed().isEmpty())
            return false;
        TChatControl &chat = ChatPosition(nChatPos);
        const TLeadOfChat lead = LeadOf(chat);
        const QString sPhoneId = PhoneRow(chat, nRow)[0];
        if (ChatFormAsked(sHandler, MSG_9028) != TAnswer::Yes)
            return false;
        if (!lead.IsStill(chat)) {
            WriteLog(ChatFormSender(sHandler), LOG_TYPE_APP, LOG_LEVEL_WARNING, sChatChanged);
            return false;
        }
        // A number that was typed but never stored has no id, so there is nothing to delete and
        // the row is simply blanked.
        if (!sPhoneId.trimmed().isEmpty()) {
            CallLeads("DeleteLeadPhone", CurrentModuleHooks().DeleteLeadPhone, lead.sLeadID, sPhoneId);
            if (!lead.StillAfterWriting(chat, sHandler))
                return false;
        }
        // The id stays in the record, so a phone typed here afterwards is saved as a change of
        // that id. The flag is reset by hand because clear() does not pass through the change
        // handler.
        txtLeadsInfoPhoneValue[nRow]->clear();
        imgLeadsInfoPhoneSave[nRow]->setEnabled(false);
        TUtil::Uncheck(optLeadsPhone[nRow]);
        optLeadsPhone[nRow]->setEnabled(false);
        bPhoneChanged[nRow] = false;
        return true;
    });
}

bool ChatLeadPhonePanel::eventFilter(QObject *watched, QEvent *event)
{
    for (int nRow = 0; nRow < nRows; ++nRow) {
        if (watched == txtLeadsInfoPhoneValue[nRow] && event->type() == QEvent::KeyPress) {
            // Keys that type something reach the edit only as digits or backspace.
            const auto *key = static_cast<QKeyEvent *>(event);
            const QString sText = key->text();
            // Backspace and other control characters are not printable and pass through. Letters,
            // punctuation and the space are printable and are swallowed by returning true.
            const bool bTyping = !sText.isEmpty() && sText.at(0).isPrint();
            const bool bDigit = sText.size() == 1 && sText.at(0) >= QLatin1Char('0') && sText.at(0) <= QLatin1Char('9');
            return bTyping && !bDigit;
        }
        const bool bEnter = event->type() == QEvent::Enter;
        if (!bEnter && event->type() != QEvent::Leave)
            continue;
        if (watched == imgLeadsInfoPhoneSave[nRow]) {
            // The lit picture appears under the same conditions that the click handler demands. On
            // Leave bEnter is false, so the normal picture comes back whatever the row's state.
            const bool bHot = bEnter && imgLeadsInfoPhoneSave[nRow]->isEnabled() && bPhoneChanged[nRow];
            imgLeadsInfoPhoneSave[nRow]->SetImageIndex(bHot ? SAVE_IMAGE_HOT : SAVE_IMAGE);
        } else if (watched == imgLeadsInfoPhoneRemove[nRow]) {
            const bool bHot = bEnter && imgLeadsInfoPhoneRemove[nRow]->isEnabled() && bPhoneChanged[nRow] &&
                              !RowNumber(nRow).trimmed().isEmpty();
            imgLeadsInfoPhoneRemove[nRow]->SetImageIndex(bHot ? REMOVE_IMAGE_HOT : REMOVE_IMAGE);
        }
    }
    return QFrame::eventFilter(watched, event);
}
