/*
 * Runs the due appointments as a chain of steps on one single-shot timer. Read starts the query,
 * RowsRead takes the rows back, and each row of type "1" passes WaitForPause and Execute, then
 * WaitForCallEnd once it was dialled, before NextRow picks the following one. EndCycle closes the
 * round and schedules the next Read. A step either calls its successor directly or hands it to
 * Later; a path that did neither would end the chain. The row index, the view slot and the call
 * flags live in the object between steps, so it works on one row at a time. StartAtLogin creates
 * the running object after stopping an earlier one.
 */
#include "crm/datebook/autoexec/DatebookAutoExec.h"

#include "config/statements/RunQuerySQLReadThread.h"
#include "core/log/Logger.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/contacts/ContactReads.h"
#include "crm/datebook/views/AppointmentValues.h"
#include "crm/datebook/views/AppointmentViewRecord.h"
#include "crm/datebook/autoexec/DatebookAutoExecClaim.h"
#include "crm/datebook/views/DatebookEdit.h"
#include "crm/datebook/autoexec/DatebookExecuteAction.h"
#include "crm/datebook/autoexec/DatebookExecuteTexts.h"
#include "crm/datebook/list/DatebookRows.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "crm/datebook/statements/HelperSQLDatebook.h"
#include "login/pause/PauseEntry.h"
#include "login/pause/PauseWidgets.h"
#include "platform/os/Clock.h"
#include "platform/os/DoorTimer.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace {

using namespace DatebookRows;

const QString sThreadSender = QStringLiteral("TCRMDatebookAutoExecThread.Execute");
const QString sAutoExecSender = QStringLiteral("TCRMDatebookAutoExecThread.AutoExec");

// The due appointments, copied in full: they are the agent's own.
class TRunQuerySQL_GetDatebookAutoExec_Thread : public TRunQuerySQLReadThread
{
public:
    // The login number is taken here, when the read is started, so that a result can be matched to
    // the login that asked for it rather than to the one present when it arrives.
    TRunQuerySQL_GetDatebookAutoExec_Thread(QPointer<TCRMDatebookAutoExecThread> tTarget,
                                            std::function<void(TCRMDatebookAutoExecThread &, QList<QStringList>)> fDone,
                                            QString sReaderAgentCod)
        : TRunQuerySQLReadThread(QStringLiteral("TRunQuerySQL_GetDatebookAutoExec_Thread")), target(std::move(tTarget)),
          done(std::move(fDone)), sAgenteCod(std::move(sReaderAgentCod)), nLogin(LoginGeneration::Current())
    {
    }

protected:
    void ResetTarget() override { vRows.clear(); }
    void CopyRows(QSqlQuery &rows, int) override
    {
        // At most nRows rows are kept, whatever the query returns.
        while (rows.next() && vRows.size() < nRows)
            vRows.append(CopyRow(rows, sAgenteCod));
    }
    QString DumpTarget() const override
    {
        // One line per cell, for example "...vDatebookAutoExec[0, 2]", the column's name, "::" and
        // the value. The column bound takes the shorter of row and name list, so a row wider than
        // the names is not read past them.
        QString sDump;
        for (int r = 0; r < vRows.size(); ++r)
            for (int c = 0; c < vRows[r].size() && c < ColumnNames().size(); ++c)
                sDump += QStringLiteral("MyAppControl.MyCRMInfo.MyDatebook.vDatebookAutoExec[") + QString::number(r) +
                         QStringLiteral(", ") + QString::number(c) + QStringLiteral("]") + ColumnNames()[c] +
                         QStringLiteral("::") + vRows[r][c] + QStringLiteral("\r\n");
        return sDump;
    }
    void SetReady() override
    {
        // The rows reach the execution on the user-interface thread, and only
        // while it and the login that read them last.
        LoginGeneration::Deliver(nLogin, [target = target] { return !target.isNull(); },
                                 [target = target, done = done, vRows = vRows] { done(*target, vRows); });
    }

private:
    // Turns null when the execution is destroyed, which makes a result that arrives after StopAll
    // drop out instead of calling a dead object.
    QPointer<TCRMDatebookAutoExecThread> target;
    std::function<void(TCRMDatebookAutoExecThread &, QList<QStringList>)> done;
    QString sAgenteCod;
    quint64 nLogin;
    QList<QStringList> vRows;
};

