#pragma once

#include <QString>

// The controller of the agent's histories: the readers that start a page's
// reads for a day, and the builders and clearers of the pages' grids, which
// run on the user-interface thread and answer false after a logged failure.
class TValidateHistory
{
public:
    TValidateHistory();

    // sData is the day as "yyyy-MM-dd"; true when the last read started.
    // sTelefone: a part of the caller's number, as typed (blank: every call).
    bool GetRNAHistory(const QString &sData, const QString &sTelefone);
    bool GetNPSHistory(const QString &sData);
    bool GetLoginHistory(const QString &sData);
    bool GetPauseHistory(const QString &sData);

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
