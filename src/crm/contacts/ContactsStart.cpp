#include "crm/contacts/ContactsStart.h"

#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/list/ContactsListTable.h"
#include "crm/contacts/ContactsTab.h"

#include <mutex>

bool StartContacts()
{
    {
        // Under the list's lock: a read of the last session may be writing it.
        std::unique_lock<std::mutex> lock;
        if (ValidateCRM)
            lock = std::unique_lock(ValidateCRM->crsContacts);
        MyContactsModule = TContactsModule{};
        if (MyLoginConf.bContactsAct && ValidateCRM)
            ContactsListTable::Size(MyContactsModule);
    }
    if (ContactsTab *tab = CurrentContactsTab())
        tab->ResetForLogin();
    return true;
}
