/*
 * Asks for a server address through a replaceable prompt, so that another way of asking can stand
 * in for the dialog.
 */
#include "core/validate/Validate.h"

#include "platform/ui/controls/PlainText.h"

namespace {

bool AskInDialog(const QString &sCaption, const QString &sPrompt, QString &sAnswer)
{
    bool bAccepted = false;
    // Overwritten even when the dialog is cancelled, so callers must check the result first.
    sAnswer = PlainText::AskText(sCaption, sPrompt, bAccepted);
    return bAccepted;
}

TValidate::TServerAddressPrompt &InstalledPrompt()
{
    static TValidate::TServerAddressPrompt prompt;
    return prompt;
}

} // namespace

void TValidate::SetServerAddressPrompt(TServerAddressPrompt prompt)
{
    // An empty prompt brings the dialog back.
    InstalledPrompt() = std::move(prompt);
}

bool TValidate::AskServerAddress(const QString &sCaption, const QString &sPrompt, QString &sAnswer)
{
    const TServerAddressPrompt &prompt = InstalledPrompt();
    return prompt ? prompt(sCaption, sPrompt, sAnswer) : AskInDialog(sCaption, sPrompt, sAnswer);
}
