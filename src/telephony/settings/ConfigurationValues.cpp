/*
 * Supplies the names the settings dialog lists, works out what it shows from the agent's records,
 * and writes the chosen audio devices to the settings file. Nothing here touches a window: the
 * dialog's fill code asks for names and derived values at each showing. The codec and integration
 * functions work on the record they are given, while WriteAudioDevices reads the global
 * MyConfigInfo, so the caller must put the chosen devices there first.
 */
#include "telephony/settings/ConfigurationValues.h"

#include "core/records/Variables.h"
#include "core/util/machine/IniFile.h"

namespace ConfigurationValues {

// CodecLists uses a codec's enumeration value as an index into this list, so an entry moved or
// inserted in the middle would rename the codecs after it.
QStringList CodecNames()
{
    return {QStringLiteral("GSM 6.10"), QStringLiteral("iLBC"), QStringLiteral("G711 A-LAW"),
            QStringLiteral("G711 U-LAW"), QStringLiteral("G729")};
}

QStringList QosNames()
{
    return {QStringLiteral("None"), QStringLiteral("Lowest"), QStringLiteral("Lower"), QStringLiteral("Low"),
            QStringLiteral("High"), QStringLiteral("Higher"), QStringLiteral("Highest")};
}

// The number of names also decides how many DTMF buttons the advanced page builds.
QStringList DtmfNames()
{
    return {QStringLiteral("Force None"), QStringLiteral("Force Inband (Voice Based)"),
            QStringLiteral("Force Outband (RFC2833)"), QStringLiteral("Force SIP Info")};
}

QStringList IntegratorMethods()
{
    return {QStringLiteral("TXT"), QStringLiteral("EXE"), QStringLiteral("URL")};
}

TCodecLists CodecLists(const TCodecsInfo &codecs)
{
    const QStringList vNames = CodecNames();
    TCodecLists lists;
    for (const TCodecs_OPT tCodec : {codecs.tCodec1, codecs.tCodec2, codecs.tCodec3, codecs.tCodec4, codecs.tCodec5}) {
        // A value outside the table yields an empty name and is skipped. With the values 4, 1, 4,
        // 1, 4 the selected list becomes G729, iLBC, and the other three names go to the available
        // list in table order.
        const QString sName = vNames.value(static_cast<int>(tCodec));
        if (!sName.isEmpty() && !lists.vSelected.contains(sName))
            lists.vSelected.append(sName);
    }
    for (const QString &sName : vNames)
        if (!lists.vSelected.contains(sName))
            lists.vAvailable.append(sName);
    return lists;
}

std::optional<int> IntegratorMethodIndex(const TIntegradorConf &group)
{
    if (group.nTotalIntegrador <= 0 || group.vIntegrador.isEmpty())
        return std::nullopt;
    bool bNumber = false;
    const int nKind = group.vIntegrador.value(0).value(1).trimmed().toInt(&bNumber);
    // toInt also answers 0 on failure, so the flag is what tells a real kind 0 from text. Thus " 1
    // " gives 1, an empty or worded kind gives 2, and "3" gives no index.
    if (!bNumber)
        return 2;
    if (nKind < 0 || nKind > 2)
        return std::nullopt;
    return nKind;
}

const std::array<TNotificationBox, 12> &NotificationBoxes()
{
    using L = TLoginConf;
    using N = TNotificationsInfo;
    // Built once and kept until the program ends, so the click handlers of the notification page
    // may hold references to its entries.
    static const std::array<TNotificationBox, 12> boxes{{
        {"chkNotificationsTelephonyEnable", &L::bControleFonePopupAct, &N::bFonePopupInfoAct, nullptr},
        {"chkNotificationsTelephonyAudio", &L::bControleFonePopupAudioAct, &N::bFonePopupAudioAct,
         &N::bFonePlayHangupBeep},
        {"chkNotificationsChatNewChatEnable", &L::bControleChatPopupNovosAct, &N::bChatPopupNovasInfoAct, nullptr},
        {"chkNotificationsChatNewChatAudio", &L::bControleChatPopupNovosAudioAct, &N::bChatPopupNovasAudioAct,
         &N::bChatPlayHangupBeep},
        {"chkNotificationsChatNewMsgEnable", &L::bControleChatPopupRespostasAct, &N::bChatPopupRespostasInfoAct,
         nullptr},
        {"chkNotificationsChatNewMsgAudio", &L::bControleChatPopupRespostasAudioAct,
         &N::bChatPopupRespostasAudioAct, nullptr},
        {"chkNotificationsOfflineMessageEnable", &L::bControleMensageriaPopupAct, &N::bMensageriaPopupInfoAct,
         nullptr},
        {"chkNotificationsOfflineMessageAudio", &L::bControleMensageriaPopupAudioAct, &N::bMensageriaPopupAudioAct,
         nullptr},
        {"chkNotificationsDatebookOverdueEnable", &L::bControleDatebookPopupVencidosAct,
         &N::bDatebookPopupVencidosInfoAct, nullptr},
        {"chkNotificationsDatebookOverdueAudio", &L::bControleDatebookPopupVencidosAudioAct,
         &N::bDatebookPopupVencidosAudioAct, nullptr},
        {"chkNotificationsDatebookFutureEnable", &L::bControleDatebookPopupFuturosAct,
         &N::bDatebookPopupFuturosInfoAct, nullptr},
        {"chkNotificationsDatebookFutureAudio", &L::bControleDatebookPopupFuturosAudioAct,
         &N::bDatebookPopupFuturosAudioAct, nullptr},
    }};
    return boxes;
}

QString WriteAudioDevices()
{
    try {
        IniFile::writeValues(MyAppInfo.sAppFilePath + QStringLiteral("Lib/Config.ini"), QStringLiteral("AUDIO"),
                             {{QStringLiteral("DeviceIn"), MyConfigInfo.sAudioDeviceIn},
                              {QStringLiteral("DeviceOut"), MyConfigInfo.sAudioDeviceOut},
                              {QStringLiteral("DeviceRing"), MyConfigInfo.sAudioDeviceRing}});
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace ConfigurationValues
