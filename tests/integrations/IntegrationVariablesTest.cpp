/*
 * Checks how slots and variable values become the plain text, the encoded text and the item list
 * of one integration, and which records supply the values. BuildIntegrationCall takes a group from
 * MakeGroup, the index of an integration and a map from variable name to value, so the first two
 * tests need no global state. The last test changes the global telephony record, so it saves a
 * copy first and puts it back at the end.
 */
#include "IntegrationGroups.h"

#include "core/records/Variables.h"
#include "integrations/IntegrationVariables.h"

#include <gtest/gtest.h>

namespace {

// CAMPO01 holds & and = so that the plain and the encoded text differ.
const TVariableValues values{
    {QStringLiteral("CLIENTE_NOME"), QStringLiteral("Ana")},
    {QStringLiteral("CALL_TELEFONE"), QStringLiteral("1133")},
    {QStringLiteral("AGE_LOGIN"), QStringLiteral("agente1")},
    {QStringLiteral("CAMPO01"), QStringLiteral("a&b=c")},
};

struct TextCase {
    const char *sCase;
    int nKind;
    QList<TestSlot> vSlots;
    QString sText;
    QString sEncodedText;
};

TEST(IntegrationVariablesTest, ParameterTextFollowsTheSlots)
{
    const TestSlot named{QStringLiteral("CLIENTE_NOME"), true, QStringLiteral("nome")};
    const TestSlot phone{QStringLiteral("CALL_TELEFONE")};
    const TestSlot login{QStringLiteral("AGE_LOGIN")};
    const TestSlot inactive{QStringLiteral("AGE_LOGIN"), false, {}, QStringLiteral("N")};
    // For kinds 2 and 3 the number counts active slots, named ones included. With named, phone,
    // inactive and login, the phone is p2 and the login p3, as the inactive slot takes no number.
    // An unknown variable does take one: after p1 and CALL_DDR the login is p3.
    const QList<TextCase> cases{
        {"unnamed items count the slots that take part", 3, {named, phone, inactive, login},
         "nome=Ana&p2=1133&p3=agente1", "nome=Ana&p2=1133&p3=agente1"},
        {"kinds other than 2 and 3 call every unnamed item p1", 1, {named, phone, login},
         "nome=Ana&p1=1133&p1=agente1", "nome=Ana&p1=1133&p1=agente1"},
        {"S, sim and 1 are true; N and empty are not", 2,
         {{QStringLiteral("CALL_TELEFONE"), false, {}, QStringLiteral("S")},
          {QStringLiteral("AGE_LOGIN"), false, {}, QStringLiteral("sim")},
          {QStringLiteral("CLIENTE_NOME"), false, {}, QStringLiteral("")},
          {QStringLiteral("CLIENTE_NOME"), false, {}, QStringLiteral("1")}},
         "p1=1133&p2=agente1&p3=Ana", "p1=1133&p2=agente1&p3=Ana"},
        {"a named slot with a blank name sends the value bare", 3,
         {{QStringLiteral("CLIENTE_NOME"), true, QStringLiteral("  ")}, phone}, "Ana&p2=1133", "Ana&p2=1133"},
        {"a variable the context does not know leaves its separator", 3,
         {phone, {QStringLiteral("CALL_DDR")}, login}, "p1=1133&&p3=agente1", "p1=1133&&p3=agente1"},
        {"names and values are encoded for addresses only", 3,
         {{QStringLiteral("CAMPO01"), true, QStringLiteral("x y")}}, "x y=a&b=c", "x%20y=a%26b%3Dc"},
    };
    for (const TextCase &test : cases) {
        const TIntegradorConf group = MakeGroup({{test.nKind, QStringLiteral("http://h/"), test.vSlots}});
        const TIntegrationCall call = BuildIntegrationCall(group, 0, values);
        EXPECT_EQ(call.sText, test.sText) << test.sCase;
        EXPECT_EQ(call.sEncodedText, test.sEncodedText) << test.sCase;
    }
}

TEST(IntegrationVariablesTest, ItemsKeepNamesAndValuesApartFromTheText)
{
    const TIntegradorConf group = MakeGroup({{1, QStringLiteral("/bin/x"),
                                              {{QStringLiteral("CAMPO01"), true, QStringLiteral("f")},
                                               {QStringLiteral("CLIENTE_NOME"), true, {}},
                                               {QStringLiteral("LOGIN_TOKEN")}}}});
    TVariableValues withToken = values;
    // The item of LOGIN_TOKEN must come back marked bSecret, while that of CAMPO01 must not.
    withToken.insert(QStringLiteral("LOGIN_TOKEN"), QStringLiteral("secret"));
    const TIntegrationCall call = BuildIntegrationCall(group, 0, withToken);
    ASSERT_EQ(call.vItems.size(), 3);
    EXPECT_EQ(call.vItems[0].sName, QStringLiteral("f"));
    EXPECT_EQ(call.vItems[0].sValue, QStringLiteral("a&b=c"));
    // A slot marked as named but with an empty name gives a bare item, not one called p1.
    EXPECT_TRUE(call.vItems[1].Bare());
    // Kind 1 does not count its items, so the third slot is still p1.
    EXPECT_EQ(call.vItems[2].sName, QStringLiteral("p1"));
    EXPECT_TRUE(call.vItems[2].bSecret);
    EXPECT_FALSE(call.vItems[0].bSecret);
}

TEST(IntegrationVariablesTest, CallValuesComeFromTheCallsRecords)
{
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    const TTelephonyInfo saved = tel;
    tel.sNumber = QStringLiteral("11999");
    tel.MyTelephonyCustomerInfo.vInfo = QStringList(125);
    // Only the part after the # is sent as CLIENTE_COD: 12#Gold gives Gold. The name below loses
    // the spaces around it.
    tel.MyTelephonyCustomerInfo.vInfo[12] = QStringLiteral("12#Gold");
    tel.MyTelephonyCustomerInfo.vInfo[5] = QStringLiteral(" 77 ");
    tel.MyTelephonyCustomerInfo.vInfo[124] = QStringLiteral("last");
    // Both directions hold an id, and the direction decides which is sent: for an outgoing call it
    // is out-ctrl.
    tel.tCallDirection = CALL_OUTGOING;
    tel.MyOutgoingCallInfo.sCoreCtrlID = QStringLiteral("out-ctrl");
    tel.MyIncomingCallInfo.MyParams.sCoreCtrlID = QStringLiteral("in-ctrl");

    const TVariableValues phone = PhoneVariableValues();
    EXPECT_EQ(phone.value(QStringLiteral("CLIENTE_COD")), QStringLiteral("Gold"));
    EXPECT_EQ(phone.value(QStringLiteral("CLIENTE_NOME")), QStringLiteral("77"));
    EXPECT_EQ(phone.value(QStringLiteral("CAMPO100")), QStringLiteral("last"));
    EXPECT_EQ(phone.value(QStringLiteral("CALL_TELEFONE")), QStringLiteral("11999"));
    EXPECT_EQ(phone.value(QStringLiteral("CALL_CTRL_ID")), QStringLiteral("out-ctrl"));

    // A call without customer information sends those variables empty.
    tel.MyTelephonyCustomerInfo.vInfo.clear();
    // Being present with an empty value differs from being unknown, which leaves only a separator
    // in the text.
    EXPECT_TRUE(PhoneVariableValues().contains(QStringLiteral("CAMPO07")));
    EXPECT_EQ(PhoneVariableValues().value(QStringLiteral("CAMPO07")), QString());

    // One value is given, yet the names still reach CAMPO20. CAMPO21 and LAST_RESULT are unknown
    // to offline messages, as CALL_DDR is to chats.
    const TVariableValues offline = OfflineMessageVariableValues({QStringLiteral("one")});
    EXPECT_EQ(offline.value(QStringLiteral("CAMPO01")), QStringLiteral("one"));
    EXPECT_TRUE(offline.contains(QStringLiteral("CAMPO20")));
    EXPECT_FALSE(offline.contains(QStringLiteral("CAMPO21")));
    EXPECT_FALSE(offline.contains(QStringLiteral("LAST_RESULT")));
    EXPECT_FALSE(ChatVariableValues({}).contains(QStringLiteral("CALL_DDR")));
    tel = saved;
}

} // namespace
