/*
 * Builds the contacts page of the main window and manages the panels of its view slots.
 * InstallContactsTab hooks the module into the shell; BuildContactsTab creates the tab once and
 * stores it in currentTab, through which the hooks find it. The tab switches between a list page
 * and a view page, and the view page holds one panel per created slot. CreateSlot has to run
 * before a view is built into a slot, FreeSlot or FreeSlotLater empties it, and ResetForLogin
 * takes the tab back to an empty list.
 */
#include "crm/contacts/ContactsTab.h"

#include "core/records/Variables.h"
#include "crm/CRMWidgets.h"
#include "crm/ForwardPanel.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contacts/edit/ContactEditActions.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsModuleEntry.h"
#include "crm/contacts/ContactsTabTextRows.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "ui/shell/layout/WindowLayout.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"
#include "ui/texts/WindowTextApplier.h"
#include "platform/ui/controls/PlainText.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QLayout>
#include <QVBoxLayout>

namespace {

// A QPointer turns null by itself when the tab is destroyed with its window, so callers get null
// and not a dangling pointer.
QPointer<ContactsTab> currentTab;

// The forward panel that slides in over the list's action bar.
QWidget *ContactForwardPanel(QWidget *parent)
{
    const TForwardPanel parts = BuildForwardPanel(parent, QStringLiteral("ContactsContactsViewFWD"));
    parts.panel->move(0, 44);
    QObject::connect(parts.button, &QPushButton::clicked, parts.button, [] { ContactEditActions::cmdContactsContactsViewFWDClick(); });
    return parts.panel;
}

} // namespace

ContactsTab *CurrentContactsTab()
{
    return currentTab;
}

void SetCurrentContactsTab(ContactsTab *tab)
{
    currentTab = tab;
}

ContactsTab::ContactsTab(QWidget &tabContacts) : QWidget(&tabContacts)
{
    setObjectName(QStringLiteral("pnlContactsMain"));
    auto *pageLayout = new QVBoxLayout(&tabContacts);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pgcContactsContacts = new PageControl(this);
    pgcContactsContacts->setObjectName(QStringLiteral("pgcContactsContacts"));
    // With the tab bar hidden and keyboard paging off, the agent cannot flip pages by hand;
    // ShowListPage and ShowViewPage do the switching.
    pgcContactsContacts->tabBar()->hide();
    pgcContactsContacts->SetKeyboardPaging(false);
    pgcContactsContacts->setDocumentMode(true);
    pgcContactsContacts->setProperty("Tag", 0);
    tabContactsContactsList = NamedPage(pgcContactsContacts, "tabContactsContactsList");
    tabContactsContactsView = NamedPage(pgcContactsContacts, "tabContactsContactsView");
    layout->addWidget(pgcContactsContacts);

    auto *listLayout = new QVBoxLayout(tabContactsContactsList);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listPage = new ContactsListPage(tabContactsContactsList);
    listLayout->addWidget(listPage);
    auto *viewLayout = new QVBoxLayout(tabContactsContactsView);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->setSpacing(0);
    // Parented to the tab itself, not to either page. The returned pointer can be dropped: Qt
    // ownership keeps the panel, and the slide-in closer finds it by object name.
    ContactForwardPanel(this);
}

void ContactsTab::CreateSlot(int nSlot)
{
    TContactsViewSlotControls &slot = Slot(nSlot);
    if (slot.pnlContactsContactsViewControl)
        return;
    // Slot 3 gets names such as pnlContactsContactsViewBody_3, which keeps the slots' otherwise
    // equal panels apart.
    const QString sSuffix = QLatin1Char('_') + QString::number(nSlot);
    auto *control = new QWidget(tabContactsContactsView);
    control->setObjectName(QStringLiteral("pnlContactsContactsViewControl") + sSuffix);
    control->setProperty("Tag", nSlot);
    auto *layout = new QVBoxLayout(control);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *actions = new QWidget(control);
    actions->setObjectName(QStringLiteral("pnlContactsContactsViewActions") + sSuffix);
    actions->setProperty("Tag", nSlot);
    actions->setFixedHeight(44);
    layout->addWidget(actions);
    auto *body = new QWidget(control);
    body->setObjectName(QStringLiteral("pnlContactsContactsViewBody") + sSuffix);
    layout->addWidget(body, 1);
    // Hidden before it joins the page's layout, so a new slot takes no room beside the view on
    // screen until it is shown.
    control->hide();
    tabContactsContactsView->layout()->addWidget(control);
    slot = {control, actions, body};
}

