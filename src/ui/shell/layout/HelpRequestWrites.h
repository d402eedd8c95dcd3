#pragma once

// The red button's writes of the help request, which run on threads of their
// own. The close-down withdraws a request only once the write under way has
// ended: a raise still running would otherwise write the request back after
// the withdrawal, for an agent who has gone.
namespace HelpRequestWrites {

// A press's write begins (user-interface thread); bRaise: it raises the request.
void Started(bool bRaise);
// Its statement has ended, whatever the outcome (the write's thread).
void Ended();
// Its outcome has reached MyAppControl.bInRedButton (user-interface thread).
void Applied();

// The close-down's step: waits, bounded, for the write under way, then
// withdraws a request that is raised or whose raise has not been applied yet.
void WithdrawAtClose();

} // namespace HelpRequestWrites
