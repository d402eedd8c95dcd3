/*
 * Plain arithmetic that turns a sub-page's width into column widths and a field's index into its
 * vertical place, without keeping any state.
 */
#include "telephony/customer/CustomerInfoLayout.h"

#include <cmath>

namespace CustomerInfoLayout {

TWidths Widths(int nWidth, bool bCustomScrolls)
{
    // Half the width, a half rounded to the even neighbour.
    const int nHalf = static_cast<int>(std::nearbyint(nWidth / 2.0));
    TWidths w;
    // A width of 801 halves to 400, so left is 263, right 247 and full 647.
    w.nLeft = nHalf - 137;
    w.nRight = nWidth - nHalf - 154;
    w.nFull = nWidth - 154;
    w.nCustom = bCustomScrolls ? nWidth - 154 : nWidth - 137;
    return w;
}

int CustomLabelTop(int nTitleTop, int nField)
{
    // With the title at 50, field 2 sits at 50 + 40 + 74 = 164.
    return nTitleTop + nFirstCustomBelowTitle + nField * nCustomPitch;
}

int CustomButtonsTop(int nTitleTop, int nFields)
{
    return nFields > 0 ? CustomLabelTop(nTitleTop, nFields - 1) + nButtonsBelowLastLabel : nButtonsTopWithoutFields;
}

} // namespace CustomerInfoLayout
