#pragma once

#include <QString>

#include <functional>

// How the login window's links reach the password window and ask the
// recovery answer. The program installs the real modal window; tests install
// their own, so no test blocks on a modal window.

// Opens the password window for a recovery (true) or a change (false); true
// when a new password was stored. Without one installed nothing opens.
using TPasswordWindowOpener = std::function<bool(bool bForgotPass)>;
void SetPasswordWindowOpener(TPasswordWindowOpener opener);
bool OpenPasswordWindow(bool bForgotPass);

// The one-line input box of the recovery question; false when cancelled. An
// empty function restores the input box.
using TRecoveryAnswerPrompt = std::function<bool(const QString &sCaption, const QString &sPrompt, QString &sAnswer)>;
void SetRecoveryAnswerPrompt(TRecoveryAnswerPrompt prompt);
bool AskRecoveryAnswer(const QString &sCaption, const QString &sPrompt, QString &sAnswer);
