#pragma once

#include <QLocale>

// The workstation's regional format for the dates and times the program
// writes as the machine would: the machine's own locale, or, on a machine
// that has none (the C or POSIX locale), the day/month/year the program's own
// lists write, the same whatever the agent's language: "17/12/2026 09:20",
// not "17 Dec 2026" nor "12/17/26 9:20 AM".
QLocale RegionalFormat();
