/*
 * Finds the leads whose service time ran out and has them blocked in the pool.
 * StartLeadsAutoSLABlock scans and flags the list at once, then starts a thread that delivers one
 * screen refresh and after it one block call per lead, spaced by a short sleep. The flag in the
 * row makes the lead expired for the list, the auto-open choice and the stock count before the
 * pool has answered. The ids already reported are kept in the module record, and the login
 * generation ties each delivery to the login that scanned.
 */
#include "crm/leads/stock/LeadsAutoSLABlock.h"

#include "core/log/Logger.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/BackgroundThreads.h"
#include "core/util/Guard.h"
#include "crm/ValidateCRM.h"
#include "crm/leads/stock/LeadPoolStatements.h"
#include "crm/leads/list/LeadSla.h"
#include "crm/leads/list/LeadsListPage.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTab.h"
#include "crm/leads/LeadsTexts.h"

#include <QCoreApplication>
#include <QThread>

#include <mutex>

namespace {

constexpr int nBlockGapMs = 250;
// Goes to the procedure as nMotivo for each lead blocked by this scan.
constexpr int nSlaBlockReason = 1;

void Failed(const char *sStep)
{
    WriteLog(QStringLiteral("TCRMLeadsAutoSLABlockThread.") + QLatin1String(sStep), LOG_TYPE_APP, LOG_LEVEL_ERROR,
             Tr(LeadsTexts::MSG_0035));
}

void ExecRefreshScreen(int nCountBlocked)
{
    // Cleared before the early return, so the list is released even when nothing was blocked, and
    // before LeadsList below, which would otherwise refuse.
    MyAppControl.MyCRMInfo.MyLeads.bBlockingList = false;
    if (nCountBlocked <= 0 || !ValidateCRM)
        return;
    const bool bDone = guarded(QStringLiteral("TCRMLeadsAutoSLABlockThread.ExecRefreshScreen"), LOG_TYPE_APP,
                               QStringLiteral("ExecRefreshScreen Process."), false, [] {
        LeadsTab *tab = CurrentLeadsTab();
        const TContactsListFilters filters = tab ? tab->ListPage()->Filters() : TContactsListFilters{};
        if (MyLeadsModule.MyLeadsListPageInfo.nCurrentPage > 1)
            ValidateCRM->LeadsListChangePage(PAGINATION_PAGE_PREVIOUS, true, filters);
        // Only a re-filter: the rows flagged here are presented again from the local table,
        // without a read that could bring them back unflagged.
        return ValidateCRM->LeadsList(false, {}, true, filters, CRM_LEAD_READ_FIRSTSTEP);
    });
    if (!bDone)
        Failed("ExecRefreshScreen");
}

// The leads of the list whose service time ran out and that were not
// reported yet, flagged expired; the lead open in the view waits for the
// next scan after it is closed.
QStringList FlagExpired(const QDateTime &tServerNow)
{
    QStringList vIds;
    if (!ValidateCRM)
        return vIds;
    // Held for the whole walk because the rows are changed in place; copies taken through
    // LeadsTable name the same lock.
    std::lock_guard lock(ValidateCRM->crsLeads);
    const QString sOpen = MyLeadsModule.sLeadID;
    // The count and the table may differ, so the smaller one bounds the walk: a count of 12 with
    // 10 rows starts at row 9.
    const int nTotal = std::min<int>(MyLeadsModule.nTotalLeadsList, static_cast<int>(MyLeadsModule.vLeadsList.size()));
    for (int r = nTotal - 1; r >= 0; --r) {
        QStringList &v = MyLeadsModule.vLeadsList[r];
        if (v.size() < nLeadsListColumns || (sOpen != sNoOpenLeadID && v[LEADS_LIST_COD] == sOpen))
            continue;
        // A later read can bring the row back without the flag; the id in vReportedExpired keeps
        // the lead from being blocked a second time.
        if (LeadSla::PastDeadline(v, tServerNow) && !MyLeadsModule.vReportedExpired.contains(v[LEADS_LIST_COD])) {
            v[LEADS_LIST_EXPIRED] = QStringLiteral("True");
            MyLeadsModule.vReportedExpired.insert(v[LEADS_LIST_COD]);
            vIds.append(v[LEADS_LIST_COD]);
        }
    }
    return vIds;
}

// Blocks the expired leads one after the other, each a moment after the one
// before it, on the user-interface thread; nothing of an earlier login's scan
// reaches the next login.
class TCRMLeadsAutoSLABlockThread : public QThread
{
public:
    explicit TCRMLeadsAutoSLABlockThread(QStringList vExpired) : vIds(std::move(vExpired)) {}

protected:
    void run() override
    {
        const auto nCount = static_cast<int>(vIds.size());
        // Delivered even for a count of 0, because this call is also what clears bBlockingList.
        LoginGeneration::Deliver(nLogin, [nCount] { ExecRefreshScreen(nCount); });
        for (const QString &sLeadID : vIds) {
            if (!MyAppInfo.bIsRunning || BackgroundThreads::Stopping() || nLogin != LoginGeneration::Current())
                break;
            // The id is captured by value, since the closure runs later on another thread and may
            // outlast this turn of the loop.
            LoginGeneration::Deliver(nLogin, [sLeadID] {
                if (!guarded(QStringLiteral("TCRMLeadsAutoSLABlockThread.ExecBlockDBLead"), LOG_TYPE_APP,
                             QStringLiteral("ExecBlockDBLead Process."), false,
                             [&] { LeadPool::BlockLead(sLeadID, nSlaBlockReason); return true; }))
                    Failed("ExecBlockDBLead");
            });
            // Spaces the calls out: 8 leads take about 2 seconds.
            QThread::msleep(nBlockGapMs);
        }
    }

private:
    // Taken when the object is built, on the thread that made the scan, and not in run, where a
    // new login could already have begun.
    const quint64 nLogin = LoginGeneration::Current();
    const QStringList vIds;
};

} // namespace

bool StartLeadsAutoSLABlock()
{
    // The list is scanned here, where it is shown: the thread only paces the blocks.
    QStringList vIds;
    // When the scan throws, vIds is still empty. The thread is started all the same, as its first
    // delivery has to release the list.
    if (!guarded(QStringLiteral("TCRMLeadsAutoSLABlockThread.Execute"), LOG_TYPE_APP, QStringLiteral("Thread Execution."),
                 false, [&] {
                     vIds = FlagExpired(MyLoginConf.tSYSDataHora);
                     return true;
                 }))
        Failed("Execute");
    auto *thread = new TCRMLeadsAutoSLABlockThread(vIds);
    thread->setObjectName(QStringLiteral("TCRMLeadsAutoSLABlockThread"));
    BackgroundThreads::Start(thread);
    return true;
}
