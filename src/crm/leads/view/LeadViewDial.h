#pragma once

class IndexedImage;

// The dial image of a lead view phone row, clicked by the agent or fired by
// the auto-dial countdown: a number typed into the row is stored as the
// lead's phone first, then it is dialled for the lead with the lead's
// customer data, the row shows the call, "clickCall" is recorded and the
// lead's list entry turns contacted.
namespace LeadViewDial {

// False when nothing was dialled.
bool imgLeadsLeadsViewMainInfoPhoneExecuteClick(const IndexedImage *Sender);

} // namespace LeadViewDial
