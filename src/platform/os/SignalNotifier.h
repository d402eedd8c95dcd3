#pragma once

#include <QObject>

#include <functional>
#include <initializer_list>
#include <vector>

class QSocketNotifier;

// Turns POSIX signals into calls on the event loop of the thread that
// created it. The handler itself only writes the signal's number into a
// socket pair (nothing else is safe inside a handler); the event loop reads it
// and calls onSignal with it. One notifier at a time in a process; destroying it puts
// the previous handlers back.
class SignalNotifier : public QObject
{
public:
    SignalNotifier(std::initializer_list<int> signalNumbers, std::function<void(int)> onSignal,
                   QObject *parent = nullptr);
    ~SignalNotifier() override;
    SignalNotifier(const SignalNotifier &) = delete;
    SignalNotifier &operator=(const SignalNotifier &) = delete;

    // False when the socket pair or a handler could not be set up; the
    // signals then keep their previous handling.
    bool IsWatching() const { return bWatching; }

private:
    void ReadPending();

    struct PreviousHandler;
    std::vector<PreviousHandler> previous;
    std::function<void(int)> OnSignal;
    QSocketNotifier *notifier = nullptr;
    bool bWatching = false;
};
