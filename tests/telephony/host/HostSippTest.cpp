// The SIP host over the real SIP layer, with sipp as the PBX and the caller.

#include "HostSippFixture.h"

#include "core/records/TimerRecords.h"
#include "support/FileMode.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

// Unregistering ends the registration at the PBX but leaves the line's state alone, which is why
// the last check still expects STATE_ONLINE after the scenario has finished.
TEST_F(HostSippTest, RegistersWithDigestAuthenticationAndUnregisters)
{
    // The trailing list holds name and value pairs for the scenario: here the user 1001 and the
    // password that the registrar will check the digest against.
    ASSERT_TRUE(registrar.start("registrar.xml", {}, 1, {"user", "1001", "password", "s3cret"}));
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    ASSERT_TRUE(WaitForState(STATE_ONLINE)) << registrar.errors().toStdString();
    ASSERT_TRUE(ValidateTelephony->UnRegisterToProxy());
    EXPECT_TRUE(Finished(registrar)) << registrar.errors().toStdString();
    EXPECT_EQ(Tel().tSIPState, STATE_ONLINE);
}

// One login against the users table written by the test: the extension and secret the agent logs
// in with, and the state the line must settle in.
struct DevelopmentAccount {
    // Becomes the suffix of the test's name, so googletest needs it unique within the suite and
    // made of letters, digits or underscores.
    const char *name;
    const char *exten;
    const char *secret;
    TSIPState_OPT tState;
};

class HostDevelopmentPBXTest : public HostSippTest, public ::testing::WithParamInterface<DevelopmentAccount>
{
};

// The working day's own path: the host created by the controller and started
// by the configuration check, against the development platform's registrar.
TEST_P(HostDevelopmentPBXTest, WorkingDayHostRegistersOnlyKnownExtensionsWithTheirSecret)
{
    const DevelopmentAccount &c = GetParam();
    // The table goes into the registrar's own folder because the command line below names it
    // without a path. It is closed before sipp starts, so that the buffered rows are on disk when
    // sipp reads them; the index on field 0 lets the scenario look a row up by its extension.
    QFile users(registrar.folder() + "/users.csv");
    ASSERT_TRUE(users.open(QIODevice::WriteOnly));
    users.write("USERS\n2001;Sip#2001-demo\n2002;Sip#2002-demo\n");
    users.close();
    ASSERT_TRUE(registrar.start("../../../../tools/sip-peer/registrar.xml", {}, 1, {},
                                {"-inf", "users.csv", "-infindex", "users.csv", "0"}));
    // The host the fixture made is removed first, so that a non-null Vax further down can only be
    // the one the controller created. The pointer is cleared as well, or it would dangle until
    // then.
    delete Vax;
    Vax = nullptr;
    ASSERT_EQ(ValidateTelephony->CreateSipHost(), TSipHostStart::Created);
    ASSERT_NE(Vax, nullptr);
    // These two settings belong to the new host and went away with the old one. They have to be
    // made between the creation and VerifySIPConf, which starts the host.
    Vax->SetListenAddress("127.0.0.1");
    Vax->SetPlayFileInsteadOfSoundDevice(toneFile);
    MyLoginConf.sSipExten = c.exten;
    MyLoginConf.sSipSecret = c.secret;
    // The check succeeds in all three cases, even with a login the registrar will refuse: the
    // refusal arrives later and shows as the state waited for below.
    ASSERT_TRUE(ValidateTelephony->VerifySIPConf());
    EXPECT_TRUE(WaitForState(c.tState)) << registrar.errors().toStdString();
}

// The first login matches its row. The second pairs 2001 with the secret of 2002, which shows that
// a secret is good for its own extension alone. The third has a secret from the table but an
// extension that is not in it.
INSTANTIATE_TEST_SUITE_P(
    Host, HostDevelopmentPBXTest,
    ::testing::Values(DevelopmentAccount{"DemoAgent", "2001", "Sip#2001-demo", STATE_ONLINE},
                      DevelopmentAccount{"AnotherAgentsSecret", "2001", "Sip#2002-demo", STATE_OFFLINE},
                      DevelopmentAccount{"UnknownExtension", "2999", "Sip#2001-demo", STATE_OFFLINE}),
    [](const auto &test) { return std::string(test.param.name); });

