#pragma once

#include "HostFixture.h"

#include <QStringList>

#include <functional>

// The host over a recording agent with the server-command channel running
// against the development database.
class ServerCommandFixture : public HostFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A NOTIFY from the platform to agent 1001 with the given body lines.
    static QString Command(const QString &sBody, const QString &sCallId = QStringLiteral("c1"));
    // Hands the text to the host as the SIP layer does, as sent from sPeer.
    void Notify(const QString &sText, const QString &sPeer = QStringLiteral("127.0.0.1"));
    // "request id|response" of every acknowledgement of this test, oldest first.
    QStringList Acknowledgements();
    // Runs the event loop until the condition holds or timeoutMs passes.
    static bool WaitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);
    // Waits for n acknowledgements, then a little more for any surplus.
    QStringList WaitForAcknowledgements(int n);
};
