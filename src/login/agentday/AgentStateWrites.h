#pragma once

#include <QString>

// The rows of the agent's line and calls (SIP states, the call's history
// events) go to the database on the background statement threads, one after
// the other in the order they were asked for, so the handler of a SIP event
// never waits for the database nor handles other events meanwhile. A failed
// row is journaled as every background write is. The agent's other rows
// (pauses, log-off, classification) must land after them: their statements
// drain these first.
namespace AgentStateWrites {

// The order key every one of those rows carries.
QString OrderKey();

// Waits, without handling events, until every row handed over so far has
// been written or journaled; at most five seconds, after which the caller
// goes on (false, logged).
bool Drain();

} // namespace AgentStateWrites
