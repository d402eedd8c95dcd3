// The In list's second step announces messages it has not seen before, not
// a grown count.

#include "core/records/Variables.h"
#include "offline_messages/lists/ListView.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/state/ValidateOfflineMessage.h"

#include <gtest/gtest.h>

namespace {

using namespace MessageRow;

class InListAnnouncement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetCurrentOfflineMessageListView(nullptr);
        MyAppControl.MyOfflineMessageInfo = TOfflineMessageInfo{};
        ValidateOfflineMessage = new TValidateOfflineMessage();
        ValidateOfflineMessage->StartOfTheDay();
    }

    void TearDown() override { delete std::exchange(ValidateOfflineMessage, nullptr); }

    // A finished read that left these ids in the list.
    static void ReadFinished(const QStringList &vIds)
    {
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        for (int i = 0; i < vIds.size(); ++i) {
            info.vMessagesListIn[i][hist_cod] = vIds.at(i);
            info.vMessagesListIn[i][datahora] = QDateTime::currentDateTime().toString(Qt::ISODate);
        }
        info.nTotalMessagesListIn = static_cast<int>(vIds.size());
        info.bArrayChangedIn = true;
        info.bUpdatingListIn = true;
        ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false,
                                                                 OFFLINEMESSAGE_READ_SECONDSTEP));
    }
};

TEST_F(InListAnnouncement, ANewMessageInAListOfTheSameSizeIsAnnounced)
{
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    ReadFinished({"1", "2", "3"});
    EXPECT_FALSE(info.bUnreadedMessageIn) << "the first read after login finds what was already there";
    ReadFinished({"1", "2", "3"});
    EXPECT_FALSE(info.bUnreadedMessageIn);
    ReadFinished({"2", "3", "4"});
    EXPECT_TRUE(info.bUnreadedMessageIn) << "one message gone, one new: the new one is announced";
    info.bUnreadedMessageIn = false;
    ReadFinished({"2", "3"});
    EXPECT_FALSE(info.bUnreadedMessageIn) << "a shorter list brings nothing new";
}

} // namespace
