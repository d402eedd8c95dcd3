#pragma once

#include "crm/contact_view/build/ContactViewDisplay.h"

class LeadViewPage;

// A new contact made from the open lead: the contacts module opens a new
// contact's view filled with the lead's data, phones and note; the contact's
// save links the lead to it.
namespace LeadViewContact {

// What the new contact takes from the view: its fields, one number per phone
// row (without the mask's characters) and the note typed.
TContactLeadData LeadData(const LeadViewPage &page, const QString &sLeadID);
// Does nothing unless the agent may add contacts; 7057 when the contacts
// module is off.
void AddContact();

} // namespace LeadViewContact
