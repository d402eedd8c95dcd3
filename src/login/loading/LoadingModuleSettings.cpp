#include "config/sales/HelperSQLCRMParams.h"
#include "config/loginconf/HelperSQLFirstLogin.h"
#include "core/records/Variables.h"
#include "core/util/time/DayCountDateTime.h"
#include "login/loading/LoadingStages.h"
#include "login/loading/LoadingTexts.h"
#include "login/login/LoginFlow.h"
#include "login/loading/LoginLoading.h"

#include <QDateTime>

namespace {

using namespace untTranslateLoading;
using namespace Loading;

struct CompanyRead {
    const char *sExecutor;
    const TTextTriple *pError;
    int (*executor)(int nEmpresaCod);
};

const CompanyRead vCRMParams[]{
    {"GetCRMParamEnderecoConf", &MSG_2117, THelperSQL::GetCRMParamEnderecoConf},
    {"GetCRMParamTelefoneConf", &MSG_2118, THelperSQL::GetCRMParamTelefoneConf},
    {"GetCRMParamEMailConf", &MSG_2119, THelperSQL::GetCRMParamEMailConf},
    {"GetCRMParamTratamentoConf", &MSG_2120, THelperSQL::GetCRMParamTratamentoConf},
    {"GetCRMParamProfissaoConf", &MSG_2121, THelperSQL::GetCRMParamProfissaoConf},
    {"GetCRMParamTipoEmpresaConf", &MSG_2150, THelperSQL::GetCRMParamTipoEmpresaConf},
};

// The first login of the day is a time of day, as the read stores it: the
// work-time limit subtracts it from the time of day. Without a recorded
// login, this login is the first. A working day that began before midnight
// may have its first login later in the day than this login's server time:
// that login was yesterday, so it keeps its date, or the day's work would
// count from a moment still to come.
void LoadFirstLogin()
{
    LoginFlow::Progress(PROGRESS_FIRST_LOGIN);
    const int nCode = RunRead({QStringLiteral("GetFirstLoginInfo"), &MSG_2112, nullptr, NoRows::Quiet, true},
                              [] { return THelperSQL::GetFirstLoginInfo(MyLoginConf.sAgenteCod, sFindPausesAfter); });
    const QDateTime now = QDateTime::currentDateTime();
    if (nCode != 0) {
        MyGenericInfo.tFirstLogin = now.time().msecsSinceStartOfDay() / DayCountDateTime::MSECS_PER_DAY;
    } else {
        const QTime tFirstLogin = DayCountDateTime::toQDateTime(MyGenericInfo.tFirstLogin).time();
        if (MyLoginConf.tSYSData.isValid() && tFirstLogin > MyLoginConf.tSYSHora)
            MyGenericInfo.tFirstLogin =
                DayCountDateTime::fromQDateTime(QDateTime(MyLoginConf.tSYSData.addDays(-1), tFirstLogin));
    }
    MyGenericInfo.tCurrentLogin = DayCountDateTime::fromQDateTime(now);
}

} // namespace

namespace Loading {

void LoadModuleSettings()
{
    LoadFirstLogin();

    LoginFlow::Progress(PROGRESS_DATEBOOK);
    if (MyLoginConf.bDatebookAct)
        RunRead({QStringLiteral("GetDatebookShareConf"), &MSG_2131},
                [] { return THelperSQL::GetDatebookShareConf(MyLoginConf.sAgenteCod); });

    LoginFlow::Progress(PROGRESS_CRM);
    for (const CompanyRead &param : vCRMParams)
        RunRead({QString::fromLatin1(param.sExecutor), param.pError, nullptr, NoRows::Quiet, true},
                [&] { return param.executor(MyLoginConf.nEmpresaCod); });

    LoginFlow::Progress(PROGRESS_CONTACTS);
    if (MyLoginConf.bContactsAct)
        RunRead({QStringLiteral("GetContactsFieldsConf"), &MSG_2126},
                [] { return THelperSQL::GetContactsFieldsConf(MyLoginConf.nEmpresaCod); });

    LoginFlow::Progress(PROGRESS_PROPOSALS);
    if (MyLoginConf.bProposalsAct)
        LoadProposals();
}

} // namespace Loading
