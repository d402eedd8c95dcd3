#pragma once

// Why the last operation of a SipUserAgent answered false. The numbers are the
// codes the telephony host translates into the agent's messages.
enum class SipFailure : int {
    None = 0,
    NotInitialized = 10,
    LocalPortTaken = 11,
    MicrophoneUnavailable = 14,
    SpeakerUnavailable = 15,
    RecordingFailed = 20,
    WaveFileNotOpened = 21,
    InvalidUri = 22,
    CodecNotSupported = 23,
    ConnectRequestFailed = 25,
    RegisterRequestFailed = 26,
    UnregisterRequestFailed = 27,
    DisconnectRequestFailed = 28,
    InvalidLine = 29,
    LineBusy = 30,
    LineNotOpen = 31,
    CallerGaveUp = 32, // the call stopped ringing before it was answered

    InvalidValue = 33,
    LineNotInCall = 34,
    WaveWriteFailed = 36,
};
