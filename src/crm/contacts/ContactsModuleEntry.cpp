/*
 * Handles the clicks and resizes that lead into the contacts tab and move around in it.
 * mniContactsClick brings the tab to the front and sets it up once; the click handlers look the
 * tab up anew through CurrentContactsTab and do nothing while there is none. Which views are open
 * is read from the bUsed flags in MyAppControl, and the same slot number also selects the tab's
 * panels and the entry in MyContactsViewControls. ValidateCRM does the building and may be null,
 * so it is tested before use.
 */
#include "crm/contacts/ContactsModuleEntry.h"

#include "core/log/Logger.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/build/ContactViewBuild.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QComboBox>

namespace ContactsModuleEntry {

namespace {

// Runs a handler's body inside guarded, under the handler's name. A return within the body leaves
// only the body, so code behind a Handler call is still reached.
template <typename Body>
void Handler(const char *sName, Body body)
{
    const QString sHandler = QString::fromLatin1(sName);
    guarded(QStringLiteral("TfrmPrincipal.") + sHandler, LOG_TYPE_APP, duringProcess(sHandler), false, [&] {
        body();
        return true;
    });
}

void CloseSlideIns()
{
    if (frmPrincipal && frmPrincipal->panelClosers)
        frmPrincipal->panelClosers->CloseContactsContactsListDynamicPanels();
}

void FillForwardBox(ContactsTab &tab)
{
    auto *box = tab.findChild<QComboBox *>(QStringLiteral("cboContactsContactsViewFWD"));
    if (!box)
        return;
    box->clear();
    const TXferConf &list = MyXferGenericExtenConf;
    // Only rows flagged in column 6 are offered, so a position in the box is not a row number:
    // with rows 0 and 2 flagged, row 2 becomes entry 1.
    for (int r = 0; r < list.nTotalXfer; ++r)
        if (TUtil::StrToBoolEx(list.vXfer.value(6).value(r)))
            box->addItem(list.vXfer.value(1).value(r));
}

} // namespace

void mniContactsClick(TfrmPrincipal &window)
{
    if (!window.moduleButtons || !window.moduleButtons->pnlCmdCRM->isEnabled())
        return;
    Handler("mniContactsClick", [&] {
        if (window.navigation->ShowLeadChooser && MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.bIsInSelectLead)
            window.navigation->ShowLeadChooser(false);
        window.navigation->ShowModulePage(MODULE_CRM_CONTACTS, "tabContacts", window.moduleButtons->pnlCmdCRM);
        ContactsTab *tab = CurrentContactsTab();
        // A Tag not yet set reads as 0, so the first opening goes on to the set-up below. Once it
        // is 1, a click only brings the page to the front as it was left.
        if (!tab || tab->pgcContactsContacts->property("Tag").toInt() == 1)
            return;
        tab->ShowListPage();
        if (ValidateCRM)
            ValidateCRM->ContactBuild_TabControl(tab->ListPage()->ActionBar(), false);
        if (MyLoginConf.bFoneXFerContatoAct)
            FillForwardBox(*tab);
        if (MyContactsModule.MyContactsListDynamic.nTotal <= 0 && ValidateCRM)
            ValidateCRM->ContactsList({}, false, tab->ListPage()->Filters(), CRM_CONTACT_READ_FIRSTSTEP);
        // Set at the very end, so that a set-up broken off by an exception is tried again at the
        // next click.
        tab->pgcContactsContacts->setProperty("Tag", 1);
    });
}

void imgContactsContactsListAddContactClick()
{
    ContactsTab *tab = CurrentContactsTab();
    const auto *add = tab ? tab->findChild<IndexedImage *>(QStringLiteral("imgContactsContactsListAddContact")) : nullptr;
    if (!add || !add->isEnabled())
        return;
    Handler("imgContactsContactsListAddContactClick", [&] {
        tab->ShowViewPage();
        if (ValidateCRM)
            ValidateCRM->ContactsViewAtContactsList(CRM_CONTACT_VIEW_INSERT, false, QString(), -1);
    });
}

void LayOutTab(ContactsTab &tab)
{
    Handler("ResizeWindow", [&] {
        if (!ValidateCRM)
            return;
        if (tab.pgcContactsContacts->currentWidget() == tab.tabContactsContactsList) {
            ValidateCRM->ContactBuild_TabControl(tab.ListPage()->ActionBar(), true);
            return;
        }
        // Each used slot gets its indicators placed for the current width, hidden ones included,
        // but the action strip and the refit are done only for a slot that is shown.
        for (int n = 0; n < nContactViewSlots; ++n) {
            if (!MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(n)].bUsed)
                continue;
            TContactsViewDynamic &c = MyContactsViewControls[static_cast<std::size_t>(n)];
            ContactViewBuild::PlaceServiceIndicators(c, ContactViewBuild::ViewWidth(*tab.tabContactsContactsView));
            if (tab.SlotShown(n)) {
                ValidateCRM->ContactBuild_TabControl(tab.Slot(n).pnlContactsContactsViewActions, true);
                ContactViewBuild::Refit(c);
            }
        }
    });
}

