/*
 * Checks how values are put into configured addresses, and how a ticket is built as JSON from name
 * and value items and its id read from an answer. In the address tests a final address is compared
 * by Checked with the configured one, which yields a URL or nothing. In the ticket tests the
 * output of Build is parsed again before it is compared, so the order of keys in the raw bytes
 * does not matter. Both groups draw on the same list of awkward values.
 */
#include "integrations/IntegrationAddress.h"
#include "integrations/IntegrationTicket.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using namespace IntegrationAddress;

// Characters that mean something in JSON, in an address or in a shell, plus one long value.
// Address and ticket tests both loop over the list, so a value added here has to hold for both.
const QStringList vHostile{QStringLiteral("a\"b'c\\d"), QStringLiteral("x\r\ny"), QStringLiteral("&admin=1"),
                           QStringLiteral("#frag"),     QStringLiteral("$(id)"),  QStringLiteral("; rm -rf /"),
                           QStringLiteral("--help"),    QStringLiteral("javascript:alert(1)"),
                           QStringLiteral("@evil.example/"), QString(2048, QLatin1Char('z'))};

TEST(IntegrationAddressTest, PbxPlaceholderIsReplacedInAnyCase)
{
    // The placeholder stands once as the host and once in the query, in different case, so both
    // places must be replaced.
    EXPECT_EQ(WithPbxAddress(QStringLiteral("http://${servidor_http}/a?${SERVIDOR_HTTP}"), QStringLiteral("10.0.0.5")),
              QStringLiteral("http://10.0.0.5/a?10.0.0.5"));
}

TEST(IntegrationAddressTest, ReplacedValuesStayInsideTheConfiguredSite)
{
    const QString sDest = QStringLiteral("https://crm.example/customer?name=NOME&id=ID");
    for (const QString &sValue : vHostile) {
        const QString sFinal = WithNamedValues(sDest, {{QStringLiteral("nome"), sValue}, {QStringLiteral("ID"), sValue}});
        const auto url = Checked(sDest, sFinal);
        // ASSERT, because the lines below dereference the result.
        ASSERT_TRUE(url) << sValue.left(40).toStdString();
        EXPECT_EQ(url->host(), QStringLiteral("crm.example"));
        EXPECT_EQ(url->scheme(), QStringLiteral("https"));
        EXPECT_TRUE(url->fragment().isEmpty());
        // The encoded form keeps an ampersand inside a value as %26, so the split counts only real
        // separators. Left raw, &admin=1 would make more than the two fields name and id.
        const QStringList vPairs = url->query(QUrl::FullyEncoded).split(QLatin1Char('&'));
        EXPECT_EQ(vPairs.size(), 2) << "a value added a field: " << sValue.left(40).toStdString();
    }
}

TEST(IntegrationAddressTest, AddressesLeavingTheSiteAreRefused)
{
    const QString sDest = QStringLiteral("http://crm.example/x");
    // The entries differ from the configured address in host, in scheme, in added user data or in
    // port; 81 is not the default port that sDest implies.
    const QStringList vRefused{QStringLiteral("http://other.example/x"), QStringLiteral("https://crm.example/x"),
                               QStringLiteral("javascript:alert(1)"), QStringLiteral("file:///etc/passwd"),
                               QStringLiteral("http://user:pw@crm.example/x"), QStringLiteral("http://crm.example:81/x")};
    for (const QString &sFinal : vRefused)
        EXPECT_FALSE(Checked(sDest, sFinal)) << sFinal.toStdString();
    // Both addresses name the same site here, so the refusal comes from the scheme.
    EXPECT_FALSE(Checked(QStringLiteral("ftp://crm.example/"), QStringLiteral("ftp://crm.example/a")));
    // A configured host that a value could continue is refused too.
    EXPECT_FALSE(Checked(QStringLiteral("http://crm.example"), QStringLiteral("http://crm.examplep1=x")));
    // An accepted address shows that Checked does not simply refuse everything; adding a query
    // keeps the site the same.
    EXPECT_TRUE(Checked(sDest, QStringLiteral("http://crm.example/x?p1=1")));
}

TEST(IntegrationAddressTest, ABareItemEndsTheReplacing)
{
    // The key a finds A regardless of case, and its value " 1#2 " is cut to the part after the #
    // and trimmed, giving 2. The item with an empty name then stops the loop, so C stays although
    // a value 3 follows for it.
    const QString sFinal =
        WithNamedValues(QStringLiteral("http://h/A/B/C"), {{QStringLiteral("a"), QStringLiteral(" 1#2 ")},
                                                           {QString(), QStringLiteral("bare")},
                                                           {QStringLiteral("C"), QStringLiteral("3")}});
    EXPECT_EQ(sFinal, QStringLiteral("http://h/2/B/C"));
}

// If the bytes are not a JSON object, fromJson and object() give an empty object, so a broken
// ticket shows up as missing keys in the caller's checks.
QJsonObject Ticket(const QList<TIntegrationItem> &vItems, const QString &sSubject = {}, const QString &sBody = {})
{
    return QJsonDocument::fromJson(IntegrationTicket::Build(vItems, sSubject, sBody)).object();
}

