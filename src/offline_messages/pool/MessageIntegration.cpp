// The preview's integration button and the message fields the integrations read.

#include "core/log/Logger.h"
#include "core/records/LoginConf.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "login/agentday/IntegrationHooks.h"
#include "login/agentday/IntegrationTexts.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/state/ValidateOfflineMessage.h"

// Returns true only when the integration hook itself reports success. The deleted check comes
// before the switch for integrations, so a deleted message is refused with its warning even for an
// agent who has integrations turned off.
bool TValidateOfflineMessage::IntegratorClick(bool bDeleted)
{
    const QString sHandler = QStringLiteral("TfrmPrincipal.imgOfflineMessageListMessageIntegratorClick");
    return guarded(sHandler, LOG_TYPE_APP, duringProcess(QStringLiteral("imgOfflineMessageListMessageIntegratorClick")),
                   false, [&] {
        if (bDeleted)
            return RefuseDeleted(sHandler);
        if (!MyLoginConf.bIntegradorMensageriaAct)
            return false;
        // The hook may be unset, so it is tested before the call; an unset one is logged, with no
        // balloon for the agent.
        const auto &run = CurrentIntegrationHooks().IntegratorGroup;
        if (!run) {
            WriteLog(sHandler, LOG_TYPE_APP, LOG_LEVEL_NOTICE, QStringLiteral("Integrations are not part of this build."));
            return false;
        }
        // The message on show, wherever a read stored it before the list was rebuilt.
        const TOfflineMessage_List_OPT tList = MyAppControl.MyOfflineMessageInfo.tSelectedMessageList;
        const int nPos = RowOfMessage(tList, SelectedPosition(tList), SelectedHistID());
        if (run(INTEGRATOR_OFFLINEMESSAGE, INTEGRATOR_OFFLINEMESSAGE_MANUAL, nPos, -1))
            return true;
        const QString sText = Tr(untIntegrationTexts::MSG_3171);
        WriteLog(sHandler, LOG_TYPE_APP, LOG_LEVEL_WARNING, sText);
        TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sText, 5);
        return false;
    });
}

// Returns nullopt only when the selected list could not be copied. A row outside the list still
// gives a result, made of 20 empty strings, so callers can index all the fields without checking
// the size.
std::optional<QStringList> TValidateOfflineMessage::IntegrationFields(int nRow)
{
    int nTotal = 0;
    QList<QStringList> vRows;
    if (!SetLocalOfflineMessageVariables(MyAppControl.MyOfflineMessageInfo.tSelectedMessageList, nTotal, vRows))
        return std::nullopt;
    QStringList vFields;
    // The fields are read as consecutive columns: n = 0 is Campo01 and n = 19 is Campo01 + 19, so
    // those columns must stay adjacent. The row is checked against both the total and the real
    // size.
    for (int n = 0; n < 20; ++n)
        vFields.append(nRow >= 0 && nRow < nTotal && nRow < vRows.size() ? vRows.at(nRow).value(MessageRow::Campo01 + n)
                                                                         : QString());
    return vFields;
}
