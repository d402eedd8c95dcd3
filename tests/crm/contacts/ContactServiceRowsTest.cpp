#include "crm/contacts/records/ContactHistoryServices.h"

#include <gtest/gtest.h>

namespace {

using namespace ContactHistoryServices;

const QDateTime tRead{QDate(2026, 3, 10), QTime(9, 30)};

// A statement whose rows keep their read date, and one whose layout writes
// the date anew; both put a looked-up name in column 2.
TServiceListStatement Statement(bool bRewritesDate)
{
    return {[](int, const TCustomerHistoryRequest &, int) { return QStringLiteral("select 1;"); },
            [] { return QStringList{QStringLiteral("Codigo"), QStringLiteral("Data")}; },
            [bRewritesDate](const QStringList &vRead) {
                QStringList vRow = vRead;
                vRow.append(QStringLiteral("Nome ") + vRead.value(0));
                if (bRewritesDate)
                    vRow[1] = QStringLiteral("01/02/2026 08:00");
                return vRow;
            }};
}

TChannelRead Read(int nCode, int nRows)
{
    TChannelRead read;
    read.nCode = nCode;
    for (int n = 0; n < nRows; ++n) {
        read.vRows.append({QString::number(n), QStringLiteral("10/03/2026 09:30")});
        // Not the text's time: shows the reading thread's time is the one kept.
        read.vWhen.append(tRead.addSecs(60 * n));
    }
    return read;
}

TEST(ContactServiceRowsTest, RowsComeInStepsInReadOrderWithTheTimesReadOnTheReadingThread)
{
    const TServicesRead reads{Read(0, 600), Read(0, 2), Read(-1, 3)};
    ServiceRows rows({Statement(false), Statement(true), Statement(false)});
    EXPECT_FALSE(rows.Step(reads, 250));
    EXPECT_FALSE(rows.Step(reads, 250));
    EXPECT_TRUE(rows.Step(reads, 250));

    const TGeneric360ViewHistoryServices &calls = rows.Channel(CHANNEL_CALL);
    ASSERT_EQ(calls.nTotal, 600);
    ASSERT_EQ(calls.vServices.size(), 600);
    ASSERT_EQ(calls.vWhen.size(), 600);
    for (int n = 0; n < 600; ++n) {
        ASSERT_EQ(calls.vServices[n], QStringList({QString::number(n), QStringLiteral("10/03/2026 09:30"),
                                                   QStringLiteral("Nome ") + QString::number(n)}));
        ASSERT_EQ(calls.vWhen[n], tRead.addSecs(60 * n));
    }
    // A layout that rewrites the date: the time is read from the row shown.
    const TGeneric360ViewHistoryServices &chats = rows.Channel(CHANNEL_CHAT);
    ASSERT_EQ(chats.nTotal, 2);
    EXPECT_EQ(chats.vWhen, QList<QDateTime>(2, QDateTime(QDate(2026, 2, 1), QTime(8, 0))));
    // A failed read shows nothing.
    EXPECT_EQ(rows.Channel(CHANNEL_OFFLINEMESSAGE).nTotal, 0);
    EXPECT_TRUE(rows.Channel(CHANNEL_OFFLINEMESSAGE).vServices.isEmpty());
}

TEST(ContactServiceRowsTest, EmptyAndMissingStatementsEndAtTheFirstStep)
{
    ServiceRows rows({Statement(false), {}, Statement(false)});
    EXPECT_TRUE(rows.Step({Read(0, 0), Read(0, 5), Read(0, 1)}));
    EXPECT_EQ(rows.Channel(CHANNEL_CALL).nTotal, 0);
    EXPECT_EQ(rows.Channel(CHANNEL_CHAT).nTotal, 0);
    EXPECT_EQ(rows.Channel(CHANNEL_OFFLINEMESSAGE).nTotal, 1);
}

} // namespace
