#pragma once

#include <QString>

// What a SIP user agent is initialised with.
struct SipSettings {
    QString listenAddress;      // empty: every local address
    int listenPort = 5060;      // UDP port for SIP signalling
    QString userName;           // user part of the agent's address
    QString login;              // digest user name
    QString password;
    QString displayName;
    QString realm;              // domain of the agent's address
    QString proxy;              // host[:port] of the registrar and outbound proxy
    bool useSoundDevice = true;
    QString playFile;           // WAV sent as the microphone when no sound device is used
    int lines = 2;
};
