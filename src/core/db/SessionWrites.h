#pragma once

// The session's own writes at the close: the pause's end, the logout and the
// line state's end. While a scope lives on a thread, the background writes
// handed over there are the session's: at the close they wait for the
// database as long as it answers within nSessionWriteWaitMs, where the other
// writes of the close give up after a few seconds, and a database found away
// by another write does not send them to the journal unasked. The statement
// thread that runs one holds a scope too, which the connection's time-outs
// follow.
class SessionWriteScope
{
public:
    explicit SessionWriteScope(bool bSessionWrite = true);
    ~SessionWriteScope();
    SessionWriteScope(const SessionWriteScope &) = delete;
    SessionWriteScope &operator=(const SessionWriteScope &) = delete;

    static bool Active();

private:
    bool bOuter;
};

inline constexpr int nSessionWriteWaitMs = 30000;
