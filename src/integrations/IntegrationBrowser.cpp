// The modules' embedded browsers as the integrations and the module views point them.
#include "integrations/ValidateIntegrator.h"

#include "core/log/Logger.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "login/agentday/IntegrationHooks.h"
#include "platform/ui/EmbeddedBrowser.h"
#include "platform/ui/PageControl.h"
#include "ui/shell/navigation/BrowserDetach.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

const QString sBlank = QStringLiteral("about:blank");
const QString sSender = QStringLiteral("TValidate.BrowserNavigate");

template <typename W = QWidget>
W *Named(const char *sName)
{
    return frmPrincipal ? frmPrincipal->findChild<W *>(QString::fromLatin1(sName)) : nullptr;
}

void TelephonyBrowserNavigate(const QString &sURL)
{
    auto *address = Named<QLineEdit>("txtTelephonyCustomerInfoBrowser");
    auto *panel = Named("pnlTelephonyCustomerInfoMainBrowser");
    if (!address || !panel) {
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("The telephony page has no browser."));
        return;
    }
    address->setText(sURL);
    TfrmExtendedBrowser &detached = frmExtendedBrowser();
    if (sURL == sBlank) {
        if (detached.HeldBrowserOf(panel))
            detached.imgBrowserRestoreClick();
        if (auto *browser = panel->findChild<EmbeddedBrowser *>())
            browser->Navigate(sBlank);
        panel->hide();
        return;
    }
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
    EmbeddedBrowser *browser = detached.HeldBrowserOf(panel);
    if (!browser)
        browser = panel->findChild<EmbeddedBrowser *>();
    if (browser)
        browser->Navigate(sURL);
}

} // namespace

void TValidateIntegrator::BrowserNavigate(TIntegrator_OPT tThreadType, const QString &sURL, int nGenericPos01)
{
    const TIntegrationHooks &hooks = CurrentIntegrationHooks();
    switch (tThreadType) {
    case INTEGRATOR_TELEPHONY:
        if (MyLoginConf.bFoneAct)
            TelephonyBrowserNavigate(sURL);
        return;
    case INTEGRATOR_CHAT_MESSAGE:
        if (!MyLoginConf.bChatAct)
            return;
        if (hooks.ChatBrowserNavigate)
            hooks.ChatBrowserNavigate(nGenericPos01, sURL);
        else
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
                     QStringLiteral("The chat browser is not part of this build."));
        return;
    case INTEGRATOR_OFFLINEMESSAGE:
        if (!MyLoginConf.bMensageriaAct)
            return;
        if (hooks.OfflineMessageBrowserNavigate)
            hooks.OfflineMessageBrowserNavigate(sURL);
        else
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
                     QStringLiteral("The offline-message browser is not part of this build."));
        return;
    case INTEGRATOR_CLASSIFICATION:
        return;
    }
}
