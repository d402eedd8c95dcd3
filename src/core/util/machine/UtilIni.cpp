/*
 * Fills the shared configuration, window and history records from two ini files, and reads or
 * writes single values of an ini file the caller names. Each reading call parses its file anew
 * into a local IniFile, so an edit on disk shows at the next call. The paths in MyAppInfo must be
 * set before the configuration readers run. A missing file yields defaults, while one that exists
 * but cannot be read leaves as an exception, not as a false result.
 */
#include "core/util/machine/IniFile.h"
#include "core/util/Util.h"
#include "core/records/Variables.h"

#include <QDir>

#include <stdexcept>

namespace {

QString configFileName()
{
    // The parts are joined without a separator, so sAppFilePath must end in one: "/opt/app/" gives
    // "/opt/app/Lib/Config.ini", but "/opt/app" would give "/opt/appLib/Config.ini".
    return MyAppInfo.sAppFilePath + QStringLiteral("Lib/Config.ini");
}

} // namespace

bool TUtil::ReadConfigIni(const QString &sDefaultDevice)
{
    // Parsed before the shared record is touched, so an unreadable file throws with the old
    // settings still in place.
    const IniFile ini(configFileName());
    TConfigInfo &config = MyConfigInfo;
    // Fallbacks come from a fresh record, not from the current settings: a key removed from the
    // file returns to its built-in default on the next read.
    const TConfigInfo defaults;

    config.nLogVerbose = ini.readInteger(QStringLiteral("LOG"), QStringLiteral("VERBOSE"), defaults.nLogVerbose);
    config.sSkinName = ini.readString(QStringLiteral("PANEL"), QStringLiteral("SKIN"), defaults.sSkinName);
    config.sLanguage = ini.readString(QStringLiteral("PANEL"), QStringLiteral("LANGUAGE"), defaults.sLanguage);

    const QString sBD = QStringLiteral("BD");
    QString sFirstHost = ini.readString(sBD, QStringLiteral("PROXY"), QString());
    // PROXY1 counts only when PROXY is missing or blank; with both filled, PROXY wins.
    if (sFirstHost.trimmed().isEmpty())
        sFirstHost = ini.readString(sBD, QStringLiteral("PROXY1"), QString());
    config.sDatabaseIPs[0].sConfig = sFirstHost;
    // Keys count from 1 and the array from 0, so PROXY2 lands in index 1. A missing key stores an
    // empty text, which clears a host left by an earlier read. The array must hold at least
    // nDatabaseHostEntries elements.
    for (int n = 2; n <= nDatabaseHostEntries; ++n)
        config.sDatabaseIPs[static_cast<std::size_t>(n - 1)].sConfig =
            ini.readString(sBD, QStringLiteral("PROXY") + QString::number(n), QString());
    config.sDatabaseType = ini.readString(sBD, QStringLiteral("DTYPE"), defaults.sDatabaseType);
    config.sDatabaseName = ini.readString(sBD, QStringLiteral("DNAME"), defaults.sDatabaseName);
    config.sDatabaseUser = ini.readString(sBD, QStringLiteral("DUSER"), defaults.sDatabaseUser);
    config.sDatabasePass = ini.readString(sBD, QStringLiteral("DPASS"), defaults.sDatabasePass);
    config.nDatabasePort = ini.readInteger(sBD, QStringLiteral("DPORT"), defaults.nDatabasePort);
    config.nDatabaseRecInterval = ini.readInteger(sBD, QStringLiteral("RECONNECTION"), defaults.nDatabaseRecInterval);
    config.bDatabaseAutoProxyRetry =
        ini.readBool(sBD, QStringLiteral("Auto_Proxy_Retry"), defaults.bDatabaseAutoProxyRetry);

    const QString sAudio = QStringLiteral("AUDIO");
    // The three audio devices fall back to the caller's device instead of a default of the record.
    config.sAudioDeviceIn = ini.readString(sAudio, QStringLiteral("DeviceIn"), sDefaultDevice);
    config.sAudioDeviceOut = ini.readString(sAudio, QStringLiteral("DeviceOut"), sDefaultDevice);
    config.sAudioDeviceRing = ini.readString(sAudio, QStringLiteral("DeviceRing"), sDefaultDevice);

    const QString sOptions = QStringLiteral("OTHER_OPTIONS");
    config.sXFerSeparator = ini.readString(sOptions, QStringLiteral("XFer_Separator"), defaults.sXFerSeparator);
    config.sRingFileNameIn = ini.readString(sOptions, QStringLiteral("RING_IN_FILENAME"), defaults.sRingFileNameIn);
    config.sRingFileNameOut =
        ini.readString(sOptions, QStringLiteral("RING_OUT_FILENAME"), defaults.sRingFileNameOut);
    config.sDTMFFileName = ini.readString(sOptions, QStringLiteral("DTMF_FILENAME"), defaults.sDTMFFileName);
    config.sBeepHangUpFileName =
        ini.readString(sOptions, QStringLiteral("BEEP_HANGUP_FILENAME"), defaults.sBeepHangUpFileName);
    config.sBeepChatFileName =
        ini.readString(sOptions, QStringLiteral("BEEP_CHAT_FILENAME"), defaults.sBeepChatFileName);
    config.sBeepOfflineMessageFileName = ini.readString(
        sOptions, QStringLiteral("BEEP_OFFLINEMESSAGE_FILENAME"), defaults.sBeepOfflineMessageFileName);
    config.sBeepDatebookFileName =
        ini.readString(sOptions, QStringLiteral("BEEP_DATEBOOK_FILENAME"), defaults.sBeepDatebookFileName);

    config.nGetWSAgentInfoInterval =
        ini.readInteger(QStringLiteral("TIMERS"), QStringLiteral("GET_WS_INFO"), defaults.nGetWSAgentInfoInterval);
    config.sCorporateName =
        ini.readString(QStringLiteral("CUSTOM_CORPORATE"), QStringLiteral("CORPORATE_NAME"), defaults.sCorporateName);
    return true;
}

