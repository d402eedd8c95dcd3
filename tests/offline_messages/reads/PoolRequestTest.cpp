// The pool's procedures called by the stock's refresh, against the development database.

#include "support/DevDatabaseFixture.h"

#include "core/records/ConfigLists.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "login/agentday/IntegrationHooks.h"
#include "login/agentday/ModuleHooks.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/pool/OfflineMessageAutoRefresh.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/pictures/ActionPictures.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "support/WindowClicks.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the tests as agent 7501 on queue 2 and channel 1, with four pool messages inserted before
// each test and removed after it. The login settings, the message lists and the controller are
// globals, so what SetUp and TearDown don't put back leaks into the next test.
class PoolRequest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        MyLoginConf.sAgenteCod = QStringLiteral("7501");
        MyLoginConf.nEmpresaCod = 1;
        MyLoginConf.sMensageriaCanalIn = QStringLiteral("1");
        MyLoginConf.bMensageriaAct = true;
        MyFilaMensageriaReceptivo.sFilaIn = QStringLiteral("2");
        // Replaces the whole record, so rows, steps and flags left by an earlier test can't steer
        // this one.
        MyAppControl.MyOfflineMessageInfo = TOfflineMessageInfo{};
        // The global pointer owns the controller. TearDown deletes it, and a test may delete it
        // sooner as long as it leaves the pointer null.
        ValidateOfflineMessage = new TValidateOfflineMessage();
        ValidateOfflineMessage->StartOfTheDay();
        // Three unassigned messages in the agent's queue and channel, one in another queue.
        for (int id : {7591, 7592, 7593, 7594}) {
            const QString sId = QString::number(id);
            // Ids 7591 to 7593 go into queue 2, which the agent serves, and 7594 into queue 1. A
            // failed insert ends SetUp, and googletest then skips the test body but still runs
            // TearDown.
            ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl (id, tovi_call_empresa_conf_id, "
                                            "tovi_pabx_serv_fila_universal_ctr_id, tovi_atend_mensageria_conf_id, canal, "
                                            "assunto, assunto_original) VALUES (") +
                             sId + QStringLiteral(", 1, ") + (id == 7594 ? QStringLiteral("1") : QStringLiteral("2")) +
                             QStringLiteral(", 1, 1, TO_BASE64('Pool'), 'Pool')")));
            // The history row takes the same number as its control row and points to it through
            // the second column, the link on which Assigned() joins.
            ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, "
                                            "tipo, datahora, data, nome, email, mensagem) VALUES (") +
                             sId + QStringLiteral(", ") + sId +
                             QStringLiteral(", 1, NOW(), CURDATE(), 'Pool', 'pool@cliente.example', TO_BASE64('x'))")));
        }
    }

    void TearDown() override
    {
        // History rows go before the control rows they point to, the reverse of the insert order.
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE id BETWEEN 7591 AND 7594"));
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl WHERE id BETWEEN 7591 AND 7594"));
        // The exchange leaves null behind, so this does nothing when the test has already deleted
        // the controller.
        delete std::exchange(ValidateOfflineMessage, nullptr);
        MyLoginConf.bMensageriaAct = false;
        MyLoginConf.nMensageriaEstoqueMin = 0;
        DevDatabaseFixture::TearDown();
    }

    // Lists the pool messages that agent 7501 now holds, by ascending id, such as "7591,7592". A
    // message counts only when both its control row and its history row carry the agent. With no
    // match GROUP_CONCAT yields NULL, which the tests compare with an empty string.
    static QString Assigned()
    {
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(h.id ORDER BY h.id) FROM tovi_core_contatos_msg_hist h JOIN "
                                         "tovi_core_contatos_msg_ctrl c ON c.id = h.tovi_core_contatos_ctrl_msg_id WHERE "
                                         "h.id BETWEEN 7591 AND 7594 AND c.tovi_work_colaborador_conf_id = 7501 AND "
                                         "h.tovi_work_colaborador_conf_id = 7501"));
    }
};

