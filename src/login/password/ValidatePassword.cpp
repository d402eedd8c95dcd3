// The controller's side of the password change and recovery.
#include "core/validate/Validate.h"

#include "config/statements/ControllerStatementCall.h"
#include "login/password/ChangePassTexts.h"
#include "login/agentday/HelperSQLAgentDay.h"

namespace {

bool Call(const char *sName, const TTextTriple &message, bool bRead, const std::function<int()> &executor)
{
    const QString sMethod = QString::fromLatin1(sName);
    return CallStatement({sMethod, sMethod, &message, FailureNotice::LogOnly, bRead}, executor);
}

} // namespace

bool TValidate::GetPasswordToChange(const QString &sAgenteLogin)
{
    return Call("GetPasswordToChange", untTranslateChangePass::MSG_3010, true,
                [&] { return THelperSQL::GetPassword(sAgenteLogin); });
}

bool TValidate::GetUserQuestionAndAnswer(const QString &sAgenteLogin)
{
    return Call("GetUserQuestionAndAnswer", untTranslateChangePass::MSG_3198, true,
                [&] { return THelperSQL::GetUserQuestionAndAnswer(sAgenteLogin); });
}

bool TValidate::CheckRecoveryAnswer(const QString &sAgenteLogin, const QString &sTypedAnswer, bool &bMatches)
{
    bMatches = false;
    return Call("CheckRecoveryAnswer", untTranslateChangePass::MSG_3198, true,
                [&] { return THelperSQL::GetRecoveryAnswerMatch(sAgenteLogin, sTypedAnswer, bMatches); });
}

bool TValidate::UpdatePassword(const QString &sAgenteLogin, const QString &sAgenteSenha,
                               const QString &sAgentePergunta, const QString &sAgenteResposta)
{
    return Call("UpdatePassword", untTranslateChangePass::MSG_3011, false, [&] {
        return THelperSQL::UpdatePassword(sAgenteLogin, sAgenteSenha, sAgentePergunta, sAgenteResposta);
    });
}
