#pragma once

// The red button's writes of the help request, which run on threads of their
// own. They form one queue: the close-down's withdrawal of a request runs
// behind the write under way, on that write's thread, so a raise still
// running cannot write the request back after the withdrawal, for an agent
// who has gone.
namespace HelpRequestWrites {

// A press's write begins (user-interface thread); bRaise: it raises the request.
void Started(bool bRaise);
// Its statement has ended, whatever the outcome (the write's thread); runs
// the withdrawal the close-down queued meanwhile.
void Ended();
// Its outcome has reached MyAppControl.bInRedButton (user-interface thread).
void Applied();

// The close-down's step: withdraws a request that is raised or whose raise
// has not been applied yet, at once when no write runs, otherwise queued
// behind the write under way, whose end it then waits for, bounded.
void WithdrawAtClose();

} // namespace HelpRequestWrites
