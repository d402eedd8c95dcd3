// Closing a contact view: after a cancel and after every completed save.

#include "crm/ValidateCRM.h"

#include "core/log/Logger.h"
#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"

#include <QFrame>

namespace {

// The list entry of the contact no longer shows it open.
void PaintEntryClosed(const QString &sContactID)
{
    ContactsTab *tab = CurrentContactsTab();
    const TContactsListDynamic &list = MyContactsModule.MyContactsListDynamic;
    // Without a current tab there is no list to paint and the loop ends at once. The search stops
    // at the first entry with this id.
    for (int r = 0; tab && r < list.nTotal; ++r)
        if (list.sContactID[static_cast<std::size_t>(r)] == sContactID) {
            if (QFrame *panel = tab->ListPage()->Entry(r).pnlContact) {
                QPalette palette = panel->palette();
                // Only the window colour of a copied palette changes, so the panel keeps its other
                // colours.
                palette.setColor(QPalette::Window, QColor(0xFBFBFB));
                panel->setPalette(palette);
            }
            return;
        }
}

// The one-second timer builds no grid for a closed view.
void StopGridBuilds(std::size_t nSlot)
{
    TControlOneSecTimer &t = MyOneSecTimer.MyControlOneSecTimer;
    // The loop goes over pointers to the flag arrays and clears this slot's element in each, so
    // builds waiting for other open views remain.
    for (auto *flags : {&t.bBuildgrdContactsContactsViewHistoryTickets, &t.bBuildgrdContactsContactsViewContactsLink,
                        &t.bBuildgrdContactsContactsViewContactsLinkSearch, &t.bBuildgrdContactsContactsViewIndications,
                        &t.bBuildgrdContactsContactsViewDatebook, &t.bBuildgrdContactsContactsViewOrders,
                        &t.bBuildgrdContactsContactsViewTickets})
        (*flags)[nSlot] = false;
}

} // namespace

// Releases the contact's row in the local list, then resets everything kept for the slot. The view
// is closed even when that list can't be read. ContactSaved therefore does all its reading of the
// slot and its controls before it calls this.
bool TValidateCRM::ContactCancelEdit(int nArrayPosToUse)
{
    const QString sSender = QStringLiteral("TValidateCRM.ContactCancelEdit");
    return guarded(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("ContactCancelEdit")), false, [&] {
        if (nArrayPosToUse < 0 || nArrayPosToUse >= nContactViewSlots)
            return false;
        const auto nSlot = static_cast<std::size_t>(nArrayPosToUse);
        // Taken as a copy up front, because the slot record it comes from is reset below while the
        // id is still needed to find the list entries.
        const QString sContactID = MyContactsModule.MyContactsViewSlots[nSlot].sContactID;
        int nTotal = 0;
        QList<QStringList> vTable;
        std::vector<TCRMGenericDBInfo> vFlags;
        const bool bListRead = SetLocalContactsVariables(nTotal, vTable, vFlags);
        if (bListRead)
            for (int r = 0; r < std::min<int>(nTotal, static_cast<int>(vFlags.size())); ++r)
                if (vFlags[static_cast<std::size_t>(r)].bUsedByDB &&
                    vTable.value(r).value(CONTACTS_LIST_COD) == sContactID) {
                    // Only the first row that is both marked as used and holds this id is
                    // released.
                    SetUsedByOpenedTabContactsVariable(r, false);
                    break;
                }
        PaintEntryClosed(sContactID);
        ContactFree_TabControl();
        // From here the slot's records go back to their defaults, so the next contact opened in it
        // inherits no values, events or id.
        MyAppControl.MyCRMInfo.MyContactsViewDynamic[nSlot] = {};
        MyContactsModule.MyContactsViewSlots[nSlot] = {};
        MyContactsModule.MyContactsViewValues[nSlot] = TContactsViewValues{};
        MyContactsModule.MyContactOpenExistingContact[nSlot] = TOpenGenericContact{};
        MyContactsModule.MyContactsViewEvents[nSlot] = TContactsViewEvents{};
        StopGridBuilds(nSlot);
        if (ContactsTab *tab = CurrentContactsTab())
            tab->FreeSlotLater(nArrayPosToUse);
        MyContactsViewControls[nSlot] = TContactsViewDynamic{};
        // False here means that the local list was not read, not that the view is still open.
        return bListRead;
    });
}
