/*
 * Builds a list's busy track, turning the word Leads into the stem pnlLeadsList.
 */
#include "crm/list/ListBusyBar.h"

#include "ui/shell/reads/BusyBarTrack.h"

#include <QString>

QWidget *BuildListBusyBar(QWidget &actionBar, const QString &sList)
{
    return BuildBusyBarTrack(actionBar, QLatin1String("pnl") + sList + QLatin1String("List"));
}
