#pragma once

#include "ui/texts/WindowTextRow.h"

// The texts of the message preview beside the offline lists by control name:
// the side bar's hints, the actions' captions and hints, the state icons' and
// the message fields' hints, the pages' titles and the timeline's headers.
TWindowTextRows MessagePreviewTextRows();
