#pragma once

class IndexedImage;

// The event handlers of the appointment views and of their tab strip: each
// finds its slot and calls one datebook operation.
namespace AppointmentViewHandlers {

// Connects every control of a slot's view just built.
void Connect(int nSlot);
void ConnectBack(IndexedImage *back);
void ConnectTab(IndexedImage *tab, int nSlot);

void imgDatebookDatebookViewSaveClick(int nSlot);
void imgDatebookDatebookViewCancelClick(int nSlot);
void imgDatebookDatebookViewCancelAppointmentClick(int nSlot);
void imgDatebookDatebookViewMarkAsCompletedClick(int nSlot);
void imgDatebookDatebookViewReopenClick(int nSlot);
void imgDatebookDatebookViewBackControlClick();
void imgDatebookDatebookListTabControlClick(int nSlot);
void imgDatebookDatebookViewTypeDescChangeEditClick(int nSlot);
void imgDatebookDatebookViewTypeDescChangeConfirmClick(int nSlot);
void lnkDatebookDatebookViewIndicatedByValueClick(int nSlot);
// Any change of an input: the view has unsaved changes.
void txtDatebookDatebookViewMainGenericValueChange(int nSlot);

} // namespace AppointmentViewHandlers
