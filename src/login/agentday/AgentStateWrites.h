#pragma once

#include <QString>

// The rows of the agent's line and calls (SIP states, the call's history
// events, the classification) go to the database on the background statement
// threads, one after the other in the order they were asked for, so the
// handler of a SIP event never waits for the database nor handles other
// events meanwhile. A failed row is journaled as every background write is,
// and the rows held behind it follow it to the journal. The agent's other
// rows (pauses, log-off) must land after them.
namespace AgentStateWrites {

// The order key every one of those rows carries.
QString OrderKey();

// True once every row handed over so far has been written or journaled: the
// caller waits blocked, as for a statement of its own, and its row is written
// after them. False when the database stopped answering meanwhile: the rows
// ahead are on their way to the journal. At close-down the pool journals what
// it holds at once.
bool Drain();

} // namespace AgentStateWrites
