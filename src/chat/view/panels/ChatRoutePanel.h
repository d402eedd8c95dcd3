#pragma once

class QComboBox;
class QWidget;

// The list of outgoing chat engines on the chat tab's slide-in engine panel,
// which the route button of any position opens; the panel is made hidden the
// first time it is asked for. Null while the main window has no chat tab.
QComboBox *ChatRouteList();

// Shows the engine panel under the route button that asked, or hides it when shown.
void ToggleChatRoutePanel(const QWidget *routeButton);

// The panel's caption in the agent's language.
void SetChatRoutePanelLanguage();
