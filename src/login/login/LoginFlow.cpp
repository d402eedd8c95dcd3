/*
 * Gives the login stages their common services: logging, progress lines, messages that stop or are
 * collected, and the end of the program. What depends on the rest of the program runs through
 * three replaceable functions, and each has a defined outcome while it is empty.
 */
#include "login/login/LoginFlow.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "login/login/LoginSeams.h"
#include "login/login/frmLogin.h"

#include <QApplication>
#include <QWidget>

namespace {

const QString sLoginSender = QStringLiteral("TValidate.Login");

std::function<bool()> passwordChangeWindow;
std::function<void()> programEndRequest;
std::function<void()> mainWindowBuild;

// exit() has an effect only on a running event loop; the flag, set first, covers an end asked for
// before the loop starts.
void RequestApplicationEnd()
{
    MyAppInfo.bForceAppTerminate = true;
    QCoreApplication::exit(0);
}

} // namespace

void SetPasswordChangeWindow(std::function<bool()> window)
{
    passwordChangeWindow = std::move(window);
}

void SetProgramEndRequest(std::function<void()> request)
{
    programEndRequest = std::move(request);
}

void SetMainWindowBuild(std::function<void()> build)
{
    mainWindowBuild = std::move(build);
}

namespace LoginFlow {

void BuildMainWindow()
{
    if (mainWindowBuild)
        mainWindowBuild();
}

void Log(int nLevel, const QString &sText)
{
    WriteLog(sLoginSender, LOG_TYPE_VALIDATE, nLevel, sText);
}

void Progress(const TTextTriple &text, const QString &sSuffix, bool bNoStep)
{
    TUtil::AddLoginProgress(TextIn(text, nLanguage) + sSuffix, bNoStep);
}

void Collect(const QString &sMessage)
{
    Log(LOG_LEVEL_WARNING, sMessage);
    TUtil::AddComposedMessage(sMessage);
}

void Stop(const QString &sMessage, int nKind, int nLevel)
{
    // Logged first, so the line does not have to wait until the agent has closed the box.
    Log(nLevel, sMessage);
    ShowAppMessage(nKind, sMessage);
}

void Stop(const QString &sMessage)
{
    Stop(sMessage, MSG_KIND_ERROR, LOG_LEVEL_WARNING);
}

void StopAndEnd(const QString &sMessage, int nKind)
{
    Stop(sMessage, nKind, LOG_LEVEL_WARNING);
    EndProgram();
}

void StopAndEnd(const QString &sMessage)
{
    StopAndEnd(sMessage, MSG_KIND_ERROR);
}

void EndProgram()
{
    // The main window lies above the login; it is found by its name.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() != QLatin1StringView("frmPrincipal"))
            continue;
        // A failure to hide must not keep the end request below from being made.
        try {
            window->setVisible(false);
        } catch (...) {
        }
    }
    if (programEndRequest)
        programEndRequest();
    else
        RequestApplicationEnd();
}

void ShowLoginWindow(bool bVisible)
{
    try {
        // Without a login window the call does nothing, so callers need no test of their own.
        if (frmLogin)
            frmLogin->setVisible(bVisible);
    } catch (...) {
    }
}

bool RunPasswordChangeWindow()
{
    // Returning false makes ChangeRequired refuse, so a change that is due then blocks the login.
    if (!passwordChangeWindow) {
        Log(LOG_LEVEL_WARNING, QStringLiteral("No password window is available in this build: the password "
                                              "cannot be changed here."));
        return false;
    }
    return passwordChangeWindow();
}

} // namespace LoginFlow
