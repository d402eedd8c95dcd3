/*
 * Starts integration groups as IntegrationGroupRun objects and keeps them all as children of one
 * QObject. That parent is the only register of runs: AbortAll and RunningGroups search its direct
 * children, so no separate list has to be kept in step. IntegratorGroup returns once the run is
 * started, and the run leaves the register by deleting itself when it reports its end.
 * UpdateIntegratorGlobalResult is the way back, storing an answer where its channel expects it.
 */
#include "integrations/ValidateIntegrator.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "integrations/IntegrationGroupRun.h"
#include "integrations/IntegrationTexts.h"
#include "login/agentday/IntegrationHooks.h"

#include <QCoreApplication>
#include <QPointer>

namespace T = untIntegrationRunTexts;

namespace {

// The running groups hang from one owner that lives as long as the application.
QPointer<QObject> runsOwner;

QObject *RunsOwner()
{
    // The QPointer turns null when the application object deletes its children, so later calls see
    // no owner instead of a dangling pointer. With no application object the result is null.
    if (!runsOwner && QCoreApplication::instance()) {
        runsOwner = new QObject(QCoreApplication::instance());
        runsOwner->setObjectName(QStringLiteral("IntegrationRuns"));
    }
    return runsOwner;
}

} // namespace

bool TValidateIntegrator::IntegratorGroup(TIntegrator_OPT tThreadType, TIntegratorWhen_OPT tIntegratorWhen,
                                          int nThreadGenericPos01, int nThreadGenericPos02)
{
    QObject *owner = RunsOwner();
    if (!owner) {
        WriteLog(QStringLiteral("TValidate.IntegratorGroup"), LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR, Tr(T::MSG_1047));
        return false;
    }
    auto *run = new IntegrationGroupRun(tThreadType, tIntegratorWhen, nThreadGenericPos01, nThreadGenericPos02, owner);
    // Set before Start, so a run that ends inside Start is still removed. deleteLater is needed
    // because the callback may be running within the run's own code.
    run->OnFinished = [run] { run->deleteLater(); };
    run->Start();
    return true;
}

void TValidateIntegrator::UpdateIntegratorGlobalResult(TIntegrator_OPT tThreadType, int nGenericPos,
                                                       const QString &sResult)
{
    if (tThreadType == INTEGRATOR_TELEPHONY) {
        MyAppControl.MyTelephonyInfo.sIntegratorLastResult = sResult;
    } else if (tThreadType == INTEGRATOR_CHAT_MESSAGE) {
        const auto &keep = CurrentIntegrationHooks().SetChatLastResult;
        if (keep)
            keep(nGenericPos, sResult);
        else
            WriteLog(QStringLiteral("TValidate.UpdateIntegratorGlobalResult"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
                     QStringLiteral("The chat is not part of this build: its last result is not kept."));
    }
    // Written for every channel, including those whose result is kept nowhere.
    WriteLog(QStringLiteral("TExecIntegratorThread.UpdateGlobalResult"), LOG_TYPE_INTEGRATOR, LOG_LEVEL_INTENSIVE,
             QStringLiteral("tChannelType: ") + QString::number(tThreadType) +
                 QStringLiteral(", sThreadUpdateGlobalResult: ") + sResult);
}

void TValidateIntegrator::AbortAll()
{
    // Tests the pointer directly: calling RunsOwner() here would create an owner just to find it
    // empty.
    if (!runsOwner)
        return;
    for (IntegrationGroupRun *run : runsOwner->findChildren<IntegrationGroupRun *>(Qt::FindDirectChildrenOnly))
        run->Abort();
}

int TValidateIntegrator::RunningGroups()
{
    if (!runsOwner)
        return 0;
    int nRunning = 0;
    // A finished run waits for its deletion; it no longer counts.
    for (IntegrationGroupRun *run : runsOwner->findChildren<IntegrationGroupRun *>(Qt::FindDirectChildrenOnly))
        nRunning += run->IsRunning() ? 1 : 0;
    return nRunning;
}