// Asks twice, so that the second request meets a pool with fewer messages than it wants, and then
// checks the arguments that reached the procedures in the call log.
TEST_F(PoolRequest, TheRequestTakesTheShortfallFromThePoolAndTheCancelIsRecorded)
{
    ASSERT_TRUE(ValidateOfflineMessage->RequestMoreOfflineMessages(2));
    EXPECT_EQ(Assigned(), QStringLiteral("7591,7592")) << "oldest first, only the agent's queues";
    // The newest log row belongs to the request just made. Its first field is the agent and its
    // second the number asked for, here 2.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT arguments FROM tovi_kytagent_dev_call_log WHERE proc_name = "
                                        "'spMensageriaRequest' ORDER BY id DESC LIMIT 1")),
              QStringLiteral("7501|2|1|2|1"));
    // Five are asked for but only 7593 is left in queue 2: the request still succeeds, the list
    // grows by that one, and 7594 stays out.
    ASSERT_TRUE(ValidateOfflineMessage->RequestMoreOfflineMessages(5));
    EXPECT_EQ(Assigned(), QStringLiteral("7591,7592,7593"));
    EXPECT_TRUE(ValidateOfflineMessage->CancelRequestMoreOfflineMessages());
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT arguments FROM tovi_kytagent_dev_call_log WHERE proc_name = "
                                        "'spMensageriaCancel' ORDER BY id DESC LIMIT 1")),
              QStringLiteral("7501|1"));
}

// A stock of 0 still asks the pool (for 0 messages), waits for it and then reads the lists.
TEST_F(PoolRequest, ACycleWithoutAStockAsksForZeroWaitsAndThenRefreshesTheLists)
{
    // A private program folder with its own Config.ini sets the wait for the pool to one second.
    // The folder is deleted when the test ends.
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid() && QDir(program.path()).mkpath(QStringLiteral("Lib")));
    QFile settings(program.filePath(QStringLiteral("Lib/Config.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[OTHER_OPTIONS]\r\nOFFLINEMESSAGE_ASSIGN_WAIT_SEC=1\r\n");
    // Closing flushes the text to disk, so the settings are complete before the cycle starts.
    settings.close();
    // The path is switched before the cycle starts, and the old one is kept to be put back below.
    const QString sProgram = std::exchange(MyAppInfo.sAppFilePath, program.path() + QLatin1Char('/'));
    MyLoginConf.nMensageriaEstoqueMin = 0;
    ASSERT_TRUE(StartOfflineMessageAutoRefresh());
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    // qWaitFor keeps the event loop running while it polls, so the cycle can advance. The third
    // step lasts only while the cycle waits for the pool and has to be caught in that time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return info.tGettingMoreStep == OFFLINEMESSAGE_GETTINGMORE_THIRDSTEP; }, 15000))
        << "the cycle waits for the pool";
    // Passes only if neither flag is set; one list released early is enough to fail.
    EXPECT_FALSE(info.bReadyToReadListIn || info.bReadyToReadListOut) << "the lists wait until the pool had its time";
    ASSERT_TRUE(QTest::qWaitFor([&] { return info.bReadyToReadListIn && info.bReadyToReadListOut; }, 15000))
        << "the refresh read both lists";
    MyAppInfo.sAppFilePath = sProgram;
    EXPECT_EQ(info.tGettingMoreStep, OFFLINEMESSAGE_GETTINGMORE_NONE);
    EXPECT_EQ(info.nLastCountRequest, 0);
    // Same arguments as a normal request except for the second field, which is 0. The call is
    // logged although it assigns nothing.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT arguments FROM tovi_kytagent_dev_call_log WHERE proc_name = "
                                        "'spMensageriaRequest' ORDER BY id DESC LIMIT 1")),
              QStringLiteral("7501|0|1|2|1"));
    EXPECT_EQ(Assigned(), QString());
}

