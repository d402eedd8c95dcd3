/*
 * Runs one executor for a controller method and reduces its integer code to success or failure.
 * CallStatement logs before and after the executor, hands the code back, and for a failing code
 * composes one text that goes to the log and then through Notify to the channel the call chose.
 */
#include "config/statements/ControllerStatementCall.h"
#include "config/statements/WaitCursor.h"

#include "core/db/BackgroundWriteNotice.h"
#include "core/log/AppMessage.h"
#include "core/util/Guard.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/util/Util.h"
#include "core/records/Variables.h"
#include "platform/ui/notices/Notifier.h"


namespace {

// A balloon of five seconds stays up six.
constexpr int nTrayTimeoutMs = 6000;

void Notify(FailureNotice tNotice, const QString &sText)
{
    switch (tNotice) {
    case FailureNotice::LogOnly: break;
    case FailureNotice::MessageBox: ShowAppMessage(MSG_KIND_ERROR, sText); break;
    case FailureNotice::TrayBalloon:
        Notifier::Instance().ShowTrayMessage(Notifier::TrayKind::Error,
                                             TextIn(untTranslate::PROGRAM_TITLE, nLanguage), sText, nTrayTimeoutMs);
        break;
    case FailureNotice::ComposedMessage: TUtil::AddComposedMessage(sText); break;
    }
}

} // namespace

bool CallStatement(const ControllerStatement &call, const std::function<int()> &executor, int *pnCode)
{
    const QString sSender = QStringLiteral("TValidate.") + call.sMethod;
    return guarded<bool>(sSender, LOG_TYPE_VALIDATE, duringProcess(call.sMethod), false, [&] {
        const auto log = [&](int nLevel, const QString &sText) {
            WriteLog(sSender, LOG_TYPE_VALIDATE, nLevel, sText);
        };
        // The executor is not called at all, and the code is set to 0 so that a caller checking
        // pnCode also sees success.
        if (call.bCallRecord && MyAppControl.MyTelephonyInfo.bInNoCDR) {
            log(LOG_LEVEL_INTENSIVE, QStringLiteral("Function avoided, NoCRM is enabled!"));
            if (pnCode)
                *pnCode = 0;
            return true;
        }
        const QString sMessage = call.pMessage ? TextIn(*call.pMessage, nLanguage) : QString();
        int nCode = 0;
        {
            // The cursor and the notice scope end with this block, before Notify can open a
            // message box.
            const WaitCursor cursor;
            log(LOG_LEVEL_VERBOSE, QStringLiteral("Before calling ") + call.sExecutor + QStringLiteral(" process."));
            // A write handed to a statement thread reports its failure later, with this message.
            const BackgroundWriteNoticeScope notice({sSender, sMessage});
            nCode = executor();
            log(LOG_LEVEL_VERBOSE, QStringLiteral("After calling ") + call.sExecutor +
                                       QStringLiteral(" process. (Returned: ") + QString::number(nCode) +
                                       QLatin1Char(')'));
        }
        // Written before the code is judged, so the caller also gets it when the result is false.
        if (pnCode)
            *pnCode = nCode;
        switch (nCode) {
        case 0: log(LOG_LEVEL_VERBOSE, QStringLiteral("Success returned.")); return true;
        // Returns false without notifying anyone; only pnCode tells an empty read from a failed
        // one.
        case -3:
            if (call.bRead)
                log(LOG_LEVEL_VERBOSE, QStringLiteral("No fields found."));
            return false;
        default: {
            // The code follows without a separator: a message ending in "Error: " and code -2 give
            // "Error: -2".
            const QString sFailure = sMessage + QString::number(nCode);
            log(LOG_LEVEL_WARNING, sFailure);
            Notify(call.tNotice, sFailure);
            return false;
        }
        }
    });
}
