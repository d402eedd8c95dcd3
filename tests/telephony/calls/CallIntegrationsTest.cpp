// Which calls run the integration moments, and what a refused run tells.

#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "login/agentday/IntegrationHooks.h"
#include "support/RecordingNotifier.h"
#include "telephony/calls/CallIntegrations.h"
#include "telephony/classification/ClassificationServices.h"

#include <gtest/gtest.h>

namespace {

// Two tests of the integration moments: a table of calls put to Qualifies, then the moments
// themselves, fired against a lambda set in the runner's hook that notes each run and answers as
// bAccept says. Both work by writing the global call record, and the second also the login
// configuration and the hook. Each puts back what it changed at its end, since these globals
// outlive a test.
struct QualifyCase {
    const char *sCase;
    TCallDirection_OPT tDirection;
    bool bInternal;
    bool bService;
    bool bInternalAct, bIncomingAct, bOutgoingAct;
    bool bQualifies;
};

// Qualifies takes the switches as arguments but reads direction, internal and service flags from
// the global call record. An internal call follows the internal switch alone, even when outgoing
// is on. Without a direction the switches don't count: a service call is refused with all three
// on, any other passes with all three off.
TEST(CallIntegrationsTest, DirectionSwitchesDecideWhichCallsTakePart)
{
    const QList<QualifyCase> cases{
        {"external outgoing, outgoing on", CALL_OUTGOING, false, false, false, false, true, true},
        {"external outgoing, only internal on", CALL_OUTGOING, false, false, true, true, false, false},
        {"internal outgoing, internal on", CALL_OUTGOING, true, false, true, false, false, true},
        {"internal outgoing, outgoing on only", CALL_OUTGOING, true, false, false, false, true, false},
        {"queue call, incoming on", CALL_INCOMING_QUEUE, false, false, false, true, false, true},
        {"direct call, incoming off", CALL_INCOMING_DDR, false, false, true, false, true, false},
        {"no direction, not a service call", CALL_NONE, false, false, false, false, false, true},
        {"no direction, service call", CALL_NONE, false, true, true, true, true, false},
    };
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    for (const QualifyCase &test : cases) {
        tel.tCallDirection = test.tDirection;
        tel.bIsInternal = test.bInternal;
        tel.bIsService = test.bService;
        EXPECT_EQ(CallIntegrations::Qualifies(test.bInternalAct, test.bIncomingAct, test.bOutgoingAct), test.bQualifies)
            << test.sCase;
    }
    // The last row leaves bIsService set, which would otherwise reach the next test.
    tel = TTelephonyInfo{};
}

TEST(CallIntegrationsTest, MomentsReachTheRunnerAndEveryRefusedRunIsTold)
{
    RecordingNotifier notifier;
    QList<std::pair<TIntegrator_OPT, TIntegratorWhen_OPT>> runs;
    bool bAccept = true;
    // The lambda holds bAccept by reference, so the later change to false turns the same hook into
    // a refusing one.
    CurrentIntegrationHooks().IntegratorGroup = [&](TIntegrator_OPT tChannel, TIntegratorWhen_OPT tWhen, int, int) {
        runs.append({tChannel, tWhen});
        return bAccept;
    };
    const TLoginConf saved = MyLoginConf;
    MyLoginConf.bIntegradorStartPhoneAct = true;
    MyLoginConf.bIntegradorStartPhoneIncomingAct = true;
    MyLoginConf.bIntegradorEndPhoneAct = false;
    MyAppControl.MyTelephonyInfo.tCallDirection = CALL_INCOMING_QUEUE;

    // A queue call counts as incoming, so the start moment needs both its general and its incoming
    // switch.
    CallIntegrations::AtScreenPop();
    CallIntegrations::AtHangUp();
    ASSERT_EQ(runs.size(), 1) << "the end moment is switched off";
    EXPECT_EQ(runs[0], std::make_pair(INTEGRATOR_TELEPHONY, INTEGRATOR_PHONE_START));
    EXPECT_TRUE(notifier.trayMessages.isEmpty());

    // From here the hook refuses, and each of the four runs must leave its own message.
    bAccept = false;
    MyLoginConf.bIntegradorEndPhoneAct = true;
    MyLoginConf.bIntegradorEndPhoneIncomingAct = true;
    CallIntegrations::AtScreenPop();
    CallIntegrations::RunManual();
    CallIntegrations::AtHangUp();
    EXPECT_FALSE(ClassificationServices::RunClassificationIntegrations(4));
    QStringList vTold;
    for (const auto &shown : notifier.trayMessages)
        vTold.append(shown.sText.trimmed().left(7));
    // The codes stand in the order of the calls above, not by number: screen pop, manual, hang-up,
    // classification.
    EXPECT_EQ(vTold, QStringList({"3171 - ", "3173 - ", "3172 - ", "3183 - "}));
    EXPECT_EQ(runs.last(), std::make_pair(INTEGRATOR_CLASSIFICATION, INTEGRATOR_CLASSIFICATION_PHONE));

    // The hook refers to locals of this test and must not stay set after it returns.
    CurrentIntegrationHooks().IntegratorGroup = nullptr;
    MyLoginConf = saved;
    MyAppControl.MyTelephonyInfo = TTelephonyInfo{};
}

} // namespace
