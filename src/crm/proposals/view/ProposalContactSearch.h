#pragma once

class ProposalViewPage;

// The contact picker of a new proposal: the agent searches contacts by name,
// document, phone or e-mail, and a click on a result's select cell opens the
// new proposal for that contact.
namespace ProposalContactSearch {

inline constexpr int nSelectColumn = 3;

// TValidateCRM.ProposalCreateSelectContactSearch: fills the grid from the
// last search, or with bUpdateImgEditOnly only draws its select pictures again.
bool ProposalCreateSelectContactSearch(bool bUpdateImgEditOnly);
// TValidateCRM.ProposalClearSelectContactSearch: an empty picker, its grid
// shown and the sections below hidden.
bool ProposalClearSelectContactSearch();
// Whether the picker's grid is on screen (the one-second repaint asks).
bool GridShown();

// The search button: all four fields blank only warns (7034).
void cmdProposalsProposalViewSelectContactFindClick();
// The clear button: the new proposal starts over without a contact.
void cmdProposalsProposalViewSelectContactClearClick();
// A press on the grid: the select cell of a result row chooses that contact.
void grdProposalsProposalViewSelectContactListMouseDown(int nRow, int nColumn);

// Connects the picker's buttons and grid on the view.
void Install(ProposalViewPage &page);

} // namespace ProposalContactSearch