bool InLocalPause(const QString &sPauseID)
{
    // Both the state and the id must match: an agent paused for another reason does not count as
    // being in the datebook's pause, and that pause is then neither used nor ended.
    const TPauseControl &control = MyAppControl.MyPauseControl;
    return control.tState == PAUSE_PAUSED && control.sPauseID == sPauseID;
}

// The pause control refuses to end a pause before its minimum time.
bool MinimumPauseTimePassed()
{
    const TPauseControl &control = MyAppControl.MyPauseControl;
    // The minimum is in seconds and the comparison is strict: a pause begun at 10:00:00 with a
    // minimum of 60 passes only after 10:01:00.
    return Clock::Now() > control.tStart.addSecs(control.tPauseMinTime);
}

} // namespace

TCRMDatebookAutoExecThread::TCRMDatebookAutoExecThread(const QString &sAgentCod, bool bExecOld,
                                                       const TLocalPause &localPause)
    : sAgenteCod(sAgentCod), bExecOldAppointments(bExecOld), pause(localPause)
{
    setObjectName(QStringLiteral("TCRMDatebookAutoExecThread"));
    timer.setSingleShot(true);
    DoorTimer::Connect(&timer, this, [this] {
        // The pending step is cleared before it runs, because the step itself usually calls Later.
        // Clearing it afterwards would wipe out the step just scheduled and stop the chain.
        if (auto step = std::exchange(pending, nullptr); step && Running())
            (this->*step)();
    });
    // Works from the name and list index that StartAtLogin looked up for the pause's id.
    steps.TakePause = [this] { return EnterPauseFromUnpaused(this->pause.sName, this->pause.nIndex); };
    steps.EndPause = [] {
        // The pause is ended with whatever the pause selector shows at that moment; without a
        // selector an empty text and index -1 are passed.
        const QComboBox *selector = CurrentPauseWidgets().cboPause;
        TValidate::PauseControl(selector ? selector->currentText() : QString(), selector ? selector->currentIndex() : -1,
                                PAUSE_ACTION_PAUSEUNPAUSE, false, false, false);
    };
    steps.ServicesRunning = [] { return TValidate::CheckServicesRunning(true); };
    steps.LineFree = [] {
        const TTelephonyInfo &telephony = MyAppControl.MyTelephonyInfo;
        // All four conditions must hold. A call that has hung up but is still being classified
        // keeps the line busy here, so the next appointment is not dialled over an open
        // classification.
        return telephony.tSIPState == STATE_ONLINE && telephony.MyTransferCallInfo.tTransferState == TRANSFER_NONE &&
               !telephony.bInCallClassification && !telephony.bInCallAutoClassification;
    };
}

void TCRMDatebookAutoExecThread::Log(int nLevel, const QString &sText) const
{
    WriteLog(sThreadSender, LOG_TYPE_VALIDATE, nLevel, sText);
}

bool TCRMDatebookAutoExecThread::Running() const
{
    // Steps run across many timer ticks, so both the object's own stop and the program's
    // close-down are asked again at each one.
    return !bStopped && MyAppInfo.bIsRunning;
}

void TCRMDatebookAutoExecThread::Later(int nMs, void (TCRMDatebookAutoExecThread::*step)())
{
    // There is one slot for a pending step and one timer: a second call before the first fires
    // replaces it. Once stopped nothing is scheduled, which is how steps without a check of their
    // own, such as WaitForCallEnd, come to an end.
    if (!Running())
        return;
    pending = step;
    timer.start(nMs);
}

void TCRMDatebookAutoExecThread::Start()
{
    Log(LOG_LEVEL_VERBOSE, QStringLiteral("Starting TCRMDatebookAutoExecThread Process."));
    // Done before the first read is scheduled, so that an appointment given back here can already
    // be among the rows of that read.
    DatebookAutoExecClaim::ReleaseLeftOver();
    Later(nCycleMs, &TCRMDatebookAutoExecThread::Read);
}

