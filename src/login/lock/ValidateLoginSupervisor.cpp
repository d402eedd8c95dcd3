// The check of the credentials that release a lock: the agent's own, or a
// supervisor's of the agent's company, whose release is recorded. The typed
// password and every hash stay out of the logs.
#include "core/validate/Validate.h"

#include "config/statements/ControllerStatementCall.h"
#include "core/log/AppMessage.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "config/lists/HelperSQLExtensions.h"
#include "login/agentday/HelperSQLAgentDay.h"
#include "login/loading/LoadingTexts.h"
#include "login/lock/LockDialog.h"
#include "login/lock/LockTexts.h"
#include "login/login/LoginFlow.h"
#include "login/login/LoginTexts.h"

#include <optional>

namespace {

const QString sSupervisorSender = QStringLiteral("TValidate.LoginSupervisor");
// The profile type of the agents, who may not release anyone.
const QString sAgentProfileType = QStringLiteral("7");

void Log(int nLevel, const QString &sText)
{
    WriteLog(sSupervisorSender, LOG_TYPE_VALIDATE, nLevel, sText);
}

bool Refuse(const TTextTriple &message, const QString &sSuffix = QString())
{
    const QString sText = TextIn(message, nLanguage) + sSuffix;
    Log(LOG_LEVEL_WARNING, sText);
    ShowAppMessage(MSG_KIND_ERROR, sText);
    return false;
}

// The type of an active profile of the agent's company, or nothing when the
// profile is not one of them.
std::optional<QString> ProfileType(const QString &sProfileId)
{
    const TBidimensionalStringArray &vProfiles = MyProfilesConf.vProfiles;
    if (vProfiles.size() < 4)
        return std::nullopt;
    for (int nRow = 0; nRow < MyProfilesConf.nTotalProfiles && nRow < vProfiles[0].size(); ++nRow)
        if (vProfiles[0][nRow].trimmed() == sProfileId.trimmed())
            return vProfiles[3].value(nRow).trimmed();
    return std::nullopt;
}

bool CheckAgent(const QString &sLoginUser, const QString &sPassword, bool bHashed)
{
    const QString &sStored = MyLoginConf.sAgenteSenha;
    // A hash compares in any case; a password kept from a token login only exactly.
    const bool bPasswordMatches = !sStored.isEmpty() && (bHashed ? sPassword.toLower() == sStored.toLower()
                                                                 : sPassword == sStored);
    if (sLoginUser.trimmed().toLower() == MyLoginConf.sAgenteLogin.toLower() && bPasswordMatches)
        return true;
    return Refuse(untTranslateLock::MSG_1043);
}

bool CheckSupervisor(const QString &sLoginUser, const QString &sHash, int nPausaCod)
{
    using namespace untTranslateLock;
    const bool bExpiredPauseLocked = MyAppControl.MyPauseControl.bPauseExpiredTimeWindow;
    int nCode = 0;
    CallStatement({QStringLiteral("LoginSupervisor"), QStringLiteral("GetLoginSup"), &MSG_3001,
                   FailureNotice::MessageBox},
                  [&] { return THelperSQL::GetLoginSup(sLoginUser, MyLoginConf.nEmpresaCod); }, &nCode);
    if (nCode == -1 || nCode == -2 || nCode == -99) {
        LoginFlow::EndProgram();
        return false;
    }
    if (nCode == -3)
        return Refuse(untTranslateLogin::MSG_1039);
    if (nCode != 0)
        return false;
    if (MyLoginSup.sSupSenha.toLower() != sHash.toLower())
        return Refuse(untTranslateLogin::MSG_1040);
    // The agent's own account releases nobody, whatever its profile.
    if (QString::number(MyLoginSup.nSupCod) == MyLoginConf.sAgenteCod.trimmed())
        return Refuse(MSG_1052);
    // A restrictive pause found at login locks before the loading reads the
    // profiles; they are read here then, or no supervisor could release it.
    if (MyProfilesConf.nTotalProfiles == 0)
        CallStatement({QStringLiteral("LoginSupervisor"), QStringLiteral("GetProfilesConf"),
                       &untTranslateLoading::MSG_2151, FailureNotice::MessageBox},
                      [] { return THelperSQL::GetProfilesConf(MyLoginConf.nEmpresaCod); });
    // Only a profile of the agent's company that is not the agents' own may release.
    const std::optional<QString> sType = ProfileType(MyLoginSup.sSupPerfilCod);
    if (!sType || *sType == sAgentProfileType)
        return Refuse(MSG_1052);

    // The server may have released the expired pause while the reads waited:
    // the lock is gone, and nobody released it here.
    if (bExpiredPauseLocked && !MyAppControl.MyPauseControl.bPauseExpiredTimeWindow) {
        Log(LOG_LEVEL_NOTICE, QStringLiteral("The server released the expired pause first: no supervisor release recorded."));
        return true;
    }
    const TAgentOrganisation org{MyLoginConf.sAgenteCod,  MyLoginSup.nSupCod,           MyLoginConf.nEquipeCod,
                                 MyLoginConf.nOperacaoCod, MyLoginConf.nDepartamentoCod, MyLoginConf.nEmpresaCod};
    CallStatement({QStringLiteral("LoginSupervisor"), QStringLiteral("InsertLoginSup"), &MSG_3002,
                   FailureNotice::MessageBox, false},
                  [&] { return THelperSQL::InsertLoginSup(org, nPausaCod); }, &nCode);
    if (nCode == -1 || nCode == -2 || nCode == -99)
        LoginFlow::EndProgram();
    return nCode == 0;
}

} // namespace

bool TValidate::LoginSupervisor(bool bValidateSup, const QString &sLoginUser, const QString &sLoginPassword,
                                int nPausaCod)
{
    return guarded<bool>(sSupervisorSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("LoginSupervisor")), false, [&] {
        MyComposedMessage.nMsgPos = 0;
        MyComposedMessage.sMsgs = QStringList(100);
        const bool bToken = IsTokenAuthMethod(MyLoginConf.sAuthMethod);
        // A token login leaves no hash to compare a supervisor's with.
        if (bValidateSup && bToken)
            return Refuse(untTranslateLock::MSG_3200, MyLoginConf.sAuthMethod);
        QString sPassword = sLoginPassword;
        if (!bToken && !TUtil::PasswordHash(sLoginPassword, sPassword))
            return Refuse(untTranslateLock::MSG_1055);
        return bValidateSup ? CheckSupervisor(sLoginUser, sPassword, nPausaCod)
                            : CheckAgent(sLoginUser, sPassword, !bToken);
    });
}
