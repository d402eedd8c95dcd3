#include "login/loading/LoginLoading.h"

#include "config/statements/ReadAhead.h"
#include "core/log/AppMessage.h"
#include "core/records/Variables.h"
#include "login/loading/LoadingStages.h"
#include "login/login/LoginFlow.h"
#include "login/login/LoginTexts.h"
#include "login/workingday/StartWorkingDay.h"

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

bool LoadConfigurationAndStartWorkingDay(TProxyType_OPT tProxyType)
{
    // A read that fails does not stop the loading: its message is collected
    // and the whole collection is shown once at the end.
    Loading::ClearDerivedLists();
    Loading::LoadIntegrationsAndWebhook();
    Loading::LoadRoutesAndPauses();
    Loading::LoadClassificationsAndQueues();
    Loading::LoadCallTargets();
    Loading::LoadUsersAndChannels();
    Loading::LoadModuleSettings();
    Loading::CheckPauseUses();
    // The working day's own statements read what it writes.
    ReadAhead::Drop();
    if (!EndWithCollectedMessages())
        return false;
    return StartWorkingDay(tProxyType);
}
