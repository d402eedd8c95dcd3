#pragma once

// Closes the slide-in panels of the shown chat position (transfer, routes,
// copy), as every chat action that changes the view does first.
void CloseChatPanels();

// What ended a chat, as the hang-up records it.
inline constexpr int nChatEndedRejected = 5;
inline constexpr int nChatEndedRingTimeOut = 6;
