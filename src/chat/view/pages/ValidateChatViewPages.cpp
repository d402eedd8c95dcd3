// The right bar of a position's view: its three images show the main page,
// the 360 view and the browser page.
#include "chat/positions/ValidateChat.h"

#include "chat/positions/ChatPanels.h"
#include "chat/view/pages/ChatFormHandlers.h"
#include "chat/view/tab/ChatPositionView.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/window/frmPrincipal.h"

namespace {

// The chat tab's slide-in panels close first; the main and browser images close them also while disabled.
void ShowViewPage(ChatPositionView *view, const char *sHandler, IndexedImage *ChatPositionView::*image, int nPage)
{
    ChatFormHandler(sHandler, [&] {
        const bool bEnabled = view && (view->*image)->isEnabled();
        if (bEnabled || nPage != ChatPositionView::nHistoryPage)
            CloseChatPanels();
        if (!bEnabled)
            return false;
        view->ShowPage(nPage);
        return true;
    });
}

} // namespace

void TValidateChat::imgChatViewMainClick(int nChatPos)
{
    ShowViewPage(PositionView(nChatPos), "imgChatViewMainClick", &ChatPositionView::imgChatViewMain,
                 ChatPositionView::nMainPage);
}

void TValidateChat::imgChatViewHistoryClick(int nChatPos)
{
    ShowViewPage(PositionView(nChatPos), "imgChatViewHistoryClick", &ChatPositionView::imgChatViewHistory,
                 ChatPositionView::nHistoryPage);
}

void TValidateChat::imgChatViewBrowserClick(int nChatPos)
{
    ShowViewPage(PositionView(nChatPos), "imgChatViewBrowserClick", &ChatPositionView::imgChatViewBrowser,
                 ChatPositionView::nBrowserPage);
}
