#pragma once

class QComboBox;

// The main window's handlers of the ticket workspace. The slot-bound ones
// take the tag of the control that was clicked and act only for the used
// slot of that index.
namespace TicketsWorkspaceHandlers {

// A new ticket in a free slot, while the add image is enabled.
void imgTicketsTicketsListAddTicketClick();
// There is no ticket list: the refresh asks for one and nothing changes.
void imgTicketsTicketsListRefreshClick();
// Shows the clicked slot; the slot already shown changes nothing.
void imgTicketsTicketsListTabControlClick(int nTag);
// Back to the list page; the views stay open.
void imgTicketsTicketsViewBackControlClick();
void imgTicketsTicketsViewSaveClick(int nTag);
// Closes the slot's view, after a question when it holds input; No keeps it.
void imgTicketsTicketsViewCancelClick(int nTag);
// The chosen contact's name in the slot's left bar.
void cboTicketsTicketsViewMainTicketContactValueChange(QComboBox *sender);
// Lays out the form of every used slot for the page's width.
void ChangePgcTicketsTicketsView();

} // namespace TicketsWorkspaceHandlers
