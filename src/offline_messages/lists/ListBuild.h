#pragma once

#include "core/records/ModuleRecords.h"

#include <QDateTime>

// How the rows of a message list become day groups, pages and entries. No
// widget here: the tab shows the entries this computes.

// The filter switches, in the order the filter test takes them.
struct TOfflineMessageFilters {
    bool bAttachment = false;
    bool bImportant = false;
    bool bNewMessage = false;
    bool bUnhandled = false;
    bool bEMail = false;
    bool bSMS = false;
    bool bForm = false;
    bool bWS = false;
    bool bPBX = false;
};

// What an entry shows of one row.
struct TOfflineMessageEntryInputs {
    QString sCtrlID;
    QString sHistID;
    int nChannel = 0;
    QDateTime tDateTime;
    QString sMailFrom;
    QString sSubject;
    bool bRead = false;
    bool bUnhandled = true;
    bool bDeleted = false;
    bool bHasContact = false;
    QString sContactID;
    bool bHasLead = false;
    QString sLeadID;
    int nAttachments = 0;
    // Search only: the row was sent by the agent.
    bool bOut = false;
};

// One entry of a group's page: the row it shows and its place in the group's panel.
struct TOfflineMessageEntry {
    int nRow = -1;
    int nTop = 0;
    TOfflineMessageEntryInputs inputs;
};

inline constexpr int nEntriesPerPage = 25;
inline constexpr int nEntryPitch = 55;

// A subject or body as stored (Base64 of UTF-8), decoded; the stored text when it is not Base64.
QString DecodedText(const QString &sStored);
// A stored date and time; tNow when it does not read.
QDateTime ReadDateTime(const QString &sValue, const QDateTime &tNow);

// Reads the entry inputs of a row; unreadable values take their defaults
// (an unreadable date-time is now, a subject that is not Base64 stays as stored).
TOfflineMessageEntryInputs EntryInputs(const QStringList &vRow, const QDateTime &tNow);

// The filter test: every switch on must pass; none on passes every row.
bool GetPresentThisMessage(const TOfflineMessageFilters &filters, int nAttachments, bool bImportant, bool bRead,
                           bool bUnhandled, int nChannel);

// The day group of a date-time: today, yesterday, this ISO week, this month, older.
TOfflineMessage_Parent_OPT DayGroup(const QDate &tDate, const QDate &tToday);

// Assigns every row (last index first) its group and page and fills the
// groups' paging from page 1. bSearch groups by direction instead of by day.
void AssignGroups(const QList<QStringList> &vRows, int nTotal, const TOfflineMessageFilters &filters, bool bSearch,
                  const QDateTime &tNow, TOfflineMessageListDynamic &dynamic, TOfflineMessageGroupPage *groups,
                  int nGroups);

// A group's page label: first and last entry of the page, the joining text
// and the shown count ("26-50 de 73"); empty for a group of one page.
QString PageLabel(const TOfflineMessageGroupPage &page, const QString &sJoin);

// The entries of one page of one group, newest first, with their Tops in the group's panel.
QList<TOfflineMessageEntry> EntriesOfPage(const QList<QStringList> &vRows, const TOfflineMessageListDynamic &dynamic,
                                          TOfflineMessage_Parent_OPT tGroup, int nPage, const QDateTime &tNow);
