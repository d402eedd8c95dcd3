#pragma once

#include "core/records/ModuleRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

// The datebook list's reads as the datebook runs them: the first step that
// starts a read (one at a time), the second step that ends it, the copy of
// the list that every reader takes, and the anticipation of the day's
// appointments of a dialled number.
namespace DatebookList {

struct TSearch {
    QString sSubject;
    QString sPhone;
    QString sNotes;
    QString sContactLeadName;
    QString sContactLeadMail;
    // "yyyy-mm-dd" or empty.
    QString sDateFrom;
    QString sDateTo;
};

// Sizes the list and the counters, clears the read months and reads the list.
bool StartAtLogin();

// The agent's own code and those of the shared agendas shown, joined by ", ".
QString ShownAgendas();

// Starts a list read of the default window; false while a read runs.
bool Refresh(const TSearch &search = {});
// An appointment the program stored itself (a classification's call-back,
// written in the background) is not yet in the list, until the next list read starts.
void MarkOutOfDate();
bool OutOfDate();
// Appends a month not read yet; false when it was read, lies outside the
// months the datebook keeps or a read runs.
bool ReadMonth(int nYear, int nMonth);
// The second steps: the read is over; the months now in the list are marked
// read. A search narrows the list, so after one no month counts as read.
bool ListSecondStep();
bool MonthSecondStep();

bool MonthRead(int nYear, int nMonth);

// The ids of the appointments open in views (not a new one being typed), joined by ", ".
QString OpenViewSchedIds();

struct TLocalCopy {
    int nTotal = 0;
    QList<QStringList> vList;
    QList<TCRMGenericDBInfo> vInfo;
};
// The list, its count and its row flags, copied under the datebook lock.
bool SetLocalDatebookVariables(TLocalCopy &copy);

// Marks a row as held by an open view, or clears the mark of the row that
// holds an appointment, under the datebook lock; tray error 0024 on a failure.
bool SetUsedByOpenedTab(int nRow, bool bValue);
bool ReleaseHeldRow(const QString &sSchedID);

// Whether two phone numbers are the same line: compared by their digits,
// the shorter (at least 8 digits) must end the longer.
bool SamePhoneNumber(const QString &sDialled, const QString &sStored);

// Closes as anticipated today's open appointments of the agent for the
// dialled number, then reads the list again; false when the copy failed.
bool DatebookCancelAllTodaySchedsByPhoneNumber(const QString &sPhoneNumber);

// Whether the agent has an active call appointment for the lead that has not
// started yet at the server's present moment.
bool DatebookGetFutureEventsByLead(const QString &sLeadID);

} // namespace DatebookList
