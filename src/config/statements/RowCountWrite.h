#pragma once

#include "config/statements/StatementExecutor.h"

// A write that runs at once and hands back the number of rows it matched,
// for the statements whose refusal is a row the condition did not find.
int WriteStatementCountingRows(const StatementRun &run, WriteWording tWording, int &nRowsAffected);
