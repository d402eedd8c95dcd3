/*
 * Turns keyboard input in the main window into dial pad, chat, tab and page actions. An
 * application-wide filter picks up a key where it first arrives and makes a TKeyStroke of it; a
 * press runs FormKeyDown and then, if it types something, FormKeyPress, and a release runs
 * FormKeyUp. The handlers take the key or character by reference, and one that clears it keeps it
 * from the control. What they do depends on the page shown, the shared MyAppControl and
 * MyWindowComponentInfo states and the functions in Hooks.
 */
#include "ui/shell/keys/MainWindowKeys.h"

#include "core/records/ProductSite.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/keys/MainWindowPageCycles.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUrl>

namespace {

constexpr int nChatPositions = 10;

template <typename Hook, typename... Args>
void Call(const Hook &hook, Args &&...args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

QComboBox *NumberBox(const TDialPadKeyHooks &hooks, int nPosition)
{
    return hooks.NumberBox ? hooks.NumberBox(nPosition) : nullptr;
}

bool HasFocus(const QWidget *box)
{
    const QWidget *focus = QApplication::focusWidget();
    // An editable combo box gives the focus to its line edit, so a focused child counts as well.
    return box && focus && (focus == box || box->isAncestorOf(focus));
}

// The main-key digit of Ctrl+1 ... Ctrl+9, Ctrl+0 as a tab index 0 to 9; -1 for any other key.
int TabIndexOf(int nKey, TKeyShift tShift)
{
    if (tShift != TKeyShift::Ctrl || nKey < KeyCode::nDigit0 || nKey > KeyCode::nDigit0 + 9)
        return -1;
    // Ctrl+1 has code 49 and gives index 0, Ctrl+9 gives 8 and Ctrl+0 gives 9. Keypad digits start
    // at code 96 and have been turned away above.
    const int nDigit = nKey - KeyCode::nDigit0;
    return nDigit == 0 ? 9 : nDigit - 1;
}

} // namespace

MainWindowKeys::MainWindowKeys(QWidget &mainWindow, const PageControl &pageControl)
    : QObject(&mainWindow), OpenWebPage([](const QUrl &url) { QDesktopServices::openUrl(url); }), window(mainWindow),
      pgcMain(pageControl)
{
    qApp->installEventFilter(this);
}

bool MainWindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    // The application filter also sees objects that are not widgets, such as window handles; the
    // cast sorts them out.
    auto *receiver = qobject_cast<QWidget *>(watched);
    if (!receiver || receiver->window() != &window)
        return false;
    // A key nobody takes travels up the parents; the window looks at it once,
    // where it first arrives: the focused control, or the window itself.
    QWidget *focus = QApplication::focusWidget();
    // With the focus in a line edit, the same key offered later to its parent fails this test, so
    // a shortcut does not run twice. Without focus in this window, the window itself is the
    // expected receiver.
    if (receiver != (focus && focus->window() == &window ? focus : &window))
        return false;

    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const TKeyStroke stroke = KeyStrokeOf(*keyEvent);
    if (event->type() == QEvent::KeyRelease) {
        // A held key repeats its press, never its release.
        if (keyEvent->isAutoRepeat())
            return false;
        // The handler gets a copy, so comparing it with the stroke tells a cleared key from one
        // that had no code to begin with.
        int nKey = stroke.nKey;
        FormKeyUp(nKey, stroke.tShift);
        return stroke.nKey != 0 && nKey == 0;
    }
    int nKey = stroke.nKey;
    FormKeyDown(nKey, stroke.tShift);
    bool bSwallowed = stroke.nKey != 0 && nKey == 0;
    // The character is offered even when FormKeyDown took the key; either of the two can stop the
    // event.
    if (!stroke.cChar.isNull()) {
        QChar cKey = stroke.cChar;
        FormKeyPress(cKey);
        bSwallowed = bSwallowed || cKey.isNull();
    }
    return bSwallowed;
}

QString MainWindowKeys::TabShown() const
{
    const QWidget *shown = pgcMain.currentWidget();
    return shown ? shown->objectName() : QString();
}

std::optional<MainWindowKeys::TOpenDialPad> MainWindowKeys::OpenDialPad() const
{
    const QString sTab = TabShown();
    if (sTab == QLatin1String("tabTelephony")) {
        const TTelephonyInfo &telephony = MyAppControl.MyTelephonyInfo;
        TWindowControlComponentInfo &info = MyWindowComponentInfo.MyPanelTelephonyInfo;
        // Either STATE_ONLINE or the focus in the number box opens the pad, but a blocked pad or a
        // classification under way closes it in both cases.
        const bool bOpen = (telephony.tSIPState == STATE_ONLINE || HasFocus(NumberBox(Hooks.Telephony, 0))) &&
                           !info.bDialPadBlocked && !telephony.bInCallClassification &&
                           !telephony.bInCallAutoClassification;
        if (bOpen)
            return TOpenDialPad{Hooks.Telephony, info, 0, false};
        return std::nullopt;
    }
    if (sTab == QLatin1String("tabChat")) {
        int nPosition = Hooks.CurrentChatPosition ? Hooks.CurrentChatPosition() : 0;
        // A position outside 0 to 9, also a negative one, becomes 0 before it is used as an index.
        if (nPosition < 0 || nPosition >= nChatPositions)
            nPosition = 0;
        const TChatControl &position = MyAppControl.MyChatInfo.MyChatControl[static_cast<std::size_t>(nPosition)];
        TWindowControlComponentInfo &info = MyWindowComponentInfo.MyPanelChatInfo;
        const bool bOpen =
            (position.tChatState == CHAT_STATE_ONLINE || HasFocus(NumberBox(Hooks.Chat, nPosition))) &&
            !info.bDialPadBlocked && !position.bInChatClassification;
        if (bOpen)
            return TOpenDialPad{Hooks.Chat, info, nPosition, true};
    }
    return std::nullopt;
}

