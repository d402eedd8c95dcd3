/*
 * Tests how the SIP host starts, restarts and stops, with a fake user agent in place of the voice
 * engine. A test sets the login, the devices or the ports to be refused, calls EnableSIP, and then
 * compares the list of calls the fake recorded with the state kept in Tel() and in the main
 * timer's records. The fake answers no registration by itself, so a test emits the agent's signals
 * where it needs an answer. Settings therefore have to be made before EnableSIP, and the list of
 * calls is cleared wherever a later step is to be judged alone.
 */
#include "HostFixture.h"

#include "core/records/TimerRecords.h"
#include "platform/sip/UnavailableUserAgent.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/Vax.h"

#include <utility>

class HostStartupTest : public HostFixture
{
protected:
    // The base fixture comes first because the host is built on what it prepares. The host is
    // created but not started, which leaves a test free to change the configuration before its own
    // EnableSIP.
    void SetUp() override
    {
        HostFixture::SetUp();
        StartHost();
    }
};

TEST_F(HostStartupTest, TakenPortsAreSkippedQuietlyAndThePortThatWorkedIsKept)
{
    fake->takenPorts = {5070, 5071};
    ASSERT_TRUE(ValidateTelephony->EnableSIP());

    // The search goes up one port at a time: 5070 and 5071 are refused, 5072 is accepted and ends
    // it.
    EXPECT_EQ(fake->callsOf("initialize "), QStringList({"initialize 5070", "initialize 5071", "initialize 5072"}));
    // The port that worked is written back to the login, so the next start begins there instead of
    // at the taken ones.
    EXPECT_EQ(MyLoginConf.nSipPort, 5072);
    // One log line for each of the two refused ports, and no message to the agent, since the start
    // succeeded in the end.
    EXPECT_EQ(LogLinesWith("to InitializeEx with port").size(), 2);
    EXPECT_TRUE(notifier->messages.isEmpty());
    EXPECT_EQ(fake->callsOf("openLine"), QStringList({"openLine 0 12000"}));
    EXPECT_TRUE(fake->calls.contains("setUserAgent KytAgent"));
    EXPECT_TRUE(fake->calls.contains("registerToProxy 60"));
    // The request has gone out and nothing has answered it yet, so the line is registering
    // although EnableSIP has returned true.
    EXPECT_EQ(Tel().tSIPState, STATE_REGISTERING);
    EXPECT_EQ(Tel().nTotalLine, 1);
    EXPECT_TRUE(Tel().vLinesOpen[0]);
}

// The controller's end at the close-down: the line state of no user agent,
// the line closed, the registration ended before the agent stops, and the
// server told, in that order, with the code of no user agent (0).
TEST_F(HostStartupTest, TheControllersEndUnregistersStopsTheAgentAndRecordsNoUserAgent)
{
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    emit fake->registered();
    ASSERT_EQ(Tel().tSIPState, STATE_ONLINE);
    // The calls of the start are dropped, so that the comparison below covers the close-down alone
    // and can demand its exact order.
    fake->calls.clear();
    // The exchange clears the global pointer before the destructor runs, so nothing that looks at
    // it during or after the close-down finds a half-destroyed controller or deletes it again.
    delete std::exchange(ValidateTelephony, nullptr);

    EXPECT_EQ(Tel().tSIPState, STATE_NONE);
    EXPECT_EQ(fake->calls, (QStringList{"disconnectCall 0", "closeLine 0", "unregisterFromProxy", "uninitialize"}));
    // The background work is ended before the log is read, so that its rows can be counted on. The
    // query keeps the first seven fields of the arguments, split at the bars, and takes the last
    // of those: "a|b|c|d|e|f|3|h" gives 3. Rows up to sFirstRecord were there before the test and
    // are left out.
    StopBackgroundWork();
    // Registering (3), registered (1), then no user agent (0).
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 7), '|', -1) "
                                        "ORDER BY id) FROM tovi_kytagent_dev_call_log WHERE proc_name = "
                                        "'spSipStateMachine_v3' AND id > ") +
                         sFirstRecord),
              QStringLiteral("3,1,0"));
}

// Nothing will answer a registration never sent: the open line is ready.
TEST_F(HostStartupTest, LineThatDoesNotRegisterGoesOnlineWhenOpen)
{
    MyLoginConf.bRegisterToProxy = false;
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    EXPECT_EQ(Tel().tSIPState, STATE_ONLINE);
    EXPECT_TRUE(fake->callsOf("registerToProxy").isEmpty());
}

