#include "ProgramUnderTest.h"

#include "SlowRunFactor.h"

#include "support/DevDatabaseFixture.h"
#include "support/ProcessSignal.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUdpSocket>

#include <algorithm>
#include <csignal>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <vector>

namespace {

// Ports below the kernel's range for ephemeral ports (32768 up).
constexpr int nLowestPort = 20000;
constexpr int nEphemeralPorts = 32768;

// Whether the nCount UDP ports from nFirst are all free now on every address.
bool AllFree(int nFirst, int nCount)
{
    std::vector<std::unique_ptr<QUdpSocket>> vHeld;
    for (int nPort = nFirst; nPort < nFirst + nCount; ++nPort) {
        vHeld.push_back(std::make_unique<QUdpSocket>());
        if (!vHeld.back()->bind(QHostAddress::AnyIPv4, static_cast<quint16>(nPort), QAbstractSocket::DontShareAddress))
            return false;
    }
    return true;
}

// The first (even, as media ports are) of a block of nCount UDP ports all
// free now, taken at random; 0 when none was found.
int FreeUdpPortBlock(int nCount)
{
    for (int nTry = 0; nTry < 100; ++nTry) {
        const int nFirst = 2 * QRandomGenerator::global()->bounded(nLowestPort / 2, (nEphemeralPorts - nCount) / 2);
        if (AllFree(nFirst, nCount))
            return nFirst;
    }
    return 0;
}

// The test process's own stretch of nCount ports: its copy of the database
// (kytcopy_N, which no two processes side by side hold) picks it, so that
// processes never pick overlapping blocks. A block at random when there is no
// copy or another program holds one of its ports.
int OwnPorts(int nCount)
{
    const QString sCopy = qEnvironmentVariable("KYT_DB_NAME");
    bool bNumbered = false;
    const int nCopy = sCopy.section(u'_', -1).toInt(&bNumbered);
    const int nFirst = nLowestPort + nCopy * nCount;
    if (sCopy.startsWith(QLatin1String("kytcopy_")) && bNumbered && nFirst + nCount <= nEphemeralPorts &&
        AllFree(nFirst, nCount))
        return nFirst;
    return FreeUdpPortBlock(nCount);
}

// Every extension of the test process's copy of the database listens on the
// port: the configured port is the same for every agent, and agents
// of processes side by side that start together would both find it free and
// bind it (the SIP library's socket allows reuse), sharing its datagrams.
// Nothing is written when no copy is leased: the demo database stays as it is.
bool GiveTheAgentsAPortOfTheirOwn(int nPort, const QString &sPass)
{
    const QString sCopy = qEnvironmentVariable("KYT_DB_NAME");
    if (sCopy.isEmpty())
        return true;
    const QString sConnection = QStringLiteral("program_under_test_sip_port");
    QString sError = QStringLiteral("no free port");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), sConnection);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(DevDatabaseFixture::DatabasePort());
        db.setDatabaseName(sCopy);
        db.setUserName(QStringLiteral("vnKytAgent"));
        db.setPassword(sPass);
        if (nPort != 0 && db.open()) {
            QSqlQuery update(db);
            const bool bDone = update.exec(QStringLiteral("UPDATE tovi_pabx_serv_ramal_sip_conf SET port = %1").arg(nPort));
            sError = bDone ? QString() : update.lastError().text();
        } else if (nPort != 0) {
            sError = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(sConnection);
    if (!sError.isEmpty())
        qWarning("The agents' SIP port was not set: %s", qPrintable(sError));
    return sError.isEmpty();
}

} // namespace

ProgramUnderTest::~ProgramUnderTest()
{
    if (driver.state() != QProcess::NotRunning) {
        driver.kill();
        driver.waitForFinished(5000);
    }
}

