// The real program's start-up with a scripted agent who opens CRM > Tickets,
// goes to the telephony tab and opens the tickets again, detaches the page's
// browser and restores it.
// Each step reached is printed as "STEP <name>", facts the test checks as
// "FACT <name> <value>", a step not reached in time as "STUCK <name>".
// Environment: KYTAGENT_HOME, KYT_TICKETS_SHOTS (folder of the pictures).

#include "WorkingAgent.h"

#include "core/records/Variables.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/BrowserDetach.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using DriverTools::Say;
using WorkingAgent::Click;
using WorkingAgent::Control;

void Shot(const char *sName)
{
    WorkingAgent::Shot("KYT_TICKETS_SHOTS", QStringLiteral("Tickets%1.png").arg(QLatin1String(sName)));
}

void OpenTickets()
{
    if (auto *item = WorkingAgent::MainWindow()->findChild<QAction *>(QStringLiteral("mniTickets")))
        item->trigger();
    else
        Say(QStringLiteral("FACT missing mniTickets"));
}

bool TicketsShown()
{
    const auto *pages = Control<PageControl>("pgcMain");
    return pages && pages->currentWidget() && pages->currentWidget()->objectName() == QLatin1StringView("tabTickets");
}

QString Address()
{
    const auto *address = Control<QLineEdit>("txtTicketsBrowser");
    return address ? address->text() : QString();
}

EmbeddedBrowser *Browser()
{
    return WorkingAgent::MainWindow()->findChild<EmbeddedBrowser *>(QStringLiteral("webTicketsBrowser"));
}

bool BrowserAtHome()
{
    EmbeddedBrowser *browser = Browser();
    return browser && browser->parentWidget() == Control("pnlTicketsMainBrowser");
}

std::vector<Step> Script()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(OpenTickets);
    vSteps.insert(vSteps.end(), {
        // The endpoint's page is titled "Ticket".
        {"opened", [] { return TicketsShown() && Browser() && Browser()->Title() == QLatin1String("Ticket"); },
         [] {
             Say(QStringLiteral("FACT address ") + Address());
             Say(QStringLiteral("FACT title ") + Browser()->Title());
             Shot("Page");
             Click("pnlCmdTelephony");
         }},
        {"telephony", [] { return !TicketsShown(); }, OpenTickets},
        {"reopened", TicketsShown,
         [] {
             Say(QStringLiteral("FACT address ") + Address());
             QTest::mouseClick(Control<QLabel>("imgTicketsBrowserExtended"), Qt::LeftButton);
         }},
        {"detached", [] { return frmExtendedBrowser().isVisible() && !BrowserAtHome(); },
         [] {
             Say(QStringLiteral("FACT detached ") + frmExtendedBrowser().txtBrowser->text());
             Shot("Detached");
             QTest::mouseClick(Control<QLabel>("lblTicketsBrowserRestore"), Qt::LeftButton);
         }},
        {"restored", [] { return !frmExtendedBrowser().isVisible() && BrowserAtHome(); },
         [] {
             Say(QStringLiteral("FACT restored ") + Browser()->CurrentAddress().toString());
             Say(QStringLiteral("FACT title ") + Browser()->Title());
         }},
    });
    return vSteps;
}

void StartDriving()
{
    RunSteps(Script(), 50, [] {
        Say(QStringLiteral("ADDRESS ") + Address() + QStringLiteral(" title ") + (Browser() ? Browser()->Title() : QString()));
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
