#pragma once

#include "core/records/Enumerations.h"

#include <QString>

#include <array>

// One database host entry: the text of the settings file and the login
// window's reading of it (host, label, kind).
struct TProxiesDataInfo {
    QString sConfig;
    QString sRealProxy;
    QString sLabel;
    TProxyType_OPT tProxyType = PROXY_TYPE_LOCAL;
};

inline constexpr int nDatabaseHostEntries = 99;

// The machine settings read from Lib/Config.ini, with the values a missing
// key gives.
struct TConfigInfo {
    int nLogVerbose = 1;

    QString sSkinName = QStringLiteral("SkinKyt");
    QString sLanguage = QStringLiteral("BR");

    std::array<TProxiesDataInfo, nDatabaseHostEntries> sDatabaseIPs{};
    // The host in use; chosen by the login window, never stored in the file.
    QString sDatabaseIPDefault;
    QString sDatabaseType = QStringLiteral("mysql");
    QString sDatabaseName = QStringLiteral("kytcore");
    QString sDatabaseUser = QStringLiteral("vnKytAgent");
    // Handed to the connection as stored; never written to a log.
    QString sDatabasePass = QStringLiteral("c3e9d1b07f54a8e2d6b1f09c4a7e3d58");
    int nDatabasePort = 53306;
    int nDatabaseRecInterval = 5000;
    bool bDatabaseAutoProxyRetry = false;

    // Filled with the localized default-device text when the file is read.
    QString sAudioDeviceIn;
    QString sAudioDeviceOut;
    QString sAudioDeviceRing;

    QString sXFerSeparator = QStringLiteral("*");
    QString sRingFileNameIn = QStringLiteral("RingIn.wav");
    QString sRingFileNameOut = QStringLiteral("RingOut.wav");
    QString sDTMFFileName = QStringLiteral("DTMF.wav");
    QString sBeepHangUpFileName = QStringLiteral("BeepHangUp.wav");
    QString sBeepChatFileName = QStringLiteral("BeepChat.wav");
    QString sBeepOfflineMessageFileName = QStringLiteral("BeepOfflineMessage.wav");
    QString sBeepDatebookFileName = QStringLiteral("BeepDatebook.wav");

    int nGetWSAgentInfoInterval = 60;

    QString sCorporateName = QStringLiteral("Quorvel");

    // Theme colours; -1 means "use the built-in colour".
    int nBackgroundToolbarNormalR = -1;
    int nBackgroundToolbarNormalG = -1;
    int nBackgroundToolbarNormalB = -1;
    int nBackgroundToolbarHoverR = -1;
    int nBackgroundToolbarHoverG = -1;
    int nBackgroundToolbarHoverB = -1;
    int nBackgroundButtonNormalR = -1;
    int nBackgroundButtonNormalG = -1;
    int nBackgroundButtonNormalB = -1;
    int nBackgroundButtonHoverR = -1;
    int nBackgroundButtonHoverG = -1;
    int nBackgroundButtonHoverB = -1;
    int nProgressBarBackgroundR = -1;
    int nProgressBarBackgroundG = -1;
    int nProgressBarBackgroundB = -1;
    int nProgressBarBarR = -1;
    int nProgressBarBarG = -1;
    int nProgressBarBarB = -1;

    // No key of the file fills these.
    bool bPingTest = false;
    QString sPingAddress;
    int nPingInterval = 0;
};
