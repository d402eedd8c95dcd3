// The main window's keys that reach the chat views: Enter sends from a
// focused typing box or dials from the number box, the dial pad's keys and
// erasers, Esc closes the slide-in panels, Ctrl+digit selects a position,
// Ctrl+Tab steps pages.
#include "chat/positions/ValidateChat.h"

#include "chat/view/panels/ChatDialPad.h"
#include "chat/view/tab/ChatPositionView.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/keys/MainWindowKeyHooks.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QComboBox>
#include <QTextEdit>

namespace {

// Indexed by the page control's current index, so the order here must follow the order of the
// pages. The click names below use the same order: index 1 is the history page in both.
const char *const vPages[] = {"tabChatViewMain", "tabChatViewHistory", "tabChatViewBrowser"};
const char *const vPageClicks[] = {"imgChatViewMainClick", "imgChatViewHistoryClick", "imgChatViewBrowserClick"};

} // namespace

// Runs again for each view that is built. That is harmless, because every hook is assigned, not
// added, and finds its view by position when the key arrives instead of holding a pointer to it.
void TValidateChat::InstallKeyHooks(TfrmPrincipal &window)
{
    if (!window.Keys)
        return;
    TMainWindowKeyHooks &hooks = window.Keys->Hooks;
    TDialPadKeyHooks &pad = hooks.Chat;
    pad.NumberBox = [this](int nChatPos) {
        ChatPositionView *view = PositionView(nChatPos);
        return view ? view->cboChatViewNumber : nullptr;
    };
    pad.ShowDialPadKey = [this](QChar cKey, bool bPressed) {
        if (ChatDialPad *shownPad = DialPad())
            shownPad->ShowKey(cKey, bPressed);
    };
    // The tag tells which eraser was meant and is set before the signal, so a slot that reads it
    // finds the right value. Emitting the signal directly runs the same path as a click on the
    // picture.
    pad.ClearClick = [this](int nTag) {
        if (ChatDialPad *shownPad = DialPad()) {
            shownPad->imgChatDPClear->setProperty("Tag", nTag);
            emit shownPad->imgChatDPClear->clicked();
        }
    };
    pad.SendDigit = [this](int, QChar cDigit) { SendDigit(QString(cDigit)); };
    pad.DialHangupClick = [this](int nChatPos) { imgChatViewDialHangUpClick(nChatPos); };
    pad.CloseDynamicPanels = [this] { CloseSlideInPanels(); };
    hooks.CurrentChatPosition = [this] { return VisiblePosition(); };
    // All three conditions count: a view that exists but is off the screen must not catch Enter
    // meant for another control.
    hooks.ChatTypingBoxFocused = [this](int nChatPos) {
        const ChatPositionView *view = PositionView(nChatPos);
        return view && view->isVisible() && view->rtfChatViewTextType->hasFocus();
    };
    // Enter sends from the typing box; the newline it typed is not sent.
    hooks.cmdChatViewSendMsgClick = [this](int nChatPos) { cmdChatViewSendMsgClick(nChatPos); };
    hooks.ClearChatTypingBox = [this](int nChatPos) {
        if (ChatPositionView *view = PositionView(nChatPos))
            view->rtfChatViewTextType->clear();
    };
    hooks.imgChatViewTabControlClick = [this](int nTab) { imgChatViewTabControlClick(nTab); };
    hooks.ShownPages[TPageCycle::ChatView] = [this] {
        const int nChatPos = VisiblePosition();
        const ChatPositionView *view = PositionView(nChatPos);
        // VisiblePosition only asks whether a view was hidden itself. A view can pass that and
        // still be off the screen because a parent is hidden, so isVisible is asked too; an empty
        // page is the answer then.
        if (!view || !view->isVisible())
            return TShownPage{};
        return TShownPage{nChatPos, QString::fromLatin1(vPages[view->pgcChatViewInfo->currentIndex()])};
    };
    hooks.SideBarImageClicks[QString::fromLatin1(vPageClicks[0])] = [this](int nChatPos) { imgChatViewMainClick(nChatPos); };
    hooks.SideBarImageClicks[QString::fromLatin1(vPageClicks[1])] = [this](int nChatPos) {
        imgChatViewHistoryClick(nChatPos);
    };
    hooks.SideBarImageClicks[QString::fromLatin1(vPageClicks[2])] = [this](int nChatPos) {
        imgChatViewBrowserClick(nChatPos);
    };
}