bool ProgramUnderTest::Prepare(quint16 nDatabasePort, int nVerbose)
{
    const QDir assets(QStringLiteral(KYT_ASSETS));
    QDirIterator files(assets.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString sTarget = home.filePath(assets.relativeFilePath(files.next()));
        if (!QDir().mkpath(QFileInfo(sTarget).path()) || !QFile::copy(files.filePath(), sTarget))
            return false;
    }
    QFile settings(home.filePath(QStringLiteral("Lib/Config.ini")));
    if (!settings.open(QIODevice::WriteOnly))
        return false;
    const QString sPass = qEnvironmentVariable("KYT_DB_PASS", QStringLiteral("c3e9d1b07f54a8e2d6b1f09c4a7e3d58"));
    // The test process's own copy of the development database, when it leased one.
    const QString sDatabase = qEnvironmentVariable("KYT_DB_NAME", QStringLiteral("kytcore"));
    // The audio devices are the null speaker and microphone of the platform's sound server (and of a
    // test's own), named as a machine with a headset would name them.
    settings.write(QStringLiteral("[LOG]\r\nVERBOSE=%1\r\n\r\n[PANEL]\r\nLANGUAGE=BR\r\n\r\n[BD]\r\nPROXY=127.0.0.1\r\n"
                                  "DTYPE=mysql\r\nDNAME=%4\r\nDUSER=vnKytAgent\r\nDPASS=%2\r\nDPORT=%3\r\n\r\n"
                                  "[AUDIO]\r\nDeviceIn=Null Input\r\nDeviceOut=Null Output\r\nDeviceRing=Null Output\r\n")
                       .arg(nVerbose)
                       .arg(sPass)
                       .arg(nDatabasePort)
                       .arg(sDatabase)
                       .toUtf8());
    return ClaimPorts() && GiveTheAgentsAPortOfTheirOwn(nPorts + nPortCount - 1, sPass);
}

// Tests of another development platform on the machine number their database
// copies alike and so pick the same stretches: one spare port of the stretch
// stays bound while this process runs, and they find the stretch taken.
bool ProgramUnderTest::ClaimPorts()
{
    for (int nTry = 0; nTry < 10; ++nTry) {
        nPorts = nTry == 0 ? OwnPorts(nPortCount) : FreeUdpPortBlock(nPortCount);
        if (nPorts == 0)
            return false;
        claim = std::make_unique<QUdpSocket>();
        if (claim->bind(QHostAddress::AnyIPv4, static_cast<quint16>(nPorts + nPortCount - 2),
                        QAbstractSocket::DontShareAddress))
            return true;
    }
    return false;
}

void ProgramUnderTest::SetEnvironment(const QString &sName, const QString &sValue)
{
    environment.insert(sName, sValue);
}

bool ProgramUnderTest::RunAs(uid_t nUser, gid_t nGroup)
{
    const QByteArray home = QFile::encodeName(UserHome());
    if (!QDir().mkpath(UserHome()) || ::chown(home.constData(), nUser, nGroup) != 0 || ::chmod(home.constData(), 0700) != 0 ||
        ::chmod(QFile::encodeName(this->home.path()).constData(), 0755) != 0)
        return false;
    nRunAsUser = nUser;
    nRunAsGroup = nGroup;
    bRunAs = true;
    return true;
}

QString ProgramUnderTest::UserHome() const
{
    return home.filePath(QStringLiteral("user-home"));
}

bool ProgramUnderTest::Start(const QString &sDriver, const QString &sScreenshot, const QString &sSoundSocket)
{
    environment.insert(QStringLiteral("KYTAGENT_HOME"), home.path());
    environment.insert(QStringLiteral("HOME"), bRunAs ? UserHome() : home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), bRunAs ? UserHome() : home.path());
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    if (bRunAs)
        driver.setChildProcessModifier([nUser = nRunAsUser, nGroup = nRunAsGroup] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(nGroup) != 0 || ::setuid(nUser) != 0)
                ::_exit(99);
        });
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The desktop the tests' link browser runs on: a link opened there reaches
    // this program, one program running per user and display.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    environment.insert(QStringLiteral("KYT_DRIVER_SCREENSHOT"), sScreenshot);
    // A program started again finds its stretch free once the last one's peers
    // ended; else its peers and lines take a block at random.
    int nPeerPorts = nPorts;
    if (nPeerPorts == 0 || !AllFree(nPeerPorts, nSippPortCount + nAgentMediaPortCount))
        nPeerPorts = FreeUdpPortBlock(nSippPortCount + nAgentMediaPortCount);
    if (nPeerPorts == 0)
        return false;
    environment.insert(QStringLiteral("KYT_SIPP_PORTS"), QString::number(nPeerPorts));
    environment.insert(QStringLiteral("KYT_AGENT_RTP_PORTS"), QString::number(nPeerPorts + nSippPortCount));
    // The development platform's sound server, unless the caller names another.
    if (!environment.contains(QStringLiteral("PULSE_SERVER")))
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + sSoundSocket);
    driver.setProcessEnvironment(environment);
    driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    driver.start(sDriver);
    return driver.waitForStarted(5000);
}

