#pragma once

// Widths and places of the customer page's fields, from the width of its
// sub-pages: two columns of label and value, full rows, and the custom pairs.
namespace CustomerInfoLayout {

constexpr int nLabelLeft = 17;
constexpr int nValueLeft = 120;
constexpr int nLabelColumn = nValueLeft - nLabelLeft;
// Between the left value and the right label.
constexpr int nColumnGap = 34;
constexpr int nButtonGap = 15;
constexpr int nFirstCustomBelowTitle = 40;
constexpr int nCustomPitch = 37;
constexpr int nCustomValueAboveLabel = 5;
constexpr int nButtonsBelowLastLabel = 42;
constexpr int nButtonsTopWithoutFields = 17;

struct TWidths {
    int nLeft = 0;   // L
    int nRight = 0;  // R
    int nFull = 0;   // F
    int nCustom = 0; // C
};

// nWidth is the width of a sub-page's scroll box, its scroll bar included.
TWidths Widths(int nWidth, bool bCustomScrolls);

// Top of a custom label; the value edit sits a little higher.
int CustomLabelTop(int nTitleTop, int nField);

// Top of the custom Edit, Save and Cancel buttons.
int CustomButtonsTop(int nTitleTop, int nFields);

} // namespace CustomerInfoLayout
