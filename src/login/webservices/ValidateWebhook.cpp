/*
 * Starts a background web hook report for one SIP state change. When the hook is switched on, the
 * call's details are copied as text into a new TExecSipStateMachineWSThread, which is handed to
 * BackgroundThreads, and a summary of what was sent or not sent goes to the log. The caller does
 * not wait for the hook's answer.
 */
#include "core/validate/Validate.h"

#include "core/log/Logger.h"
#include "core/records/ConfigListsIntegrations.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/BackgroundThreads.h"
#include "core/util/Guard.h"
#include "login/webservices/ExecSipStateMachineWSThread.h"
#include "login/login/LoginTexts.h"

#include <QDateTime>

bool TValidate::WSSendSIPSMInformation(int nSIPState, const QString &sUID, const QString &sDialStatus,
                                       int nDisconnectedBy, const QString &sPhoneNumber, const QString &sCoreCtrlID)
{
    const QString sMethod = QStringLiteral("WSSendSIPSMInformation");
    const QString sSender = QStringLiteral("TValidate.") + sMethod;
    return guarded(sSender, LOG_TYPE_APP, duringProcess(sMethod), false, [&] {
        // A hook that is switched off counts as success: there was nothing to send.
        if (!MyLoginConf.bWebhookAct)
            return true;
        auto *thread = new TExecSipStateMachineWSThread;
        thread->sThreadBaseURL = MyWebhookConf.vWebhook[2];
        thread->sThreadParamSIPState = QString::number(nSIPState);
        thread->sThreadParamUID = sUID;
        thread->sThreadParamDialStatus = sDialStatus;
        thread->sThreadParamPhoneNumber = sPhoneNumber;
        thread->sThreadParamCoreCtrlID = sCoreCtrlID;
        thread->sThreadParamDisconnectedBy = QString::number(nDisconnectedBy);
        // Local time without a zone, taken when the report is built and not when the request goes
        // out. MM is the month and mm the minutes.
        thread->sThreadParamDateTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const bool bStarted = BackgroundThreads::Start(thread);

        // The caller's number is written only to the most detailed log level.
        const auto summary = [&](const QString &sShownNumber) {
            // The number is a parameter, so that both log lines share this text while each decides
            // whether the number is shown.
            return QStringLiteral("sThreadBaseURL::") + thread->sThreadBaseURL +
                   QStringLiteral("; sThreadParamSIPState::") + thread->sThreadParamSIPState +
                   QStringLiteral("; sThreadParamUID::") + thread->sThreadParamUID +
                   QStringLiteral("; sThreadParamDialStatus::") + thread->sThreadParamDialStatus +
                   QStringLiteral("; sThreadParamPhoneNumber::") + sShownNumber +
                   QStringLiteral("; sThreadParamCoreCtrlID::") + thread->sThreadParamCoreCtrlID +
                   QStringLiteral("; sThreadParamDisconnectedBy::") + thread->sThreadParamDisconnectedBy +
                   QStringLiteral("; sThreadParamDateTime::") + thread->sThreadParamDateTime;
        };
        if (!bStarted) {
            WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_ERROR, Tr(untTranslateLogin::MSG_1025));
            WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_WARNING,
                     QStringLiteral("Information Not Sent to WS (") + summary(QStringLiteral("(hidden)")) +
                         QStringLiteral(")."));
            return false;
        }
        // Success means only that the thread was started; whether the hook answered is logged by
        // the thread's own run().
        WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
                 QStringLiteral("Information Sent to WS with Success (") + summary(thread->sThreadParamPhoneNumber) +
                     QStringLiteral(")."));
        return true;
    });
}
