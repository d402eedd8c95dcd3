#pragma once

#include "core/records/Enumerations.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The configuration row's pass without a database: a row every check
// accepts, a users list, a machine with one output and one input device,
// every log line captured and a scripted lock window.
class NormaliseFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // The accepted row and machine again, between the cases of a table.
    void Reset();
    // Runs the pass on MyLoginConf as the test left it.
    void Normalise(TProxyType_OPT tProxyType = PROXY_TYPE_LOCAL);
    // The messages collected for the end of the loading.
    static QStringList Collected();
    // The log lines written since the last look, without their time and level.
    QStringList NewLogLines();
    // Whether one of the log lines ends with the text.
    bool Logged(const QString &sText);

    int nOutputDevices = 1;
    int nInputDevices = 1;
    bool bLockReleased = true;
    QList<TLockApp_OPT> vLocks;
    QStringList vLogLines;

private:
    bool bWasRunning = false;
};
