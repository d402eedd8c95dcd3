#pragma once

#include "core/records/Variables.h"
#include "core/records/DatebookAppointment.h"

#include <QString>

// The controller's datebook operations: each runs one statement between the
// "Before calling" and "After calling" log lines and, on a failure, logs its
// message with the code (a write also shows it in an error box). The writes
// by id act for the logged-in agent. True on success.
namespace TValidateDatebook {

struct TListRead {
    QString sAgenteCod; // agent codes joined by ", "
    QString sSubject;
    QString sPhone;
    QString sDateFrom;
    QString sDateTo;
    QString sNotes;
    QString sContactLeadName;
    QString sContactLeadMail;
    bool bHasTabOpen = false;
    int nCountTabOpen = 0;
    QString sNotInSchedID;
};

// Start the background reads. Whatever happens, a ready flag follows: a read
// that cannot start sets it at once, so the datebook leaves its updating state.
bool GetDatebookList(const TListRead &read);
bool GetDatebookMonthList(const QString &sAgenteCod, int nYear, int nMonth);

bool GetDatebookConcurrentSched(const QString &sSchedID, const QString &sAgenteCod, const QString &sData,
                                const QString &sHoraInicio, const QString &sHoraTermino);
bool InsertDatebookMain(const TDatebookAppointment &appointment, bool bThreaded, int *pnCode = nullptr);
bool UpdateDatebookMain(const QString &sSchedID, const TDatebookAppointment &appointment);
bool CancelAllOldDatebookSched(int nMotivo, const QString &sNotInSchedID);
// bQuiet: a failure is logged only, never shown in a box (the
// anticipation by a dialled number runs in the middle of the dial).
bool CancelDatebookSched(const QString &sSchedID, int nMotivo, bool bQuiet = false);
bool MarkAsCompletedDatebookSched(const QString &sSchedID, int nMotivo);
bool UpdateDatebookAsExecuted(const QString &sSchedID);
bool UpdateDatebookAsNotified(const QString &sSchedID);
// The reminder's claim: 0 when this call turned the mark from 'N' to 'Y', -3
// when it was set already (another check announced it), another code when
// the statement failed. Failures are logged, not shown.
int ClaimDatebookAsNotified(const QString &sSchedID);
// The execution's claim, made before the dial: 0 when this call turned 'N'
// into 'Y', -3 when the appointment was executed already or is not the
// agent's to change, another code when the statement failed.
int ClaimDatebookAsExecuted(const QString &sSchedID);
// Gives the claim back after a dial that did not happen; false only when
// the statement failed.
bool ReleaseDatebookExecuted(const QString &sSchedID);
bool UpdateDatebookShareUser(const QString &sShareCod, bool bChecked);
bool UpdateDatebookShareColor(const QString &sShareCod, int nRed, int nGreen, int nBlue);

} // namespace TValidateDatebook