// The search ends at the last port there is; the agent sees why once.
TEST_F(HostStartupTest, PortSearchEndsAtTheLastPortWithOneMessage)
{
    // Ports 65534 and 65535 are both refused. The next would be 65536, which does not fit a port's
    // 16 bits, so the search has to stop after two tries and report the failure.
    MyLoginConf.nSipPort = 65534;
    fake->takenPorts = {65534, 65535};
    EXPECT_FALSE(ValidateTelephony->EnableSIP());
    EXPECT_EQ(fake->callsOf("initialize ").size(), 2);
    ASSERT_EQ(notifier->messages.size(), 1);
    EXPECT_TRUE(notifier->messages[0].sText.startsWith("4002 - ")) << notifier->messages[0].sText.toStdString();
    EXPECT_EQ(Tel().tSIPState, STATE_OFFLINE);
}

// The agent a program gets when the voice engine's module cannot be loaded.
TEST_F(HostStartupTest, WithoutTheVoiceEngineTheStartFailsWithOneMessageAndTheLineStaysOffline)
{
    delete Vax;
    // The host takes its agent at construction, so changing the agent means building a new host.
    // The fake's list of calls is not used after this.
    Vax = new TVax(std::make_unique<UnavailableUserAgent>());
    EXPECT_FALSE(ValidateTelephony->EnableSIP());
    // The failure is told once, under the number 4001, and not again for the line that could not
    // open either.
    ASSERT_EQ(notifier->messages.size(), 1);
    EXPECT_TRUE(notifier->messages[0].sText.startsWith("4001 - ")) << notifier->messages[0].sText.toStdString();
    EXPECT_EQ(Tel().tSIPState, STATE_OFFLINE);
    EXPECT_FALSE(Tel().vLinesOpen[0]);
}

TEST_F(HostStartupTest, ALineThatCannotOpenIsTriedTwiceAndTheNextStartMovesOn)
{
    fake->refused = {"openLine"};
    // The refusal's reason matters: a taken port is what makes another port worth trying.
    fake->refusal = SipFailure::LocalPortTaken;
    EXPECT_FALSE(ValidateTelephony->EnableSIP());
    // The second try goes two ports up, from 12000 to 12002. RTP customarily sits on an even port
    // with RTCP on the odd one above it, so a step of two moves past the whole pair.
    EXPECT_EQ(fake->callsOf("openLine"), QStringList({"openLine 0 12000", "openLine 0 12002"}));
    EXPECT_EQ(Tel().nTimesOpenLine, 2);
    EXPECT_EQ(notifier->messages.size(), 1);
    EXPECT_EQ(Tel().tSIPState, STATE_OFFLINE);

    fake->refused.clear();
    fake->calls.clear();
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    // The next start goes on from where the last one gave up: 12000 and 12002 failed, so it opens
    // at 12004 and needs one try.
    EXPECT_EQ(fake->callsOf("openLine"), QStringList({"openLine 0 12004"}));
}

TEST_F(HostStartupTest, MediaSettingsFollowTheAgentsConfiguration)
{
    // Five places in order of preference, two of them empty.
    MyLoginConf.MyCodecsInfo = TCodecsInfo{CODEC_G729, CODEC_NULL, CODEC_ILBC, CODEC_G711ULAW, CODEC_NULL};
    MyLoginConf.tCallQOS = QOS_HIGHEST;
    MyLoginConf.tMediaQOS = QOS_LOWEST;
    MyLoginConf.tDTMF = DTMF_SIPINFO;
    MyLoginConf.bSipEnableKeepAlive = true;
    MyLoginConf.nSipKeepAliveTime = 30;
    Tel().nSpkVol = 10;
    ASSERT_TRUE(ValidateTelephony->EnableSIP());

    // The empty places are skipped and the order is kept: G729 is selected as 4, iLBC as 1 and
    // G.711 u-law as 3.
    EXPECT_EQ(fake->callsOf("selectCodec"), QStringList({"selectCodec 4", "selectCodec 1", "selectCodec 3"}));
    EXPECT_TRUE(fake->calls.contains("activateSipQos 5"));
    EXPECT_TRUE(fake->calls.contains("activateRtpQos 0"));
    EXPECT_TRUE(fake->calls.contains(QString("setDtmfMode %1").arg(int(SipDtmfMode::SipInfo))));
    EXPECT_TRUE(fake->calls.contains("enableKeepAlive 30"));
    // The keep-alive is set in two places, the engine and the main timer, and both must get the
    // same 30.
    EXPECT_TRUE(MyMainTimer.MyControlTimer.bKeepAliveEnabled);
    EXPECT_EQ(MyMainTimer.MyControlTimer.nKeepAliveInterval, 30);
    // Bar position 10 is the agent's full volume.
    EXPECT_TRUE(fake->calls.contains("setSpeakerVolume 255"));
}

