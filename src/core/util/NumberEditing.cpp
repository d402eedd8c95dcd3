/*
 * Computes each edit on a copy of the text and returns it with the new caret, so the caller has to
 * write both back.
 */
#include "core/util/NumberEditing.h"

#include <algorithm>

namespace NumberEditing {

TEdit Insert(const QString &sText, int nCaret, int nSelectionStart, int nSelectionLength, bool bAtEnd,
             const QString &sDigit)
{
    if (sText.size() >= nLongestNumber)
        return {sText, int(std::min<qsizetype>(nCaret, sText.size()))};
    if (bAtEnd)
        return {sText + sDigit, int(sText.size() + sDigit.size())};
    QString sNew = sText;
    int nAt = std::clamp(nCaret, 0, int(sText.size()));
    // The selection goes first and its start replaces the caret: "12345" with 2 characters
    // selected from 1 and digit "9" becomes "145", then "1945" with the caret at 2.
    if (nSelectionStart >= 0 && nSelectionLength > 0) {
        nAt = std::clamp(nSelectionStart, 0, int(sText.size()));
        sNew.remove(nAt, nSelectionLength);
    }
    sNew.insert(nAt, sDigit);
    return {sNew, nAt + int(sDigit.size())};
}

TEdit Delete(const QString &sText, int nCaret, int nSelectionStart, int nSelectionLength, bool bForwards)
{
    QString sNew = sText;
    if (nSelectionStart >= 0 && nSelectionLength > 0) {
        sNew.remove(nSelectionStart, nSelectionLength);
        return {sNew, nSelectionStart};
    }
    if (!bForwards) {
        if (nCaret <= 0)
            return {sText, 0};
        sNew.remove(nCaret - 1, 1);
        return {sNew, nCaret - 1};
    }
    // With the caret at the end, Delete has nothing to remove.
    if (nCaret < sText.size())
        sNew.remove(nCaret, 1);
    return {sNew, nCaret};
}

} // namespace NumberEditing
