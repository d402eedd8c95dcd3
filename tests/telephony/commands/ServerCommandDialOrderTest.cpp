// What a server's dial order hands to the dial and to the call's customer.

#include "core/records/Variables.h"
#include "telephony/commands/ServerCommandDialOrder.h"
#include "telephony/commands/ServerCommandParser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ServerCommandDialOrderTest : public ::testing::Test
{
protected:
    // MyLoginConf is global, so it goes back to its defaults after each test; otherwise the
    // switches set by ShowCustomer would decide what the next test reads.
    void TearDown() override { MyLoginConf = TLoginConf{}; }
};

// The text goes through the parser's own splitting first, so a change in how VariablePieces cuts
// "#name#value" shows up in these tests too.
TDialOrder Read(const QString &sVariables)
{
    return ServerCommandDialOrder::Read(ServerCommandParser::VariablePieces(sVariables));
}

// Call this before Read: the order takes these two settings from MyLoginConf at reading time, not
// from an argument.
void ShowCustomer(bool bShow, TScreenPopup_OPT tWhen)
{
    MyLoginConf.bFoneExibirAtendimento = bShow;
    MyLoginConf.tFoneExibirAtendimentoConf = tWhen;
}

// Mixes known names with one unknown, Color, and gives MaxCallTime a value that is no number.
const QString sFullOrder = QStringLiteral("#DialPrefix#0#MaxDialTime#30#MaxCallTime#x#COD#123#NAME#Ana#TELEPHONE#999"
                                          "#Color#blue#DID#4000#EMAIL#a@b.c");

TEST_F(ServerCommandDialOrderTest, TakesTheCustomersValuesOnlyWhileOutgoingCallsShowTheCustomer)
{
    // Both settings must agree: the switch on and the moment covering outgoing calls. The last two
    // rows each fail one half.
    const struct {
        bool bShow;
        TScreenPopup_OPT tWhen;
        bool bCustomer;
    } vCases[] = {{true, SCREENPOPUP_BOTH, true},
                  {true, SCREENPOPUP_OUTGOING, true},
                  {true, SCREENPOPUP_INCOMING, false},
                  {false, SCREENPOPUP_BOTH, false}};
    for (const auto &c : vCases) {
        ShowCustomer(c.bShow, c.tWhen);
        const TDialOrder order = Read(sFullOrder);
        EXPECT_EQ(order.sPrefix, QStringLiteral("0"));
        EXPECT_EQ(order.nMaxDialTime, 30);
        // The "x" given for MaxCallTime reads as 0 and does not spoil the fields after it.
        EXPECT_EQ(order.nMaxCallTime, 0);
        // The code 123 is filled with zeros on the left to ten digits, whether or not the customer
        // is shown.
        EXPECT_EQ(order.sCod, QStringLiteral("0000000123"));
        const TCustomerInfoParams &customer = order.customer;
        EXPECT_EQ(customer.sName, c.bCustomer ? QStringLiteral("Ana") : QString()) << c.tWhen;
        EXPECT_EQ(customer.sDID, c.bCustomer ? QStringLiteral("4000") : QString());
        EXPECT_EQ(customer.sEMail, c.bCustomer ? QStringLiteral("a@b.c") : QString());
        EXPECT_TRUE(customer.sPhoneNumber.isEmpty());
        // The order's telephone is not a field; any name it does not know is.
        const TGenericPresentCustomerInfo &extra = customer.vTelephonyPresentCustomerInfo;
        EXPECT_EQ(extra.vEnabledField[0], c.bCustomer);
        EXPECT_EQ(extra.vDescField[0], c.bCustomer ? QStringLiteral("Color") : QString());
        EXPECT_EQ(extra.vValueField[0], c.bCustomer ? QStringLiteral("blue") : QString());
        // Only Color took a slot; TELEPHONE or a known name landing among the extras would enable
        // this one.
        EXPECT_FALSE(extra.vEnabledField[1]);
    }
}

TEST_F(ServerCommandDialOrderTest, NamesCountOnlyAsWrittenAndCodesOnlyAsIntegers)
{
    ShowCustomer(true, SCREENPOPUP_BOTH);
    // Three names differ from the known ones only in letter case, so they fill slots 0, 1 and 2.
    // COD is known and takes no slot, but "12a" is no integer and leaves the code empty.
    const TDialOrder order = Read(QStringLiteral("#dialprefix#9#COD#12a#Name#Bia#maxdialtime#5"));
    EXPECT_TRUE(order.sPrefix.isEmpty());
    EXPECT_TRUE(order.sCod.isEmpty());
    EXPECT_EQ(order.nMaxDialTime, 0);
    EXPECT_TRUE(order.customer.sName.isEmpty());
    // Each name the order does not know, in order, as an extra field.
    const TGenericPresentCustomerInfo &extra = order.customer.vTelephonyPresentCustomerInfo;
    EXPECT_EQ(extra.vDescField[0], QStringLiteral("dialprefix"));
    EXPECT_EQ(extra.vDescField[2], QStringLiteral("maxdialtime"));
    EXPECT_EQ(extra.vValueField[2], QStringLiteral("5"));
    // Thirteen digits are beyond a 32-bit integer and longer than the padding; the code must come
    // through uncut.
    EXPECT_EQ(Read(QStringLiteral("#COD#9876543210123")).sCod, QStringLiteral("9876543210123"));
}

TEST_F(ServerCommandDialOrderTest, ExtraFieldsPastTheHundredthArePassedOver)
{
    ShowCustomer(true, SCREENPOPUP_BOTH);
    QString sVariables;
    // One more than the slots hold: F1 goes to index 0, F100 to index 99, and F101 finds no room.
    // NAME comes after them to show that reading goes on past the overflow.
    for (int n = 1; n <= 101; ++n)
        sVariables += QStringLiteral("#F%1#v%1").arg(n);
    const TDialOrder order = Read(sVariables + QStringLiteral("#NAME#Ana"));
    const TGenericPresentCustomerInfo &extra = order.customer.vTelephonyPresentCustomerInfo;
    EXPECT_TRUE(std::all_of(extra.vEnabledField.begin(), extra.vEnabledField.end(), [](bool b) { return b; }));
    EXPECT_EQ(extra.vDescField[99], QStringLiteral("F100"));
    EXPECT_EQ(order.customer.sName, QStringLiteral("Ana"));
}

}
