#include "support/DevDatabaseFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

namespace {

// The real program, logged in as the working-day agent and registered with
// the development PBX, driven through the telephony tab in a process of its own.
class CallsTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        sFirstCall = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
        PrepareProgramFolder();
    }

    void TearDown() override
    {
        if (driver.state() != QProcess::NotRunning) {
            driver.kill();
            driver.waitForFinished(5000);
        }
        DevDatabaseFixture::TearDown();
    }

    // The program folder as the build lays it out.
    void PrepareProgramFolder()
    {
        const QDir assets(QStringLiteral(KYT_ASSETS));
        QDirIterator files(assets.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString sTarget = home.filePath(assets.relativeFilePath(files.next()));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(sTarget).path()));
            ASSERT_TRUE(QFile::copy(files.filePath(), sTarget)) << sTarget.toStdString();
        }
        QFile settings(home.filePath(QStringLiteral("Lib/Config.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        const QString sPass = qEnvironmentVariable("KYT_DB_PASS", QStringLiteral("c3e9d1b07f54a8e2d6b1f09c4a7e3d58"));
        settings.write(QStringLiteral("[LOG]\r\nVERBOSE=3\r\n\r\n[PANEL]\r\nLANGUAGE=BR\r\n\r\n[BD]\r\nPROXY=127.0.0.1\r\n"
                                      "DTYPE=mysql\r\nDNAME=kytcore\r\nDUSER=vnKytAgent\r\nDPASS=%1\r\nDPORT=%2\r\n")
                           .arg(sPass)
                           .arg(DatabasePort())
                           .toUtf8());
    }

    void Start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KYTAGENT_HOME"), home.path());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("KYT_CALLS_SHOTS"), QStringLiteral(KYT_SHOTS));
        if (!environment.contains(QStringLiteral("PULSE_SERVER")))
            environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:" KYT_SOUND_SOCKET));
        driver.setProcessEnvironment(environment);
        driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        driver.start(QStringLiteral(KYT_CALLS_DRIVER));
        ASSERT_TRUE(driver.waitForStarted(5000));
    }

    // Reads the driver's lines until sLine; false when it got stuck, ended or took too long.
    bool WaitForLine(const QString &sLine, int nLimitMs)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < nLimitMs) {
            while (driver.canReadLine()) {
                const QString sRead = QString::fromUtf8(driver.readLine()).trimmed();
                printed << sRead;
                if (sRead == sLine)
                    return true;
                if (sRead.startsWith(QLatin1String("STUCK")) || sRead.startsWith(QLatin1String("ENDED")))
                    return false;
            }
            if (driver.state() == QProcess::NotRunning)
                return false;
            driver.waitForReadyRead(200);
        }
        return false;
    }

    QStringList Facts(const QString &sName) const
    {
        QStringList vValues;
        for (const QString &sLine : printed)
            if (sLine.startsWith(QStringLiteral("FACT ") + sName + u' '))
                vValues << sLine.section(u' ', 2);
        return vValues;
    }

    // The agent-history events and SIP states recorded for agent 4901 since the
    // test began, in order: "hist <event>:<action>" and "sip <state>".
    QStringList CallRecords() const
    {
        const QString sCalls = QueryValue(
            QStringLiteral("SELECT GROUP_CONCAT(CASE proc_name WHEN 'spLogAgentHistInsert' THEN CONCAT('hist ', "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 5), '|', -1), ':', "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 6), '|', -1)) ELSE CONCAT('sip ', "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 7), '|', -1)) END ORDER BY id SEPARATOR ',') "
                           "FROM tovi_kytagent_dev_call_log WHERE id > %1 AND ((proc_name = 'spLogAgentHistInsert' "
                           "AND arguments LIKE '%|4901|%') OR (proc_name = 'spSipStateMachine_v3' AND "
                           "arguments LIKE '4901|%'))")
                .arg(sFirstCall));
        return sCalls.split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    QTemporaryDir home;
    QProcess driver;
    QStringList printed;
    QString sFirstCall;
};

TEST_F(CallsTest, CallsTakenAndPlacedFromTheTelephonyTabReachThePBXAndAreRecordedInOrder)
{
    Start();
    for (const char *step : {"login-window", "registered", "available", "ringing", "in-call", "held", "resumed",
                             "tones-and-recording", "wrap-up", "second-call", "second-ringing", "second-in-call",
                             "caller-hung-up", "pbx", "dial", "dialled-in-call", "dialled-ended", "dial-busy", "refused",
                             "busy-ended", "done"})
        ASSERT_TRUE(WaitForLine(QStringLiteral("STEP ") + QString::fromLatin1(step), 40000))
            << step << "\n" << printed.join('\n').toStdString();
    driver.waitForReadyRead(1000);
    ::kill(static_cast<pid_t>(driver.processId()), SIGTERM);
    ASSERT_TRUE(driver.waitForFinished(25000));
    printed += QString::fromUtf8(driver.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const std::string story = printed.join('\n').toStdString();

    EXPECT_TRUE(printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    // The ring flashed the window.
    EXPECT_EQ(Facts(QStringLiteral("flash")), QStringList{QStringLiteral("2")}) << story;
    // Each caller played its whole scenario: the re-INVITEs of hold and
    // resume, and the BYEs both ways.
    EXPECT_EQ(Facts(QStringLiteral("peer")), QStringList(2, QStringLiteral("ok"))) << story;
    // The agent ended the first call (BY_AGENT), the caller the second (BY_REMOTE).
    EXPECT_EQ(Facts(QStringLiteral("ended-by")), (QStringList{QStringLiteral("1"), QStringLiteral("2")})) << story;
    // The PBX took the call only with the whole dial string, as the agent sent it.
    const QStringList vDial = Facts(QStringLiteral("dial"));
    ASSERT_EQ(vDial.size(), 1) << story;
    EXPECT_EQ(Facts(QStringLiteral("invite")), vDial) << story;
    EXPECT_TRUE(vDial.first().endsWith(QStringLiteral("*1123456789"))) << story;
    const QStringList vRecording = Facts(QStringLiteral("recording"));
    ASSERT_EQ(vRecording.size(), 1) << story;
    EXPECT_TRUE(QFileInfo(vRecording.first()).size() > 44) << story;

    // Registered; each call in, rung, answered, ended into the wrap-up (10) and
    // freed by the classification's stand-in (11, 1); registered with the
    // run's PBX; the call out dialled (5), answered and ended; the busy one
    // dialled, refused (6) and ended.
    const QString sAnsweredCall = QStringLiteral("sip 9 hist TEL_CALL:ANSWER sip 4 sip 4 hist TEL_CALL:HANGUP sip 10 sip 11 sip 1");
    EXPECT_EQ(CallRecords().join(u' ').toStdString(),
              (QStringLiteral("sip 3 sip 3 sip 1 ") + sAnsweredCall + u' ' + sAnsweredCall +
               QStringLiteral(" sip 3 sip 3 sip 1 hist TEL_CALL:DIAL sip 5 hist TEL_CALL:ANSWER sip 4 "
                              "hist TEL_CALL:HANGUP sip 1 sip 11 sip 1 hist TEL_CALL:DIAL sip 5 sip 6 "
                              "hist TEL_CALL:HANGUP sip 1 sip 11 sip 1"))
                  .toStdString())
        << story;
}

} // namespace
