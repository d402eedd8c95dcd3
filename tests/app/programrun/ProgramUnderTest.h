#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <sys/types.h>

#include <initializer_list>
#include <memory>

// The real program run by a driver program in a process of its own, with a
// program folder of its own set up for the development platform. The driver
// prints one line per event; the test reads them.
class ProgramUnderTest
{
public:
    ~ProgramUnderTest();

    // Copies the program's files, writes settings with the log level sVerbose, takes the test
    // process's own stretch of nPortCount UDP ports and gives the agents of the test's copy of
    // the database its last as their SIP port; false on a failure.
    bool Prepare(quint16 nDatabasePort, int nVerbose);
    // A variable the driver gets besides the program folder, the screenshot path and the sound server.
    void SetEnvironment(const QString &sName, const QString &sValue);
    // Runs the driver as another user of the machine (only root may): the program folder
    // stays the test's, open to all for reading, and the user's HOME is a folder of his own
    // in it (UserHome()); false when that folder cannot be made his.
    bool RunAs(uid_t nUser, gid_t nGroup);
    QString UserHome() const;
    // Starts the driver with a block of nSippPortCount UDP ports free for its sipp peers (KYT_SIPP_PORTS)
    // and one of nAgentMediaPortCount for its agent's lines (KYT_AGENT_RTP_PORTS).
    bool Start(const QString &sDriver, const QString &sScreenshot, const QString &sSoundSocket);
    // Reads the driver's lines until one starts with sStart and answers it; empty when the
    // driver got stuck, ended first or took longer than nLimitMs.
    QString WaitForLine(const QString &sStart, int nLimitMs);
    // Reads until the driver printed "STEP <name>"; false as WaitForLine is empty.
    bool WaitForStep(const char *sName, int nLimitMs);
    // Reads each step in turn (nLimitMs each), then ends the driver and waits for it:
    // empty when all went so, else what did not.
    QString RunThrough(std::initializer_list<const char *> vSteps, int nLimitMs = 40000);
    // The values of the driver's "FACT <name> <value>" lines so far, in order.
    QStringList Facts(const QString &sName) const;
    // What the driver printed and the program logged last, to tell where a run went wrong.
    QString Story();
    // The last nCount lines of the program's log files of the channel.
    QStringList LastLogLines(const char *channel, int nCount) const;
    // The program's log lines, all channels, that hold the text.
    QStringList LogLinesWith(const QString &sPart) const;
    // Every journal line the program wrote: its folder's journal first, then
    // the one in the user's folder that takes what the first refused.
    QStringList JournalLines() const;

    static constexpr int nSippPortCount = 32;
    // RTP and RTCP of two lines, each with a second try.
    static constexpr int nAgentMediaPortCount = 8;
    // The sipp peers' block, the agent's media ports, its SIP port, and room to spare
    // (the last but one is kept bound as the process's claim on the stretch).
    static constexpr int nPortCount = 48;

    QTemporaryDir home;
    QProcess driver;
    QStringList printed;

private:
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    int nPorts = 0;
    uid_t nRunAsUser = 0;
    gid_t nRunAsGroup = 0;
    bool bRunAs = false;
    std::unique_ptr<QUdpSocket> claim;
    bool ClaimPorts();
    QStringList LogLines(const char *channel) const;
};
