#pragma once

class ContactsTab;
class TfrmPrincipal;
struct TOpenGenericContact;

// The ways into the contacts tab from the window: the CRM menu's item, the
// tab's layout, and the tab strip's image clicks (also Ctrl+1 ... Ctrl+0).
namespace ContactsModuleEntry {

void mniContactsClick(TfrmPrincipal &window);
void LayOutTab(ContactsTab &tab);
// The view of slot nSlot when it is used; nothing otherwise.
void imgContactsContactsListTabControlClick(int nSlot);
// A new, empty contact in a view of its own, when the agent may create contacts
// (the list's add-contact image is enabled).
void imgContactsContactsListAddContactClick();
// Back from a view to the list; the views stay open.
void imgContactsContactsViewBackControlClick();
// The contacts module opened on a contact found by id, from another module's screen.
bool OpenContactView(TfrmPrincipal &window, const TOpenGenericContact &contact);

} // namespace ContactsModuleEntry
