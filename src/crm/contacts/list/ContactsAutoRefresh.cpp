/*
 * Delays a refresh of the contacts list by 20 seconds without blocking the user interface.
 * StartContactsAutoRefresh sets the shared tGettingMoreStep, starts the busy bar and leaves a
 * single-shot timer running; when it fires for the same login, ExecRefreshClick clears the step
 * and triggers the page's own refresh click. Failures at either end are logged, and the step goes
 * back to none in both cases.
 */
#include "crm/contacts/list/ContactsAutoRefresh.h"

#include "core/log/Logger.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsTab.h"
#include "crm/contacts/ContactsTexts.h"
#include "ui/shell/reads/BusyBars.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

constexpr int nWaitMs = 20000;
const QString sAutoRefreshSender = QStringLiteral("TCRMContactsAutoRefreshThread.Execute");

void Log(const QString &sText)
{
    WriteLog(sAutoRefreshSender, LOG_TYPE_APP, LOG_LEVEL_INTENSIVE, sText);
}

void ExecRefreshClick()
{
    TCRMContactsInfo &contacts = MyAppControl.MyCRMInfo.MyContacts;
    // Cleared before the click, since the refresh is itself a new read and would be refused while
    // the step is set. Standing outside the guarded call, it holds even if the refresh fails.
    contacts.tGettingMoreStep = CRM_CONTACT_GETTINGMORE_NONE;
    Log(QStringLiteral("Now it is time to ExecRefresh"));
    const bool bDone = guarded(QStringLiteral("TCRMContactsAutoRefreshThread.ExecRefreshClick"), LOG_TYPE_APP,
                               QStringLiteral("ExecRefreshClick Process."), false, [] {
        // The tab is looked up when the wait ends, not when it starts, as it may have closed
        // meanwhile. Having no tab still counts as done, so no error is logged.
        if (ContactsTab *tab = CurrentContactsTab())
            tab->ListPage()->imgContactsContactsListRefreshClick();
        return true;
    });
    if (!bDone)
        WriteLog(QStringLiteral("TCRMContactsAutoRefreshThread.ExecRefreshClick"), LOG_TYPE_APP, LOG_LEVEL_ERROR,
                 Tr(ContactsTexts::MSG_0038));
}

} // namespace

bool StartContactsAutoRefresh()
{
    TCRMContactsInfo &contacts = MyAppControl.MyCRMInfo.MyContacts;
    const bool bStarted = guarded(sAutoRefreshSender, LOG_TYPE_APP, QStringLiteral("Thread Execution."), false, [&] {
        contacts.tGettingMoreStep = CRM_CONTACT_GETTINGMORE_FIRSTSTEP;
        // The counter goes back to zero before the busy bar is started on it.
        contacts.nProgressBarStep = 0;
        StartBusyBar(contacts.nProgressBarStep);
        Log(QStringLiteral("OK, we need to request more Contacts"));
        contacts.tGettingMoreStep = CRM_CONTACT_GETTINGMORE_SECONDSTEP;
        Log(QStringLiteral("Before Sleep(") + QString::number(nWaitMs) + QStringLiteral(")..."));
        // The wait belongs to this login: the next agent's list is not read for
        // it. Its end is an outside event: it steps once the handler or box
        // running then has finished.
        QTimer::singleShot(nWaitMs, QCoreApplication::instance(), [nLogin = LoginGeneration::Current()] {
            LoginGeneration::Deliver(nLogin, [] {
                Log(QStringLiteral("After Sleep(") + QString::number(nWaitMs) + QStringLiteral(")..."));
                ExecRefreshClick();
            });
        });
        // True means only that the wait was set up; the refresh itself runs later and reports its
        // own failure.
        return true;
    });
    if (!bStarted) {
        // A refresh that cannot wait must not leave new reads refused.
        contacts.tGettingMoreStep = CRM_CONTACT_GETTINGMORE_NONE;
        WriteLog(sAutoRefreshSender, LOG_TYPE_APP, LOG_LEVEL_ERROR, Tr(ContactsTexts::MSG_0038));
    }
    return bStarted;
}
