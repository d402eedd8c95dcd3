#pragma once

#include "core/records/CallSeams.h"

// What a classification takes when no classification panel is on screen:
// the agent's own agenda and the ended call's lead. The panel's reader
// starts from it.
TCallClassificationParams ClassificationWithoutPanel();
