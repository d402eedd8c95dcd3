#include "support/LinkDesktop.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString sProbe = QStringLiteral(KYT_INSTANCE_PROBE);
const QString sRefusal3185 = QStringLiteral(
    "TRAY warning 3185 - Erro ao efetuar uma discagem, é necessário possuir o módulo de Telefonia habilitado.\r"
    "Contate o administrador do sistema.");

// A running agent (the probe around the real main window) and the starts
// that reach it, all on one private desktop.
class ClickToCallHandOffTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (agent.state() != QProcess::NotRunning) {
            agent.kill();
            agent.waitForFinished(5000);
        }
    }

    QProcessEnvironment Desktop() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), desktop.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The desktop the links' browser runs on: one program per desktop.
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
        return environment;
    }

    // Starts the agent and gives what it said up to READY.
    QStringList StartAgent(const QStringList &args, const QProcessEnvironment &environment, const QByteArray &input = {})
    {
        agent.setProcessEnvironment(environment);
        agent.start(sProbe, QStringList{QStringLiteral("agent")} + args);
        agent.write(input);
        agent.closeWriteChannel();
        QStringList lines;
        while (agent.waitForReadyRead(15000)) {
            while (agent.canReadLine()) {
                const QString sLine = QString::fromUtf8(agent.readLine()).trimmed();
                if (sLine == QLatin1String("READY"))
                    return lines;
                lines.append(sLine);
            }
        }
        ADD_FAILURE() << "the agent did not get ready";
        return lines;
    }

    // What the agent said since, once it has been quiet for a moment.
    QStringList AgentSaid()
    {
        QString sText;
        while (agent.waitForReadyRead(1000))
            sText += QString::fromUtf8(agent.readAllStandardOutput());
        sText += QString::fromUtf8(agent.readAllStandardOutput());
        return sText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Reads what the agent says until the line, which is left out.
    QStringList AgentSaidUntil(const QString &sLine)
    {
        QStringList lines;
        while (agent.canReadLine() || agent.waitForReadyRead(30000)) {
            const QString sRead = QString::fromUtf8(agent.readLine()).trimmed();
            if (sRead == sLine)
                return lines;
            lines.append(sRead);
        }
        ADD_FAILURE() << "the agent never said " << sLine.toStdString();
        return lines;
    }

    QStringList Run(const QString &sProgram, const QStringList &args, const QProcessEnvironment &environment)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(sProgram, args);
        EXPECT_TRUE(process.waitForFinished(20000)) << sProgram.toStdString();
        return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir desktop;
    QProcess agent;
};

TEST_F(ClickToCallHandOffTest, AClickToCallHandedToTheRunningAgentIsDialled)
{
    StartAgent({"dial"}, Desktop());
    EXPECT_EQ(Run(sProbe, {"start", "dial_string=tel:+55 (11) 98765-4321"}, Desktop()),
              QStringList({"DECISION 1"}));
    EXPECT_EQ(AgentSaid(), QStringList({"DIAL 5511987654321"}));
}

// The agent's interface thread is held, as by a statement the database holds,
// for longer than a start used to wait: the start waits for its answer, the
// link is dialled once, by the agent, and no second program starts.
TEST_F(ClickToCallHandOffTest, ALinkHandedToABusyAgentWaitsForItAndIsDialledOnce)
{
    StartAgent({"dial", "busy", "13000"}, Desktop());
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(Run(sProbe, {"start", "dial_string=tel:+55 11 4444"}, Desktop()), QStringList({"DECISION 1"}));
    EXPECT_GE(waited.elapsed(), 10000) << "the agent answered while it was held";
    EXPECT_EQ(AgentSaidUntil(QStringLiteral("FREE")), QStringList());
    EXPECT_EQ(AgentSaid(), QStringList({"DIAL 55114444"}));
}

// A start that gave up (killed, or gone its own way) before the busy agent
// took its request: the link is never dialled late.
TEST_F(ClickToCallHandOffTest, ALinkWhoseStartLeftBeforeTheAgentAnsweredIsNeverDialled)
{
    StartAgent({"dial", "busy", "8000"}, Desktop());
    EXPECT_EQ(Run(sProbe, {"send", desktop.filePath(QStringLiteral("QuorvelKytAgent.App")), "dial_string=tel:5511"},
                  Desktop()),
              QStringList({"NOANSWER"}));
    EXPECT_EQ(AgentSaidUntil(QStringLiteral("FREE")), QStringList());
    EXPECT_EQ(AgentSaid(), QStringList());
}

TEST_F(ClickToCallHandOffTest, WhileTelephonyCannotDialTheRunningAgentRefusesItVisibly)
{
    StartAgent({}, Desktop());
    EXPECT_EQ(Run(sProbe, {"start", "dial_string=callto:5511"}, Desktop()), QStringList({"DECISION 1"}));
    EXPECT_EQ(AgentSaid(), QStringList({sRefusal3185, "REFUSED dial_string=callto:5511"}));
}

TEST_F(ClickToCallHandOffTest, TheAgentsOwnCommandLineTakesThePasswordFromEnvironmentOrInput)
{
    QProcessEnvironment environment = Desktop();
    environment.insert(QStringLiteral("KYT_AGENT_SECRET"), QStringLiteral("s3cr=t w"));
    EXPECT_EQ(StartAgent({"--startapp", "username=ana", "--password-env=KYT_AGENT_SECRET", "proxy=2"}, environment),
              QStringList({"LOGIN ana s3cr=t w 2"}));
    // What any user of the machine can read of the process.
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(agent.processId()));
    ASSERT_TRUE(commandLine.open(QIODevice::ReadOnly));
    EXPECT_FALSE(commandLine.readAll().contains("s3cr=t"));
    agent.kill();
    agent.waitForFinished(5000);

    EXPECT_EQ(StartAgent({"--startapp", "username=bia", "--password-stdin", "proxy=1"}, Desktop(), "typed\n"),
              QStringList({"LOGIN bia typed 1"}));
}

TEST_F(ClickToCallHandOffTest, ABrowsersTelephoneLinkReachesTheRunningAgentThroughTheDesktopEntry)
{
    // The shipped entry, pointed at the probe instead of the installed program.
    const LinkDesktop links(sProbe + QStringLiteral(" start"));
    ASSERT_TRUE(links.Ready()) << links.Error().toStdString();
    EXPECT_EQ(links.DefaultFor(QStringLiteral("callto")), QStringLiteral("kytagent.desktop"));

    StartAgent({"dial"}, Desktop());
    EXPECT_EQ(links.Open(QStringLiteral("tel:+55%2011%2098765-4321"), Desktop()), QStringLiteral("DECISION 1"));
    EXPECT_EQ(links.Open(QStringLiteral("callto:0800-555"), Desktop()), QStringLiteral("DECISION 1"));
    EXPECT_EQ(AgentSaid(), QStringList({"DIAL 5511987654321", "DIAL 0800555"}));
}

} // namespace
