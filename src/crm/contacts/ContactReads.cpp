// The main controller's operations on contacts: the list's read, the four
// reads of a view slot, the look-up by id and the events.

#include "config/statements/ControllerStatementCall.h"
#include "core/db/DatabaseWaitLimit.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "crm/contacts/ContactReads.h"
#include "crm/contacts/list/ContactRowAttributes.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactStatements.h"
#include "crm/contacts/list/ContactsListStatement.h"
#include "crm/contacts/ContactsTexts.h"

namespace {

// Builds the call description the reads of this file share: a failure is only logged, where
// InsertContactEvents asks for a tray balloon. The address of the message is stored, not its text,
// so pass a constant that outlives the call and not a temporary.
ControllerStatement Read(const char *sMethod, const char *sExecutor, const TTextTriple &message)
{
    return {QString::fromLatin1(sMethod), QString::fromLatin1(sExecutor), &message, FailureNotice::LogOnly, true};
}

} // namespace

namespace ContactReads {

bool GetContactsList(const TContactsListSearch &search, const TContactsListScope &openViews, bool bHasTabOpen)
{
    // The caller's scope is const, so a copy is completed from the login. These six fields are
    // overwritten whatever the caller put in them; the rest of the scope comes from the open views
    // unchanged.
    TContactsListScope scope = openViews;
    scope.sAgenteCod = MyLoginConf.sAgenteCod;
    scope.nEmpresaCod = MyLoginConf.nEmpresaCod;
    scope.bExpirarContato = MyLoginConf.bAgendaExpirarContatoAct;
    scope.nExpirarDias = MyLoginConf.nAgendaExpirarContatoDias;
    scope.bOrigemContato = MyLoginConf.bAgendaContatoOrigemAct;
    scope.sOrigemCanais = MyLoginConf.sAgendaContatoOrigemCanais;
    // The lambda borrows scope and search by reference, so it has to run before this function
    // returns.
    return CallStatement(Read("GetContactsList", "GetContactsList", ContactsTexts::MSG_3046),
                         [&] { return THelperSQL::GetContactsList(scope, search, bHasTabOpen); });
}

bool GetContactViewValues(const QString &sContactID, int nControlID)
{
    // Read on the window's thread: with the database gone it waits one
    // reconnection interval, not every attempt, and fails.
    const DatabaseWaitLimit limit(MyConfigInfo.nDatabaseRecInterval);
    // The result of guarded is dropped, so the true returned below is no proof that anything was
    // read. A caller has to look at the slot's values.
    guarded(QStringLiteral("TValidate.GetContactViewValues"), LOG_TYPE_VALIDATE,
            duringProcess(QStringLiteral("GetContactViewValues")), false, [&] {
        // With a slot number outside the container, at() throws before anything is emptied, and
        // the reads below are skipped.
        TContactsViewValues &values =
            MyContactsModule.MyContactsViewValues.at(static_cast<std::size_t>(nControlID));
        // A failed read must not show the slot's previous contact.
        values = TContactsViewValues{};
        const int nEmpresaCod = MyLoginConf.nEmpresaCod;
        // The result of CallStatement is dropped on purpose of the flow here: each read fills its
        // own part of the slot, so after a failed one the next still run and the view can be
        // partly filled.
        const auto read = [](const char *sExecutor, const std::function<int()> &executor) {
            CallStatement(Read("GetContactViewValues", sExecutor, ContactsTexts::MSG_3015), executor);
        };
        // Only this read is given the company code; the ones after it go by the contact id alone.
        read("GetContactPersonalValues",
             [&] { return THelperSQL::GetContactPersonalValues(sContactID, nEmpresaCod, values); });
        read("GetContactPhoneValues", [&] { return THelperSQL::GetContactPhoneValues(sContactID, values); });
        // The same executor runs twice, once with the flag true and once with false, so its name
        // stands twice in the log for one contact.
        read("GetContactInternetValues", [&] { return THelperSQL::GetContactInternetValues(sContactID, true, values); });
        read("GetContactInternetValues", [&] { return THelperSQL::GetContactInternetValues(sContactID, false, values); });
        values.sContactAddressListIDDeleteIn.clear();
        read("GetContactAddressValues", [&] { return THelperSQL::GetContactAddressValues(sContactID, values); });
        return true;
    });
    return true;
}

bool GetGenericContact(TOpenGenericContact &contact, const QString &sFindContactID)
{
    // Read on the window's thread: with the database gone it waits one
    // reconnection interval, not every attempt, and fails.
    const DatabaseWaitLimit limit(MyConfigInfo.nDatabaseRecInterval);
    return guarded(QStringLiteral("TValidate.GetGenericContact"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("GetGenericContact")), false, [&] {
        // The statement fills a copy, so the caller's record stays as it was, apart from the
        // total, unless the whole look-up succeeds.
        TOpenGenericContact found = contact;
        if (!CallStatement(Read("GetGenericContact", "GetGenericContactList", ContactsTexts::MSG_3090), [&] {
                return THelperSQL::GetGenericContact(found, sFindContactID, MyLoginConf.nEmpresaCod);
            })) {
            // The total is handed back even on failure, so the caller can look at the count behind
            // a false result.
            contact.nTotalContact = found.nTotalContact;
            return false;
        }
        // Runs on the filled record before bIndication and the raw columns are used below.
        ContactRows::DeriveFound(found);
        const auto &v = found.vContactValue;
        // Columns 7 to 11 are taken by position, so they must keep step with the order in which
        // the statement returns them. Without an indication the id is left null, even if column 7
        // holds text.
        found.sIndicationID = found.bIndication ? v[7].trimmed() : QString();
        found.sDocument01 = v[8].trimmed();
        found.sPhoneNumber01 = v[9].trimmed();
        found.sEMail01 = v[10].trimmed();
        found.sExternalCod = v[11].trimmed();
        // Assigned last, so an exception in the steps above leaves the caller's record untouched.
        contact = found;
        return true;
    });
}

bool InsertContactEvents(const QString &sContactID, const QString &sEvent, const QString &sData)
{
    const ControllerStatement call{QStringLiteral("InsertContactEvents"), QStringLiteral("InsertContactEvents"),
                                   &ContactsTexts::MSG_3020, FailureNotice::TrayBalloon, false};
    return CallStatement(call, [&] {
        // The codes are passed by position and look alike to the compiler, so swapping two of them
        // could go unnoticed. They are read from the login at the time of the call.
        return THelperSQL::InsertContactEvents(MyLoginConf.sAgenteCod, MyLoginConf.nEquipeRespCod,
                                               MyLoginConf.nEquipeCod, MyLoginConf.nOperacaoCod,
                                               MyLoginConf.nDepartamentoCod, MyLoginConf.nEmpresaCod, sContactID,
                                               sEvent, sData);
    });
}

} // namespace ContactReads
