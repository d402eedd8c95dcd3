// The modules' embedded browsers as the integrations and the module views point them.
#include "integrations/ValidateIntegrator.h"

#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "login/agentday/IntegrationHooks.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/BrowserDetach.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

const QString sBlank = QStringLiteral("about:blank");

// Looks the widget up by object name under the main window. The result is null before that window
// exists, or when no child has both the name and the type, so callers test it.
template <typename W = QWidget>
W *Named(const char *sName)
{
    return frmPrincipal ? frmPrincipal->findChild<W *>(QString::fromLatin1(sName)) : nullptr;
}

// A blank address clears and hides the panel; any other brings the telephony page to the front and
// loads there. False means that a widget was not found or that the browser refused the address.
bool TelephonyBrowserNavigate(const QString &sURL)
{
    auto *address = Named<QLineEdit>("txtTelephonyCustomerInfoBrowser");
    auto *panel = Named("pnlTelephonyCustomerInfoMainBrowser");
    if (!address || !panel)
        return false;
    address->setText(sURL);
    TfrmExtendedBrowser &detached = frmExtendedBrowser();
    // A detached browser is restored first, before the panel is searched for it and hidden.
    if (sURL == sBlank) {
        if (detached.HeldBrowserOf(panel))
            detached.imgBrowserRestoreClick();
        if (auto *browser = panel->findChild<EmbeddedBrowser *>())
            browser->Navigate(sBlank);
        panel->hide();
        return true;
    }
    // The click is made only when another tab is on view, so an agent already on the telephony
    // page is not sent through its click handler again.
    if (frmPrincipal->pgcMain && frmPrincipal->navigation &&
        (!frmPrincipal->pgcMain->currentWidget() ||
         frmPrincipal->pgcMain->currentWidget()->objectName() != QLatin1StringView("tabTelephony")))
        frmPrincipal->navigation->cmdTelephonyClick();
    auto *pages = Named<QStackedWidget>("pgcTelephonyCallInfo");
    if (pages && (!pages->currentWidget() ||
                  pages->currentWidget()->objectName() != QLatin1StringView("tabTelephonyCustomerInfoBrowser")))
        if (auto *page = Named<QAbstractButton>("imgTelephonyCustomerInfoBrowser"))
            page->click();
    panel->show();
    // A browser held by the detached window takes precedence; the panel is searched only when
    // there is none.
    EmbeddedBrowser *browser = detached.HeldBrowserOf(panel);
    if (!browser)
        browser = panel->findChild<EmbeddedBrowser *>();
    return browser && browser->Navigate(sURL);
}

} // namespace

bool TValidateIntegrator::BrowserNavigate(TIntegrator_OPT tThreadType, const QString &sURL, int nGenericPos01)
{
    // A module switched off shows nothing, as its configuration asks.
    const TIntegrationHooks &hooks = CurrentIntegrationHooks();
    switch (tThreadType) {
    case INTEGRATOR_TELEPHONY:
        // True means there is nothing to report as a failure: a switched-off module gives true
        // without navigating, while a chat that is switched on but has no hook gives false.
        return !MyLoginConf.bFoneAct || TelephonyBrowserNavigate(sURL);
    case INTEGRATOR_CHAT_MESSAGE:
        return !MyLoginConf.bChatAct || (hooks.ChatBrowserNavigate && hooks.ChatBrowserNavigate(nGenericPos01, sURL));
    case INTEGRATOR_OFFLINEMESSAGE:
        return !MyLoginConf.bMensageriaAct ||
               (hooks.OfflineMessageBrowserNavigate && hooks.OfflineMessageBrowserNavigate(sURL));
    // Nothing is navigated for a classification, and that is no failure.
    case INTEGRATOR_CLASSIFICATION:
        return true;
    }
    return true;
}
