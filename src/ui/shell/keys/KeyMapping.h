#pragma once

#include <QChar>

class QKeyEvent;

// The modifier set of a key, compared exactly: Ctrl is Ctrl alone, CtrlShift
// those two and nothing else; any other combination is Other.
enum class TKeyShift { None, Shift, Ctrl, CtrlShift, Other };

// Key codes the main window's shortcuts use.
namespace KeyCode {
inline constexpr int nBackspace = 8;
inline constexpr int nTab = 9;
inline constexpr int nEnter = 13;
inline constexpr int nEscape = 27;
inline constexpr int nDelete = 46;
inline constexpr int nDigit0 = 48;
inline constexpr int nPadDigit0 = 96;
inline constexpr int nPadMultiply = 106;
inline constexpr int nF1 = 112;
} // namespace KeyCode

// Characters the key press handlers tell apart besides printable ones.
namespace KeyChar {
inline constexpr char16_t cCopy = 3;
inline constexpr char16_t cPaste = 22;
inline constexpr char16_t cBackspace = 8;
inline constexpr char16_t cEnter = 13;
inline constexpr char16_t cEscape = 27;
} // namespace KeyChar

// One key as the shortcuts see it: its code (0 when none of theirs), its
// modifier set and the character it types (null when it types none).
struct TKeyStroke {
    int nKey = 0;
    TKeyShift tShift = TKeyShift::None;
    QChar cChar;
};

// Qt reports the shifted symbol ("#", "*") and the keypad as a modifier;
// the shortcuts want the key itself and its modifier set, so Shift+3 comes
// back as key 3 with Shift, and keypad digits get codes of their own.
TKeyStroke KeyStrokeOf(const QKeyEvent &event);

// The digit key code's character ("0" to "9"), or "#" and "*" for the main
// keys 3 and 8 with exactly Shift, or "*" for the keypad multiply; null for
// any other key.
QChar DialPadKeyOf(int nKey, TKeyShift tShift);
