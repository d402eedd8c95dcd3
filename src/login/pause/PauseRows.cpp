/*
 * Looks up a pause by name in a pause list and copies its row into MyAppControl.MyPauseControl.
 * Apply walks the rows, lets PassesLimits refuse a match, and has TakeRow do the copying. The
 * cells are text: Flag turns them into switches and PauseTime::Parse turns configured times into
 * seconds, the unit in which the pause timer compares them.
 */
#include "login/pause/PauseRows.h"

#include "core/records/Variables.h"
#include "core/util/ListCell.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "login/pause/PauseTime.h"
#include "platform/os/Clock.h"

namespace PauseRows {

const QString &Cell(const TPausas &list, Column nColumn, int nRow)
{
    return ListCell(list.vPausa, nColumn, nRow);
}

bool Flag(const TPausas &list, Column nColumn, int nRow)
{
    return TUtil::StrToBoolEx(Cell(list, nColumn, nRow));
}

bool IsManual(const TPausas &list, int nRow)
{
    return Cell(list, PausaTipo, nRow) == QLatin1String("M");
}

// TakeRow calls this before reading the row's flags, since it only ever turns switches on; without
// it, those of the previous pause would carry over.
void ClearSwitches(TPauseControl &pause, bool bScheduledPause)
{
    pause.bPauseActMaxTime = false;
    pause.bPauseLockApp = false;
    pause.bPauseCanDial = false;
    pause.bPauseCanReceiveXFer = false;
    pause.bActivePauseControl = false;
    pause.bActivePauseRunning = false;
    pause.bPauseScheduled = bScheduledPause;
}

namespace {

// The count check runs first and ends the test when it fails, so the total is not checked as well.
// A count limit that is not a number reads as 0.
bool PassesLimits(const TPausas &list, const QString &sPauseName, int nRow, bool bScheduledPause)
{
    if (Flag(list, PausaRestritivaQdeAct, nRow) &&
        !TValidate::VerificaPausaQuantidade(Cell(list, PausaCod, nRow).toInt(), sPauseName,
                                            Cell(list, PausaRestritivaQdeVal, nRow).toInt()))
        return false;
    // A scheduled pause skips the check of the total time, but not the count check above.
    return bScheduledPause || TValidate::VerifyPauseTotalTime(nRow);
}

void TakeRow(const TPausas &list, int nRow, const QString &sPauseName, int nPauseIndex, bool bScheduledPause,
             bool bLockColumn)
{
    TPauseControl &pause = MyAppControl.MyPauseControl;
    pause.sPauseName = sPauseName;
    pause.sPauseID = Cell(list, PausaCod, nRow);
    pause.nPauseIndex = nPauseIndex;
    // Defaults for a row without active limits: two seconds at least, and a maximum that
    // bPauseActMaxTime, still off, keeps from being applied.
    pause.tPauseMinTime = 2;
    pause.tPauseMaxTime = 0;
    ClearSwitches(pause, bScheduledPause);
    // A blank minimum keeps the default, because Parse throws on empty text; "00:10:00" becomes
    // 600.
    if (Flag(list, PausaRestritivaDuracaoMinAct, nRow) && !Cell(list, PausaRestritivaDuracaoMinTmp, nRow).trimmed().isEmpty())
        pause.tPauseMinTime = PauseTime::Parse(Cell(list, PausaRestritivaDuracaoMinTmp, nRow));
    if (Flag(list, PausaRestritivaDuracaoMaxAct, nRow)) {
        pause.bPauseActMaxTime = true;
        pause.tPauseMaxTime = PauseTime::Parse(Cell(list, PausaRestritivaDuracaoMaxTmp, nRow));
    }
    if (bLockColumn && Flag(list, PausaBloquearTelaAct, nRow))
        pause.bPauseLockApp = true;
    // An active pause starts its idle clock now; WatchActivePause later compares the idle time
    // with the maximum stored here.
    if (Flag(list, PausaChamadaAtivaAct, nRow)) {
        pause.bPauseCanDial = true;
        pause.bActivePauseControl = true;
        pause.bActivePauseRunning = true;
        pause.tActivePauseStart = Clock::Now();
        pause.tActivePauseDuration = 0;
        pause.tActivePauseMaxDuration = MyLoginConf.nPausaAtivaSLATmp;
    }
    if (Flag(list, PausaXferReceptivaAct, nRow))
        pause.bPauseCanReceiveXFer = true;
}

} // namespace

Outcome Apply(const TPausas &list, const QString &sPauseName, int nPauseIndex, bool bScheduledPause,
              TApplyOptions options)
{
    bool bFound = false;
    for (int nRow = 0; nRow < list.nTotalPausa; ++nRow) {
        if (Cell(list, PausaDesc, nRow) != sPauseName)
            continue;
        bFound = true;
        // Checking before TakeRow keeps a refused row out of the record.
        if (options.bLimitChecks && !PassesLimits(list, sPauseName, nRow, bScheduledPause))
            return Outcome::Refused;
        TakeRow(list, nRow, sPauseName, nPauseIndex, bScheduledPause, options.bLockColumn);
    }
    return bFound ? Outcome::Applied : Outcome::NotFound;
}

} // namespace PauseRows
