// The agent's login as the program does it, from the click on the login button
// to the end of the login's work (the main window shown with its data read and
// every module started, the progress line "Finalizando processo de Login"
// written), on loopback and through a forwarder that delays each direction by
// 5 ms. The login then holds that line for a fixed second before the click
// returns; that second is printed apart and kept out of the ratio. Each run is
// the program's own start-up in a process of its own with a scripted agent and
// a copy of the built program folder pointed at the development database
// (KYT_DB_PORT, default 53306) or at the forwarder: the agent waits at the
// login window for 1.5 s, as while typing, types the demo agent's name and
// password and clicks. Whatever the click has to open (the database connection
// included) is inside the time. For each path it prints the statements the
// server received between the click and the end of the login's work (the
// program's background work included), the median login with its spread, the
// median time until the click returns, the median bare round trip of a
// statement on an open connection over the same path, and the ratio of the
// login to statements x round trip; the target is at most 1.2 x on the 5-ms
// path.
//   bench_login [RUNS]     (runs per path, 5 when not given)

#include "BareConnection.h"
#include "BenchProgramFolder.h"
#include "BenchSession.h"

#include "DriverScript.h"
#include "DriverTools.h"

#include "core/records/Variables.h"
#include "login/workingday/WorkingDayTexts.h"
#include "support/TcpForwarder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextBlock>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr char sRunVariable[] = "KYT_BENCH_LOGIN_RUN";
constexpr int nTypingMs = 1500;

// Statements the server has received from every client, this question included.
qint64 ServerQuestions(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.exec(QStringLiteral("SHOW GLOBAL STATUS LIKE 'Questions'"));
    return query.next() ? query.value(1).toLongLong() : -1;
}

QElapsedTimer shown;

// The last line of the login's progress, written once every module has started.
bool LoginWorkDone(const QPlainTextEdit &memo)
{
    return memo.document()->lastBlock().text() == TextIn(untTranslateWorkingDay::PROGRESS_FINISH, nLanguage);
}

// The scripted agent of one run: waits at the login window, then logs in and
// prints "FIGURE <login's work ns> <statements> <click ns>".
std::vector<Step> TimedLogin()
{
    return {{"login-window",
             [] {
                 if (!DriverTools::ShownWindow("frmLogin"))
                     return false;
                 if (!shown.isValid())
                     shown.start();
                 return shown.elapsed() >= nTypingMs;
             },
             [] {
                 DriverTools::TypeInto("frmLogin", "txtUserName", QStringLiteral("diario"));
                 DriverTools::TypeInto("frmLogin", "txtPassword", QStringLiteral("Agente1#2026"));
                 // A session of its own, straight to the server: the program's stay untouched.
                 QSqlDatabase counter = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("count"));
                 counter.setHostName(QStringLiteral("127.0.0.1"));
                 counter.setPort(qEnvironmentVariableIntValue("KYT_BENCH_DIRECT_PORT"));
                 counter.setDatabaseName(MyConfigInfo.sDatabaseName);
                 counter.setUserName(MyConfigInfo.sDatabaseUser);
                 counter.setPassword(MyConfigInfo.sDatabasePass);
                 if (!counter.open()) {
                     DriverTools::Say(QStringLiteral("NOT COUNTED"));
                     return;
                 }
                 auto *memo = DriverTools::Child<QPlainTextEdit>("frmLogin", "memLoginProcess");
                 const qint64 nBefore = ServerQuestions(counter);
                 QElapsedTimer login;
                 qint64 nWorkNanoseconds = -1;
                 qint64 nStatements = -1;
                 // The progress line is written inside the click, before its closing wait.
                 QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [&] {
                     if (nWorkNanoseconds >= 0 || !LoginWorkDone(*memo))
                         return;
                     nWorkNanoseconds = login.nsecsElapsed();
                     // The second count includes itself.
                     nStatements = ServerQuestions(counter) - nBefore - 1;
                 });
                 login.start();
                 DriverTools::Click("frmLogin", "pnlLogin");
                 const qint64 nClickNanoseconds = login.nsecsElapsed();
                 const bool bLoggedIn = nWorkNanoseconds >= 0 && DriverTools::ShownWindow("frmPrincipal") &&
                                        !DriverTools::ShownWindow("frmLogin");
                 DriverTools::Say(bLoggedIn ? QStringLiteral("FIGURE %1 %2 %3")
                                                  .arg(nWorkNanoseconds)
                                                  .arg(nStatements)
                                                  .arg(nClickNanoseconds)
                                            : QStringLiteral("NOT LOGGED IN"));
             }}};
}

void StartMeasuring()
{
    if (qEnvironmentVariableIsSet(sRunVariable))
        RunSteps(TimedLogin(), 20, DriverTools::SayShownWindowsAndPause);
}

struct RunFigure {
    qint64 nLoginNs = 0;
    int nStatements = 0;
    qint64 nClickNs = 0;
};

