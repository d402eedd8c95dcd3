/*
 * Checks which hooks a key press sets off, in what order, and whether the press still reaches the
 * focused control. Most cases are rows of keyCases: one test walks the table, puts page, call
 * state, condition and focus in place for each row, types the key and compares the log with the
 * expected text. Two further tests cover copy and paste on the telephony page and a key sent to a
 * different window. All of them rely on the fixture's logging hooks and on chat position 2 being
 * the current one.
 */
#include "MainWindowKeysFixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

namespace {

// None clears the focus, so Type sends the key to the window itself. NumberBox means the box of
// the row's own page. Other is pnlOther, which sits on the telephony page, so only telephony rows
// can use it.
enum class TFocus { None, NumberBox, Other };
// One extra circumstance per row, turned into flags by Apply. Plain means that none of them holds.
enum class TCondition { Plain, DialPadBlocked, Classifying, Transferring };

// One key press with the state it meets and the outcome expected. The fields are filled by
// position, so a new field or a changed order affects every row of the table.
struct TKeyCase {
    const char *sCase;
    const char *sTab;
    // Both states are written for each row, whichever page it shows. The leads row uses this:
    // telephony is online, yet a digit there must log nothing.
    TSIPState_OPT tSIPState;
    TChatState_OPT tChatState;
    TCondition tCondition;
    TFocus tFocus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Text carried by the key event, separate from the key code. Return carries "\r" and Escape
    // "\x1b", while the Ctrl+digit rows carry no text, so those digits can be told only from the
    // key code.
    const char *sText;
    // The complete log, with entries joined by "; ". It covers press and release: in "pressed 5;
    // digit 0:5; normal 5" the last entry comes from the release. An empty text means that no hook
    // may log anything.
    const char *sEffect;
    // True when the press must not reach the control. This is independent of sEffect: Delete logs
    // "clear 1" and is swallowed, Backspace logs "clear 0" and goes on, and a letter on an open
    // dial pad is swallowed without a log entry.
    bool bSwallowed;
};

// Short names keep the rows readable. The keypad flag matters on its own: Ctrl+1 on the datebook
// logs "datebook tab 0", but the same key with the keypad flag logs nothing.
const Qt::KeyboardModifiers none = Qt::NoModifier;
const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;

// Telephony rows: the chat state does not matter there.
const TKeyCase keyCases[] = {
    {"digit while online moves to the number box and dials the digit", "tabTelephony", STATE_ONLINE,
     CHAT_STATE_NONE, TCondition::Plain, TFocus::Other, Qt::Key_5, none, "5",
     "pressed 5; digit 0:5; normal 5", false},
    {"digit in a call outside the number box does nothing", "tabTelephony", STATE_INCALL, CHAT_STATE_NONE,
     TCondition::Plain, TFocus::Other, Qt::Key_5, none, "5", "", false},
    {"digit in a call inside the number box works", "tabTelephony", STATE_INCALL, CHAT_STATE_NONE,
     TCondition::Plain, TFocus::NumberBox, Qt::Key_5, none, "5", "pressed 5; digit 0:5; normal 5", false},
    {"shift 3 is the pound key", "tabTelephony", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain,
     TFocus::NumberBox, Qt::Key_NumberSign, shift, "#", "pressed #; digit 0:#; normal #", false},
    {"shift 8 is the star key", "tabTelephony", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain,
     TFocus::NumberBox, Qt::Key_Asterisk, shift, "*", "pressed *; digit 0:*; normal *", false},
    {"keypad digit", "tabTelephony", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain, TFocus::NumberBox,
     Qt::Key_7, keypad, "7", "pressed 7; digit 0:7; normal 7", false},
    {"keypad multiply is the star key", "tabTelephony", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain,
     TFocus::NumberBox, Qt::Key_Asterisk, keypad, "*", "pressed *; digit 0:*; normal *", false},
    {"locked dial pad takes no digit", "tabTelephony", STATE_ONLINE, CHAT_STATE_NONE, TCondition::DialPadBlocked,
     TFocus::NumberBox, Qt::Key_5, none, "5", "", false},
    {"no enter during a classification", "tabTelephony", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Classifying,
     TFocus::NumberBox, Qt::Key_Return, none, "\r", "", false},
    {"enter answers a ringing call", "tabTelephony", STATE_RINGING, CHAT_STATE_NONE, TCondition::Plain,
     TFocus::NumberBox, Qt::Key_Return, none, "\r", "dial 0", false},
    {"enter while ringing outside the number box does nothing", "tabTelephony", STATE_RINGING, CHAT_STATE_NONE,
     TCondition::Plain, TFocus::Other, Qt::Key_Return, none, "\r", "", false},
    {"keypad enter dials while online", "tabTelephony", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain,
     TFocus::NumberBox, Qt::Key_Enter, keypad, "\r", "dial 0", false},
    {"enter during a transfer does not dial", "tabTelephony", STATE_ONLINE, CHAT_STATE_NONE,
     TCondition::Transferring, TFocus::NumberBox, Qt::Key_Return, none, "\r", "", false},
    {"enter in a call does nothing", "tabTelephony", STATE_INCALL, CHAT_STATE_NONE, TCondition::Plain,
     TFocus::NumberBox, Qt::Key_Return, none, "\r", "", false},
    {"esc rejects a ringing call and closes the panels", "tabTelephony", STATE_RINGING, CHAT_STATE_NONE,
     TCondition::Plain, TFocus::NumberBox, Qt::Key_Escape, none, "\x1b", "reject; close panels", false},
    {"esc while online only closes the panels", "tabTelephony", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain,
     TFocus::NumberBox, Qt::Key_Escape, none, "\x1b", "close panels", false},
    {"full stop erases forwards", "tabTelephony", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain,
     TFocus::NumberBox, Qt::Key_Period, none, ".", "clear 1", false},
    {"backspace erases backwards", "tabTelephony", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain,
     TFocus::NumberBox, Qt::Key_Backspace, none, "\b", "clear 0", false},
    {"delete erases forwards and is swallowed", "tabTelephony", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain,
     TFocus::NumberBox, Qt::Key_Delete, none, "\x7f", "clear 1", true},
    {"a letter on an open dial pad is swallowed", "tabTelephony", STATE_ONLINE, CHAT_STATE_NONE,
     TCondition::Plain, TFocus::NumberBox, Qt::Key_A, none, "a", "", true},
    {"a letter with the dial pad shut goes on", "tabTelephony", STATE_INCALL, CHAT_STATE_NONE, TCondition::Plain,
     TFocus::Other, Qt::Key_A, none, "a", "", false},
    {"editing shortcuts go on", "tabTelephony", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain,
     TFocus::NumberBox, Qt::Key_A, ctrl, "\x01", "", false},
    {"arrows go on", "tabTelephony", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain, TFocus::NumberBox,
     Qt::Key_Left, none, "", "", false},
    {"F1 opens the product's page", "tabTelephony", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain,
     TFocus::NumberBox, Qt::Key_F1, none, "", "open https://www.kytagent.com/", false},

    // Chat rows: the current chat position is 2.
    {"chat digit", "tabChat", STATE_NONE, CHAT_STATE_ONLINE, TCondition::Plain, TFocus::None, Qt::Key_5, none,
     "5", "chat pressed 5; chat digit 2:5; chat normal 5", false},
    {"chat enter dials a requested chat", "tabChat", STATE_NONE, CHAT_STATE_REQUESTED, TCondition::Plain,
     TFocus::NumberBox, Qt::Key_Return, none, "\r", "chat dial 2", false},
    {"chat classification shuts the dial pad", "tabChat", STATE_NONE, CHAT_STATE_ONLINE, TCondition::Classifying,
     TFocus::NumberBox, Qt::Key_5, none, "5", "", false},
    {"chat in conversation outside the number box", "tabChat", STATE_NONE, CHAT_STATE_INCHAT, TCondition::Plain,
     TFocus::None, Qt::Key_5, none, "5", "", false},
    {"chat esc closes the panels", "tabChat", STATE_NONE, CHAT_STATE_ONLINE, TCondition::Plain,
     TFocus::NumberBox, Qt::Key_Escape, none, "\x1b", "chat close panels", false},
    {"ctrl 3 opens the third chat tab", "tabChat", STATE_NONE, CHAT_STATE_NONE, TCondition::Plain, TFocus::None,
     Qt::Key_3, ctrl, "", "chat tab 2", false},
    {"ctrl 0 opens the tenth chat tab", "tabChat", STATE_NONE, CHAT_STATE_NONE, TCondition::Plain, TFocus::None,
     Qt::Key_0, ctrl, "", "chat tab 9", false},
    {"ctrl 0 goes on to the dial pad", "tabChat", STATE_NONE, CHAT_STATE_ONLINE, TCondition::Plain,
     TFocus::NumberBox, Qt::Key_0, ctrl, "", "chat pressed 0; chat tab 9; chat normal 0", false},
    {"ctrl 3 ends there", "tabChat", STATE_NONE, CHAT_STATE_ONLINE, TCondition::Plain, TFocus::NumberBox,
     Qt::Key_3, ctrl, "", "chat pressed 3; chat tab 2", false},

    // Tab rows of the other modules.
    {"ctrl 1 on the datebook", "tabDatebook", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain, TFocus::None,
     Qt::Key_1, ctrl, "", "datebook tab 0", false},
    {"ctrl 0 on the contacts", "tabContacts", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain, TFocus::None,
     Qt::Key_0, ctrl, "", "contacts tab 9", false},
    {"ctrl 5 on the offline messages", "tabOfflineMessage", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain,
     TFocus::None, Qt::Key_5, ctrl, "", "offline tab 4", false},
    {"ctrl with a keypad digit is no tab key", "tabDatebook", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain,
     TFocus::None, Qt::Key_1, ctrl | keypad, "", "", false},
    {"ctrl shift 1 is no tab key", "tabDatebook", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain, TFocus::None,
     Qt::Key_1, ctrl | shift, "", "", false},
    {"no dial pad on the leads", "tabLeads", STATE_ONLINE, CHAT_STATE_NONE, TCondition::Plain, TFocus::None,
     Qt::Key_5, none, "5", "", false},
};

// Writes every flag on each call, not just the one asked for, so nothing carries over between
// rows. After the Transferring row, for example, the next Plain row puts tTransferState back to
// TRANSFER_NONE.
void Apply(TCondition tCondition)
{
    TTelephonyInfo &telephony = MyAppControl.MyTelephonyInfo;
    // Index 2 has to equal what the fixture's CurrentChatPosition hook returns, or the chat rows
    // would set up a chat that is not the current one.
    TChatControl &chat = MyAppControl.MyChatInfo.MyChatControl[2];
    MyWindowComponentInfo.MyPanelTelephonyInfo.bDialPadBlocked = tCondition == TCondition::DialPadBlocked;
    telephony.bInCallClassification = tCondition == TCondition::Classifying;
    // Set together with the telephony flag, so Classifying serves the rows of both pages.
    chat.bInChatClassification = tCondition == TCondition::Classifying;
    telephony.MyTransferCallInfo.tTransferState =
        tCondition == TCondition::Transferring ? TRANSFER_DIALING : TRANSFER_NONE;
}

} // namespace

