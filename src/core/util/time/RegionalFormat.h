#pragma once

#include <QLocale>

// The workstation's regional format for the dates and times the program
// writes as the machine would: the machine's own locale, or, on a machine
// that has none (the C or POSIX locale), the agent's language's, so that a
// Portuguese agent reads "17/12/2026" and not "17 Dec 2026".
QLocale RegionalFormat();
