// The In list's second step announces messages it has not seen before, not
// a grown count, and the module button shows whether one is unread; a page
// change leaves no message to select again.

#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "platform/ui/look/IndexedImage.h"
#include "support/ScratchProgramFolder.h"
#include "ui/shell/window/frmPrincipal.h"
#include "offline_messages/lists/HeldRowMerge.h"
#include "offline_messages/lists/ListView.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/pool/OfflineMessageStock.h"
#include "offline_messages/state/ValidateOfflineMessage.h"

#include <gtest/gtest.h>

namespace {

using namespace MessageRow;

// Runs the second step of the In list's read without a database. The tests put rows straight into
// the global MyOfflineMessageInfo, which SetUp resets along with a new ValidateOfflineMessage, so
// what counts as seen starts afresh in each test.
class InListAnnouncement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // No list view is set, so the second step is judged by the global records and the module
        // button alone.
        SetCurrentOfflineMessageListView(nullptr);
        MyAppControl.MyOfflineMessageInfo = TOfflineMessageInfo{};
        ValidateOfflineMessage = new TValidateOfflineMessage();
        ValidateOfflineMessage->StartOfTheDay();
    }

    void TearDown() override { delete std::exchange(ValidateOfflineMessage, nullptr); }

    // A finished read that left these ids in the list, read or not as vRead says (all unread without it).
    static void ReadFinished(const QStringList &vIds, const QStringList &vRead = {})
    {
        // Stands in for the first step: it writes the rows, sets the total and raises the two
        // flags that mark a changed list under update, then runs the second step. A failed ASSERT
        // in here returns from this helper only; the calling test goes on.
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        for (int i = 0; i < vIds.size(); ++i) {
            info.vMessagesListIn[i][hist_cod] = vIds.at(i);
            // A vRead shorter than vIds leaves the remaining messages unread.
            info.vMessagesListIn[i][readed] = vRead.value(i, QStringLiteral("N"));
            info.vMessagesListIn[i][datahora] = QDateTime::currentDateTime().toString(Qt::ISODate);
        }
        // Slots past the new total are not cleared, so rows of an earlier, longer list remain
        // behind it.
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
    // The total stays at 3 while id 1 goes and id 4 comes, so only a comparison of ids can notice
    // the new message.
    ReadFinished({"2", "3", "4"});
    EXPECT_TRUE(info.bUnreadedMessageIn) << "one message gone, one new: the new one is announced";
    // Cleared by hand; otherwise the announcement of message 4 would still stand when the shorter
    // list is checked.
    info.bUnreadedMessageIn = false;
    ReadFinished({"2", "3"});
    EXPECT_FALSE(info.bUnreadedMessageIn) << "a shorter list brings nothing new";
}

TEST_F(InListAnnouncement, TheModuleButtonShowsTheUnreadSignWhileAShownInMessageIsUnread)
{
    // Created before the main window, which is deleted before the end of the test, so the folder
    // is there for the whole life of the window.
    ScratchProgramFolder program;
    frmPrincipal = new TfrmPrincipal();
    const auto *image = frmPrincipal->findChild<IndexedImage *>(QStringLiteral("imgCmdOfflineMessage"));
    ASSERT_NE(image, nullptr);
    MyLoginConf.bMensageriaAct = true;

    ReadFinished({"1", "2"}, {"Y", "N"});
    // Image 20 is the unread sign and 4 the plain button. One "N" among the listed rows is enough
    // for the sign.
    EXPECT_EQ(image->ImageIndex(), 20);
    ReadFinished({"1", "2"}, {"Y", "sim"});
    EXPECT_EQ(image->ImageIndex(), 4) << "every flag the program reads as true counts as read";
    // Rows beyond the list's total are left over from an earlier read.
    ReadFinished({"1"}, {"Y"});
    // Slot 1 lies outside a total of 1, so this "N" must not bring the sign back.
    MyAppControl.MyOfflineMessageInfo.vMessagesListIn[1][readed] = QStringLiteral("N");
    ValidateOfflineMessage->OfflineMessageNotifyInfo();
    EXPECT_EQ(image->ImageIndex(), 4);

    MyLoginConf.bMensageriaAct = false;
    // Both messages are unread, which would give image 20 if the button were still being updated.
    ReadFinished({"1", "2"});
    EXPECT_EQ(image->ImageIndex(), 4) << "offline messages switched off: the button is left alone";
    delete std::exchange(frmPrincipal, nullptr);
}