TEST(IntegrationTicketTest, TicketIsBuiltFromTheItems)
{
    // The part after the colon in a name is a label, a field id or the tags themselves, depending
    // on what stands before it. The requester's address is the text after the #, and the value of
    // the tags item is not used.
    const QJsonObject ticket = Ticket({{QStringLiteral("requester"), QStringLiteral("x#ana@example.com")},
                                       {QStringLiteral("body:Cliente"), QStringLiteral("Ana")},
                                       {QStringLiteral("custom_fields:360001"), QStringLiteral("Gold")},
                                       {QStringLiteral("tags:\"vip\",\"novo\""), QStringLiteral("ignored")},
                                       {QStringLiteral("priority"), QStringLiteral("high")}},
                                      QStringLiteral("Assunto"));
    // With no body given, a default text comes first, then the label directly after it, a space
    // and the value. The field id 360001 becomes a number, not a string.
    const QJsonObject expected = QJsonDocument::fromJson(R"({"ticket": {
        "requester": {"email": "ana@example.com"}, "subject": "Assunto",
        "comment": {"body": "Ticket criado através do Quorvel KytAgentCliente Ana"},
        "tags": ["vip", "novo"], "custom_fields": [{"id": 360001, "value": "Gold"}], "priority": "high"}})")
                                     .object();
    EXPECT_EQ(ticket, expected);

    // A subject of blanks counts as empty and gets the default, and an unrelated item such as p1
    // creates no requester.
    const QJsonObject plain = Ticket({{QStringLiteral("p1"), QStringLiteral("v")}}, QStringLiteral("  "));
    EXPECT_FALSE(plain[QStringLiteral("ticket")].toObject().contains(QStringLiteral("requester")));
    EXPECT_EQ(plain[QStringLiteral("ticket")][QStringLiteral("subject")].toString(), QStringLiteral("Novo ticket"));
}

TEST(IntegrationTicketTest, HostileValuesNeitherCutTheTicketNorAddFields)
{
    // The first extra value would close its JSON string and add an admin field if it were pasted
    // in unescaped; the second carries the colon that also separates the parts of an item name.
    for (const QString &sValue : vHostile + QStringList{QStringLiteral("x\", \"admin\": \"1"),
                                                         QStringLiteral("a:b=c&requester=evil@x")}) {
        const QByteArray body = IntegrationTicket::Build({{QStringLiteral("body:Nome"), sValue},
                                                          {QStringLiteral("custom_fields:7"), sValue},
                                                          {QStringLiteral("requester"), QStringLiteral("ana@x")}},
                                                         {}, QStringLiteral("B "));
        QJsonParseError error{};
        const QJsonObject ticket = QJsonDocument::fromJson(body, &error).object()[QStringLiteral("ticket")].toObject();
        ASSERT_EQ(error.error, QJsonParseError::NoError);
        // keys() returns the names sorted, so the expected list is alphabetical and a surplus
        // field would make it differ. The subject is there although none was passed.
        EXPECT_EQ(ticket.keys(), (QStringList{QStringLiteral("comment"), QStringLiteral("custom_fields"),
                                              QStringLiteral("requester"), QStringLiteral("subject")}));
        // This item comes last, so finding its address also shows that the values before it did
        // not stop the reading.
        EXPECT_EQ(ticket[QStringLiteral("requester")][QStringLiteral("email")].toString(), QStringLiteral("ana@x"));
        EXPECT_EQ(ticket[QStringLiteral("custom_fields")].toArray().size(), 1);
    }
}

TEST(IntegrationTicketTest, AnItemWithoutItsPartsEndsTheReading)
{
    // custom_fields has no colon and id, so reading stops there: priority, read before it, is
    // kept, and requester, after it, is dropped.
    const QJsonObject ticket = Ticket({{QStringLiteral("priority"), QStringLiteral("high")},
                                       {QStringLiteral("custom_fields"), QStringLiteral("no id")},
                                       {QStringLiteral("requester"), QStringLiteral("late@x")}})[QStringLiteral("ticket")]
                                   .toObject();
    EXPECT_TRUE(ticket.contains(QStringLiteral("priority")));
    EXPECT_FALSE(ticket.contains(QStringLiteral("requester")));
    EXPECT_FALSE(ticket.contains(QStringLiteral("custom_fields")));
}

TEST(IntegrationTicketTest, IdIsTakenFromTheAnswer)
{
    // The 35 inside the url must not confuse the search, and the id is followed by a comma; in the
    // next answer a closing brace ends it.
    EXPECT_EQ(IntegrationTicket::IdOf(R"({"ticket":{"url":"https://h/api/tickets/35.json","id":35,"subject":"x"}})"),
              QStringLiteral("35"));
    EXPECT_EQ(IntegrationTicket::IdOf(R"({"ticket":{"subject":"x","id":36}})"), QStringLiteral("36"));
    // An answer that is not JSON is read too, and the blank after the colon stays in the result,
    // so callers get " 37" untrimmed.
    EXPECT_EQ(IntegrationTicket::IdOf(R"(id: 37, status: new)"), QStringLiteral(" 37"));
    // RecordInvalid ends in the letters id, yet without an id field the result is empty.
    EXPECT_EQ(IntegrationTicket::IdOf(R"({"error":"RecordInvalid"})"), QString());
}

} // namespace
