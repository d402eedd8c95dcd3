#pragma once

#include <QString>

#include <optional>

// What the agent is told when a background write fails: the controller
// method's log sender and its message, to which the code is appended.
struct BackgroundWriteNotice {
    QString sSender;
    QString sMessage;
};

// While one lives on a thread, every background write handed over on that
// thread carries its notice. The controller wrapper opens one around its
// executor, so a write that fails later still reaches the agent.
class BackgroundWriteNoticeScope
{
public:
    explicit BackgroundWriteNoticeScope(BackgroundWriteNotice notice);
    ~BackgroundWriteNoticeScope();
    BackgroundWriteNoticeScope(const BackgroundWriteNoticeScope &) = delete;
    BackgroundWriteNoticeScope &operator=(const BackgroundWriteNoticeScope &) = delete;

    static std::optional<BackgroundWriteNotice> Current();

private:
    const BackgroundWriteNoticeScope *outer;
    BackgroundWriteNotice notice;
};

// From a statement thread whose write failed: on the user-interface thread,
// logs the message with the code under the notice's sender and shows it as an
// error tray notice, at most one notice a second.
void ReportBackgroundWriteFailure(const BackgroundWriteNotice &notice, int nCode);
