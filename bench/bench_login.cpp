// The login's database statements against the development database
// (KYT_DB_PORT, default 53306), on loopback and through a forwarder that
// delays each direction by 5 ms: statements the server received per login,
// the median login, the median bare round trip and the ratio to
// statements x round trip. Each login starts without a connection. The
// target is at most 1.5 x (statements x round trip) + 100 ms on both paths.

#include "BenchSession.h"
#include "LoginTiming.h"

#include <chrono>
#include <cstdio>

int main(int argc, char **argv)
{
    const BenchSession session(argc, argv);
    using namespace std::chrono_literals;

    const std::vector<LoginStep> vSteps = ConfigurationReadsInLoginOrder();
    bool bWithinTarget = true;
    std::printf("%-22s %10s %12s %14s %8s %12s\n", "path", "statements", "login ms", "round trip ms", "ratio",
                "target ms");
    for (const auto &[sPath, delay, nRuns] :
         {std::tuple{"loopback", 0ms, 50}, std::tuple{"5 ms each direction", 5ms, 15}}) {
        const LoginTiming timing = TimeLogin(vSteps, delay, nRuns);
        if (!timing.bAllSucceeded)
            std::printf("a step of the login failed\n");
        const double dBase = timing.nStatements * timing.dRoundTripMs;
        const double dTarget = 1.5 * dBase + 100.0;
        bWithinTarget = bWithinTarget && timing.dLoginMs <= dTarget;
        std::printf("%-22s %10d %12.2f %14.3f %8.2f %12.2f\n", sPath, timing.nStatements, timing.dLoginMs,
                    timing.dRoundTripMs, dBase > 0 ? timing.dLoginMs / dBase : 0.0, dTarget);
    }
    return bWithinTarget ? 0 : 1;
}
