// The ten contact view slots: finding a free one, opening a contact from the
// list, for a new contact or by id, and reading its values into the slot.

#include "crm/ValidateCRM.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "crm/contact_view/build/ContactViewDisplay.h"
#include "crm/contacts/ContactReads.h"
#include "crm/contacts/list/ContactRowAttributes.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "crm/contacts/ContactsTexts.h"

namespace {

// An index outside the slots makes at() throw instead of touching foreign memory. A -1 turns into
// a huge number in the cast and is refused the same way, so a failed search must be tested before
// its result gets here.
TViewDynamicState &View(int nSlot)
{
    return MyAppControl.MyCRMInfo.MyContactsViewDynamic.at(static_cast<std::size_t>(nSlot));
}

// The ids are compared as text, so "12" and "0012" would count as two contacts. The used flag is
// part of the test, and -1 means that no open view holds the id.
int SlotHolding(const QString &sContactID)
{
    for (int n = 0; n < nContactViewSlots; ++n)
        if (View(n).bUsed && ContactViewSlot(n).sContactID == sContactID)
            return n;
    return -1;
}

void Warn(const QString &sSender, const TTextTriple &message)
{
    WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, Tr(message));
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(message), nTrayNoticeSeconds);
}

// Makes the panel visible and leaves the other views as they are; hiding those first with
// HideOpenViews is up to the method that starts the opening.
void ShowSlot(int nSlot)
{
    if (ContactsTab *tab = CurrentContactsTab())
        if (QWidget *panel = tab->Slot(nSlot).pnlContactsContactsViewControl)
            panel->show();
}

// "viewData" for every opening of an existing contact.
void RecordViewed(int nSlot)
{
    ContactReads::InsertContactEvents(ContactViewSlot(nSlot).sContactID, QStringLiteral("viewData"), QString());
}

// Marks the list row as viewed in the loaded list: its image, its colour and
// the table's viewed column, each tried on its own.
void MarkRowVisualized(TValidateCRM &crm, int nRow)
{
    ContactsTab *tab = CurrentContactsTab();
    if (tab)
        tab->ListPage()->MarkVisualized(nRow);
    // A failure from here on is logged and goes no further, so ContactsViewAtContactsList, which
    // marks the row first, still goes on to open the contact.
    try {
        TContactsListDynamic &list = MyContactsModule.MyContactsListDynamic;
        const QString sRowID = list.sContactID.at(static_cast<std::size_t>(nRow));
        bool bNewlyViewed = false;
        {
            // The lock covers the check of the row and the write to it. The block ends before the
            // counters are shown, so the page is not called with the lock held.
            std::lock_guard lock(crm.crsContacts);
            QList<QStringList> &vTable = MyContactsModule.vContactsList;
            // The row number alone is not trusted to fit the table: the id there must match too.
            // Both ids are compared as numbers, so leading zeros make no difference here.
            if (nRow < vTable.size() && vTable[nRow][CONTACTS_LIST_COD].toLongLong() == sRowID.toLongLong()) {
                // Only a row the counter counted: presented under the toggles, not viewed.
                const TContactRowAttributes row = ContactRows::Derive(vTable[nRow], ContactRows::AgeThresholds());
                // Decided on the row as it stood before the next line sets its viewed column.
                // Because tab is part of the condition, a true result also means that tab is not
                // null, which the counter update below relies on.
                bNewlyViewed = tab && !row.bViewed && ContactRows::Presented(tab->ListPage()->Filters(), row);
                vTable[nRow][CONTACTS_LIST_VIEWED] = QStringLiteral("True");
            }
        }
        // The counter follows the rows it counted, as the next read of the list will.
        if (bNewlyViewed && list.nTotalNotViewed > 0) {
            // With 5 contacts not viewed the counter goes to 4. At 0 the condition above skips the
            // step, so it cannot turn negative.
            --list.nTotalNotViewed;
            tab->ListPage()->ShowCounters({list.nTotalPresented, list.nTotalNotViewed, list.nTotalNotContacted});
        }
    } catch (...) {
        WriteLog(QStringLiteral("TValidateCRM.MarkRowVisualized"), LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR,
                 QStringLiteral("Error during Contacts List Update Process."));
    }
}

} // namespace

