/*
 * Checks the values that the login's normalising pass works out from a configuration row: the SIP
 * proxy in use, the codec slots, the DTMF mode and keep-alive, the spy list, the message channels,
 * and the volumes and switches copied to the run-time records. A test changes fields of the global
 * MyLoginConf, calls Normalise and reads back the globals the pass wrote. The fixture has already
 * filled in an accepted row, so a test sets just what it is about. The table tests call Reset
 * before each case, because records, collected messages and captured log lines would otherwise
 * carry over.
 */
#include "NormaliseFixture.h"

#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"

#include <array>

namespace {

using LoginNormaliseDerivedTest = NormaliseFixture;

struct ProxyCase {
    TProxyType_OPT tProxyType;
    const char *sSlave;
    const char *sExpected;
    const char *sLog;
};

TEST_F(LoginNormaliseDerivedTest, SipProxyFollowsTheHostKindOfTheLoginAndFallsBackToTheDatabaseHost)
{
    const QList<ProxyCase> cases{
        {PROXY_TYPE_LOCAL, "200.1.1.1", "10.0.0.1", "I am using a Local Host, use sSipProxyMaster(10.0.0.1)."},
        {PROXY_TYPE_REMOTE, "200.1.1.1", "200.1.1.1",
         "I am using a Remote Host, use sSipProxySlave(200.1.1.1) instead of sSipProxy(10.0.0.1)."},
        {static_cast<TProxyType_OPT>(7), "200.1.1.1", "10.0.0.1",
         "I am using a default Host, use sSipProxyMaster(10.0.0.1)."},
        {PROXY_TYPE_REMOTE, " ", "10.0.0.5",
         "MyLoginConf.sSipProxyCurrent is blank, current value from Config is: 10.0.0.5"},
    };
    for (const ProxyCase &c : cases) {
        Reset();
        MyLoginConf.sSipProxySlave = QString::fromLatin1(c.sSlave);
        Normalise(c.tProxyType);
        EXPECT_EQ(MyLoginConf.sSipProxyCurrent, QString::fromLatin1(c.sExpected)) << c.sLog;
        EXPECT_TRUE(Logged(QString::fromLatin1(c.sLog))) << c.sLog;
    }
}

struct CodecCase {
    const char *sCodecs;
    std::array<TCodecs_OPT, 5> vExpected;
};

TEST_F(LoginNormaliseDerivedTest, CodecsKeepTheirPositionsAndOnlyAMissingFirstCodecIsAnError)
{
    constexpr TCodecs_OPT N = CODEC_NULL;
    // An entry keeps its slot even when it is not recognised: "alaw;opus;ulaw" leaves slot 2 at
    // CODEC_NULL and ulaw in slot 3. A sixth entry is dropped. Names match exactly, so "ULAW" and
    // " alaw" both count as unknown.
    const QList<CodecCase> cases{
        {"ulaw;alaw", {CODEC_G711ULAW, CODEC_G711ALAW, N, N, N}},
        {"alaw;opus;ulaw", {CODEC_G711ALAW, N, CODEC_G711ULAW, N, N}},
        {"gsm;ilbc;alaw;ulaw;g729;alaw", {CODEC_GSM610, CODEC_ILBC, CODEC_G711ALAW, CODEC_G711ULAW, CODEC_G729}},
        {"g729;;gsm", {CODEC_G729, N, CODEC_GSM610, N, N}},
        {"ULAW", {N, N, N, N, N}},
        {";alaw", {N, CODEC_G711ALAW, N, N, N}},
        {" alaw", {N, N, N, N, N}},
        {"   ", {N, N, N, N, N}},
    };
    for (const CodecCase &c : cases) {
        Reset();
        MyLoginConf.sSipCodecs = QString::fromLatin1(c.sCodecs);
        Normalise();
        const TCodecsInfo &codecs = MyLoginConf.MyCodecsInfo;
        const std::array<TCodecs_OPT, 5> vGot{codecs.tCodec1, codecs.tCodec2, codecs.tCodec3, codecs.tCodec4,
                                              codecs.tCodec5};
        EXPECT_EQ(vGot, c.vExpected) << c.sCodecs;
        // Only slot 1 decides on the message: ";alaw" collects one although slot 2 holds a codec,
        // while "g729;;gsm" collects none.
        EXPECT_EQ(Collected().size(), c.vExpected[0] == N ? 1 : 0) << c.sCodecs;
    }
}

TEST_F(LoginNormaliseDerivedTest, DtmfModeAndKeepAliveFollowTheirSettings)
{
    const QList<std::pair<const char *, TDTMF_OPT>> cases{
        {"auto", DTMF_NONE},       {"inband", DTMF_INBAND}, {"rfc2833", DTMF_OUTBAND}, {"info", DTMF_SIPINFO},
        {"RFC2833", DTMF_NONE},    {"", DTMF_NONE},         {"sip info", DTMF_NONE},
    };
    for (const auto &[sMode, tExpected] : cases) {
        Reset();
        // Starts from a mode other than DTMF_NONE, so the cases that expect DTMF_NONE pass only if
        // the pass overwrites the field.
        MyLoginConf.tDTMF = DTMF_SIPINFO;
        MyLoginConf.sSipDTMFMode = QString::fromLatin1(sMode);
        Normalise();
        EXPECT_EQ(MyLoginConf.tDTMF, tExpected) << sMode;
    }
    Reset();
    MyLoginConf.bSipEnableKeepAlive = true;
    Normalise();
    EXPECT_FALSE(MyLoginConf.bSipEnableKeepAlive);
    // No Reset here: the flag is still false from the pass above, and the 30 alone turns it on.
    // The flag follows the time, not its own former value.
    MyLoginConf.nSipKeepAliveTime = 30;
    Normalise();
    EXPECT_TRUE(MyLoginConf.bSipEnableKeepAlive);
}

TEST_F(LoginNormaliseDerivedTest, SpyListHoldsTheActiveListedAgentsInListOrder)
{
    MyLoginConf.bFoneSpyAct = true;
    // 3 is inactive, 9 unknown, 2 listed twice, " 4 " stored with blanks.
    MyLoginConf.sMonitorarLst = QStringLiteral("5, 3,9,2,4 ,2");
    // 5 gives Davi, 3 and 9 drop out, 2 gives Ana, "4 " meets the stored " 4 " once both are
    // trimmed, and the second 2 is kept, which makes four entries.
    Normalise();
    EXPECT_EQ(MyTelephonySpy.nTotalSpy, 4);
    EXPECT_EQ(MyTelephonySpy.vSpy, (QList<QStringList>{{"5", "2", "4", "2"},
                                                       {"Davi", "Ana", "Carla", "Ana"},
                                                       {"Davi", "Ana", "Carlinha", "Ana"},
                                                       {"Desconhecido", "Desconhecido", "Desconhecido",
                                                        "Desconhecido"}}));

    // Switched off, or a users list cut short by a failed read: an empty list, no crash.
    MyLoginConf.bFoneSpyAct = false;
    Normalise();
    EXPECT_EQ(MyTelephonySpy.nTotalSpy, 0);
    // The four rows stay in place, each empty, so code that indexes a row still finds one.
    EXPECT_EQ(MyTelephonySpy.vSpy, QList<QStringList>(4));
    MyLoginConf.bFoneSpyAct = true;
    // The count promises 40 users while vUsers holds one column with one cell, so a lookup bounded
    // by the count alone would read past the lists.
    MyUsersConf.nTotalUsers = 40;
    MyUsersConf.vUsers = {{"Y"}};
    Normalise();
    EXPECT_EQ(MyTelephonySpy.nTotalSpy, 0);
}

TEST_F(LoginNormaliseDerivedTest, OfflineMessagesAreOnExactlyWhenAChannelIsOn)
{
    MyLoginConf.bMensageriaMailAct = MyLoginConf.bMensageriaFormAct = MyLoginConf.bMensageriaInstagramAct = true;
    Normalise();
    EXPECT_TRUE(MyLoginConf.bMensageriaAct);
    EXPECT_EQ(MyLoginConf.sMensageriaCanalIn, QStringLiteral("1,3,8"));

    Reset();
    // The flag and the list stored in the row count for nothing: with no channel on, both are
    // overwritten.
    MyLoginConf.bMensageriaAct = true;
    MyLoginConf.sMensageriaCanalIn = QStringLiteral("1,2");
    Normalise();
    EXPECT_FALSE(MyLoginConf.bMensageriaAct);
    EXPECT_TRUE(MyLoginConf.sMensageriaCanalIn.isEmpty());

    Reset();
    // These five are the channels left out above. Together the two lists cover 1 to 8, and both
    // come out in ascending order, joined by commas.
    for (bool TLoginConf::*bChannel :
         {&TLoginConf::bMensageriaSMSAct, &TLoginConf::bMensageriaWSAct, &TLoginConf::bMensageriaPBXAct,
          &TLoginConf::bMensageriaFacebookAct, &TLoginConf::bMensageriaTwitterAct})
        MyLoginConf.*bChannel = true;
    Normalise();
    EXPECT_EQ(MyLoginConf.sMensageriaCanalIn, QStringLiteral("2,4,5,6,7"));
}

TEST_F(LoginNormaliseDerivedTest, VolumesTransfersAndNotificationSwitchesReachTheRunTimeRecords)
{
    MyLoginConf.bFoneControleAudioAct = true;
    // Four different values, so that two volumes swapped on the way would show.
    MyLoginConf.nFoneControleAudioFone = 7;
    MyLoginConf.nFoneControleAudioMicrofone = 6;
    MyLoginConf.nFoneControleAudioDTMF = 4;
    MyLoginConf.nFoneControleAudioRing = 3;
    MyLoginConf.bChatPopupAudioAct = true;
    MyLoginConf.bFonePlayHangupBeep = true;
    MyLoginConf.bDatebookPopupFuturosAudioAct = true;
    Normalise();
    const TTelephonyInfo &info = MyAppControl.MyTelephonyInfo;
    EXPECT_EQ((std::array<int, 4>{info.nSpkVol, info.nMicVol, info.nDTMFVol, info.nRingVol}),
              (std::array<int, 4>{7, 6, 4, 3}));
    EXPECT_TRUE(info.bBlindTransferEnabled && info.bAttendedTransferEnabled && info.bSwappedTransferEnabled);
    const TNotificationsInfo &n = MyAppControl.MyNotifications;
    // One chat sound switch serves new chats and answers alike.
    EXPECT_TRUE(n.bChatPopupNovasAudioAct && n.bChatPopupRespostasAudioAct);
    EXPECT_TRUE(n.bFonePlayHangupBeep && n.bDatebookPopupFuturosAudioAct);
    // These switches were left off in the row; they show that turning on a neighbour does not turn
    // them on.
    EXPECT_FALSE(n.bFonePopupInfoAct || n.bChatPopupNovasInfoAct || n.bMensageriaPopupAudioAct ||
                 n.bDatebookPopupVencidosInfoAct);
}

} // namespace
