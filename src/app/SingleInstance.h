#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// titleLock is taken when no other instance holds it: this start then owns the
// program's title for the rest of its run. A lock that cannot be set up at all
// is an error of its own, never taken for another instance. The instance that
// holds the title is waited for as long as it lives, however busy it is, when
// there are parameters to hand it; should it end first, this start runs with
// them.
TStartDecision Run(const QStringList &params, InstanceLock &titleLock);

// Opens the socket on which a later start finds this instance and hands it
// its command line, from the instance's first moment: takeParams checks a
// hand-off's marker and reads its parameters (1 taken, 0 refused); deliver
// gets them once the sender has confirmed the answer, never when it left
// first. Any other message, such as the notice after a hand-off, is answered
// 0. The server goes with parent.
HandOffServer *ListenForLaterStarts(std::function<qint32(quint32 nMarker, const QByteArray &block, QStringList &params)> takeParams,
                                    std::function<void(const QStringList &params)> deliver, QObject *parent);

// The running main window's socket path when an instance listens, else empty.
QString FindRunningInstanceWindow();

// True when this start is handed to the running instance (or is to end
// without one, for "--startapp"). stillThere says whether the instance lives:
// the answers are waited for as long as it does.
bool HandOffToRunningInstance(const QString &sWindow, const QStringList &params,
                              const std::function<bool()> &stillThere);

// The parameters in one hand-off; true only when the answer is exactly 1.
bool SendCommandLineToRunningInstance(const QString &sWindow, const QStringList &params,
                                      const std::function<bool()> &stillThere);

} // namespace SingleInstance
