#pragma once

// Whether WriteLog would keep a line of this channel and level, so that a
// caller can skip building a long text nobody reads.
bool LogLevelOn(int nType, int nLevel);
