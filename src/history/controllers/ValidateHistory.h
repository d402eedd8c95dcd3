#pragma once

#include <QString>

struct TCustomerHistoryRequest;

// The controller of the agent's histories: the readers that start a page's
// reads for a day, and the builders and clearers of the pages' grids, which
// run on the user-interface thread and answer false after a logged failure.
class TValidateHistory
{
public:
    TValidateHistory();
    ~TValidateHistory();

    // sData is the day as "yyyy-MM-dd"; true when the last read started.
    // The summary's counters of calls, chats and offline messages.
    bool GetSummaryHistory(const QString &sData);
    // The summary's services of those days, for the timeline and the grids.
    bool GetSummaryServicesHistory(const QString &sDateBegin, const QString &sDateEnd);
    // sTelefone: a part of the caller's number, as typed (blank: every call).
    bool GetRNAHistory(const QString &sData, const QString &sTelefone);
    bool GetNPSHistory(const QString &sData);
    // The call history page's search, a filtered request of the customer history.
    bool GetCallHistory(const TCustomerHistoryRequest &request);
    bool GetLoginHistory(const QString &sData);
    bool GetPauseHistory(const QString &sData);

    bool CreateSummaryHistory();
    bool ClearSummaryHistory();
    // The summary's timeline, its counters and service grids from the three
    // service lists; and their cleared state while a search reads them.
    bool CreateSummaryServicesHistory();
    bool ClearSummaryServicesHistory();
    bool CreateCallHistory();
    bool CreateRNAHistory();
    bool CreateNPSHistory();
    bool ClearRNAHistory();
    bool ClearNPSHistory();
    bool CreateLoginHistory();
    bool CreatePauseHistorySummary();
    bool CreatePauseHistorySystemic();
    bool CreatePauseHistoryManual();
    bool ClearLoginHistory();
    bool ClearPauseHistorySummary();
    bool ClearPauseHistorySystemic();
    bool ClearPauseHistoryManual();
};

extern TValidateHistory *ValidateHistory;
