// The controller's build of a contact view into its slot.

#include "crm/ValidateCRM.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "crm/contact_view/build/ContactViewBuild.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/build/ContactViewTexts.h"
#include "crm/contacts/edit/ContactColumnWidths.h"
#include "crm/contacts/edit/ContactEditValues.h"
#include "crm/contacts/list/ContactRowAttributes.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "platform/ui/controls/DroppedList.h"
#include "platform/ui/look/IndexedImage.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const QString sViewBuildSender = QStringLiteral("TValidateCRM.BuildTab_ContactsViewDynamic");

// Reads the pictures shown in the contact's list row so the view can start with the same ones. -1
// stands for no picture, both for an index outside the list and for a row whose image control is
// gone.
std::array<int, 5> ListStatusImages(ContactsTab &tab, int nListIndex)
{
    std::array<int, 5> v{-1, -1, -1, -1, -1};
    if (nListIndex < 0 || nListIndex > nContactsListRows)
        return v;
    const TContactsListEntry &entry = tab.ListPage()->Entry(nListIndex);
    const QPointer<IndexedImage> images[] = {entry.imgContact, entry.imgOrigin, entry.imgVisualized,
                                             entry.imgContacted, entry.imgIndication};
    for (std::size_t k = 0; k < v.size(); ++k)
        v[k] = images[k] ? images[k]->ImageIndex() : -1;
    return v;
}

// The first field the agent types in: the first document of a stored
// contact, the name of one made from a lead, else the contact type, dropped down.
void FirstFocus(const TContactViewOpening &opening, TContactsViewDynamic &c)
{
    // Checked before bFromLead, so a stored contact gets its document field whatever that flag
    // says.
    if (opening.tType != CRM_CONTACT_VIEW_INSERT) {
        c.txtContactsContactsViewMainPersonalDoc1Value->setFocus();
    } else if (opening.bFromLead) {
        c.txtContactsContactsViewMainPersonalDesc1Value->setFocus();
    } else {
        QComboBox *type = c.cboContactsContactsViewMainPersonalContactTypeValue;
        type->setFocus();
        // A drop-down can only open from a combo on screen, which is why the view is shown before
        // FirstFocus is called.
        if (type->isVisible())
            DroppedList::Open(type);
    }
}

// Clears the slot's record even without a tab, so that no pointer to a freed control stays behind
// in MyContactsViewControls.
void FreeControls(ContactsTab *tab, int nSlot)
{
    if (tab)
        tab->FreeSlot(nSlot);
    MyContactsViewControls.at(static_cast<std::size_t>(nSlot)) = TContactsViewDynamic{};
}

} // namespace

// Prepares the values to display, creates the slot's panels, fills them part by part, binds the
// handlers and finally shows the view. Returns false for a bad slot, a missing personal row or an
// exception; in the last two cases the slot's controls are freed first.
bool TValidateCRM::BuildTab_ContactsViewDynamic(const TContactViewOpening &opening)
{
    const int nSlot = opening.nControlID;
    // Comes before the slot indexes the arrays below, which are not range-checked and lie outside
    // the try block.
    if (nSlot < 0 || nSlot >= nContactViewSlots)
        return false;
    ContactsTab *tab = CurrentContactsTab();
    TContactsViewValues &values = MyContactsModule.MyContactsViewValues[static_cast<std::size_t>(nSlot)];
    TContactsViewSlot &slot = MyContactsModule.MyContactsViewSlots[static_cast<std::size_t>(nSlot)];
    try {
        const bool bInserting = opening.tType == CRM_CONTACT_VIEW_INSERT;
        // Only a stored contact must have a personal row; a new one has none yet.
        if (!bInserting && values.nTotalContactPersonalValue <= 0) {
            // The translated text goes to both the log and the tray. Its leading "7003" is the
            // same in each language, so it can be searched for whatever the language.
            const QString sMessage = Tr(ContactViewTexts::MSG_7003);
            WriteLog(sViewBuildSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sMessage);
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sMessage, 5);
            FreeControls(tab, nSlot);
            if (tab)
                tab->ShowListPage();
            return false;
        }
        // A negative list index means the contact was not opened from a list row, so there is no
        // row to mark.
        if (!bInserting && opening.nListIndex >= 0)
            SetUsedByOpenedTabContactsVariable(opening.nListIndex, true);
        const TContactViewDisplay display =
            bInserting ? ContactViewDisplay::PrepareNew(opening, values, slot.sIndicatedByLeadInfo)
                       : ContactViewDisplay::PrepareExisting(values, ContactRows::AgeThresholds(),
                                                             slot.sIndicatedByContactInfo);
        // Without a tab there is nothing to draw on: the values are prepared and the call still
        // counts as a success.
        if (!tab)
            return true;
        // The panels read from tab->Slot below are those of the slot created here, so this has to
        // come first.
        tab->CreateSlot(nSlot);
        TContactsViewDynamic &c = MyContactsViewControls[static_cast<std::size_t>(nSlot)];
        // Drops pointers left from the slot's previous view before the new ones are filled in.
        c = TContactsViewDynamic{};
        c.pnlContactsContactsViewControl = tab->Slot(nSlot).pnlContactsContactsViewControl;
        c.pnlContactsContactsViewActions = tab->Slot(nSlot).pnlContactsContactsViewActions;
        TContactViewBuild b{nSlot, opening, display, c};
        // Only a view opened from the list has a row whose pictures can be taken over.
        if (opening.tType == CRM_CONTACT_VIEW_UPDATE_BY_LIST)
            b.vListStatusImages = ListStatusImages(*tab, opening.nListIndex);
        // Set before Frame and the other build steps, which receive it through b.
        b.nViewWidth = ContactViewBuild::ViewWidth(*tab->tabContactsContactsView);
        ContactViewBuild::Frame(b, *tab->Slot(nSlot).pnlContactsContactsViewBody);
        // Personal runs first because its result is an argument of Rows.
        ContactViewBuild::Rows(b, ContactViewBuild::Personal(b));
        ContactViewBuild::Custom(b);
        ContactViewBuild::SidePages(b);
        ContactViewBuild::Browser(b);
        ContactViewBuild::ActionBar(b, MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(nSlot)].bModified);
        ContactViewBuild::Finish(b);
        ContactViewHandlers::Bind(nSlot, c);
        ContactColumnWidths::ReadOnce();
        ContactColumnWidths::Bound(c);
        // Collected once the controls hold their starting values, so slot.opened describes the
        // contact as the view first shows it. A value set on a control after this point is not
        // part of it.
        slot.opened = ContactEditValues::Collect(c);
        c.pnlContactsContactsViewControl->show();
        // A view rebuilt while a ticket is open gets its browser sized to the view at once.
        if (slot.bInsertingTicket || slot.bEditingTicket)
            ContactViewBuild::Refit(c);
        FirstFocus(opening, c);
        return true;
    } catch (const std::exception &e) {
        WriteLog(sViewBuildSender, LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR,
                 QStringLiteral("Error: ") + QString::fromUtf8(e.what()) +
                     QStringLiteral(" during BuildTab_ContactsViewDynamic Process."));
    } catch (...) {
        WriteLog(sViewBuildSender, LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR,
                 QStringLiteral("Error: unknown exception during BuildTab_ContactsViewDynamic Process."));
    }
    // Reached only after a caught exception; the half-built view is freed so the slot does not
    // keep it.
    FreeControls(tab, nSlot);
    return false;
}
