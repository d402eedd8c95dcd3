#pragma once

#include <atomic>
#include <thread>

struct TSIPMsgNotifyFifo;

// Takes the NOTIFY texts from the server-command ring in order, drops texts
// already received, keeps the commands from the platform to this agent and
// hands them to the runner.
class TExecGetSIPMsgNOTIFYThread
{
public:
    explicit TExecGetSIPMsgNOTIFYThread(TSIPMsgNotifyFifo &ring);
    ~TExecGetSIPMsgNOTIFYThread();
    TExecGetSIPMsgNOTIFYThread(const TExecGetSIPMsgNOTIFYThread &) = delete;
    TExecGetSIPMsgNOTIFYThread &operator=(const TExecGetSIPMsgNOTIFYThread &) = delete;

    // Empties and opens the ring, then starts reading.
    void Start();
    // Closes the ring (later texts are dropped) and ends the reader.
    void Stop();

    // The position of an earlier slot holding the same text as slot k, or -1.
    static int FindDuplicate(const TSIPMsgNotifyFifo &ring, int k);

private:
    void Execute();
    // Slot k of the ring, under the ring's lock.
    void HandleSlot(int k);

    TSIPMsgNotifyFifo &ring;
    std::atomic<bool> bStopping = false;
    std::thread reader;
};
