/*
 * Runs one login attempt, from the typed fields to the start of the working day. TValidate::Login
 * wraps RunLogin and turns an exception into a message and false. RunLogin connects, loads the
 * users and the login configuration, authenticates, applies the agent's settings and hands over to
 * the loading. The steps share globals, above all MyLoginConf, which the later ones read, so their
 * order matters. bResultDBConnectionError is raised before connecting and cleared by success,
 * which tells the window whether another host is worth trying.
 */
#include "core/validate/Validate.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/statements/ReadAhead.h"
#include "config/loginconf/HelperSQLLoginConf.h"
#include "config/lists/HelperSQLUsers.h"
#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/AgentLanguage.h"
#include "core/util/Util.h"
#include "login/login/LoginFlow.h"
#include "login/loading/LoginLoading.h"
#include "login/loading/LoginNormalise.h"
#include "login/login/LoginTexts.h"

#include <QGuiApplication>
#include <QScopeGuard>

namespace {

using namespace untTranslateLogin;
using LoginFlow::Log;

// From a count of zero three attempts get through; the fourth is refused before the database is
// touched.
constexpr int nMaxLoginAttempts = 3;

bool ConnectDatabase(bool bMultiProxies, bool &bResultDBConnectionError)
{
    // A single host gets three tries, as there is nothing else to move on to.
    const int nTries = bMultiProxies ? 1 : 3;
    for (int nTry = 1; nTry <= nTries; ++nTry) {
        LoginFlow::Progress(PROGRESS_CONNECT, QString::number(nTry), true);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const bool bConnected = TValidate::CheckDatabaseConnection(1);
        QGuiApplication::restoreOverrideCursor();
        if (bConnected) {
            bResultDBConnectionError = false;
            return true;
        }
    }
    // With several hosts the login window moves on to the next one by itself.
    if (bMultiProxies)
        Log(LOG_LEVEL_WARNING, Tr(MSG_1045));
    else
        LoginFlow::Stop(Tr(MSG_1045));
    return false;
}

void SetAgentLogLevel()
{
    // Logging switched off and a negative level both become level 0. The value is corrected in
    // MyLoginConf too, so both records agree.
    if (!MyLoginConf.bLogGeneralAct || MyLoginConf.nLogGeneralLevel < 0)
        MyLoginConf.nLogGeneralLevel = 0;
    MyConfigInfo.nLogVerbose = MyLoginConf.nLogGeneralLevel;
}

void SetAgentLanguage()
{
    const int nIdioma = MyLoginConf.nAgenteIdioma;
    // The configured language counts from 1 and nLanguage from 0: 3 becomes 2, while 0 or 4 is out
    // of range and falls back to 0.
    nLanguage = nIdioma >= 1 && nIdioma <= 3 ? nIdioma - 1 : 0;
    AgentLanguage::Apply(nLanguage);
    Log(LOG_LEVEL_VERBOSE, QStringLiteral("After translate Language ") + QString::number(nIdioma) +
                               QStringLiteral(" to ") + QString::number(nLanguage));
}

// The user name is taken by value because it is normalised in place: " Agent7 " goes on as
// "agent7". The password is passed on as typed; only the test for emptiness trims it.
bool RunLogin(QString sLoginUser, const QString &sLoginPassword, const QString &sProxyDefault,
              TProxyType_OPT tProxyType, bool bMultiProxies, bool &bResultDBConnectionError)
{
    // The typed password never reaches a log.
    Log(LOG_LEVEL_INTENSIVE, QStringLiteral("Trying to Login (") + QString::number(nLoginAttempts) +
                                 QStringLiteral(" time(s)) using User Name: ") + sLoginUser +
                                 QStringLiteral(" and Password: protected"));
    LoginFlow::Progress(PROGRESS_START);
    LoginFlow::BuildMainWindow();
    sLoginUser = sLoginUser.trimmed().toLower();
    Log(LOG_LEVEL_INTENSIVE, QStringLiteral("Formated sLoginUser, now we have: ") + sLoginUser);
    // The message list starts again with a hundred empty places, so nothing collected by an
    // earlier attempt is left in it.
    MyComposedMessage.nMsgPos = 0;
    MyComposedMessage.sMsgs = QStringList(100);

    if (nLoginAttempts >= nMaxLoginAttempts) {
        LoginFlow::StopAndEnd(Tr(MSG_0015) + QString::number(nMaxLoginAttempts) + Tr(MSG_0015_TAIL));
        return false;
    }
    // Counted before the fields are checked, so an attempt with an empty field uses one up as
    // well.
    ++nLoginAttempts;
    if (sLoginUser.isEmpty() || sLoginPassword.trimmed().isEmpty() || sProxyDefault.trimmed().isEmpty()) {
        LoginFlow::Stop(Tr(MSG_1038));
        return false;
    }
    MyConfigInfo.sDatabaseIPDefault = sProxyDefault;
    // Failure is assumed until ConnectDatabase clears it; an exception while connecting therefore
    // also leaves it true.
    bResultDBConnectionError = true;

    if (!ConnectDatabase(bMultiProxies, bResultDBConnectionError))
        return false;

    LoginFlow::Progress(PROGRESS_USERS);
    CallStatement({QStringLiteral("Login"), QStringLiteral("GetUsersConf"), &MSG_2065, FailureNotice::ComposedMessage},
                  [] { return THelperSQL::GetUsersConf(); });

    LoginFlow::Progress(PROGRESS_LOGIN_CONF);
    int nCode = 0;
    CallStatement({QStringLiteral("Login"), QStringLiteral("GetLoginConf"), &MSG_2020, FailureNotice::ComposedMessage},
                  [&] { return THelperSQL::GetLoginConf(sLoginUser); }, &nCode);
    if (nCode == -3) {
        LoginFlow::Stop(Tr(MSG_1039));
        return false;
    }
    // Without the row there is nothing to authenticate against; the collected
    // 2020 ends the program after the loading.
    if (nCode == 0) {
        SetAgentLogLevel();
        if (!LoginFlow::Authenticate(sLoginUser, sLoginPassword))
            return false;
        LoginFlow::CheckAccount();
        LoginFlow::CheckWorktime();
        SetAgentLanguage();
        NormaliseLoginConf(tProxyType);
        // The reads that follow and do not need each other's rows, sent together.
        ReadAhead::Send(LoginSelectsAhead());
    }
    // Placed before the first return that follows the reads, so those nobody collected are dropped
    // on every way out, exceptions included.
    const auto dropReadAhead = qScopeGuard(ReadAhead::Drop);

    if (!LoginFlow::CheckSingleLogin() || !LoginFlow::CheckVersion())
        return false;
    return LoadConfigurationAndStartWorkingDay(tProxyType);
}

} // namespace

// Exceptions end here, so the window gets its plain false and can give its controls back.
bool TValidate::Login(const QString &sLoginUser, const QString &sLoginPassword, const QString &sProxyDefault,
                      TProxyType_OPT tProxyType, bool bMultiProxies, bool &bResultDBConnectionError)
{
    try {
        return RunLogin(sLoginUser, sLoginPassword, sProxyDefault, tProxyType, bMultiProxies, bResultDBConnectionError);
    } catch (const std::exception &e) {
        Log(LOG_LEVEL_ERROR, QStringLiteral("Error: ") + QString::fromUtf8(e.what()) +
                                 QStringLiteral(" during Login Process."));
    } catch (...) {
        Log(LOG_LEVEL_ERROR, QStringLiteral("Error: unknown exception during Login Process."));
    }
    // An exception from the connection check skips the matching restore and leaves the wait cursor
    // on the stack, so the stack is emptied before the message opens.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    ShowAppMessage(MSG_KIND_ERROR, Tr(MSG_0018));
    return false;
}
