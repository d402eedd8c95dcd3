#pragma once

// One row of the window-text table: which control, which of its properties,
// the text in the three languages, and the look the text is shown in. The
// tables are data; WindowTextApplier puts them on whatever controls exist.

#include "core/records/TextTriple.h"

#include <span>

enum class TTextProperty {
    Caption, // a label's or button's text, a menu item's text, a group's title
    Hint,    // the tool tip
    Prompt,  // the text an empty box shows: an editable list's edit text, else the placeholder
    Item,    // one fixed item of a drop-down list, by nItem
    Column,  // the header of one column of a grid, by nItem
};

// A role of the type scale: size in points (0 keeps the design's), weight,
// colour and, for a button, its tone (0x00BBGGRR, red in the low byte; a
// negative value keeps the design's).
struct TTextStyle {
    int nSize = 0;
    enum Weight { Design, Regular, Bold } tWeight = Design;
    long nColour = -1;
    long nTone = -1;
};

struct TWindowTextRow {
    const char *sControl;
    TTextProperty tProperty;
    TTextTriple text;
    TTextStyle style{};
    int nItem = 0;
};

using TWindowTextRows = std::span<const TWindowTextRow>;