// The mismatch is made on the registrar's side: the scenario is the one of the successful
// registration, told to expect another password for 1001.
TEST_F(HostSippTest, WrongPasswordGoesOfflineAndArmsTheRetry)
{
    ASSERT_TRUE(registrar.start("registrar.xml", {}, 1, {"user", "1001", "password", "another"}));
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    ASSERT_TRUE(WaitForState(STATE_OFFLINE)) << registrar.errors().toStdString();
    // Read without a wait, so the retry must already be armed by the time the line reads as
    // offline.
    EXPECT_TRUE(MyMainTimer.MyControlTimer.bRetryRegisterEnabled);
    EXPECT_TRUE(Finished(registrar)) << registrar.errors().toStdString();
}

// The master is out of service: the retry is armed, the slave takes over, and
// the master takes the agent back once it returns.
TEST_F(HostSippTest, RegistrarGoneFailsOverToTheSlaveAndBack)
{
    // A peer of its own, because the fixture's registrar has already played the master that is out
    // of service.
    SippPeer slave;
    ASSERT_TRUE(registrar.start("registrar_unavailable.xml"));
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    ASSERT_TRUE(WaitForState(STATE_OFFLINE)) << registrar.errors().toStdString();
    EXPECT_TRUE(MyMainTimer.MyControlTimer.bRetryRegisterEnabled);
    EXPECT_TRUE(Finished(registrar)) << registrar.errors().toStdString();

    ASSERT_TRUE(slave.start("registrar_loop.xml", {}, 10));
    // The test makes the switch itself: it changes the current proxy and starts the host again,
    // and that start has to register at the new address.
    MyLoginConf.sSipProxyCurrent = slave.address();
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    ASSERT_TRUE(WaitForState(STATE_ONLINE)) << slave.errors().toStdString();

    SippPeer master;
    ASSERT_TRUE(master.start("registrar_loop.xml", {}, 10));
    MyLoginConf.sSipProxyCurrent = master.address();
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    // The line was online with the slave a moment ago. Seeing it back in STATE_REGISTERING proves
    // that the wait below ends on the master's answer and not on the state left from before.
    EXPECT_EQ(Tel().tSIPState, STATE_REGISTERING);
    ASSERT_TRUE(WaitForState(STATE_ONLINE)) << master.errors().toStdString();
}

// A keep-alive (unregister, a pause, register) and a refresh both end online,
// so the next call rings.
TEST_F(HostSippTest, AfterAKeepAliveAndARefreshACallRings)
{
    // A registration after an un-REGISTER may start a dialog of its own.
    ASSERT_TRUE(registrar.start("registrar_loop.xml", {}, 10));
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    ASSERT_TRUE(WaitForState(STATE_ONLINE)) << registrar.errors().toStdString();

    // The keep-alive in its three steps; the pause lets the un-REGISTER go through before the new
    // REGISTER follows it.
    ASSERT_TRUE(ValidateTelephony->UnRegisterToProxy());
    QTest::qWait(100);
    ASSERT_TRUE(ValidateTelephony->RegisterToProxy());
    // The line was online before the keep-alive too, so a look taken at once could pass on the old
    // state. The pause gives the registrar's answer time to take effect first.
    QTest::qWait(500);
    ASSERT_TRUE(WaitForState(STATE_ONLINE)) << "after the keep-alive\n" << registrar.errors().toStdString();

    // The refresh is a second registration with no un-REGISTER before it, and it needs the same
    // pause before its state means anything.
    ASSERT_TRUE(ValidateTelephony->RegisterToProxy());
    QTest::qWait(500);
    ASSERT_TRUE(WaitForState(STATE_ONLINE)) << "after the refresh\n" << registrar.errors().toStdString();

    // The caller gives up by itself after ringing, so no answer or hang-up is needed here for its
    // scenario to finish.
    ASSERT_TRUE(peer.start("incoming_cancel.xml", AgentAddress(), 1, {"agent", "1001"}));
    EXPECT_TRUE(WaitForState(STATE_RINGING)) << peer.errors().toStdString();
    EXPECT_TRUE(Finished(peer)) << peer.errors().toStdString();
}

