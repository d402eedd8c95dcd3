// The lead icon of the call's customer page: a double click opens the call's
// lead in the leads module, through the hooks the start-up fills.

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "login/agentday/ModuleHooks.h"
#include "telephony/customer/TelephonyCustomerInfoPanel.h"
#include "telephony/customer/TelephonyCustomerTexts.h"

namespace {

constexpr int nLeadOpenWarningSeconds = 5;
const QString sLeadOpenHandler = QStringLiteral("imgTelephonyCustomerInfoLeadDblClick");

// The call's lead as the look-up found it, held by the telephony.
TOpenGenericLead MyTelephonyOpenLead;

void WarnLeadOpen(const TTextTriple &message)
{
    WriteLog(QStringLiteral("TfrmPrincipal.") + sLeadOpenHandler, LOG_TYPE_APP, LOG_LEVEL_WARNING, Tr(message));
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(message), nLeadOpenWarningSeconds);
}

} // namespace

void TelephonyCustomerInfoPanel::imgTelephonyCustomerInfoLeadDblClick()
{
    guarded(QStringLiteral("TfrmPrincipal.") + sLeadOpenHandler, LOG_TYPE_APP, duringProcess(sLeadOpenHandler), false, [this] {
        namespace T = untTelephonyCustomerTexts;
        // The id the screen pop stored, never text taken back from the hint.
        bool bNumber = false;
        if (sLeadOfCall.isEmpty() || sLeadOfCall.toLongLong(&bNumber) <= 0 || !bNumber) {
            WarnLeadOpen(T::MSG_6074);
            return false;
        }
        const TModuleHooks &hooks = CurrentModuleHooks();
        if (!hooks.GetGenericLead || !hooks.OpenLeadView) {
            WriteLog(QStringLiteral("TfrmPrincipal.") + sLeadOpenHandler, LOG_TYPE_APP, LOG_LEVEL_NOTICE,
                     QStringLiteral("The leads module is not part of this build."));
            return false;
        }
        if (!hooks.GetGenericLead(MyTelephonyOpenLead, sLeadOfCall)) {
            WarnLeadOpen(T::MSG_6075);
            return false;
        }
        return hooks.OpenLeadView(MyTelephonyOpenLead);
    });
}
