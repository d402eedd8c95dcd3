#pragma once

#include "login/workingday/WorkingDayParts.h"
#include "core/records/CallSeams.h"
#include "core/records/Enumerations.h"

#include <QObject>
#include <QString>

// The telephony controller: every telephony operation of every module goes through it.
class TValidateTelephony
{
public:
    TValidateTelephony();
    // The close-down's end of the softphone: the line state of no user agent,
    // the user agent stopped (it un-registers) and that state recorded.
    ~TValidateTelephony();

    // Derives the telephony's do-not-disturb from the line state and the
    // shared flag, keeps the idle periods and shows it on the tab.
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

    // --- The line state on the telephony tab and on the server
    // (ValidateTelephonyState.cpp) ---
    // Paints tSIPState, refreshes the call panel and do-not-disturb, blocks or
    // frees the call controls and records the state. bMissedCall is not used.
    bool SetState(bool bMissedCall, bool bRejectingCall, bool bEndOfWrapUpTime);
    // Records one SIP state with its eight values through the database and,
    // when configured, the web hook.
    void UpdateSIPStateMachine(TSIPStateMachine_OPT tType, const QString &sParam1, const QString &sParam2,
                               const QString &sParam3, const QString &sParam4, int nParam5, const QString &sParam6,
                               const QString &sParam7, const QString &sParam8);
    // Enables the call controls for the current state; bBlock also blocks the
    // dial pad, the number box and the audio controls.
    bool BlockDialPadPanel(bool bBlock);
    // Shows or hides the ringing panel and announces a call to answer by hand.
    bool SetRingMode(bool bRinging);

    // --- Placing a call and the dial pad (calls) ---
    // True when the SIP host accepted the call.
    bool Dial(const QString &sRoute, int nMaxDialTime, int nMaxCallTime, const QString &sPrefix,
              const QString &sNumber, const QString &sCustomerCustomCode, const QString &sLeadDialPhoneID,
              TMainModuleType_OPT tDialedFromModule, const QString &sModuleGenericID, bool bDialSIPNotify,
              bool bDialFeature, int nQueueID);
    bool SendDigit(const QString &sDigit);
    bool UpdateLastCalls(const QString &sNumber, bool bOnlyFill);

    // --- The classification of a call ---
    // True when the classification was stored and the call reset.
    bool CallClassification(const TCallClassificationParams &tParams);
    // Records a new custom-form step for the call (bInsert) or starts the
    // current one again, then opens the form sFormCod.
    void CallClassSubClassificationExecute(bool bInsert, const QString &sFormCod);
    // The lead's phones into the classification panel's phone rows.
    void PresentCallClassificationLeadsPhone();

    // --- The screen pop ---
    bool SetCustomerInfoParams(const TCustomerInfoParams &tParams);
    // Saves the customer area when auto-save applies; false when the update failed.
    bool AutoSaveCustomerInfo();
    // The call's customer on the customer page (ScreenPop.cpp).
    bool PresentCustomerInfo();
    // True when the call has a CRM contact: its id, else the call's phone.
    bool PresentContactIcon(QString &sContactID, QString &sPhoneNumber);
    bool PresentLeadIcon();
    bool SetCustomerInfoReadOnly(bool bReadOnly);
    // The history page once its lists are shown, and its clearing.
    bool CreateCustomerHistoryCall();
    bool ClearCustomerHistoryCall();

    // --- Transfers ---
    bool BlindTransfer(TBlindTransferType_OPT tType, const QString &sDest, const QString &sRoute);
    // Starts the consultation, or joins the caller with the consulted party.
    bool AttendedOrSwappedTransfer(TAttendedOrSwappedTransferType_OPT tType, const QString &sDest,
                                   const QString &sRoute);
    bool SwapLinesSwappedTransfer(TSwappedTransferLineType_OPT tType);
    // The swapped panel's line option moved to nNewIndex (0 line 1, 1 line 2,
    // 2 both); false refuses the move.
    bool ChangeSwappedLine(int nNewIndex);
    // Sender: the panel control the agent works with, or null to reset the panel.
    bool SetWindowTelephonyBlindTransfer(QObject *Sender);
    bool SetWindowTelephonyAttendedTransfer(QObject *Sender);
    bool SetWindowTelephonySwappedTransfer(QObject *Sender);
    // New statuses in the three colleagues' lists, keeping every choice.
    bool RefreshTransferExtensionLists();
    bool SetWindowConference();
    bool SetWindowSpy(QObject *Sender);
    // The outgoing routes of the dial pad: a single route is chosen for the
    // agent, otherwise the last one flagged as default.
    bool SetWindowTelephonyRoutes();
    // The spy call on the chosen colleague; refused when the profile may not
    // talk into the call.
    bool Spy(int nIndex, bool bInteractive);
    static bool ProfileMaySpyInteractively();

    // --- Called by the SIP host: the call panel, the transfers, the screen
    // pop and the end of a call ---
    // Brings the call-information and classification panels in step with the line.
    bool UpdateWindowInfo(bool bRejectingCall);
    bool SetAttendedOrSwappedTransferState(int nStatusCode);
    bool UpdateDBAtCancelAttendedOrSwappedTransfer(const QString &sByUser);
    // The outcome of a join's REFER: the caller reached the consulted party and
    // the transfer is recorded as done, or both lines go back as a cancel.
    bool AttendedOrSwappedTransferJoined(bool bSucceeded);
    // The full name of a colleague's five-character extension; empty when none.
    QString GetFullNameByExtension(const QString &sNumber);
    // Hands the answered call's customer data to the screen pop.
    bool StartScreenPopOfAnsweredCall();
    // After the host ended the call: switches released, integrations,
    // wrap-up or classification, number box.
    bool FinishHangUp(bool bMissedCall);
    // Panel 3 of the status bar: "SN: " and the count of NOTIFY messages.
    void ShowSIPMsgNotifyCount(int nCount);

    // --- The call's switches and the agent's do-not-disturb switch
    // (ValidateTelephonySwitches.cpp, ValidateTelephonyDoNotDisturb.cpp) ---
    bool SetHold();
    // The customer waits on hold while the agent consults a transfer target:
    // that wait counts in the call's hold time unless the agent's own hold
    // already counts it.
    void StartConsultationHold();
    void EndConsultationHold();
    void ForgetConsultationHold();
    bool SetMicMute();
    bool SetSpkMute();
    bool SetDTMFMute();
    bool SetRingMute();
    bool SetAutoAnswer(bool bEnabled);
    bool SetAutoRec(bool bEnabled, bool bAutoStartRec);
    bool StartRec();
    bool StopRec();
    bool SetManualDoNotDisturb();
    bool InsertDNDHist(bool bDNDStart);

private:
    // The classification's checks, record and end of the wrap-up; the errors
    // that refused it go to sErrors, to be shown by the caller.
    bool Classify(const TCallClassificationParams &tParams, QString &sErrors);
};

extern TValidateTelephony *ValidateTelephony;
