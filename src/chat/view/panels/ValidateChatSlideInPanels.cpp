// The chat tab's slide-in panels: they exclude each other, close when the
// agent turns to another position, and the main window's closer reaches them.
#include "chat/positions/ValidateChat.h"

#include "chat/positions/ValidateChatGuard.h"
#include "chat/transfer/ChatTransferPanel.h"
#include "chat/customer/ChatCopyPanel.h"
#include "chat/view/panels/ChatDialPad.h"
#include "chat/view/panels/ChatRoutePanel.h"
#include "chat/view/tab/ChatPositionView.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QComboBox>

namespace {

// The idle pictures, 25 here and 28 for the pad, are also the ones BuildActionBar in
// ChatPositionView.cpp creates the buttons with, so both places have to change together.
constexpr int nRouteIdle = 25;
constexpr int nRouteHover = 26;
constexpr int nRouteOpen = 27;
constexpr int nPadIdle = 28;
constexpr int nPadHover = 29;
constexpr int nPadOpen = 30;

QWidget *RoutePanel()
{
    QComboBox *routes = ChatRouteList();
    return routes ? routes->parentWidget() : nullptr;
}

} // namespace

void TValidateChat::CloseSlideInPanels(TSlideIn tKeep)
{
    if (tKeep != TSlideIn::Copy)
        CloseCopyPanel();
    if (tKeep != TSlideIn::Transfer)
        CloseTransferPanel();
    // ToggleChatRoutePanel opens as well as closes, so it is called only while the panel is
    // visible; otherwise closing the others would open this one.
    if (QWidget *route = RoutePanel(); tKeep != TSlideIn::Route && route && route->isVisible())
        ToggleChatRoutePanel(nullptr);
    if (tKeep != TSlideIn::DialPad && dialPad)
        dialPad->hide();
    // The panels are shared by the positions, so the pictures are reset in every view and not just
    // in the visible one.
    for (ChatPositionView *view : vViews) {
        if (!view)
            continue;
        if (tKeep != TSlideIn::Route)
            view->imgChatViewRoute->SetImageIndex(nRouteIdle);
        if (tKeep != TSlideIn::DialPad)
            view->imgChatViewDialPad->SetImageIndex(nPadIdle);
    }
}

void TValidateChat::RegisterPanelClosers(TfrmPrincipal &window)
{
    if (!window.panelClosers)
        return;
    window.panelClosers->Register(DynamicPanelClosers::TTab::Chat, [this](bool) {
        // The list is built anew at each call, so it holds the panels that exist by then. dialPad
        // is read directly because DialPad() would fetch the pad merely to list it.
        std::vector<TSlideInPanel> vPanels;
        for (QWidget *panel : {static_cast<QWidget *>(copyPanel.data()), static_cast<QWidget *>(transferPanel.data()),
                               RoutePanel(), static_cast<QWidget *>(dialPad.data())})
            if (panel)
                vPanels.push_back({QPointer<QWidget>(panel), [this] { CloseSlideInPanels(); }, {}});
        return vPanels;
    });
}

void TValidateChat::imgChatViewRouteClick(int nChatPos)
{
    ToggleSlideIn("imgChatViewRouteClick", nChatPos, TSlideIn::Route);
}

ChatDialPad *TValidateChat::DialPad()
{
    // The pad is fetched on first use and its callbacks are set at that moment; a failed lookup is
    // tried again at the next call.
    if (!dialPad) {
        dialPad = ChatDialPad::OfMainWindow();
        if (!dialPad)
            return nullptr;
        dialPad->SendDigit = [this](const QString &sDigit) { SendDigit(sDigit); };
        dialPad->ClearClick = [this] { imgChatDPClearClick(); };
    }
    return dialPad;
}

void TValidateChat::imgChatViewDialPadClick(int nChatPos)
{
    ToggleSlideIn("imgChatViewDialPadClick", nChatPos, TSlideIn::DialPad);
}

// The engine and dial-pad buttons: a button acts while enabled or while its own
// panel is open (a disabled button still closes it).
void TValidateChat::ToggleSlideIn(const char *sHandler, int nChatPos, TSlideIn tPanel)
{
    ValidateChatGuard(sHandler, false, [&] {
        ChatPositionView *view = PositionView(nChatPos);
        const bool bRoute = tPanel == TSlideIn::Route;
        QWidget *panel = bRoute ? RoutePanel() : static_cast<QWidget *>(DialPad());
        if (!view || !panel)
            return false;
        IndexedImage *button = bRoute ? view->imgChatViewRoute : view->imgChatViewDialPad;
        // Read before anything is toggled, as it decides the picture below: a click with the route
        // panel closed gives 27, and with it open 26, the hover picture, because the pointer is
        // still on the button.
        const bool bOpen = panel->isVisible();
        if (!button->isEnabled() && !bOpen)
            return false;
        // The button's own panel is left out, since closing it here would make the toggle below
        // open it again.
        CloseSlideInPanels(tPanel);
        button->SetImageIndex(bOpen ? (bRoute ? nRouteHover : nPadHover) : (bRoute ? nRouteOpen : nPadOpen));
        if (bRoute)
            ToggleChatRoutePanel(button);
        else
            DialPad()->Toggle(button);
        return true;
    });
}
