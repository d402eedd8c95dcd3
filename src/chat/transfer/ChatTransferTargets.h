#pragma once

#include "core/records/Enumerations.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Where a chat may be handed: the queues that take chat transfers and the
// colleagues allowed to take chats, as the transfer panel lists them.

// Pictures of the colleagues' list: the team heading and the occupancy.
enum TChatTransferPicture { CHAT_PICTURE_OFFLINE = 13, CHAT_PICTURE_BUSY = 14, CHAT_PICTURE_PAUSED = 15,
                            CHAT_PICTURE_AVAILABLE = 16, CHAT_PICTURE_TEAM = 17 };

struct TChatTransferTarget {
    QString sService; // "QUEUE" or "RMLSIP"
    QString sDest;    // the queue's code or the colleague's extension
};

// One entry of the colleagues' list: a team heading or a colleague.
struct TChatColleagueItem {
    bool bHeading = false;
    QString sText;
    int nPicture = CHAT_PICTURE_TEAM;
    QString sExtension;
};

// The descriptions of the chat-transfer queues other than the chat's own; none when the chat has no queue.
QStringList ChatTransferQueues(const QString &sOwnQueue);

// The column of a colleague's chat status in a user-list row.
inline constexpr int nColumnChatStatus = 5;

// The picture of a colleague's status text, -1 when the colleague is left out.
int ChatStatusPicture(const QString &sStatus);

// The colleagues allowed to take chats, in list order, a heading before each
// new team, each with the picture of its chat status (no status: offline).
std::vector<TChatColleagueItem> ChatTransferColleagues();

// The chosen entry's target: a queue by its whole description; a colleague
// allowed to take chats by its extension or its whole name, never by a part of it.
std::optional<TChatTransferTarget> FindChatTransferTarget(TChatBlindTransferType_OPT tKind, const QString &sDest);
