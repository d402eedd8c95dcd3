#pragma once

#include "core/records/Enumerations.h"
#include "platform/sip/SipUserAgent.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

// The SIP host: the only code that talks to the SIP user agent. The telephony
// controller calls its operations; the agent's events arrive at its handlers.
// It keeps the line and call fields of MyAppControl.MyTelephonyInfo and hands
// every state change to TValidateTelephony::SetState. Everything runs on the
// user-interface thread.
class TVax : public QObject
{
    Q_OBJECT

public:
    // Without an agent the host makes its own from the voice engine's module.
    explicit TVax(std::unique_ptr<SipUserAgent> agent = nullptr, QObject *parent = nullptr);
    ~TVax() override;

    // Machines without a sound card (and the tests): the agent sends this WAV
    // as the microphone and plays nothing.
    void SetPlayFileInsteadOfSoundDevice(const QString &sWavFile);
    // Empty (the default): every local address.
    void SetListenAddress(const QString &sAddress);
    SipUserAgent &Agent() { return *VaxSIP; }

    // --- Start-up, registration and media settings (VaxStartup.cpp, VaxMedia.cpp) ---
    bool EnableSIP(int nTotalLine);
    bool DisableSIP();
    bool RegisterToProxy();
    bool UnRegisterToProxy();
    int GetAudioInDeviceTotal();
    int GetAudioOutDeviceTotal();
    bool GetListAudioDeviceIn(QStringList &vStrings);
    bool GetListAudioDeviceOut(QStringList &vStrings);
    int GetIDAudioDeviceIn(const QString &sDeviceParam);
    int GetIDAudioDeviceOut(const QString &sDeviceParam);
    // Device ids (VaxAudioDevices.cpp): id 0 is the system's default device,
    // under the default-device caption of the language in use; ids from 1 on
    // are the voice engine's devices in its order.
    // The machine's devices read again, between calls.
    bool ReloadAudioDevices();
    // The voice engine's device for an id: the system's default device of the
    // moment for 0 and for a device not found (-1), so that a call never goes
    // without sound for want of a named device.
    int CallAudioDeviceIn(int nId);
    int CallAudioDeviceOut(int nId);

    // --- Call and line operations (VaxCalls.cpp, VaxSwitches.cpp, VaxRecording.cpp, VaxTransfers.cpp) ---
    bool Dial(int nLineNumber, const QString &sNumber);
    bool Answer(int nLineNumber);
    bool HangUp(int nLineNumber, bool bMissedCall, bool bRejectingCall);
    bool SetHold(int nLineNumber);
    bool GetIsHoldByVax(int nLineNumber, bool &bResultIsHoldByVax);
    bool SetMicMute(int nLineNumber);
    bool SetSpkMute(int nLineNumber);
    bool SetDTMFMute(int nLineNumber);
    bool SetSpkVol(int nLineNumber, int nVolume);
    bool SetMicVol(int nLineNumber, int nVolume);
    bool SetDTMFVol(int nLineNumber, int nVolume);
    bool SetAutoAnswer(bool bEnabled);
    bool SetAutoRec(int nLineNumber, bool bEnabled);
    bool SendDigit(int nLineNumber, const QString &sDigit);
    bool StartRec(int nLineNumber);
    bool StopRec(int nLineNumber);
    bool IsRecording(int nLineNumber);
    bool BlindTransfer(int nLineNumber, const QString &sNumber);
    bool DialAttendedOrSwappedTransfer(int nLineNumber, const QString &sNumber);
    bool JoinAttendedOrSwappedTransfer(int nLineNumberA, int nLineNumberC);
    bool CancelAttendedOrSwappedTransfer(int nLineNumber);
    bool SwapLinesSwappedTransfer(TSwappedTransferLineType_OPT tType, int nLineNumberA, int nLineNumberC);

    // The recording's full path for a call started at tStart (local time):
    // the party is kept to dial characters, and a name already taken gets a
    // counter so that two recordings never share a file.
    static QString RecordingFileName(const QString &sFolder, TCallDirection_OPT tDirection, const QString &sExten,
                                     const QString &sNumber, const QDateTime &tStart);