// The cycle used to keep calling a controller the close-down had freed.
TEST_F(PoolRequest, TheControllerGoesOnlyOnceTheRefreshCycleHasEnded)
{
    // The In list is empty and the minimum is 2, so the cycle has a shortfall to ask for and gets
    // as far as the waiting step.
    MyLoginConf.nMensageriaEstoqueMin = 2;
    // The record belongs to MyAppControl and not to the controller, so it can still be read after
    // the delete below.
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    ASSERT_TRUE(StartOfflineMessageAutoRefresh());
    // Asked the pool and now waiting for the platform to assign the messages.
    ASSERT_TRUE(QTest::qWaitFor([&] { return info.tGettingMoreStep == OFFLINEMESSAGE_GETTINGMORE_THIRDSTEP; }, 15000));

    QElapsedTimer elapsed;
    elapsed.start();
    // The exchange clears the global before the destructor runs, so code that looks at the pointer
    // during the close-down finds null. The destructor has to end the waiting cycle, and within
    // two seconds.
    delete std::exchange(ValidateOfflineMessage, nullptr);
    EXPECT_LT(elapsed.elapsed(), 2000);
    EXPECT_EQ(info.tGettingMoreStep, OFFLINEMESSAGE_GETTINGMORE_NONE);
    // Gives events already queued by the cycle a chance to run. One that still acted after the
    // delete could set the ready flag tested next.
    QCoreApplication::processEvents();
    EXPECT_FALSE(info.bReadyToReadListIn);
}

// One message is listed and the minimum is 1, so nothing is short. The cycle reports this as -1,
// unlike the 0 recorded when a minimum of 0 makes it ask the pool for zero messages.
TEST_F(PoolRequest, ACompleteStockNeitherAsksNorRefreshes)
{
    MyLoginConf.nMensageriaEstoqueMin = 1;
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    info.nTotalMessagesListIn = 1;
    // The row is written straight into the list, so no read from the database is needed to make
    // the stock complete.
    info.vMessagesListIn[0][MessageRow::ctrl_cod] = QStringLiteral("7501");
    info.vMessagesListIn[0][MessageRow::hist_cod] = QStringLiteral("7501");
    info.MyOfflineMessageInDBInfo[0].bUsedByDB = true;
    ASSERT_TRUE(StartOfflineMessageAutoRefresh());
    ASSERT_TRUE(QTest::qWaitFor([&] { return info.nLastCountRequest == -1; }, 15000));
    // Once the decision is known the cycle must also come to rest; only then do the checks below
    // show that it started no list update and took no message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return info.tGettingMoreStep == OFFLINEMESSAGE_GETTINGMORE_NONE; }, 5000));
    EXPECT_FALSE(info.bUpdatingListIn);
    EXPECT_EQ(Assigned(), QString());
}

} // namespace

namespace {

// Covers deleting, and the other actions on a shown message, when a list read moves rows
// underneath them. Messages 7523, 7524 and 7541 are not inserted by SetUp but expected in the
// database, so TearDown resets their deleted flag instead of removing them. The tests identify a
// message by its id, because its row number can change at any read.
class DeleteMessage : public PoolRequest
{
protected:
    void TearDown() override
    {
        // A deletion's event may still be on its way to the database.
        StopBackgroundWork();
        Exec(QStringLiteral("UPDATE tovi_core_contatos_msg_hist SET is_deleted = 'N' WHERE id IN (7523, 7524, 7541)"));
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl_steps WHERE evento = 'deleteMessage'"));
        // Comes last because it deletes the controller, which the background work stopped above
        // may have been using.
        PoolRequest::TearDown();
    }

    // Makes the given message the only one in the In list, at row 0. Only the two ids are written;
    // the row's other columns keep what they held.
    static void Select(const char *sCtrl, const char *sHist)
    {
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        info.vMessagesListIn[0][MessageRow::ctrl_cod] = QString::fromLatin1(sCtrl);
        info.vMessagesListIn[0][MessageRow::hist_cod] = QString::fromLatin1(sHist);
        info.MyOfflineMessageInDBInfo[0].bUsedByDB = true;
        info.nTotalMessagesListIn = 1;
    }

    // The offline tab on its page (it leaves the list's view when it goes),
    // the In list's first row shown in its preview.
    static bool ShowFirstMessage(QWidget &page)
    {
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        info.tSelectedMessageList = OFFLINEMESSAGE_LIST_IN;
        // No In message counts as selected beforehand, so the selection of row 0 below starts from
        // a clean state.
        info.nSelectedMessageInPos = -1;
        page.resize(1024, 708);
        // The tab becomes part of the page's widget tree, where findChild later finds it, and goes
        // when the page does. The page must therefore outlive its use as the current list view.
        SetCurrentOfflineMessageListView(new OfflineMessageTab(page));
        page.show();
        // The message is selected only if the window really appeared; either failure returns false
        // and stops the calling test.
        return QTest::qWaitForWindowExposed(&page) &&
               ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, 0, false);
    }