void imgContactsContactsListTabControlClick(int nSlot)
{
    Handler("imgContactsContactsListTabControlClick", [&] {
        ContactsTab *tab = CurrentContactsTab();
        if (!tab || !ValidateCRM)
            return;
        CloseSlideIns();
        const auto &views = MyAppControl.MyCRMInfo.MyContactsViewDynamic;
        int nShown = -1;
        for (int n = 0; n < nContactViewSlots && nShown < 0; ++n)
            if (views[static_cast<std::size_t>(n)].bUsed && tab->SlotShown(n))
                nShown = n;
        // The range is tested before the flag because the flag's array is indexed with nSlot.
        const bool bClickedUsed = nSlot >= 0 && nSlot < nContactViewSlots && views[static_cast<std::size_t>(nSlot)].bUsed;
        // A tab of no open view leaves the shown page as it is.
        if (!bClickedUsed || (nShown == nSlot && tab->pgcContactsContacts->currentWidget() == tab->tabContactsContactsView))
            return;
        // The panels of the used views are hidden before the clicked one is shown, so that two
        // views never lie over each other. The page is switched last, when its content is in
        // place.
        for (int n = 0; n < nContactViewSlots; ++n)
            if (views[static_cast<std::size_t>(n)].bUsed && tab->Slot(n).pnlContactsContactsViewControl)
                tab->Slot(n).pnlContactsContactsViewControl->hide();
        tab->Slot(nSlot).pnlContactsContactsViewControl->show();
        ValidateCRM->ContactBuild_TabControl(tab->Slot(nSlot).pnlContactsContactsViewActions, false);
        tab->ShowViewPage();
    });
}

void imgContactsContactsViewBackControlClick()
{
    Handler("imgContactsContactsViewBackClick", [&] {
        ContactsTab *tab = CurrentContactsTab();
        if (!tab || !ValidateCRM)
            return;
        CloseSlideIns();
        // Only the panels are hidden; bUsed stays set, so a click in the strip can bring a view
        // back.
        for (int n = 0; n < nContactViewSlots; ++n)
            if (MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(n)].bUsed &&
                tab->Slot(n).pnlContactsContactsViewControl)
                tab->Slot(n).pnlContactsContactsViewControl->hide();
        tab->ShowListPage();
        ValidateCRM->ContactBuild_TabControl(tab->ListPage()->ActionBar(), false);
    });
}

bool OpenContactView(TfrmPrincipal &window, const TOpenGenericContact &contact)
{
    // This does nothing while the CRM button is disabled, and on a first opening it also sets up
    // the list. The tab is therefore looked up afterwards, and without one the answer is false.
    mniContactsClick(window);
    ContactsTab *tab = CurrentContactsTab();
    if (!tab || !ValidateCRM)
        return false;
    tab->ShowViewPage();
    return ValidateCRM->ContactsViewAtIndicationsList(contact.sContactID, contact.nHotLead, contact.tOrigin,
                                                      contact.bVisualized, contact.bContacted, contact.bIndication);
}

} // namespace ContactsModuleEntry
