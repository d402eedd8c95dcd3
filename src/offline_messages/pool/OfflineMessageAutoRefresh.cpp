/*
 * Runs one refresh cycle of the message stock on a thread of its own.
 * StartOfflineMessageAutoRefresh marks the first step and starts the thread, which counts the
 * shortfall, sends the request, waits, and then hands the list refresh back to the controller
 * through DeliverToOfflineDay. The step in MyOfflineMessageInfo follows the cycle and returns to
 * NONE at the end. The login and generation captured at the start accompany each delivery, so it
 * stays tied to the session that began the cycle.
 */
#include "offline_messages/pool/OfflineMessageAutoRefresh.h"

#include "core/log/Logger.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/machine/IniFile.h"
#include "offline_messages/lists/ListView.h"
#include "offline_messages/pool/PoolTexts.h"
#include "core/util/BackgroundThreads.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "ui/shell/reads/BusyBars.h"

#include <QThread>

#include <algorithm>

namespace {

// Upper bound on how long one sleep delays noticing that the program is closing.
constexpr int nSliceMs = 100;
const QString sRefreshSender = QStringLiteral("TOfflineMessageAutoRefreshThread.Execute");

void Log(const QString &sText)
{
    WriteLog(sRefreshSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE, sText);
}

// The refresh button, pressed for the cycle of the login that started it.
void ExecRefreshClick(TValidateOfflineMessage &controller)
{
    const QString sClick = QStringLiteral("TOfflineMessageAutoRefreshThread.ExecRefreshClick");
    const bool bDone = guarded(sClick, LOG_TYPE_APP, QStringLiteral("ExecRefreshClick Process."), false, [&] {
        // With no list view open, default filters are used and the lists are still read.
        const OfflineMessageListView *view = CurrentOfflineMessageListView();
        const TOfflineMessageFilters f = view ? view->Filters() : TOfflineMessageFilters{};
        // In and Out are read with the same filter flags, both from the first step.
        controller.OfflineMessageListIn(false, f.bAttachment, f.bImportant, f.bNewMessage, f.bUnhandled,
                                        OFFLINEMESSAGE_READ_FIRSTSTEP);
        controller.OfflineMessageListOut(false, f.bAttachment, f.bImportant, f.bNewMessage, f.bUnhandled,
                                         OFFLINEMESSAGE_READ_FIRSTSTEP);
        return true;
    });
    // Reached only when one of the two reads threw, since the body otherwise returns true.
    if (!bDone)
        WriteLog(sClick, LOG_TYPE_APP, LOG_LEVEL_ERROR, TextIn(untOfflineMessagePoolTexts::MSG_0032, nLanguage));
}

// Waits in slices, so that a closing program is not held up; false when it closes meanwhile.
bool WaitForAssignment(int nWaitMs)
{
    // A wait of 20000 ms makes 200 sleeps of 100 ms, with the stop conditions tested before each.
    // A wait of 0 skips the loop.
    for (int nSlept = 0; nSlept < nWaitMs; nSlept += nSliceMs) {
        if (!MyAppInfo.bIsRunning || BackgroundThreads::Stopping())
            return false;
        QThread::msleep(nSliceMs);
    }
    // Tested once more because the program may have begun closing during the last slice, or the
    // loop may not have run at all.
    return MyAppInfo.bIsRunning && !BackgroundThreads::Stopping();
}

// One cycle; the step is idle again on every way out.
class TOfflineMessageAutoRefreshThread : public QThread
{
public:
    // The constructor runs on the thread that starts the cycle, so the login is captured there and
    // not later, when run() begins and another login could be current.
    TOfflineMessageAutoRefreshThread(quint64 nGenerationIn, int nWaitMsIn)
        : nLogin(LoginGeneration::Current()), nGeneration(nGenerationIn), nWaitMs(nWaitMsIn)
    {
    }

protected:
    void run() override
    {
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        const bool bDone = guarded(sRefreshSender, LOG_TYPE_APP, QStringLiteral("Thread Execution."), false, [&] {
            TValidateOfflineMessage *controller = ValidateOfflineMessage;
            if (!controller)
                return true;
            // Negative means the stock is complete and ends the cycle; 0 and above go on to the
            // request.
            const int nCount = controller->CalculateOfflineMessageStock();
            // The count is kept by the user-interface thread, which also reads it.
            DeliverToOfflineDay(nLogin, nGeneration, [nCount](TValidateOfflineMessage &) {
                MyAppControl.MyOfflineMessageInfo.nLastCountRequest = nCount;
            });
            if (nCount < 0) {
                Log(QStringLiteral("OK, we do not need to request for new Offline Messages"));
                return true;
            }
            Log(QStringLiteral("OK, we need to request ") + QString::number(nCount) + QStringLiteral(" more Offline Message(s)"));
            // Set before the pause check, so a cycle aborted by a pause relies on the reset after
            // the guarded block.
            info.tGettingMoreStep = OFFLINEMESSAGE_GETTINGMORE_SECONDSTEP;
            const TPauseControl &pause = MyAppControl.MyPauseControl;
            // A pause stops the request only when it does not allow dialling; with bPauseCanDial
            // set the cycle goes on.
            if (pause.tState == PAUSE_PAUSED && !pause.bPauseCanDial) {
                Log(QStringLiteral("Abort Request, we are in Pause!"));
                return true;
            }
            // A count of 0 (no stock set, or a count that failed) is asked for too:
            // what the pool does with it is the platform's, and the lists wait for it.
            controller->RequestMoreOfflineMessages(nCount);
            info.tGettingMoreStep = OFFLINEMESSAGE_GETTINGMORE_THIRDSTEP;
            Log(QStringLiteral("Before Sleep(") + QString::number(nWaitMs) + QStringLiteral(")..."));
            const bool bWaited = WaitForAssignment(nWaitMs);
            Log(QStringLiteral("After Sleep(") + QString::number(nWaitMs) + QStringLiteral(")..."));
            // Closing during the wait is a normal end, so it returns true and no error is logged.
            if (!bWaited)
                return true;
            // Cleared before the refresh is handed over, because the delivered click can run while
            // this thread is still finishing and would otherwise meet the third step.
            info.tGettingMoreStep = OFFLINEMESSAGE_GETTINGMORE_NONE;
            Log(QStringLiteral("Now it is time to ExecRefresh"));
            DeliverToOfflineDay(nLogin, nGeneration, ExecRefreshClick);
            return true;
        });
        // Outside the guarded block, so that early returns and exceptions pass through here too.
        info.tGettingMoreStep = OFFLINEMESSAGE_GETTINGMORE_NONE;
        if (!bDone)
            WriteLog(sRefreshSender, LOG_TYPE_APP, LOG_LEVEL_ERROR, TextIn(untOfflineMessagePoolTexts::MSG_0032, nLanguage));
    }

private:
    quint64 nLogin;
    quint64 nGeneration;
    int nWaitMs;
};

} // namespace

