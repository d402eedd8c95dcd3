#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// The automatic execution of the agent's due call appointments marked for
// it: once a minute the due ones are read; each is opened in a view, claimed,
// dialled with its customer's data while the agent is in the datebook's own
// pause, and the next waits for the call and its classification to end. The
// pause ends after the cycle's appointments, once its minimum time has passed. Every step runs on the
// user-interface thread, paced by a timer that stops at once at close-down;
// only the read runs on a thread of its own.
class TCRMDatebookAutoExecThread : public QObject
{
public:
    struct TLocalPause {
        QString sID;
        QString sName;
        int nIndex = -1;
    };
    // What the execution asks of the pause control and the telephony; the
    // program's own unless replaced.
    struct TSteps {
        std::function<bool()> TakePause;
        std::function<void()> EndPause;
        std::function<bool()> ServicesRunning;
        // The line is back online, no transfer, no classification under way.
        std::function<bool()> LineFree;
    };

    TCRMDatebookAutoExecThread(const QString &sAgenteCod, bool bExecOldAppointments, const TLocalPause &pause);

    // The first read one interval from now; a claim left by a run that ended
    // before its dial is given back first.
    void Start();
    // Ends every wait at once; nothing further is read or dialled.
    void Stop();
    // Executes the rows of one read (the columns of the datebook list).
    void AutoExec(const QList<QStringList> &vRows);
    // No cycle is executing rows.
    bool Idle() const { return !bExecuting; }
    // A step is due: false once stopped.
    bool Waiting() const { return timer.isActive(); }
    // The reads that came back, with rows or without.
    int ReadsDone() const { return nReadsDone; }

    int nCycleMs = 60000;
    int nPollMs = 200;
    int nServiceWaitMs = 5000;
    // How long a placed call may take to show on the line before the wait
    // for its end counts it as over.
    int nCallStartMs = 30000;
    TSteps steps;

private:
    void Later(int nMs, void (TCRMDatebookAutoExecThread::*step)());
    void Read();
    void RowsRead(const QList<QStringList> &vRows);
    void NextRow();
    void WaitForPause();
    void Execute();
    void WaitForCallEnd();
    void EndCycle();
    bool Running() const;
    void Log(int nLevel, const QString &sText) const;

    QString sAgenteCod;
    bool bExecOldAppointments = false;
    TLocalPause pause;
    QTimer timer;
    void (TCRMDatebookAutoExecThread::*pending)() = nullptr;
    bool bStopped = false;
    bool bExecuting = false;
    QList<QStringList> vDatebookAutoExec;
    int nRow = 0;
    int nArrayPosToUse = -1;
    bool bCallSeen = false;
    int nCallWaitedMs = 0;
    int nReadsDone = 0;
};

namespace DatebookAutoExec {

// Started by the working day when the agent's datebook is on and the
// operation's pause exists; stopped at close-down.
bool StartAtLogin();
void StopAll();
// The execution the working day started; null while none runs.
TCRMDatebookAutoExecThread *Running();

} // namespace DatebookAutoExec