TEST(HostErrorTextTest, CodesReadInEveryLanguageAndUnknownCodesAreGeneric)
{
    // The second argument is the language: 0 Portuguese, 1 English, 2 Spanish.
    EXPECT_EQ(TVax::ErrorText(10, 0), "4001 - Você não está conectado.");
    EXPECT_EQ(TVax::ErrorText(10, 1), "4001 - You are not connected.");
    // The number shown is not the code plus a constant: 10 reads as 4001, but 44 reads as 4036.
    EXPECT_EQ(TVax::ErrorText(44, 2), "4036 - No fue posible capturar el dispositivo de video.");
    EXPECT_TRUE(TVax::ErrorText(14, 0).contains("\rEsta chamada não será completada.\r"));
    // An unknown code falls back to the generic text and carries its own number, so that it can
    // still be told from others.
    EXPECT_EQ(TVax::ErrorText(99, 0), "4030 - Erro genérico de conexão SIP. (nErrorCode: 99)");
    EXPECT_EQ(TVax::ErrorText(0, 0), "");
    // The 35 codes from 10 to 44 in three languages: a gap in one of the lists would show here as
    // a text without its number.
    for (int nCode = 10; nCode <= 44; ++nCode)
        for (int nIndex = 0; nIndex < 3; ++nIndex)
            EXPECT_TRUE(TVax::ErrorText(nCode, nIndex).startsWith("40")) << nCode;
}

// A second request while the line is idle and nothing answered the first is a
// registration failure: the main timer's retry takes over.
TEST_F(HostStartupTest, RegisteringTwiceWithoutAnAnswerGivesUpAndArmsTheRetry)
{
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    emit fake->registered();
    ASSERT_EQ(Tel().tSIPState, STATE_ONLINE);
    fake->calls.clear();

    // The first request goes to the engine. The second finds it unanswered, sends nothing, sets
    // the line offline and arms the retry, so the fake has seen one request. Both return true,
    // which means the result is in the state and not in the return value.
    EXPECT_TRUE(Vax->RegisterToProxy());
    EXPECT_TRUE(Vax->RegisterToProxy());
    EXPECT_EQ(fake->callsOf("registerToProxy").size(), 1);
    EXPECT_EQ(Tel().tSIPState, STATE_OFFLINE);
    EXPECT_TRUE(MyMainTimer.MyControlTimer.bRetryRegisterEnabled);
    EXPECT_EQ(MyMainTimer.MyControlTimer.nRetryRegisterInterval, 1);
}

// What each registration event does to an idle line and to a call.
struct RegistrationCase {
    const char *name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*event)(SipUserAgent &);
    TSIPState_OPT idleState;
    bool armsRetry;
};

class HostRegistrationEventTest : public HostStartupTest, public ::testing::WithParamInterface<RegistrationCase>
{
};

TEST_P(HostRegistrationEventTest, IdleLineFollowsAndACallIsLeftAlone)
{
    const RegistrationCase &c = GetParam();
    // Set by hand, so that the event is judged alone, without a start and its own registration.
    Tel().tSIPState = STATE_REGISTERING;
    c.event(*fake);
    EXPECT_EQ(Tel().tSIPState, c.idleState);
    // Compared for both outcomes: an event that is no failure must leave the retry unarmed.
    EXPECT_EQ(MyMainTimer.MyControlTimer.bRetryRegisterEnabled, c.armsRetry);

    // A registration may be answered at any moment of a call. Taking the line's state from it
    // would make a running call look idle or offline, and the same goes for a dial that ended busy
    // and still shows it.
    for (TSIPState_OPT tCall : {STATE_INCALL, STATE_DIALING, STATE_DIAL_BUSY}) {
        Tel().tSIPState = tCall;
        c.event(*fake);
        EXPECT_EQ(Tel().tSIPState, tCall) << c.name;
    }
}