void TCRMDatebookAutoExecThread::Stop()
{
    // A second call does nothing. The flag is never set back, so a stopped object cannot be
    // started again; StartAtLogin builds a new one. The pause the agent is in is left as it
    // stands.
    if (std::exchange(bStopped, true))
        return;
    timer.stop();
    pending = nullptr;
    bExecuting = false;
    Log(LOG_LEVEL_VERBOSE,
        QStringLiteral("Finishing TCRMDatebookAutoExecThread Process, this thread will be destroyed."));
}

void TCRMDatebookAutoExecThread::Read()
{
    Log(LOG_LEVEL_VERBOSE, QStringLiteral("Trying to Get Values and Set Containers."));
    const QString sSQL = THelperSQL::SetSQLGetDatebookAutoExec(sAgenteCod, bExecOldAppointments);
    // Without a statement there is nothing to run, but the chain must go on: the next try comes
    // after two intervals, 120 seconds with the default nCycleMs.
    if (sSQL.trimmed().isEmpty()) {
        Log(LOG_LEVEL_ERROR,
            QStringLiteral("Error during SetSQLGetDatebookAutoExec Execution Process, Empty SQL Text Received."));
        Later(2 * nCycleMs, &TCRMDatebookAutoExecThread::Read);
        return;
    }
    const QPointer<TCRMDatebookAutoExecThread> self(this);
    const int nCode = StartQueryThread(QStringLiteral("GetDatebookAutoExec"), [&] { return sSQL; },
                                       TARGET_DATABASE_SLAVE, [&]() -> TRunQuerySQLReadThread * {
        return new TRunQuerySQL_GetDatebookAutoExec_Thread(
            self, [](TCRMDatebookAutoExecThread &target, const QList<QStringList> &vRows) { target.RowsRead(vRows); },
            sAgenteCod);
    });
    // RowsRead schedules what follows a read that was started; for one that could not be started
    // the next try has to be scheduled here.
    if (nCode != 0) {
        Log(LOG_LEVEL_ERROR, QStringLiteral("Error during Query Execution Process."));
        Later(2 * nCycleMs, &TCRMDatebookAutoExecThread::Read);
    }
}

void TCRMDatebookAutoExecThread::RowsRead(const QList<QStringList> &vRows)
{
    // The rows may arrive after Stop, since the query runs on its own thread while the object is
    // still alive.
    if (!Running())
        return;
    ++nReadsDone;
    // A failed read and an empty one both wait an extra interval.
    if (vRows.isEmpty()) {
        Later(2 * nCycleMs, &TCRMDatebookAutoExecThread::Read);
        return;
    }
    AutoExec(vRows);
}

void TCRMDatebookAutoExecThread::AutoExec(const QList<QStringList> &vRows)
{
    // Returns without scheduling anything. RowsRead filters empty reads out first and waits for
    // the next one itself, so this matters only to a direct caller.
    if (vRows.isEmpty()) {
        WriteLog(sAutoExecSender, LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE, QStringLiteral("Nothing to do at AutoExec..."));
        return;
    }
    // The rows are kept in the object because the steps return to the event loop between
    // appointments.
    vDatebookAutoExec = vRows;
    nRow = 0;
    bExecuting = true;
    NextRow();
}

void TCRMDatebookAutoExecThread::NextRow()
{
    if (!Running())
        return;
    // Only rows of type "1" are executed. For types 2, 1, 0 the index moves from 0 to 1 and stops;
    // after that row it moves from 2 to 3 and the cycle ends. value() gives an empty text for a
    // row too short to have the column, so such a row is skipped too.
    while (nRow < vDatebookAutoExec.size() && vDatebookAutoExec[nRow].value(COL_TIPO).trimmed() != QLatin1String("1"))
        ++nRow;
    if (nRow >= vDatebookAutoExec.size()) {
        EndCycle();
        return;
    }
    WaitForPause();
}

