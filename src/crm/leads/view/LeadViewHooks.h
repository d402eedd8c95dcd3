#pragma once

#include "core/records/LeadsRecords.h"

// Where the leads list and the other modules meet the lead view; the
// auto-open countdown the list stops is the list's own.

// The auto-open countdown stops: the ring at 0 and hidden, the title back at
// its place, bAutoOpenTimer cleared.
void StopLeadsAutoOpen();

// Opens the next untouched lead of the list in the lead view; false when none
// could be opened.
bool LeadEditAtLeadsAutoOpen();
// The lead view is the leads tab's shown page.
bool LeadViewShown();
// Opens the leads module on a lead found by id (the call's lead icon).
bool OpenLeadView(const TOpenGenericLead &lead);
// Dials the open lead's first phone, as the auto-dial countdown asks.
bool DialOpenLeadFirstPhone();
