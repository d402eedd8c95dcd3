// The real program's start-up with a scripted agent, registered with a sipp
// PBX, who opens Self management > System information: finds a colleague by
// extension and sees the status the status server reports, dials the
// colleague from the list, then dials a virtual extension from its list, and
// lists the queues.
// Each step reached is printed as "STEP <name>", facts the test checks as
// "FACT <name> <value>", a step not reached in time as "STUCK <name>".
// Environment: KYTAGENT_HOME, KYT_SIPP_PORTS (first port of the PBX),
// KYT_SYSTEMINFO_SHOTS (folder of the pictures), KYT_SYSTEMINFO_COLLEAGUE
// (the colleague's extension).

#include "DriverScript.h"
#include "DriverTools.h"
#include "PbxAgent.h"
#include "SippProcess.h"
#include "WorkingAgent.h"

#include "core/records/Variables.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

using DriverTools::Say;
using WorkingAgent::Click;
using WorkingAgent::Control;
using WorkingAgent::InState;
using WorkingAgent::Tel;

SippProcess *pbx = nullptr;

void Shot(const char *sName)
{
    WorkingAgent::Shot("KYT_SYSTEMINFO_SHOTS", QStringLiteral("SystemInfo%1.png").arg(QLatin1String(sName)));
}

// The call is over and nothing waits for its classification.
bool Free()
{
    return InState(STATE_ONLINE) && !WorkingAgent::Classifying();
}

void OpenSystemInfo()
{
    PbxAgent::OpenMenuItem("mniSystemInfo");
}

bool PageShown(const char *sPage)
{
    return PbxAgent::PageShown("tabSystemInfo", "pgcSystemInfo", sPage);
}

// Opens the page's search panel, types the text and searches, as the agent does.
void Search(const char *sBox, const QString &sText, const char *sButton)
{
    PbxAgent::ClickImage("imgSystemInfoGeneralSystemInfoSearch");
    if (auto *box = Control<QLineEdit>(sBox))
        box->setText(sText);
    Click(sButton);
}

QString Cell(const char *sGrid, int nRow, int nColumn)
{
    const auto *grid = Control<QTableWidget>(sGrid);
    const QTableWidgetItem *item = grid && grid->isEnabled() ? grid->item(nRow, nColumn) : nullptr;
    return item ? item->text() : QString();
}

void PressExtension(const char *sGrid)
{
    auto *grid = Control<QTableWidget>(sGrid);
    emit grid->cellPressed(0, 0);
}

void SayCall()
{
    Say(QStringLiteral("FACT dialled-from %1").arg(static_cast<int>(Tel().MyOutgoingCallInfo.tDialedFromModule)));
    Say(QStringLiteral("FACT invite ") + PbxAgent::Invited(*pbx));
    Click("imgTelephonyDialHangup");
}

std::vector<Step> Script()
{
    const QString sColleague = qEnvironmentVariable("KYT_SYSTEMINFO_COLLEAGUE");
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] { PbxAgent::Register(*pbx, QStringLiteral("pbx.xml")); });
    vSteps.insert(vSteps.end(), {
        {"pbx", [] { return PbxAgent::Registered(*pbx); }, OpenSystemInfo},
        {"opened", [] { return PageShown("tabSystemInfoUserExtensionsList"); },
         [sColleague] {
             Search("txtSystemInfoUserExtensionsListSearchExten", sColleague, "cmdSystemInfoUserExtensionsListSearchExec");
         }},
        {"users", [sColleague] { return Cell("grdSystemInfoUserExtensionsList", 0, 0) == sColleague; },
         [] {
             Say(QStringLiteral("FACT user ") + Cell("grdSystemInfoUserExtensionsList", 0, 2));
             Say(QStringLiteral("FACT status ") + Cell("grdSystemInfoUserExtensionsList", 0, 1));
             Say(QStringLiteral("FACT users-total ") + Control<QLabel>("lblSystemInfoUserExtensionsListInfoTotal")->text());
             Shot("Users");
             PressExtension("grdSystemInfoUserExtensionsList");
         }},
        {"user-in-call", [] { return InState(STATE_INCALL); }, SayCall},
        {"user-ended", Free,
         [] {
             OpenSystemInfo();
             PbxAgent::ClickImage("imgSystemInfoSideBarVirtualExtensionsList");
             Search("txtSystemInfoVirtualExtensionsListSearchName", QStringLiteral("Fila Vendas"),
                    "cmdSystemInfoVirtualExtensionsListSearchExec");
         }},
        {"virtuals", [] { return Cell("grdSystemInfoVirtualExtensionsList", 0, 0) == QLatin1String("5603"); },
         [] {
             Say(QStringLiteral("FACT virtual ") + Cell("grdSystemInfoVirtualExtensionsList", 0, 1) + QLatin1Char('|') +
                 Cell("grdSystemInfoVirtualExtensionsList", 0, 2));
             Shot("Virtual");
             PressExtension("grdSystemInfoVirtualExtensionsList");
         }},
        {"virtual-in-call", [] { return InState(STATE_INCALL); }, SayCall},
        {"virtual-ended", Free,
         [] {
             OpenSystemInfo();
             PbxAgent::ClickImage("imgSystemInfoSideBarQueuesList");
             Search("txtSystemInfoQueuesListSearchName", QString(), "cmdSystemInfoQueuesListSearchExec");
         }},
        {"queues", [] { return !Cell("grdSystemInfoQueuesList", 0, 0).isEmpty(); },
         [] {
             Say(QStringLiteral("FACT queues-total ") + Control<QLabel>("lblSystemInfoQueuesListInfoTotal")->text());
             Shot("Queues");
         }},
    });
    return vSteps;
}

void StartDriving()
{
    pbx = new SippProcess(QStringLiteral(KYT_CALLS_SCENARIOS), DriverTools::FirstSippPort());
    RunSteps(Script(), 50, [] { Say(QStringLiteral("PBX ") + pbx->Output()); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
