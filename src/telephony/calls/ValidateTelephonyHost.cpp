// The telephony controller's side of the SIP host: starting and stopping it,
// devices, volumes, the PBX checks and the end of a consultation.

#include "telephony/calls/ValidateTelephony.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "platform/audio/AudioPlayer.h"
#include "telephony/customer/CustomerInfoRead.h"
#include "telephony/calls/PbxAddresses.h"
#include "telephony/calls/ValidateTelephonyGuard.h"
#include "telephony/host/Vax.h"
#include "telephony/transfers/TransferKinds.h"

// Answers true even when EnableSIP answers false; a failed start shows through STATE_OFFLINE,
// which EnableSIP sets, and not through this result.
bool TValidateTelephony::VerifySIPConf()
{
    return ValidateTelephonyGuard("VerifySIPConf", [&] {
        EnableSIP();
        return true;
    });
}

bool TValidateTelephony::EnableSIP()
{
    return ValidateTelephonyGuard("EnableSIP", [&] {
        // Refreshed before the host starts, because ValidateFromURI and ValidateOrigin compare
        // callers with these addresses.
        PbxAddresses::Refresh();
        const bool bResult = Vax->EnableSIP(1);
        if (!bResult) {
            // Set before SetState, which reads tSIPState to choose the look and the record; with
            // STATE_OFFLINE it also blocks the dial pad.
            MyAppControl.MyTelephonyInfo.tSIPState = STATE_OFFLINE;
            SetState(false, false, false);
        }
        return bResult;
    });
}

bool TValidateTelephony::DisableSIP()
{
    return ValidateTelephonyGuard("DisableSIP", [&] { return Vax->DisableSIP(); });
}

bool TValidateTelephony::RegisterToProxy()
{
    return ValidateTelephonyGuard("RegisterToProxy", [&] { return Vax->RegisterToProxy(); });
}

bool TValidateTelephony::UnRegisterToProxy()
{
    return ValidateTelephonyGuard("UnRegisterToProxy", [&] { return Vax->UnRegisterToProxy(); });
}

// Turns the three configured device names into host ids and keeps them in tel. All three are
// stored even if one is not found, so the caller can see from the -1 which one failed; the result
// is true only when all are usable. The ring device is looked up among the outputs.
bool TValidateTelephony::ValidateAudioDevices(const QString &sAudioDeviceIn, const QString &sAudioDeviceOut,
                                              const QString &sAudioDeviceRing)
{
    return ValidateTelephonyGuard("ValidateAudioDevices", [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        // An id is valid from 0 to one below the total. With 3 outputs, id 2 stays 2, while 3 or a
        // negative id becomes -1.
        const auto below = [](int nId, int nTotal) { return nId >= 0 && nId < nTotal ? nId : -1; };
        // Comes first, so that the names, totals and ids read below belong to the same fresh
        // device list.
        Vax->ReloadAudioDevices();
        Vax->GetListAudioDeviceOut(tel.vAudioDeviceOutNames);
        const int nInputs = Vax->GetAudioInDeviceTotal();
        const int nOutputs = Vax->GetAudioOutDeviceTotal();
        tel.nAudioDeviceIn = below(Vax->GetIDAudioDeviceIn(sAudioDeviceIn), nInputs);
        tel.nAudioDeviceOut = below(Vax->GetIDAudioDeviceOut(sAudioDeviceOut), nOutputs);
        tel.nAudioDeviceRing = below(Vax->GetIDAudioDeviceOut(sAudioDeviceRing), nOutputs);
        return tel.nAudioDeviceIn >= 0 && tel.nAudioDeviceOut >= 0 && tel.nAudioDeviceRing >= 0;
    });
}

