/*
 * Gives access to a list's shared table under its lock: one function copies it out, the other sets
 * a flag in it. Both take source.lock themselves, and as it is a plain std::mutex the caller must
 * not already hold it. The tray notice for a failure is shown after the lock is released.
 */
#include "crm/list/ListTableCopy.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"

bool CopyListTable(const TListTableSource &source, int &nTotal, QList<QStringList> &vTable,
                   std::vector<TCRMGenericDBInfo> &vFlags)
{
    const QString sMethod = QStringLiteral("SetLocal") + source.sList + QStringLiteral("Variables");
    const bool bCopied = guarded(QStringLiteral("TValidateCRM.") + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod),
                                 false, [&] {
        std::lock_guard lock(source.lock);
        nTotal = source.nTotal;
        // QList shares its data until one side writes, so this is brief under the lock; the flags
        // vector is copied element by element.
        vTable = source.vTable;
        vFlags = source.vFlags;
        return true;
    });
    if (!bCopied)
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(source.copyFailure), nTrayNoticeSeconds);
    return bCopied;
}

bool FlagListRow(const TListTableSource &source, int nRow, bool bValue)
{
    const QString sMethod = QStringLiteral("SetUsedByOpenedTab") + source.sList + QStringLiteral("Variable");
    const bool bSet = guarded(QStringLiteral("TValidateCRM.") + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod),
                              false, [&] {
        std::lock_guard lock(source.lock);
        // Changes the shared flags, so copies taken earlier keep the old value. at() throws for a
        // row out of range, including -1, which the cast turns into a huge index.
        source.vFlags.at(static_cast<std::size_t>(nRow)).bUsedByOpenedTab = bValue;
        return true;
    });
    if (!bSet)
        TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(source.flagFailure), nTrayNoticeSeconds);
    return bSet;
}