    // A list read's store (the list is rebuilt only at the next tick): message
    // 7523 now in the first row, the first row's message in the second, or gone.
    static void StoreAReadThatMovesTheFirstMessage(bool bStaysListed)
    {
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        // The rows are shared with the list reads, so they change under the same lock.
        const std::lock_guard lock(ValidateOfflineMessage->crsOfflineMessageIn);
        // The copy has to come first, or the shown message would be overwritten. With 7524 on
        // show, row 1 becomes 7524 and row 0 becomes 7523, which keeps the old row's other
        // columns.
        info.vMessagesListIn[1] = info.vMessagesListIn[0];
        info.vMessagesListIn[0][MessageRow::ctrl_cod] = QStringLiteral("7523");
        info.vMessagesListIn[0][MessageRow::hist_cod] = QStringLiteral("7523");
        // When the message is gone its copy still lies in row 1, but the cleared flag and a count
        // of 1 put it outside the list.
        info.MyOfflineMessageInDBInfo[1].bUsedByDB = bStaysListed;
        info.nTotalMessagesListIn = bStaysListed ? 2 : 1;
    }

    // Stops the background work first, so that an event still being written is in the table before
    // the count. It counts delete events of every message, which is why TearDown clears them. Call
    // it once a test needs no more background work.
    static QString Events()
    {
        StopBackgroundWork();
        return QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_msg_ctrl_steps WHERE evento = 'deleteMessage'"));
    }
};

// DeleteMessage returning true means only that the deletion was started. The outcome arrives later
// and is read from the log, the database row and the event table.
TEST_F(DeleteMessage, TheMessageIsFlaggedAndRecordedOnlyOnceThePlatformDeletedIt)
{
    Select("7524", "7524");
    ASSERT_TRUE(ValidateOfflineMessage->DeleteMessage(0, OFFLINEMESSAGE_LIST_IN, QStringLiteral("7524")));
    // Waits for success or for the failure text, so a refused deletion ends the wait at once and
    // the checks below show what went wrong.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !LogLinesWith(QStringLiteral("Success returned.")).isEmpty() ||
                                             !LogLinesWith(QStringLiteral("8040 - ")).isEmpty(); }, 15000));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT is_deleted FROM tovi_core_contatos_msg_hist WHERE id = 7524")),
              QStringLiteral("Y"));
    EXPECT_EQ(Events(), QStringLiteral("1"));
    // Each line must appear exactly once; a second copy would mean that the deletion ran twice.
    for (const char *sLine : {"THelperSQL.DeleteOfflineMessage: Trying to Insert.",
                              "THelperSQL.DeleteOfflineMessage: After Update Values.",
                              "TValidate.DeleteOfflineMessage: After calling DeleteOfflineMessage process. (Returned: 0)"})
        EXPECT_EQ(LogLinesWith(QString::fromLatin1(sLine)).size(), 1) << sLine;
}

// The agent deletes the message on show with the preview's button: once the
// platform deleted it, the preview marks it deleted at once, not only at the
// next selection.
TEST_F(DeleteMessage, ThePreviewShowsTheMessageDeletedAsSoonAsThePlatformDeletedIt)
{
    Select("7524", "7524");
    QWidget page;
    ASSERT_TRUE(ShowFirstMessage(page));
    auto *mark = page.findChild<QLabel *>(QStringLiteral("imgOfflineMessageListDeleted"));
    ASSERT_NE(mark, nullptr);
    // The mark has no state to query, so the test compares its picture with the one drawn for a
    // deleted message.
    const QImage deleted = ActionPictures::StateMark(ActionPictures::TStateMark::Deleted, true).toImage();
    // If the mark already looked deleted, the wait after the click would succeed without proving
    // anything.
    ASSERT_NE(mark->pixmap().toImage(), deleted);

    QTest::mouseClick(page.findChild<QWidget *>(QStringLiteral("imgOfflineMessageListMessageDelete")), Qt::LeftButton);
    // The one question recorded is 8038, and the deletion goes on only after it is answered.
    ASSERT_EQ(notifier->messages.size(), 1);
    EXPECT_TRUE(notifier->messages.first().sText.startsWith(QStringLiteral("8038 - ")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return mark->pixmap().toImage() == deleted; }, 15000));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT is_deleted FROM tovi_core_contatos_msg_hist WHERE id = 7524")),
              QStringLiteral("Y"));
}