// A keep-alive is a re-registration: it leaves a ringing call ringing.
TEST_F(HostSippTest, KeepAliveWhileACallRingsLeavesItRinging)
{
    ASSERT_TRUE(registrar.start("registrar_loop.xml", {}, 10));
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    ASSERT_TRUE(WaitForState(STATE_ONLINE)) << registrar.errors().toStdString();
    // sipp is told its own media port, so that the scenario can offer it to the agent for the
    // call's sound.
    ASSERT_TRUE(peer.start("incoming_short.xml", AgentAddress(), 1,
                           {"agent", "1001", "rtpport", QString::number(peer.mediaPort())}));
    ASSERT_TRUE(WaitForState(STATE_RINGING)) << peer.errors().toStdString();

    ASSERT_TRUE(ValidateTelephony->UnRegisterToProxy());
    QTest::qWait(100);
    ASSERT_TRUE(ValidateTelephony->RegisterToProxy());
    // Long enough for the registrar's answer to come in while the call rings; an answer that moved
    // the line to online would show in the next check.
    QTest::qWait(700);
    EXPECT_EQ(Tel().tSIPState, STATE_RINGING);
    // Answering proves that the call itself survived, not just the state's value, and the hang-up
    // lets the caller's scenario come to its end.
    ASSERT_TRUE(ValidateTelephony->Answer());
    ASSERT_TRUE(ValidateTelephony->HangUp(false, false, BY_AGENT));
    EXPECT_TRUE(Finished(peer));
}

TEST_F(HostSippTest, IncomingCallRingsIsAnsweredAndRecordedForItsLength)
{
    StartOnline();
    // Recording is switched on before the call arrives, so that answering it starts the file.
    Tel().bInRec = true;
    ASSERT_TRUE(peer.start("incoming_short.xml", AgentAddress(), 1,
                           {"agent", "1001", "rtpport", QString::number(peer.mediaPort())}));
    ASSERT_TRUE(WaitForState(STATE_RINGING)) << peer.errors().toStdString();
    // The queue and the number come from what the caller sent, while the peer is the address sipp
    // calls from. They must be in place as soon as the line rings.
    EXPECT_EQ(Tel().MyIncomingCallInfo.MyParams.sQueueDesc, "Sales");
    EXPECT_EQ(Tel().MyIncomingCallInfo.sPeer, "127.0.0.1");
    EXPECT_EQ(Tel().sNumber, "5511999990000");

    ASSERT_TRUE(ValidateTelephony->Answer());
    ASSERT_TRUE(WaitForState(STATE_INCALL));
    // The clock runs from the moment the test sees the call answered until HangUp returns, so it
    // covers the 1500 ms of talk plus the time the hang-up takes.
    QElapsedTimer talked;
    talked.start();
    QTest::qWait(1500);
    ASSERT_TRUE(ValidateTelephony->HangUp(false, false, BY_AGENT));
    const double dSeconds = talked.elapsed() / 1000.0;
    // No wait here: HangUp has to leave the line online by the time it returns.
    EXPECT_EQ(Tel().tSIPState, STATE_ONLINE);
    EXPECT_TRUE(Finished(peer)) << peer.errors().toStdString();

    // The name is built from direction, caller and agent: IN, 5511999990000, "to", 1001. What
    // follows the last dash is left unchecked. The hang-up must keep sRecFileName, since it is
    // read here after the call.
    EXPECT_TRUE(Tel().sRecFileName.startsWith(folder->Path() + "/Recordings/IN-5511999990000to1001-"));
    // The caller's voice is the agent's alone.
    EXPECT_EQ(FileMode(folder->Path() + "/Recordings"), 0700u);
    // Octal modes: the folder's 0700 lets its owner list and enter it, the file's 0600 lets its
    // owner read and write it, and group and others get nothing from either.
    EXPECT_EQ(FileMode(Tel().sRecFileName), 0600u);
    const WaveFile wave = WaveFile::read(Tel().sRecFileName);
    ASSERT_TRUE(wave.valid) << Tel().sRecFileName.toStdString();
    // The file and the clock do not start and stop at the same instant, hence the half second: a
    // talk measured as 1.6 s accepts a recording from 1.1 s to 2.1 s.
    EXPECT_NEAR(wave.seconds, dSeconds, 0.5);
    // A file of the right length could still hold silence; a peak above 0.05 shows that sound went
    // into it.
    EXPECT_GT(wave.peak, 0.05);
}

