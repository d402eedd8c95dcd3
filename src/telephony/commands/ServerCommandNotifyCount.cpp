// The count of server-command NOTIFYs taken, in the main window's status bar.

#include "telephony/calls/ValidateTelephony.h"

#include "ui/shell/window/frmPrincipal.h"

#include <QLabel>
#include <QStatusBar>

void TValidateTelephony::ShowSIPMsgNotifyCount(int nCount)
{
    const auto *status = frmPrincipal ? frmPrincipal->findChild<QStatusBar *>(QStringLiteral("stbAppInfo")) : nullptr;
    if (!status)
        return;
    const QList<QLabel *> panels = status->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    if (panels.size() > 3)
        panels[3]->setText(QStringLiteral("SN: ") + QString::number(nCount));
}
