/*
 * Defines the module's single ticket record and two readings of a view slot: its contact name
 * label and a copy cut down to its frame.
 */
#include "crm/tickets/TicketsModuleRecord.h"

#include "platform/ui/look/IndexedImage.h"

#include <QLabel>

TTickets MyTickets;

QLabel *TTicketsViewDynamic::lblTicketsTicketsViewInfoNameValue() const
{
    return lblTicketsTicketsViewInfoValue[TICKET_INFO_NAME];
}

TTicketsViewDynamic TTicketsViewDynamic::WithFrameOnly() const
{
    // Begins with a default slot, so a field not copied below returns to its initial value; a new
    // frame field has to be copied here too.
    TTicketsViewDynamic slot;
    slot.sTicketID = sTicketID;
    slot.bUsed = bUsed;
    slot.bModified = bModified;
    slot.bInserting = bInserting;
    slot.bComponentsCreated = bComponentsCreated;
    slot.pnlTicketsTicketsViewControl = pnlTicketsTicketsViewControl;
    slot.pnlTicketsTicketsViewActions = pnlTicketsTicketsViewActions;
    slot.pnlTicketsTicketsViewBody = pnlTicketsTicketsViewBody;
    slot.imgTicketsTicketsViewSave = imgTicketsTicketsViewSave;
    slot.imgTicketsTicketsViewCancel = imgTicketsTicketsViewCancel;
    return slot;
}