// Tells whether a SIP From header names the PBX. For "<sip:200@host:5060>;tag=7" the steps leave
// "200@host:5060>;tag=7", then "200@host:5060", then "host:5060", which HostOf reduces for the
// comparison. Each step is traced at the intensive log level.
bool TValidateTelephony::ValidateFromURI(const QString &sFromURI)
{
    return ValidateTelephonyGuard("ValidateFromURI", [&] {
        const auto trace = [](const QString &sLine) {
            WriteLog(QStringLiteral("TValidateTelephony.ValidateFromURI"), LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
                     sLine);
        };
        trace(QStringLiteral("sFromURI: ") + sFromURI);
        // "<sip:user@host:port>;tag=..." or the bare "sip:user@host:port".
        const qsizetype nScheme = sFromURI.indexOf(QStringLiteral("sip:"), 0, Qt::CaseInsensitive);
        // A header with no "sip:" in it is refused. That includes "sips:" addresses, where an s
        // stands before the colon.
        if (nScheme < 0)
            return false;
        // 4 is the length of "sip:"; a display name before the scheme is dropped with it.
        QString sRest = sFromURI.mid(nScheme + 4);
        trace(QStringLiteral("sParseStep1: ") + sRest);
        // Cutting at '>' and then at ';' covers both forms: the bracketed one ends at '>', the
        // bare one at its first parameter, and text with neither sign passes whole.
        sRest = sRest.section(u'>', 0, 0).section(u';', 0, 0);
        // Without a user part there is no host to compare.
        sRest = sRest.contains(u'@') ? sRest.section(u'@', -1) : QString();
        trace(QStringLiteral("sParseStep2: ") + sRest);
        const QString sHost = PbxAddresses::HostOf(sRest);
        trace(QStringLiteral("sParseStep3 ") + sHost);
        trace(QStringLiteral("sFromReceived: (") + sHost + QStringLiteral("), MyLoginConf.sSipProxyMaster: (")
              + MyLoginConf.sSipProxyMaster + QStringLiteral("), MyLoginConf.sSipProxySlave: (")
              + MyLoginConf.sSipProxySlave + u')');
        return PbxAddresses::IsThePBX(sHost);
    });
}

// Takes a bare peer, not a SIP header: only outer blanks are removed, and neither scheme nor user
// part is cut off.
bool TValidateTelephony::ValidateOrigin(const QString &sPeer)
{
    return ValidateTelephonyGuard("ValidateOrigin", [&] { return PbxAddresses::IsThePBX(sPeer.trimmed()); });
}

// Clears what belongs to one call; the line, registration, switches, devices,
// volumes and the transfer in progress stay as they are.
bool TValidateTelephony::ResetCallVariables()
{
    return ValidateTelephonyGuard("ResetCallVariables", [&] {
        TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
        tel.bInChanSpy = false;
        tel.bInNoCDR = false;
        tel.nErrorCount = 0;
        tel.tClassificationStartTime = 0;
        // -1 stands for no classification chosen.
        tel.nClassificationID = -1;
        tel.nClassificationSubID = -1;

        tel.sNumber.clear();
        tel.MyIncomingCallInfo = TIncomingCallInfo{};
        tel.MyOutgoingCallInfo = TOutgoingCallInfo{};

        tel.bCallClassificationParametersSet = false;
        // Only counts up here and is not put back with the other fields, so work that spans a wait
        // can tell from a changed count that the call was reset in between.
        ++tel.nCallsReset;
        tel.sCallClassificationCustomFormID.clear();
        tel.sIntegratorLastResult.clear();
        tel.tCallDirection = CALL_NONE;
        tel.bIsInternal = false;
        tel.bIsService = false;
        // Overwrites what HangUp stored, so whoever needs to know who ended the call must read it
        // before the reset.
        tel.tCallDisconnectedBy = BY_SYSTEM;

        // A pending consultation start lives outside tel. Left alone, it would run on and be added
        // to the next call's hold time.
        ForgetConsultationHold();
        for (double *tTime : {&tel.tHoldStartTime, &tel.tHoldEndTime, &tel.tHoldTotalTime, &tel.tHoldStartStepTime,
                              &tel.tMuteStartTime, &tel.tMuteEndTime, &tel.tMuteTotalTime, &tel.tMuteStartStepTime})
            *tTime = 0;

        tel.bManualSearch = false;
        tel.sLeadID.clear();
        tel.sLeadPhoneID.clear();
        tel.sMailingID.clear();

        // Only the destination and the swapped index are cleared. Replacing the whole structure
        // would also lose nLineNumber and tTransferState, which a transfer in progress still
        // needs.
        ForgetTransferDestination(tel.MyTransferCallInfo);
        tel.MyTransferCallInfo.nTransferSwappedIndex = -1;

        tel.MyPCICallInfo = TPCICallInfo{};
        tel.MyTelephonyLeadsPhoneList = TGenericLeadsPhoneList{};
        tel.MyClickToCallLeadsInfo.bIsInSelectLead = false;
        tel.MyClickToCallLeadsInfo.nTotalLeads = 0;
        tel.MyClickToCallLeadsInfo.vTempLeads.clear();

        // The screen pop keeps its entries, emptied; a read still running for
        // the ended call brings nothing back.
        CustomerInfoRead::Supersede();
        TTelephonyCustomerInfo &customer = tel.MyTelephonyCustomerInfo;
        for (QString &sValue : customer.vInfo)
            sValue.clear();
        // nTotal goes to 0 while vInfo keeps its length, so after a reset the two no longer agree
        // and nTotal is the one that tells there is no customer.
        customer.nTotal = 0;
        return true;
    });
}