// One run of the program against the database on nPort; empty when it did not log in.
std::optional<RunFigure> MeasureOneRun(int nPort)
{
    QTemporaryDir desktop;
    QTemporaryDir home;
    CopyProgramFolder(BuiltProgramFolder(), home.path());
    // The settings point at the path under test.
    QFile settings(home.filePath(QStringLiteral("Lib/Config.ini")));
    settings.open(QIODevice::WriteOnly | QIODevice::Truncate);
    settings.write("[LOG]\nVERBOSE=3\n[PANEL]\nLANGUAGE=BR\n[BD]\nPROXY=127.0.0.1\nDPORT=" + QByteArray::number(nPort) +
                   "\n");
    settings.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(sRunVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), desktop.path());
    environment.insert(QStringLiteral("KYTAGENT_HOME"), home.path());
    environment.insert(QStringLiteral("KYT_BENCH_DIRECT_PORT"), QString::number(MyConfigInfo.nDatabasePort));
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(), {});
    std::optional<RunFigure> figure;
    bool bEnded = false;
    while (!bEnded && run.waitForReadyRead(60000)) {
        while (run.canReadLine()) {
            const QString sLine = QString::fromUtf8(run.readLine()).trimmed();
            const QStringList vWords = sLine.split(u' ');
            if (vWords.value(0) == QLatin1String("FIGURE") && vWords.size() == 4) {
                figure = RunFigure{vWords[1].toLongLong(), vWords[2].toInt(), vWords[3].toLongLong()};
                bEnded = true;
            } else if (sLine.startsWith(QLatin1String("STUCK")) || sLine.startsWith(QLatin1String("SHOWN")) ||
                       sLine.startsWith(QLatin1String("NOT")) || sLine.startsWith(QLatin1String("ENDED"))) {
                std::fprintf(stderr, "%s\n", qPrintable(sLine));
                bEnded = !sLine.startsWith(QLatin1String("STUCK"));
            }
        }
    }
    // The program's own end of session: the agent's logout is recorded.
    run.terminate();
    if (!run.waitForFinished(30000))
        run.kill();
    return figure;
}

// The median bare round trip ("SELECT 1" on an open connection) to the database on nPort.
double RoundTripMs(int nPort)
{
    const int nDirect = MyConfigInfo.nDatabasePort;
    MyConfigInfo.nDatabasePort = nPort;
    std::vector<qint64> vTrips;
    {
        BareConnection bare;
        if (bare.Open()) {
            QSqlQuery query(bare.Database());
            QElapsedTimer timer;
            for (int n = 0; n < 21; ++n) {
                timer.start();
                query.exec(QStringLiteral("SELECT 1"));
                query.next();
                vTrips.push_back(timer.nsecsElapsed());
            }
        }
    }
    MyConfigInfo.nDatabasePort = nDirect;
    if (vTrips.empty())
        return 0;
    std::sort(vTrips.begin(), vTrips.end());
    return static_cast<double>(vTrips[vTrips.size() / 2]) / 1e6;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartMeasuring)

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(sRunVariable))
        return DriverTools::RunProgram(argc, argv);
    const BenchSession session(argc, argv);
    using namespace std::chrono_literals;
    const int nRuns = std::max(1, argc > 1 ? QByteArray(argv[1]).toInt() : 5);

    std::printf("login from the click to the main window with its data (program start-ups, %d per path)\n", nRuns);
    std::printf("%-20s %10s %10s %16s %10s %14s %8s %10s\n", "path", "statements", "login ms", "spread ms",
                "click ms", "round trip ms", "ratio", "1.2x ms");
    bool bWithinTarget = true;
    for (const auto &[sPath, delay] : {std::tuple{"loopback", 0ms}, std::tuple{"5 ms each direction", 5ms}}) {
        std::unique_ptr<TcpForwarder> forwarder;
        int nPort = MyConfigInfo.nDatabasePort;
        if (delay.count() > 0) {
            forwarder = std::make_unique<TcpForwarder>(static_cast<quint16>(nPort), delay);
            nPort = forwarder->Port();
        }
        std::vector<qint64> vLogins;
        std::vector<qint64> vClicks;
        std::vector<int> vStatements;
        for (int nRun = 0; nRun < nRuns; ++nRun) {
            const std::optional<RunFigure> figure = MeasureOneRun(nPort);
            if (!figure) {
                std::printf("%s: run %d did not log in\n", sPath, nRun + 1);
                return 1;
            }
            vLogins.push_back(figure->nLoginNs);
            vClicks.push_back(figure->nClickNs);
            vStatements.push_back(figure->nStatements);
        }
        std::sort(vLogins.begin(), vLogins.end());
        std::sort(vClicks.begin(), vClicks.end());
        std::sort(vStatements.begin(), vStatements.end());
        const double dLoginMs = static_cast<double>(vLogins[vLogins.size() / 2]) / 1e6;
        const int nStatements = vStatements[vStatements.size() / 2];
        const double dRoundTripMs = RoundTripMs(nPort);
        const double dBase = nStatements * dRoundTripMs;
        const QString sSpread = QStringLiteral("%1-%2")
                                    .arg(static_cast<double>(vLogins.front()) / 1e6, 0, 'f', 1)
                                    .arg(static_cast<double>(vLogins.back()) / 1e6, 0, 'f', 1);
        if (delay.count() > 0)
            bWithinTarget = dLoginMs <= 1.2 * dBase;
        std::printf("%-20s %10d %10.1f %16s %10.1f %14.3f %8.2f %10.1f\n", sPath, nStatements, dLoginMs,
                    qPrintable(sSpread), static_cast<double>(vClicks[vClicks.size() / 2]) / 1e6, dRoundTripMs,
                    dBase > 0 ? dLoginMs / dBase : 0.0, 1.2 * dBase);
    }
    std::printf("statements: the median count the server received between the click and the end of the login's work\n");
    std::printf("click ms: until the click returns, after the login's closing wait of one second\n");
    return bWithinTarget ? 0 : 1;
}
