#pragma once

#include "chat/incoming/ChatIncomingRow.h"
#include "chat/incoming/ChatPollStatement.h"

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

class DatabaseConnection;

// The poll of the customers' messages: every interval it asks the
// user-interface thread which chats to read, reads their new messages on a
// connection of its own, oldest first, and hands them back to the
// user-interface thread. It only reads: every change to a position is made
// on the user-interface thread, while the poll waits.
class TRunQuerySQL_GetChatMessage_Thread : public QThread
{
public:
    // What a poll asks for; bPoll false when no chat is ringing or in
    // conversation (or the ring check ended one).
    struct TPollPlan {
        bool bPoll = false;
        std::vector<TChatPollTarget> vTargets;
    };
    struct THooks {
        std::function<TPollPlan()> Plan;
        std::function<void(const std::vector<TChatIncomingRow> &vRows)> Apply;
        // The messages could not be read: the chats in service end.
        std::function<void()> Failed;
    };

    TRunQuerySQL_GetChatMessage_Thread(QString sAgenteCod, THooks hooks, int nIntervalMs);
    ~TRunQuerySQL_GetChatMessage_Thread() override;

    // Stops at once (a poll under way ends first) and returns once the thread has ended.
    void Stop();

protected:
    void run() override;

private:
    void Poll(DatabaseConnection &conDB);
    void Fail(const QString &sText);
    // Runs the call on the user-interface thread unless stopping or the login
    // that started the poll has ended; false when it did not run.
    bool OnUserInterface(const std::function<void()> &call);
    bool WaitStopped(int nMs);

    const QString sAgenteCod;
    THooks hooks;
    const int nIntervalMs;
    std::mutex wakeLock;
    std::condition_variable wake;
    std::atomic_bool bStopping{false};
    const quint64 nLogin;
};
