/*
 * Wraps the datebook's statements for the rest of the program: each function hands an executor, a
 * method name and a failure message to CallStatement. Writes go through Write and return its
 * success, while the two list reads go through StartDatebookRead, which reports by ready flag
 * instead. The claim and release functions call CallStatement directly because their callers need
 * to tell "no row changed" from a failed statement. The agent and organisation come from the
 * shared MyLoginConf, so a login has to have filled it first.
 */
#include "crm/datebook/ValidateDatebook.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/RunQuerySQLReadThread.h"
#include "crm/datebook/list/DatebookListReads.h"
#include "crm/datebook/tab/DatebookTexts.h"
#include "crm/datebook/statements/HelperSQLDatebook.h"

using namespace untDatebookTexts;

namespace {

// Common path of the writes. The one name serves for both name fields of the call, and a failure
// opens a message box unless the caller asks for LogOnly. pnCode, when given, receives the
// executor's code.
bool Write(const char *sName, const TTextTriple &message, const std::function<int()> &executor,
           int *pnCode = nullptr, FailureNotice tNotice = FailureNotice::MessageBox)
{
    const QString sMethod = QString::fromLatin1(sName);
    return CallStatement({sMethod, sMethod, &message, tNotice, false}, executor, pnCode);
}

// The values are matched to the structure by position, so this order has to follow its members.
TDatebookOrganisation DatebookOrganisation()
{
    return {MyLoginConf.nEquipeRespCod, MyLoginConf.nEquipeCod, MyLoginConf.nOperacaoCod,
            MyLoginConf.nDepartamentoCod, MyLoginConf.nEmpresaCod};
}

// A read's outcome reaches the datebook only through its ready flag.
bool StartDatebookRead(const char *sName, const TTextTriple &message, SharedFlag &bReady,
               const std::function<int()> &executor)
{
    const QString sMethod = QString::fromLatin1(sName);
    int nCode = 0;
    CallStatement({sMethod, sMethod, &message, FailureNotice::LogOnly, true}, executor, &nCode);
    // A nonzero code means no thread was started that could raise the flag later, so it is raised
    // here; otherwise the datebook would go on waiting. After a successful start the flag must
    // stay untouched, as the read is still running.
    if (nCode != 0)
        bReady = true;
    // True even when the start failed, so callers cannot use the result to detect that.
    return true;
}

} // namespace

