#pragma once

#include <QtGlobal>

#include <algorithm>

// The bounds of an end-to-end run, grown by one factor where the program runs
// several times slower than usual: under the sanitizers, tools/test --sanitize
// sets KYT_TEST_TIME_FACTOR.
inline int SlowRunScaled(int nMilliseconds)
{
    return nMilliseconds * std::max(1, qEnvironmentVariableIntValue("KYT_TEST_TIME_FACTOR"));
}
