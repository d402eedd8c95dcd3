#pragma once

struct TContactsViewDynamic;

// The History page of a contact view: its sheets are read when the page is
// shown and by its refresh images; the selector labels only switch sheets.
namespace ContactHistoryPage {

void Bind(int nSlot, TContactsViewDynamic &c);
// Reads the sheets of the slot's History page again.
void Read(int nSlot);

bool ContactViewHistoryNPS(int nSlot);
bool ContactViewHistoryAgent(int nSlot);
// The counters, timeline and call, chat and offline-message grids of the
// slot's records; false after a logged failure.
bool ContactViewHistoryService(int nSlot);

} // namespace ContactHistoryPage
