#pragma once

#include "core/records/TextTriple.h"

#include <functional>

// One step of a page's reader: the executor starts its thread under the
// hourglass and its code is logged under "TValidate." + sReader; 0 answers
// true, and a failure's message (with the code) goes to the log only. A
// statement that fails on the thread the executor started is the agent's to
// know: its message, with -2, is logged and shown as an error notice.
bool ReaderStep(const char *sReader, const char *sExecutor, const TTextTriple &failure,
                const std::function<int()> &execute);
