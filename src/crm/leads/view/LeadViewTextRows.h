#pragma once

#include "ui/texts/WindowTextRow.h"

// The lead view's captions and hints in the three languages.
TWindowTextRows LeadViewTextRows();
