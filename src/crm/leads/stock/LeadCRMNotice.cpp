/*
 * Shows or clears the mark for untouched leads on the CRM button and its Leads menu entry.
 */
#include "crm/leads/stock/LeadCRMNotice.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QAction>

namespace {

constexpr int nCRMImage = 8;
constexpr int nCRMImageWithNotice = 21;

} // namespace

bool NotifyCRM(bool bShowNotification, bool bShowLeadsNotification)
{
    return guarded(QStringLiteral("TValidate.NotifyCRM"), LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("NotifyCRM")),
                   false, [&] {
        // A module that is off or a window not yet built counts as done, not as a failure.
        if (!MyLoginConf.bLeadsAct || !frmPrincipal || !frmPrincipal->moduleButtons)
            return true;
        ModuleButtons &buttons = *frmPrincipal->moduleButtons;
        buttons.pnlCmdCRM->Image()->SetImageIndex(bShowNotification ? nCRMImageWithNotice : nCRMImage);
        // The menu icon is taken from the button's current picture, so the image index has to be
        // set first; an empty QIcon removes it.
        if (QAction *item = buttons.MenuItem("mniLeads"))
            item->setIcon(bShowNotification && bShowLeadsNotification
                              ? QIcon(buttons.pnlCmdCRM->Image()->pixmap())
                              : QIcon());
        return true;
    });
}
