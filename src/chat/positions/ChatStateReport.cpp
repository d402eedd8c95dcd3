/*
 * Maps a chat state to what the toolbar shows and what the server records, without changing any
 * state itself. ChatStateReport picks the state to record, ChatStateCode gives a state its number,
 * and ChatStateParams gathers the texts that go with it.
 */
#include "chat/positions/ChatStateReport.h"

#include "core/records/ModuleRecords.h"

TChatStateReport ChatStateReport(TChatState_OPT tState, bool bInChatClassification)
{
    switch (tState) {
    case CHAT_STATE_ONLINE:
    case CHAT_STATE_REQUESTED:
        // A position in wrap-up is reported busy, with the chat's channel;
        // a free one always with channel 0, whatever its last chat was.
        if (bInChatClassification)
            return {19, CHAT_STATE_WRAPUPTIMESTART, true, false};
        // The state passes through unchanged, so an offered position stays distinct from one
        // merely online.
        return {2, tState, false, false};
    case CHAT_STATE_INCHAT:
    case CHAT_STATE_DIALING:
    case CHAT_STATE_RINGING:
        return {19, tState, true, true};
    case CHAT_STATE_OFFLINE:
        return {2, CHAT_STATE_OFFLINE, true, false};
    // States without a case, the two wrap-up ones included, are recorded as NONE.
    default:
        return {2, CHAT_STATE_NONE, true, false};
    }
}

// The codes are not consecutive, RINGING being 9 after DIALING's 5, so they cannot be derived from
// the order of the cases.
int ChatStateCode(TChatState_OPT tState)
{
    switch (tState) {
    case CHAT_STATE_ONLINE: return 1;
    case CHAT_STATE_OFFLINE: return 2;
    case CHAT_STATE_REQUESTED: return 3;
    case CHAT_STATE_INCHAT: return 4;
    case CHAT_STATE_DIALING: return 5;
    case CHAT_STATE_RINGING: return 9;
    case CHAT_STATE_WRAPUPTIMESTART: return 10;
    case CHAT_STATE_WRAPUPTIMEEND: return 11;
    default: return 0;
    }
}

std::array<QString, 5> ChatStateParams(const TChatControl &chat)
{
    return {QString::number(chat.nCtrlID), QString::number(chat.nHistID), chat.sQueueCod, QString(), QString()};
}
