/*
 * Checks how the addresses of the FAQ and ticket pages are put together from the master web
 * server's protocol, address and port, the page codes and the agent's code. A case fills the
 * global MyLoginConf, calls Normalise and reads the addresses and both switches back from the same
 * record. A further case in the same test therefore starts with Reset, and calls TurnOnPages after
 * it.
 */
#include "NormaliseFixture.h"

#include "core/records/Variables.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

using LoginWebAddressTest = NormaliseFixture;

// The two pages get different codes, 7 and 12, so an address built with the other page's code is
// noticed.
void TurnOnPages()
{
    MyLoginConf.bWfaqAct = MyLoginConf.bTicketsAct = true;
    MyLoginConf.nWfaqCod = 7;
    MyLoginConf.nTicketCod = 12;
}

TEST_F(LoginWebAddressTest, FaqAndTicketPagesLieOnTheMasterWebServer)
{
    TurnOnPages();
    Normalise();
    EXPECT_EQ(MyLoginConf.sWfaqURLNavigate, QStringLiteral("https://web.example.com:443/modules/kytagent/webfaq/?conf=7"));
    // Insert and edit differ only in act, and both end with an empty customer value. The view
    // address carries the agent alone.
    EXPECT_EQ(MyLoginConf.sTicketURLNavigateInsert,
              QStringLiteral("https://web.example.com:443/modules/kytagent/tickets/edit/?act=insert&conf=12&agent=2&customer="));
    EXPECT_EQ(MyLoginConf.sTicketURLNavigateEdit,
              QStringLiteral("https://web.example.com:443/modules/kytagent/tickets/edit/?act=alter&conf=12&agent=2&customer="));
    EXPECT_EQ(MyLoginConf.sTicketURLNavigateView,
              QStringLiteral("https://web.example.com:443/modules/kytagent/tickets/view/?agent=2"));
    EXPECT_TRUE(MyLoginConf.bWfaqAct && MyLoginConf.bTicketsAct);

    // The server's values as the earlier rows left them: a blank address is the SIP proxy, a bad protocol HTTPS.
    Reset();
    TurnOnPages();
    MyLoginConf.sMasterWebAddr.clear();
    MyLoginConf.sMasterWebProtocol = QStringLiteral("file");
    MyLoginConf.nMasterWebPort = 0;
    Normalise();
    // Port 0 is not kept either: 51380 takes its place.
    EXPECT_EQ(MyLoginConf.sWfaqURLNavigate, QStringLiteral("https://10.0.0.1:51380/modules/kytagent/webfaq/?conf=7"));
}

// An agent code an attacker could have stored stays one query value: the
// host, the path and the query keys stay as built.
TEST_F(LoginWebAddressTest, HostileAgentCodesStayInsideTheirQueryValue)
{
    // Each code holds something that has a meaning in an address: & starts a new key, # a
    // fragment, @ ends a user name, + can be read as a blank and %26 as &.
    const QStringList vCodes{"2&conf=99",     "2#admin",         "2?act=delete", "/../../admin", "2 3",
                             "@evil.example", "x@evil.example/", "2+3%26",       "2\r\nHost: evil", "é"};
    for (const QString &sCode : vCodes) {
        Reset();
        TurnOnPages();
        MyLoginConf.sAgenteCod = sCode;
        Normalise();
        for (const QString &sAddress : {MyLoginConf.sTicketURLNavigateInsert, MyLoginConf.sTicketURLNavigateView}) {
            // Strict mode turns down characters that do not belong in an address, where the
            // tolerant mode would mend them and hide a missing encoding.
            const QUrl url(sAddress, QUrl::StrictMode);
            ASSERT_TRUE(url.isValid()) << sAddress.toStdString();
            EXPECT_EQ(url.host(), QStringLiteral("web.example.com")) << sAddress.toStdString();
            EXPECT_TRUE(url.userInfo().isEmpty()) << sAddress.toStdString();
            EXPECT_TRUE(url.fragment().isEmpty() && !url.hasFragment()) << sAddress.toStdString();
            EXPECT_TRUE(url.path().startsWith(QStringLiteral("/modules/kytagent/tickets/"))) << sAddress.toStdString();
            const QUrlQuery query(url);
            // Decoding must give the code back sign for sign: "2+3%26" may not come back as
            // "2+3&".
            EXPECT_EQ(query.queryItemValue(QStringLiteral("agent"), QUrl::FullyDecoded), sCode) << sAddress.toStdString();
            const qsizetype nKeys = query.queryItems().size();
            // The view address has the key agent; the insert address has act, conf, agent and
            // customer. A further key would mean that the code had broken out of its value.
            EXPECT_EQ(nKeys, sAddress == MyLoginConf.sTicketURLNavigateView ? 1 : 4) << sAddress.toStdString();
        }
        EXPECT_TRUE(MyLoginConf.sTicketURLNavigateInsert.endsWith(QStringLiteral("&customer=")));
    }
}

// A web server address that is not a bare host would put the pages on
// another host or path: the pages stay off instead.
TEST_F(LoginWebAddressTest, WebServerAddressThatIsNotABareHostSwitchesThePagesOff)
{
    // Port and protocol have fields of their own, so an address that brings either along is
    // refused like one with a user name, a path, a query or a blank inside.
    const QStringList vAddresses{"evil.example@web.example.com", "web.example.com/../admin", "web.example.com?x=1",
                                 "web.example.com#x",            "web example.com",          "web.example.com&conf=1",
                                 "user:pw@web.example.com",      "web.example.com:81",       "http://evil.example"};
    for (const QString &sAddress : vAddresses) {
        Reset();
        TurnOnPages();
        MyLoginConf.sMasterWebAddr = sAddress;
        Normalise();
        EXPECT_FALSE(MyLoginConf.bWfaqAct) << sAddress.toStdString();
        EXPECT_FALSE(MyLoginConf.bTicketsAct) << sAddress.toStdString();
        // The addresses stay empty as well, so code that looks at them without the switches finds
        // nothing to open.
        EXPECT_TRUE(MyLoginConf.sWfaqURLNavigate.isEmpty()) << MyLoginConf.sWfaqURLNavigate.toStdString();
        EXPECT_TRUE(MyLoginConf.sTicketURLNavigateView.isEmpty()) << MyLoginConf.sTicketURLNavigateView.toStdString();
        EXPECT_TRUE(Logged(QStringLiteral("MyLoginConf.bTicketsAct will be disabled, because the web server address "
                                          "is not a valid host: ") +
                           sAddress));
    }
    // Host names, IPv4 and IPv6 addresses, blanks around them, are hosts.
    for (const QString &sAddress : {QStringLiteral(" intranet-web_1.local "), QStringLiteral("::1"),
                                    QStringLiteral("192.168.0.10")}) {
        Reset();
        TurnOnPages();
        MyLoginConf.sMasterWebAddr = sAddress;
        Normalise();
        EXPECT_TRUE(MyLoginConf.bWfaqAct) << sAddress.toStdString();
        // QUrl gives an IPv6 host back without its brackets, so "::1" can be compared as it was
        // configured, and the blanks around a name must be gone.
        EXPECT_EQ(QUrl(MyLoginConf.sWfaqURLNavigate).host(), sAddress.trimmed()) << sAddress.toStdString();
    }
}

} // namespace
