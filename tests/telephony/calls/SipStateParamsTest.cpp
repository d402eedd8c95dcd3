/*
 * Checks how a telephony record is turned into the values to be recorded and into the look of the
 * line, with no window or database involved. SipStateParams and SipStateLook are called directly
 * on local records, so the tests share no state and can run in any order.
 */
#include "telephony/calls/SipStateLook.h"

#include "core/records/ModuleRecords.h"

#include <gtest/gtest.h>

namespace {

// Both directions get different ids, so a value taken from the wrong side is recognised at once.
TTelephonyInfo CallWithBothIds(TCallDirection_OPT tDirection)
{
    TTelephonyInfo tel;
    tel.tCallDirection = tDirection;
    tel.MyOutgoingCallInfo.sCoreCtrlID = QStringLiteral("OC");
    tel.MyOutgoingCallInfo.sCoreHistID = QStringLiteral("OH");
    tel.MyIncomingCallInfo.MyParams.sCoreCtrlID = QStringLiteral("IC");
    tel.MyIncomingCallInfo.MyParams.sCoreHistID = QStringLiteral("IH");
    tel.MyIncomingCallInfo.MyParams.sQueue = QStringLiteral("700");
    return tel;
}

TEST(SipStateParamsTest, TheCallsDirectionChoosesWhichIdsAndQueueAreRecorded)
{
    struct Case {
        TCallDirection_OPT tDirection;
        const char *sCtrl, *sHist, *sQueue;
    };
    // CALL_NONE expects empty texts although both sides are filled. Outgoing calls have ids but no
    // queue; both incoming kinds give the same result.
    for (const Case &c : {Case{CALL_NONE, "", "", ""}, Case{CALL_OUTGOING, "OC", "OH", ""},
                          Case{CALL_INCOMING_DDR, "IC", "IH", "700"}, Case{CALL_INCOMING_QUEUE, "IC", "IH", "700"}}) {
        const TSipStateParams params = SipStateParams(CallWithBothIds(c.tDirection));
        EXPECT_EQ(params.sParam6, QString::fromLatin1(c.sCtrl)) << c.tDirection;
        EXPECT_EQ(params.sParam7, QString::fromLatin1(c.sHist)) << c.tDirection;
        EXPECT_EQ(params.sParam8, QString::fromLatin1(c.sQueue)) << c.tDirection;
    }
}

TEST(SipStateParamsTest, AFreshLineRecordsZeroCodesAndNoOperation)
{
    // A value-initialised record must already yield complete values: the missing operation reads
    // "-1", not "0" or an empty text.
    const TSipStateParams params = SipStateParams(TTelephonyInfo{});
    EXPECT_EQ(params.sParam2, QStringLiteral("0"));
    EXPECT_EQ(params.sParam3, QStringLiteral("-1"));
    EXPECT_EQ(params.sParam4, QStringLiteral("0"));
    EXPECT_EQ(params.nParam5, 0);
}

TEST(SipStateParamsTest, ARejectedCallRefreshesTheCallPanelOnlyWhenTheLineIsFreeAgain)
{
    TTelephonyInfo tel;
    // While the line is not registered, even a rejected call (second argument true) leaves the
    // panel alone.
    for (TSIPState_OPT tState : {STATE_NONE, STATE_OFFLINE, STATE_REGISTERING}) {
        tel.tSIPState = tState;
        EXPECT_EQ(SipStateLook(tel, true, {}).tRefresh, TCallPanelRefresh::None) << tState;
    }
    tel.tSIPState = STATE_ONLINE;
    EXPECT_EQ(SipStateLook(tel, true, {}).tRefresh, TCallPanelRefresh::RejectedCallOnly);
    for (TSIPState_OPT tState : {STATE_INCALL, STATE_DIALING, STATE_DIAL_ERROR, STATE_RINGING}) {
        tel.tSIPState = tState;
        EXPECT_EQ(SipStateLook(tel, true, {}).tRefresh, TCallPanelRefresh::CallInProgress) << tState;
    }
    // The record still holds STATE_RINGING from the last pass of the loop, so this checks the
    // ringing line.
    EXPECT_TRUE(SipStateLook(tel, true, {}).bBringForward);
}

} // namespace
