// The real program's start-up with the demo agent through a database outage:
// once the agent is available and nothing is being written, the driver prints
// "STEP quiet" and waits for the test to cut the database (the file named by
// KYT_OUTAGE_MARK appears). Then the agent asks for the "Discagem" pause (no
// daily limit to check), ten customers ring and give up, the agent asks for
// the pause again, and the driver prints "STEP done" for the test's SIGTERM.
// A customer whose call never rang at the agent calls again ("FACT
// call-again"): the test counts rows for calls the program was offered.
// Meanwhile a thread of its own puts a key press into the window's event
// queue every 50 ms, as the window system does, and the driver measures how
// long each waited to be handled: "FACT keys <count> <slowest blocked ms>
// <slowest ms>", where blocked is the wait less what the window thread spent
// running (its own work: painting, handlers) or queued for a processor (the
// machine's load), that is the time it sat waiting on something else, as a
// statement waits on a database.
// Steps are printed as "STEP <name>", facts as "FACT <name> <value>", a
// message box as "BOX <text>", a step not reached in time as "STUCK <name>".
// Environment: KYTAGENT_HOME, KYT_SIPP_PORTS, KYT_OUTAGE_MARK.

#include "DriverScript.h"
#include "DriverTools.h"
#include "SippProcess.h"
#include "WorkingAgent.h"

#include "core/db/BackgroundWritePool.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>

#include <atomic>
#include <functional>
#include <utility>
#include <vector>
#include <chrono>
#include <thread>

#include <unistd.h>

