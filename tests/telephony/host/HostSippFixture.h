// The SIP host over the real SIP layer, with sipp as the PBX and the caller:
// the host started on free ports, a tone file in place of the sound device.
#pragma once

#include "FreePort.h"
#include "HostFixture.h"
#include "SippPeer.h"
#include "WaveFile.h"

#include "platform/sip/linphone/LinphoneUserAgent.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/Vax.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

class HostSippTest : public HostFixture
{
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ASSERT_TRUE(scratch.isValid());
        toneFile = scratch.filePath("tone.wav");
        ASSERT_TRUE(WaveFile::writeTone(toneFile, 30));
        MyLoginConf.nSipPort = freeUdpPort();
        MyLoginConf.nRTPPort = freeUdpPort(true);
        MyLoginConf.sSipProxyCurrent = registrar.address();
        StartHost(std::make_unique<LinphoneUserAgent>());
        Vax->SetListenAddress("127.0.0.1");
        Vax->SetPlayFileInsteadOfSoundDevice(toneFile);
    }

    // Runs the event loop until the condition holds or timeoutMs passes.
    static bool WaitUntil(const std::function<bool()> &condition, int timeoutMs = 5000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!condition() && !deadline.hasExpired())
            QTest::qWait(5);
        return condition();
    }

    static bool WaitForState(TSIPState_OPT tState, int timeoutMs = 5000)
    {
        return WaitUntil([tState] { return Tel().tSIPState == tState; }, timeoutMs);
    }

    // Waits for sipp to end while the agent goes on working; true when its
    // scenario succeeded.
    static bool Finished(SippPeer &sipp)
    {
        WaitUntil([&sipp] { return !sipp.isRunning(); }, 15000);
        return sipp.finish(100);
    }

    QString AgentAddress() const { return QString("127.0.0.1:%1").arg(MyLoginConf.nSipPort); }

    // The host started without a registrar, online as if registered.
    void StartOnline()
    {
        MyLoginConf.bRegisterToProxy = false;
        ASSERT_TRUE(ValidateTelephony->EnableSIP());
        Tel().tSIPState = STATE_ONLINE;
        ValidateTelephony->SetDoNotDisturb();
    }

    QTemporaryDir scratch;
    QString toneFile;
    SippPeer registrar;
    SippPeer peer;
};