// A list read stores its rows while the agent is asked 8038 (the list is
// rebuilt only at the next tick): "Yes" deletes the message the agent was
// asked about, never the one the read put in its row, and a message that
// left the list meanwhile is reported, not passed over in silence.
TEST_F(DeleteMessage, TheAnswerToTheQuestionDeletesTheMessageOnShowWhateverAReadStoredMeanwhile)
{
    struct Case {
        const char *sName;
        bool bStaysListed;
    };
    for (const Case &c : {Case{"moved to the next row", true}, Case{"gone from the list", false}}) {
        SCOPED_TRACE(c.sName);
        // The first round leaves 7524 deleted, while the second expects it to end as 'N', so both
        // rows are reset each time.
        Exec(QStringLiteral("UPDATE tovi_core_contatos_msg_hist SET is_deleted = 'N' WHERE id IN (7523, 7524)"));
        Select("7524", "7524");
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        QWidget page;
        ASSERT_TRUE(ShowFirstMessage(page));
        // The notifier serves both rounds, and the second expects exactly one tray message.
        notifier->trayMessages.clear();
        // The hook runs while the question is open, which places the read between the click and
        // the answer. At that moment row 0 changes from 7524 to 7523.
        notifier->whileOpen = [&c] { StoreAReadThatMovesTheFirstMessage(c.bStaysListed); };
        QTest::mouseClick(page.findChild<QWidget *>(QStringLiteral("imgOfflineMessageListMessageDelete")), Qt::LeftButton);
        if (c.bStaysListed) {
            // The message now sits in row 1, so that is where its deleted mark must turn up.
            ASSERT_TRUE(QTest::qWaitFor([&] { return info.vMessagesListIn[1][MessageRow::deleted] == QStringLiteral("Y"); },
                                        15000));
            EXPECT_EQ(QueryValue(QStringLiteral("SELECT is_deleted FROM tovi_core_contatos_msg_hist WHERE id = 7524")),
                      QStringLiteral("Y"));
        } else {
            ASSERT_EQ(notifier->trayMessages.size(), 1);
            EXPECT_TRUE(notifier->trayMessages.first().sText.trimmed().startsWith(QStringLiteral("8040 - ")));
            // Lets no deletion remain under way, so the 'N' read next is final and not merely
            // early.
            StopBackgroundWork();
            EXPECT_EQ(QueryValue(QStringLiteral("SELECT is_deleted FROM tovi_core_contatos_msg_hist WHERE id = 7524")),
                      QStringLiteral("N"));
        }
        // Message 7523 holds row 0 in both rounds, so deleting by row number instead of by id
        // would show up here.
        EXPECT_EQ(QueryValue(QStringLiteral("SELECT is_deleted FROM tovi_core_contatos_msg_hist WHERE id = 7523")),
                  QStringLiteral("N"));
    }
}

// Reply on the message on show, clicked after a read stored its rows and
// before the list is rebuilt: the reply answers that message, not the one
// the read put in its row.
TEST_F(DeleteMessage, AReplyAnswersTheMessageOnShowThoughAReadStoredItElsewhere)
{
    Select("7524", "7524");
    QWidget page;
    ASSERT_TRUE(ShowFirstMessage(page));
    // The reply opens as a view of its own, so the tab is made the host for such views before the
    // click.
    SetCurrentOfflineMessageViewHost(page.findChild<OfflineMessageTab *>());
    StoreAReadThatMovesTheFirstMessage(true);
    QTest::mouseClick(page.findChild<QWidget *>(QStringLiteral("imgOfflineMessageListMessageReply")), Qt::LeftButton);
    const TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    ASSERT_TRUE(info.MyOfflineMessageViewDynamic[0].bUsed);
    // Row 0 holds 7523 by now, so a reply that went by the old row number would show that id.
    EXPECT_EQ(info.MyOfflineMessageViewDynamic[0].sHistID, QStringLiteral("7524"));
    // The flag that ties a row to an open tab must follow the message to row 1, leaving row 0
    // free.
    EXPECT_TRUE(info.MyOfflineMessageInDBInfo[1].bUsedByOpenedTab) << "the tab holds its own message's row";
    EXPECT_FALSE(info.MyOfflineMessageInDBInfo[0].bUsedByOpenedTab);
}

