/*
 * Looks up an agent's name by a linear search of the user list, comparing trimmed codes from
 * column 1 and returning column 2 of the first match.
 */
#include "offline_messages/preview/AgentName.h"

#include "core/records/ConfigLists.h"
#include "core/util/ListCell.h"

QString OfflineMessageAgentName(const QString &sAgenteCod)
{
    for (int r = 0; r < MyUsersConf.nTotalUsers; ++r)
        if (ListCell(MyUsersConf.vUsers, 1, r).trimmed() == sAgenteCod.trimmed())
            return ListCell(MyUsersConf.vUsers, 2, r).trimmed();
    return QStringLiteral(" - ");
}
