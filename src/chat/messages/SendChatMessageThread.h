#pragma once

#include "chat/messages/ChatSendRing.h"

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class DatabaseConnection;
struct TChatMessageRow;

// The sender of the agent's chat messages: takes the ring's entries in order,
// at most one each interval, and stores each on a connection of its own with
// its values bound, so it knows whether the row exists. A failed store is
// tried again; a file it cannot read or the server cannot take is dropped.
class TRunQuerySQL_SendChatMessage_Thread : public QThread
{
public:
    // What becomes of an entry that was not stored, run on the user-interface
    // thread while the sender is not stopping and the login that started it
    // lasts: sNotice for the agent and,
    // with bEndChat, the end of the entry's chat.
    using TDropped = std::function<void(const TChatSendEntry &entry, const QString &sNotice, bool bEndChat)>;

    TRunQuerySQL_SendChatMessage_Thread(ChatSendRing &ring, TDropped dropped, int nIntervalMs);
    ~TRunQuerySQL_SendChatMessage_Thread() override;

    // An entry was written.
    void Wake();
    // Stops at once: what waits is stored for up to nDrainMs without pacing,
    // the rest is logged; returns once the thread has ended.
    void Stop(int nDrainMs);
    bool Stopping() const { return bStopping; }

protected:
    void run() override;

private:
    // Waits up to nMs or until stopped (true) or woken.
    bool WaitStopped(int nMs);
    void Send(const TChatSendEntry &entry, DatabaseConnection &conDB, bool bDraining);
    // False with sNotice when the entry's file cannot be sent.
    bool PrepareRow(const TChatSendEntry &entry, DatabaseConnection &conDB, TChatMessageRow &row, QString &sNotice);
    void Drop(const TChatSendEntry &entry, const QString &sNotice, bool bEndChat);

    ChatSendRing &ring;
    TDropped dropped;
    const int nIntervalMs;
    std::mutex wakeLock;
    std::condition_variable wake;
    std::atomic_bool bStopping{false};
    std::atomic<qint64> nDrainDeadlineMs{0};
    qint64 nMaxAllowedPacket = 0;
    const quint64 nLogin;
};
