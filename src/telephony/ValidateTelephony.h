#pragma once

#include "login/WorkingDayParts.h"
#include "core/records/Enumerations.h"

#include <QString>

// The telephony controller: every telephony operation of every module goes through it.
class TValidateTelephony
{
public:
    TValidateTelephony();

    // Applies MyAppControl.bInDND to the telephony. Incoming calls read the
    // shared flag themselves; the do-not-disturb image and the idle-time
    // bookkeeping come with the telephony page.
    bool SetDoNotDisturb();

    // The start of the working day: the SIP host (created, not started) and
    // the reader of the server-command ring.
    TSipHostStart CreateSipHost();
    bool StartServerCommandReader();
    // --- The SIP host's side (ValidateTelephonyHost.cpp) ---
    // Starts the host created by CreateSipHost; true whatever the start gave.
    bool VerifySIPConf();
    bool EnableSIP();
    bool DisableSIP();
    bool RegisterToProxy();
    bool UnRegisterToProxy();
    bool Answer();
    bool HangUp(bool bMissedCall, bool bRejectingCall, TGenericDisconnected_OPT tCallDisconnectedBy);
    bool ValidateAudioDevices(const QString &sAudioDeviceIn, const QString &sAudioDeviceOut,
                              const QString &sAudioDeviceRing);
    // The host of a From URI is the master or the slave PBX.
    bool ValidateFromURI(const QString &sFromURI);
    // The address a request came from is the master or the slave PBX.
    bool ValidateOrigin(const QString &sPeer);
    bool ResetCallVariables();
    bool SetMicVol(int nVolume);
    bool SetSpkVol(int nVolume);
    bool SetDTMFVol(int nVolume);
    bool SetRingVol(int nVolume);
    bool CancelAttendedOrSwappedTransfer(bool bUpdateDB, const QString &sByUser);
    // The recording icon of the call (ValidateTelephony.cpp).
    bool UpdateAudioRecordInfo(bool bRecording);

    // --- Filled by the telephony tab, the transfer panels, the screen pop and
    // the classification (ValidateTelephonyPending.cpp) ---
    // Paints tSIPState and records it.
    bool SetState(bool bMissedCall, bool bRejectingCall, bool bEndOfWrapUpTime);
    // Shows or hides the ringing panel.
    bool SetRingMode(bool bRinging);
    bool SetAttendedOrSwappedTransferState(int nStatusCode);
    bool UpdateDBAtCancelAttendedOrSwappedTransfer(const QString &sByUser);
    // The full name of a colleague's five-character extension; empty when none.
    QString GetFullNameByExtension(const QString &sNumber);
    // Hands the answered call's customer data to the screen pop.
    bool StartScreenPopOfAnsweredCall();
    // After the host ended the call: switches released, integrations,
    // wrap-up or classification, number box.
    bool FinishHangUp(bool bMissedCall);
    // Panel 3 of the status bar: "SN: " and the count of NOTIFY messages.
    void ShowSIPMsgNotifyCount(int nCount);
};

extern TValidateTelephony *ValidateTelephony;
