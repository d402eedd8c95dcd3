/*
 * Builds the telephony tab once and connects it to the parts of the main window that must reach
 * it. The tab comes first, because the panel closers, the key hooks, the layout step, the two dial
 * functions and the module hooks all work on it. The functions left behind hold the tab through a
 * QPointer and test it on each call, so once the tab is destroyed they do nothing or answer false.
 */
#include "app/TelephonyTabWiring.h"

#include "core/util/ClickToCall.h"
#include "core/util/ListDial.h"
#include "login/agentday/ModuleHooks.h"
#include "platform/ui/controls/PageControl.h"
#include "telephony/tab/LeadChooser.h"
#include "telephony/tab/TelephonyCallPanels.h"
#include "telephony/tab/TelephonyClickToCall.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/tab/TelephonyWindowHooks.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "ui/shell/layout/ScrollBoxReset.h"
#include "ui/shell/layout/WindowLayout.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QPointer>

void WireTelephonyTab(TfrmPrincipal &window)
{
    if (CurrentTelephonyTab())
        return;
    // QPointer turns null by itself when the tab is deleted; the lambdas below each copy it, where
    // a plain pointer would dangle.
    QPointer<TelephonyTab> tab = InstallTelephonyTab(window);
    if (!tab)
        return;
    RegisterTelephonyPanelClosers(*window.panelClosers, *tab);
    if (window.Keys)
        FillTelephonyKeyHooks(window.Keys->Hooks, *tab, *window.panelClosers);
    window.windowLayout->SetPageLayout(QStringLiteral("tabTelephony"), [tab] {
        if (!tab)
            return;
        tab->LayOutClassificationPanel();
        ScrollBoxesToTop(*tab, QStringLiteral("pnlTelephonyCustomerInfoHistoryScroll"));
    });
    LeadChooser::Create(window, window.windowLayout);
    window.navigation->ShowLeadChooser = [](bool bShow) { LeadChooser::Show(bShow); };
    window.CloseDownHooks.CancelSelectLead = [] { LeadChooser::cmdTelephonyClick2CallDialLeadCancelClick(); };
    // Presses the telephony button only when another page, or none, is in front, so a dial from
    // the tab itself does not navigate again. It holds the window by reference, so the window must
    // outlive the dial functions that copy this.
    const auto openTelephony = [&window] {
        const QWidget *shown = window.pgcMain->currentWidget();
        if (!shown || shown->objectName() != QLatin1String("tabTelephony"))
            window.navigation->cmdTelephonyClick();
    };
    ClickToCall::SetDial([tab, openTelephony](const QString &sNumber) {
        return tab && DialClickToCall(*tab->CallPanels(), openTelephony, sNumber);
    });
    ListDial::SetDial([tab, openTelephony](const QString &sNumber, TMainModuleType_OPT tModule, bool bDial,
                                           const QString &sFeature) {
        return tab && DialFromList(*tab->CallPanels(), openTelephony, sNumber, tModule, bDial, sFeature);
    });
    // Starts from the hooks already set and changes three, so that the others go back unchanged;
    // an empty set would drop them.
    TModuleHooks hooks = CurrentModuleHooks();
    hooks.ShowTelephonyNumber = [tab](const QString &sNumber) {
        if (tab)
            tab->CallPanels()->ShowNumber(sNumber);
    };
    hooks.DialForRecord = [tab](const QString &sNumber, TMainModuleType_OPT tModule, const QString &sModuleGenericID,
                                const TCustomerInfoParams &customer) {
        return tab && DialForRecord(*tab->CallPanels(), sNumber, tModule, sModuleGenericID, customer);
    };
    // The customer comes as a function and is handed on uncalled.
    hooks.DialForAppointment = [tab](const QString &sNumber, TMainModuleType_OPT tModule,
                                     const QString &sModuleGenericID, const QString &sLeadPhoneID, int nQueueID,
                                     const std::function<TCustomerInfoParams()> &customer) {
        return tab && DialForRecord(*tab->CallPanels(), sNumber, tModule, sModuleGenericID, customer, sLeadPhoneID,
                                    nQueueID);
    };
    SetModuleHooks(std::move(hooks));
}
