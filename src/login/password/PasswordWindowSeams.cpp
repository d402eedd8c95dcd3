/*
 * Keeps the two replaceable functions behind the login window's links to the password window and
 * the recovery question. A setter replaces what was installed before. Without an opener the open
 * call returns false, whereas without a prompt the question goes to the built-in input box.
 */
#include "login/password/PasswordWindowSeams.h"

#include "platform/ui/controls/PlainText.h"

namespace {

TPasswordWindowOpener passwordWindowOpener;
TRecoveryAnswerPrompt recoveryAnswerPrompt;

bool InputBox(const QString &sCaption, const QString &sPrompt, QString &sAnswer)
{
    bool bAccepted = false;
    // The platform's messages break lines with a carriage return alone.
    QString sShown = sPrompt;
    sShown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The prompt holds the agent's security question as the database keeps it.
    const QString sTyped = PlainText::AskText(sCaption, sShown, bAccepted, Qt::Dialog | Qt::WindowStaysOnTopHint);
    // A cancelled box leaves the caller's text as it was.
    if (bAccepted)
        sAnswer = sTyped;
    return bAccepted;
}

} // namespace

void SetPasswordWindowOpener(TPasswordWindowOpener opener)
{
    passwordWindowOpener = std::move(opener);
}

bool OpenPasswordWindow(bool bForgotPass)
{
    // The test comes first because calling an empty std::function throws.
    return passwordWindowOpener && passwordWindowOpener(bForgotPass);
}

void SetRecoveryAnswerPrompt(TRecoveryAnswerPrompt prompt)
{
    recoveryAnswerPrompt = std::move(prompt);
}

bool AskRecoveryAnswer(const QString &sCaption, const QString &sPrompt, QString &sAnswer)
{
    return recoveryAnswerPrompt ? recoveryAnswerPrompt(sCaption, sPrompt, sAnswer)
                                : InputBox(sCaption, sPrompt, sAnswer);
}
