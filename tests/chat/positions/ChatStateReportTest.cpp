/*
 * Checks how a chat state and the wrap-up flag become a report, and how the reported state becomes
 * a numeric code. One loop passes each table row through both functions.
 */
#include "chat/positions/ChatStateReport.h"

#include <gtest/gtest.h>

namespace {

struct ReportCase {
    TChatState_OPT tState;
    bool bInChatClassification;
    int nToolbarImage;
    int nCode;
    bool bWithChannel;
    bool bUpdateWindowInfo;
};

TEST(ChatStateReportTest, EachStateHasItsPictureCodeAndChannel)
{
    // Wrap-up outranks online and requested: both rows change from picture 2 to picture 19 and
    // code 10, now with the channel.
    const ReportCase cases[] = {
        {CHAT_STATE_NONE, false, 2, 0, true, false},
        {CHAT_STATE_ONLINE, false, 2, 1, false, false},
        {CHAT_STATE_REQUESTED, false, 2, 3, false, false},
        {CHAT_STATE_ONLINE, true, 19, 10, true, false},
        {CHAT_STATE_REQUESTED, true, 19, 10, true, false},
        {CHAT_STATE_OFFLINE, false, 2, 2, true, false},
        {CHAT_STATE_INCHAT, false, 19, 4, true, true},
        {CHAT_STATE_DIALING, false, 19, 5, true, true},
        {CHAT_STATE_RINGING, false, 19, 9, true, true},
    };
    for (const ReportCase &c : cases) {
        const TChatStateReport report = ChatStateReport(c.tState, c.bInChatClassification);
        // Names the row in a failure, since the rows share the same checks.
        SCOPED_TRACE(testing::Message() << "state " << int(c.tState) << " wrap-up " << c.bInChatClassification);
        EXPECT_EQ(report.nToolbarImage, c.nToolbarImage);
        EXPECT_EQ(ChatStateCode(report.tRecorded), c.nCode);
        EXPECT_EQ(report.bWithChannel, c.bWithChannel);
        EXPECT_EQ(report.bUpdateWindowInfo, c.bUpdateWindowInfo);
    }
    // Checked for its code alone, without a report.
    EXPECT_EQ(ChatStateCode(CHAT_STATE_WRAPUPTIMEEND), 11);
}

} // namespace
