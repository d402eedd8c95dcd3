#pragma once

#include "core/records/ConfigLists.h"
#include "core/records/TextTriple.h"
#include "core/records/Translate.h"

#include <QString>
#include <QStringList>

#include <functional>

// The configuration loading of the login: its reads in their fixed order, one
// file per group, and what every read shares.
namespace Loading {

// What an empty result (-3) of a read does besides "No fields found.".
enum class NoRows {
    Quiet,
    Collect,
    CollectWithCode,
    // Logged at level 1 only: the rest of the program works without the rows.
    LogOnly,
};

struct Read {
    QString sExecutor;
    // Collected with the code appended on -1, -2 and -99 (only logged with bErrorLogOnly).
    const TTextTriple *pError = nullptr;
    const TTextTriple *pNoRows = nullptr;
    NoRows tNoRows = NoRows::Quiet;
    bool bErrorLogOnly = false;
};

// Columns of the pause list, of a scheduled pause (the pause's, its schedule
// row's and the notice flag) and of the queue lists.
inline constexpr int nPauseColumns = 16;
inline constexpr int nScheduleColumns = 14;
inline constexpr int nScheduledPauseColumns = nPauseColumns + nScheduleColumns + 1;
inline constexpr int nQueueColumns = 30;

// Runs one read by the login's read pattern and answers its code.
int RunRead(const Read &read, const std::function<int()> &executor);

// The texts of one column of a [column, row] list, in row order, joined by ",".
QString JoinColumn(const TBidimensionalStringArray &vTable, int nColumn, int nRows);
// The agent's team code as the lists write it.
QString TeamCode();

// The derived lists and the classifications' integration groups start empty at every login.
void ClearDerivedLists();

void LoadIntegrationsAndWebhook();
// The texts of the integration moments' and web hook's reads, for those switched on.
QStringList IntegrationSelects();
void LoadRoutesAndPauses();
void LoadClassificationsAndQueues();
void LoadCallTargets();
void LoadUsersAndChannels();
void LoadModuleSettings();
// The sales lists, each depending on the ids of those before it.
void LoadProposals();
void CheckPauseUses();

} // namespace Loading
