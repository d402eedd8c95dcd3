#pragma once

#include "core/records/ContactsRecords.h"
#include "core/records/Enumerations.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What a list row shows, derived from its texts; each attribute falls back
// to its default on its own when its text does not convert.
struct TContactRowAttributes {
    int nKind = 0;
    QString sDisplayName;
    // 0 to 6; 1 is the newest contact, the hot lead.
    int nAgeLevel = 0;
    // 1 to 4.
    int nOrigin = 1;
    bool bViewed = false;
    bool bContacted = false;
    bool bIndication = false;
};

// The states of the list's four filter toggles.
struct TContactsListFilters {
    bool bShowHotLead = false;
    bool bShowVisualized = false;
    bool bShowContacted = false;
    bool bShowIndication = false;
};

namespace ContactRows {

// The five ascending age thresholds of the agent's configuration, in seconds.
std::array<int, 5> AgeThresholds();
// The age level of a contact registered sAge seconds ago: 0 for an empty or
// non-numeric text, 1 (newest) to 6 by the thresholds, 0 when none holds.
int AgeLevel(const QString &sAge, const std::array<int, 5> &vThresholds);
// An origin code as the list shows it: 1 to 4, anything else 1.
int Origin(const QString &sOrigin);
TContactRowAttributes Derive(const QStringList &vRow, const std::array<int, 5> &vThresholds);
// A looked-up contact's id, names, age level, origin and flags from its first
// eight values (id, names, age in seconds, origin, viewed, contacted, indicating id).
void DeriveFound(TOpenGenericContact &contact);
// Whether a row passes every filter that is switched on.
bool Presented(const TContactsListFilters &filters, const TContactRowAttributes &row);
// The page label: first-last, " de " and the total, in the agent's language.
QString PageLabel(int nFirst, int nLast, int nTotal);

// A step of a CRM list's pages: the page left and the one shown, the label of
// the entries shown, and the arrows' image indexes (1 enabled).
struct TPageTurn {
    int nOld = 1;
    int nNew = 1;
    QString sLabel;
    int nPreviousIndex = 0;
    int nNextIndex = 0;
};
// Moves the list one page on or back (back to the first with bForceFirstPage);
// nothing when there is no page that way.
std::optional<TPageTurn> TurnPage(TCRMListPageInfo &pages, TPagination_Page_OPT tPage, bool bForceFirstPage);

} // namespace ContactRows