// Takes the lowest free slot: with 0 and 1 in use it returns 2. The slot is not reserved, so the
// caller has to set bUsed before the next search or that search returns the same number. The
// callers treat -1 as no free slot.
int TValidateCRM::FindFree_ContactsViewDynamic()
{
    return guarded(QStringLiteral("TValidateCRM.FindFree_ContactsViewDynamic"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("FindFree_ContactsViewDynamic")), -1, [] {
        for (int n = 0; n < nContactViewSlots; ++n)
            if (!View(n).bUsed) {
                WriteLog(QStringLiteral("TValidateCRM.FindFree_ContactsViewDynamic"), LOG_TYPE_VALIDATE,
                         LOG_LEVEL_INTENSIVE, QStringLiteral("We found position ") + QString::number(n) +
                                                  QStringLiteral(" is free."));
                return n;
            }
        return -1;
    });
}

// Only the panels are hidden. The slots stay in use with their contacts and edits, and the tab
// strip still offers them.
void TValidateCRM::HideOpenViews()
{
    if (ContactsTab *tab = CurrentContactsTab())
        for (int n = 0; n < nContactViewSlots; ++n)
            if (View(n).bUsed && tab->Slot(n).pnlContactsContactsViewControl)
                tab->Slot(n).pnlContactsContactsViewControl->hide();
}

// Also serves when a view could not be built. The strip is rebuilt with the list's action bar as
// its owner, because its images belong to one bar at a time.
void TValidateCRM::ShowListWithNoFreeSlot()
{
    if (ContactsTab *tab = CurrentContactsTab()) {
        tab->ShowListPage();
        ContactBuild_TabControl(tab->ListPage()->ActionBar(), false);
    }
}

// The slot is marked as used and its record replaced as a whole before the read, so nothing of the
// contact held earlier remains when the new values arrive under this slot number.
void TValidateCRM::ClaimAndRead(int nSlot, const QString &sContactID)
{
    View(nSlot) = {true, false};
    ContactViewSlot(nSlot) = {sContactID, false, false, false, {}, {}, {}};
    ContactReads::GetContactViewValues(sContactID, nSlot);
}

// Returns true once the contact has a view, whether new or already open. On false the list is back
// on screen and no slot is left claimed by this call.
bool TValidateCRM::OpenExisting(const QString &sSender, const QString &sContactID, const TContactViewOpening &opening)
{
    int nSlot = SlotHolding(sContactID);
    // A contact that is already open is shown again without a new read, so edits not yet saved in
    // its view survive a second opening.
    if (nSlot >= 0) {
        ShowSlot(nSlot);
    } else {
        nSlot = FindFree_ContactsViewDynamic();
        if (nSlot < 0) {
            Warn(sSender, untTranslate::MSG_7001);
            ShowListWithNoFreeSlot();
            return false;
        }
        ClaimAndRead(nSlot, sContactID);
        // The caller cannot know the slot, so it is filled in on a copy of the opening.
        TContactViewOpening build = opening;
        build.nControlID = nSlot;
        if (!BuildTab_ContactsViewDynamic(build)) {
            // The slot was claimed before the build; without this it would count as used with no
            // view behind it and be lost to later openings.
            FreeUnbuiltSlot(nSlot, opening.nListIndex);
            ShowListWithNoFreeSlot();
            return false;
        }
    }
    if (ContactsTab *tab = CurrentContactsTab())
        ContactBuild_TabControl(tab->Slot(nSlot).pnlContactsContactsViewActions, false);
    // Reached for a view shown again as well as for a new one, but not after a failed opening.
    RecordViewed(nSlot);
    return true;
}

// Undoes a claim: the state, the slot's record and the values read for it are all reset, so the
// next contact in this slot starts empty. A negative row means that no list row has to be
// released, as with a new contact.
void TValidateCRM::FreeUnbuiltSlot(int nSlot, int nListRow)
{
    View(nSlot) = {};
    ContactViewSlot(nSlot) = {};
    MyContactsModule.MyContactsViewValues.at(static_cast<std::size_t>(nSlot)) = TContactsViewValues{};
    if (nListRow >= 0)
        SetUsedByOpenedTabContactsVariable(nListRow, false);
}

bool TValidateCRM::ContactEditAtContactsList(int nListRow)
{
    return guarded(QStringLiteral("TValidateCRM.ContactEditAtContactsList"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("ContactEditAtContactsList")), false, [&] {
        // The view page comes first; when no slot is free, the opening itself switches back to the
        // list.
        if (ContactsTab *tab = CurrentContactsTab())
            tab->ShowViewPage();
        return ContactsViewAtContactsList(CRM_CONTACT_VIEW_UPDATE_BY_LIST, false, QString(), nListRow);
    });
}

