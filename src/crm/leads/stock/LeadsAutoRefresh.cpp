/*
 * Runs the lead stock cycle once per call on a background thread. StartLeadsAutoRefresh marks the
 * first step and starts the busy bar; the thread then counts the shortfall, asks the pool, waits,
 * and delivers a refresh click to the list page. The step is shared with the rest of the module:
 * LeadsList refuses a full read while it is not CRM_LEAD_GETTINGMORE_NONE. A pass carries the
 * login generation it was started under and compares it again after its slow calls, before it
 * writes shared state.
 */
#include "crm/leads/stock/LeadsAutoRefresh.h"

#include "core/log/Logger.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/BackgroundThreads.h"
#include "core/util/Guard.h"
#include "crm/ValidateCRM.h"
#include "crm/leads/stock/LeadStock.h"
#include "crm/leads/list/LeadsListPage.h"
#include "crm/leads/LeadsTab.h"
#include "crm/leads/LeadsTexts.h"
#include "ui/shell/reads/BusyBars.h"

#include <QThread>

namespace {

constexpr int nLeadsWaitMs = 20000;
constexpr int nSliceMs = 100;
const QString sRefreshSender = QStringLiteral("TCRMLeadsAutoRefreshThread.Execute");

void LogLeadsRefresh(const QString &sText)
{
    WriteLog(sRefreshSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE, sText);
}

void ExecLeadsRefreshClick()
{
    const QString sClick = QStringLiteral("TCRMLeadsAutoRefreshThread.ExecRefreshClick");
    const bool bDone = guarded(sClick, LOG_TYPE_APP, QStringLiteral("ExecRefreshClick Process."), false, [] {
        // The tab may have been closed during the wait; there is then nothing to refresh and the
        // click counts as done.
        if (LeadsTab *tab = CurrentLeadsTab())
            tab->ListPage()->imgLeadsLeadsListRefreshClick();
        return true;
    });
    if (!bDone)
        WriteLog(sClick, LOG_TYPE_APP, LOG_LEVEL_ERROR, Tr(LeadsTexts::MSG_0034));
}

// The pass; the step is idle again on every way out. A pass that outlives
// its login (the 20-second wait above all) leaves the next login's cycle and
// list alone.
class TCRMLeadsAutoRefreshThread : public QThread
{
public:
    explicit TCRMLeadsAutoRefreshThread(quint64 nLoginIn) : nLogin(nLoginIn) {}

protected:
    void run() override
    {
        TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
        // Asked anew at each use, because the login can change while the pass is counting,
        // requesting or sleeping.
        const auto ours = [this] { return nLogin == LoginGeneration::Current(); };
        const bool bDone = guarded(sRefreshSender, LOG_TYPE_APP, QStringLiteral("Thread Execution."), false, [&] {
            const int nCount = LeadStock::CalculateLeadsStock();
            if (!ours())
                return true;
            leads.nLastCountRequest = nCount;
            if (nCount <= 0) {
                LogLeadsRefresh(QStringLiteral("OK, we do not need to request for new Leads"));
                return true;
            }
            LogLeadsRefresh(QStringLiteral("OK, we need to request ") + QString::number(nCount) + QStringLiteral(" more Lead(s)"));
            leads.tGettingMoreStep = CRM_LEAD_GETTINGMORE_SECONDSTEP;
            const TPauseControl &pause = MyAppControl.MyPauseControl;
            // Only a pause that forbids dialling ends the pass; with bPauseCanDial set the request
            // goes out as usual. The step set just above is put back to idle at the end of run.
            if (pause.tState == PAUSE_PAUSED && !pause.bPauseCanDial) {
                LogLeadsRefresh(QStringLiteral("Abort Request, we are in Pause!"));
                return true;
            }
            // The answer is not used: the wait and the refresh follow whether or not the request
            // succeeded.
            if (ValidateCRM)
                ValidateCRM->RequestMoreLeads(nCount);
            if (!ours())
                return true;
            leads.tGettingMoreStep = CRM_LEAD_GETTINGMORE_THIRDSTEP;
            LogLeadsRefresh(QStringLiteral("Before Sleep(") + QString::number(nLeadsWaitMs) + QStringLiteral(")..."));
            // In slices, so that a closing program or a new login is not held up by the wait.
            const auto keepWaiting = [&] { return MyAppInfo.bIsRunning && !BackgroundThreads::Stopping() && ours(); };
            // At most 200 slices of 100 ms; the condition is tested before each one, so a stop is
            // noticed about 100 ms later at the latest.
            for (int nSlept = 0; nSlept < nLeadsWaitMs && keepWaiting(); nSlept += nSliceMs)
                QThread::msleep(nSliceMs);
            LogLeadsRefresh(QStringLiteral("After Sleep(") + QString::number(nLeadsWaitMs) + QStringLiteral(")..."));
            if (!keepWaiting())
                return true;
            // Has to come before the delivery: the refresh runs on another thread, and a full read
            // that found the cycle still busy would be refused with a tray message.
            leads.tGettingMoreStep = CRM_LEAD_GETTINGMORE_NONE;
            LogLeadsRefresh(QStringLiteral("Now it is time to ExecRefresh"));
            LoginGeneration::Deliver(nLogin, ExecLeadsRefreshClick);
            return true;
        });
        // Outside the guard, so that it also runs after an exception, the pause or a count of 0.
        // When a new login has begun the step belongs to its own cycle and is left as it is.
        if (ours())
            leads.tGettingMoreStep = CRM_LEAD_GETTINGMORE_NONE;
        if (!bDone)
            WriteLog(sRefreshSender, LOG_TYPE_APP, LOG_LEVEL_ERROR, Tr(LeadsTexts::MSG_0034));
    }

private:
    const quint64 nLogin;
};

} // namespace

bool StartLeadsAutoRefresh()
{
    TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    const bool bStarted = guarded(sRefreshSender, LOG_TYPE_APP, QStringLiteral("Thread Execution."), false, [&] {
        // Set before the thread exists, so that full reads are refused from this moment and not
        // only once the thread gets to run.
        leads.tGettingMoreStep = CRM_LEAD_GETTINGMORE_FIRSTSTEP;
        leads.nProgressBarStep = 0;
        StartBusyBar(leads.nProgressBarStep);
        auto *thread = new TCRMLeadsAutoRefreshThread(LoginGeneration::Current());
        thread->setObjectName(QStringLiteral("TCRMLeadsAutoRefreshThread"));
        BackgroundThreads::Start(thread);
        return true;
    });
    // No thread will reset the step in this case, and full reads would stay refused.
    if (!bStarted)
        leads.tGettingMoreStep = CRM_LEAD_GETTINGMORE_NONE;
    return bStarted;
}
