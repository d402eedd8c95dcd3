// The SIP host over the real SIP layer on the telephony tab, registered at a
// sipp registrar that grants registrations of three seconds.

#include "FreePort.h"
#include "SippPeer.h"
#include "TelephonyTabFixture.h"
#include "WaveFile.h"

#include "core/records/ConfigListsTelephony.h"
#include "platform/sip/linphone/LinphoneUserAgent.h"
#include "platform/ui/look/IndexedImage.h"
#include "support/WindowClicks.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/Vax.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QTemporaryDir>

// Runs the host over the real SIP stack, with a sipp process as its registrar. Each test starts
// the registrar itself, since the scenario differs.
class HostRegistrationRefreshTest : public TelephonyTabFixture
{
protected:
    void SetUp() override
    {
        TelephonyTabFixture::SetUp();
        ASSERT_TRUE(scratch.isValid());
        const QString toneFile = scratch.filePath("tone.wav");
        ASSERT_TRUE(WaveFile::writeTone(toneFile, 30));
        MyLoginConf.sSipExten = QStringLiteral("1001");
        MyLoginConf.sSipSecret = QStringLiteral("s3cret");
        MyLoginConf.sSipProxyMaster = MyLoginConf.sSipProxyCurrent = registrar.address();
        // Ports that are free now, so that the stack does not collide with another one on the
        // machine.
        MyLoginConf.nSipPort = freeUdpPort();
        MyLoginConf.nRTPPort = freeUdpPort(true);
        MyLoginConf.bRegisterToProxy = true;
        MyLoginConf.nSipRegisterToProxyTime = 3;
        MyLoginConf.bSipEnableKeepAlive = false;
        // Vax is a global raw pointer; TearDown deletes the host.
        Vax = new TVax(std::make_unique<LinphoneUserAgent>());
        Vax->SetListenAddress("127.0.0.1");
        Vax->SetPlayFileInsteadOfSoundDevice(toneFile);
    }

    void TearDown() override
    {
        // The pointer is null before the destructor runs, so nothing reached from there finds a
        // half-destroyed host through it. The host goes before the tab and database under it.
        delete std::exchange(Vax, nullptr);
        MyConferenciaConf = TConferenciaConf{};
        TelephonyTabFixture::TearDown();
    }

    QTemporaryDir scratch;
    SippPeer registrar;
};

struct Refresh {
    const char *sName;
    const char *sScenario;
    bool bKeepAlive; // the main timer's un-REGISTER and REGISTER, else the stack's own refreshes
};

class HostRegistrationRefreshCaseTest : public HostRegistrationRefreshTest, public ::testing::WithParamInterface<Refresh>
{
};

// The agent picks a conference room while the registration is refreshed: the
// line stays available, nothing is recorded, and the list stays down.
TEST_P(HostRegistrationRefreshCaseTest, ChangesNoStateWritesNoRowAndLeavesAnOpenListDown)
{
    const Refresh &c = GetParam();
    ASSERT_TRUE(registrar.start(QString::fromLatin1(c.sScenario), {}, c.bKeepAlive ? 10 : 1));
    MyLoginConf.bFoneMeetMeAct = true;
    MyConferenciaConf.nTotalConferencia = 2;
    MyConferenciaConf.vConferencia = {{QStringLiteral("1"), QStringLiteral("Sala Vendas")},
                                      {QStringLiteral("2"), QStringLiteral("Sala Diretoria")}};
    ValidateTelephony->SetWindowConference();
    ASSERT_TRUE(ValidateTelephony->EnableSIP());
    // Registration is answered over the network, so the event loop has to run until the state
    // changes or five seconds pass.
    QDeadlineTimer registered(5000);
    while (Tel().tSIPState != STATE_ONLINE && !registered.hasExpired())
        QTest::qWait(5);
    ASSERT_EQ(Tel().tSIPState, STATE_ONLINE) << registrar.errors().toStdString();

    // The click on the image brings up the room box, and the click on the box drops its list down.
    WindowClicks::Click(Control<IndexedImage>("imgTelephonyConference"));
    auto *rooms = Control<QComboBox>("cboTelephonyConference");
    ASSERT_TRUE(rooms->isVisible());
    WindowClicks::Click(rooms);
    ASSERT_TRUE(rooms->view()->isVisible()) << "the room list did not drop down";
    // Taken once the line is online and the list is open, so the rows of the first registration
    // are not held against the refresh.
    const int nRecordsBefore = SipStateRecords().size();
    // COALESCE turns the missing maximum of an empty table into 0, which keeps the later
    // comparison valid.
    const QString sLastRow = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));

    bool bStayedOnline = true;
    // Samples the state about every 5 ms and remembers a single departure from online, even if the
    // line recovers. Without keep-alive it stops early when the registrar exits.
    const auto watch = [&](int nMs) {
        QDeadlineTimer until(nMs);
        while (!until.hasExpired() && (c.bKeepAlive || registrar.isRunning())) {
            bStayedOnline = bStayedOnline && Tel().tSIPState == STATE_ONLINE;
            QTest::qWait(5);
        }
    };
    if (c.bKeepAlive) {
        ASSERT_TRUE(ValidateTelephony->UnRegisterToProxy());
        // Watches the gap in which the agent is unregistered; the line must look online there too.
        watch(100);
        ASSERT_TRUE(ValidateTelephony->RegisterToProxy());
        watch(1000);
    } else {
        // The registrar answers the first registration and two refreshes.
        watch(10000);
        // The registrar ends only after the refreshes it waits for. Still running after ten
        // seconds, it has not received them, and the checks below would prove nothing.
        ASSERT_FALSE(registrar.isRunning()) << "the stack did not refresh";
    }
    EXPECT_TRUE(bStayedOnline);
    EXPECT_EQ(Tel().tSIPState, STATE_ONLINE);
    EXPECT_TRUE(rooms->view()->isVisible()) << "the refresh closed the agent's list";
    EXPECT_EQ(SipStateRecords().size(), nRecordsBefore);
    // Counts only ids above the one noted before, so older rows do not matter.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_kytagent_dev_call_log WHERE id > ") + sLastRow),
              QStringLiteral("0"));
}

// The two ways to refresh need different registrars: one scenario that comes to its end, and one
// used for the separate un-REGISTER and REGISTER.
INSTANTIATE_TEST_SUITE_P(Host, HostRegistrationRefreshCaseTest,
                         ::testing::Values(Refresh{"StacksOwnRefreshes", "registrar_refresh.xml", false},
                                           Refresh{"KeepAlive", "registrar_loop.xml", true}),
                         [](const auto &test) { return std::string(test.param.sName); });
