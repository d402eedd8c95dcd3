#pragma once

#include "core/records/TextTriple.h"

#include <QString>

// What the stages of TValidate::Login share, and the stages themselves, one
// file per group.
namespace LoginFlow {

// A log line of the login: sender "TValidate.Login", channel VALIDATE.
void Log(int nLevel, const QString &sText);
// A line in the login window's progress memo; unless bNoStep, the bar moves one step.
void Progress(const TTextTriple &text, const QString &sSuffix = QString(), bool bNoStep = false);
// Logged at level 1 and kept for the one box at the end of the loading.
void Collect(const QString &sMessage);
// The login stops: the message logged and shown in a box of the kind.
void Stop(const QString &sMessage, int nKind, int nLevel);
void Stop(const QString &sMessage);
// The login stops and the program ends: after the message, the main window
// is made invisible and the application asked to end.
void StopAndEnd(const QString &sMessage, int nKind);
void StopAndEnd(const QString &sMessage);
// The main window made invisible and the application asked to end.
void EndProgram();
// The program's main window built, if it is not yet (see SetMainWindowBuild).
void BuildMainWindow();
// Shows or hides the login window (each failure ignored).
void ShowLoginWindow(bool bVisible);
// Opens the installed password window; true when the password was changed.
bool RunPasswordChangeWindow();

// Stage 6: the password or token login, by the agent's method.
bool Authenticate(const QString &sLoginUser, const QString &sLoginPassword);
// Stage 7: account active, agent code and calendar (collected).
void CheckAccount();
// Stage 8: today's work-time window and the moment from which pauses count.
void CheckWorktime();
// Stage 9: the agent's login of today still open on another workstation.
bool CheckSingleLogin();
// Stage 10: the installed version against the published one, with the update.
bool CheckVersion();

} // namespace LoginFlow