bool TUtil::ReadConfigColors()
{
    const IniFile ini(configFileName());
    TConfigInfo &c = MyConfigInfo;
    // Each row ties a section to the three fields it fills, so a further colour needs only a
    // further row. The pointers lead straight into MyConfigInfo.
    const struct {
        const char *sSection;
        int *pR;
        int *pG;
        int *pB;
    } colours[] = {
        {"COLOR_BACKGROUND_TOOLBAR_NORMAL", &c.nBackgroundToolbarNormalR, &c.nBackgroundToolbarNormalG,
         &c.nBackgroundToolbarNormalB},
        {"COLOR_BACKGROUND_TOOLBAR_HOVER", &c.nBackgroundToolbarHoverR, &c.nBackgroundToolbarHoverG,
         &c.nBackgroundToolbarHoverB},
        {"COLOR_BACKGROUND_BUTTON_NORMAL", &c.nBackgroundButtonNormalR, &c.nBackgroundButtonNormalG,
         &c.nBackgroundButtonNormalB},
        {"COLOR_BACKGROUND_BUTTON_HOVER", &c.nBackgroundButtonHoverR, &c.nBackgroundButtonHoverG,
         &c.nBackgroundButtonHoverB},
        {"COLOR_PROGRESSBAR_BACKGROUND", &c.nProgressBarBackgroundR, &c.nProgressBarBackgroundG,
         &c.nProgressBarBackgroundB},
        {"COLOR_PROGRESSBAR_BAR", &c.nProgressBarBarR, &c.nProgressBarBarG, &c.nProgressBarBarB},
    };
    // Components are read independently, and -1 marks one that is missing or not a number, which
    // keeps it apart from a real 0. A section holding only R=10 gives 10, -1, -1.
    for (const auto &colour : colours) {
        const QString sSection = QString::fromLatin1(colour.sSection);
        *colour.pR = ini.readInteger(sSection, QStringLiteral("R"), -1);
        *colour.pG = ini.readInteger(sSection, QStringLiteral("G"), -1);
        *colour.pB = ini.readInteger(sSection, QStringLiteral("B"), -1);
    }
    return true;
}

