#include "core/util/Util.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"

bool TUtil::GetSIPMsgNOTIFY(const QString &sMsg)
{
    static int nSeq = 0;
    int nRefused = 0;
    if (MySIPMsgNotifyFifo.Push(TSIPDataInfo{sMsg, ++nSeq}, nRefused))
        return true;
    WriteLog(QStringLiteral("TUtil.GetSIPMsgNOTIFY"), LOG_TYPE_SIP, LOG_LEVEL_VERBOSE,
             QStringLiteral("FIFO FULL (SIPMsgNOTIFY) - %1").arg(nRefused));
    return false;
}
