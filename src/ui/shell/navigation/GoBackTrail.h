#pragma once

#include "core/records/Variables.h"

#include <QString>

// The ring of the last 100 modules the agent opened, which the go-back
// button walks backwards. Position -1 means nothing was recorded yet.
namespace GoBackTrail {

inline constexpr int nSize = 100;

void Reset(tHistoryGoBackInfo &trail);
// Records the module after the current entry (position 99 is followed by 0),
// unless it is the current entry; true when recorded.
bool Record(tHistoryGoBackInfo &trail, TMainModuleType_OPT tModule);
// The entry before the current one; MODULE_NONE when there is none.
TMainModuleType_OPT Previous(const tHistoryGoBackInfo &trail);
// Steps back one entry and gives the module found there. An empty entry
// means the trail is used up: the position goes to 0 and MODULE_NONE is given.
TMainModuleType_OPT StepBack(tHistoryGoBackInfo &trail);

// The module's name in the agent's language, for the go-back hint.
QString ModuleName(TMainModuleType_OPT tModule);

} // namespace GoBackTrail
