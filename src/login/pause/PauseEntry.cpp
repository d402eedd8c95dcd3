/*
 * Locks the pause panel, preselects the pause and asks pause control to enter it; if the agent is
 * still unpaused afterwards, the panel is unlocked and the selector reset.
 */
#include "login/pause/PauseEntry.h"

#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/pause/PausePanel.h"
#include "login/pause/PauseWidgets.h"

bool EnterPauseFromUnpaused(const QString &sPauseName, int nPauseIndex)
{
    const TPauseWidgets &widgets = CurrentPauseWidgets();
    if (widgets.pnlPauseInfo)
        widgets.pnlPauseInfo->setEnabled(false);
    if (widgets.cboPause)
        widgets.cboPause->setCurrentIndex(nPauseIndex);
    // The state is read after the call, so it shows the outcome of this request.
    if (TValidate::PauseControl(sPauseName, nPauseIndex, PAUSE_ACTION_PAUSEUNPAUSE, false, false, false)
        && MyAppControl.MyPauseControl.tState != PAUSE_UNPAUSED)
        return true;
    if (widgets.pnlPauseInfo)
        widgets.pnlPauseInfo->setEnabled(true);
    PausePanel::ResetSelector();
    return false;
}
