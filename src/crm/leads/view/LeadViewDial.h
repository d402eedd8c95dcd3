#pragma once

class IndexedImage;

// The dial image of a lead view phone row, clicked by the agent or fired by
// the auto-dial countdown: the lead is read again and dialled only while it
// is active and within its service level; a number typed into the row is
// stored as the lead's phone first, then it is dialled for the lead with the
// lead's customer data. Only a dial that went out shows the call on the row,
// records "clickCall" and turns the lead's list entry contacted.
namespace LeadViewDial {

// False when nothing was dialled. The countdown's dial (bAutomatic) also
// needs the lead to be still the agent's.
bool imgLeadsLeadsViewMainInfoPhoneExecuteClick(const IndexedImage *Sender, bool bAutomatic = false);

} // namespace LeadViewDial