// A reply tab holds the third message while a re-read brings back one: the
// slot between them is left empty inside the list's total.
TEST_F(InListAnnouncement, AnEmptiedSlotIsNeitherUnreadNorPending)
{
    ScratchProgramFolder program;
    frmPrincipal = new TfrmPrincipal();
    const auto *image = frmPrincipal->findChild<IndexedImage *>(QStringLiteral("imgCmdOfflineMessage"));
    ASSERT_NE(image, nullptr);
    MyLoginConf.bMensageriaAct = true;
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    ReadFinished({"1", "2", "3"}, {"Y", "Y", "Y"});
    // Marks slot 2, message 3, as held by a tab, so the merge has to leave it where it is.
    info.MyOfflineMessageInDBInfo[2].bUsedByOpenedTab = true;

    QStringList vReread(nColumns);
    vReread[hist_cod] = QStringLiteral("1");
    vReread[readed] = QStringLiteral("Y");
    vReread[datahora] = QDateTime::currentDateTime().toString(Qt::ISODate);
    // Message 1 goes to slot 0, slot 1 is emptied and message 3 stays in slot 2. The total
    // therefore stays 3 with two messages in it, as the two checks below make sure before the
    // second step runs.
    ASSERT_TRUE(MergeReadRows({info.nTotalMessagesListIn, info.vMessagesListIn, info.MyOfflineMessageInDBInfo},
                              {vReread}, true, 1));
    ASSERT_EQ(info.nTotalMessagesListIn, 3);
    ASSERT_TRUE(info.vMessagesListIn[1][hist_cod].isEmpty());
    info.bArrayChangedIn = true;
    info.bUpdatingListIn = true;
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false,
                                                             OFFLINEMESSAGE_READ_SECONDSTEP));
    EXPECT_EQ(image->ImageIndex(), 4) << "both messages are read";
    // The emptied slot has no replied or deleted mark either, and would count as a third pending
    // message if its missing id were not looked at.
    EXPECT_EQ(OfflineMessageStock::CountPending(info.vMessagesListIn, info.nTotalMessagesListIn), 2)
        << "the stock asks for what the two messages leave";

    MyLoginConf.bMensageriaAct = false;
    delete std::exchange(frmPrincipal, nullptr);
}

// Thirty messages of today: the newest twenty-five on page 1 of the Today group.
TEST_F(InListAnnouncement, AnotherPageForgetsTheRememberedMessageSoTheNextReadDoesNotSelectItAgain)
{
    QStringList vIds;
    for (int n = 1; n <= 30; ++n)
        vIds << QString::number(n);
    ReadFinished(vIds);
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    // Positions count from 0, so message 30 is at 29.
    info.nSelectedMessageInPos = 29;
    info.sSelectedMessageInHistID = QStringLiteral("30");

    // Thirty messages at 25 to a page make two pages, so page 2 exists and the change succeeds.
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListChangePage(OFFLINEMESSAGE_LIST_IN, OFFLINEMESSAGE_PARENT_TODAY, 2));
    EXPECT_EQ(info.nSelectedMessageInPos, -1);
    EXPECT_TRUE(info.sSelectedMessageInHistID.isEmpty());
    // The same ids come back, message 30 among them, so an id still remembered would be found and
    // selected again.
    ReadFinished(vIds);
    EXPECT_EQ(info.nSelectedMessageInPos, -1);
}

} // namespace