// The integration button likewise runs the integrations on the message on show.
TEST_F(DeleteMessage, TheIntegrationsRunOnTheMessageOnShowThoughAReadStoredItElsewhere)
{
    Select("7524", "7524");
    QWidget page;
    ASSERT_TRUE(ShowFirstMessage(page));
    MyLoginConf.bIntegradorMensageriaAct = true;
    QList<int> vRows;
    // Notes the row it is called with and reports success, so no real integration runs.
    CurrentIntegrationHooks().IntegratorGroup = [&vRows](TIntegrator_OPT, TIntegratorWhen_OPT, int nRow, int) {
        vRows.append(nRow);
        return true;
    };
    // The hook holds a reference to the local list, so it must be gone before the test returns,
    // even when an assertion ends it early.
    const auto restore = qScopeGuard([] {
        CurrentIntegrationHooks().IntegratorGroup = nullptr;
        MyLoginConf.bIntegradorMensageriaAct = false;
    });
    StoreAReadThatMovesTheFirstMessage(true);
    QTest::mouseClick(page.findChild<QWidget *>(QStringLiteral("imgOfflineMessageListMessageIntegrator")), Qt::LeftButton);
    // A single run, on row 1, where the read put the shown message; row 0 would be 7523.
    EXPECT_EQ(vRows, QList<int>{1});
}

// A double click on the preview's contact mark, or on the list entry's own
// contact icon, likewise opens the contact of that message.
TEST_F(DeleteMessage, TheContactIconsOpenTheirMessagesContactThoughAReadStoredItElsewhere)
{
    QStringList vOpened;
    TModuleHooks hooks;
    // Records which contact is asked for. Together with the next hook it stands for a contact that
    // is found and opened, without showing a window.
    hooks.GetGenericContact = [&vOpened](TOpenGenericContact &, const QString &sContactID) {
        vOpened.append(sContactID);
        return true;
    };
    hooks.OpenContactView = [](const TOpenGenericContact &) { return true; };
    SetModuleHooks(std::move(hooks));
    MyLoginConf.bContactsAct = true;
    // The hooks refer to the local vOpened, so they are replaced on every way out of the test.
    const auto restore = qScopeGuard([] {
        SetModuleHooks({});
        MyLoginConf.bContactsAct = false;
    });
    // The first name is the mark in the preview, the second the icon on the list entry.
    for (const char *sIcon : {"imgOfflineMessageListHasContact", "imgHasContact"}) {
        SCOPED_TRACE(sIcon);
        vOpened.clear();
        Select("7524", "7524");
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        info.vMessagesListIn[0][MessageRow::cliente_cod] = QStringLiteral("0000000042");
        QWidget page;
        ASSERT_TRUE(ShowFirstMessage(page));
        info.bArrayChangedIn = true;
        info.bUpdatingListIn = true;
        // Builds the list entries while row 0 is still 7524, so the entry's icon exists and
        // belongs to that message before the rows move.
        ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false,
                                                                 OFFLINEMESSAGE_READ_SECONDSTEP));
        QWidget *icon = nullptr;
        // Several widgets can share the name, so the last visible one is taken.
        for (QWidget *candidate : page.findChildren<QWidget *>(QString::fromLatin1(sIcon)))
            icon = candidate->isVisible() ? candidate : icon;
        ASSERT_NE(icon, nullptr);
        StoreAReadThatMovesTheFirstMessage(true);
        {
            // The helper released the lock when it returned, so it is taken again here. The inner
            // scope frees it before the double click, whose handling may need it.
            const std::lock_guard lock(ValidateOfflineMessage->crsOfflineMessageIn);
            // The moved row and the new row 0 would otherwise both carry contact 42, as the helper
            // changes only the ids. With 77 in row 0, opening the wrong row's contact becomes
            // visible.
            info.vMessagesListIn[0][MessageRow::cliente_cod] = QStringLiteral("0000000077");
        }
        WindowClicks::DoubleClick(icon);
        EXPECT_EQ(vOpened, QStringList{QStringLiteral("0000000042")});
    }
}