void TCRMDatebookAutoExecThread::WaitForPause()
{
    if (!Running())
        return;
    // The state is read afresh on each visit, so nothing is assumed about a pause that was asked
    // for earlier. Execute is reached from one place only: paused, in the datebook's own pause,
    // with no services running.
    const TPauseControl &control = MyAppControl.MyPauseControl;
    switch (control.tState) {
    case PAUSE_UNPAUSED:
        // Success or not, the step comes back after nPollMs and looks at the state again; a
        // refused pause is thus asked for again 200 ms later.
        if (!steps.TakePause())
            WriteLog(sAutoExecSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, QStringLiteral("Failed to Pause!"));
        Later(nPollMs, &TCRMDatebookAutoExecThread::WaitForPause);
        return;
    case PAUSE_PAUSED:
        // The agent is in some other pause: it is left alone and polled until it ends, holding the
        // row back meanwhile.
        if (control.sPauseID != pause.sID)
            break;
        if (steps.ServicesRunning()) {
            Later(nServiceWaitMs, &TCRMDatebookAutoExecThread::WaitForPause);
            return;
        }
        Execute();
        return;
    case PAUSE_SCHEDULED:
        Later(nServiceWaitMs, &TCRMDatebookAutoExecThread::WaitForPause);
        return;
    case PAUSE_NONE:
    case PAUSE_CHANGING_PAUSE: break;
    }
    Later(nPollMs, &TCRMDatebookAutoExecThread::WaitForPause);
}

void TCRMDatebookAutoExecThread::Execute()
{
    // The order below matters: the view is opened first, then the appointment is claimed, then
    // dialled, and the mark is removed last. An end of the program between claim and dial leaves
    // the mark behind, and the next Start gives the appointment back.
    const QStringList vRow = vDatebookAutoExec.value(nRow);
    const QString sSchedID = vRow.value(COL_ID).trimmed();
    const TAppointmentValues values =
        AppointmentValues::FromListRow(vRow, sAgenteCod, AppointmentValues::LoginAgeLimits());
    // Advanced before anything can fail, so each way out of this method leads on to the following
    // row and a failing one is not repeated within the cycle.
    ++nRow;
    // Bringing the datebook to the front is a courtesy to the agent; its result is ignored and a
    // failure does not keep the appointment from being dialled.
    guarded<bool>(sThreadSender, LOG_TYPE_VALIDATE, QStringLiteral("Thread Execution."), false, [&] {
        if (frmPrincipal && frmPrincipal->navigation)
            frmPrincipal->navigation->OpenModule(MODULE_DATEBOOK);
        if (DatebookTab *tab = CurrentDatebookTab())
            tab->pgcDatebookDatebook->setCurrentWidget(tab->tabDatebookDatebookView);
        return true;
    });
    // Reset so that the slot of the previous appointment cannot be taken for this one's.
    nArrayPosToUse = -1;
    if (!DatebookEdit::DatebookViewAtAutoExec(sSchedID, values, nArrayPosToUse)) {
        WriteLog(sAutoExecSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                 QStringLiteral("Error during ValidateCRM.DatebookViewAtAutoExec, do not UpdateDatebookAsExecuted..."));
        Later(nCycleMs, &TCRMDatebookAutoExecThread::NextRow);
        return;
    }
    // The claim on the master decides: a replica that lags, a second
    // instance or an earlier run that dialled already keep it from a second dial.
    const int nClaim = DatebookAutoExecClaim::Claim(sSchedID);
    // Code -3 is an expected outcome and logged as a notice, others as a warning. Nothing was
    // dialled, so the next row follows without waiting for a call.
    if (nClaim != 0) {
        WriteLog(sAutoExecSender, LOG_TYPE_VALIDATE, nClaim == -3 ? LOG_LEVEL_NOTICE : LOG_LEVEL_WARNING,
                 QStringLiteral("Appointment ") + sSchedID + QStringLiteral(" could not be claimed for execution (") +
                     QString::number(nClaim) + QStringLiteral("): not dialled."));
        NextRow();
        return;
    }
    // A refused dial gives the claim back; otherwise the appointment would stay flagged as
    // executed without a call.
    if (!DatebookExecuteAction::DatebookViewExecuteAction(nArrayPosToUse)) {
        DatebookAutoExecClaim::Release(sSchedID);
        WriteLog(
            sAutoExecSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
            QStringLiteral("Error during ValidateCRM.DatebookViewkExecuteAction, do not UpdateDatebookAsExecuted..."));
        Later(nCycleMs, &TCRMDatebookAutoExecThread::NextRow);
        return;
    }
    DatebookAutoExecClaim::Dialled();
    // The index is valid here: the action returns true only for a slot within range and in use.
    const TDatebookViewSched &s = MyDatebookViewSchedDynamic[static_cast<std::size_t>(nArrayPosToUse)];
    const QString sTempPhoneNumber =
        s.txtDatebookDatebookViewTypeValue ? TUtil::KeepDialChars(s.txtDatebookDatebookViewTypeValue->text()) : QString();
    const QString sNotice = Tr(untDatebookExecuteTexts::DIAL_NOTICE) + sTempPhoneNumber;
    WriteLog(sAutoExecSender, LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE, sNotice);
    TValidate::ShowTrayIconMessage(MSG_TRAYINFO, sNotice, 3);
    // The action recorded the lead's event already: one event per execution.
    if (values.bHasContact)
        ContactReads::InsertContactEvents(values.sContactID, QStringLiteral("clickCall"), sTempPhoneNumber);
    // Both are reset for each dial, or the previous call would make the wait below end at the
    // first free poll.
    bCallSeen = false;
    nCallWaitedMs = 0;
    Later(nPollMs, &TCRMDatebookAutoExecThread::WaitForCallEnd);
}