// Deletes the outer panel at once, and with it the action bar, the body and the view inside, as
// its Qt children. An unbuilt slot stays as it is, since deleting null does nothing. Code running
// in an event of one of these widgets needs FreeSlotLater instead, or the widget would vanish
// under its own handler.
void ContactsTab::FreeSlot(int nSlot)
{
    TContactsViewSlotControls &slot = Slot(nSlot);
    delete slot.pnlContactsContactsViewControl.data();
    slot = {};
}

void ContactsTab::FreeSlotLater(int nSlot)
{
    TContactsViewSlotControls &slot = Slot(nSlot);
    if (QWidget *control = slot.pnlContactsContactsViewControl) {
        control->hide();
        control->deleteLater();
    }
    // Emptied right away although the old panel lives until the event loop deletes it, so
    // CreateSlot can already fill the slot again.
    slot = {};
}

bool ContactsTab::SlotShown(int nSlot) const
{
    const TContactsViewSlotControls &slot = vSlots[static_cast<std::size_t>(nSlot)];
    // isHidden looks only at the panel's own hide state: with the list page in front, a view that
    // was shown still counts, where isVisible would say no.
    return slot.pnlContactsContactsViewControl && !slot.pnlContactsContactsViewControl->isHidden();
}

void ContactsTab::ShowListPage()
{
    pgcContactsContacts->setCurrentWidget(tabContactsContactsList);
}

void ContactsTab::ShowViewPage()
{
    tabContactsContactsView->setVisible(true);
    pgcContactsContacts->setCurrentWidget(tabContactsContactsView);
    // A view is often built into the sheet the moment it comes up: the sheet
    // takes the page's size now, not at the next layout pass.
    if (QLayout *pages = tabContactsContactsView->parentWidget()->layout()) {
        pages->invalidate();
        pages->activate();
    }
}

void ContactsTab::SetWindowLanguage()
{
    WindowTextApplier::Apply(*this, ContactsTabTextRows(), nLanguage);
    listPage->SetWindowLanguage();
}

void ContactsTab::ResetForLogin()
{
    for (int r = 0; r <= nContactsListRows; ++r)
        listPage->DestroyEntry(r);
    listPage->FreeSpacer();
    listPage->ShowCounters({0, 0, 0});
    listPage->ShowPageBar(false, QString(), 0, 0);
    // The next agent's search starts from empty fields, not from the last one's texts.
    listPage->cmdContactsContactsListClearExecClick();
    // The member is null before the image's destructor runs, so nothing called from there can
    // reach a half-destroyed image through it.
    for (QPointer<IndexedImage> &image : imgContactsContactsTabControl)
        delete std::exchange(image, nullptr).data();
    delete std::exchange(imgContactsContactsBackControl, nullptr).data();
    for (int n = 0; n < nContactViewSlots; ++n)
        FreeSlot(n);
    ShowListPage();
    pgcContactsContacts->setProperty("Tag", 0);
}

ContactsTab *BuildContactsTab(TfrmPrincipal &window)
{
    if (ContactsTab *tab = CurrentContactsTab())
        return tab;
    auto *page = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabContacts"));
    if (!page)
        return nullptr;
    // The constructor gives the page its layout, so it has to run before the margins are set on
    // that layout.
    auto *tab = new ContactsTab(*page);
    // The CRM pages sit under the toolbar (their page row hides there): the tab starts below it.
    page->layout()->setContentsMargins(0, window.tbrMain->height(), 0, 0);
    SetCurrentContactsTab(tab);
    return tab;
}

void InstallContactsTab(TfrmPrincipal &window)
{
    if (window.navigation)
        window.navigation->SetModuleOpener(MODULE_CRM_CONTACTS, [&window] { ContactsModuleEntry::mniContactsClick(window); });
    if (window.panelClosers)
        window.panelClosers->Register(DynamicPanelClosers::TTab::ContactsList, [](bool) {
            ContactsTab *tab = CurrentContactsTab();
            // Before the tab is built this stays null, and the closer returns a panel entry with
            // no widget.
            QPointer<QWidget> forward =
                tab ? tab->findChild<QWidget *>(QStringLiteral("pnlContactsContactsViewFWD")) : nullptr;
            return std::vector<TSlideInPanel>{{forward, [] { ContactEditActions::CloseForwardPanel(); }, {}}};
        });
    if (window.windowLayout)
        window.windowLayout->SetPageLayout(QStringLiteral("tabContacts"), [] {
            if (ContactsTab *tab = CurrentContactsTab())
                ContactsModuleEntry::LayOutTab(*tab);
        });
    if (window.Keys)
        window.Keys->Hooks.imgContactsContactsListTabControlClick = [](int nTab) {
            ContactsModuleEntry::imgContactsContactsListTabControlClick(nTab);
        };
    ContactViewHandlers::InstallKeys(window);
}
