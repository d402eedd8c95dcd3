#pragma once

#include <QString>

// The logger's two halves, apart: the rings that WriteLog fills and the writer
// threads that empty them. StartLoggers opens both; tests open the rings alone
// to look at what waits in them.
bool OpenLogRings();
bool StartLogWriters(const QString &sLogDirectory);

// Puts one finished line into ring nRing (0 GENERAL ... 8 SIP). A full ring
// drops the line and raises the "FIFO FULL" notice, at most once a second.
bool PutLogLine(int nRing, const QString &sLine);

// "[hh:mm:ss] LEVEL[nnn] sender: text", timed by the clock at the call.
QString FormatLogLine(const QString &sSender, int nLevel, const QString &sMessage);
