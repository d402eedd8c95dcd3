/*
 * Checks two TValidate calls against the panel widgets and records that the fixture prepares: the
 * image UpdateAudioRecordInfo picks for the recording indicator, and how RedButtonAct ends when
 * its database port is closed.
 */
#include "TelephonyPanelFixture.h"

#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "platform/ui/look/IndexedImage.h"

#include <QApplication>

namespace {

using RecordingAndRedButtonTest = TelephonyPanelFixture;

TEST_F(RecordingAndRedButtonTest, RecordingIndicatorFollowsTheRecordingAndTheCallsRecordSwitch)
{
    // A running recording shows image 145 whatever bInRec says; only with bRecording false does
    // the switch choose, 7 when set and 6 when not.
    const struct {
        bool bRecording;
        bool bInRec;
        int nImage;
    } vCases[] = {{true, false, 145}, {true, true, 145}, {false, true, 7}, {false, false, 6}};
    for (const auto &c : vCases) {
        MyAppControl.MyTelephonyInfo.bInRec = c.bInRec;
        TValidate::UpdateAudioRecordInfo(c.bRecording);
        EXPECT_EQ(imgRecord->ImageIndex(), c.nImage);
    }
}

TEST_F(RecordingAndRedButtonTest, RedButtonThatCannotReachTheDatabaseAnswersFalseWithItsMessage)
{
    MyLoginConf.sAgenteCod = QStringLiteral("1");
    MyConfigInfo.nDatabasePort = ClosedPort();
    EXPECT_FALSE(TValidate::RedButtonAct(false));
    EXPECT_EQ(LogLinesWith(QStringLiteral("TValidate.RedButtonAct: Before calling RedButtonAct process.")).size(), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("After calling RedButtonAct process. (Returned: -2)")).size(), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("WARNING[001] TValidate.RedButtonAct: 3165 - ")).size(), 1);
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Success returned.")).isEmpty());
    EXPECT_TRUE(notifier->messages.isEmpty());
    // No override cursor may stay behind on the failure path, or the application would keep
    // showing it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
