// Asking the platform's pool for more messages and withdrawing the request.

#include "core/log/Logger.h"
#include "core/records/ConfigLists.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "offline_messages/pool/OfflineMessageStock.h"
#include "offline_messages/pool/PoolProcedure.h"
#include "offline_messages/pool/PoolTexts.h"
#include "offline_messages/state/ValidateOfflineMessage.h"

namespace {

// Common frame for the pool calls: logs before and after, runs the call and reduces its code to a
// bool. Only 0 is success; on failure the code is appended to the text, so -2 ends the line as
// "ErrCod.: -2".
bool WrappedPoolRequest(const QString &sName, const TTextTriple &failure, const std::function<int()> &call)
{
    const QString sCaller = QStringLiteral("TValidate.") + sName;
    WriteLog(sCaller, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Before calling ") + sName + QStringLiteral(" process."));
    const int nCode = call();
    WriteLog(sCaller, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("After calling ") + sName + QStringLiteral(" process. (Returned: ") + QString::number(nCode) +
                 QLatin1Char(')'));
    if (nCode == 0) {
        WriteLog(sCaller, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Success returned."));
        return true;
    }
    WriteLog(sCaller, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, TextIn(failure, nLanguage) + QString::number(nCode));
    return false;
}

} // namespace

// Returns the number of messages to ask for, -1 when the stock is complete, or 0 when no minimum
// is set, the list could not be copied or the body threw. The refresh cycle sends a request for 0
// as well, so turning one of these zeros into -1 would stop that request.
int TValidateOfflineMessage::CalculateOfflineMessageStock()
{
    const QString sCaller = QStringLiteral("TValidateOfflineMessage.CalculateOfflineMessageStock");
    return guarded<int>(sCaller, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("CalculateOfflineMessageStock")), 0, [&] {
        if (MyLoginConf.nMensageriaEstoqueMin <= 0)
            return 0;
        int nTotal = 0;
        QList<QStringList> vRows;
        TUnidimensionalOfflineMessageDBInfoArray vFlags;
        if (!SetLocalOfflineMessageInVariables(nTotal, vRows, vFlags))
            return 0;
        // With a minimum of 5 and 3 pending rows the need is 2; with 5 or more pending it is -1.
        const int nNeed = OfflineMessageStock::Shortfall(MyLoginConf.nMensageriaEstoqueMin,
                                                         OfflineMessageStock::CountPending(vRows, nTotal));
        // The second text covers both 0 and -1, so the log line alone does not tell them apart.
        WriteLog(sCaller, LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
                 nNeed > 0 ? QStringLiteral("I need ") + QString::number(nNeed) + QStringLiteral(" new Offline Message(s).")
                           : QStringLiteral("I do not need new Offline Messages"));
        return nNeed;
    });
}

// Sends the count unchanged, 0 included. The refresh cycle does not look at the result and waits
// for the assignment either way; a failure shows only in the log.
bool TValidateOfflineMessage::RequestMoreOfflineMessages(int nCountRequest)
{
    return WrappedPoolRequest(QStringLiteral("RequestMoreOfflineMessages"), untOfflineMessagePoolTexts::MSG_3114, [&] {
        // The values are bound by position, so their order here is part of the contract with the
        // procedure.
        return CallPoolProcedure(QStringLiteral("RequestMoreOfflineMessages"), QStringLiteral("Trying to Update."),
                                 QStringLiteral("spMensageriaRequest"),
                        {MyLoginConf.sAgenteCod, nCountRequest, MyLoginConf.nEmpresaCod, MyFilaMensageriaReceptivo.sFilaIn,
                         MyLoginConf.sMensageriaCanalIn});
    });
}

// Takes no count: the request is identified by agent and company code alone.
bool TValidateOfflineMessage::CancelRequestMoreOfflineMessages()
{
    return WrappedPoolRequest(QStringLiteral("CancelRequestMoreOfflineMessages"), untOfflineMessagePoolTexts::MSG_3119, [&] {
        return CallPoolProcedure(QStringLiteral("CancelRequestMoreOfflineMessages"), QStringLiteral("Trying to Update."),
                                 QStringLiteral("spMensageriaCancel"),
                        {MyLoginConf.sAgenteCod, MyLoginConf.nEmpresaCod});
    });
}
