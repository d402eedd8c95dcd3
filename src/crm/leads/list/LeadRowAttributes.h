#pragma once

#include "crm/contacts/list/ContactRowAttributes.h"

#include <QString>
#include <QStringList>

#include <array>

// What a leads list row shows, derived from its texts; each attribute falls
// back to its default on its own when its text does not convert. The age,
// viewed, contacted and indication flags are those the contacts list filters on.
struct TLeadRowAttributes {
    TContactRowAttributes common;
    QString sFirstName;
    QString sSecondName;
    // 1 to 8; anything else is 8.
    int nOrigin = 8;
    bool bPinned = false;
    bool bExpired = false;
    bool bInactive = false;
    // 1 or 2 sent, 3 lost, 4 won, 0 no order.
    int nProposalCategory = 0;
};

namespace LeadRows {

// The five age thresholds of a row, from its mailing's lead statuses.
std::array<int, 5> AgeThresholds(const QStringList &vRow);
TLeadRowAttributes Derive(const QStringList &vRow);
// The class label: the classification, " / " and a line break, then the
// sub-classification; the sub-classification alone when there is no classification.
QString ClassText(const QStringList &vRow);

} // namespace LeadRows