namespace {

using DriverTools::Say;
using WorkingAgent::InState;

constexpr int nCalls = 10;
// No control of the window takes this key.
constexpr Qt::Key probeKey = Qt::Key_F35;

// How long, in ms, the thread has run plus waited for a processor while
// ready to run: the first two fields of its schedstat.
qint64 RunningOrQueuedMs(const QString &sThreadStat)
{
    QFile stat(sThreadStat);
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QString sFields = QString::fromLatin1(stat.readAll());
    return (sFields.section(u' ', 0, 0).toLongLong() + sFields.section(u' ', 1, 1).toLongLong()) / 1000000;
}

// Key presses posted from a thread of their own, so that a window thread
// that stops handling events still gets them on time and they wait in its
// queue; each carries the moment it was posted as its time stamp and the
// window thread's running and queued time so far.
class KeyProbe : public QObject
{
public:
    void Start(QWidget *window)
    {
        clock.start();
        qApp->installEventFilter(this);
        // A run ended before its last step (the test's SIGTERM, a step not
        // reached) closes the program with the thread still posting: it
        // stops before the window and the application go.
        connect(qApp, &QCoreApplication::aboutToQuit, this, &KeyProbe::Stop);
        connect(window, &QObject::destroyed, this, &KeyProbe::Stop);
        const QString sWindowThread = QStringLiteral("/proc/self/task/%1/schedstat").arg(gettid());
        poster = std::thread([this, window, sWindowThread] {
            while (!bStop) {
                auto *press = new QKeyEvent(QEvent::KeyPress, probeKey, Qt::NoModifier, 0,
                                            static_cast<quint32>(RunningOrQueuedMs(sWindowThread)), 0);
                press->setTimestamp(static_cast<quint64>(clock.elapsed()));
                QCoreApplication::postEvent(window, press);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }

    // Stops posting, while the window is still there.
    void Stop()
    {
        bStop = true;
        if (poster.joinable())
            poster.join();
        qApp->removeEventFilter(this);
    }

    // Runs the driver's own blocking work (starting and stopping sipp waits for
    // the process) on the window thread; key presses are not charged for it.
    void Excluding(const std::function<void()> &work)
    {
        const qint64 nStart = clock.isValid() ? clock.elapsed() : 0;
        work();
        if (clock.isValid())
            vDriverWork.push_back({nStart, clock.elapsed()});
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *press = static_cast<QKeyEvent *>(event);
        if (press->key() != probeKey)
            return false;
        const qint64 nPosted = static_cast<qint64>(press->timestamp());
        qint64 nWaited = clock.elapsed() - nPosted;
        for (const auto &[nFrom, nTo] : vDriverWork)
            nWaited -= std::max<qint64>(0, nTo - std::max(nFrom, nPosted));
        const qint64 nBusy =
            RunningOrQueuedMs(QStringLiteral("/proc/thread-self/schedstat")) - press->nativeVirtualKey();
        nSlowest = std::max(nSlowest, nWaited);
        nSlowestBlocked = std::max(nSlowestBlocked, nWaited - nBusy);
        ++nHandled;
        if (nWaited >= 100)
            Say(QStringLiteral("FACT slow-key %1 at %2 running-or-queued %3").arg(nWaited).arg(clock.elapsed()).arg(nBusy));
        return true;
    }

    int nHandled = 0;
    qint64 nSlowest = 0;
    qint64 nSlowestBlocked = 0;

private:
    QElapsedTimer clock;
    std::vector<std::pair<qint64, qint64>> vDriverWork;
    std::atomic<bool> bStop{false};
    std::thread poster;
};

SippProcess *customer = nullptr;
KeyProbe *probe = nullptr;
// Pauses the agent asked for and the program answered, taken or refused.
int nPausesAnswered = 0;

// The customer of call nCall (1 to 10) has a number of its own: 119000000nn.
QString CallerNumber(int nCall)
{
    return QStringLiteral("119000000%1").arg(nCall, 2, 10, QLatin1Char('0'));
}

QElapsedTimer ringing;

void Ring(int nCall)
{
    ringing.start();
    probe->Excluding([nCall] {
        customer->Start(QStringLiteral("caller_gives_up.xml"),
                        {QStringLiteral("-set"), QStringLiteral("agent"), MyLoginConf.sSipExten, QStringLiteral("-set"),
                         QStringLiteral("rtpport"), QString::number(DriverTools::FirstSippPort() + 2),
                         QStringLiteral("-set"), QStringLiteral("caller"), CallerNumber(nCall),
                         QStringLiteral("127.0.0.1:%1").arg(MyLoginConf.nSipPort)});
    });
}

// The call is over on both sides and the line is free.
bool Missed()
{
    return InState(STATE_ONLINE) && !WorkingAgent::Classifying() && customer->Outcome() != QLatin1String("running");
}

// The customer's run failed before the agent's phone rang: the program never
// offered this call, so it owes no rows for it.
bool NeverRang()
{
    return customer->Outcome() != QLatin1String("ok") && !customer->Messages().contains(QLatin1String("SIP/2.0 180"));
}

// Call nCall rang at the agent and the customer gave up. A customer whose
// call never rang calls again, so that each of the ten calls is offered once.
bool MissedAfterRinging(int nCall)
{
    if (!Missed())
        return false;
    if (!NeverRang())
        return true;
    Say(QStringLiteral("FACT call-again %1 %2 %3").arg(nCall).arg(customer->Outcome(),
                                                                 customer->Output().replace(u'\n', u' ').right(300)));
    Ring(nCall);
    return false;
}

const TPauseControl &Pause()
{
    return MyAppControl.MyPauseControl;
}

void SayPause(const char *sFact)
{
    Say(QStringLiteral("FACT %1 %2 %3").arg(QLatin1String(sFact)).arg(Pause().tState).arg(Pause().sPauseID).trimmed());
}

// The agent picks the pause and clicks the pause button; the click returns
// once the program has taken or refused it.
void ChoosePause()
{
    auto *selector = WorkingAgent::Control<QComboBox>("cboPause");
    selector->setCurrentIndex(selector->findText(QStringLiteral("Discagem")));
    WorkingAgent::Click("imgPauseControl");
    ++nPausesAnswered;
}

std::vector<Step> Script()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] {});
    vSteps.push_back({"quiet", [] { return BackgroundWritePool::Instance().WaitForAll(0); },
                      [] {
                          probe = new KeyProbe;
                          probe->Start(WorkingAgent::MainWindow());
                      }});
    vSteps.push_back({"database-away", [] { return QFile::exists(qEnvironmentVariable("KYT_OUTAGE_MARK")); },
                      ChoosePause});
    // Nothing of the agent waits to be written: the pause finds the database away itself.
    vSteps.push_back({"first-pause", [] { return nPausesAnswered == 1; },
                      [] {
                          SayPause("first-pause");
                          Ring(1);
                      }});
    for (int nCall = 1; nCall <= nCalls; ++nCall) {
        static const char *const names[nCalls] = {"missed-1", "missed-2", "missed-3", "missed-4", "missed-5",
                                                  "missed-6", "missed-7", "missed-8", "missed-9", "missed-10"};
        vSteps.push_back({names[nCall - 1], [nCall] { return MissedAfterRinging(nCall); }, [nCall] {
                              Say(QStringLiteral("FACT call %1 %2 %3 ms").arg(nCall).arg(customer->Outcome()).arg(ringing.elapsed()));
                              if (nCall < nCalls)
                                  Ring(nCall + 1);
                          }});
    }
    // The last call's rows are still being tried: the pause must not go ahead of them.
    vSteps.push_back({"second-pause", [] { return true; }, ChoosePause});
    vSteps.push_back({"done", [] { return nPausesAnswered == 2; },
                      [] {
                          SayPause("second-pause");
                          probe->Stop();
                          Say(QStringLiteral("FACT keys %1 %2 %3").arg(probe->nHandled).arg(probe->nSlowestBlocked).arg(probe->nSlowest));
                      }});
    return vSteps;
}

void StartDriving()
{
    customer = new SippProcess(QStringLiteral(KYT_OUTAGE_SCENARIOS), DriverTools::FirstSippPort());
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { customer->Stop(); });
    RunSteps(Script(), 50, [] {
        Say(QStringLiteral("STATE %1 pause %2 %3 peer ")
                .arg(WorkingAgent::Tel().tSIPState)
                .arg(Pause().tState)
                .arg(Pause().sPauseID) +
            customer->Outcome());
        Say(customer->Output().replace(u'\n', u' '));
        Say(customer->Messages().right(2000).replace(u'\n', u' '));
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