bool TUtil::ReadCustomIni()
{
    // Taken from the user's home path, unlike Config.ini; that path must also end in a separator.
    const IniFile ini(MyAppInfo.sUserHomePath + QStringLiteral("Lib/Custom.ini"));
    // CALL_0 to CALL_9 map directly to slots 0 to 9, so both lists need ten elements. Missing keys
    // empty their slot.
    for (int n = 0; n < 10; ++n) {
        const QString sKey = QStringLiteral("CALL_") + QString::number(n);
        const auto nSlot = static_cast<std::size_t>(n);
        MyWindowComponentInfo.MyPanelTelephonyInfo.vLastCalls[nSlot] =
            ini.readString(QStringLiteral("LASTCALLS"), sKey, QString());
        MyWindowComponentInfo.MyPanelChatInfo.vLastCalls[nSlot] =
            ini.readString(QStringLiteral("LASTCHATS"), sKey, QString());
    }
    TCallHistoryRNA &history = MyAppControl.MyHistoryInfo.MyRNAHistory;
    history.nLastCounter = ini.readInteger(QStringLiteral("LASTHISTORY"), QStringLiteral("RNA"), 0);
    // The default of -1 tells a day never stored from a stored 0.
    history.nLastUpdateDay = ini.readInteger(QStringLiteral("LASTHISTORY"), QStringLiteral("LAST_UPDATED"), -1);
    return true;
}

// Returns text for every kind, so the caller converts it back. The file is parsed before the kind
// is looked at, so an unreadable file throws even for an unknown kind.
QString TUtil::ReadIniValue(const QString &sFolder, const QString &sFileName, int nKind, const QString &sSection,
                            const QString &sKey)
{
    const IniFile ini(sFolder + sFileName);
    switch (nKind) {
    case INI_KIND_TEXT: return ini.readString(sSection, sKey, QString());
    // "-99" stands for a missing or malformed number; a stored -99 looks the same to the caller.
    case INI_KIND_INTEGER: return QString::number(ini.readInteger(sSection, sKey, -99));
    // True is reported as "-1" although WriteIniValue stores "1": callers should compare with "0",
    // not with the text they wrote.
    case INI_KIND_BOOLEAN: return ini.readBool(sSection, sKey, false) ? QStringLiteral("-1") : QStringLiteral("0");
    default: return {};
    }
}

// The value is converted before the disk is touched, so a rejected integer leaves folder and file
// as they were.
bool TUtil::WriteIniValue(const QString &sFolder, const QString &sFileName, int nKind, const QString &sSection,
                          const QString &sKey, const QString &sValue)
{
    QString sStored;
    switch (nKind) {
    case INI_KIND_TEXT: sStored = sValue; break;
    case INI_KIND_INTEGER: {
        bool bOk = false;
        // Decimal only, narrower than reading: "0x1F" is refused here, though readInteger accepts
        // it from a file. Storing the parsed number normalises the text, so "007" becomes "7".
        const int nValue = sValue.toInt(&bOk, 10);
        if (!bOk)
            throw std::invalid_argument("'" + sValue.toStdString() + "' is not a valid integer value");
        sStored = QString::number(nValue);
        break;
    }
    case INI_KIND_BOOLEAN: sStored = StrToBoolEx(sValue) ? QStringLiteral("1") : QStringLiteral("0"); break;
    default: return true;
    }
    // mkpath also succeeds when the folder already exists. It must come before the write, which
    // needs the folder to be there.
    if (!QDir().mkpath(sFolder))
        throw std::runtime_error("cannot create the folder " + sFolder.toStdString());
    IniFile::writeValue(sFolder + sFileName, sSection, sKey, sStored);
    return true;
}
