// The contact icon of the call's customer page: a double click opens the
// call's contact in the contacts module, through the hooks the start-up fills.

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "login/agentday/ModuleHooks.h"
#include "telephony/customer/TelephonyCustomerInfoPanel.h"
#include "telephony/customer/TelephonyCustomerTexts.h"

namespace {

constexpr int nWarningSeconds = 5;
const QString sHandler = QStringLiteral("imgTelephonyCustomerInfoContactDblClick");

// The call's contact as the look-up found it, held by the telephony.
TOpenGenericContact MyTelephonyOpenContact;

void WarnContactOpen(const TTextTriple &message)
{
    WriteLog(QStringLiteral("TfrmPrincipal.") + sHandler, LOG_TYPE_APP, LOG_LEVEL_WARNING, Tr(message));
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(message), nWarningSeconds);
}

} // namespace

void TelephonyCustomerInfoPanel::imgTelephonyCustomerInfoContactDblClick()
{
    guarded(QStringLiteral("TfrmPrincipal.") + sHandler, LOG_TYPE_APP, duringProcess(sHandler), false, [this] {
        namespace T = untTelephonyCustomerTexts;
        // The id the screen pop stored, never text taken back from the hint.
        bool bNumber = false;
        if (sContactOfCall.isEmpty() || sContactOfCall.toLongLong(&bNumber) <= 0 || !bNumber) {
            WarnContactOpen(T::MSG_6048);
            return false;
        }
        const TModuleHooks &hooks = CurrentModuleHooks();
        if (!hooks.GetGenericContact || !hooks.OpenContactView) {
            WriteLog(QStringLiteral("TfrmPrincipal.") + sHandler, LOG_TYPE_APP, LOG_LEVEL_NOTICE,
                     QStringLiteral("The contacts module is not part of this build."));
            return false;
        }
        if (!hooks.GetGenericContact(MyTelephonyOpenContact, sContactOfCall)) {
            WarnContactOpen(T::MSG_6047);
            return false;
        }
        return hooks.OpenContactView(MyTelephonyOpenContact);
    });
}
