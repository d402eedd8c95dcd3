// The queue counters the main timer asks the web server for, and what their
// answer changes on screen.
#include "core/validate/Validate.h"

#include "core/log/Logger.h"
#include "core/records/ConfigLists.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "core/util/BackgroundThreads.h"
#include "core/util/Guard.h"
#include "login/webservices/ExecGetGenericInfoWSThread.h"
#include "login/agentday/SelfManagementNotice.h"
#include "core/records/Translate.h"

#include <QPointer>

#include <utility>

namespace {

// The request still waiting for its answer; it deletes itself once finished.
QPointer<TExecGetGenericInfoWSThread> runningRequest;

TSelfManagementNotice selfManagementNotice;

} // namespace

void SetSelfManagementNotice(TSelfManagementNotice notice)
{
    selfManagementNotice = std::move(notice);
}

bool TValidate::StartGetGenericInfoWS()
{
    const QString sMethod = QStringLiteral("StartGetGenericInfoWS");
    const QString sSender = QStringLiteral("TValidate.") + sMethod;
    return guarded(sSender, LOG_TYPE_APP, duringProcess(sMethod), false, [&] {
        // A slow server must not gather requests: one at a time, within a
        // login; an earlier login's request does not hold up the new one's.
        if (runningRequest && !runningRequest->isFinished() && runningRequest->nLogin == LoginGeneration::Current()) {
            WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_VERBOSE,
                     QStringLiteral("The previous request for the queue counters is still running: skipped."));
            return false;
        }
        auto *thread = new TExecGetGenericInfoWSThread;
        thread->sThreadParamURLAddr = MyLoginConf.sMasterWebProtocol + QStringLiteral("://") +
                                      MyLoginConf.sMasterWebAddr + QLatin1Char(':') +
                                      QString::number(MyLoginConf.nMasterWebPort);
        thread->sThreadParamAgentID = MyLoginConf.sAgenteCod;
        thread->sThreadParamQueueID = MyFilaChamadasAtivas.sFilaIn;
        runningRequest = thread;
        BackgroundThreads::Start(thread);
        return true;
    });
}

bool TExecGetGenericInfoWSThread::ApplyGenericInfo(int nTotalEsperas, int nTotalAbandonadas, int nTotalRNA)
{
    try {
        if (MyLoginConf.bFoneExibirClientesEspera && (nTotalEsperas != MyQueueWaitingInfo.nWaitingCalls ||
                                                      nTotalAbandonadas != MyQueueWaitingInfo.nAbandonedCalls)) {
            MyQueueWaitingInfo.nWaitingCalls = nTotalEsperas;
            MyQueueWaitingInfo.nAbandonedCalls = nTotalAbandonadas;
            TValidate::VerificaEsperaInfo();
        }
        TCallHistoryRNA &rna = MyAppControl.MyHistoryInfo.MyRNAHistory;
        if (nTotalRNA > rna.nLastCounter) {
            rna.nLastCounter = nTotalRNA;
            if (selfManagementNotice)
                selfManagementNotice(true, true);
        }
        return true;
    } catch (const std::exception &) {
        WriteLog(QStringLiteral("TExecGetGenericInfoWSThread.Execute"), LOG_TYPE_APP, LOG_LEVEL_ERROR,
                 Tr(untTranslate::MSG_1029));
        return false;
    }
}
