/*
 * Derives a chat's inactivity switch, intervals and notices from the queue's settings, which
 * arrive as text.
 */
#include "chat/calls/ChatInactivity.h"

#include "chat/calls/ChatCallTexts.h"
#include "core/records/ModuleRecords.h"
#include "core/records/Translate.h"
#include "core/util/Util.h"

#include <cmath>

namespace {

// Halves to the nearest whole number, a tie going to the even neighbour.
int HalfToEven(int nValue)
{
    // Relies on the default rounding mode: 45 gives 22 (from 22.5) and 15 gives 8 (from 7.5).
    return static_cast<int>(std::nearbyint(nValue / 2.0));
}

// Text of blanks alone counts as empty; other text loses its outer blanks.
QString OrDefault(const QString &sText, const TTextTriple &fallback)
{
    const QString sTrimmed = sText.trimmed();
    return sTrimmed.isEmpty() ? Tr(fallback) : sTrimmed;
}

} // namespace

void ApplyChatInactivity(TChatControl &chat, const TChatInactivitySettings &settings)
{
    chat.bChatInactivityTimeOut = TUtil::StrToBoolEx(settings.sAct);
    if (!chat.bChatInactivityTimeOut) {
        // Switching off resets the texts but leaves the intervals as they were.
        chat.sChatInactivityTimeOutEndMsg = Tr(untChatCallTexts::INACTIVITY_END);
        chat.sChatInactivityTimeOutFirstMsg = Tr(untChatCallTexts::INACTIVITY_FIRST);
        chat.sChatInactivityTimeOutSecondMsg = Tr(untChatCallTexts::INACTIVITY_SECOND);
        return;
    }
    bool bNumber = false;
    const int nEnd = settings.sEndSeconds.trimmed().toInt(&bNumber);
    // Only text that is no whole number falls back to 60; a 0 is kept.
    chat.nChatInactivityTimeOutEndInterval = bNumber ? nEnd : 60;
    chat.nChatInactivityTimeOutFirstInterval = HalfToEven(chat.nChatInactivityTimeOutEndInterval);
    // An end of 60 gives notices at 30 and 60 - 15 = 45; an end of 45 gives 22 and 45 - 11 = 34.
    chat.nChatInactivityTimeOutSecondInterval =
        chat.nChatInactivityTimeOutEndInterval - HalfToEven(chat.nChatInactivityTimeOutFirstInterval);
    chat.sChatInactivityTimeOutEndMsg = OrDefault(settings.sEndMsg, untChatCallTexts::INACTIVITY_END);
    chat.sChatInactivityTimeOutFirstMsg = OrDefault(settings.sFirstMsg, untChatCallTexts::INACTIVITY_FIRST);
    chat.sChatInactivityTimeOutSecondMsg = OrDefault(settings.sSecondMsg, untChatCallTexts::INACTIVITY_SECOND);
}
