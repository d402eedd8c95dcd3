// Rows become day groups, pages and entries.

#include "core/log/LogRings.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "offline_messages/lists/ListBuild.h"
#include "offline_messages/lists/MessageRow.h"

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

namespace {

using namespace MessageRow;

// An unread message on channel 1 without attachments, its subject in Base64 as EntryInputs expects
// it. Columns not set here, such as tipo and replied, stay empty; a test that needs them fills
// them in itself.
QStringList Message(int nHistID, const QDateTime &tWhen)
{
    QStringList vRow(nColumns);
    vRow[ctrl_cod] = QString::number(nHistID);
    vRow[hist_cod] = QString::number(nHistID);
    vRow[canal] = QStringLiteral("1");
    vRow[datahora] = tWhen.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    vRow[assunto] = TUtil::EncodeBase64(QStringLiteral("Pedido %1").arg(nHistID));
    vRow[readed] = QStringLiteral("N");
    vRow[anexos] = QStringLiteral("0");
    return vRow;
}

TEST(DayGroups, TheFirstRuleThatHoldsWins)
{
    // The week starts on Monday here: for Wednesday 16 December 2026 it begins on the 14th. Two
    // days back is that Monday, so Week; six days back is Thursday the 10th, so Month; 26 November
    // lies in the month before, so Old.
    const QDate tWednesday(2026, 12, 16);
    const QDate tFirstWednesday(2027, 9, 1);
    struct Case {
        QDate tDate;
        QDate tToday;
        TOfflineMessage_Parent_OPT tGroup;
    };
    const Case vCases[] = {
        {tWednesday, tWednesday, OFFLINEMESSAGE_PARENT_TODAY},
        {tWednesday.addDays(-1), tWednesday, OFFLINEMESSAGE_PARENT_YESTERDAY},
        {tWednesday.addDays(-2), tWednesday, OFFLINEMESSAGE_PARENT_WEEK},
        {tWednesday.addDays(-6), tWednesday, OFFLINEMESSAGE_PARENT_MONTH},
        {QDate(2026, 11, 26), tWednesday, OFFLINEMESSAGE_PARENT_OLD},
        // On the 1st of a month that falls on a Wednesday, Monday is in Week, not in Month.
        {tFirstWednesday.addDays(-2), tFirstWednesday, OFFLINEMESSAGE_PARENT_WEEK},
        // Yesterday wins over the week even when yesterday lies in last week.
        {QDate(2026, 12, 13), QDate(2026, 12, 14), OFFLINEMESSAGE_PARENT_YESTERDAY},
    };
    for (const Case &c : vCases)
        EXPECT_EQ(DayGroup(c.tDate, c.tToday), c.tGroup) << c.tDate.toString().toStdString();
}

TEST(FilterTest, ActiveFiltersCombineByAnd)
{
    TOfflineMessageFilters none;
    TOfflineMessageFilters attachmentUnread;
    attachmentUnread.bAttachment = true;
    attachmentUnread.bNewMessage = true;
    TOfflineMessageFilters twoChannels;
    twoChannels.bEMail = true;
    twoChannels.bWS = true;
    TOfflineMessageFilters important;
    important.bImportant = true;
    TOfflineMessageFilters unhandled;
    unhandled.bUnhandled = true;
    // Each case gives the filters switched on, the properties of one message and whether it is
    // shown.
    struct Case {
        const char *sName;
        TOfflineMessageFilters filters;
        int nAttachments;
        bool bRead;
        bool bUnhandled;
        int nChannel;
        bool bShown;
    };
    // With no filter on, everything passes. The attachment and unread cases change one property at
    // a time, so each filter is seen to hide the message by itself. Two channel filters hide a
    // message of channel 1, because it would have to be on both channels at once.
    const Case vCases[] = {
        {"no filter", none, 0, true, false, 4, true},
        {"unread with attachment", attachmentUnread, 2, false, true, 1, true},
        {"read with attachment", attachmentUnread, 2, true, true, 1, false},
        {"unread without attachment", attachmentUnread, 0, false, true, 1, false},
        {"two channels", twoChannels, 0, false, true, 1, false},
        {"important", important, 1, false, true, 1, false},
        {"replied under unhandled", unhandled, 0, false, false, 1, false},
    };
    // The third argument is false in every call, and with it the message does not pass the
    // important filter.
    for (const Case &c : vCases)
        EXPECT_EQ(GetPresentThisMessage(c.filters, c.nAttachments, false, c.bRead, c.bUnhandled, c.nChannel), c.bShown)
            << c.sName;
}

// The test logs when it ends early: at a failed filter, or after the only filter on.
TEST(FilterTest, AnEarlyEndIsLogged)
{
    // The line looked for is written only at a high log level in a running program, so both
    // settings are raised here and put back at the end, as other tests share these globals.
    const int nVerbose = std::exchange(MyConfigInfo.nLogVerbose, int(LOG_LEVEL_INTENSIVE));
    const bool bRunning = MyAppInfo.bIsRunning.exchange(true);
    ASSERT_TRUE(OpenLogRings());
    TOfflineMessageFilters one;
    one.bEMail = true;
    TOfflineMessageFilters two = one;
    two.bAttachment = true;
    struct Case {
        const char *sName;
        TOfflineMessageFilters filters;
        int nAttachments;
        bool bLogged;
    };
    // A single filter that passes ends the test early, since no other is left to check. With two
    // on, the mail filter and one attachment let the check run its course, while zero attachments
    // end it at the failed filter.
    const Case vCases[] = {
        {"none on", {}, 0, false}, {"one on, passed", one, 0, true}, {"two on, both passed", two, 1, false},
        {"two on, one failed", two, 0, true}};
    for (const Case &c : vCases) {
        std::vector<QString> vLines;
        // Empties the ring of lines from the case before; the vector is cleared after the call
        // below, so that only that call's lines are searched.
        MyLogFifo[LOG_TYPE_GENERAL].TakeAll(vLines);
        GetPresentThisMessage(c.filters, c.nAttachments, false, false, true, OFFLINEMESSAGE_TYPE_MAIL);
        vLines.clear();
        MyLogFifo[LOG_TYPE_GENERAL].TakeAll(vLines);
        const bool bLogged = std::any_of(vLines.begin(), vLines.end(), [](const QString &sLine) {
            return sLine.contains(QLatin1String("TValidateOfflineMessage.GetPresentThisMessage: Value of bGoOutOfValidation: -1"));
        });
        EXPECT_EQ(bLogged, c.bLogged) << c.sName;
    }
    MyAppInfo.bIsRunning = bRunning;
    MyConfigInfo.nLogVerbose = nVerbose;
}

TEST(EntryInputs, UnreadableValuesTakeTheirDefaults)
{
    // A fixed time handed in as now, so the fallback for an unreadable date can be compared
    // exactly.
    const QDateTime tNow(QDate(2026, 12, 14), QTime(10, 30));
    QStringList vRow = Message(7, tNow);
    // The characters * and ! are not in the Base64 alphabet, so the subject cannot be decoded and
    // is shown as it stands.
    vRow[assunto] = QStringLiteral("not*base64!");
    vRow[datahora] = QStringLiteral("31/02/2026");
    vRow[canal] = QStringLiteral("x");
    vRow[cliente_cod] = QStringLiteral("abc");
    // A replied message is no longer unhandled. This value and the attachment count are readable,
    // and show that the bad columns beside them do not spoil the good ones.
    vRow[replied] = QStringLiteral("Y");
    vRow[anexos] = QStringLiteral("3");
    const TOfflineMessageEntryInputs in = EntryInputs(vRow, tNow);
    EXPECT_EQ(in.sSubject, QStringLiteral("not*base64!"));
    EXPECT_EQ(in.tDateTime, tNow);
    EXPECT_EQ(in.nChannel, 0);
    EXPECT_FALSE(in.bHasContact);
    EXPECT_FALSE(in.bUnhandled);
    EXPECT_EQ(in.nAttachments, 3);
}

TEST(ListBuild, TwentySixMessagesOfTodayFillPageOneAndSpillOneToPageTwo)
{
    // Late enough in the day that all 26 messages fall on it: they run from 22:34 to 22:59, one
    // minute apart, with id 100 the oldest and 125 the newest.
    const QDateTime tNow(QDate(2026, 12, 14), QTime(23, 0));
    QList<QStringList> vRows;
    for (int i = 0; i < 26; ++i)
        vRows.append(Message(100 + i, tNow.addSecs(-60 * (26 - i))));
    vRows.append(QStringList(nColumns)); // an emptied slot never becomes an entry
    TOfflineMessageListDynamic dynamic;
    // One page record per day group, indexed by the group's enum value; the last argument of
    // AssignGroups gives the array's length.
    std::array<TOfflineMessageGroupPage, 5> groups{};
    AssignGroups(vRows, static_cast<int>(vRows.size()), {}, false, tNow, dynamic, groups.data(), 5);
    // The 27th row has no id and is not counted. With 25 entries to a page, 26 messages need two
    // pages.
    EXPECT_EQ(groups[OFFLINEMESSAGE_PARENT_TODAY].nTotalShown, 26);
    EXPECT_EQ(groups[OFFLINEMESSAGE_PARENT_TODAY].nTotalPages, 2);

    const QList<TOfflineMessageEntry> vPage1 = EntriesOfPage(vRows, dynamic, OFFLINEMESSAGE_PARENT_TODAY, 1, tNow);
    ASSERT_EQ(vPage1.size(), 25);
    EXPECT_EQ(vPage1.first().inputs.sHistID, QStringLiteral("125")) << "the newest first";
    EXPECT_EQ(vPage1.first().nTop, 0);
    // The 25th entry has 24 above it, and 1320 / 24 puts the entries 55 apart.
    EXPECT_EQ(vPage1.last().nTop, 1320);
    const QList<TOfflineMessageEntry> vPage2 = EntriesOfPage(vRows, dynamic, OFFLINEMESSAGE_PARENT_TODAY, 2, tNow);
    ASSERT_EQ(vPage2.size(), 1);
    EXPECT_EQ(vPage2.first().inputs.sHistID, QStringLiteral("100"));
    // Positions start again from 0 on every page, so an entry's top is relative to its page and
    // not to the group.
    EXPECT_EQ(vPage2.first().nTop, 0);

    // A smaller rebuild leaves no entry of the rows it no longer has.
    AssignGroups(vRows.mid(0, 3), 3, {}, false, tNow, dynamic, groups.data(), 5);
    // The same dynamic object is used again on purpose: entries left from the build of 26 would
    // show here as more than three, or as a second page that is not empty.
    EXPECT_EQ(EntriesOfPage(vRows, dynamic, OFFLINEMESSAGE_PARENT_TODAY, 1, tNow).size(), 3);
    EXPECT_TRUE(EntriesOfPage(vRows, dynamic, OFFLINEMESSAGE_PARENT_TODAY, 2, tNow).isEmpty());
}

TEST(ListBuild, APageLabelGivesThePagesRangeAndTheGroupsCount)
{
    struct Case {
        int nPage, nPages, nShown;
        const char *sLabel;
    };
    // The range starts at (page - 1) * 25 + 1 and ends at page * 25 or at the group's count,
    // whichever is smaller. Page 3 of 73 messages starts at 51 and would end at 75, so it is cut
    // to 73.
    const Case cases[] = {
        {1, 1, 25, ""},              // one page: no label
        {1, 2, 26, "1-25 de 26"},
        {2, 2, 26, "26-26 de 26"},
        {2, 3, 73, "26-50 de 73"},
        {3, 3, 73, "51-73 de 73"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PageLabel({c.nPage, c.nPages, c.nShown}, QStringLiteral(" de ")), QString::fromLatin1(c.sLabel))
            << c.nPage << '/' << c.nPages;
}

TEST(ListBuild, SearchRowsGroupByDirection)
{
    const QDateTime tNow(QDate(2026, 12, 14), QTime(12, 0));
    // The second message is twenty days old, which would put it in another day group; in a search
    // only the tipo column counts.
    QList<QStringList> vRows{Message(1, tNow), Message(2, tNow.addDays(-20)), Message(3, tNow)};
    vRows[1][tipo] = QStringLiteral("2");
    // Neither an empty tipo nor an unreadable one is taken as outgoing: rows 1 and 3 are both
    // counted in the first group, and only "2" goes to Out.
    vRows[2][tipo] = QStringLiteral("x");
    TOfflineMessageListDynamic dynamic;
    std::array<TOfflineMessageGroupPage, 2> groups{};
    // The true asks for grouping by direction, so two page records are enough: In at index 0 and
    // Out at index 1.
    AssignGroups(vRows, 3, {}, true, tNow, dynamic, groups.data(), 2);
    EXPECT_EQ(groups[0].nTotalShown, 2);
    EXPECT_EQ(groups[1].nTotalShown, 1);
    EXPECT_EQ(dynamic.vRows[1].tParent, OFFLINEMESSAGE_PARENT_OUT);
}

TEST(MessageRow, IdsAreWrittenWithTenDigits)
{
    EXPECT_EQ(PaddedId(QStringLiteral("42")), QStringLiteral("0000000042"));
    EXPECT_EQ(PaddedId(QString()), QStringLiteral("0000000000"));
    // An id with a stray character gives all zeros, the same as an empty one, and not the digits
    // before the character.
    EXPECT_EQ(PaddedId(QStringLiteral("4x")), QStringLiteral("0000000000"));
    EXPECT_EQ(QueueDivider(QStringLiteral("999"), false), QStringLiteral(" - "));
}

} // namespace