// In STATE_NONE this answers true without touching the host, so a volume set that early is neither
// sent nor stored here. The speaker and DTMF volumes below behave the same way.
bool TValidateTelephony::SetMicVol(int nVolume)
{
    return ValidateTelephonyGuard("SetMicVol", [&] {
        return MyAppControl.MyTelephonyInfo.tSIPState == STATE_NONE || Vax->SetMicVol(0, nVolume);
    });
}

bool TValidateTelephony::SetSpkVol(int nVolume)
{
    return ValidateTelephonyGuard("SetSpkVol", [&] {
        return MyAppControl.MyTelephonyInfo.tSIPState == STATE_NONE || Vax->SetSpkVol(0, nVolume);
    });
}

bool TValidateTelephony::SetDTMFVol(int nVolume)
{
    return ValidateTelephonyGuard("SetDTMFVol", [&] {
        return MyAppControl.MyTelephonyInfo.tSIPState == STATE_NONE || Vax->SetDTMFVol(0, nVolume);
    });
}

// Keeps both the slider position and the volume derived from it: position 7 gives nRingVol 70.
// SetRingMute reads nRingVol when it unmutes, so it must be stored even while the ring is muted.
bool TValidateTelephony::SetRingVol(int nVolume)
{
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    tel.nRingVolPosition = nVolume;
    tel.nRingVol = nVolume * 10;
    // A muted ring stays silent; unmuting brings the new volume.
    if (!tel.bInRingMute)
        AudioPlayer::SetVolume(tel.nRingVol);
    return true;
}

bool TValidateTelephony::CancelAttendedOrSwappedTransfer(bool bUpdateDB, const QString &sByUser)
{
    return ValidateTelephonyGuard("CancelAttendedOrSwappedTransfer", [&] {
        TTransferCallInfo &transfer = MyAppControl.MyTelephonyInfo.MyTransferCallInfo;
        // The database update comes before ForgetTransferDestination, while the destination is
        // still in the transfer data.
        if (bUpdateDB)
            UpdateDBAtCancelAttendedOrSwappedTransfer(sByUser);
        ForgetTransferDestination(transfer);
        // The customer's wait ends with the consultation, and its length goes into the call's hold
        // total.
        EndConsultationHold();
        transfer.tTransferState = TRANSFER_NONE;
        SetAttendedOrSwappedTransferState(0);
        // Needs the transfer's line number, which is why nLineNumber becomes -1 only after this
        // call.
        Vax->CancelAttendedOrSwappedTransfer(transfer.nLineNumber);
        transfer.nLineNumber = -1;
        // Last, so that the state is shown and recorded with the transfer already gone.
        SetState(false, false, false);
        return true;
    });
}
