#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

class HandOffServer;
class InstanceLock;
class QObject;

// The single-instance test that runs before anything else of a start.
namespace SingleInstance {

enum class TStartDecision {
    NewInstance,    // run as a new instance
    HandedOff,      // the running instance took the parameters; end silently
    AlreadyRunning, // "already running" was shown; end
    LockUnavailable, // the lock by which instances find each other cannot be set up; the error was shown; end
};

// How long a start with parameters waits for an instance still starting to
// take them: the program reaches its login window in a second or two.
inline constexpr std::chrono::milliseconds nStartingInstanceWait{30000};

// titleLock is taken when no other instance holds it: this start then owns the
// program's title for the rest of its run. A lock that cannot be set up at all
// is an error of its own, never taken for another instance. An instance still
// starting is waited for, at most startingWait, when there are parameters to
// hand it; the title it frees meanwhile is taken.
TStartDecision Run(const QStringList &params, InstanceLock &titleLock,
                   std::chrono::milliseconds startingWait = nStartingInstanceWait);

// Opens the socket on which a later start finds this instance and hands it
// its command line: handOff answers each hand-off (1 taken, 0 refused); any
// other message, such as the notice after a hand-off, is answered 0. The
// server goes with parent.
HandOffServer *ListenForLaterStarts(std::function<qint32(quint32 nMarker, const QByteArray &block)> handOff,
                                    QObject *parent);

// The running main window's socket path when an instance listens, else empty.
QString FindRunningInstanceWindow();

// True when this start is handed to the running instance (or is to end
// without one, for "--startapp").
bool HandOffToRunningInstance(const QString &sWindow, const QStringList &params);

// The parameters in one hand-off; true only when the answer is exactly 1.
bool SendCommandLineToRunningInstance(const QString &sWindow, const QStringList &params);

} // namespace SingleInstance
