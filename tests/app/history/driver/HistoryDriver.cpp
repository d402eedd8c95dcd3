// The real program's start-up with a scripted agent, registered with a sipp
// PBX, who opens Self management > History, looks at yesterday's summary,
// goes to the call history,
// searches the calls of the last days by a name full of quote, backslash and
// pattern characters (twice in a row, as an impatient agent does) and dials
// the phone of the call found.
// With KYT_HISTORY_SCRIPT "day" the agent instead takes two pauses after the
// login pause and reads the day's own logins and pauses on their pages.
// Each step reached is printed as "STEP <name>", facts the test checks as
// "FACT <name> <value>", a step not reached in time as "STUCK <name>".
// Environment: KYTAGENT_HOME, KYT_SIPP_PORTS (first port of the PBX),
// KYT_HISTORY_SHOTS (folder of the pictures), KYT_HISTORY_SCRIPT.

#include "DriverScript.h"
#include "DriverTools.h"
#include "PbxAgent.h"
#include "SippProcess.h"
#include "WorkingAgent.h"

#include "core/records/Variables.h"
#include "platform/os/Clock.h"
#include "platform/ui/controls/ServiceTimeline.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

using DriverTools::Say;
using WorkingAgent::Click;
using WorkingAgent::Control;
using WorkingAgent::InState;
using WorkingAgent::Tel;

SippProcess *pbx = nullptr;

// The call page's grid columns of the code, the phone and the name.
enum { COL_CODE = 6, COL_PHONE = 7, COL_NAME = 8 };
// "Nome" among the search's fields.
constexpr int nNameField = 6;

void Shot(const char *sName)
{
    WorkingAgent::Shot("KYT_HISTORY_SHOTS", QStringLiteral("HistoryRun%1.png").arg(QLatin1String(sName)));
}

bool PageShown(const char *sPage)
{
    return PbxAgent::PageShown("tabHistory", "pgcHistory", sPage);
}

void OpenCallPage()
{
    PbxAgent::ClickImage("imgHistorySideBarHistoryCall");
}

// The summary of yesterday, searched in the summary's own panel.
void SearchYesterday()
{
    PbxAgent::ClickImage("imgHistoryGeneralHistorySearch");
    if (auto *day = Control<QDateEdit>("txtHistorySummaryHistorySearchDate"))
        day->setDate(QDate::currentDate().addDays(-1));
    Click("cmdHistorySummaryHistorySearchExec");
}

QString Counter(const char *sChannel)
{
    const auto *label = Control<QLabel>(
        (QStringLiteral("lblHistorySummaryHistoryIndicator") + QLatin1String(sChannel) + QStringLiteral("Value")).toLatin1().constData());
    return label ? label->text() : QString();
}

// The last five days, "Nome" holding the name, searched twice in a row.
void SearchByName()
{
    auto *begin = Control<QDateEdit>("txtHistoryCallHistorySearchDateBeginValue");
    auto *field = Control<QComboBox>("cboHistoryCallHistorySearchFieldValue");
    auto *value = Control<QLineEdit>("txtHistoryCallHistorySearchValueValue");
    if (!begin || !field || !value) {
        Say(QStringLiteral("FACT missing search"));
        return;
    }
    begin->setDate(QDate::currentDate().addDays(-5));
    field->setCurrentIndex(nNameField);
    value->setText(QStringLiteral("O'Brien\\%_"));
    // The search button sits among the search's fields, folded until the agent opens them.
    if (!Control("cmdHistoryCallHistorySearchExec")->isVisible())
        Click("imgHistoryCallHistorySearchCollapsedAction");
    Click("cmdHistoryCallHistorySearchExec");
    Click("cmdHistoryCallHistorySearchExec");
}

QTableWidget *Grid()
{
    auto *grid = Control<QTableWidget>("grdHistoryCallHistory");
    return grid && grid->isEnabled() ? grid : nullptr;
}

QString Cell(int nColumn)
{
    const QTableWidget *grid = Grid();
    const QTableWidgetItem *item = grid ? grid->item(0, nColumn) : nullptr;
    return item ? item->text() : QString();
}