int OfflineMessageAssignWaitMs()
{
    const int nSeconds = IniFile(MyAppInfo.sAppFilePath + QStringLiteral("Lib/Config.ini"))
                             .readInteger(QStringLiteral("OTHER_OPTIONS"), QStringLiteral("OFFLINEMESSAGE_ASSIGN_WAIT_SEC"), 20);
    // Clamped before the conversion, so the product cannot overflow an int: 500 gives 300000 ms,
    // -5 gives 0 and the default of 20 gives 20000.
    return std::clamp(nSeconds, 0, 300) * 1000;
}

bool StartOfflineMessageAutoRefresh()
{
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    const bool bStarted = guarded(sRefreshSender, LOG_TYPE_APP, QStringLiteral("Thread Execution."), false, [&] {
        if (!ValidateOfflineMessage)
            return false;
        // Set before the thread exists; set afterwards, it could overwrite a step the running
        // cycle had already reached.
        info.tGettingMoreStep = OFFLINEMESSAGE_GETTINGMORE_FIRSTSTEP;
        info.nProgressBarStep = 0;
        StartBusyBar(info.nProgressBarStep);
        auto *thread = new TOfflineMessageAutoRefreshThread(ValidateOfflineMessage->Generation(),
                                                            OfflineMessageAssignWaitMs());
        thread->setObjectName(QStringLiteral("TOfflineMessageAutoRefreshThread"));
        // The cycle calls the controller: the controller waits for it before it goes.
        BackgroundThreads::Start(thread);
        return true;
    });
    // No thread will reset the step in this case, so it is done here, both for a missing
    // controller and for an exception.
    if (!bStarted)
        info.tGettingMoreStep = OFFLINEMESSAGE_GETTINGMORE_NONE;
    return bStarted;
}
