// The contact or lead linked to a message, opened from the icons of its list
// entry or of the preview, through the CRM's hooks.

#include "core/log/Logger.h"
#include "core/records/LoginConf.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "login/agentday/ModuleHooks.h"
#include "offline_messages/lists/ListBuild.h"
#include "offline_messages/preview/CustomerTexts.h"
#include "offline_messages/state/ValidateOfflineMessage.h"

namespace {

namespace T = untOfflineMessageCustomerTexts;

// Builds the name used as log sender and process name. A lead in the inbox gives
// "imgOfflineMessageListInHasLeadDblClick"; a contact from the preview has no list part and gives
// "imgOfflineMessageListHasContactDblClick". Any list other than in and out is named Search.
QString HandlerName(bool bLead, TOfflineMessage_List_OPT tList, bool bFromPreview)
{
    const QString sList = bFromPreview                        ? QString()
                          : tList == OFFLINEMESSAGE_LIST_IN  ? QStringLiteral("In")
                          : tList == OFFLINEMESSAGE_LIST_OUT ? QStringLiteral("Out")
                                                             : QStringLiteral("Search");
    return QStringLiteral("imgOfflineMessageList") + sList + (bLead ? QStringLiteral("HasLeadDblClick")
                                                                   : QStringLiteral("HasContactDblClick"));
}

// Always returns false, so a failed step can log, tell the agent and leave in one return
// statement.
bool Warn(const QString &sHandler, const TTextTriple &message)
{
    WriteLog(QStringLiteral("TfrmPrincipal.") + sHandler, LOG_TYPE_APP, LOG_LEVEL_WARNING, Tr(message));
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(message), 5);
    return false;
}

// Returns the live list, not a copy, so a row number taken from it holds only until the list is
// rebuilt. Any value other than in and out means the search list.
const TOfflineMessageListDynamic &EntriesOf(TOfflineMessage_List_OPT tList)
{
    const TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    return tList == OFFLINEMESSAGE_LIST_IN    ? info.MyOfflineMessageListInDynamic
           : tList == OFFLINEMESSAGE_LIST_OUT ? info.MyOfflineMessageListOutDynamic
                                              : info.MyOfflineMessageListSearchDynamic;
}

} // namespace

// The checks run from cheap to costly: module enabled, row in range, message found again, linked
// id present, hooks present, record loaded, view opened. A row that no longer exists ends in a
// silent false, while a missing module, id or record is told to the agent.
bool TValidateOfflineMessage::OpenLinkedRecord(bool bLead, TOfflineMessage_List_OPT tList, int nRow, bool bFromPreview)
{
    const QString sHandler = HandlerName(bLead, tList, bFromPreview);
    return guarded(QStringLiteral("TfrmPrincipal.") + sHandler, LOG_TYPE_APP, duringProcess(sHandler), false, [&] {
        // A module the agent's configuration leaves off is not opened from here either.
        if (!(bLead ? MyLoginConf.bLeadsAct : MyLoginConf.bContactsAct))
            return Warn(sHandler, bLead ? T::MSG_8041 : T::MSG_8033);
        // Must come before at(nRow) below, which requires a valid index. It also applies when
        // opening from the preview, as nRow is handed to RowOfMessage in both cases.
        if (nRow < 0 || nRow >= EntriesOf(tList).vRows.size())
            return false;
        // The message of the preview or of the entry, wherever a read stored
        // it before the list was rebuilt.
        const int nNow =
            RowOfMessage(tList, nRow, bFromPreview ? SelectedHistID() : EntriesOf(tList).vRows.at(nRow).sHistID);
        // ListRow fills this from the row found now, not from nRow. If the message moved from row
        // 2 to row 5, row 5 is read; if it is gone, nothing is opened.
        QStringList vRow;
        if (nNow < 0 || !ListRow(tList, nNow, vRow))
            return false;
        // The id comes from the message's own row, never from a text shown.
        const TOfflineMessageEntryInputs in = EntryInputs(vRow, QDateTime::currentDateTime());
        if (!(bLead ? in.bHasLead : in.bHasContact))
            return Warn(sHandler, bLead ? T::MSG_8042 : T::MSG_8034);
        const TModuleHooks &hooks = CurrentModuleHooks();
        if (bLead) {
            // Both hooks are tested before either is called, so a lead is not loaded when no view
            // could show it. This is only logged, without a tray message.
            if (!hooks.GetGenericLead || !hooks.OpenLeadView) {
                WriteLog(QStringLiteral("TfrmPrincipal.") + sHandler, LOG_TYPE_APP, LOG_LEVEL_NOTICE,
                         QStringLiteral("The leads module is not part of this build."));
                return false;
            }
            // The lead is loaded into a record that outlives this call, and the view is given that
            // same record. Each opening reuses it.
            TOpenGenericLead &lead = MyOfflineMessageOpenLead;
            if (!hooks.GetGenericLead(lead, in.sLeadID))
                return Warn(sHandler, T::MSG_8043);
            return hooks.OpenLeadView(lead);
        }
        // Only contacts get here, since every path of the lead branch returns. The steps are the
        // same, with the contact's hooks, record and messages.
        if (!hooks.GetGenericContact || !hooks.OpenContactView) {
            WriteLog(QStringLiteral("TfrmPrincipal.") + sHandler, LOG_TYPE_APP, LOG_LEVEL_NOTICE,
                     QStringLiteral("The contacts module is not part of this build."));
            return false;
        }
        TOpenGenericContact &contact = MyOfflineMessageOpenContact;
        // The view is opened only after a successful load, so it is not given a record left from
        // an earlier contact.
        if (!hooks.GetGenericContact(contact, in.sContactID))
            return Warn(sHandler, T::MSG_8035);
        return hooks.OpenContactView(contact);
    });
}
