#pragma once

#include <QString>

// Channels of WriteLog; GENERAL (0) receives a copy of every accepted line and
// is not written to directly.
enum TLogChannel : int {
    LOG_TYPE_GENERAL = 0,
    LOG_TYPE_APP = 1,
    LOG_TYPE_VALIDATE = 2,
    LOG_TYPE_HELPERSQL = 3,
    LOG_TYPE_DATATALK = 4,
    LOG_TYPE_INTEGRATOR = 5,
    LOG_TYPE_NAVIGATE = 6,
    LOG_TYPE_DTMF = 7,
    LOG_TYPE_SIP = 8,
};

// Levels: the smaller, the more important.
enum TLogLevel : int {
    LOG_LEVEL_ERROR = 0,
    LOG_LEVEL_WARNING = 1,
    LOG_LEVEL_NOTICE = 2,
    LOG_LEVEL_VERBOSE = 3,
    LOG_LEVEL_INTENSIVE = 99,
};

// Starts the ring and the writer thread of every channel, writing to the
// program folder's Log folder. False when any of them cannot start.
bool StartLoggers();

// The same in two steps, for the program's start, which has no time for ten
// threads before its first window is up: OpenLoggers opens the rings, which
// take lines at once, and makes the Log folder (false when it cannot);
// StartLogWriting starts the writer threads, once, and they write what waits.
// StopLoggers starts them should nothing have before.
bool OpenLoggers();
void StartLogWriting();

// Formats one line and queues it; callable from any thread, never throws.
void WriteLog(const QString &sSender, int nType, int nLevel, const QString &sMessage);

// For the close-down, when WriteLog no longer takes lines: writes one line of
// the channels 1 to 4 straight to the channel's day file and GENERAL's, under
// WriteLog's level filter. Never throws.
void WriteLogNow(const QString &sSender, int nType, int nLevel, const QString &sMessage);

// Writes what still waits in the rings and ends the writer threads.
void StopLoggers();
