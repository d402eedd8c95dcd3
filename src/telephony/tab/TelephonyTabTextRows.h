#pragma once

#include "ui/texts/WindowTextRow.h"

// The texts of the telephony tab by control name: the action bar, the
// transfer, conference, spy and route panels, the call information and
// classification panels, the lead phones, and the customer area with its
// form, 360 view and browser block.
TWindowTextRows TelephonyTabTextRows();
