/*
 * Builds the web page addresses of the FAQ and the tickets from the master web server held in
 * MyLoginConf. Both functions read the address, port and protocol that NormaliseServers has
 * corrected, so they must run after it. Each stops early when its feature is off or has no code;
 * otherwise it stores the address and switches the feature off if the result is empty.
 */
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "login/login/LoginFlow.h"
#include "login/loading/LoginNormaliseSteps.h"
#include "login/login/LoginWebAddress.h"

namespace {

// The master web server as the servers' step left it.
QUrl MasterWebServer()
{
    return LoginWebAddress::WebServer(MyLoginConf.sMasterWebProtocol, MyLoginConf.sMasterWebAddr,
                                      MyLoginConf.nMasterWebPort);
}

// A page whose address cannot be built safely stays off rather than open
// another host.
void SwitchOffWithoutServer(bool &bFeature, const char *sFeature)
{
    // The address fields are not touched here; the callers have already stored the empty result.
    bFeature = false;
    LoginFlow::Log(LOG_LEVEL_WARNING, QStringLiteral("MyLoginConf.") + QLatin1StringView(sFeature) +
                                          QStringLiteral(" will be disabled, because the web server address is "
                                                         "not a valid host: ") +
                                          MyLoginConf.sMasterWebAddr);
}

// A page without the code of its configuration is switched off.
bool SwitchedOffWithoutCode(bool &bFeature, const char *sFeature, const char *sCodeName, int nCode)
{
    // Only a code of 1 or more counts: with the FAQ on and a code of 0, the switch goes off and
    // the log says that FaqCod is 0.
    if (nCode > 0)
        return false;
    bFeature = false;
    LoginNormalise::LogChange(QStringLiteral("MyLoginConf.") + QLatin1StringView(sFeature) +
                              QStringLiteral(" will be disabled, because ") + QLatin1StringView(sCodeName) +
                              QStringLiteral(" is ") + QString::number(nCode) + QStringLiteral("..."));
    return true;
}

} // namespace

namespace LoginNormalise {

void SetFaqAddress()
{
    TLoginConf &c = MyLoginConf;
    // The switch is tested first, so a feature that is already off causes no log line.
    if (!c.bWfaqAct || SwitchedOffWithoutCode(c.bWfaqAct, "bWfaqAct", "FaqCod", c.nWfaqCod))
        return;
    c.sWfaqURLNavigate = LoginWebAddress::Page(MasterWebServer(), QStringLiteral("/modules/kytagent/webfaq/"),
                                               {{QStringLiteral("conf"), QString::number(c.nWfaqCod)}});
    if (c.sWfaqURLNavigate.isEmpty())
        SwitchOffWithoutServer(c.bWfaqAct, "bWfaqAct");
}

void SetTicketAddresses()
{
    TLoginConf &c = MyLoginConf;
    if (!c.bTicketsAct || SwitchedOffWithoutCode(c.bTicketsAct, "bTicketsAct", "TicketCod", c.nTicketCod))
        return;
    // Built once, because the three addresses share the server.
    const QUrl server = MasterWebServer();
    const QString sEdit = QStringLiteral("/modules/kytagent/tickets/edit/");
    const QString sConf = QString::number(c.nTicketCod);
    // The customer comes last and is appended by the ticket form.
    const auto editPage = [&](const QString &sAction) {
        return LoginWebAddress::Page(server, sEdit,
                                     {{QStringLiteral("act"), sAction},
                                      {QStringLiteral("conf"), sConf},
                                      {QStringLiteral("agent"), c.sAgenteCod},
                                      {QStringLiteral("customer"), QString()}});
    };
    c.sTicketURLNavigateInsert = editPage(QStringLiteral("insert"));
    c.sTicketURLNavigateEdit = editPage(QStringLiteral("alter"));
    c.sTicketURLNavigateView = LoginWebAddress::Page(server, QStringLiteral("/modules/kytagent/tickets/view/"),
                                                     {{QStringLiteral("agent"), c.sAgenteCod}});
    // All three addresses are built on the same server value, so only the view address is tested.
    if (c.sTicketURLNavigateView.isEmpty())
        SwitchOffWithoutServer(c.bTicketsAct, "bTicketsAct");
}

} // namespace LoginNormalise