void TCRMDatebookAutoExecThread::WaitForCallEnd()
{
    const bool bFree = steps.LineFree();
    // Right after the dial the line may still look free, so a free line ends the wait only once it
    // was seen busy or nCallStartMs has passed. With 200 ms polls and 30000 ms, a call that never
    // shows is given up at the 150th poll; one seen busy at the 5th ends the wait at the first
    // free poll after it.
    bCallSeen = bCallSeen || !bFree;
    nCallWaitedMs += nPollMs;
    if (bFree && (bCallSeen || nCallWaitedMs >= nCallStartMs)) {
        NextRow();
        return;
    }
    Later(nPollMs, &TCRMDatebookAutoExecThread::WaitForCallEnd);
}

void TCRMDatebookAutoExecThread::EndCycle()
{
    // A call shorter than the pause's minimum time would leave the agent in
    // the datebook's pause until some later cycle found an appointment.
    if (InLocalPause(pause.sID) && !MinimumPauseTimePassed()) {
        Later(nPollMs, &TCRMDatebookAutoExecThread::EndCycle);
        return;
    }
    bExecuting = false;
    // Asked again because the agent may have left the pause or changed to another one, and that
    // must not be touched.
    if (InLocalPause(pause.sID))
        steps.EndPause();
    Later(nCycleMs, &TCRMDatebookAutoExecThread::Read);
}

namespace DatebookAutoExec {

namespace {

// Owns the one execution of the current login; StartAtLogin fills it and StopAll empties it.
std::unique_ptr<TCRMDatebookAutoExecThread> running;

} // namespace

bool StartAtLogin()
{
    // A repeated login first ends the earlier execution, so two never dial side by side.
    StopAll();
    // A datebook that is switched off counts as success with nothing started; false is returned
    // only when the pause is unknown.
    if (!MyLoginConf.bDatebookAct)
        return true;
    TCRMDatebookAutoExecThread::TLocalPause pause;
    pause.sID = QString::number(MyLoginConf.nPausaOperacaoConfID);
    bool bXfer = false;
    bool bOutgoing = false;
    if (!TValidate::GetPauseByID(pause.sID, pause.sName, pause.nIndex, bXfer, bOutgoing)) {
        WriteLog(sThreadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR,
                 QStringLiteral("The datebook's pause ") + pause.sID +
                     QStringLiteral(" is not in the pause list: appointments are not executed automatically."));
        return false;
    }
    running = std::make_unique<TCRMDatebookAutoExecThread>(MyLoginConf.sAgenteCod, MyLoginConf.bDatebookExecOldAct,
                                                           pause);
    running->Start();
    return true;
}

void StopAll()
{
    // Stop comes before the object is destroyed, so its timer and pending step are cleared first.
    if (running)
        running->Stop();
    running.reset();
}

TCRMDatebookAutoExecThread *Running()
{
    // The pointer is only lent: it dangles after StopAll or a new StartAtLogin, so callers should
    // not keep it.
    return running.get();
}

} // namespace DatebookAutoExec
