/*
 * Turns the host entries of the settings into labels for the login window and finds an entry again
 * by its label. Read must run first, because it fills the labels that EntryOfLabel compares.
 */
#include "login/login/LoginHostList.h"

#include "core/records/Variables.h"
#include "core/util/Util.h"

QStringList LoginHostList::Read()
{
    QStringList vLabels;
    for (TProxiesDataInfo &entry : MyConfigInfo.sDatabaseIPs) {
        entry.tProxyType = PROXY_TYPE_LOCAL;
        if (entry.sConfig.trimmed().isEmpty())
            break;
        QStringList vItems;
        TUtil::SplitDelimited(QLatin1Char(','), entry.sConfig, vItems, true);
        for (QString &sItem : vItems)
            sItem = sItem.trimmed();
        // "hostA,Office,r" gives the label Office and a remote host; "hostA" alone is its own
        // label and local.
        entry.sRealProxy = vItems.value(0);
        entry.sLabel = vItems.value(1).isEmpty() ? entry.sRealProxy : vItems.at(1);
        if (vItems.value(2).toUpper().contains(QLatin1Char('R')))
            entry.tProxyType = PROXY_TYPE_REMOTE;
        vLabels.append(entry.sLabel);
    }
    return vLabels;
}

bool LoginHostList::HasSeveral()
{
    return !MyConfigInfo.sDatabaseIPs[1].sConfig.trimmed().isEmpty();
}

int LoginHostList::EntryOfLabel(const QString &sLabel)
{
    for (int n = 0; n < nDatabaseHostEntries; ++n)
        if (!sLabel.isEmpty() && MyConfigInfo.sDatabaseIPs[n].sLabel == sLabel)
            return n;
    return -1;
}

int LoginHostList::NextIndex(int nPos, int nCount)
{
    // With three hosts 0 leads to 1, and 2 back to 0.
    return nPos + 1 < nCount ? nPos + 1 : 0;
}
