#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/loading/LoadingStages.h"
#include "login/loading/LoadingTexts.h"
#include "login/login/LoginFlow.h"

namespace {

using namespace untTranslateLoading;
using namespace Loading;

// Click-to-call and the datebook's automatic dialling put the agent in the
// team's active pause, which must exist and allow outgoing calls.
void CheckActivePause(const TTextTriple &missing, const TTextTriple &noOutgoingCalls)
{
    QString sPauseName;
    int nPauseIndex = -1;
    bool bPauseCanReceiveXFer = false;
    bool bPauseCanMakeOutgoingCalls = false;
    if (!TValidate::GetPauseByID(QString::number(MyLoginConf.nPausaOperacaoConfID), sPauseName, nPauseIndex,
                                 bPauseCanReceiveXFer, bPauseCanMakeOutgoingCalls))
        LoginFlow::Collect(Tr(missing));
    else if (!bPauseCanMakeOutgoingCalls)
        LoginFlow::Collect(Tr(noOutgoingCalls));
}

} // namespace

namespace Loading {

void CheckPauseUses()
{
    LoginFlow::Progress(PROGRESS_TICKETS);
    TValidate::SetWindowPause();
    if (MyLoginConf.bFoneClickToCallAct)
        CheckActivePause(MSG_2160, MSG_2159);
    if (MyLoginConf.bDatebookAct)
        CheckActivePause(MSG_2098, MSG_2097);
}

} // namespace Loading
