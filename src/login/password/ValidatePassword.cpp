// The controller's side of the password change and recovery.
#include "core/validate/Validate.h"

#include "config/statements/ControllerStatementCall.h"
#include "core/records/Variables.h"
#include "login/password/ChangePassTexts.h"
#include "login/agentday/HelperSQLAgentDay.h"

namespace {

// The one name fills both name fields of the call. LogOnly leaves it to the caller to tell the
// agent, as the password window does with its own messages.
bool Call(const char *sName, const TTextTriple &message, bool bRead, const std::function<int()> &executor)
{
    const QString sMethod = QString::fromLatin1(sName);
    return CallStatement({sMethod, sMethod, &message, FailureNotice::LogOnly, bRead}, executor);
}

} // namespace

bool TValidate::GetPasswordToChange(const QString &sAgenteLogin)
{
    // The window picks up the hash and its method from MyChangePassword; the return value carries
    // neither.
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
    // Reset here as well as in the helper, so the flag is false even if the helper is never run.
    bMatches = false;
    // The return value and bMatches answer different questions: a wrong answer can be read without
    // any failure, so callers must look at both.
    return Call("CheckRecoveryAnswer", untTranslateChangePass::MSG_3198, true,
                [&] { return THelperSQL::GetRecoveryAnswerMatch(sAgenteLogin, sTypedAnswer, bMatches); });
}

// sAgenteSenha is the hash, not the typed password. Login names are compared trimmed and without
// case, so "ana " and "ANA" are one agent, while a change for another agent leaves MyLoginConf
// alone.
bool TValidate::UpdatePassword(const QString &sAgenteLogin, const QString &sAgenteSenha,
                               const QString &sAgentePergunta, const QString &sAgenteResposta)
{
    // A write, so bRead is false here alone.
    const bool bStored = Call("UpdatePassword", untTranslateChangePass::MSG_3011, false, [&] {
        return THelperSQL::UpdatePassword(sAgenteLogin, sAgenteSenha, sAgentePergunta, sAgenteResposta);
    });
    // The unlock window checks the agent against the password read at login:
    // a change made since replaces it, or the old password would still unlock.
    if (bStored && sAgenteLogin.trimmed().compare(MyLoginConf.sAgenteLogin.trimmed(), Qt::CaseInsensitive) == 0)
        MyLoginConf.sAgenteSenha = sAgenteSenha;
    return bStored;
}
