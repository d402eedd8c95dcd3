/*
 * Turns a Qt key event into the code, modifier set and character that the main window's shortcuts
 * compare, and turns such a code back into a dial pad character. KeyStrokeOf builds the three
 * parts independently from the same event; DialPadKeyOf needs just the code and the modifiers, so
 * it also works for a release. The functions work on their arguments and keep no state.
 */
#include "ui/shell/keys/KeyMapping.h"

#include <QKeyEvent>

namespace {

TKeyShift ShiftOf(Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is dropped because CodeOf already gives keypad digits codes of their own, so
    // Ctrl with a keypad key still counts as Ctrl.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (held == Qt::NoModifier)
        return TKeyShift::None;
    if (held == Qt::ShiftModifier)
        return TKeyShift::Shift;
    if (held == Qt::ControlModifier)
        return TKeyShift::Ctrl;
    if (held == (Qt::ControlModifier | Qt::ShiftModifier))
        return TKeyShift::CtrlShift;
    return TKeyShift::Other;
}

int CodeOf(int nQtKey, bool bKeypad)
{
    // Key 7 gives 48 + 7 = 55 on the main row and 96 + 7 = 103 on the keypad.
    if (nQtKey >= Qt::Key_0 && nQtKey <= Qt::Key_9)
        return (bKeypad ? KeyCode::nPadDigit0 : KeyCode::nDigit0) + (nQtKey - Qt::Key_0);
    if (nQtKey >= Qt::Key_A && nQtKey <= Qt::Key_Z)
        return nQtKey;
    switch (nQtKey) {
    // The symbol goes back to its digit key: "#" becomes 48 + 3 = 51, which DialPadKeyOf turns
    // into "#" again when Shift is held.
    case Qt::Key_NumberSign:
        return KeyCode::nDigit0 + 3;
    case Qt::Key_Asterisk:
        return bKeypad ? KeyCode::nPadMultiply : KeyCode::nDigit0 + 8;
    case Qt::Key_Backspace:
        return KeyCode::nBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return KeyCode::nTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCode::nEnter;
    case Qt::Key_Escape:
        return KeyCode::nEscape;
    case Qt::Key_Delete:
        return KeyCode::nDelete;
    case Qt::Key_F1:
        return KeyCode::nF1;
    default:
        return 0;
    }
}

QChar CharOf(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers held = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(KeyChar::cEnter);
    case Qt::Key_Escape:
        return QChar(KeyChar::cEscape);
    case Qt::Key_Backspace:
        return QChar(KeyChar::cBackspace);
    default:
        break;
    }
    // Of the control characters only copy and paste matter here; other
    // Ctrl and Alt combinations type nothing, so editing shortcuts keep working.
    if (held == Qt::ControlModifier && event.key() == Qt::Key_C)
        return QChar(KeyChar::cCopy);
    if (held == Qt::ControlModifier && event.key() == Qt::Key_V)
        return QChar(KeyChar::cPaste);
    // Shift is not counted in held, as the text already reflects it.
    if (held != Qt::NoModifier || event.text().isEmpty() || !event.text().at(0).isPrint())
        return {};
    return event.text().at(0);
}

} // namespace

TKeyStroke KeyStrokeOf(const QKeyEvent &event)
{
    return {CodeOf(event.key(), event.modifiers().testFlag(Qt::KeypadModifier)), ShiftOf(event.modifiers()),
            CharOf(event)};
}

QChar DialPadKeyOf(int nKey, TKeyShift tShift)
{
    if (nKey == KeyCode::nPadMultiply)
        return QLatin1Char('*');
    if (nKey >= KeyCode::nPadDigit0 && nKey <= KeyCode::nPadDigit0 + 9)
        return QLatin1Char(static_cast<char>('0' + nKey - KeyCode::nPadDigit0));
    if (nKey < KeyCode::nDigit0 || nKey > KeyCode::nDigit0 + 9)
        return {};
    const int nDigit = nKey - KeyCode::nDigit0;
    // Shift has to be held alone: Ctrl+Shift+3 arrives as CtrlShift and gives "3", not "#".
    if (tShift == TKeyShift::Shift && nDigit == 3)
        return QLatin1Char('#');
    if (tShift == TKeyShift::Shift && nDigit == 8)
        return QLatin1Char('*');
    return QLatin1Char(static_cast<char>('0' + nDigit));
}
