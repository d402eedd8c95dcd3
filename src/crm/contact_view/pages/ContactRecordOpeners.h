#pragma once

// What the rows and the new-record images of a contact view's Appointments,
// Proposals and Tickets pages open: the datebook, the proposals module and
// the ticket pages in the view's browser panel.
namespace ContactRecordOpeners {

// While the slot holds a new or an existing ticket, its browser panel stands
// over the Tickets page.
void ShowTicketBrowser(int nSlot);

} // namespace ContactRecordOpeners
