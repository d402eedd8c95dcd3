/*
 * Asks for more leads in the background when the stock calls for it, then refreshes the leads
 * list. StartLeadsAutoRefresh marks the first step, starts the busy bar and launches a
 * low-priority thread. The thread computes how many leads are needed, requests them, waits about
 * 20 seconds and queues a refresh click on the user interface thread. Progress is shared through
 * tGettingMoreStep in MyLeads, which moves from the first to the third step and back to none.
 */
#include "crm/sales/leads/LeadsAutoRefresh.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "crm/ValidateCRM.h"
#include "crm/sales/leads/LeadStock.h"
#include "crm/sales/leads/LeadsListPage.h"
#include "crm/sales/leads/LeadsTab.h"
#include "crm/sales/leads/LeadsTexts.h"
#include "ui/shell/reads/BusyBars.h"

#include <QCoreApplication>
#include <QThread>

namespace {

constexpr int nWaitMs = 20000;
constexpr int nSliceMs = 100;
const QString sSender = QStringLiteral("TCRMLeadsAutoRefreshThread.Execute");

void Log(const QString &sText)
{
    WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE, sText);
}

// Widgets may only be touched from the application's thread, so the call is queued to the
// application object and runs in its event loop. It returns at once, and without an application
// the call is dropped.
void OnUserInterface(std::function<void()> call)
{
    if (auto *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

// Runs on the user interface thread, after the pass has queued it. The tab is looked up only then,
// so a tab closed during the wait just means no refresh.
void ExecRefreshClick()
{
    const QString sClick = QStringLiteral("TCRMLeadsAutoRefreshThread.ExecRefreshClick");
    const bool bDone = guarded(sClick, LOG_TYPE_APP, QStringLiteral("ExecRefreshClick Process."), false, [] {
        if (LeadsTab *tab = CurrentLeadsTab())
            tab->ListPage()->imgLeadsLeadsListRefreshClick();
        return true;
    });
    if (!bDone)
        WriteLog(sClick, LOG_TYPE_APP, LOG_LEVEL_ERROR, Tr(LeadsTexts::MSG_0034));
}

// The pass; the step is idle again on every way out.
class TCRMLeadsAutoRefreshThread : public QThread
{
protected:
    void run() override
    {
        TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
        const bool bDone = guarded(sSender, LOG_TYPE_APP, QStringLiteral("Thread Execution."), false, [&] {
            const int nCount = LeadStock::CalculateLeadsStock();
            // Stored before the test, so a count of 0 or less is recorded as well.
            leads.nLastCountRequest = nCount;
            if (nCount <= 0) {
                Log(QStringLiteral("OK, we do not need to request for new Leads"));
                return true;
            }
            Log(QStringLiteral("OK, we need to request ") + QString::number(nCount) + QStringLiteral(" more Lead(s)"));
            leads.tGettingMoreStep = CRM_LEAD_GETTINGMORE_SECONDSTEP;
            const TPauseControl &pause = MyAppControl.MyPauseControl;
            // Only a pause that forbids dialling stops the request; a pause with bPauseCanDial set
            // lets it go on.
            if (pause.tState == PAUSE_PAUSED && !pause.bPauseCanDial) {
                Log(QStringLiteral("Abort Request, we are in Pause!"));
                return true;
            }
            if (ValidateCRM)
                ValidateCRM->RequestMoreLeads(nCount);
            leads.tGettingMoreStep = CRM_LEAD_GETTINGMORE_THIRDSTEP;
            Log(QStringLiteral("Before Sleep(") + QString::number(nWaitMs) + QStringLiteral(")..."));
            // In slices, so that a closing program is not held up by the wait.
            for (int nSlept = 0; nSlept < nWaitMs && MyAppInfo.bIsRunning; nSlept += nSliceMs)
                QThread::msleep(nSliceMs);
            Log(QStringLiteral("After Sleep(") + QString::number(nWaitMs) + QStringLiteral(")..."));
            // No refresh is queued once the program is closing.
            if (!MyAppInfo.bIsRunning)
                return true;
            // Set before the click is queued, so the refresh already finds the step idle.
            leads.tGettingMoreStep = CRM_LEAD_GETTINGMORE_NONE;
            Log(QStringLiteral("Now it is time to ExecRefresh"));
            OnUserInterface(ExecRefreshClick);
            return true;
        });
        leads.tGettingMoreStep = CRM_LEAD_GETTINGMORE_NONE;
        if (!bDone)
            WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_ERROR, Tr(LeadsTexts::MSG_0034));
    }
};

} // namespace

bool StartLeadsAutoRefresh()
{
    TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    const bool bStarted = guarded(sSender, LOG_TYPE_APP, QStringLiteral("Thread Execution."), false, [&] {
        // Set before the thread starts; set afterwards, it could overwrite a step the thread had
        // already reached.
        leads.tGettingMoreStep = CRM_LEAD_GETTINGMORE_FIRSTSTEP;
        leads.nProgressBarStep = 0;
        StartBusyBar(leads.nProgressBarStep);
        auto *thread = new TCRMLeadsAutoRefreshThread;
        thread->setObjectName(QStringLiteral("TCRMLeadsAutoRefreshThread"));
        // Nobody keeps the pointer: the thread object deletes itself once run has ended.
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start(QThread::LowestPriority);
        return true;
    });
    // If the start failed, run never gets to reset the step, so it is done here.
    if (!bStarted)
        leads.tGettingMoreStep = CRM_LEAD_GETTINGMORE_NONE;
    return bStarted;
}
