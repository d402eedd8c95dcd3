/*
 * Attaches the chat controller to the window's keys, panel closers and page layout, and gives the
 * integrations access to chat values by position. The controller must exist first, otherwise
 * nothing is attached. The handlers stay behind in the window and the shared hooks, so they run
 * long after this call.
 */
#include "app/ChatTabWiring.h"

#include "chat/positions/ChatIntegrationValues.h"
#include "chat/positions/ValidateChat.h"
#include "chat/view/panels/ChatBusyBar.h"
#include "login/agentday/IntegrationHooks.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/layout/ScrollBoxReset.h"
#include "ui/shell/layout/WindowLayout.h"
#include "ui/shell/window/frmPrincipal.h"

void WireChatTab(TfrmPrincipal &window)
{
    if (!ValidateChat)
        return;
    ValidateChat->InstallKeyHooks(window);
    ValidateChat->RegisterPanelClosers(window);
    PlaceChatBusyBar(window);
    if (window.windowLayout)
        window.windowLayout->SetPageLayout(QStringLiteral("tabChat"), [&window] {
            PlaceChatBusyBar(window);
            if (const QWidget *page = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabChat")))
                ScrollBoxesToTop(*page, QStringLiteral("pnlChatViewInfoHistoryScroll_"));
            // Tested again because close-down clears this pointer while the layout handler remains
            // registered.
            if (ValidateChat)
                ValidateChat->ChatBuild_TabControl(true);
        });
    TIntegrationHooks &integrations = CurrentIntegrationHooks();
    integrations.ChatVariables = [](int nChatPos) { return ChatIntegrationValues(nChatPos); };
    integrations.SetChatLastResult = [](int nChatPos, const QString &sResult) {
        SetChatIntegrationLastResult(nChatPos, sResult);
    };
}
