#include "login/LoginLoading.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "login/LoginFlow.h"
#include "login/LoginTexts.h"

QString sFindPausesAfter;

namespace {

// The one box of every message collected during the login; the program then ends.
bool EndWithCollectedMessages()
{
    if (MyComposedMessage.nMsgPos <= 0)
        return true;
    QString sText = TextIn(untTranslateLogin::COLLECTED_HEAD, nLanguage);
    for (int n = 0; n < MyComposedMessage.nMsgPos && n < MyComposedMessage.sMsgs.size(); ++n)
        sText += MyComposedMessage.sMsgs.at(n) + QStringLiteral("\r\n");
    ShowAppMessage(MSG_KIND_ERROR, sText);
    LoginFlow::EndProgram();
    return false;
}

} // namespace

bool LoadConfigurationAndStartWorkingDay(TProxyType_OPT)
{
    // The configuration lists are not read yet: what the checks collected is
    // shown as the loading's end would show it, and the login ends here.
    if (!EndWithCollectedMessages())
        return false;
    LoginFlow::Log(LOG_LEVEL_NOTICE, QStringLiteral("The login checks passed. Loading the configuration and starting "
                                                    "the working day are not part of this build: the login ends here."));
    return false;
}
