#include "crm/ValidateCRM.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTexts.h"

TValidateCRM *ValidateCRM = nullptr;

namespace {

// The reason a pending lead request is cancelled at the end of the run.
constexpr int nMotivoEndOfRun = 8;

} // namespace

TValidateCRM::TValidateCRM()
{
    WriteLog(QStringLiteral("TValidateCRM.Create"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Initializing TValidateCRM."));
}

TValidateCRM::~TValidateCRM()
{
    WriteLog(QStringLiteral("TValidateCRM.Destroy"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Destroying TValidateCRM."));
    if (MyLoginConf.bLeadsAct)
        guarded(QStringLiteral("TValidateCRM.Destroy"), LOG_TYPE_VALIDATE, QStringLiteral("CancelRequestMoreLeads Process."),
                false, [this] { return CancelRequestMoreLeads(nMotivoEndOfRun); });
}

bool TValidateCRM::SetLocalContactsVariables(int &nTotal, QList<QStringList> &vTable,
                                             std::vector<TCRMGenericDBInfo> &vFlags)
{
    const bool bCopied = guarded(QStringLiteral("TValidateCRM.SetLocalContactsVariables"), LOG_TYPE_VALIDATE,
                                 duringProcess(QStringLiteral("SetLocalContactsVariables")), false, [&] {
        std::lock_guard lock(crsContacts);
        nTotal = MyContactsModule.nTotalContactsList;
        vTable = MyContactsModule.vContactsList;
        vFlags = MyContactsModule.MyContactsDBInfo;
        return true;
    });
    if (!bCopied)
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(ContactsTexts::MSG_0042), nTrayNoticeSeconds);
    return bCopied;
}

bool TValidateCRM::SetUsedByOpenedTabContactsVariable(int nRow, bool bValue)
{
    const bool bSet = guarded(QStringLiteral("TValidateCRM.SetUsedByOpenedTabContactsVariable"), LOG_TYPE_VALIDATE,
                              duringProcess(QStringLiteral("SetUsedByOpenedTabContactsVariable")), false, [&] {
        std::lock_guard lock(crsContacts);
        auto &flags = MyContactsModule.MyContactsDBInfo;
        flags.at(static_cast<std::size_t>(nRow)).bUsedByOpenedTab = bValue;
        return true;
    });
    if (!bSet)
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(ContactsTexts::MSG_0043), nTrayNoticeSeconds);
    return bSet;
}
