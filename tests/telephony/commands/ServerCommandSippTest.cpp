// Server commands sent by sipp to the host over the real SIP layer: taken
// from the PBX's address, refused from any other, forged Via included.

#include "FreePort.h"
#include "ServerCommandFixture.h"
#include "SippPeer.h"

#include "platform/sip/linphone/LinphoneUserAgent.h"
#include "telephony/commands/ServerCommandChannel.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/Vax.h"

#include <QTest>

namespace {

// bindAddress is where the packets really come from; viaHost and received are only what the Via
// header claims. An empty received means the scenario takes no such value.
struct Sender {
    const char *name;
    const char *bindAddress;
    const char *scenario;
    const char *viaHost;
    const char *received;
    bool bTaken;
};

}

class ServerCommandSippTest : public ServerCommandFixture, public ::testing::WithParamInterface<Sender>
{
protected:
    void SetUp() override
    {
        // Goes past ServerCommandFixture::SetUp, which would start the registered host over the
        // recording agent; this test needs the real SIP agent. The inherited TearDown still stops
        // the channel started here.
        HostFixture::SetUp();
        MyAppInfo.bIsRunning = true;
        MyLoginConf.nSipPort = freeUdpPort();
        MyLoginConf.nRTPPort = freeUdpPort(true);
        MyLoginConf.sSipProxyMaster = QStringLiteral("127.0.0.1");
        MyLoginConf.sSipProxySlave.clear();
        MyLoginConf.sSipProxyCurrent = QStringLiteral("127.0.0.1");
        MyLoginConf.bRegisterToProxy = false;
        StartHost(std::make_unique<LinphoneUserAgent>());
        Vax->SetListenAddress("127.0.0.1");
        ASSERT_TRUE(ValidateTelephony->EnableSIP());
        Tel().tSIPState = STATE_ONLINE;
        ASSERT_TRUE(ServerCommandChannel::Start());
    }

    SippPeer platform;
};

TEST_P(ServerCommandSippTest, OnlyThePBXsCommandsAreTakenAndAcknowledged)
{
    const Sender &c = GetParam();
    QStringList vVariables{"agent", "1001", "viahost", c.viaHost};
    if (*c.received)
        vVariables << "received" << c.received;
    ASSERT_TRUE(platform.start(c.scenario, QString("127.0.0.1:%1").arg(MyLoginConf.nSipPort), 3, vVariables,
                               {"-i", c.bindAddress}));
    WaitUntil([&] { return !platform.isRunning(); }, 15000);
    // A refused sender brings no acknowledgement, so waiting for one uses up the full five seconds
    // before the list is found empty.
    const QStringList vAcks = WaitForAcknowledgements(c.bTaken ? 3 : 1);
    if (c.bTaken) {
        EXPECT_TRUE(platform.finish(100)) << platform.errors().toStdString();
        ASSERT_EQ(vAcks.size(), 3);
        EXPECT_TRUE(vAcks[0].startsWith("1|"));
        ASSERT_TRUE(WaitUntil([&] { return notifier->trayMessages.size() == 3; }));
    } else {
        EXPECT_TRUE(vAcks.isEmpty());
        EXPECT_TRUE(notifier->trayMessages.isEmpty());
        // Three log lines show that the commands did arrive and were turned down for their sender,
        // not lost on the way.
        EXPECT_EQ(LogLinesWith("this is not my SIP Server").size(), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Channel, ServerCommandSippTest,
    ::testing::Values(Sender{"FromThePBX", "127.0.0.1", "notify.xml", "127.0.0.1", "", true},
                      Sender{"FromAnotherAddress", "127.0.0.2", "notify.xml", "127.0.0.2", "", false},
                      Sender{"ViaNamesThePBX", "127.0.0.2", "notify.xml", "127.0.0.1", "", false},
                      Sender{"ViaReceivedNamesThePBX", "127.0.0.2", "notify_received.xml", "127.0.0.2", "127.0.0.1",
                             false}),
    [](const auto &test) { return std::string(test.param.name); });