void MainWindowKeys::FormKeyDown(int &nKey, TKeyShift tShift)
{
    guarded(QStringLiteral("TfrmPrincipal.FormKeyDown"), LOG_TYPE_APP, duringProcess(QStringLiteral("FormKeyDown")),
            false, [&] {
                const std::optional<TOpenDialPad> pad = OpenDialPad();
                if (!pad)
                    return true;
                QComboBox *box = NumberBox(pad->hooks, pad->nPosition);
                // This happens before the key is examined, so a letter or Delete moves the focus
                // too. end(false) puts the cursor behind the number without selecting it, so that
                // typing adds to it instead of replacing it.
                if (!pad->info.bIsFocusedcboNumber && box && box->isVisible()) {
                    box->setFocus();
                    if (QLineEdit *edit = box->lineEdit())
                        edit->end(false);
                }
                const QChar cDialKey = DialPadKeyOf(nKey, tShift);
                if (!cDialKey.isNull()) {
                    // Just the pressed look is set here; nKey stays as it is, and the character
                    // follows through FormKeyPress.
                    Call(pad->hooks.ShowDialPadKey, cDialKey, true);
                } else if (nKey == KeyCode::nDelete) {
                    // Cleared so that the focused control does not delete a character as well.
                    nKey = 0;
                    Call(pad->hooks.ClearClick, 1);
                } else if (nKey == KeyCode::nF1) {
                    OpenWebPage(QUrl(QString::fromLatin1(sProductSite)));
                }
                return true;
            });
}

void MainWindowKeys::FormKeyPress(QChar &cKey)
{
    guarded(QStringLiteral("TfrmPrincipal.FormKeyPress"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("FormKeyPress")), false, [&] {
                if (const std::optional<TOpenDialPad> pad = OpenDialPad())
                    TypeDialPadCharacter(*pad, cKey);
                else if (cKey == QChar(KeyChar::cEscape) && TabShown() == QLatin1String("tabChat"))
                    // A chat's panels close with Esc also while its number cannot be typed.
                    Call(Hooks.Chat.CloseDynamicPanels);
                return true;
            });
}

void MainWindowKeys::FormKeyUp(int &nKey, TKeyShift tShift)
{
    guarded(QStringLiteral("TfrmPrincipal.FormKeyUp"), LOG_TYPE_APP, duringProcess(QStringLiteral("FormKeyUp")),
            false, [&] {
                const QString sTab = TabShown();
                if (sTab == QLatin1String("tabChat") && nKey == KeyCode::nEnter && tShift == TKeyShift::None)
                    SendFocusedChatMessages();
                // Sending a message does not end the handling, but a tab click or a page step can.
                // Both get nKey by value, so it stays unchanged and the release still reaches the
                // control.
                if (ClickTabRow(sTab, nKey, tShift))
                    return true;
                if (StepPageCycle(sTab, TKeyStroke{nKey, tShift, {}}, Hooks))
                    return true;
                if (const std::optional<TOpenDialPad> pad = OpenDialPad()) {
                    const QChar cDialKey = DialPadKeyOf(nKey, tShift);
                    if (!cDialKey.isNull())
                        Call(pad->hooks.ShowDialPadKey, cDialKey, false);
                }
                return true;
            });
}

void MainWindowKeys::SendFocusedChatMessages()
{
    if (!Hooks.ChatTypingBoxFocused)
        return;
    for (int nPosition = 0; nPosition < nChatPositions; ++nPosition) {
        if (!Hooks.ChatTypingBoxFocused(nPosition))
            continue;
        // The box is cleared after the click, so the text is still there while the message is
        // sent.
        Call(Hooks.cmdChatViewSendMsgClick, nPosition);
        Call(Hooks.ClearChatTypingBox, nPosition);
    }
}

// Ctrl with a main-key digit opens that tab of the module's tab row; Ctrl+1
// to Ctrl+9 end the key's handling there, Ctrl+0 goes on.
bool MainWindowKeys::ClickTabRow(const QString &sTab, int nKey, TKeyShift tShift)
{
    const std::pair<const char *, const std::function<void(int)> *> tabRows[] = {
        {"tabChat", &Hooks.imgChatViewTabControlClick},
        {"tabDatebook", &Hooks.imgDatebookDatebookListTabControlClick},
        {"tabContacts", &Hooks.imgContactsContactsListTabControlClick},
        {"tabOfflineMessage", &Hooks.imgOfflineMessageListTabControlClick},
    };
    const int nTab = TabIndexOf(nKey, tShift);
    if (nTab < 0)
        return false;
    for (const auto &[sRowTab, click] : tabRows) {
        if (sTab != QLatin1String(sRowTab))
            continue;
        // An empty hook still counts as handled, so Ctrl+2 on tabChat does not go on to
        // StepPageCycle.
        Call(*click, nTab);
        return nKey != KeyCode::nDigit0;
    }
    return false;
}
