/*
 * Applies the self-management marks to the main window with the login's bFoneExibirHistorico and
 * the caller's two flags; without a main window nothing is applied and the step still counts as
 * done.
 */
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "history/controllers/SelfManagementMarks.h"
#include "ui/shell/window/frmPrincipal.h"

bool TValidate::NotifySelfManagement(bool bShowNotification, bool bShowRNANotification)
{
    const QString sMethod = QStringLiteral("NotifySelfManagement");
    return guarded(QStringLiteral("TValidate.") + sMethod, LOG_TYPE_VALIDATE, duringProcess(sMethod), false, [&] {
        if (frmPrincipal)
            SelfManagementMarks::Apply(*frmPrincipal, MyLoginConf.bFoneExibirHistorico, bShowNotification,
                                       bShowRNANotification);
        return true;
    });
}