QString ProgramUnderTest::WaitForLine(const QString &sStart, int nLimitMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < SlowRunScaled(nLimitMs)) {
        while (driver.canReadLine()) {
            const QString sRead = QString::fromUtf8(driver.readLine()).trimmed();
            printed << sRead;
            if (sRead.startsWith(sStart))
                return sRead;
            if (sRead.startsWith(QLatin1String("STUCK")) || sRead.startsWith(QLatin1String("ENDED")))
                return {};
        }
        if (driver.state() == QProcess::NotRunning)
            return {};
        driver.waitForReadyRead(200);
    }
    return {};
}

bool ProgramUnderTest::WaitForStep(const char *sName, int nLimitMs)
{
    const QString sLine = QStringLiteral("STEP ") + QString::fromLatin1(sName);
    QString sRead;
    do
        sRead = WaitForLine(QStringLiteral("STEP "), nLimitMs);
    while (!sRead.isEmpty() && sRead != sLine);
    return !sRead.isEmpty();
}

QString ProgramUnderTest::RunThrough(std::initializer_list<const char *> vSteps, int nLimitMs)
{
    for (const char *sStep : vSteps)
        if (!WaitForStep(sStep, nLimitMs))
            return QStringLiteral("step not reached: ") + QString::fromLatin1(sStep);
    SignalIfRunning(driver, SIGTERM);
    return driver.waitForFinished(SlowRunScaled(25000)) ? QString() : QStringLiteral("the driver did not end");
}

QStringList ProgramUnderTest::Facts(const QString &sName) const
{
    QStringList vValues;
    for (const QString &sLine : printed)
        if (sLine.startsWith(QStringLiteral("FACT ") + sName + u' '))
            vValues << sLine.section(u' ', 2);
    return vValues;
}

QString ProgramUnderTest::Story()
{
    driver.waitForReadyRead(500);
    printed += QString::fromUtf8(driver.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return (printed + LastLogLines("GENERAL", 30) + LastLogLines("SIP", 20)).join(QLatin1Char('\n'));
}

QStringList ProgramUnderTest::LogLines(const char *channel) const
{
    QStringList vLines;
    // Another user's log is in his own folder: the program folder is not his.
    const QDir logs(bRunAs ? UserHome() + QStringLiteral("/.local/share/Quorvel/KytAgent/Log")
                           : home.filePath(QStringLiteral("Log")));
    for (const QFileInfo &file : logs.entryInfoList({QString::fromLatin1(channel) + QStringLiteral("_*.log")},
                                                    QDir::Files, QDir::Time | QDir::Reversed))
    {
        QFile log(file.filePath());
        if (log.open(QIODevice::ReadOnly))
            vLines += QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    return vLines;
}

QStringList ProgramUnderTest::LastLogLines(const char *channel, int nCount) const
{
    const QStringList vLines = LogLines(channel);
    return vLines.mid(qMax(0, vLines.size() - nCount));
}

QStringList ProgramUnderTest::LogLinesWith(const QString &sPart) const
{
    return LogLines("GENERAL").filter(sPart);
}

QStringList ProgramUnderTest::JournalLines() const
{
    QStringList vFiles;
    QDirIterator files(home.path(), {QStringLiteral("QUERYSQLERROR.sql")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        vFiles << files.next();
    std::sort(vFiles.begin(), vFiles.end(),
              [](const QString &a, const QString &b) { return a.count(u'/') < b.count(u'/'); });
    QStringList vLines;
    for (const QString &sFile : vFiles) {
        QFile journal(sFile);
        if (journal.open(QIODevice::ReadOnly))
            vLines += QString::fromUtf8(journal.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    return vLines;
}