// The first registration and the later ones have signals of their own. They come in pairs that
// must act alike, and a failure is what arms the retry.
INSTANTIATE_TEST_SUITE_P(
    Host, HostRegistrationEventTest,
    ::testing::Values(RegistrationCase{"Trying",
                                       [](SipUserAgent &a) { emit a.registering(); }, STATE_REGISTERING, false},
                      RegistrationCase{"TryingAgain",
                                       [](SipUserAgent &a) { emit a.reregistering(); }, STATE_REGISTERING, false},
                      RegistrationCase{"Registered",
                                       [](SipUserAgent &a) { emit a.registered(); }, STATE_ONLINE, false},
                      RegistrationCase{"RegisteredAgain",
                                       [](SipUserAgent &a) { emit a.reregistered(); }, STATE_ONLINE, false},
                      RegistrationCase{"Failed",
                                       [](SipUserAgent &a) { emit a.registrationFailed(); }, STATE_OFFLINE, true},
                      RegistrationCase{"FailedAgain",
                                       [](SipUserAgent &a) { emit a.reregistrationFailed(); }, STATE_OFFLINE, true}),
    [](const auto &test) { return test.param.name; });

TEST_F(HostStartupTest, FailuresWithAStatusArmTheRetryToo)
{
    Tel().tSIPState = STATE_REGISTERING;
    emit fake->registrationFailedWithStatus(403, "Forbidden");
    EXPECT_EQ(Tel().tSIPState, STATE_OFFLINE);
    EXPECT_TRUE(MyMainTimer.MyControlTimer.bRetryRegisterEnabled);
    // The flag is still set from the first failure. Fresh timer records make sure that the second
    // signal has to arm it by itself.
    MyMainTimer = TMainTimer{};
    emit fake->reregistrationFailedWithStatus(503, "Service Unavailable");
    EXPECT_TRUE(MyMainTimer.MyControlTimer.bRetryRegisterEnabled);
}

// Id 0 is the system's default device under the default-device caption of any
// language; the engine's devices follow from id 1 by their exact name.
TEST_F(HostStartupTest, DevicesAreFoundByTheCaptionOfTheDefaultOrByTheirExactName)
{
    // -1 stands for a name that is not found. "mic b" and "Dispositivo padrão" differ from a known
    // name in the case of one or more letters, which is enough to miss.
    const struct {
        const char *sName;
        int nId;
    } vCases[] = {
        {"Dispositivo Padrão", 0}, {"Default Device", 0}, {"Dispositivo", 0}, {"", 0}, {"Mic A", 1},
        {"Mic B", 2},              {"mic b", -1},         {"Mic C", -1},      {"Dispositivo padrão", -1},
    };
    // A caption stays valid after a change of language: "Default Device" saved under English still
    // gives 0 when the language is Portuguese.
    for (int nIndex : {0, 1, 2}) {
        nLanguage = nIndex;
        for (const auto &tCase : vCases)
            EXPECT_EQ(Vax->GetIDAudioDeviceIn(QString::fromUtf8(tCase.sName)), tCase.nId)
                << tCase.sName << " in language " << nIndex;
    }
    nLanguage = 0;
    EXPECT_EQ(Vax->GetIDAudioDeviceOut("Spk B"), 2);
    // Inputs and outputs are searched in separate lists, so a microphone's name finds nothing
    // among the speakers.
    EXPECT_EQ(Vax->GetIDAudioDeviceOut("Mic B"), -1);
    fake->inputDevices.clear();
    EXPECT_EQ(Vax->GetIDAudioDeviceIn("Default Device"), -1) << "no device, no default device";
}

TEST_F(HostStartupTest, DeviceListsBeginWithTheDefaultDeviceInTheLanguageInUse)
{
    const QStringList vCaptions{"Dispositivo Padrão", "Default Device", "Dispositivo"};
    for (int nIndex : {0, 1, 2}) {
        nLanguage = nIndex;
        QStringList vIn, vOut;
        ASSERT_TRUE(Vax->GetListAudioDeviceIn(vIn));
        ASSERT_TRUE(Vax->GetListAudioDeviceOut(vOut));
        EXPECT_EQ(vIn, QStringList({vCaptions[nIndex], "Mic A", "Mic B"}));
        EXPECT_EQ(vOut, QStringList({vCaptions[nIndex], "Spk A", "Spk B"}));
        // The default device counts as one entry: one caption and two microphones make 3.
        EXPECT_EQ(Vax->GetAudioInDeviceTotal(), 3);
    }
    nLanguage = 0;
    fake->outputDevices.clear();
    // The old entry shows that the list is emptied before it is filled. With no device left there
    // is no caption either, and the call still reports success.
    QStringList vOut{"stale"};
    ASSERT_TRUE(Vax->GetListAudioDeviceOut(vOut));
    EXPECT_TRUE(vOut.isEmpty());
    EXPECT_EQ(Vax->GetAudioOutDeviceTotal(), 0);
}

