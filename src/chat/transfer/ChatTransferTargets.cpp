/*
 * Works out which queues and colleagues the transfer panel offers, and turns a chosen entry back
 * into a service and destination code. The lists come from the shared transfer configuration, and
 * a colleague's picture from the status text in the shared user list, which the dashboard read
 * updates. FindChatTransferTarget searches the same configuration lists again, so its comparisons
 * have to fit the texts handed out here.
 */
#include "chat/transfer/ChatTransferTargets.h"

#include "chat/transfer/ChatTransferTexts.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/util/Util.h"

using namespace untChatTransferTexts;

namespace {

constexpr int nColumnCode = 0;
constexpr int nColumnName = 1;
constexpr int nColumnTeam = 3;
constexpr int nColumnChatAllowed = 5;

// The transfer lists are stored column first, unlike the user list, which is stored row first.
// value() gives an empty text for a missing column or row, so a count larger than the data does no
// harm.
QString Cell(const TXferConf &list, int nColumn, int nRow)
{
    return list.vXfer.value(nColumn).value(nRow);
}

// A status keeps the language it was written in, which a language switch
// does not change: its words are looked for in every language.
bool ContainsAny(const QString &sStatus, std::initializer_list<const TTextTriple *> vWords)
{
    // The word may stand anywhere in the status, but its case and accents have to match.
    for (const TTextTriple *word : vWords)
        for (int nLanguageIndex = 0; nLanguageIndex < 3; ++nLanguageIndex)
            if (sStatus.contains(TextIn(*word, nLanguageIndex)))
                return true;
    return false;
}

// The chat status the colleague's extension holds in the team list.
std::optional<QString> ChatStatusOf(const QString &sExtension)
{
    const TUsersConf &users = MyUserExtensionsListByTeamWithHas;
    for (int nRow = 0; nRow < users.nTotalUsers && nRow < users.vUsers.size(); ++nRow)
        if (users.vUsers.at(nRow).value(nColumnCode) == sExtension)
            return users.vUsers.at(nRow).value(nColumnChatStatus);
    // No row at all differs from a row with an empty status: the first is shown as offline, the
    // second matches no word and is left out.
    return std::nullopt;
}

} // namespace

QStringList ChatTransferQueues(const QString &sOwnQueue)
{
    QStringList vQueues;
    if (sOwnQueue.trimmed().isEmpty())
        return vQueues;
    const TXferConf &list = MyXferChatQueueConf;
    // The own queue is recognised by its code, yet descriptions are returned, untrimmed, because
    // FindChatTransferTarget compares them whole.
    for (int nRow = 0; nRow < list.nTotalXfer; ++nRow)
        if (Cell(list, nColumnCode, nRow) != sOwnQueue)
            vQueues.append(Cell(list, nColumnName, nRow));
    return vQueues;
}

int ChatStatusPicture(const QString &sStatus)
{
    // The first group that matches wins, so a status holding both an offline and an available word
    // counts as offline. "Wrap Up Time" passes the first two groups and gives CHAT_PICTURE_PAUSED.
    if (ContainsAny(sStatus, {&STATUS_OFFLINE, &STATUS_RECONNECTING, &STATUS_UNKNOWN}))
        return CHAT_PICTURE_OFFLINE;
    if (ContainsAny(sStatus, {&STATUS_IN_SERVICE, &STATUS_DIALING, &STATUS_DIAL_FAILED, &STATUS_RINGING}))
        return CHAT_PICTURE_BUSY;
    if (ContainsAny(sStatus, {&STATUS_WRAP_UP, &STATUS_PAUSE}))
        return CHAT_PICTURE_PAUSED;
    if (ContainsAny(sStatus, {&STATUS_AVAILABLE}))
        return CHAT_PICTURE_AVAILABLE;
    return -1;
}

std::vector<TChatColleagueItem> ChatTransferColleagues()
{
    std::vector<TChatColleagueItem> vItems;
    const TXferConf &list = MyXferGenericExtenConf;
    QString sLastTeam;
    for (int nRow = 0; nRow < list.nTotalXfer; ++nRow) {
        if (!TUtil::StrToBoolEx(Cell(list, nColumnChatAllowed, nRow)))
            continue;
        const QString sExtension = Cell(list, nColumnCode, nRow);
        const std::optional<QString> sStatus = ChatStatusOf(sExtension);
        const QString sTeam = Cell(list, nColumnTeam, nRow).trimmed();
        // Only the previous team is remembered, so the list has to be grouped: teams A, A, B, A
        // give three headings. Colleagues without a team at the top get no heading, since
        // sLastTeam starts empty.
        if (sTeam != sLastTeam) {
            vItems.push_back({true, sTeam, CHAT_PICTURE_TEAM, {}});
            sLastTeam = sTeam;
        }
        const int nPicture = sStatus ? ChatStatusPicture(*sStatus) : CHAT_PICTURE_OFFLINE;
        if (nPicture >= 0)
            vItems.push_back({false, Cell(list, nColumnName, nRow).trimmed(), nPicture, sExtension.trimmed()});
    }
    return vItems;
}

std::optional<TChatTransferTarget> FindChatTransferTarget(TChatBlindTransferType_OPT tKind, const QString &sDest)
{
    if (tKind == CHAT_BLIND_QUEUE) {
        const TXferConf &list = MyXferChatQueueConf;
        for (int nRow = 0; nRow < list.nTotalXfer; ++nRow)
            if (Cell(list, nColumnName, nRow) == sDest)
                return TChatTransferTarget{QStringLiteral("QUEUE"), Cell(list, nColumnCode, nRow)};
        return std::nullopt;
    }
    // An empty choice is refused first, as it would match a colleague whose name or extension is
    // empty.
    const QString sChosen = sDest.trimmed();
    if (sChosen.isEmpty())
        return std::nullopt;
    const TXferConf &list = MyXferGenericExtenConf;
    for (int nRow = 0; nRow < list.nTotalXfer; ++nRow) {
        // The permission is tested again here, so a destination given as text cannot reach a
        // colleague the list leaves out for it.
        if (!TUtil::StrToBoolEx(Cell(list, nColumnChatAllowed, nRow)))
            continue;
        const QString sExtension = Cell(list, nColumnCode, nRow).trimmed();
        if (sExtension == sChosen || Cell(list, nColumnName, nRow).trimmed() == sChosen)
            return TChatTransferTarget{QStringLiteral("RMLSIP"), sExtension};
    }
    return std::nullopt;
}
