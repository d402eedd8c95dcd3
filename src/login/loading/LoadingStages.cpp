/*
 * Runs one configuration read and applies its handling of an empty result, and offers helpers for
 * list columns and the team code. CallStatement gets the executor first; RunRead then acts on -3
 * alone and hands the code back unchanged. ClearDerivedLists replaces shared global lists, so it
 * has to run before anything fills them, or the new rows are lost.
 */
#include "login/loading/LoadingStages.h"

#include "config/statements/ControllerStatementCall.h"
#include "core/log/Logger.h"
#include "core/records/ConfigListsIntegrations.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "core/util/ListCell.h"
#include "login/login/LoginFlow.h"

namespace Loading {

int RunRead(const Read &read, const std::function<int()> &executor)
{
    int nCode = 0;
    CallStatement({QStringLiteral("Login"), read.sExecutor, read.pError,
                   read.bErrorLogOnly ? FailureNotice::LogOnly : FailureNotice::ComposedMessage},
                  executor, &nCode);
    // Other codes, and reads without an empty-result text, leave here. CollectWithCode turns a
    // text ending in "ErrCod.: " into "ErrCod.: -3".
    if (nCode != -3 || read.pNoRows == nullptr)
        return nCode;
    switch (read.tNoRows) {
    case NoRows::Quiet: break;
    case NoRows::Collect: LoginFlow::Collect(Tr(*read.pNoRows)); break;
    case NoRows::CollectWithCode: LoginFlow::Collect(Tr(*read.pNoRows) + QString::number(nCode)); break;
    case NoRows::LogOnly: LoginFlow::Log(LOG_LEVEL_WARNING, Tr(*read.pNoRows)); break;
    }
    return nCode;
}

// Zero rows give an empty string. Cells 4, 7 and 9 give "4,7,9", and an empty cell still keeps its
// comma.
QString JoinColumn(const TBidimensionalStringArray &vTable, int nColumn, int nRows)
{
    QStringList vValues;
    for (int nRow = 0; nRow < nRows; ++nRow)
        vValues.append(ListCell(vTable, nColumn, nRow));
    return vValues.join(QLatin1Char(','));
}

QString TeamCode()
{
    return QString::number(MyLoginConf.nEquipeCod);
}

// Each list keeps its columns when it has no rows.
void ClearDerivedLists()
{
    MyPausas = {0, TBidimensionalStringArray(nPauseColumns)};
    MyPausasAgendadas = {0, TBidimensionalStringArray(nScheduledPauseColumns)};
    MyFilaConf = {0, TBidimensionalStringArray(nQueueColumns)};
    MyFilaChamadasAtivas = {0, TBidimensionalStringArray(3), {}};
    MyFilaChamadasReceptivas = {0, TBidimensionalStringArray(8)};
    MyFilaChatReceptivo = {0, TBidimensionalStringArray(2), {}};
    MyFilaMensageriaReceptivo = {0, TBidimensionalStringArray(2), {}};
    MyXferQueueConf = {0, TBidimensionalStringArray(2)};
    MyXferChatQueueConf = {0, TBidimensionalStringArray(2)};
    MyIntegradorClassificationConf.clear();
    MyTeamsConf.sInTeamsID.clear();
    MyProposalsConf.MyProposalsOrderStatusConf.sInProposalsOrderStatusID.clear();
    MyProposalsConf.MyProposalsGeneralConf.sInSalesID.clear();
    MyProposalsConf.MyProposalsProductsCategoriesConf.sInCategoriesID.clear();
}

} // namespace Loading
