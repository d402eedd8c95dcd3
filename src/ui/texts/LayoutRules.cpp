/*
 * Turns plain numbers and strings into pixel positions, widths and list entries. No state is kept
 * between calls, so their order is free. CentredLeft builds on Half; the others stand alone.
 */
#include "ui/texts/LayoutRules.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace LayoutRules {

int Half(int nLength)
{
    // nearbyint follows the default rounding mode, which rounds ties to even.
    return static_cast<int>(std::nearbyint(nLength / 2.0));
}

int CentredLeft(int nParentWidth, int nChildWidth)
{
    // Halving the difference instead can shift the result a pixel: 101 and 51 give 50 - 26 = 24,
    // not 25.
    return Half(nParentWidth) - Half(nChildWidth);
}

TPanelRows StackPanelRows(std::span<const TPanelRow> vDesign, std::span<const bool> vShown)
{
    constexpr int nFirstTop = 20;
    constexpr int nLabelToBox = 20;
    constexpr int nRowStep = 40;
    TPanelRows result;
    result.vRows.assign(vDesign.begin(), vDesign.end());
    for (std::size_t n = 0; n < result.vRows.size(); ++n) {
        TPanelRow &row = result.vRows[n];
        row.bShown = n < vShown.size() && vShown[n];
        if (!row.bShown)
            continue;
        // Rows must run top down, since this reads the previous box's final top: two shown rows
        // get boxes at 40 and 100.
        row.nLabelTop = n == 0 ? nFirstTop : result.vRows[n - 1].nBoxTop + nRowStep;
        row.nBoxTop = row.nLabelTop + nLabelToBox;
    }
    // A hidden last row still counts through its design top; with no rows the buttons land at 60.
    result.nButtonTop = (result.vRows.empty() ? nFirstTop : result.vRows.back().nBoxTop) + nRowStep;
    result.nPanelHeight = result.nButtonTop + nRowStep;
    return result;
}

int NumberBoxWidth(int nWindowWidth, int nBarWidth, int nBoxLeft, int nDialPadWidth, int nDialHangupWidth,
                   int nConfigWidth, int nTextWidth)
{
    const int nRoom = nBarWidth - nBoxLeft - (nDialPadWidth + 5) - nDialHangupWidth - nConfigWidth;
    if (nWindowWidth < 1024)
        return nRoom;
    // The 190 floor wins even when nRoom is smaller; the narrow branch above has no floor.
    return std::max(190, std::min(nTextWidth, nRoom));
}

TLineChoice SwappedLineChoice(bool bConference3, const QString &sAll)
{
    TLineChoice choice;
    choice.vItems = {QStringLiteral("1"), QStringLiteral("2")};
    if (bConference3) {
        choice.vItems << sAll;
        choice.nColumns = 3;
    }
    return choice;
}

QStringList DistinctTrimmed(const QStringList &vDescriptions)
{
    QStringList vDistinct;
    QSet<QString> seen;
    for (const QString &sDescription : vDescriptions) {
        const QString sTrimmed = sDescription.trimmed();
        // Compared after trimming and case-sensitively, so " A" repeats "A" but "a" does not.
        if (sTrimmed.isEmpty() || seen.contains(sTrimmed))
            continue;
        seen.insert(sTrimmed);
        vDistinct << sTrimmed;
    }
    return vDistinct;
}

} // namespace LayoutRules
