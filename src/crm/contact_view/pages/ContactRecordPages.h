#pragma once

struct TContactsViewDynamic;

// The Appointments, Proposals and Tickets pages of a contact view: the
// records the datebook, the proposals module and the ticket pages keep for
// the contact. A row's last column opens it in its module; the action bar
// starts a new one for the contact. The History page's ticket sheet shows
// the same tickets.
namespace ContactRecordPages {

enum class TRecordPage { Datebook, Orders, Tickets };

// A view just built in the slot: its records start empty and its controls
// get their handlers.
void Bind(int nSlot, TContactsViewDynamic &c);

// Shows the page and reads it.
void Open(int nSlot, TRecordPage tPage);
// Reads the page's records again and rebuilds its grid (the tickets' also
// the History page's ticket sheet).
void Refresh(int nSlot, TRecordPage tPage);

// A press on a page's grid (the History page's ticket sheet presses as the
// Tickets page): its last column opens that row's record.
void Pressed(int nSlot, TRecordPage tPage, int nRow, int nColumn);

// The action bar's new appointment, proposal and ticket for the slot's contact.
void NewAppointment(int nSlot);
void NewProposal(int nSlot);
void NewTicket(int nSlot);

bool ContactViewDatebook(int nSlot, bool bUpdateImgEditOnly);
bool ContactViewOrders(int nSlot, bool bUpdateImgEditOnly);
bool ContactViewTickets(int nSlot, bool bUpdateImgEditOnly);
bool ContactViewHistoryTicket(int nSlot, bool bUpdateImgEditOnly);
// Whether the page's grid (or the History page's ticket sheet) is on screen.
bool GridShown(int nSlot, TRecordPage tPage);
bool HistoryTicketShown(int nSlot);

} // namespace ContactRecordPages