struct HostileCaller {
    const char *name;
    // Brings its own quotation marks, because it is put into the From header as it stands; empty
    // means a caller without a display name.
    QString display;
    QString user;
    // What the call's history must hold as it was sent.
    QString storedId;
};

class HostHostileCallerTest : public HostSippTest, public ::testing::WithParamInterface<HostileCaller>
{
};

// What a caller writes in its display name and user part rings and records
// like any call: the recording stays in the recordings folder, and the ids
// reach the database as values, never as SQL.
TEST_P(HostHostileCallerTest, RingsAndRecordsInsideTheFolderWithItsIdsStoredAsGiven)
{
    const HostileCaller &c = GetParam();
    StartOnline();
    Tel().bInRec = true;
    ASSERT_TRUE(peer.start("incoming_hostile.xml", AgentAddress(), 1,
                           {"agent", "1001", "rtpport", QString::number(peer.mediaPort()), "display", c.display,
                            "user", c.user}));
    ASSERT_TRUE(WaitForState(STATE_RINGING)) << peer.errors().toStdString();
    ASSERT_TRUE(ValidateTelephony->Answer());
    ASSERT_TRUE(WaitForState(STATE_INCALL));
    QTest::qWait(300);
    ASSERT_TRUE(ValidateTelephony->HangUp(false, false, BY_AGENT));
    EXPECT_TRUE(Finished(peer)) << peer.errors().toStdString();

    const QFileInfo recording(Tel().sRecFileName);
    // A number used unchanged would move the file: "../../x/../y" after "IN-" brings slashes into
    // the name, and the folder part would no longer be Recordings. Comparing the folder of the
    // finished path catches that wherever the slashes came from.
    EXPECT_EQ(recording.absolutePath(), QDir(folder->Path() + "/Recordings").absolutePath())
        << Tel().sRecFileName.toStdString();
    EXPECT_TRUE(recording.exists());
    EXPECT_FALSE(recording.fileName().contains(".."));
    // Nothing was written anywhere else under the agent's folder but logs.
    for (QDirIterator it(folder->Path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QFileInfo file(it.next());
        EXPECT_TRUE(file.absolutePath() == recording.absolutePath() || file.suffix() == "log")
            << file.absoluteFilePath().toStdString();
    }
    // Skipped for an empty id, because filtering by an empty string keeps every row and the count
    // would say nothing.
    if (!c.storedId.isEmpty()) {
        // Exactly one answer row must hold the id with its quotes in place. A value changed on its
        // way gives no match, and so does a statement broken by the quotes.
        EXPECT_EQ(CallHistory().filter("|TEL_CALL|ANSWER|").filter(c.storedId).size(), 1)
            << CallHistory().join('\n').toStdString();
    }
}

// The items between the # signs are the call's data, and in the SQL case the item after x is the
// storedId. The backslash in that name escapes a quote inside the SIP quoted string, so the name
// goes on after it. The long case follows TEL with 401 # signs, which leaves its items empty, and
// adds a user part of 400 digits.
INSTANTIATE_TEST_SUITE_P(
    Host, HostHostileCallerTest,
    ::testing::Values(
        HostileCaller{"PathInTheUserPart", "\"TEL#x#123#4#456#700#Sales#1#ST1\"", "..%2F..%2F..%2Fetc%2Fpasswd", ""},
        HostileCaller{"SlashesAndDotsInTheUserPart", "\"TEL#x#123#4#456#700#Sales#1#ST1\"", "../../x/../y", ""},
        HostileCaller{"QuotesAndSqlInTheIds", "\"TEL#x#1' OR '1'='1#NaN#9\\\"); DROP TABLE t;--#700#S#1#ST1\"", "5511",
                      "1' OR '1'='1"},
        // A From header of more than 1 KB does not get through intact here (the
        // call is declined); the host's own tests take 2 KB names.
        HostileCaller{"LongAndMissingItems", "\"TEL#" + QString(400, u'#') + "\"", QString(400, u'9'), ""},
        HostileCaller{"NoDisplayName", "", "5511", ""}),
    [](const auto &test) { return std::string(test.param.name); });

TEST_F(HostSippTest, CallerHangingUpWhileRingingIsAMissedCall)
{
    StartOnline();
    ASSERT_TRUE(peer.start("incoming_cancel.xml", AgentAddress(), 1, {"agent", "1001"}));
    ASSERT_TRUE(WaitForState(STATE_RINGING)) << peer.errors().toStdString();
    // Nothing is done on the agent's side between the two waits: the caller's cancel alone has to
    // bring the line back to online.
    ASSERT_TRUE(WaitForState(STATE_ONLINE)) << peer.errors().toStdString();
    EXPECT_TRUE(Tel().bHasMissedCall);
    // A missed call's data go at once.
    EXPECT_TRUE(Tel().sNumber.isEmpty());
    EXPECT_TRUE(Finished(peer)) << peer.errors().toStdString();
    // The agent learns of a missed call through the flag; no message box may open for it.
    EXPECT_TRUE(notifier->messages.isEmpty());
}

TEST_F(HostSippTest, OutgoingCallIsAnsweredAndHungUp)
{
    // The registrar object plays the called side here and has to be listening before the agent
    // dials.
    ASSERT_TRUE(registrar.start("answer.xml"));
    StartOnline();
    ASSERT_TRUE(Vax->Dial(0, "2002"));
    // Dial sets this state itself, before any answer from the PBX can be handled.
    EXPECT_EQ(Tel().tSIPState, STATE_DIALING);
    ASSERT_TRUE(WaitForState(STATE_INCALL)) << registrar.errors().toStdString();
    EXPECT_EQ(Tel().MyOutgoingCallInfo.nSIPDialStatusCode, 200);
    ASSERT_TRUE(ValidateTelephony->HangUp(false, false, BY_AGENT));
    EXPECT_TRUE(Finished(registrar)) << registrar.errors().toStdString();
}

struct Refusal {
    const char *status;
    TSIPState_OPT tState;
};

class HostRefusedCallTest : public HostSippTest, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(HostRefusedCallTest, RefusedCallEndsInItsState)
{
    const Refusal &refusal = GetParam();
    ASSERT_TRUE(registrar.start("reject.xml", {}, 1, {"status", refusal.status}));
    StartOnline();
    ASSERT_TRUE(Vax->Dial(0, "2002"));
    // 180 is SIP's code for ringing, and the wait ends once the final status has replaced it. This
    // relies on the code reading 180 from the dial on; with another starting value the wait would
    // end at once and the checks below would come too early.
    ASSERT_TRUE(WaitUntil([] { return Tel().MyOutgoingCallInfo.nSIPDialStatusCode != 180; }))
        << registrar.errors().toStdString();
    EXPECT_EQ(Tel().MyOutgoingCallInfo.nSIPDialStatusCode, QString(refusal.status).toInt());
    EXPECT_EQ(Tel().tSIPState, refusal.tState);
    EXPECT_TRUE(Finished(registrar)) << registrar.errors().toStdString();
}

// Busy and not found leave the line in states of their own, while a declined call (603) puts it
// straight back to online.
INSTANTIATE_TEST_SUITE_P(Host, HostRefusedCallTest,
                         ::testing::Values(Refusal{"486", STATE_DIAL_BUSY},
                                           Refusal{"603", STATE_ONLINE},
                                           Refusal{"404", STATE_DIAL_ERROR}),
                         [](const auto &test) { return std::string(test.param.status); });

// Server commands from an address that only claims to be the PBX are dropped.
struct ForgedSender {
    const char *name;
    // The address the agent's login holds as its PBX.
    const char *master;
    // The host the sender writes into its Via header, which need not be where the packet comes
    // from.
    const char *viaHost;
    // A received parameter the sender adds to its own Via; an empty string leaves it out.
    const char *received;
    bool accepted;
};

class HostForgedSenderTest : public HostSippTest, public ::testing::WithParamInterface<ForgedSender>
{
};

TEST_P(HostForgedSenderTest, OnlyThePBXCommands)
{
    const ForgedSender &c = GetParam();
    // The slave is cleared so that the case's master is the one address of the two that can count
    // as the PBX. Both are set before the line goes online.
    MyLoginConf.sSipProxyMaster = c.master;
    MyLoginConf.sSipProxySlave.clear();
    StartOnline();
    // Whatever was queued while going online is taken out first, so that the count at the end
    // belongs to this sender's message alone.
    std::vector<TSIPDataInfo> vQueued;
    MySIPMsgNotifyFifo.TakeAll(vQueued);
    vQueued.clear();
    QStringList vVariables{"agent", "1001", "viahost", c.viaHost};
    const bool bForged = *c.received != 0;
    if (bForged)
        vVariables << "received" << c.received;
    ASSERT_TRUE(peer.start(bForged ? "notify_received.xml" : "notify.xml", AgentAddress(), 1, vVariables));
    EXPECT_TRUE(Finished(peer)) << peer.errors().toStdString();
    // The peer may be done before the message has reached the queue, so the host gets a moment to
    // handle it. A refused message needs the pause too, or an empty queue would prove nothing.
    QTest::qWait(50);
    MySIPMsgNotifyFifo.TakeAll(vQueued);
    EXPECT_EQ(vQueued.size(), c.accepted ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Host, HostForgedSenderTest,
    ::testing::Values(ForgedSender{"FromThePBX", "127.0.0.1", "127.0.0.1", "", true},
                      ForgedSender{"ViaClaimsThePBX", "127.0.0.2", "127.0.0.2", "", false},
                      ForgedSender{"ReceivedClaimsThePBX", "127.0.0.2", "127.0.0.1", "127.0.0.2", false}),
    [](const auto &test) { return std::string(test.param.name); });

// The same two forgeries on an incoming call: only a call whose sender is the
// PBX rings; the others are refused before they ring.
class HostCallOriginTest : public HostSippTest, public ::testing::WithParamInterface<ForgedSender>
{
};

TEST_P(HostCallOriginTest, OnlyThePBXCalls)
{
    const ForgedSender &c = GetParam();
    MyLoginConf.sSipProxyMaster = c.master;
    MyLoginConf.sSipProxySlave.clear();
    StartOnline();
    const QString sReceived = *c.received ? QString(";received=") + c.received : QString();
    ASSERT_TRUE(peer.start("incoming_forged.xml", AgentAddress(), 1,
                           {"agent", "1001", "viahost", c.viaHost, "viaparams", sReceived}));
    // A refused call uses up the full 1500 ms, since there is no ringing to end the wait early.
    EXPECT_EQ(WaitForState(STATE_RINGING, 1500), c.accepted);
    if (c.accepted) {
        // The call is still ringing here, so it is turned away rather than ended after an answer;
        // the caller's scenario needs this to finish.
        ASSERT_TRUE(ValidateTelephony->HangUp(false, true, BY_AGENT));
    }
    // A refusal sent to a forged received address never reaches the caller,
    // whose wait for it ends the call as failed.
    const bool bFinished = Finished(peer);
    if (!*c.received) {
        EXPECT_TRUE(bFinished) << peer.errors().toStdString();
    }
    // However the caller's run ended, the process must be gone, and the line must be as free as
    // before the call.
    EXPECT_FALSE(peer.isRunning());
    EXPECT_EQ(Tel().tSIPState, STATE_ONLINE);
}

INSTANTIATE_TEST_SUITE_P(
    Host, HostCallOriginTest,
    ::testing::Values(ForgedSender{"FromThePBX", "127.0.0.1", "127.0.0.1", "", true},
                      ForgedSender{"ViaClaimsThePBX", "127.0.0.2", "127.0.0.2", "", false},
                      ForgedSender{"ReceivedClaimsThePBX", "127.0.0.2", "127.0.0.1", "127.0.0.2", false}),
    [](const auto &test) { return std::string(test.param.name); });
