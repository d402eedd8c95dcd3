#pragma once

#include "core/records/ConfigLists.h"
#include "core/records/ModuleRecords.h"

#include <QString>

// The pause lists as the pause control reads them, and the taking over of a
// pause's row into the pause record.
namespace PauseRows {

// Columns of MyPausas and MyPausasAgendadas.
enum Column : int {
    PausaCod = 0,
    PausaDesc = 1,
    PausaTipo = 2,
    PausaChamadaAtivaAct = 4,
    PausaBloquearTelaAct = 5,
    PausaRestritivaDuracaoMinAct = 6,
    PausaRestritivaDuracaoMinTmp = 7,
    PausaRestritivaDuracaoMaxAct = 8,
    PausaRestritivaDuracaoMaxTmp = 9,
    PausaRestritivaQdeAct = 10,
    PausaRestritivaQdeVal = 11,
    PausaXferReceptivaAct = 12,
    PausaDuracaoTotalMax = 13,
    PausaDuracao = 14,
};

const QString &Cell(const TPausas &list, Column nColumn, int nRow);
bool Flag(const TPausas &list, Column nColumn, int nRow);
// A pause the agent chooses by hand.
bool IsManual(const TPausas &list, int nRow);

// The six switches of a pause row off, and where the pause came from.
void ClearSwitches(TPauseControl &pause, bool bScheduledPause);

enum class Outcome { Applied, Refused, NotFound };

struct TApplyOptions {
    // The per-day count and total checks run first.
    bool bLimitChecks = true;
    // The pause may lock the application (not while it is only scheduled).
    bool bLockColumn = true;
};

// Every row named sPauseName, in order, goes into MyAppControl.MyPauseControl
// (the last one wins). Refused when a limit check said no (it showed its
// message); NotFound when no row has the name. Throws when a configured time
// is not a time.
Outcome Apply(const TPausas &list, const QString &sPauseName, int nPauseIndex, bool bScheduledPause,
              TApplyOptions options);

} // namespace PauseRows
