/*
 * Decides whether the typed user and password are accepted, by one of two token services or by the
 * agent's stored password. Each refusal shows its message at the point where it happens and
 * returns false. A token login leaves the token and the typed password in the shared records; a
 * password login may store a first password or insist on a change before it succeeds.
 */
#include "login/login/LoginFlow.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "config/statements/ControllerStatementCall.h"
#include "login/agentday/HelperSQLAgentDay.h"
#include "login/login/LoginTexts.h"
#include "login/login/TokenLogins.h"

#include <QDate>

namespace {

using namespace untTranslateLogin;
using LoginFlow::Log;

// Tokens and passwords never reach a log: the lines name them only.
const QString sProtected = QStringLiteral("protected");

// The closing bracket belongs to one opened by the caller, in TokenLine or KytCoreV2Login.
QString TokenParts(const TTokenAnswer &answer)
{
    return QStringLiteral("AccessToken: ") + sProtected + QStringLiteral(", TokenType: ") + answer.sTokenType +
           QStringLiteral(", ExpiresIn: ") + answer.sExpiresIn + QLatin1Char(')');
}

QString TokenLine(const QString &sStep, const TTokenAnswer &answer)
{
    return sStep + QStringLiteral(" result success (") + TokenParts(answer);
}

// After a token login sAgenteSenha holds the typed text, after StoreInitialPassword a hash; code
// that reads it must know which method was used.
void KeepToken(const QString &sToken, const QString &sLoginPassword)
{
    MyAppInfo.sLoginLastGenericToken = sToken;
    // The unlock window checks the typed password against it later.
    MyLoginConf.sAgenteSenha = sLoginPassword;
    Log(LOG_LEVEL_INTENSIVE, QStringLiteral("Saved Login Token: ") + sProtected);
}

// The steps build on each other: the application's token from step 01 goes into step 02, which
// checks the credentials, and only then does step 03 fetch the agent's own token, the one that is
// kept.
bool BrivaldLogin(const QString &sLoginUser, const QString &sLoginPassword)
{
    TTokenAnswer application;
    if (!GetBrivaldToken_Step01(MyLoginConf.sAuthCustomURL01, MyLoginConf.sAuthCustomStep01_P01,
                                MyLoginConf.sAuthCustomStep01_P02, application)) {
        LoginFlow::Stop(Tr(MSG_0057));
        return false;
    }
    Log(LOG_LEVEL_INTENSIVE, TokenLine(QStringLiteral("GetBrivaldToken_Step01"), application));

    QString sResult;
    if (!GetBrivaldToken_Step02(MyLoginConf.sAuthCustomURL02, application.sAccessToken,
                                MyLoginConf.sAuthCustomStep01_P01, sLoginUser, sLoginPassword, sResult)) {
        LoginFlow::Stop(Tr(MSG_0058));
        return false;
    }
    Log(LOG_LEVEL_INTENSIVE, QStringLiteral("GetBrivaldToken_Step02 result success (Result: ") + sResult +
                                 QLatin1Char(')'));
    // Success of the call only means that an answer came; whether the credentials hold is in its
    // text.
    if (!TUtil::StrToBoolEx(sResult)) {
        LoginFlow::Stop(Tr(MSG_1040));
        return false;
    }

    TTokenAnswer agent;
    if (!GetBrivaldToken_Step03(MyLoginConf.sAuthCustomURL03, MyLoginConf.sAuthCustomStep01_P01,
                                MyLoginConf.sAuthCustomStep01_P02, sLoginUser, sLoginPassword, agent)) {
        LoginFlow::Stop(Tr(MSG_0059));
        return false;
    }
    Log(LOG_LEVEL_INTENSIVE, TokenLine(QStringLiteral("GetBrivaldToken_Step03"), agent));
    KeepToken(agent.sAccessToken, sLoginPassword);
    return true;
}

bool KytCoreV2Login(const QString &sLoginUser, const QString &sLoginPassword)
{
    QString sCode;
    TTokenAnswer answer;
    if (!GetKytCoreV2Token(MyLoginConf.sAuthCustomURL01, sLoginUser, sLoginPassword, sCode, answer)) {
        LoginFlow::Stop(Tr(MSG_0061));
        return false;
    }
    Log(LOG_LEVEL_INTENSIVE, QStringLiteral("GetKytCoreV2Token result success (ResponseCode: ") + sCode +
                                 QStringLiteral(", ") + TokenParts(answer));
    // Both conditions count: a 200 with a blank token is refused as well.
    if (sCode.trimmed() != QLatin1StringView("200") || answer.sAccessToken.trimmed().isEmpty()) {
        LoginFlow::Stop(Tr(MSG_1040));
        return false;
    }
    KeepToken(answer.sAccessToken, sLoginPassword);
    return true;
}

// First login: the typed password must be the initial one; its hash is then
// stored as the agent's password. Nothing here stops the login.
void StoreInitialPassword(const QString &sLoginUser, const QString &sLoginPassword)
{
    try {
        QString sHash;
        if (!TUtil::PasswordHash(sLoginPassword, sHash)) {
            Log(LOG_LEVEL_WARNING, Tr(MSG_1073));
            return;
        }
        const QString sStored = sHash.toLower();
        const bool bStored = CallStatement({QStringLiteral("UpdatePassword"), QStringLiteral("UpdatePassword"), nullptr,
                                            FailureNotice::LogOnly, false},
                                           [&] { return THelperSQL::UpdatePassword(sLoginUser, sStored, QString(), QString()); });
        // The record follows only after the update succeeded, so a failed update leaves the old
        // value in place.
        if (bStored) {
            // From now on the unlock window checks the agent against this hash.
            MyLoginConf.sAgenteSenha = sStored;
            Log(LOG_LEVEL_NOTICE, Tr(MSG_1016));
        }
        else
            Log(LOG_LEVEL_WARNING, Tr(MSG_1073));
    } catch (...) {
        Log(LOG_LEVEL_WARNING, Tr(MSG_1074));
    }
}

// The obligation to change the password now; false when the agent would not.
bool ChangeRequired(const TTextTriple &notice, const TTextTriple &refused)
{
    // Stop only logs and shows the message; the function then goes on to open the password window.
    LoginFlow::Stop(Tr(notice), MSG_KIND_INFORMATION, LOG_LEVEL_NOTICE);
    if (LoginFlow::RunPasswordChangeWindow())
        return true;
    LoginFlow::Stop(Tr(refused), MSG_KIND_INFORMATION, LOG_LEVEL_NOTICE);
    return false;
}

bool PasswordLogin(const QString &sLoginUser, const QString &sLoginPassword)
{
    // This date marks a password never changed. The typed text is then compared as it is, without
    // hashing, and success returns before the expiry rules.
    if (MyLoginConf.sAgenteLastPassChanged == QLatin1StringView("00/00/0000")) {
        if (sLoginPassword != MyLoginConf.sAgenteSenhaAES) {
            LoginFlow::Stop(Tr(MSG_1040));
            return false;
        }
        StoreInitialPassword(sLoginUser, sLoginPassword);
        return true;
    }

    QString sHash;
    if (!TUtil::PasswordHash(sLoginPassword, sHash)) {
        LoginFlow::Stop(Tr(MSG_1054));
        return false;
    }
    // Lower case on both sides, so a difference in letter case between the stored and the fresh
    // hash does not refuse the agent.
    if (MyLoginConf.sAgenteSenha.toLower() != sHash.toLower()) {
        LoginFlow::Stop(Tr(MSG_1040));
        return false;
    }

    // The expiry is judged on the row as read, whatever the first change did.
    const TLoginConf read = MyLoginConf;
    if (read.bAgentePassChangeAct && !ChangeRequired(MSG_1059, MSG_1060))
        return false;
    // A limit of 0 or less switches expiry off.
    if (read.nEmpresaMaxPassExpire >= 1) {
        // A password with no date of change (a NULL in the row) cannot be shown
        // to be recent: it counts as expired, so the agent sets a new one.
        const QDate tChanged = QDate::fromString(read.sAgenteLastPassChanged, QStringLiteral("dd/MM/yyyy"));
        // With a limit of 30, day 30 after the change still passes and day 31 counts as expired.
        const bool bExpired = !tChanged.isValid() || read.tSYSData > tChanged.addDays(read.nEmpresaMaxPassExpire);
        if (bExpired && !ChangeRequired(MSG_1061, MSG_1062))
            return false;
    }
    return true;
}

} // namespace

namespace LoginFlow {

bool Authenticate(const QString &sLoginUser, const QString &sLoginPassword)
{
    // Upper case lets the method be written in any case; an empty or unknown method falls through
    // to the password login.
    const QString sMethod = MyLoginConf.sAuthMethod.toUpper();
    if (sMethod == QLatin1StringView("BRIVALDVD"))
        return BrivaldLogin(sLoginUser, sLoginPassword);
    if (sMethod == QLatin1StringView("KYTCOREV2"))
        return KytCoreV2Login(sLoginUser, sLoginPassword);
    return PasswordLogin(sLoginUser, sLoginPassword);
}

} // namespace LoginFlow
