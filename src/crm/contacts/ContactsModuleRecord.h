#pragma once

#include "core/records/ContactsRecords.h"
#include "core/records/ModuleRecords.h"
#include "crm/contacts/edit/ContactEditValues.h"
#include "crm/contacts/records/ContactEvents.h"
#include "crm/contacts/records/ContactHistoryServices.h"
#include "crm/contacts/records/ContactHistoryNPS.h"
#include "crm/contacts/records/ContactHistoryNotes.h"
#include "crm/contacts/records/ContactIndications.h"
#include "crm/contacts/records/ContactLinkRecords.h"
#include "crm/contacts/records/ContactRecordReads.h"

#include <QList>
#include <QStringList>

#include <array>
#include <vector>

// What a contact view slot holds besides its in-use and modified flags
// (MyAppControl.MyCRMInfo.MyContactsViewDynamic, which the close-down reads).
struct TContactsViewSlot {
    // "-99" while the slot is free, "-1" for a contact not stored yet.
    QString sContactID = sFreeContactID;
    bool bInserting = false;
    bool bInsertingTicket = false;
    bool bEditingTicket = false;
    QString sIndicatedByContactInfo;
    QString sIndicatedByLeadInfo;
    // What the view showed when it was built: the save writes only what differs.
    TContactEditValues opened;
};

// The contacts module's state beside the read flags the shell's timers read
// (MyAppControl.MyCRMInfo.MyContacts). The list table, its row count and its
// flags are written by the list's read thread under the CRM controller's
// contacts lock; everything else only on the user-interface thread.
struct TContactsModule {
    int nTotalContactsList = 0;
    // [row, column]; sized at login when the module is switched on.
    QList<QStringList> vContactsList;
    TUnidimensionalContactsDBInfoArray MyContactsDBInfo;
    std::array<TContactsViewValues, nContactViewSlots> MyContactsViewValues{};
    TCRMListPageInfo MyContactsListPageInfo;
    TContactsListDynamic MyContactsListDynamic;
    std::array<TContactsViewSlot, nContactViewSlots> MyContactsViewSlots{};
    // Per slot, the other contact the last duplicate look-up found (nTotalContact 0 for none).
    std::array<TOpenGenericContact, nContactViewSlots> MyContactOpenExistingContact{};
    std::array<TContactsViewEvents, nContactViewSlots> MyContactsViewEvents{};
    std::array<TContactsViewContactsLink, nContactViewSlots> MyContactsViewContactsLinkLinked{};
    std::array<TContactsViewContactsSearch, nContactViewSlots> MyContactsViewContactsLinkSearch{};
    std::array<TContactsViewIndications, nContactViewSlots> MyContactsViewIndications{};
    std::array<TContactsViewHistoryNPS, nContactViewSlots> MyContactsViewHistoryNPS{};
    std::array<TContactsViewHistoryAgent, nContactViewSlots> MyContactsViewHistoryAgent{};
    std::array<TContactsViewHistoryCall, nContactViewSlots> MyContactsViewHistoryCall{};
    std::array<TContactsViewHistoryChat, nContactViewSlots> MyContactsViewHistoryChat{};
    std::array<TContactsViewHistoryOfflineMessage, nContactViewSlots> MyContactsViewHistoryOfflineMessage{};
    std::array<TContactsViewDatebook, nContactViewSlots> MyContactsViewDatebook{};
    std::array<TContactsViewOrders, nContactViewSlots> MyContactsViewOrders{};
    std::array<TContactsViewTickets, nContactViewSlots> MyContactsViewTickets{};
};

extern TContactsModule MyContactsModule;

// The contact and state of the contact view in slot nSlot.
inline TContactsViewSlot &ContactViewSlot(int nSlot)
{
    return MyContactsModule.MyContactsViewSlots.at(static_cast<std::size_t>(nSlot));
}
