#pragma once

#include "SippPeer.h"

#include "platform/sip/linphone/LinphoneUserAgent.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// An agent on 127.0.0.1 without a sound card, its proxy a sipp peer, both on
// free ports.
class SipAgentTest : public ::testing::Test
{
protected:
    void SetUp() override;

    // proxy: the registrar's address, the sipp peer's when empty.
    SipSettings settings(const QString &proxy = {}) const;
    void startAgent(const QString &proxy = {});
    QString agentAddress() const;
    QString peerUri(const QString &user) const;
    // Runs the event loop until spy has count signals or timeoutMs passes.
    static bool waitFor(QSignalSpy &spy, int count = 1, int timeoutMs = 5000);

    QTemporaryDir folder;
    QString toneFile;
    SippPeer sipp;
    LinphoneUserAgent agent;
    int agentPort = 0;
    int linePorts[2] = {0, 0}; // RTP ports of lines 0 and 1
};
