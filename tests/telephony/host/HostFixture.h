#pragma once

#include "FakeSipUserAgent.h"
#include "support/DevDatabaseFixture.h"

#include "core/records/Variables.h"

class TVax;

// The SIP host with its controller over the development database, the agent's
// account at a PBX on 127.0.0.1, and a fresh line and call state.
class HostFixture : public DevDatabaseFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The host over agent (a recording one when null).
    void StartHost(std::unique_ptr<SipUserAgent> agent = nullptr);
    // The host over a recording agent, started and registered, its calls forgotten.
    void StartRegisteredHost();
    // A ringing incoming call as the agent reports it.
    void Ring(const QString &sDisplayName, const QString &sUserName = QStringLiteral("5511999990000"),
              const QString &sPeer = QStringLiteral("127.0.0.1"));
    // The arguments of the agent-history records of this test, oldest first.
    QStringList CallHistory();

    static TTelephonyInfo &Tel() { return MyAppControl.MyTelephonyInfo; }

    FakeSipUserAgent *fake = nullptr; // owned by the host
    QString sFirstRecord;
};
