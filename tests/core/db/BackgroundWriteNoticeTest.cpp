/*
 * Checks when a failed background write is shown to the agent. A write started inside a
 * BackgroundWriteNoticeScope logs its failure under the scope's name and raises a tray message,
 * limited to one a second. Notices come from the writer threads as queued events, so they must be
 * delivered before the notifier is inspected.
 */
#include "DataTalkFixture.h"

#include "core/db/BackgroundWriteNotice.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/db/dtmDataTalk.h"
#include "core/records/Variables.h"

#include <QCoreApplication>
#include <QThread>

namespace {

using BackgroundWriteNoticeTest = DataTalkFixture;

void StartWrite(const QString &sMarker)
{
    TRunQuerySQLThread::Start(
        QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker) VALUES ('%1')").arg(sMarker),
        SQL_TYPE_INSERT, TARGET_DATABASE_MASTER, false);
}

void DeliverQueuedNotices()
{
    // The writers must be done before the events are processed, or a notice posted later would be
    // missed.
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    QCoreApplication::processEvents();
}

TEST_F(BackgroundWriteNoticeTest, FailedBackgroundWriteReachesTheAgentOnceASecond)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    {
        const BackgroundWriteNoticeScope scope({QStringLiteral("TValidate.InsertIdleHist"),
                                                QStringLiteral("3169 - Idle. ErrCod.: ")});
        StartWrite(sMarker);
        StartWrite(sMarker);
    }
    // Handed over outside a wrapper: nobody to tell.
    StartWrite(sMarker);
    DeliverQueuedNotices();

    // All three writes fail and reach the journal, but the third has no scope and so no warning.
    // The two warnings fall within one second and share a tray message.
    EXPECT_EQ(LogLinesWith(QStringLiteral("WARNING[001] TValidate.InsertIdleHist: 3169 - Idle. ErrCod.: -2")).size(), 2);
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_EQ(notifier->trayMessages[0].sKind, QStringLiteral("error"));
    EXPECT_EQ(notifier->trayMessages[0].sText, QStringLiteral("3169 - Idle. ErrCod.: -2"));
    EXPECT_EQ(JournalLines().size(), 3);

    // 1100 ms takes the next failure past the one-second limit, so it adds a second message.
    QThread::msleep(1100);
    {
        const BackgroundWriteNoticeScope scope({QStringLiteral("TValidate.InsertIdleHist"),
                                                QStringLiteral("3169 - Idle. ErrCod.: ")});
        StartWrite(sMarker);
    }
    DeliverQueuedNotices();
    EXPECT_EQ(notifier->trayMessages.size(), 2);
}

TEST_F(BackgroundWriteNoticeTest, SuccessfulBackgroundWriteTellsNothing)
{
    {
        const BackgroundWriteNoticeScope scope({QStringLiteral("TValidate.InsertIdleHist"),
                                                QStringLiteral("3169 - Idle. ErrCod.: ")});
        StartWrite(sMarker);
    }
    DeliverQueuedNotices();
    // The row proves that the write ran, so the missing message means success.
    EXPECT_EQ(CountRows(sMarker), 1);
    EXPECT_TRUE(notifier->trayMessages.isEmpty());
}

} // namespace
