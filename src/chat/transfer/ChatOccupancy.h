#pragma once

#include <QString>

#include <array>
#include <utility>
#include <vector>

// A colleague's chat occupancy as the platform's chat dashboard reports it:
// the agent's state and the events of the agent's ten chat slots.

enum class TChatOccupancy { Unknown, Offline, Available, InService, Paused };

// The members of one slot's objects as (name, value) pairs, at most 100.
using TChatSlotPairs = std::vector<std::pair<QString, QString>>;
using TChatSlots = std::array<TChatSlotPairs, 10>;

// One row of the dashboard: the agent's state code, the ten slot texts and the agent's code.
struct TChatDashRow {
    QString sAgentEvent;
    std::array<QString, 10> vSlots;
    QString sAgentCode;
};

// Reads the elements of a slot text (objects separated by commas, without the
// brackets) into pairs. Each object's members start again at pair 0, so a
// later object overwrites an earlier one's. A code outside 20001 to 29999 is
// refused (1078) and stores nothing; text that is not an array of objects
// gives 1079 and keeps the pairs stored before the failure. False on either.
bool ReadChatSlotText(int nAgentCode, const QString &sText, TChatSlotPairs &pairs);

// The occupancy of an agent state code and its slots' events.
TChatOccupancy ChatOccupancyOf(const QString &sAgentEvent, const TChatSlots &vSlotPairs);

// The status word of an occupancy in the agent's language.
QString ChatOccupancyText(TChatOccupancy tOccupancy);

// The new status of each colleague code found on the dashboard, as
// (extension, status) pairs in the colleagues' order; a code that is not a
// number, or is missing from the dashboard, gets none.
std::vector<std::pair<QString, QString>> ChatStatusesFromDash(const std::vector<TChatDashRow> &vRows,
                                                              const QStringList &vColleagueCodes);
