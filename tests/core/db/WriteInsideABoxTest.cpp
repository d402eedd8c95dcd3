#include "DataTalkFixture.h"

#include "core/db/BackgroundWrite.h"
#include "core/db/BackgroundWriteNotice.h"
#include "core/db/DatabaseWaitLimit.h"
#include "core/db/UnjournaledWrites.h"
#include "core/db/dtmDataTalk.h"
#include "core/records/Variables.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"
#include "platform/ui/notices/WidgetNotifier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

using WriteInsideABoxTest = DataTalkFixture;

QMessageBox *ShownBox()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
            return box;
    return nullptr;
}

// A handler that gives up its action when its row finds no database (a pause
// click) asks a question meanwhile; a timer that fires while the box is up
// writes a row of its own that finds no database. That row is the timer's,
// not the handler's: it is journaled, it tries every connection attempt and
// carries no order key or notice of the handler; the handler gets its scopes
// back once the agent has answered.
TEST_F(WriteInsideABoxTest, ATimersWriteWhileAnotherHandlersBoxIsUpIsJournaledOnItsOwnTerms)
{
    MyConfigInfo.nDatabasePort = ClosedPort();
    MyConfigInfo.nDatabaseRecInterval = 20;
    const QString sInsert =
        QStringLiteral("INSERT INTO tovi_kytagent_dev_datatalk (marker, note) VALUES ('%1', 'timer')").arg(sMarker);

    struct {
        bool bRan = false;
        bool bUnjournaled = true;
        QString sOrderKey;
        bool bNotice = true;
        bool bWritten = true;
    } inside;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        inside.bRan = true;
        inside.bUnjournaled = UnjournaledWrites::Active();
        inside.sOrderKey = BackgroundWriteOrder::Current();
        inside.bNotice = BackgroundWriteNoticeScope::Current().has_value();
        DatabaseConnection connection;
        DatabaseQuery query;
        query.SetSQL(sInsert);
        inside.bWritten =
            dtmDataTalk->Execute(connection, query, SQL_TYPE_INSERT, false, TARGET_DATABASE_MASTER, false);
        // The agent answers the box.
        QMessageBox *box = ShownBox();
        ASSERT_NE(box, nullptr);
        QAbstractButton *yes = box->button(QMessageBox::Yes);
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, yes->mapTo(box, yes->rect().center()));
    });

    int nAnswer = 0;
    {
        const UnjournaledWrites unjournaled;
        const BackgroundWriteOrder order(QStringLiteral("agent state 1"));
        const BackgroundWriteNoticeScope notice({QStringLiteral("TValidate.PauseControl"), QStringLiteral("3014 - ")});
        const DatabaseWaitLimit noWait(0);
        QTimer::singleShot(0, [&timer] {
            QMessageBox *box = ShownBox();
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
            timer.start(0);
        });
        WidgetNotifier notifier;
        nAnswer = notifier.ShowMessage(Notifier::MessageKind::QuestionYesNo, QStringLiteral("Kyt Agent"),
                                       QStringLiteral("1005 - Fechar mesmo assim?"));
        EXPECT_TRUE(UnjournaledWrites::Active());
        EXPECT_EQ(BackgroundWriteOrder::Current(), QStringLiteral("agent state 1"));
        EXPECT_TRUE(BackgroundWriteNoticeScope::Current().has_value());
    }

    ASSERT_TRUE(inside.bRan);
    EXPECT_EQ(nAnswer, Notifier::ButtonYes);
    EXPECT_FALSE(inside.bUnjournaled);
    EXPECT_TRUE(inside.sOrderKey.isEmpty());
    EXPECT_FALSE(inside.bNotice);
    EXPECT_FALSE(inside.bWritten);
    EXPECT_EQ(JournalLines(), QStringList{sInsert + QLatin1Char(';')});
    EXPECT_EQ(LogLinesWith(QStringLiteral("Error during Database Re-Connection process (Step ")).size(),
              nDatabaseConnectAttempts);
}

} // namespace
