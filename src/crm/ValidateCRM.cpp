/*
 * Starts and ends the CRM controller and ties the contacts list table to the shared list helpers.
 * Both contacts methods take the table from ContactsTable, so the copy and the row flag work under
 * the same lock.
 */
#include "crm/ValidateCRM.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTexts.h"

// Null until a controller is assigned; callers that may run before that test it first.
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
    // Runs in the destructor's body, where the members still exist and a method may be called.
    // Without active leads nothing is cancelled.
    if (MyLoginConf.bLeadsAct)
        guarded(QStringLiteral("TValidateCRM.Destroy"), LOG_TYPE_VALIDATE, QStringLiteral("CancelRequestMoreLeads Process."),
                false, [this] { return CancelRequestMoreLeads(nMotivoEndOfRun); });
}

TListTableSource TValidateCRM::ContactsTable()
{
    // The lock is handed over together with the data it guards.
    return {QStringLiteral("Contacts"), crsContacts, MyContactsModule.nTotalContactsList, MyContactsModule.vContactsList,
            MyContactsModule.MyContactsDBInfo, ContactsTexts::MSG_0042, ContactsTexts::MSG_0043};
}

bool TValidateCRM::SetLocalContactsVariables(int &nTotal, QList<QStringList> &vTable,
                                             std::vector<TCRMGenericDBInfo> &vFlags)
{
    return CopyListTable(ContactsTable(), nTotal, vTable, vFlags);
}

bool TValidateCRM::SetUsedByOpenedTabContactsVariable(int nRow, bool bValue)
{
    return FlagListRow(ContactsTable(), nRow, bValue);
}