// A named device that is gone is reported, the call still goes out on the
// default devices, and the device is used again once it is back.
TEST_F(HostStartupTest, VanishedDeviceIsReportedWhileCallsUseTheDefaultAndComesBackIntoUse)
{
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    Tel().tSIPState = STATE_ONLINE;
    MyConfigInfo.sAudioDeviceIn = "Mic B";
    MyConfigInfo.sAudioDeviceOut = MyConfigInfo.sAudioDeviceRing = "Default Device";
    EXPECT_TRUE(ValidateTelephony->ValidateAudioDevices(MyConfigInfo.sAudioDeviceIn, MyConfigInfo.sAudioDeviceOut,
                                                        MyConfigInfo.sAudioDeviceRing));
    ASSERT_TRUE(Vax->Dial(0, "100"));
    // The engine counts its devices from 0, and the host's id 0 is the default, so the host's id
    // is one higher: "Mic B" has id 2 and is passed on as 1.
    EXPECT_EQ(fake->callDevices.first, 1);

    fake->inputDevices = {"Mic A"};
    EXPECT_FALSE(ValidateTelephony->ValidateAudioDevices(MyConfigInfo.sAudioDeviceIn, MyConfigInfo.sAudioDeviceOut,
                                                         MyConfigInfo.sAudioDeviceRing));
    EXPECT_EQ(Tel().nAudioDeviceIn, -1);
    EXPECT_EQ(Tel().nAudioDeviceOut, 0);
    // Frees the line in the fake, so that the next dial finds it idle without hanging up the call
    // before it.
    fake->busyLines.clear();
    ASSERT_TRUE(Vax->Dial(0, "101"));
    // The engine takes -1 as its default device. The missing microphone has that same value as its
    // id, so the call goes out instead of failing.
    EXPECT_EQ(fake->callDevices.first, -1) << "the engine's default input";

    fake->inputDevices = {"Mic A", "Mic B"};
    fake->busyLines.clear();
    // The devices are not validated again before this dial. Dial has to look the name up itself,
    // which takes nAudioDeviceIn from -1 back to 2.
    ASSERT_TRUE(Vax->Dial(0, "102"));
    EXPECT_EQ(fake->callDevices.first, 1);
    EXPECT_EQ(Tel().nAudioDeviceIn, 2);
}

// The login leaves the ring bar's position; a restart keeps what the agent set since.
TEST_F(HostStartupTest, RestartKeepsTheRingVolume)
{
    Tel().nRingVol = 4;
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    // The first start turns the bar's position into a volume: 4 becomes 40. Position 7, set later,
    // must read 70 after the restart, neither back at 40 nor scaled once more to 700.
    EXPECT_EQ(Tel().nRingVol, 40);
    ASSERT_TRUE(ValidateTelephony->SetRingVol(7));
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    EXPECT_EQ(Tel().nRingVol, 70);
}

// A restart (the main timer's switch of proxies) makes the voice engine anew:
// the microphone, speaker and key-tone mutes the agent's pictures show still
// hold on it, while the day's first start has every sound on.
TEST_F(HostStartupTest, ARestartKeepsTheAgentsMutes)
{
    // Gives the latest call of that kind, since a start may make it more than once and the last
    // value is the one that holds. Without such a call it returns an empty string, so the
    // comparison fails where last() on an empty list would crash.
    const auto last = [this](const QString &sPrefix) {
        const QStringList vCalls = fake->callsOf(sPrefix);
        return vCalls.isEmpty() ? std::string() : vCalls.last().toStdString();
    };
    Tel().nDTMFVol = 6;
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    EXPECT_EQ(last("muteMicrophone"), "muteMicrophone 0");
    EXPECT_EQ(last("muteSpeaker"), "muteSpeaker 0");
    EXPECT_EQ(last("setDtmfVolume"), "setDtmfVolume 6");
    emit fake->registered();
    ASSERT_TRUE(ValidateTelephony->SetMicMute() && ValidateTelephony->SetSpkMute() && ValidateTelephony->SetDTMFMute());
    ASSERT_TRUE(Tel().bInMicMute && Tel().bInSpkMute && Tel().bInDTMFMute);

    // Without this, the values left by the first start or by the mute buttons could satisfy the
    // checks on the restart.
    fake->calls.clear();
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    EXPECT_EQ(last("muteMicrophone"), "muteMicrophone 1");
    EXPECT_EQ(last("muteSpeaker"), "muteSpeaker 1");
    // Key tones are muted through their volume: 0 while muted, instead of the agent's 6.
    EXPECT_EQ(last("setDtmfVolume"), "setDtmfVolume 0");
    EXPECT_TRUE(Tel().bInMicMute && Tel().bInSpkMute && Tel().bInDTMFMute);
}