// All rows share one window, so each must set everything it depends on before typing. The trace
// names the row in a failure, and the EXPECT checks let the remaining rows run after one fails.
TEST_F(MainWindowKeysTest, KeysReachTheHandlersOfTheTabShown)
{
    for (const TKeyCase &c : keyCases) {
        SCOPED_TRACE(c.sCase);
        // Comes before the focus is set, because a control on a hidden page cannot take the focus
        // right away.
        ShowTab(c.sTab);
        MyAppControl.MyTelephonyInfo.tSIPState = c.tSIPState;
        MyAppControl.MyChatInfo.MyChatControl[2].tChatState = c.tChatState;
        Apply(c.tCondition);
        // Pages other than chat fall back to the telephony box. That does no harm to the rows of
        // the other modules, as they all use TFocus::None.
        QComboBox *box = QString::fromLatin1(c.sTab) == QLatin1String("tabChat") ? cboChatViewNumber
                                                                                 : cboTelephonyNumber;
        if (c.tFocus == TFocus::NumberBox)
            box->setFocus();
        else if (c.tFocus == TFocus::Other)
            pnlOther->setFocus();
        else if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        // Cleared last, so that anything logged while changing page or focus does not count as an
        // effect of the key.
        vLog.clear();

        EXPECT_EQ(Type(c.key, c.modifiers, QString::fromLatin1(c.sText)), c.bSwallowed);
        EXPECT_EQ(vLog.join(QStringLiteral("; ")), QString::fromLatin1(c.sEffect));
    }
}

