#pragma once

#include "core/records/Variables.h"

// The record and the view flags of one position; a position outside 0 to 9
// throws, which the operations' guard logs.
inline TChatControl &ChatPosition(int nChatPos)
{
    return MyAppControl.MyChatInfo.MyChatControl.at(static_cast<std::size_t>(nChatPos));
}

inline TChatViewFlags &ChatView(int nChatPos)
{
    return MyAppControl.MyChatInfo.MyChatViewDynamic.at(static_cast<std::size_t>(nChatPos));
}
