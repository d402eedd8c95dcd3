/*
 * Resets the leads list's auto-open countdown, both its flag and its widgets, and answers a
 * request to open a slot's lead with a log line and false.
 */
#include "crm/sales/leads/LeadViewHooks.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/sales/leads/LeadsTab.h"

#include <QLabel>
#include <QProgressBar>

void StopLeadsAutoOpen()
{
    TCRMLeadsListDynamic &list = MyAppControl.MyCRMInfo.MyLeads.MyLeadsListDynamic;
    // With the feature off or no countdown running nothing is touched, so repeated calls are
    // harmless.
    if (!MyLoginConf.bAgendaLeadAutoOpenAct || !list.bAutoOpenTimer)
        return;
    if (LeadsTab *tab = CurrentLeadsTab()) {
        if (auto *ring = tab->findChild<QProgressBar *>(QStringLiteral("prbLeadsLeadsListMainAutoOpen"))) {
            ring->setValue(0);
            ring->hide();
        }
        if (auto *title = tab->findChild<QLabel *>(QStringLiteral("lblLeadsLeadsListTitle")))
            title->move(0, title->y());
    }
    // Cleared even when the tab or one of its widgets is not found, so the countdown state does
    // not depend on the page being there.
    list.bAutoOpenTimer = false;
}

bool TValidateCRM::LeadEditAtLeadsList(int nSlot)
{
    WriteLog(QStringLiteral("TValidateCRM.LeadEditAtLeadsList"), LOG_TYPE_VALIDATE, LOG_LEVEL_NOTICE,
             QStringLiteral("The lead view (TValidateCRM.LeadViewAtLeadsList) is not part of this build: the lead of "
                            "slot ") +
                 QString::number(nSlot) + QStringLiteral(" is not opened."));
    return false;
}