// Covers the clipboard shortcuts in three steps: copying a selection, pasting texts with mixed
// characters, and pasting when the clipboard holds no text.
TEST_F(MainWindowKeysTest, CopyTakesTheNumberBoxSelectionAndPasteSendsOnlyDialCharacters)
{
    ShowTab("tabTelephony");
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_ONLINE;
    cboTelephonyNumber->setFocus();
    // The box's own focus handler keeps this flag; with it set the caret stays put.
    MyWindowComponentInfo.MyPanelTelephonyInfo.bIsFocusedcboNumber = true;
    cboTelephonyNumber->setEditText(QStringLiteral("5511987"));
    // Start 2 and length 3 pick the third to fifth characters of 5511987, which are 1, 1 and 9.
    cboTelephonyNumber->lineEdit()->setSelection(2, 3);
    Type(Qt::Key_C, ctrl);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("119"));

    // Each pair holds the clipboard text and the characters that must be sent, in order. Brackets,
    // spaces, letters and line breaks drop out. In the third text "%00" is not decoded: the
    // percent sign is dropped and both zeros are sent.
    const std::pair<QString, QString> pastes[] = {
        {QStringLiteral("(11) 98-7a*#x"), QStringLiteral("1 1 9 8 7 * #")},
        // Digits of other scripts are not dial characters.
        {QStringLiteral("١٢٣３9"), QStringLiteral("9")},
        {QStringLiteral("9;rm -rf /\n#'\"%00"), QStringLiteral("9 # 0 0")},
        {QStringLiteral(""), QString()},
    };
    for (const auto &[sClipboard, sDigits] : pastes) {
        SCOPED_TRACE(sClipboard.toStdString());
        QGuiApplication::clipboard()->setText(sClipboard);
        vLog.clear();
        // A paste with text sends its digits through the hook and still lets the press go on,
        // unlike the image case below.
        EXPECT_FALSE(Type(Qt::Key_V, ctrl));
        // Removing the "digit 0:" part leaves just the characters, so "digit 0:9 digit 0:8"
        // becomes "9 8". Any other log entry would stay in the text and fail the comparison.
        EXPECT_EQ(vLog.join(QLatin1Char(' ')).remove(QStringLiteral("digit 0:")), sDigits);
    }

    // A clipboard without text: the paste is swallowed and sends nothing.
    auto *image = new QMimeData;
    image->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    // The clipboard takes ownership of the object, so the test must not delete it.
    QGuiApplication::clipboard()->setMimeData(image);
    vLog.clear();
    EXPECT_TRUE(Type(Qt::Key_V, ctrl));
    EXPECT_TRUE(vLog.isEmpty());
}

// The telephony page is shown and online, the state in which the table expects a letter to be
// swallowed. The same letter sent to a separate top-level window must arrive untouched.
TEST_F(MainWindowKeysTest, KeysOfOtherWindowsAreLeftAlone)
{
    ShowTab("tabTelephony");
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_ONLINE;
    QWidget other;
    auto *edit = new QLineEdit(&other);
    other.show();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // Sent straight to the edit, since Type would pick the focused control or the fixture's own
    // window.
    QApplication::sendEvent(edit, &press);
    EXPECT_TRUE(vLog.isEmpty());
    // The text proves that the edit handled the press; an empty log alone would not, because a
    // swallowed letter logs nothing either.
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
}
