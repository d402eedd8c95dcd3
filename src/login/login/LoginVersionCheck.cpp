#include "login/login/LoginFlow.h"

#include "config/statements/ControllerStatementCall.h"
#include "config/loginconf/HelperSQLLogoffVersion.h"
#include "config/statements/ReadAhead.h"
#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "login/login/LoginTexts.h"
#include "login/login/frmUpdate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

using namespace untTranslateLogin;
using LoginFlow::Log;

QString VersionText(const QString &sInstalled, const QString &sPublished)
{
    return Tr(MSG_2056) + Tr(VERSION_INSTALLED) + sInstalled + Tr(VERSION_PUBLISHED) + sPublished;
}

enum class UpdateKind { None, Optional, Mandatory };

UpdateKind DecideUpdate(const QString &sInstalled)
{
    if (MyVersaoConf[3] == QLatin1StringView("0"))
        return UpdateKind::Mandatory;
    if (MyVersaoConf[8] != QLatin1StringView("Y"))
        return UpdateKind::None;
    const TAnswer answer = AskAppQuestion(VersionText(sInstalled, MyVersaoConf[2]) + Tr(VERSION_UPDATE_NOW));
    return answer == TAnswer::Yes ? UpdateKind::Optional : UpdateKind::None;
}

void ShowUpdateWindow(bool bVisible)
{
    try {
        if (frmUpdate)
            frmUpdate->setVisible(bVisible);
    } catch (...) {
    }
}

// Starts the downloaded setup, silent; false when the system could not start it.
bool StartSetup(const QString &sDestFile)
{
    QFile setup(sDestFile);
    setup.setPermissions(setup.permissions() | QFileDevice::ExeOwner);
    if (!QProcess::startDetached(sDestFile, {QStringLiteral("/verysilent")}))
        return false;
    Log(LOG_LEVEL_VERBOSE, QStringLiteral("Executing Setup file: ") + sDestFile);
    return true;
}

bool RunUpdate(const QString &sInstalled, UpdateKind tKind)
{
    Log(LOG_LEVEL_VERBOSE, QStringLiteral("Update process will be started..."));
    LoginFlow::ShowLoginWindow(false);

    const QString sPrefix = MyVersaoConf[6].trimmed().isEmpty() ? QStringLiteral("Setup_QuorvelKytAgent-")
                                                                 : MyVersaoConf[6];
    const QString sSuffix = MyVersaoConf[7].trimmed().isEmpty() ? QStringLiteral(".exe") : MyVersaoConf[7];
    const QString sUpdateFileName = sPrefix + MyVersaoConf[2] + sSuffix;
    Log(LOG_LEVEL_INTENSIVE, QStringLiteral("Update process: sUpdateFileName: ") + sUpdateFileName);
    const QString sUpdateSourceURL = MyVersaoConf[5] + QLatin1Char('/');
    Log(LOG_LEVEL_INTENSIVE, QStringLiteral("Update process: sUpdateSourceURL: ") + sUpdateSourceURL);
    const QString sUpdateDestDirectory = MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/Update/");
    try {
        QDir().mkpath(sUpdateDestDirectory);
    } catch (...) {
    }
    Log(LOG_LEVEL_INTENSIVE, QStringLiteral("Update process: sUpdateDestDirectory: ") + sUpdateDestDirectory);

    // The published name becomes a file of this folder, never a path elsewhere.
    const QString sDestFile = sUpdateDestDirectory + QDir::cleanPath(sUpdateFileName).section(QLatin1Char('/'), -1);
    // The window is built with the first update it shows.
    if (!frmUpdate)
        frmUpdate = new TfrmUpdate();
    const bool bStored =
        frmUpdate->SetUpdate(sInstalled, MyVersaoConf[2], sUpdateSourceURL + sUpdateFileName, sDestFile);
    if (bStored) {
        // Only a file whose published digest matched gets here; it runs silently and replaces the program.
        if (StartSetup(sDestFile)) {
            ShowUpdateWindow(false);
            LoginFlow::EndProgram();
            return false;
        }
        // A file this platform cannot run is left for the administrator to install.
        Log(LOG_LEVEL_VERBOSE, QStringLiteral("Setup file downloaded and verified, to be installed by the "
                                              "administrator: ") + sDestFile);
        ShowUpdateWindow(false);
        ShowAppMessage(MSG_KIND_INFORMATION, Tr(UPDATE_READY_HEAD) + sDestFile + Tr(UPDATE_READY_TAIL));
        LoginFlow::EndProgram();
        return false;
    }

    Log(LOG_LEVEL_VERBOSE, QStringLiteral("Problem during Setup download!"));
    ShowUpdateWindow(false);
    ShowAppMessage(MSG_KIND_INFORMATION, Tr(MSG_2081));
    if (tKind == UpdateKind::Mandatory) {
        LoginFlow::StopAndEnd(VersionText(sInstalled, MyVersaoConf[2]) + Tr(VERSION_CALL_SUPERVISOR),
                              MSG_KIND_INFORMATION);
        return false;
    }
    LoginFlow::ShowLoginWindow(true);
    return true;
}

} // namespace

namespace LoginFlow {

bool CheckSingleLogin()
{
    Progress(PROGRESS_LOGOFF);
    const QString sAgenteCod = MyLoginConf.sAgenteCod;
    if (!CallStatement({QStringLiteral("Login"), QStringLiteral("GetLogoffPendente"), &MSG_2076,
                        FailureNotice::ComposedMessage},
                       [&] { return THelperSQL::GetLogoffPendente(sAgenteCod); }))
        return true;
    try {
        if (TUtil::StrToBoolEx(MyLogoffPendente[0]) &&
            MyLogoffPendente[3].trimmed() != MyMachineInfo.sMainBoard_SerialNumber.trimmed()) {
            StopAndEnd(Tr(MSG_0036) + MyLogoffPendente[1] + QStringLiteral(" (") + MyLogoffPendente[2] +
                       QLatin1Char(')'));
            return false;
        }
    } catch (...) {
    }
    return true;
}

bool CheckVersion()
{
    Progress(PROGRESS_VERSION);
    int nCode = 0;
    if (!CallStatement({QStringLiteral("Login"), QStringLiteral("GetVersaoConf"), &MSG_2023,
                        FailureNotice::ComposedMessage},
                       [] { return THelperSQL::GetVersaoConf(); }, &nCode)) {
        if (nCode == -3)
            Collect(Tr(MSG_2024));
        return true;
    }
    const QString sInstalled = TUtil::GetFileVersionInfo(QCoreApplication::applicationFilePath()).ProductVersion;
    // Any version but the published one is updated to it: an older one, and
    // also a newer one (a test build, or the published setup rolled back).
    if (sInstalled == MyVersaoConf[2])
        return true;
    Log(LOG_LEVEL_VERBOSE, QStringLiteral("My version is not the correct!"));
    // The question waits for the agent, and a download takes its time: the
    // lists are then read in their turn, as they stand after it, not as the
    // batch read them before.
    ReadAhead::Drop();
    const UpdateKind tKind = DecideUpdate(sInstalled);
    if (tKind == UpdateKind::None)
        return true;
    return RunUpdate(sInstalled, tKind);
}

} // namespace LoginFlow