    // --- Events of the agent (VaxIncomingCall.cpp, VaxLineEvents.cpp, VaxRegistrationEvents.cpp) ---
    void VaxSIPIncomingCall(const QString &CallId, const QString &DisplayName, const QString &UserName,
                            const QString &FromURI, const QString &ToURI, const QString &Peer);
    void VaxSIPIncomingCallRingingStart(const QString &CallId);
    void VaxSIPIncomingCallRingingStop(const QString &CallId);
    void VaxSIPProvisionalResponse(int LineNo, int StatusCode, const QString &ReasonPhrase);
    void VaxSIPSuccessToConnect(int LineNo);
    void VaxSIPRequestFailureResponse(int LineNo, int StatusCode, const QString &ReasonPhrase);
    void VaxSIPGeneralFailureResponse(int LineNo, int StatusCode, const QString &ReasonPhrase);
    void VaxSIPDisconnectCall(int LineNo, SipCallEnd tEndedBy);
    void VaxSIPFailToTransfer(int LineNo, int StatusCode, const QString &ReasonPhrase);
    void VaxSIPTransferAccepted(int LineNo);
    void VaxSIPSuccessToTransfer(int LineNo);
    void VaxSIPDTMFDigit(int LineNo, QChar Digit);
    void VaxSIPTryingToRegister();
    void VaxSIPSuccessToRegister();
    void VaxSIPFailToRegister();
    void VaxSIPFailToRegisterEx(int StatusCode, const QString &ReasonPhrase);
    void VaxSIPTryingToReRegister();
    void VaxSIPSuccessToReRegister();
    void VaxSIPFailToReRegister();
    void VaxSIPFailToReRegisterEx(int StatusCode, const QString &ReasonPhrase);
    void VaxSIPTryingToUnRegister();
    void VaxSIPSuccessToUnRegister();
    void VaxSIPFailToUnRegister();
    void VaxSIPMsgNOTIFY(const QString &Msg, const QString &Peer);

    // The text of an error code of the agent in a language (0 BR, 1 US, 2 ES);
    // empty for no error, the generic text with the code for unknown codes.
    static QString ErrorText(int nErrorCode, int nLanguageIndex);

private:
    // --- Error reader (VaxErrors.cpp) ---
    int VaxGetErrorMessages(bool bSilent);

    bool VaxInitObject(const QString &sUserName, const QString &sLogin, const QString &sPassword,
                       const QString &sDisplayName, const QString &sDomainRealm, const QString &sSIPProxy,
                       bool bSoundDevice, int nTotalLine);
    bool OpenLines(int nCount, int nFirstLine);
    bool ActivateAudioCodecs();
    bool ActivateOtherSettings();
    bool ActivateQoS();
    bool ActivateDigitDTMF();

    void BindEvents();
    // Connects an event of the user agent to its handler. Once the telephony
    // controller is gone (the close-down), the events of the lines it closes
    // reach no handler: they would call that controller.
    template <typename Signal, typename... Args>
    void BindEvent(Signal signal, void (TVax::*handler)(Args...));
    // The lock of bInHangupProcess: the main controller's, or the host's own
    // before the main controller exists.
    static std::mutex &HangupLock();
    // Under the hang-up lock: true (with a warning) while a hang-up runs.
    static bool StepAsideDuringHangUp(const QString &sSender);
    // "TEL_CALL" in the agent history with the call's ids; sAction "DIAL",
    // "ANSWER" or "HANGUP" (which adds who ended it and the duration).
    static void InsertCallHistory(const QString &sAction);
    // Plays a sound of the program's Lib folder on device nDevice.
    static void PlayLibSound(int nDevice, const QString &sFileName);
    // Sets the line's state and hands it to the controller.
    static void MoveTo(TSIPState_OPT tState);
    // An idle line goes online; the count of unanswered registrations restarts.
    // Also the start of a line that does not register.
    void RegistrationDone();
    // Marks the registration lost and arms the main timer's retry.
    void RegistrationLost();
    // No call is ringing, being dialled or talking on line 0.
    static bool LineIsIdle();
    // The join's REFER has its outcome: the controller records it.
    void JoinEnded(bool bSucceeded);
    static void LogReceived(const QString &sHandler, const QStringList &vNamesAndValues);

    std::unique_ptr<SipUserAgent> VaxSIP;
    QString sPlayFile;
    QString sListenAddress;
    // The consultation line of a join whose REFER awaits its outcome; -1 when none.
    int nJoiningLine = -1;
    // The last registration event was a failure; a call on the line kept
    // the state from showing it until the call ends.
    bool bRegistrationLost = false;
    // While a blind transfer waits for its outcome the PBX may end the
    // transferred leg; the transfer then records that end itself, once.
    bool bAwaitingBlindTransfer = false;
};

// The one SIP host, created by the login.
extern TVax *Vax;
