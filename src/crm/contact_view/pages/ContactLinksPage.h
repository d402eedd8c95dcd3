#pragma once

class QWidget;
struct TContactsViewDynamic;

// The linked-contacts page of a contact view: the contact's links with their
// removal, and the contact search whose result creates a link.
namespace ContactLinksPage {

// A view just built in the slot: its records start empty, reads still
// running for a former view are dropped, and the grids get their rules.
void Bind(int nSlot, TContactsViewDynamic &c);

// Shows the page and reads the links again; with bSearchAfter the search
// runs again once they are in.
void Open(int nSlot, bool bSearchAfter = false);
// Searches with the page's four fields; all blank only warns (7034).
void Search(int nSlot);
// A press on the links grid: its last column removes that link, after asking.
void LinkGridPressed(int nSlot, int nRow, int nColumn);
// A press on the result grid: its last column links that contact, after asking.
void SearchGridPressed(int nSlot, int nRow, int nColumn);

// Builds the grid from the slot's record; bUpdateImgEditOnly only draws the
// action pictures again. False after a logged failure.
bool ContactViewContactsLink(int nSlot, bool bUpdateImgEditOnly);
bool ContactViewContactsLinkSearch(int nSlot, bool bUpdateImgEditOnly);
// Whether the slot's view shows the page with that grid.
bool LinkGridShown(int nSlot);
bool SearchGridShown(int nSlot);

} // namespace ContactLinksPage
