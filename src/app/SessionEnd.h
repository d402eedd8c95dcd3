#pragma once

#include <functional>

// The end of the desktop session on Linux. SIGTERM (sent at logout and at
// shutdown), SIGHUP, SIGINT and the session manager's request to quit end the
// working day through the event loop, so that the logout is recorded and the
// log lines still waiting in the rings are written. The desktop's question
// before a logout (which the user may still cancel) ends nothing. Should that path not
// finish within nBoundMs of the first signal, the logs are written and the
// process ends anyway: the session will not wait for ever.
namespace SessionEnd {

// endSession runs once, on the user-interface thread, at the first signal or
// quit request; later ones are only logged. Lives until the program ends.
void Watch(std::function<void()> endSession, int nBoundMs);

// How long the orderly end may take before the process ends anyway: room for
// the session's own writes to wait out a slow database (half a minute), and
// below the time a session manager or the service manager (90 seconds)
// allows before killing.
constexpr int nDefaultBoundMs = 45000;

} // namespace SessionEnd
