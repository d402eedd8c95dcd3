/*
 * Reads the outgoing routes, the pause list and the pause schedules, then derives two lists for
 * the agent's team: manual pauses and scheduled pauses. The raw rows sit column by column in
 * MyPausaConf and MyPausaAgendadaConf, and matching rows are copied whole into MyPausas and
 * MyPausasAgendadas. The pause list has to be read before the schedules, because a schedule row
 * only names its pause and takes the pause's own columns from that list.
 */
#include "config/lists/HelperSQLRoutesPauses.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/ListCell.h"
#include "login/loading/LoadingStages.h"
#include "login/loading/LoadingTexts.h"
#include "login/login/LoginFlow.h"
#include "login/loading/LoginLoading.h"

namespace {

using namespace untTranslateLoading;
using namespace Loading;

// Columns of the pause list.
constexpr int nPausaCod = 0;
constexpr int nPausaTipo = 2;
constexpr int nPausaAcionamento = 3;
constexpr int nEquipeCod = 15;
// The column of a schedule row that names its pause.
constexpr int nSchedulePausaCod = 12;

constexpr int nLoginPause = 10001;
constexpr int nAfterCallPause = 10002;

QString PauseCell(int nColumn, int nRow)
{
    return ListCell(MyPausaConf.vPausaConf, nColumn, nRow);
}

// A pause of the agent's team of the given kind ("M" manual) and start ("M" by the agent, "A" scheduled).
bool IsTeamPause(int nRow, QLatin1StringView sStart)
{
    return PauseCell(nPausaTipo, nRow).toUpper() == QLatin1StringView("M") &&
        PauseCell(nPausaAcionamento, nRow).toUpper() == sStart && PauseCell(nEquipeCod, nRow) == TeamCode();
}

// Puts one cell on each column, so the columns stay equally long and nTotalPausa stays the row
// count. The list needs at least as many columns as vCells has cells.
void AppendRow(TPausas &pauses, const QStringList &vCells)
{
    for (int nColumn = 0; nColumn < vCells.size(); ++nColumn)
        pauses.vPausa[nColumn].append(vCells.at(nColumn));
    ++pauses.nTotalPausa;
}

QStringList PauseRow(int nRow)
{
    QStringList vCells;
    for (int nColumn = 0; nColumn < nPauseColumns; ++nColumn)
        vCells.append(PauseCell(nColumn, nRow));
    return vCells;
}

void DerivePauses()
{
    bool bLoginPause = false;
    bool bAfterCallPause = false;
    for (int nRow = 0; nRow < MyPausaConf.nTotalPausa; ++nRow) {
        bool bNumber = false;
        int nCode = PauseCell(nPausaCod, nRow).toInt(&bNumber);
        // -1 matches neither system code, so a row with an unreadable code can still be a team
        // pause but not a system one.
        if (!bNumber)
            nCode = -1;
        const bool bSystem = PauseCell(nPausaTipo, nRow).toUpper() == QLatin1StringView("S");
        // The code alone is not enough, the kind must be "S" too. Rows 10001/S, 10002/S and a team
        // row 7/M/M give one entry in MyPausas and no message.
        if (nCode == nLoginPause && bSystem)
            bLoginPause = true;
        else if (nCode == nAfterCallPause && bSystem)
            bAfterCallPause = true;
        else if (IsTeamPause(nRow, QLatin1StringView("M")))
            AppendRow(MyPausas, PauseRow(nRow));
    }
    LoginFlow::Log(LOG_LEVEL_VERBOSE,
                   QStringLiteral("Number of Pauses found: ") + QString::number(MyPausas.nTotalPausa));
    if (!bLoginPause || !bAfterCallPause)
        LoginFlow::Collect(Tr(MSG_2018));
    if (MyPausas.nTotalPausa == 0)
        LoginFlow::Collect(Tr(MSG_2019));
}

// The rows come grouped by pause, in the order of the pause list.
void DeriveScheduledPauses()
{
    for (int nPause = 0; nPause < MyPausaConf.nTotalPausa; ++nPause) {
        if (!IsTeamPause(nPause, QLatin1StringView("A")))
            continue;
        // One row results for each pair of pause and schedule: a pause with three schedules is
        // listed three times, one with none is left out.
        for (int nSchedule = 0; nSchedule < MyPausaAgendadaConf.nTotalPausa; ++nSchedule) {
            if (ListCell(MyPausaAgendadaConf.vPausaConf, nSchedulePausaCod, nSchedule) != PauseCell(nPausaCod, nPause))
                continue;
            QStringList vCells = PauseRow(nPause);
            for (int nColumn = 0; nColumn < nScheduleColumns; ++nColumn)
                vCells.append(ListCell(MyPausaAgendadaConf.vPausaConf, nColumn, nSchedule));
            // With p pause columns and s schedule columns, schedule column c lands at index p + c
            // and this cell at p + s.
            vCells.append(QStringLiteral("0"));
            AppendRow(MyPausasAgendadas, vCells);
        }
    }
    LoginFlow::Log(LOG_LEVEL_VERBOSE,
                   QStringLiteral("Number of Scheduled Pauses found: ") +
                       QString::number(MyPausasAgendadas.nTotalPausa));
}

} // namespace

namespace Loading {

void LoadRoutesAndPauses()
{
    LoginFlow::Progress(PROGRESS_ROUTES);
    RunRead({QStringLiteral("GetRotasSaidaConf"), &MSG_2029, &MSG_2030, NoRows::Collect},
            [] { return THelperSQL::GetRotasSaidaConf(MyLoginConf.nEquipeCod); });

    LoginFlow::Progress(PROGRESS_PAUSES);
    // A nonzero result skips the derivation, so its messages about missing pauses are not added to
    // those of the read.
    if (RunRead({QStringLiteral("GetPausasConf"), &MSG_2031, &MSG_2017, NoRows::Collect},
                [] { return THelperSQL::GetPausasConf(MyLoginConf.sAgenteCod, sFindPausesAfter); }) == 0)
        DerivePauses();

    LoginFlow::Progress(PROGRESS_SCHEDULED_PAUSES);
    if (RunRead({QStringLiteral("GetPausasAgendadasConf"), &MSG_2059}, [] {
            return THelperSQL::GetPausasAgendadasConf(MyLoginConf.sAgenteCod, MyLoginConf.nEmpresaCod);
        }) == 0)
        DeriveScheduledPauses();
}

} // namespace Loading
