#include "crm/contacts/ContactsStart.h"

#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/list/ContactsListTable.h"
#include "crm/contacts/ContactsTab.h"

#include <mutex>

bool StartContacts()
{
    MyContactsModule = TContactsModule{};
    if (ContactsTab *tab = CurrentContactsTab())
        tab->ResetForLogin();
    if (!MyLoginConf.bContactsAct || !ValidateCRM)
        return true;
    std::lock_guard lock(ValidateCRM->crsContacts);
    ContactsListTable::Size(MyContactsModule);
    return true;
}
