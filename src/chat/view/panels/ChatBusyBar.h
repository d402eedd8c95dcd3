#pragma once

class TfrmPrincipal;

// The chat tab's busy bar, which the main window runs while a past
// conversation is read: its track pnlChatHistoryConversationProgressBack,
// under the action bar and as wide as the tab, made hidden the first time.
void PlaceChatBusyBar(TfrmPrincipal &window);
