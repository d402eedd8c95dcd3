#pragma once

#include "ui/texts/WindowTextRow.h"

// The texts of the proposal view by control name: action and side-bar hints,
// header captions, the label strip, the sections' captions and lists' fixed items.
TWindowTextRows ProposalViewTextRows();
