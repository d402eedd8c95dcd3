// Reading server commands out of NOTIFY texts.

#include "telephony/commands/ServerCommandParser.h"
#include "telephony/commands/ServerCommandTable.h"

#include <gtest/gtest.h>

namespace {

// The From and To arguments are whole header lines, name included, so a case can vary their
// spelling or leave one out. The empty line before the body is what parts it from the headers.
QString Message(const QString &sFrom, const QString &sTo, const QString &sBody)
{
    return QStringLiteral("NOTIFY sip:1001@127.0.0.1 SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:5060\r\n") + sFrom +
           QStringLiteral("\r\n") + sTo + QStringLiteral("\r\nEvent: kyt-command\r\n\r\n") + sBody;
}

const QString From = QStringLiteral("From: \"Kyt\" <sip:kyt@127.0.0.1>;tag=1");
const QString To = QStringLiteral("To: <sip:1001@127.0.0.1>");
const QString Body = QStringLiteral("KytCmnd: AgentLog\r\nKytRequestID: 57\r\nKytDest: 1001\r\nKytVar: Message: Hi");

// The name becomes the test's suffix, so it has to be unique and made of letters and digits only,
// as GoogleTest demands.
struct AddressCase {
    const char *name;
    QString sFrom;
    QString sTo;
    bool bForMe;
};

class ServerCommandAddressTest : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(ServerCommandAddressTest, TakesOnlyThePlatformsMessagesToThisAgent)
{
    const AddressCase &c = GetParam();
    // The body is complete in each case, so the two address lines alone decide the result.
    EXPECT_EQ(ServerCommandParser::Parse(Message(c.sFrom, c.sTo, Body), QStringLiteral("1001")).IsForMe(), c.bForMe);
}

// The blanks in From count: one after the colon with one or none before the bracket passes, and so
// does none at all, but a blank only before the bracket does not. The host in To is not compared,
// as "1001@x" shows, while the agent's number must match whole: 10011 is refused for 1001.
INSTANTIATE_TEST_SUITE_P(
    Parser, ServerCommandAddressTest,
    ::testing::Values(
        AddressCase{"SpacedForm", From, To, true},
        AddressCase{"NoBlankBeforeBracket", QStringLiteral("From: \"Kyt\"<sip:kyt@127.0.0.1>"), To, true},
        AddressCase{"NoBlanks", QStringLiteral("From:\"Kyt\"<sip:kyt@127.0.0.1>"), To, true},
        AddressCase{"AnyLetterCase", QStringLiteral("FROM: \"kYT\" <SIP:kyt@127.0.0.1>"), QStringLiteral("to: <SIP:1001@x>"), true},
        AddressCase{"NoBlankAfterColonButBeforeBracket", QStringLiteral("From:\"Kyt\" <sip:kyt@127.0.0.1>"), To, false},
        AddressCase{"TwoBlanks", QStringLiteral("From: \"Kyt\"  <sip:kyt@127.0.0.1>"), To, false},
        AddressCase{"UnquotedName", QStringLiteral("From: Kyt <sip:kyt@127.0.0.1>"), To, false},
        AddressCase{"OtherName", QStringLiteral("From: \"Kyt2\" <sip:kyt@127.0.0.1>"), To, false},
        AddressCase{"AnotherAgent", From, QStringLiteral("To: <sip:1002@127.0.0.1>"), false},
        AddressCase{"AgentPrefixOfAnother", From, QStringLiteral("To: <sip:10011@127.0.0.1>"), false},
        AddressCase{"NoTo", From, QStringLiteral("Contact: <sip:1001@127.0.0.1>"), false}),
    [](const auto &test) { return std::string(test.param.name); });

TEST(ServerCommandParser, ReadsCommandRequestDestinationAndVariables)
{
    // The command stands between extra blanks, which must be trimmed, and KytDest names 5511
    // rather than the agent: whether the message is for this agent depends on To, not on KytDest.
    const TServerCommandMessage msg = ServerCommandParser::Parse(
        Message(From, To, QStringLiteral("KytCmnd:  QueueInfo \r\nKytRequestID: 57\r\nKytDest: 5511\r\n"
                                         "KytVar: Waiting: 3\r\nKytVar: Message: Hello: more text\r\nKytVar: Message\r\n"
                                         "KytVar: Abandoned: x")),
        QStringLiteral("1001"));
    ASSERT_TRUE(msg.IsForMe());
    EXPECT_EQ(msg.sCommand, "QueueInfo");
    EXPECT_EQ(msg.sRequestID, "57");
    EXPECT_EQ(msg.sDest, "5511");
    // A value ends at the next colon; a line without a value keeps its place.
    EXPECT_EQ(msg.VariableText(), "#Waiting#3#Message#Hello#Message##Abandoned#x");
    // The one line with a name and no value is counted here, yet still gives "#Message#" with
    // nothing after it, so the names and values behind it stay paired.
    EXPECT_EQ(msg.nMalformedVariables, 1);
}

TEST(ServerCommandParser, MissingPiecesTakeTheirDefaults)
{
    const TServerCommandMessage noCommand =
        ServerCommandParser::Parse(Message(From, To, QStringLiteral("KytRequestID: 5\r\nKytDest: 1")), "1001");
    // From and To both match here; the missing command alone makes the message not for this agent.
    EXPECT_FALSE(noCommand.IsForMe());

    // Without a request id the id is "0" and the variables are not handed on.
    const TServerCommandMessage noRequest = ServerCommandParser::Parse(
        Message(From, To, QStringLiteral("KytCmnd: AgentLog\r\nKytDest: 1\r\nKytVar: Message: Hi")), "1001");
    EXPECT_TRUE(noRequest.IsForMe());
    EXPECT_EQ(noRequest.sRequestID, "0");
    EXPECT_EQ(noRequest.VariableText(), "");

    // A missing destination also holds the variables back, though the request id is present and
    // the line is well formed.
    const TServerCommandMessage noDest = ServerCommandParser::Parse(
        Message(From, To, QStringLiteral("KytCmnd: AgentLog\r\nKytRequestID: 9\r\nKytVar: Message: Hi")), "1001");
    EXPECT_EQ(noDest.sDest, "");
    EXPECT_EQ(noDest.VariableText(), "");

    const TServerCommandMessage onlyNames = ServerCommandParser::Parse(
        Message(From, To, QStringLiteral("KytCmnd: AgentLog\r\nKytRequestID: 9\r\nKytDest: 1\r\nKytVar: Message")), "1001");
    // A name without a value keeps its place only beside variables that have one; alone it does
    // not count as having variables, and the text stays empty.
    EXPECT_FALSE(onlyNames.bHasVariables);
    EXPECT_EQ(onlyNames.VariableText(), "");
}

TEST(ServerCommandParser, KeepsAtMostAHundredVariables)
{
    QString sBody = QStringLiteral("KytCmnd: AgentLog\r\nKytRequestID: 9\r\nKytDest: 1");
    // V0 to V104 make 105 variables: a hundred are kept and the other five are only counted, so
    // the surplus can be told from a message that fits.
    for (int n = 0; n < 105; ++n)
        sBody += QStringLiteral("\r\nKytVar: V%1: %1").arg(n);
    const TServerCommandMessage msg = ServerCommandParser::Parse(Message(From, To, sBody), "1001");
    EXPECT_EQ(msg.vVariables.size(), 100u);
    EXPECT_EQ(msg.nExtraVariables, 5);
}

TEST(ServerCommandTable, FindsCommandsWithoutRegardToCaseAndNothingElse)
{
    // Asserted rather than expected, because the next line reads through the pointer.
    ASSERT_NE(ServerCommandTable::Find("agentlog"), nullptr);
    EXPECT_STREQ(ServerCommandTable::Find("AGENTLOG")->sStarter, "ExecutaAgentLog");
    EXPECT_STREQ(ServerCommandTable::Find("pci_server")->sStarter, "ExecutaURAPCI");
    // The whole name must match; beginning with a known command is not enough.
    EXPECT_EQ(ServerCommandTable::Find("AgentLog2"), nullptr);
    EXPECT_EQ(ServerCommandTable::Find(""), nullptr);
}

}
