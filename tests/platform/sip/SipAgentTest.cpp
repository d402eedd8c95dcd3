#include "SipAgentTest.h"

#include "FreePort.h"
#include "WaveFile.h"

#include <QDeadlineTimer>
#include <QTest>

void SipAgentTest::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    toneFile = folder.filePath("tone.wav");
    ASSERT_TRUE(WaveFile::writeTone(toneFile, 30));
    agentPort = freeUdpPort();
}

SipSettings SipAgentTest::settings(const QString &proxy) const
{
    SipSettings wanted;
    wanted.listenAddress = "127.0.0.1";
    wanted.listenPort = agentPort;
    wanted.userName = "1001";
    wanted.login = "1001";
    wanted.password = "s3cret";
    wanted.displayName = "Agent 1001";
    wanted.realm = "127.0.0.1";
    // sipp's port is fixed when the peer is constructed, so this address holds even before sipp
    // runs.
    wanted.proxy = proxy.isEmpty() ? sipp.address() : proxy;
    wanted.useSoundDevice = false;
    wanted.playFile = toneFile;
    wanted.lines = 2;
    return wanted;
}

void SipAgentTest::startAgent(const QString &proxy)
{
    ASSERT_TRUE(agent.initialize(settings(proxy))) << int(agent.lastFailure());
    ASSERT_TRUE(agent.setUserAgent("KytAgent"));
    for (int line : {0, 1}) {
        linePorts[line] = freeUdpPort(true);
        ASSERT_TRUE(agent.openLine(line, linePorts[line]));
    }
}

QString SipAgentTest::agentAddress() const
{
    return QString("127.0.0.1:%1").arg(agentPort);
}

QString SipAgentTest::peerUri(const QString &user) const
{
    return "sip:" + user + "@" + sipp.address();
}

// Counts from the spy's creation, not from this call: waiting for a second signal takes count 2.
bool SipAgentTest::waitFor(QSignalSpy &spy, int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (spy.count() < count && !deadline.hasExpired())
        QTest::qWait(5);
    return spy.count() >= count;
}