// True says that the request was dealt with, not that a view opened: a lack of slots, a failed
// build and a row without a contact return true as well, the first and last after a warning.
bool TValidateCRM::ContactsViewAtContactsList(TCRM_Contact_View_OPT tType, bool bIndication,
                                              const QString &sIndicationContactID, int nListRow,
                                              const TContactLeadData *pLead)
{
    const QString sSender = QStringLiteral("TValidateCRM.ContactsViewAtContactsList");
    return guarded(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("ContactsViewAtContactsList")), false, [&] {
        ContactsTab *tab = CurrentContactsTab();
        // Nothing is opened for this kind here; ContactsViewAtIndicationsList does that by contact
        // id.
        if (tType == CRM_CONTACT_VIEW_UPDATE_BY_INDICATIONS)
            return true;
        if (tType == CRM_CONTACT_VIEW_INSERT) {
            const int nSlot = FindFree_ContactsViewDynamic();
            if (nSlot < 0) {
                Warn(sSender, untTranslate::MSG_7001);
                // A new contact started from another one's view returns to that view when all
                // slots are taken. If that contact is not open, the warning is all that happens.
                const int nIndicating = bIndication ? SlotHolding(sIndicationContactID) : -1;
                if (nIndicating >= 0 && tab) {
                    tab->ShowViewPage();
                    ContactBuild_TabControl(tab->Slot(nIndicating).pnlContactsContactsViewActions, false);
                } else if (!bIndication) {
                    ShowListWithNoFreeSlot();
                }
                return true;
            }
            // A new contact counts as modified from the start, so cancelling it asks for
            // confirmation even before anything is typed.
            View(nSlot) = {true, true};
            ContactViewSlot(nSlot) = {sNewContactID, true, false, false, {}, {}, {}};
            // The new contact is the only view on screen, also when a lead
            // opens it over a view left shown on the contacts tab.
            HideOpenViews();
            TContactViewOpening opening;
            opening.nControlID = nSlot;
            opening.bIndication = bIndication;
            opening.sIndicationContactID = sIndicationContactID;
            if (pLead) {
                opening.bFromLead = true;
                opening.lead = *pLead;
            }
            if (!BuildTab_ContactsViewDynamic(opening)) {
                FreeUnbuiltSlot(nSlot, -1);
                return true;
            }
            if (tab)
                ContactBuild_TabControl(tab->Slot(nSlot).pnlContactsContactsViewActions, false);
            return true;
        }
        TContactsListDynamic &list = MyContactsModule.MyContactsListDynamic;
        // The range is tested before the row is indexed, and the order matters since operator[]
        // checks nothing. With nTotal 50, rows 0 to 49 pass, unless the row holds the id that
        // marks it as free.
        if (nListRow < 0 || nListRow >= list.nTotal || list.sContactID[static_cast<std::size_t>(nListRow)] == sFreeContactID) {
            Warn(sSender, ContactsTexts::MSG_7002);
            return true;
        }
        // Comes after the row check, so a refused row leaves the open views as they were.
        HideOpenViews();
        const QString sContactID = list.sContactID[static_cast<std::size_t>(nListRow)];
        MarkRowVisualized(*this, nListRow);
        TContactViewOpening opening;
        opening.tType = CRM_CONTACT_VIEW_UPDATE_BY_LIST;
        opening.nListIndex = nListRow;
        OpenExisting(sSender, sContactID, opening);
        return true;
    });
}

bool TValidateCRM::ContactsViewAtIndicationsList(const QString &sContactIDIn, int nHotLead, int tOrigin,
                                                 bool bVisualized, bool bContacted, bool bIndication)
{
    const QString sSender = QStringLiteral("TValidateCRM.ContactsViewAtIndicationsList");
    return guarded(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("ContactsViewAtIndicationsList")), false, [&] {
        HideOpenViews();
        // Trimmed before use because both the search for an open view and the search in the list
        // compare the exact text.
        const QString sContactID = sContactIDIn.trimmed();
        if (sContactID.isEmpty()) {
            Warn(sSender, ContactsTexts::MSG_7002);
            return true;
        }
        TContactViewOpening opening;
        opening.tType = CRM_CONTACT_VIEW_UPDATE_BY_INDICATIONS;
        opening.nHotLead = nHotLead;
        opening.tOrigin = tOrigin;
        opening.bVisualized = bVisualized;
        opening.bContacted = bContacted;
        opening.bIndication = bIndication;
        if (!OpenExisting(sSender, sContactID, opening))
            return true;
        const TContactsListDynamic &list = MyContactsModule.MyContactsListDynamic;
        // The contact may be missing from the loaded list; then no row is marked and the opening
        // still stands. The search ends at the first match.
        for (int r = 0; r < list.nTotal; ++r)
            if (list.sContactID[static_cast<std::size_t>(r)] == sContactID) {
                MarkRowVisualized(*this, r);
                break;
            }
        return true;
    });
}
