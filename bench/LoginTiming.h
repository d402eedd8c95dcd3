#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <vector>

// One step of a login as the benchmark runs it (a configuration read, or the
// login window's click once it exists); false when it did not succeed.
struct LoginStep {
    QString sName;
    std::function<bool()> run;
};

// The configuration reads the login makes for the demo agent "agente1", in
// the login's order.
std::vector<LoginStep> ConfigurationReadsInLoginOrder();

// What one path to the database gave: the statements the server received
// per login, the median login and the median bare round trip ("SELECT 1" on
// an open connection over the same path).
struct LoginTiming {
    int nStatements = 0;
    double dLoginMs = 0;
    double dRoundTripMs = 0;
    bool bAllSucceeded = true;
};

// Runs the steps nRuns times against the development database, directly or
// through a forwarder that delays each direction by oneWayDelay. Each login
// starts without a database connection, as a program's first login does.
LoginTiming TimeLogin(const std::vector<LoginStep> &vSteps, std::chrono::milliseconds oneWayDelay, int nRuns);
