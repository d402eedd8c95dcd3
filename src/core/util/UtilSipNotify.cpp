/*
 * Stores a SIP NOTIFY text in the shared MySIPMsgNotifyFifo ring and succeeds only when Store
 * returns -1; a result of zero or more is logged.
 */
#include "core/util/Util.h"

#include "core/log/Logger.h"
#include "core/records/SipNotifyRing.h"
#include "core/records/Variables.h"

bool TUtil::GetSIPMsgNOTIFY(const QString &sMsg)
{
    const int nRefused = SipNotifyRing::Store(MySIPMsgNotifyFifo, sMsg);
    if (nRefused >= 0)
        WriteLog(QStringLiteral("TUtil.GetSIPMsgNOTIFY"), LOG_TYPE_SIP, LOG_LEVEL_VERBOSE,
                 QStringLiteral("FIFO FULL (SIPMsgNOTIFY) - %1").arg(nRefused));
    return nRefused == -1;
}
