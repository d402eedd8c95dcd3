// What the end of a call clears, and what outlives it.

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "platform/os/Clock.h"
#include "support/ScratchProgramFolder.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QScopeGuard>

#include <utility>

#include <gtest/gtest.h>

// Nearly every field set here is checked after the reset, which splits them in two groups: those
// that return to a cleared value and those that must come through unchanged. A field added to the
// record belongs in one of the two.
TEST(CallVariablesTest, EndOfACallClearsItsOwnFieldsAndKeepsTheLineAndTheTransfer)
{
    TValidateTelephony controller;
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    // The record is shared by the whole process, so the test starts from a value-initialised one
    // and does not inherit what an earlier test left in it.
    tel = TTelephonyInfo{};
    // A call that was ringing, dialled, held, classified and transferred.
    tel.tSIPState = STATE_INCALL;
    // The two entries differ, so clearing, setting or swapping the lines would all show up in the
    // later comparison.
    tel.vLinesOpen = {true, false};
    tel.nSIPStateRegisterToProxyCount = 1;
    tel.bInDND = true;
    tel.bInManualDND = true;
    tel.bInHold = true;
    tel.bInRec = true;
    tel.nMicVol = 7;
    tel.sRecFileName = QStringLiteral("call.wav");
    tel.bInCallClassification = true;
    tel.bHasMissedCall = true;
    // The transfer record is only partly cleared. Its state and line number must survive the call,
    // while the code "77" goes back to "0" and the swapped index 2 to -1.
    tel.MyTransferCallInfo.tTransferState = TRANSFER_INCALL;
    tel.MyTransferCallInfo.nLineNumber = 1;
    tel.MyTransferCallInfo.sTransferCod = QStringLiteral("77");
    tel.MyTransferCallInfo.nTransferSwappedIndex = 2;
    tel.bInChanSpy = true;
    tel.nErrorCount = 4;
    tel.nClassificationID = 12;
    tel.sNumber = QStringLiteral("5511999990000");
    tel.MyIncomingCallInfo.sCallId = QStringLiteral("abc");
    tel.MyIncomingCallInfo.nRingCount = 3;
    tel.MyIncomingCallInfo.MyParams.nOperationType = 4;
    tel.MyIncomingCallInfo.MyParams.sCoreCtrlID = QStringLiteral("123");
    tel.MyOutgoingCallInfo.sCoreCtrlID = QStringLiteral("9");
    tel.MyOutgoingCallInfo.sSIPDialStatus = QStringLiteral("BUSY");
    tel.MyOutgoingCallInfo.nMaxCallTime = 60;
    tel.tCallDirection = CALL_OUTGOING;
    tel.tCallDisconnectedBy = BY_REMOTE;
    tel.tHoldTotalTime = 0.5;
    tel.tMuteStartStepTime = 0.25;
    tel.sLeadID = QStringLiteral("L1");
    tel.MyPCICallInfo.bInPCICall = true;
    tel.MyPCICallInfo.nClassID = 5;
    tel.MyClickToCallLeadsInfo.nTotalLeads = 2;
    tel.MyClickToCallLeadsInfo.vTempLeads = {{QStringLiteral("L1")}, {QStringLiteral("L2")}};
    // Two filled entries show that the reset blanks texts without shortening the list: {"1",
    // "Ana"} becomes two empty strings, while nTotal drops from 2 to 0.
    tel.MyTelephonyCustomerInfo.vInfo = {QStringLiteral("1"), QStringLiteral("Ana")};
    tel.MyTelephonyCustomerInfo.nTotal = 2;

    // A reset that reports failure ends the test here, since the expectations below only make
    // sense after a completed one.
    ASSERT_TRUE(controller.ResetCallVariables());

    // The outgoing call's ids read "0", the incoming call's are empty.
    EXPECT_EQ(tel.MyOutgoingCallInfo.sCoreCtrlID, QStringLiteral("0"));
    EXPECT_EQ(tel.MyOutgoingCallInfo.sCoreHistID, QStringLiteral("0"));
    EXPECT_EQ(tel.MyOutgoingCallInfo.sCustomerCustomCode, QStringLiteral("0"));
    EXPECT_EQ(tel.MyOutgoingCallInfo.sSIPDialStatus, QStringLiteral("UNKNOWN"));
    EXPECT_EQ(tel.MyOutgoingCallInfo.nMaxCallTime, 0);
    EXPECT_TRUE(tel.MyIncomingCallInfo.sCallId.isEmpty());
    EXPECT_TRUE(tel.MyIncomingCallInfo.MyParams.sCoreCtrlID.isEmpty());
    // The cleared value depends on the field: operation type, classification id and class id go to
    // -1, while counters such as nRingCount go to 0.
    EXPECT_EQ(tel.MyIncomingCallInfo.MyParams.nOperationType, -1);
    EXPECT_EQ(tel.MyIncomingCallInfo.nRingCount, 0);
    EXPECT_TRUE(tel.sNumber.isEmpty());
    EXPECT_FALSE(tel.bInChanSpy);
    EXPECT_EQ(tel.nErrorCount, 0);
    EXPECT_EQ(tel.nClassificationID, -1);
    EXPECT_EQ(tel.tCallDirection, CALL_NONE);
    // There is no neutral value expected here: a cleared record reads BY_SYSTEM, so the earlier
    // BY_REMOTE cannot leak into the next call.
    EXPECT_EQ(tel.tCallDisconnectedBy, BY_SYSTEM);
    EXPECT_EQ(tel.tHoldTotalTime, 0);
    EXPECT_EQ(tel.tMuteStartStepTime, 0);
    EXPECT_TRUE(tel.sLeadID.isEmpty());
    EXPECT_FALSE(tel.MyPCICallInfo.bInPCICall);
    EXPECT_EQ(tel.MyPCICallInfo.nClassID, -1);
    EXPECT_EQ(tel.MyClickToCallLeadsInfo.nTotalLeads, 0);
    EXPECT_TRUE(tel.MyClickToCallLeadsInfo.vTempLeads.isEmpty());
    EXPECT_EQ(tel.MyTransferCallInfo.sTransferCod, QStringLiteral("0"));
    EXPECT_EQ(tel.MyTransferCallInfo.nTransferSwappedIndex, -1);
    // The screen pop keeps its entries, emptied.
    EXPECT_EQ(tel.MyTelephonyCustomerInfo.vInfo, QStringList({QString(), QString()}));
    EXPECT_EQ(tel.MyTelephonyCustomerInfo.nTotal, 0);

    // The line, the switches, the volumes and the transfer in progress outlive the call.
    EXPECT_EQ(tel.tSIPState, STATE_INCALL);
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the angle brackets and braces.
    EXPECT_EQ(tel.vLinesOpen, (std::array<bool, 2>{true, false}));
    EXPECT_EQ(tel.nSIPStateRegisterToProxyCount, 1);
    EXPECT_TRUE(tel.bInDND);
    EXPECT_TRUE(tel.bInManualDND);
    EXPECT_TRUE(tel.bInHold);
    EXPECT_TRUE(tel.bInRec);
    EXPECT_EQ(tel.nMicVol, 7);
    EXPECT_EQ(tel.sRecFileName, QStringLiteral("call.wav"));
    EXPECT_TRUE(tel.bInCallClassification);
    EXPECT_TRUE(tel.bHasMissedCall);
    EXPECT_EQ(tel.MyTransferCallInfo.tTransferState, TRANSFER_INCALL);
    EXPECT_EQ(tel.MyTransferCallInfo.nLineNumber, 1);
    // Leaves the shared record cleared for the tests that follow in the same process.
    tel = TTelephonyInfo{};
}

// The close-down frees the controller once the log no longer queues lines.
TEST(CallVariablesTest, TheControllerSaysItGoesAlsoAfterTheLogStoppedTakingLines)
{
    ScratchProgramFolder program;
    // The exchange raises the level and hands back the old one in one step; the guard below
    // restores it however the test is left.
    const int nVerbose = std::exchange(MyConfigInfo.nLogVerbose, LOG_LEVEL_VERBOSE);
    const auto restore = qScopeGuard([nVerbose] { MyConfigInfo.nLogVerbose = nVerbose; });
    // Must come before the delete, because the line under test is written while the controller is
    // being destroyed.
    MyAppInfo.bIsRunning = false;
    delete new TValidateTelephony;
    const QString sDay = Clock::Now().date().toString(QStringLiteral("yyyy-MM-dd"));
    // The same line is expected in the controller's own channel and in the general one, each in a
    // file named after the channel and the day.
    for (const char *sChannel : {"VALIDATE_", "GENERAL_"})
        EXPECT_TRUE(program.Read(QStringLiteral("Log/") + QLatin1String(sChannel) + sDay + QStringLiteral(".log"))
                        .contains(QStringLiteral("TValidateTelephony.Destroy: Destroying TValidateTelephony.")))
            << sChannel;
}
