#pragma once

#include <QString>

#include <array>
#include <vector>

// A lead's two histories as the lead view shows them, newest first: the
// events agents caused (viewed, edited, dialled, forwarded) and the notes
// they wrote. At most the newest nLeadHistoryRows of each are read.
inline constexpr int nLeadHistoryRows = 1000;

struct TLeadsViewEvents {
    int nTotalLeadEvents = 0;
    // Per row: date and time, event code, data, the agent's name.
    std::vector<std::array<QString, 4>> vLeadEventsValue;
};

struct TLeadsViewHistory {
    int nTotalLeadHistory = 0;
    // Per row: date and time, note, the agent's name.
    std::vector<std::array<QString, 3>> vLeadHistoryValue;
};

namespace THelperSQL {

// Empty when the id is not a whole number.
QString SetSQLGetLeadEvents(const QString &sLeadID);
int GetLeadEvents(TLeadsViewEvents &events, const QString &sLeadID);
QString SetSQLGetLeadHistory(const QString &sLeadID);
int GetLeadHistory(TLeadsViewHistory &history, const QString &sLeadID);
// The note goes as typed, quoted for the database.
QString SetSQLInsertLeadHistory(const QString &sAgenteCod, int nSupervisorCod, int nEquipeCod, int nOperacaoCod,
                                int nDepartamentoCod, int nEmpresaCod, const QString &sLeadID, const QString &sNote);
int InsertLeadHistory(const QString &sAgenteCod, int nSupervisorCod, int nEquipeCod, int nOperacaoCod,
                      int nDepartamentoCod, int nEmpresaCod, const QString &sLeadID, const QString &sNote);

} // namespace THelperSQL

namespace LeadHistory {

// The reads with their log lines. A read that fails empties its record, so
// that no earlier lead's rows stay shown; false then.
bool GetLeadEvents(TLeadsViewEvents &events, const QString &sLeadID);
bool GetLeadHistory(TLeadsViewHistory &history, const QString &sLeadID);
// A note of the logged-in agent on a background statement thread; a failure
// is shown in an error box.
bool InsertLeadHistory(const QString &sLeadID, const QString &sNote);

} // namespace LeadHistory
