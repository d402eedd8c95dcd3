// Building and freeing the view of a position on the chat tab.
#include "chat/positions/ValidateChat.h"

#include "chat/customer/ChatCopyPanel.h"
#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/transfer/ChatTransferPanel.h"
#include "chat/view/panels/ChatRoutePanel.h"
#include "chat/view/tab/ChatPositionView.h"
#include "chat/view/tab/ChatTabPanel.h"
#include "core/records/Translate.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/window/frmPrincipal.h"

#include <stdexcept>
#include <utility>

ChatPositionView *TValidateChat::PositionView(int nChatPos) const
{
    if (nChatPos < 0 || nChatPos >= static_cast<int>(vViews.size()))
        return nullptr;
    return vViews[static_cast<std::size_t>(nChatPos)];
}

bool TValidateChat::BuildTab_ChatViewDynamic(int nChatPos)
{
    return ValidateChatGuard("BuildTab_ChatViewDynamic", false, [&] {
        TChatViewFlags &flags = ChatView(nChatPos);
        QWidget *tab = MainWindowChatTab();
        if (!tab)
            throw std::runtime_error("the main window has no chat tab");
        flags.bCreated = true;
        flags.bAlert = false;
        for (ChatPositionView *view : vViews)
            if (view)
                view->hide();
        auto *view = new ChatPositionView(nChatPos, tab, MyAppControl.MyChatInfo.bOutgoingEnabled,
                                          MyLoginConf.bChatClassificacaoAutoAct, MyLoginConf.bChatAtualizarAtendimento);
        vViews[static_cast<std::size_t>(nChatPos)] = view;
        view->SetWindowLanguage(nLanguage);
        ConnectViewHandlers(*view);
        TransferPanel();
        if (frmPrincipal) {
            InstallKeyHooks(*frmPrincipal);
            RegisterPanelClosers(*frmPrincipal);
        }
        view->show();
        ChatBuild_TabControl(false);
        return true;
    });
}

bool TValidateChat::DestroyTab_ChatViewDynamic(int nChatPos)
{
    return ValidateChatGuard("DestroyTab_ChatViewDynamic", false, [&] {
        TChatViewFlags &flags = ChatView(nChatPos);
        flags.bCreated = false;
        flags.bAlert = false;
        // The view leaves the positions and the screen before it goes: the
        // control under the pointer is told it was left while it and its view
        // are whole, and no hook meets them half destroyed.
        if (ChatPositionView *view = std::exchange(vViews.at(static_cast<std::size_t>(nChatPos)), nullptr)) {
            view->hide();
            delete view;
        }
        return true;
    });
}

void TValidateChat::SetViewsLanguage()
{
    for (int nChatPos = 0; nChatPos < static_cast<int>(vViews.size()); ++nChatPos)
        if (ChatPositionView *view = vViews[static_cast<std::size_t>(nChatPos)]) {
            view->SetWindowLanguage(nLanguage);
            // The page's own captions are a call's: a chosen service names its fields again.
            RenameChosenService(nChatPos);
            // The values may have moved with the captions' widths.
            ShowConversationData(nChatPos);
        }
    if (transferPanel)
        transferPanel->SetWindowLanguage(nLanguage);
    if (copyPanel)
        copyPanel->SetWindowLanguage(nLanguage);
    SetChatRoutePanelLanguage();
    ChatBuild_TabControl(false);
}
