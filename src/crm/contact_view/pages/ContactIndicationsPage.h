#pragma once

struct TContactsViewDynamic;

// The indications page of a contact view: the contacts the viewed one
// indicated, each opened from its row, and a new contact indicated by it.
namespace ContactIndicationsPage {

// A view just built in the slot: its record starts empty and its controls
// get their handlers.
void Bind(int nSlot, TContactsViewDynamic &c);

// Shows the page and reads it.
void Open(int nSlot);
// Reads the indicated contacts again and rebuilds the grid.
void Refresh(int nSlot);
// A press on the grid: its last column opens that row's contact.
void Pressed(int nSlot, int nRow, int nColumn);
// Opens a new contact indicated by the slot's contact.
void NewIndication(int nSlot);

bool ContactViewIndications(int nSlot, bool bUpdateImgEditOnly);
bool GridShown(int nSlot);

} // namespace ContactIndicationsPage