std::vector<Step> Script()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] { PbxAgent::Register(*pbx, QStringLiteral("pbx.xml")); });
    vSteps.insert(vSteps.end(), {
        {"pbx", [] { return PbxAgent::Registered(*pbx); }, [] { PbxAgent::OpenMenuItem("mniHistory"); }},
        {"opened", [] { return PageShown("tabHistorySummary"); }, SearchYesterday},
        {"summary", [] { return Counter("Total") != u"0" && !Counter("Total").isEmpty(); },
         [] {
             Say(QStringLiteral("FACT counters ") + Counter("Total") + QLatin1Char('|') + Counter("Call") + QLatin1Char('|') +
                 Counter("Chat") + QLatin1Char('|') + Counter("OfflineMessage"));
             if (const auto *timeline = Control<ServiceTimeline>("tlnHistorySummaryHistoryMainGeneral"))
                 Say(QStringLiteral("FACT bars %1").arg(timeline->BarCount()));
             Shot("Summary");
             OpenCallPage();
         }},
        {"calls", [] { return PageShown("tabHistoryCallHistory"); }, SearchByName},
        {"found", [] { return !Cell(COL_CODE).isEmpty(); },
         [] {
             Say(QStringLiteral("FACT rows %1").arg(Grid()->rowCount()));
             Say(QStringLiteral("FACT found ") + Cell(COL_CODE) + QLatin1Char('|') + Cell(COL_NAME));
             Shot("Found");
             emit Grid()->cellPressed(0, COL_PHONE);
         }},
        {"in-call", [] { return InState(STATE_INCALL); },
         [] {
             Say(QStringLiteral("FACT dialled-from %1").arg(static_cast<int>(Tel().MyOutgoingCallInfo.tDialedFromModule)));
             Say(QStringLiteral("FACT invite ") + PbxAgent::Invited(*pbx));
             Click("imgTelephonyDialHangup");
         }},
        {"ended", [] { return InState(STATE_ONLINE) && !WorkingAgent::Classifying(); }, [] {}},
    });
    return vSteps;
}

const TPauseControl &Pause()
{
    return MyAppControl.MyPauseControl;
}

bool Working()
{
    return Pause().tState == PAUSE_UNPAUSED && !Tel().bInDND;
}

// In the pause of that id and past its shortest length.
bool MayLeave(const char *sId)
{
    return Pause().tState == PAUSE_PAUSED && Pause().sPauseID == QLatin1String(sId) &&
           Clock::Now() > Pause().tStart.addSecs(Pause().tPauseMinTime);
}

void TakePause(const QString &sName)
{
    if (WorkingAgent::Choose("cboPause", sName))
        Click("imgPauseControl");
}

// The texts of one column of the grid's rows once its read is built, joined by ";".
QString Rows(const char *sGrid, int nColumn)
{
    const auto *grid = Control<QTableWidget>(sGrid);
    if (!grid || !grid->isEnabled())
        return QString();
    QStringList vRows;
    for (int nRow = 0; nRow < grid->rowCount(); ++nRow) {
        const QTableWidgetItem *item = grid->item(nRow, nColumn);
        vRows.append(item ? item->text() : QString());
    }
    return vRows.join(QLatin1Char(';'));
}

QString Text(const char *sLabel)
{
    const auto *label = Control<QLabel>(sLabel);
    return label ? label->text() : QString();
}

// Opens a page from the side bar, its search panel from the search image, and searches today.
void SearchToday(const char *sSideBarImage, const char *sSearchButton)
{
    PbxAgent::ClickImage(sSideBarImage);
    PbxAgent::ClickImage("imgHistoryGeneralHistorySearch");
    Click(sSearchButton);
}

std::vector<Step> DayScript()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] { TakePause(QStringLiteral("Café")); });
    vSteps.insert(vSteps.end(), {
        {"coffee", [] { return MayLeave("1"); }, [] { Click("imgPauseControl"); }},
        {"back", Working, [] { TakePause(QStringLiteral("Discagem")); }},
        {"dialling", [] { return MayLeave("4"); }, [] { Click("imgPauseControl"); }},
        {"working", Working, [] { PbxAgent::OpenMenuItem("mniHistory"); }},
        {"opened", [] { return PageShown("tabHistorySummary"); },
         [] { SearchToday("imgHistorySideBarHistoryLogin", "cmdHistoryLoginHistorySearchExec"); }},
        {"logins", [] { return !Text("lblHistoryLoginHistoryInfoFirstHValue").isEmpty() &&
                               Text("lblHistoryLoginHistoryInfoTotalValue") != u"000"; },
         [] {
             Say(QStringLiteral("FACT login-total ") + Text("lblHistoryLoginHistoryInfoTotalValue"));
             Say(QStringLiteral("FACT first-login ") + Text("lblHistoryLoginHistoryInfoFirstHValue"));
             Shot("Logins");
             SearchToday("imgHistorySideBarHistoryPause", "cmdHistoryPauseHistorySearchExec");
         }},
        {"pauses", [] { return !Rows("grdHistoryPauseHistorySummary", 0).isEmpty() &&
                               !Rows("grdHistoryPauseHistoryManual", 3).isEmpty() &&
                               !Rows("grdHistoryPauseHistorySystemic", 3).isEmpty(); },
         [] {
             Say(QStringLiteral("FACT pause-summary ") + Rows("grdHistoryPauseHistorySummary", 0));
             Say(QStringLiteral("FACT pause-manual ") + Rows("grdHistoryPauseHistoryManual", 3));
             Say(QStringLiteral("FACT pause-systemic ") + Rows("grdHistoryPauseHistorySystemic", 3));
             Shot("Pauses");
         }},
    });
    return vSteps;
}

void StartDriving()
{
    pbx = new SippProcess(QStringLiteral(KYT_CALLS_SCENARIOS), DriverTools::FirstSippPort());
    const bool bDay = qEnvironmentVariable("KYT_HISTORY_SCRIPT") == QLatin1String("day");
    RunSteps(bDay ? DayScript() : Script(), 50, [] { Say(QStringLiteral("PBX ") + pbx->Output()); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
