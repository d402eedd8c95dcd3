#pragma once

class IndexedImage;
struct TContactsViewDynamic;
struct TContactViewRow;

// The icons beside a contact's values that act on them at once: dial a
// phone, write to an e-mail address, open a web address, open the contact a
// duplicate look-up found, and open the contact who indicated this one. An
// action that happened is recorded as the contact's event and flags the
// contact as contacted in the list.
namespace ContactQuickActions {

// A dial, send, web or duplicate icon clicked: its name says which, its Tag
// the slot (div 100) and the row (mod 100).
void imgContactsContactsViewMainGenericExecuteClick(const IndexedImage &icon);

// The indicating contact's link (or the icon beside it) of the slot's view.
void lnkContactsContactsViewMainPersonalIndicatedByValueClick(int nSlot);

void Bind(int nSlot, TContactsViewDynamic &c);
// The icons of one phone or e-mail row, for a row added after the build.
void BindRow(TContactViewRow &row);

} // namespace ContactQuickActions