namespace TValidateDatebook {

bool GetDatebookList(const TListRead &read)
{
    // The statement is narrowed by agents, dates, excluded ids and the tab count only. The search
    // texts travel on the thread object instead. Both inner lambdas use read by reference, so they
    // have to run before this call returns.
    return StartDatebookRead("GetDatebookList", MSG_3017, MyAppControl.MyCRMInfo.MyDatebook.bReadyToGetList, [&] {
        return StartQueryThread(
            QStringLiteral("GetDatebookList"),
            [&] {
                return THelperSQL::SetSQLGetDatebookList(read.sAgenteCod, read.sDateFrom, read.sDateTo,
                                                         read.sNotInSchedID, read.nCountTabOpen);
            },
            TARGET_DATABASE_MASTER, [&] {
                auto *thread = new TRunQuerySQL_GetDatebookList_Thread;
                thread->bThreadHasTabOpen = read.bHasTabOpen;
                thread->nThreadCountTabOpen = read.nCountTabOpen;
                thread->sThreadSearchSubject = read.sSubject;
                thread->sThreadSearchPhone = read.sPhone;
                thread->sThreadSearchNotes = read.sNotes;
                thread->sThreadSearchContactLeadName = read.sContactLeadName;
                thread->sThreadSearchContactLeadMail = read.sContactLeadMail;
                // The reader is the logged-in agent, not read.sAgenteCod, which may list several
                // agents whose appointments are being viewed.
                thread->sReaderAgentCod = MyLoginConf.sAgenteCod;
                return thread;
            });
    });
}

bool GetDatebookMonthList(const QString &sAgenteCod, int nYear, int nMonth)
{
    // Follows the same path as GetDatebookList but raises its own flag, bReadyToGetMonth, so the
    // two reads can be waited for separately.
    return StartDatebookRead("GetDatebookMonthList", MSG_3070, MyAppControl.MyCRMInfo.MyDatebook.bReadyToGetMonth, [&] {
        return StartQueryThread(
            QStringLiteral("GetDatebookMonthList"),
            [&] { return THelperSQL::SetSQLGetDatebookMonthList(sAgenteCod, nYear, nMonth); },
            TARGET_DATABASE_MASTER, [] {
                auto *thread = new TRunQuerySQL_GetDatebookMonthList_Thread;
                thread->sReaderAgentCod = MyLoginConf.sAgenteCod;
                return thread;
            });
    });
}

bool GetDatebookConcurrentSched(const QString &sSchedID, const QString &sAgenteCod, const QString &sData,
                                const QString &sHoraInicio, const QString &sHoraTermino)
{
    const QString sMethod = QStringLiteral("GetDatebookConcurrentSched");
    // The result says whether the count could be read, not whether an overlap exists. A failure is
    // only logged, without a box.
    return CallStatement({sMethod, sMethod, &MSG_3179, FailureNotice::LogOnly, true}, [&] {
        return THelperSQL::GetDatebookConcurrentSched(sSchedID, sAgenteCod, sData, sHoraInicio, sHoraTermino);
    });
}

bool InsertDatebookMain(const TDatebookAppointment &appointment, bool bThreaded, int *pnCode)
{
    // The organisation is gathered inside the lambda, thus from the login in force when the
    // executor runs. Callers that need more than success or failure pass pnCode.
    return Write("InsertDatebookMain", MSG_3024,
                 [&] { return THelperSQL::InsertDatebookMain(DatebookOrganisation(), appointment, bThreaded); }, pnCode);
}

bool UpdateDatebookMain(const QString &sSchedID, const TDatebookAppointment &appointment)
{
    return Write("UpdateDatebookMain", MSG_3025,
                 [&] { return THelperSQL::UpdateDatebookMain(sSchedID, appointment, MyLoginConf.sAgenteCod); });
}

bool CancelAllOldDatebookSched(int nMotivo, const QString &sNotInSchedID)
{
    return Write("CancelAllOldDatebookSched", MSG_3152, [&] {
        return THelperSQL::CancelAllOldDatebookSched(MyLoginConf.sAgenteCod, nMotivo, sNotInSchedID);
    });
}

bool CancelDatebookSched(const QString &sSchedID, int nMotivo, bool bQuiet)
{
    // The nullptr stands for the unused code pointer and is there only to reach the notice
    // argument after it.
    return Write("CancelDatebookSched", MSG_3066,
                 [&] { return THelperSQL::CancelDatebookSched(sSchedID, nMotivo, MyLoginConf.sAgenteCod); }, nullptr,
                 bQuiet ? FailureNotice::LogOnly : FailureNotice::MessageBox);
}

bool MarkAsCompletedDatebookSched(const QString &sSchedID, int nMotivo)
{
    return Write("MarkAsCompletedDatebookSched", MSG_3067, [&] {
        return THelperSQL::MarkAsCompletedDatebookSched(sSchedID, nMotivo, MyLoginConf.sAgenteCod);
    });
}

bool UpdateDatebookAsExecuted(const QString &sSchedID)
{
    // Reports any nonzero code as a plain failure with a box; ClaimDatebookAsExecuted runs the
    // same executor for callers that must know which code it was.
    return Write("UpdateDatebookAsExecuted", MSG_3135,
                 [&] { return THelperSQL::UpdateDatebookAsExecuted(sSchedID, MyLoginConf.sAgenteCod); });
}

bool UpdateDatebookAsNotified(const QString &sSchedID)
{
    return Write("UpdateDatebookAsNotified", MSG_3143,
                 [&] { return THelperSQL::UpdateDatebookAsNotified(sSchedID, MyLoginConf.sAgenteCod); });
}

// Uses the same executor, message and method name as UpdateDatebookAsNotified, but returns the
// code, because a bool could not tell -3 from a failed statement. Only 0 entitles the caller to
// announce the appointment.
int ClaimDatebookAsNotified(const QString &sSchedID)
{
    int nCode = 0;
    CallStatement({QStringLiteral("UpdateDatebookAsNotified"), QStringLiteral("UpdateDatebookAsNotified"), &MSG_3143,
                   FailureNotice::LogOnly, false},
                  [&] { return THelperSQL::UpdateDatebookAsNotified(sSchedID, MyLoginConf.sAgenteCod); }, &nCode);
    return nCode;
}

// Must come before the dial: of two checks that find the same appointment, only the one that gets
// 0 may go on. If the dial then does not happen, ReleaseDatebookExecuted has to follow, or the
// appointment stays marked as executed.
int ClaimDatebookAsExecuted(const QString &sSchedID)
{
    int nCode = 0;
    CallStatement({QStringLiteral("UpdateDatebookAsExecuted"), QStringLiteral("UpdateDatebookAsExecuted"), &MSG_3135,
                   FailureNotice::LogOnly, false},
                  [&] { return THelperSQL::UpdateDatebookAsExecuted(sSchedID, MyLoginConf.sAgenteCod); }, &nCode);
    return nCode;
}

// Shares message 3135 with the claim it undoes. Codes 0 and -3 both give true, while -1, for
// example, gives false.
bool ReleaseDatebookExecuted(const QString &sSchedID)
{
    int nCode = 0;
    CallStatement({QStringLiteral("ReleaseDatebookExecuted"), QStringLiteral("ReleaseDatebookExecuted"), &MSG_3135,
                   FailureNotice::LogOnly, false},
                  [&] { return THelperSQL::ReleaseDatebookExecuted(sSchedID, MyLoginConf.sAgenteCod); }, &nCode);
    // No row changed: there was no claim left to give back.
    return nCode == 0 || nCode == -3;
}

bool UpdateDatebookShareUser(const QString &sShareCod, bool bChecked)
{
    return Write("UpdateDatebookShareUser", MSG_3177,
                 [&] { return THelperSQL::UpdateDatebookShareUser(sShareCod, bChecked, MyLoginConf.sAgenteCod); });
}

bool UpdateDatebookShareColor(const QString &sShareCod, int nRed, int nGreen, int nBlue)
{
    // The three colour parts are passed on as given, with no range check here.
    return Write("UpdateDatebookShareColor", MSG_3178, [&] {
        return THelperSQL::UpdateDatebookShareColor(sShareCod, nRed, nGreen, nBlue, MyLoginConf.sAgenteCod);
    });
}

} // namespace TValidateDatebook
