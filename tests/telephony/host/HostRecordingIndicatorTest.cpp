/*
 * Checks that the panel's recording image changes to 145 when a recorded call is answered and to 7
 * when it is hung up.
 */
#include "HostFixture.h"

#include "login/commands/TelephonyPanelWidgets.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/calls/ValidateTelephony.h"

namespace {

using HostRecordingIndicatorTest = HostFixture;

TEST_F(HostRecordingIndicatorTest, IndicatorShowsTheRecordingOfAnAnsweredCallUntilItEnds)
{
    IndexedImage imgTelephonyRecord;
    TTelephonyPanelWidgets widgets;
    widgets.imgTelephonyRecord = &imgTelephonyRecord;
    SetTelephonyPanelWidgets(widgets);
    StartRegisteredHost();
    Tel().bInRec = true;

    Ring(QStringLiteral("TEL#1"));
    ASSERT_TRUE(ValidateTelephony->Answer());
    EXPECT_EQ(imgTelephonyRecord.ImageIndex(), 145);
    ASSERT_TRUE(ValidateTelephony->HangUp(false, false, BY_AGENT));
    EXPECT_EQ(imgTelephonyRecord.ImageIndex(), 7);
    // The widgets point at the local image, so they are cleared before it is destroyed.
    SetTelephonyPanelWidgets({});
}

} // namespace
