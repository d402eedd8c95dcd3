#pragma once

#include <QString>

// A typed number (telephony or chat) as a dial pad and the keyboard edit it:
// plain functions over the text, the caret and the selection.
namespace NumberEditing {

// The typed number holds at most this many characters: a digit is refused
// only once the number already holds more than 50.
constexpr int nLongestNumber = 51;

struct TEdit {
    QString sText;
    int nCaret = 0;
};

// The digit written at the caret over the selection (nSelectionStart -1 for
// none), or at the end when bAtEnd; the caret after it. A number already at
// its longest is handed back unchanged.
TEdit Insert(const QString &sText, int nCaret, int nSelectionStart, int nSelectionLength, bool bAtEnd,
             const QString &sDigit);

// Backspace (bForwards false) or Delete: the selection, or the one character
// before or after the caret; the caret where the deletion began.
TEdit Delete(const QString &sText, int nCaret, int nSelectionStart, int nSelectionLength, bool bForwards);

} // namespace NumberEditing
