/*
 * Reads the call targets offered to the agent, one kind after another, and announces each on the
 * login's progress display. The kinds that need only the team code come from a table; the agents,
 * conference rooms and stores follow with their own calls. RunRead receives the name, the error
 * text and the call of each read, and only the conference result is examined here.
 */
#include "config/lists/HelperSQLTransfers.h"
#include "core/records/Variables.h"
#include "login/loading/LoadingStages.h"
#include "login/loading/LoadingTexts.h"
#include "login/login/LoginFlow.h"

namespace {

using namespace untTranslateLoading;
using namespace Loading;

// The reader is a plain function pointer, so a row fits only a read that takes the team code alone
// and returns an int code.
struct TargetRead {
    const TTextTriple *pProgress;
    const char *sExecutor;
    const TTextTriple *pError;
    int (*executor)(int nEquipeCod);
};

// The order of the rows is the order of the reads and of their progress messages.
const TargetRead vTeamTargets[]{
    {&PROGRESS_XFER_URA, "GetXferUraConf", &MSG_2037, THelperSQL::GetXferUraConf},
    {&PROGRESS_XFER_SURVEY, "GetXferPesquisaPosAtendimentoConf", &MSG_2039,
     THelperSQL::GetXferPesquisaPosAtendimentoConf},
    {&PROGRESS_XFER_VIRTUAL, "GetXferVirtualExtenConf", &MSG_2047, THelperSQL::GetXferVirtualExtenConf},
    {&PROGRESS_XFER_CONSULTATION, "GetXferConsultationConf", &MSG_2049, THelperSQL::GetXferConsultationConf},
    {&PROGRESS_XFER_QUEUE, "GetXferQueueConf", &MSG_2051, THelperSQL::GetXferQueueConf},
};

} // namespace

namespace Loading {

// Transfer targets, conference rooms and stores: an empty list only means
// nothing of that kind to offer.
void LoadCallTargets()
{
    for (const TargetRead &target : vTeamTargets) {
        LoginFlow::Progress(*target.pProgress);
        RunRead({QString::fromLatin1(target.sExecutor), target.pError},
                [&] { return target.executor(MyLoginConf.nEquipeCod); });
    }
    LoginFlow::Progress(PROGRESS_XFER_AGENT);
    // Written out because it also takes the agent's own extension, which the table's signature has
    // no place for.
    RunRead({QStringLiteral("GetXferExtenConf"), &MSG_2053},
            [] { return THelperSQL::GetXferExtenConf(MyLoginConf.nEquipeCod, MyLoginConf.sSipExten); });

    LoginFlow::Progress(PROGRESS_CONFERENCE);
    // The flag is tested first, so the read is skipped when conferences are off. A result of -3
    // switches them off; other codes leave the flag as it was.
    if (MyLoginConf.bFoneMeetMeAct && RunRead({QStringLiteral("GetConferenciaConf"), &MSG_2058}, [] {
                                          return THelperSQL::GetConferenciaConf(MyLoginConf.nEquipeCod);
                                      }) == -3)
        MyLoginConf.bFoneMeetMeAct = false;

    LoginFlow::Progress(PROGRESS_STORES);
    RunRead({QStringLiteral("GetLojaConf"), &MSG_2055},
            [] { return THelperSQL::GetLojaConf(MyLoginConf.nEmpresaCod); });
}

} // namespace Loading
