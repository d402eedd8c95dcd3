/*
 * Keeps the agent's module history in a fixed ring and turns a module into its translated name.
 * Record moves the position forward, StepBack moves it back, and Previous looks at the same slot
 * StepBack would reach without moving. The end of the trail is recognised by an empty slot, so
 * Reset has to fill the ring with MODULE_NONE.
 */
#include "ui/shell/navigation/GoBackTrail.h"

#include "core/records/Translate.h"
#include "ui/shell/navigation/ModuleButtonTexts.h"
#include "ui/shell/navigation/NavigationTexts.h"

namespace GoBackTrail {

namespace {

int Before(int nPos)
{
    // Position 0 wraps to 99, which stays empty until the ring has gone round once.
    return nPos == 0 ? nSize - 1 : nPos - 1;
}

} // namespace

void Reset(tHistoryGoBackInfo &trail)
{
    trail.tMainModule.fill(MODULE_NONE);
    trail.nCurrentPos = -1;
}

bool Record(tHistoryGoBackInfo &trail, TMainModuleType_OPT tModule)
{
    if (trail.nCurrentPos >= 0 && trail.tMainModule[trail.nCurrentPos] == tModule)
        return false;
    // From -1 this gives 0, and from 99 it gives 0 again, overwriting the oldest entry.
    trail.nCurrentPos = (trail.nCurrentPos + 1) % nSize;
    trail.tMainModule[trail.nCurrentPos] = tModule;
    return true;
}

TMainModuleType_OPT Previous(const tHistoryGoBackInfo &trail)
{
    return trail.nCurrentPos < 0 ? MODULE_NONE : trail.tMainModule[Before(trail.nCurrentPos)];
}

TMainModuleType_OPT StepBack(tHistoryGoBackInfo &trail)
{
    if (trail.nCurrentPos < 0)
        return MODULE_NONE;
    trail.nCurrentPos = Before(trail.nCurrentPos);
    const TMainModuleType_OPT tModule = trail.tMainModule[trail.nCurrentPos];
    // With one entry at 0, the step lands on empty slot 99; going back to 0 keeps that entry
    // current.
    if (tModule == MODULE_NONE)
        trail.nCurrentPos = 0;
    return tModule;
}

QString ModuleName(TMainModuleType_OPT tModule)
{
    using namespace untTranslateModules;
    using namespace untTranslateNavigation;
    switch (tModule) {
    case MODULE_TELEPHONY: return Tr(CMD_TELEPHONY);
    case MODULE_CHAT: return Tr(CMD_CHAT);
    case MODULE_OFFLINEMESSAGE: return Tr(NAME_OFFLINE_MESSAGE);
    case MODULE_DATEBOOK: return Tr(NAME_DATEBOOK);
    case MODULE_CRM_CONTACTS: return Tr(PREFIX_CRM) + Tr(MNI_CONTACTS);
    case MODULE_CRM_LEADS: return Tr(PREFIX_CRM) + Tr(MNI_LEADS);
    case MODULE_CRM_PROPOSALS: return Tr(PREFIX_CRM) + Tr(MNI_PROPOSALS);
    case MODULE_CRM_TICKETS: return Tr(PREFIX_CRM) + Tr(MNI_TICKETS);
    case MODULE_FAQ: return Tr(NAME_FAQ);
    case MODULE_HISTORY: return Tr(PREFIX_SELF_MANAGEMENT) + Tr(NAME_HISTORY);
    case MODULE_SYSTEMINFO: return Tr(PREFIX_SELF_MANAGEMENT) + Tr(NAME_SYSTEM_INFO);
    case MODULE_NONE: break;
    }
    return QString();
}

} // namespace GoBackTrail
