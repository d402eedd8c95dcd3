#pragma once

#include <QChar>
#include <QString>

#include <functional>
#include <map>

class QComboBox;

// The dial pad of the telephony tab or of the chat tab as the keyboard drives
// it. The position is the chat position on the chat tab and 0 on the
// telephony tab.
struct TDialPadKeyHooks {
    // The tab's number box (cboTelephonyNumber, or the position's cboChatViewNumber).
    std::function<QComboBox *(int nPosition)> NumberBox;
    // A key image's pointer-enter (pressed look) or pointer-leave (normal
    // look) handler; the key is "0" to "9", "*" or "#".
    std::function<void(QChar cKey, bool bPressed)> ShowDialPadKey;
    // The clear image's click after its Tag is set: 0 erases backwards, 1 forwards.
    std::function<void(int nTag)> ClearClick;
    // The controller's SendDigit: the digit goes into the number and, in a call, as a tone.
    std::function<void(int nPosition, QChar cDigit)> SendDigit;
    // The dial and hang-up image's click (imgTelephonyDialHangup, imgChatViewDialHangUp).
    std::function<void(int nPosition)> DialHangupClick;
    // CloseTelephonyDynamicPanels, or CloseChatDynamicPanels for all positions.
    std::function<void()> CloseDynamicPanels;
};

// Which view a page cycle acts on and which of its pages is shown.
struct TShownPage {
    // The view's position (0 to 9) for views built at run time, else 0.
    int nView = 0;
    // Control name of the page shown; empty when the cycle's view is not on screen.
    QString sPage;
};

// The page rows that Ctrl+Tab and Ctrl+Shift+Tab step through.
enum class TPageCycle {
    TelephonyCallInfo,
    ChatView,
    ContactsView,
    LeadsView,
    ProposalsView,
    OfflineMessageList,
    OfflineMessageView,
    History,
    SystemInfo
};

// The handlers the keyboard reaches in the modules. Each module fills its
// own when it builds its controls; a handler left empty makes its key do
// nothing.
struct TMainWindowKeyHooks {
    TDialPadKeyHooks Telephony;
    TDialPadKeyHooks Chat;
    // imgTelephonyCallRingingRejectClick: rejects the ringing call.
    std::function<void()> imgTelephonyCallRingingRejectClick;

    // The first chat position whose view exists and is on screen.
    std::function<int()> CurrentChatPosition;
    // The position's view exists, has its action panel, is on screen, and its
    // typing box rtfChatViewTextType has the focus.
    std::function<bool(int nPosition)> ChatTypingBoxFocused;
    std::function<void(int nPosition)> cmdChatViewSendMsgClick;
    std::function<void(int nPosition)> ClearChatTypingBox;

    // Ctrl+1 ... Ctrl+0: the click of a module's n-th tab image (0 to 9).
    std::function<void(int nTab)> imgChatViewTabControlClick;
    std::function<void(int nTab)> imgDatebookDatebookListTabControlClick;
    std::function<void(int nTab)> imgContactsContactsListTabControlClick;
    std::function<void(int nTab)> imgOfflineMessageListTabControlClick;

    // The page each cycle's view shows now, filled by the module that owns the view.
    std::map<TPageCycle, std::function<TShownPage()>> ShownPages;
    // Side-bar image clicks by handler name (imgHistorySideBarHistoryNPSClick,
    // ...), each given the view's position.
    std::map<QString, std::function<void(int nView)>> SideBarImageClicks;
};
