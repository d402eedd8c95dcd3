// Blind, attended and swapped transfers: the line work of the SIP host.

#include "telephony/host/Vax.h"

#include "core/records/Variables.h"
#include "telephony/host/VaxGuard.h"
#include "telephony/calls/ValidateTelephony.h"

namespace {

QString NumberAtProxy(const QString &sNumber)
{
    return QStringLiteral("sip:") + sNumber + QStringLiteral("@") + MyLoginConf.sSipProxyCurrent;
}

} // namespace

bool TVax::BlindTransfer(int nLineNumber, const QString &sNumber)
{
    return VaxGuard::Run(QStringLiteral("BlindTransfer"), [&] {
        // The Refer-To carries a whole address at the PBX in use.
        if (!VaxSIP->transferCall(nLineNumber, NumberAtProxy(sNumber))) {
            VaxGetErrorMessages(false);
            return false;
        }
        // The target may ring for a while before it answers or refuses: the
        // outcome comes as an event (VaxSIPSuccessToTransfer,
        // VaxSIPFailToTransfer) or the line ends first.
        bAwaitingBlindTransfer = nLineNumber == 0;
        return true;
    });
}

bool TVax::DialAttendedOrSwappedTransfer(int nLineNumber, const QString &sNumber)
{
    return VaxGuard::Run(QStringLiteral("DialAttendedOrSwappedTransfer"), [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        const int nConsultationLine = nLineNumber + 1;
        tel.MyTransferCallInfo.nLineNumber = nConsultationLine;
        if (!OpenLines(nConsultationLine, nConsultationLine))
            return false;
        VaxSIP->holdLine(nLineNumber);
        ValidateTelephony->ValidateAudioDevices(MyConfigInfo.sAudioDeviceIn, MyConfigInfo.sAudioDeviceOut,
                                                MyConfigInfo.sAudioDeviceRing);
        if (!VaxSIP->connectCall(nConsultationLine, NumberAtProxy(sNumber), CallAudioDeviceIn(tel.nAudioDeviceIn),
                                 CallAudioDeviceOut(tel.nAudioDeviceOut))) {
            VaxGetErrorMessages(false);
            VaxSIP->unholdLine(nLineNumber);
            return false;
        }
        tel.MyTransferCallInfo.tTransferState = TRANSFER_DIALING;
        ValidateTelephony->SetAttendedOrSwappedTransferState(0);
        return true;
    });
}

bool TVax::JoinAttendedOrSwappedTransfer(int nLineNumberA, int nLineNumberC)
{
    return VaxGuard::Run(QStringLiteral("JoinAttendedOrSwappedTransfer"), [&] {
        // One REFER at a time: its outcome is awaited.
        if (nJoiningLine >= 0)
            return true;
        // The caller is handed to the consulted party, who replaces the agent;
        // a refusal is cancelled once, by the controller.
        if (!VaxSIP->transferLineToLine(nLineNumberA, nLineNumberC)) {
            VaxGetErrorMessages(false);
            return false;
        }
        // A REFER sent is not a transfer done: the caller may still fail to
        // reach the consulted party (VaxSIPSuccessToTransfer, VaxSIPFailToTransfer).
        nJoiningLine = nLineNumberC;
        return true;
    });
}

bool TVax::CancelAttendedOrSwappedTransfer(int nLineNumber)
{
    return VaxGuard::Run(QStringLiteral("CancelAttendedOrSwappedTransfer"), [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        // A join's REFER still out has no say once the consultation is cancelled.
        nJoiningLine = -1;
        if (VaxSIP->disconnectCall(nLineNumber) && MyAppControl.MyNotifications.bFonePlayHangupBeep)
            PlayLibSound(tel.nAudioDeviceOut, MyConfigInfo.sBeepHangUpFileName);
        // Line 0 goes back as the agent left it.
        if (tel.bInHold)
            VaxSIP->holdLine(0);
        else
            VaxSIP->unholdLine(0);
        VaxSIP->closeLine(nLineNumber);
        if (nLineNumber >= 0 && nLineNumber < static_cast<int>(tel.vLinesOpen.size()))
            tel.vLinesOpen[static_cast<size_t>(nLineNumber)] = false;
        return true;
    });
}

bool TVax::SwapLinesSwappedTransfer(TSwappedTransferLineType_OPT tType, int nLineNumberA, int nLineNumberC)
{
    return VaxGuard::Run(QStringLiteral("SwapLinesSwappedTransfer"), [&] {
        bool bDone = false;
        switch (tType) {
        case SWAPPED_LINE_1:
            bDone = VaxSIP->unholdLine(nLineNumberA) && VaxSIP->holdLine(nLineNumberC);
            break;
        case SWAPPED_LINE_2:
            bDone = VaxSIP->holdLine(nLineNumberA) && VaxSIP->unholdLine(nLineNumberC);
            break;
        case SWAPPED_LINE_BOTH:
            // The three talk through the local mix: two lines merely taken off
            // hold would each hear only the agent.
            bDone = VaxSIP->unholdLine(nLineNumberA) && VaxSIP->unholdLine(nLineNumberC)
                    && VaxSIP->joinLines(nLineNumberA, nLineNumberC);
            break;
        }
        // The agent's option goes back when a line could not follow it.
        if (!bDone)
            VaxGetErrorMessages(false);
        return bDone;
    });
}