// A list read moves the message while the platform deletes it: the message
// itself is marked deleted, not the one now in its old row.
TEST_F(DeleteMessage, TheDeletedMessageIsMarkedWhereverTheListMovedIt)
{
    Select("7524", "7524");
    // The call returns with the deletion still under way, so the move below falls between the
    // request and its result.
    ASSERT_TRUE(ValidateOfflineMessage->DeleteMessage(0, OFFLINEMESSAGE_LIST_IN, QStringLiteral("7524")));
    StoreAReadThatMovesTheFirstMessage(true);
    const TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    ASSERT_TRUE(QTest::qWaitFor([&] { return info.vMessagesListIn[1][MessageRow::deleted] == QStringLiteral("Y"); },
                                15000));
    // Row 0 now holds 7523, so a mark set by the row number given at the start would land here.
    EXPECT_TRUE(info.vMessagesListIn[0][MessageRow::deleted].isEmpty());
}

// Without the database the agent is told the delete failed; it must not
// wait in the journal to delete the message later, with no event for it.
TEST_F(DeleteMessage, WithoutTheDatabaseNothingIsDeletedNowOrLater)
{
    Select("7524", "7524");
    const int nPort = MyConfigInfo.nDatabasePort;
    // Nothing listens on this port, so the deletion can't reach the database.
    MyConfigInfo.nDatabasePort = ClosedPort();
    ASSERT_TRUE(ValidateOfflineMessage->DeleteMessage(0, OFFLINEMESSAGE_LIST_IN, QStringLiteral("7524")));
    // The result is kept instead of asserted at once, so the real port is back before the test can
    // stop, and in time for the query at the end.
    const bool bTold = QTest::qWaitFor([this] { return !LogLinesWith(QStringLiteral("8040 - ")).isEmpty(); }, 30000);
    MyConfigInfo.nDatabasePort = nPort;
    ASSERT_TRUE(bTold) << "the agent is told";
    EXPECT_EQ(LogLinesWith(QStringLiteral("THelperSQL.DeleteOfflineMessage: Error during Query Execution Process.")).size(), 1);
    // The filter keeps only the deletion's own lines, since other work may also return -2 without
    // the database.
    EXPECT_EQ(LogLinesWith(QStringLiteral("(Returned: -2)")).filter(QStringLiteral("DeleteOfflineMessage")).size(), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("3157 - ")).filter(QStringLiteral("ErrCod.: -2")).size(), 1);
    EXPECT_TRUE(MyAppControl.MyOfflineMessageInfo.vMessagesListIn[0][MessageRow::deleted].isEmpty());
    // An entry in the journal would be carried out once the database is back, deleting a message
    // the agent was told is still there.
    EXPECT_TRUE(JournalLines().filter(QStringLiteral("spMensageriaDelete")).isEmpty()) << JournalLines().join(u'\n').toStdString();
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT is_deleted FROM tovi_core_contatos_msg_hist WHERE id = 7524")),
              QStringLiteral("N"));
}

// Separates two refusals: without a list the call itself returns false, while for another agent's
// message the call starts and the refusal comes back afterwards.
TEST_F(DeleteMessage, AnotherAgentsMessageOrNoSelectionDeletesNothing)
{
    EXPECT_FALSE(ValidateOfflineMessage->DeleteMessage(0, OFFLINEMESSAGE_LIST_NONE, QStringLiteral("7541"))) << "no list, no call";
    Select("7541", "7541");
    // True although nothing will be deleted, because the message's owner is not checked before the
    // call returns.
    ASSERT_TRUE(ValidateOfflineMessage->DeleteMessage(0, OFFLINEMESSAGE_LIST_IN, QStringLiteral("7541")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !LogLinesWith(QStringLiteral("8040 - ")).isEmpty(); }, 15000))
        << "the agent is told";
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT is_deleted FROM tovi_core_contatos_msg_hist WHERE id = 7541")),
              QStringLiteral("N"));
    // Read last, since it stops the background work; a refused deletion must leave no event
    // behind.
    EXPECT_EQ(Events(), QStringLiteral("0"));
}

} // namespace
