// The customer page emptied when the call panel is cleared after a call, and
// the manual integrations offered for a call.
#include "telephony/customer/TelephonyCustomerInfoPanel.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "login/agentday/IntegrationHooks.h"
#include "telephony/customer/TelephonyCustomerTexts.h"

#include <QToolButton>

namespace T = untTelephonyCustomerTexts;

void TelephonyCustomerInfoPanel::Clear()
{
    // No values: every field, its mask and the survey block go.
    ShowMainValues(QStringList(), false);
    BuildCustomFields({});
    for (QToolButton *type : vCallTypes)
        type->setChecked(false);
    sContactOfCall.clear();
    sLeadOfCall.clear();
    imgTelephonyCustomerInfoContact->setEnabled(false);
    imgTelephonyCustomerInfoContact->setToolTip(Tr(T::CALL_WITH_CONTACT));
    imgTelephonyCustomerInfoLead->setEnabled(false);
    imgTelephonyCustomerInfoLead->setToolTip(Tr(T::CALL_WITH_LEAD));
    imgTelephonyCustomerInfoIntegrator->setEnabled(false);
    SetEditable(false);
    SetButtons(false, false, false);
    ShowSubPage(false);
    // The call's page in the browser goes with the call.
    if (const auto &navigate = CurrentIntegrationHooks().BrowserNavigate)
        navigate(INTEGRATOR_TELEPHONY, QStringLiteral("about:blank"), -1);
}

void TelephonyCustomerInfoPanel::OfferIntegrator()
{
    imgTelephonyCustomerInfoIntegrator->setVisible(true);
    imgTelephonyCustomerInfoIntegrator->setEnabled(true);
}
