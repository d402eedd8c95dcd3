// The looks the action bar's buttons and the position tabs take under the pointer.
#include "chat/positions/ValidateChat.h"

#include "chat/positions/ChatPositionRecords.h"
#include "chat/transfer/ChatTransferPanel.h"
#include "chat/view/panels/ChatDialPad.h"
#include "chat/view/panels/ChatRoutePanel.h"
#include "chat/view/tab/ChatEventHook.h"
#include "chat/view/tab/ChatPositionView.h"
#include "platform/ui/look/IndexedImage.h"

#include <QComboBox>

#include <functional>

namespace {

// While its panel is hidden the button shows nEnabled (or nDisabled) under the pointer and nRest after it.
void PanelButtonLooks(IndexedImage *button, int nRest, int nEnabled, int nDisabled,
                      const std::function<const QWidget *()> &panel)
{
    // The panel is looked up at each event, not once at connection, because it may not exist yet
    // or may be gone by then. A missing panel counts as hidden.
    const auto hidden = [panel] {
        const QWidget *shown = panel();
        return !shown || !shown->isVisible();
    };
    new ChatEventHook(button, QEvent::Enter, [=] {
        if (hidden())
            button->SetImageIndex(button->isEnabled() ? nEnabled : nDisabled);
    });
    new ChatEventHook(button, QEvent::Leave, [=] {
        if (hidden())
            button->SetImageIndex(nRest);
    });
}

} // namespace

void TValidateChat::ConnectHoverLooks(ChatPositionView &view)
{
    const int nChatPos = view.Position();
    // Passing the rest picture as the disabled one makes a disabled button look the same under the
    // pointer: 25 stays 25, while an enabled one goes to 26. The route panel is reached through
    // its list's parent.
    PanelButtonLooks(view.imgChatViewRoute, 25, 26, 25, [] {
        const QComboBox *routes = ChatRouteList();
        return routes ? routes->parentWidget() : nullptr;
    });
    PanelButtonLooks(view.imgChatViewTransfer, 119, 120, 119, [this] { return transferPanel.data(); });
    PanelButtonLooks(view.imgChatViewDialPad, 28, 29, 28, [this] { return dialPad.data(); });

    IndexedImage *dnd = view.imgChatViewDND;
    // While this holds, neither hook touches the picture, so hovering cannot wipe out the look
    // that belongs to do-not-disturb.
    const auto dndShowsAway = [] {
        const TChatInfo &info = MyAppControl.MyChatInfo;
        return !MyLoginConf.bChatExibirBotaoDND || info.bInDND || info.bInManualDND;
    };
    new ChatEventHook(dnd, QEvent::Enter, [=] {
        if (!dndShowsAway())
            dnd->SetImageIndex(123);
    });
    new ChatEventHook(dnd, QEvent::Leave, [=] {
        if (!dndShowsAway() && !ChatView(nChatPos).bUsed)
            dnd->SetImageIndex(122);
    });

    IndexedImage *hold = view.imgChatViewHold;
    for (const auto &[tEvent, nLook] : {std::pair{QEvent::Enter, 5}, std::pair{QEvent::Leave, 4}})
        new ChatEventHook(hold, tEvent, [=] {
            // A held chat keeps the picture its click handler set (5); without this test, leaving
            // the button would put back 4 as if the hold were over.
            if (hold->isEnabled() && !ChatPosition(nChatPos).bInHold)
                hold->SetImageIndex(nLook);
        });

    IndexedImage *dial = view.imgChatViewDialHangUp;
    new ChatEventHook(dial, QEvent::Enter, [=] {
        if (dial->isEnabled())
            dial->SetImageIndex(dial->ImageIndex() == 156 ? 157 : 113);
    });
    new ChatEventHook(dial, QEvent::Leave, [=] {
        if (!dial->isEnabled())
            return;
        // The picture is chosen from the chat's state, not by undoing what Enter did, because the
        // state can change while the pointer rests on the button. While dialing, the current
        // picture is kept.
        switch (ChatPosition(nChatPos).tChatState) {
        case CHAT_STATE_ONLINE:
        case CHAT_STATE_REQUESTED:
            dial->SetImageIndex(MyAppControl.MyChatInfo.bOutgoingEnabled ? 156 : 112);
            break;
        case CHAT_STATE_DIALING:
            break;
        default:
            dial->SetImageIndex(112);
        }
    });
}

void TValidateChat::ConnectTabHoverLooks(IndexedImage &tab, int nChatPos)
{
    new ChatEventHook(&tab, QEvent::Enter, [this, &tab, nChatPos] {
        if (!PositionView(nChatPos))
            return;
        const int nPicture = tab.ImageIndex();
        // Plain tabs come in groups of four pictures and alerted ones in pairs. Position 1 goes
        // from 8 to 10, or from 46 to 47 with an alert. The remainder test keeps a tab that is
        // already lit from being stepped on into another position's pictures.
        if (ChatView(nChatPos).bAlert ? nPicture % 2 == 0 : nPicture % 4 < 2)
            tab.SetImageIndex(nPicture + (ChatView(nChatPos).bAlert ? 1 : 2));
    });
    new ChatEventHook(&tab, QEvent::Leave, [this, &tab, nChatPos] {
        const ChatPositionView *view = PositionView(nChatPos);
        // The tab of the view being shown stays lit after the pointer leaves; only tabs of hidden
        // views step back, for example from 10 to 8.
        if (!view || !view->isHidden())
            return;
        const int nPicture = tab.ImageIndex();
        if (ChatView(nChatPos).bAlert ? nPicture % 2 == 1 : nPicture % 4 >= 2)
            tab.SetImageIndex(nPicture - (ChatView(nChatPos).bAlert ? 1 : 2));
    });
}
