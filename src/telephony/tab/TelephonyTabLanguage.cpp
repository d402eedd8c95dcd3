#include "telephony/tab/TelephonyTab.h"

#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "telephony/calls/SipStateLook.h"
#include "telephony/customer/TelephonyCustomerHistoryPanel.h"
#include "telephony/tab/TelephonyActionBar.h"
#include "telephony/tab/TelephonyCallInfoPanel.h"
#include "telephony/tab/TelephonyTabDress.h"
#include "telephony/tab/TelephonyTabTextRows.h"
#include "telephony/calls/ValidateTelephony.h"
#include "ui/texts/WindowTextApplier.h"

void TelephonyTab::SetWindowLanguage()
{
    using namespace TelephonyTabDress;
    // The search lists lose the items of the last login before their fixed items are set again.
    ClearSearchLists(*this);
    WindowTextApplier::Apply(*this, TelephonyTabTextRows(), nLanguage);

    const QWidget *goBack = window()->findChild<QWidget *>(QStringLiteral("pnlMainHistoryGoBack"));
    pnlTelephonyActions->SetWindowLanguage(goBack ? goBack->width() : 0, window()->width());
    if (ValidateTelephony)
        ValidateTelephony->UpdateLastCalls(QString(), true);
    PlaceDropDownPanels(*this, *pnlTelephonyActions);
    LayOutTransferPanels(*this, MyLoginConf);

    pnlTelephonyCallRinging->hide();
    pnlTelephonyCallInfo->SetWindowLanguage(MyLoginConf.bFoneExibirClientesEspera);
    TelephonyTabDress::LayOutClassificationPanel(*this, MyLoginConf);
    BuildLeadPhoneRows(*this);
    LayOutCustomerArea(*this);
    LayOutCustomerForm(*this);
    SpaceTabLabels(*this, {"lblTelephonyCustomerInfoMain", "lblTelephonyCustomerInfoCustom"});
    SpaceTabLabels(*this, {"lblTelephonyCustomerInfoHistoryViewTimeline", "lblTelephonyCustomerInfoHistoryViewCall",
                           "lblTelephonyCustomerInfoHistoryViewChat", "lblTelephonyCustomerInfoHistoryViewOfflineMessage"});
    ResetCustomerForm(*this, MyLoginConf);
    Reset360View(*this);
    // The last call's grids, timeline and data go with the last agent, and so
    // do the search rows that agent added.
    if (TelephonyCustomerHistoryPanel *history = CurrentCustomerHistoryPanel()) {
        history->ClearLists(MyAppControl.MyTelephonyInfo.MyGenericCustomerHistory);
        history->ResetSearch();
        history->ShowFoldedOnTimeline();
        history->AlignSearchColumns();
    }
    if (ValidateTelephony)
        ValidateTelephony->ClearCustomerHistoryCall();
    BuildBrowserBlock(*this, MyAppInfo.bHasEdgeBrowser);

    // The line's state in the new language; only a change of state records it.
    const TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    ShowState(SipStateLook(tel, MyLoginConf.bFoneAct, SipStateParams(tel).sParam2));
}
