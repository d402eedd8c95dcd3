#pragma once

struct TContactsViewDynamic;

// The agent's changes to the phone, e-mail and address rows of an open
// contact view: adding a row with a section's add link (10 phones, 10
// e-mails, 5 addresses at most), removing one with its remove link (never the
// last of its kind), and renaming a row by picking another name from the CRM
// parameter lists. Only the controls change here; the save writes the rows.
namespace ContactViewRowEdit {

enum class TKind { Phone, EMail, Address };

void lnkContactsContactsViewMainGenericAddClick(int nSlot, TKind tKind);
void lnkContactsContactsViewMainGenericDelClick(int nSlot, TKind tKind, int nRow);
// The row's name box opened in place of its name, confirmed, or left unconfirmed.
void DescChangeEditClick(int nSlot, TKind tKind, int nRow);
void DescChangeConfirmClick(int nSlot, TKind tKind, int nRow);
void DescChangeOptExit(int nSlot, TKind tKind, int nRow);

void Bind(int nSlot, TContactsViewDynamic &c);

} // namespace ContactViewRowEdit
