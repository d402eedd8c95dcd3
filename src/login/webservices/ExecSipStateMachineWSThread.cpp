/*
 * Sends one GET carrying the SIP state fields as query values and logs what came back. run() takes
 * the address from RequestUrl(), and nothing is passed on to the rest of the program: the outcome
 * goes to the log alone. The fields must be filled before the thread is started.
 */
#include "login/webservices/ExecSipStateMachineWSThread.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "login/webservices/WebServiceQuery.h"
#include "platform/http/HttpClient.h"

namespace {
// A web hook that does not answer within this is given up; nothing waits for it.
constexpr int nWebhookTimeoutMs = 15000;
} // namespace

QUrl TExecSipStateMachineWSThread::RequestUrl() const
{
    // A query already in the base address is kept and these values are added behind it: "?k=1"
    // becomes "?k=1&sipstate=" and so on.
    return WithQueryValues(QUrl(sThreadBaseURL.trimmed()),
                           {{"sipstate", &sThreadParamSIPState},
                            {"uid", &sThreadParamUID},
                            {"dialstatus", &sThreadParamDialStatus},
                            {"phonenumber", &sThreadParamPhoneNumber},
                            {"requestid", &sThreadParamCoreCtrlID},
                            {"disconnectedby", &sThreadParamDisconnectedBy},
                            {"eventdate", &sThreadParamDateTime}});
}

void TExecSipStateMachineWSThread::run()
{
    const QString sSender = QStringLiteral("TExecSipStateMachineWSThread.Execute");
    guarded(sSender, LOG_TYPE_APP, QStringLiteral("Thread Execution."), false, [&] {
        HttpRequest request;
        request.url = RequestUrl();
        request.nTimeoutMs = nWebhookTimeoutMs;
    request.nTotalTimeoutMs = nWebhookTimeoutMs;
        const HttpResponse response = HttpClient::Get(request);
        // The status number is logged, not judged. The body is cut to 1024 bytes to bound the log
        // line; a UTF-8 character split by the cut shows as a replacement character.
        if (response.bCompleted)
            WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE,
                     QStringLiteral("Answer of WS (") + QString::number(response.nStatus) + QStringLiteral("): ") +
                         QString::fromUtf8(response.body.left(1024)));
        else {
            WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_ERROR, Tr(untTranslate::MSG_1026));
            // The reason may quote the address, and with it the caller's number.
            WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE, QStringLiteral("No answer of WS: ") + response.sError);
        }
        return true;
    });
}

#include "moc_ExecSipStateMachineWSThread.cpp"
