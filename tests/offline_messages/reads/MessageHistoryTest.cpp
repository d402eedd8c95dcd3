// The history page of the preview against the development database.

#include "support/DevDatabaseFixture.h"

#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/preview/MessageHistory.h"
#include "offline_messages/preview/MessageTimeline.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/compose/MessageViewTab.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "offline_messages/tab/list/MessageEntry.h"
#include "offline_messages/tab/preview/MessageTimelinePage.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "support/TableHold.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QScopeGuard>
#include <QTest>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <mutex>

namespace {

using namespace std::chrono_literals;

// Follows a conversation from its stored rows up to the widgets that show it. SetUp writes
// conversation 87001 and fills slot 0 of the In list by hand, so a test can call
// ValidateOfflineMessage directly or put a real tab on a page with ShowTab. ShowList goes further
// and builds the list itself: Place leaves rows in MyOfflineMessageInfo and Rebuild then turns
// them into entries, in that order. The tab is installed in globals, as are the login and the
// users, and TearDown clears these so that the next test starts without them.
class MessageHistory : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        MyAppControl.MyOfflineMessageInfo = TOfflineMessageInfo{};
        ValidateOfflineMessage = new TValidateOfflineMessage();
        ValidateOfflineMessage->StartOfTheDay();
        MyLoginConf.sAgenteCod = QStringLiteral("7501");
        MyLoginConf.nEmpresaCod = 1;
        MyUsersConf.nTotalUsers = 1;
        MyUsersConf.vUsers = {{QStringLiteral("Y")}, {QStringLiteral("7501")}, {QStringLiteral("Carla Caixa")}, {QString()}};
        // 87001 is this agent's conversation, 87002 another company's with the same agent.
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl (id, tovi_work_colaborador_conf_id, "
                                       "tovi_call_empresa_conf_id, canal, assunto, active) VALUES "
                                       "(87001, 7501, 1, 1, 'UGVkaWRv', 'Y'), (87002, 7501, 2, 1, 'UGVkaWRv', 'Y')"),
                        QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl WHERE id IN (87001, 87002)"));
        // Written out of order: two in one second (ids decide), one a day earlier,
        // one of another agent, one inactive, one "01" that is not "1".
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, "
                                       "tovi_work_colaborador_conf_id, datahora, tipo, active) VALUES "
                                       "(87013, 87001, 7501, '2026-12-15 10:00:00', 2, 'Y'),"
                                       "(87012, 87001, 7501, '2026-12-15 10:00:00', 1, 'Y'),"
                                       "(87011, 87001, 7501, '2026-12-14 09:00:00', 1, 'Y'),"
                                       "(87014, 87001, 9999, '2026-12-15 11:00:00', 1, 'Y'),"
                                       "(87015, 87001, 7501, '2026-12-15 12:00:00', 1, 'N'),"
                                       "(87016, 87002, 7501, '2026-12-15 12:00:00', 1, 'Y')"),
                        QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE id BETWEEN 87011 AND 87016"));
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        info.vMessagesListIn[0][MessageRow::ctrl_cod] = QStringLiteral("87001");
        info.vMessagesListIn[0][MessageRow::hist_cod] = QStringLiteral("87012");
        // The used mark and the total go with the row: without them slot 0 would hold ids but not
        // count as a message of the list.
        info.MyOfflineMessageInDBInfo[0].bUsedByDB = true;
        info.nTotalMessagesListIn = 1;
        info.tSelectedMessageList = OFFLINEMESSAGE_LIST_IN;
        // The message a selection of row 0 remembers.
        info.sSelectedMessageInHistID = QStringLiteral("87012");
    }

    // The offline-message tab in page, shown at the screenshots' size and installed as the module's.
    static OfflineMessageTab *ShowTab(QWidget &page)
    {
        page.resize(1024, 708);
        auto *tab = new OfflineMessageTab(page);
        // The same tab object fills both roles, the view of the lists and the host of the message
        // tabs. TearDown takes both back.
        SetCurrentOfflineMessageListView(tab);
        SetCurrentOfflineMessageViewHost(tab);
        page.show();
        return tab;
    }

    // An In list row of this agent's as the list read gives it, read and with no attachment.
    static QStringList Message(const char *sCtrl, const char *sHist, const QDateTime &tWhen)
    {
        // Slot 40 is one these tests leave unfilled, so its copy is a blank row that already has
        // its columns. The assignments below write by index and need those columns to exist.
        QStringList vRow = MyAppControl.MyOfflineMessageInfo.vMessagesListIn.value(40);
        vRow[MessageRow::ctrl_cod] = QString::fromLatin1(sCtrl);
        vRow[MessageRow::hist_cod] = QString::fromLatin1(sHist);
        vRow[MessageRow::canal] = QStringLiteral("1");
        vRow[MessageRow::datahora] = tWhen.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        vRow[MessageRow::email] = QStringLiteral("cliente@cliente.example");
        vRow[MessageRow::assunto] = QStringLiteral("UGVkaWRv");
        vRow[MessageRow::readed] = QStringLiteral("Y");
        vRow[MessageRow::anexos] = QStringLiteral("0");
        vRow[MessageRow::deleted] = QStringLiteral("N");
        return vRow;
    }

    // The rows a read of the In list leaves for its second step.
    static void Place(const QList<QStringList> &vRows)
    {
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        // Held to the end of the function, so the rows, their used marks, the total and the two
        // flags change together for whoever takes the same lock.
        const std::lock_guard lock(ValidateOfflineMessage->crsOfflineMessageIn);
        // Slots beyond the new rows keep what they had. Placing two rows after four leaves slots 2
        // and 3 as they were, and the total of 2 is what ends the list.
        for (qsizetype r = 0; r < vRows.size(); ++r) {
            info.vMessagesListIn[r] = vRows.at(r);
            info.MyOfflineMessageInDBInfo[r].bUsedByDB = true;
        }
        info.nTotalMessagesListIn = static_cast<int>(vRows.size());
        info.bArrayChangedIn = true;
        info.bUpdatingListIn = true;
    }

    // A read's second step, as the one-second timer runs it once the rows are in.
    static void Rebuild()
    {
        // A failed assertion returns from this helper but not from its caller. A test that must
        // stop there wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false,
                                                                 OFFLINEMESSAGE_READ_SECONDSTEP));
    }

    // The tab in page, its In list built from vRows as a read's second step builds it.
    static void ShowList(QWidget &page, const QList<QStringList> &vRows)
    {
        Place(vRows);
        // Above the number of messages in any conversation written here, so the timeline shows
        // them whole. A limit of 0 would leave it empty.
        MyLoginConf.nFoneAgenteHistoricoQtd = 10;
        ShowTab(page);
        // The window has to be on screen before the rebuild, since the tests then look for visible
        // entries and press on them by position. The events processed afterwards let pending
        // layout work run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        Rebuild();
        QCoreApplication::processEvents();
    }

    // The shown entry of list row nRow in page.
    static MessageEntry *EntryOfRow(QWidget &page, int nRow)
    {
        // An entry can still be a child of the page without being on show, so the row number alone
        // is not enough. Without a match the result is null, which callers check.
        for (auto *entry : page.findChildren<MessageEntry *>(QStringLiteral("pnlMessage")))
            if (entry->Row() == nRow && entry->isVisible())
                return entry;
        return nullptr;
    }

    void TearDown() override
    {
        // The page was a local of the test body and is gone by now, so the globals must not go on
        // naming its tab.
        SetCurrentOfflineMessageListView(nullptr);
        SetCurrentOfflineMessageViewHost(nullptr);
        MyUsersConf = {};
        // Tests set the timeline limit here, besides the agent and company from SetUp. The reset
        // keeps these from reaching the next test.
        MyLoginConf = {};
        delete std::exchange(ValidateOfflineMessage, nullptr);
        DevDatabaseFixture::TearDown();
    }
};

TEST_F(MessageHistory, TheConversationShowsThisAgentsActiveMessagesInTheOrderWritten)
{
    QList<QStringList> vHistory;
    // A fresh record has no selected position, even though slot 0 is filled. Setting the position
    // to 0 below is what makes the row the message shown.
    EXPECT_FALSE(ValidateOfflineMessage->GetOfflineMessageListHistory(vHistory)) << "no message shown, no read";
    MyAppControl.MyOfflineMessageInfo.nSelectedMessageInPos = 0;
    ASSERT_TRUE(ValidateOfflineMessage->GetOfflineMessageListHistory(vHistory));
    // Of the six stored messages 87011, 87012 and 87013 remain. 87014 belongs to agent 9999, 87015
    // is inactive and 87016 is in conversation 87002.
    ASSERT_EQ(vHistory.size(), 3) << "neither another agent's, an inactive nor another company's message";
    EXPECT_TRUE(vHistory.at(0).value(0).startsWith(QStringLiteral("14/12/2026")));
    // Column 2 carries the stored tipo, which tells the two messages of 10:00:00 apart: 87012 has
    // 1 and 87013 has 2, although 87013 was written first.
    EXPECT_EQ(vHistory.at(1).value(2), QStringLiteral("1")) << "same second: the lower id first";
    EXPECT_EQ(vHistory.at(2).value(2), QStringLiteral("2"));
    EXPECT_EQ(vHistory.at(0).value(1), QStringLiteral("Carla Caixa"));
}

TEST_F(MessageHistory, AnIdThatIsNoNumberIsRefusedAndShowsNothing)
{
    MyAppControl.MyOfflineMessageInfo.nSelectedMessageInPos = 0;
    // The database would cut either to 87001 and show that conversation.
    for (const char *sID : {"87001' or '1'='1", "87001x"}) {
        MyAppControl.MyOfflineMessageInfo.vMessagesListIn[0][MessageRow::ctrl_cod] = QString::fromLatin1(sID);
        // The list starts with a row in it, so the check shows that a refusal also empties the
        // caller's list and does not just leave it alone.
        QList<QStringList> vHistory{{QStringLiteral("stale")}};
        EXPECT_FALSE(ValidateOfflineMessage->GetOfflineMessageListHistory(vHistory)) << sID;
        EXPECT_TRUE(vHistory.isEmpty()) << sID;
    }
}

TEST_F(MessageHistory, TheTimelineKeepsTheNewestMessagesUpToTheAgentsLimit)
{
    MyAppControl.MyOfflineMessageInfo.nSelectedMessageInPos = 0;
    // With room for two of the three messages, 87013 and 87012 stay and 87011 of the day before is
    // dropped. The order is the reverse of the history page, which starts with the oldest.
    MyLoginConf.nFoneAgenteHistoricoQtd = 2;
    QList<OfflineMessageTimeline::TMessage> vMessages;
    ASSERT_TRUE(ValidateOfflineMessage->GetOfflineMessageListTimeline(vMessages));
    ASSERT_EQ(vMessages.size(), 2);
    EXPECT_EQ(vMessages.at(0).sHistID, QStringLiteral("87013")) << "same second: the higher id is the newer";
    // The direction comes from tipo: 87013 was stored with 2 and is the agent's, 87012 with 1 and
    // is the customer's.
    EXPECT_FALSE(vMessages.at(0).bFromCustomer);
    EXPECT_EQ(vMessages.at(1).sHistID, QStringLiteral("87012"));
    EXPECT_TRUE(vMessages.at(1).bFromCustomer);
    // The stored subject is UGVkaWRv; the timeline read hands it on decoded.
    EXPECT_EQ(vMessages.at(1).sSubject, QStringLiteral("Pedido"));
    // A limit of 0 is a successful read with no messages, not a refusal. The two messages of the
    // call before must be gone from the list.
    MyLoginConf.nFoneAgenteHistoricoQtd = 0;
    ASSERT_TRUE(ValidateOfflineMessage->GetOfflineMessageListTimeline(vMessages));
    EXPECT_TRUE(vMessages.isEmpty());
    MyAppControl.MyOfflineMessageInfo.vMessagesListIn[0][MessageRow::ctrl_cod] = QStringLiteral("87001 or 1=1");
    EXPECT_FALSE(ValidateOfflineMessage->GetOfflineMessageListTimeline(vMessages));
    EXPECT_TRUE(vMessages.isEmpty());
}

// A reply tab shows the conversation of the message it answers on its own
// pages; a new message has none to show.
TEST_F(MessageHistory, AReplyTabShowsTheConversationOfTheMessageItAnswers)
{
    QWidget page;
    OfflineMessageTab *tab = ShowTab(page);
    ASSERT_TRUE(ValidateOfflineMessage->CreateNewMailMessage(QStringLiteral("novo@cliente.example")));
    MessageViewTab *created = tab->ShownViewTab();
    ASSERT_NE(created, nullptr);
    // The new message has no conversation behind it, so its history button is disabled. It is the
    // counterpart of the reply below, whose button works.
    EXPECT_FALSE(created->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageViewHistory"))->isEnabled());

    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageViewAtMessagesList(OFFLINEMESSAGE_ACTION_REPLY, OFFLINEMESSAGE_TYPE_MAIL,
                                                                         0, OFFLINEMESSAGE_LIST_IN, QString()));
    MessageViewTab *reply = tab->ShownViewTab();
    // The reply must open a tab of its own. If the new message's tab were still the one shown, the
    // checks below would look at the wrong pages.
    ASSERT_NE(reply, created);
    reply->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageViewHistory"))->click();
    EXPECT_EQ(reply->ShownPage(), QStringLiteral("tabOfflineMessageViewHistory"));
    auto *history = reply->findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageViewHistory"));
    ASSERT_EQ(history->rowCount(), 3);
    EXPECT_EQ(history->item(0, 1)->text(), QStringLiteral("Carla Caixa"));
    // The last row is the newest message, 87013 with tipo 2, hence the text for a sent one.
    EXPECT_EQ(history->item(2, 2)->text(), QStringLiteral("Mensagem enviada"));
    // Set before the timeline is opened, because the limit decides how many bars are read. Ten
    // leaves room for the three messages.
    MyLoginConf.nFoneAgenteHistoricoQtd = 10;
    reply->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageViewTimeline"))->click();
    EXPECT_EQ(reply->ShownPage(), QStringLiteral("tabOfflineMessageViewTimeline"));
    EXPECT_EQ(reply->findChild<ServiceTimeline *>(QStringLiteral("tlnOfflineMessageViewTimeline"))->BarCount(), 3);
    // The timeline takes its size once the page's layout has run.
    QTest::qWait(100);
    // The picture goes to the folder named by KYT_SCREENSHOTS, or to the temporary folder without
    // it. The folder has to exist, since save does not create it and the check would fail.
    EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                     .filePath(QStringLiteral("OfflineMessageViewTimelineBR.png"))));
}

TEST_F(MessageHistory, AMessageChosenOnATabsTimelineListsOpensAndForwardsOnlyItsOwnFiles)
{
    // 87011 has three active files with hostile names and one inactive; 87012 has one of its own.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_files (id, tovi_core_contatos_msg_hist_id, descricao, "
                                   "mime, arquivo, active) VALUES "
                                   "(87101, 87011, '../../x.txt', 'text/plain', 'um', 'Y'),"
                                   "(87102, 87011, '/etc/passwd', 'text/plain', 'dois', 'Y'),"
                                   "(87103, 87011, CONCAT('a', CHAR(0), 'b.txt'), 'text/plain', 'tres', 'Y'),"
                                   "(87104, 87011, 'apagado.txt', 'text/plain', 'x', 'N'),"
                                   "(87105, 87012, 'outro.pdf', 'application/pdf', 'outro', 'Y')"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_msg_files WHERE id BETWEEN 87101 AND 87105"));
    // The message row carries a file count of its own, apart from the file rows. It counts the
    // three active files and leaves out 87104. It needs no undo here, because the cleanup from
    // SetUp deletes the message.
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_core_contatos_msg_hist SET is_attachment = 3 "
                                    "WHERE id = 87011")));
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Downloads go below this folder, so the test can list afterwards what was written. The folder
    // is removed when home goes out of scope.
    MyAppInfo.sUserHomePath = home.path();
    QList<QUrl> vOpened;
    bool bNoProgram = false;
    // Takes the place of the desktop: addresses are recorded instead of opened, and a false answer
    // plays a desktop without a fitting program. The function refers to locals of this test, so it
    // must not stay installed after them.
    DesktopOpener::SetOpener([&vOpened, &bNoProgram](const QUrl &url) {
        if (bNoProgram)
            return false;
        vOpened.append(url);
        return true;
    });
    // Declared after vOpened and bNoProgram, so it runs before they are destroyed, also when an
    // assertion ends the test early.
    const auto restore = qScopeGuard([] {
        DesktopOpener::SetOpener({});
        MyAppInfo.sUserHomePath.clear();
        nLanguage = 0;
    });
    QWidget page;
    OfflineMessageTab *tab = ShowTab(page);
    MyLoginConf.nFoneAgenteHistoricoQtd = 10;
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageViewAtMessagesList(OFFLINEMESSAGE_ACTION_REPLY, OFFLINEMESSAGE_TYPE_MAIL,
                                                                         0, OFFLINEMESSAGE_LIST_IN, QString()));
    MessageViewTab *reply = tab->ShownViewTab();
    ASSERT_NE(reply, nullptr);
    reply->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageViewTimeline"))->click();
    MessageTimelinePage *timeline = reply->TimelinePage();
    auto *files = reply->findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageViewMessageInfoAttachment"));
    auto *button = reply->findChild<QWidget *>(QStringLiteral("pnlOfflineMessageViewMessageInfoAttachment"));
    ASSERT_NE(files, nullptr);
    ASSERT_NE(button, nullptr);
    // Newest first: bar 2 is 87011, the day before.
    const char *const sLanguages[] = {"BR", "US", "ES"};
    // The loop ends with nLanguage at 2, and it stays there for the rest of the test. That is why
    // the notice checked further down is in Spanish.
    for (int nShown : {0, 1, 2}) {
        nLanguage = nShown;
        timeline->SetWindowLanguage();
        // The bar is chosen anew in each language, and the click on the files button then has to
        // expand the message and bring up its list.
        timeline->tlnOfflineMessageListTimelineIndicatorClick(2);
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(timeline->MessageExpanded());
        ASSERT_FALSE(files->isHidden());
        QTest::qWait(50);
        EXPECT_TRUE(page.grab().save(QDir(qEnvironmentVariable("KYT_SCREENSHOTS", QDir::tempPath()))
                                         .filePath(QStringLiteral("OfflineMessageViewTimelineFiles%1.png").arg(sLanguages[nShown]))));
    }
    // 87104 is inactive and 87105 belongs to 87012, so three rows remain. The grid shows the names
    // as stored; they are reduced to plain ones for the disk.
    ASSERT_EQ(files->rowCount(), 3) << "its own active files, not another message's";
    EXPECT_EQ(files->item(0, 0)->text(), QStringLiteral("../../x.txt"));
    EXPECT_EQ(files->item(1, 0)->text(), QStringLiteral("/etc/passwd"));

    // Each file lands in its own folder under a plain name; nothing is written anywhere else.
    const QString sCache = home.filePath(QStringLiteral("TempFiles"));
    const QString sOutside = home.filePath(QStringLiteral("outside.txt"));
    ASSERT_TRUE(QFile(sOutside).open(QIODevice::WriteOnly));
    // Prepares the place where the second file would land: /etc/passwd is reduced to passwd, in
    // the folder of file 87102. With a link there, a write that followed it would end up in
    // outside.txt, which was created empty.
    ASSERT_TRUE(QDir().mkpath(sCache + QStringLiteral("/OfflineMessage_87102")));
    ASSERT_TRUE(QFile::link(sOutside, sCache + QStringLiteral("/OfflineMessage_87102/passwd")));
    const auto open = [files](int nRow) { static_cast<QPushButton *>(files->cellWidget(nRow, 1))->click(); };
    // Taken before the clicks, because the notice of the refused file may come at any time after
    // them.
    const qsizetype nToldBefore = notifier->trayMessages.size();
    open(0);
    open(1);
    open(2);
    // The downloads run beside the window: two open, the one refused tells the agent.
    EXPECT_TRUE(QTest::qWaitFor([&] { return vOpened.size() == 2 && notifier->trayMessages.size() > nToldBefore; }, 15000));
    // A missing file reads as (none) and an empty one as nothing, so the check of outside.txt
    // shows both that it is still there and that no byte reached it.
    const auto content = [](const QString &sPath) {
        QFile file(sPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    };
    EXPECT_EQ(content(sCache + QStringLiteral("/OfflineMessage_87101/x.txt")), QByteArray("um"));
    // The stored name has a zero byte between a and b.txt. It is dropped and the rest is kept,
    // which gives ab.txt.
    EXPECT_EQ(content(sCache + QStringLiteral("/OfflineMessage_87103/ab.txt")), QByteArray("tres"));
    EXPECT_EQ(content(sOutside), QByteArray()) << "a link in the file's place is refused";
    // The two downloads run side by side and may finish in either order.
    QList<QUrl> vOpenedInOrder = vOpened;
    std::sort(vOpenedInOrder.begin(), vOpenedInOrder.end());
    EXPECT_EQ(vOpenedInOrder, (QList<QUrl>{QUrl::fromLocalFile(sCache + QStringLiteral("/OfflineMessage_87101/x.txt")),
                                           QUrl::fromLocalFile(sCache + QStringLiteral("/OfflineMessage_87103/ab.txt"))}));
    // Nothing but the prepared file and the cache folder may be in the home folder. Ignoring case
    // puts outside.txt before TempFiles; with case the capital T would come first.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase),
              (QStringList{QStringLiteral("outside.txt"), QStringLiteral("TempFiles")}));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/x.txt")));

    // A second click opens the cached file at once, without reading the database again.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_core_contatos_msg_files SET arquivo = 'mudou' WHERE id = 87101"),
                    QStringLiteral("UPDATE tovi_core_contatos_msg_files SET arquivo = 'um' WHERE id = 87101"));
    // The stored content now differs from the cached one. The third opening is checked without a
    // wait, because a cached file opens within the click, and the content um proves that it came
    // from the disk.
    open(0);
    ASSERT_EQ(vOpened.size(), 3);
    EXPECT_EQ(vOpened.last(), QUrl::fromLocalFile(sCache + QStringLiteral("/OfflineMessage_87101/x.txt")));
    EXPECT_EQ(content(sCache + QStringLiteral("/OfflineMessage_87101/x.txt")), QByteArray("um"));

    // A desktop with no program for the file: the agent is told where it was saved.
    bNoProgram = true;
    const qsizetype nToldBeforeRefusal = notifier->trayMessages.size();
    open(0);
    ASSERT_EQ(notifier->trayMessages.size(), nToldBeforeRefusal + 1);
    // The opener answered false, so the notice has to name the saved path, and in the language
    // left by the loop above. Nothing is added to vOpened, which still has three entries.
    EXPECT_EQ(notifier->trayMessages.last().sText.trimmed(),
              QStringLiteral("Ningún programa de este equipo abre este adjunto. Fue guardado en: ") +
                  QDir::toNativeSeparators(sCache + QStringLiteral("/OfflineMessage_87101/x.txt")));
    bNoProgram = false;

    // A file is read only through its own message, and only by a message id that is a number.
    const qsizetype nToldOnce = notifier->trayMessages.size();
    // Both ids are well formed, so the request is accepted and gives true. That file 87101 belongs
    // to 87011 and not to 87012 comes out in the background read, and the agent gets notice 8032
    // instead of a file.
    ASSERT_TRUE(ValidateOfflineMessage->OpenMessageAttachment(QStringLiteral("87012"), 87101, QStringLiteral("y.txt")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return notifier->trayMessages.size() > nToldOnce; }, 15000));
    EXPECT_TRUE(notifier->trayMessages.last().sText.trimmed().startsWith(QStringLiteral("8032 - ")))
        << notifier->trayMessages.last().sText.toStdString();
    EXPECT_FALSE(QFileInfo::exists(sCache + QStringLiteral("/OfflineMessage_87101/y.txt")));
    // An id with other text in it is refused in the call itself, with false. The three openings
    // counted next are those from before.
    EXPECT_FALSE(ValidateOfflineMessage->OpenMessageAttachment(QStringLiteral("87012 or 1=1"), 87101, QStringLiteral("x.txt")));
    EXPECT_EQ(vOpened.size(), 3);
    TOfflineMessageListAttachment read;
    // The same rule holds for reading the list of files: false, and the result stays empty.
    EXPECT_FALSE(ValidateOfflineMessage->ReadTimelineAttachments(QStringLiteral("87011 or 1=1"), read, false));
    EXPECT_TRUE(read.vAttachments.isEmpty());

    // Choosing another message leaves none of these files on show.
    timeline->imgOfflineMessageListMessageCollapsedActionClick();
    // Bar 0 is 87013, which has no files. The grid must be emptied as well as hidden, or the rows
    // of 87011 could come up again later.
    timeline->tlnOfflineMessageListTimelineIndicatorClick(0);
    EXPECT_EQ(files->rowCount(), 0);
    EXPECT_TRUE(files->isHidden());

    // A forward from the timeline carries the chosen message's files, by id.
    timeline->tlnOfflineMessageListTimelineIndicatorClick(2);
    QTest::mouseClick(reply->findChild<QWidget *>(QStringLiteral("imgOfflineMessageViewMessageForward")), Qt::LeftButton);
    MessageViewTab *forward = tab->ShownViewTab();
    ASSERT_NE(forward, reply);
    // The slot of the new tab has to name the message chosen on the timeline. The In list row
    // behind this tab names 87012, so taking the id from there would fail here.
    EXPECT_EQ(MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic[forward->Slot()].sHistID, QStringLiteral("87011"));
    // The ids are those of the active files in the order listed, so 87104 is not carried along.
    EXPECT_EQ(forward->Files().ForwardedIds(), QStringLiteral("87101, 87102, 87103"));
}

// The preview's conversation pages follow the message selected, whichever
// page is on show; a reply from the timeline stays in its own conversation.
TEST_F(MessageHistory, ThePreviewsPagesShowTheMessageSelectedAndAReplyStaysInItsConversation)
{
    // 87003 is a second conversation of this agent, with one message.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl (id, tovi_work_colaborador_conf_id, "
                                   "tovi_call_empresa_conf_id, canal, assunto, active) VALUES (87003, 7501, 1, 1, 'T3V0cm8=', 'Y')"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl WHERE id = 87003"));
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, "
                                   "tovi_work_colaborador_conf_id, datahora, tipo, active) VALUES "
                                   "(87017, 87003, 7501, '2026-12-16 09:00:00', 1, 'Y')"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE id = 87017"));
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    // The copy gives slot 1 the remaining columns of a valid row. Just the two ids are changed, so
    // that it names message 87017 in conversation 87003.
    info.vMessagesListIn[1] = info.vMessagesListIn[0];
    info.vMessagesListIn[1][MessageRow::ctrl_cod] = QStringLiteral("87003");
    info.vMessagesListIn[1][MessageRow::hist_cod] = QStringLiteral("87017");
    info.MyOfflineMessageInDBInfo[1].bUsedByDB = true;
    info.nTotalMessagesListIn = 2;
    MyLoginConf.nFoneAgenteHistoricoQtd = 10;
    QWidget page;
    OfflineMessageTab *tab = ShowTab(page);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const auto side = [&page](const char *sName) {
        QTest::mouseClick(page.findChild<QToolButton *>(QString::fromLatin1(sName)), Qt::LeftButton);
    };
    auto *history = page.findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageListMessageInfoHistory"));
    auto *timeline = page.findChild<ServiceTimeline *>(QStringLiteral("tlnOfflineMessageListTimeline"));
    ASSERT_NE(history, nullptr);
    ASSERT_NE(timeline, nullptr);
    // Pairs a page's button with the way to count what the page shows, so that the history and the
    // timeline go through the same checks.
    const struct {
        const char *sButton;
        std::function<int()> count;
    } vPages[] = {{"imgOfflineMessageListHistory", [history] { return history->rowCount(); }},
                  {"imgOfflineMessageListTimeline", [timeline] { return timeline->BarCount(); }}};
    // Row 0 is selected and the page opened, which shows the three messages of 87001. Row 1 is
    // then selected with the page still on show, and the count must fall to the one message of
    // 87003 without another click on the button.
    for (const auto &shown : vPages) {
        ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, 0, false));
        side(shown.sButton);
        EXPECT_EQ(shown.count(), 3) << shown.sButton;
        ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, 1, false));
        EXPECT_EQ(shown.count(), 1) << shown.sButton << ": the second conversation's, not the first's";
    }

    // The timeline shows the second conversation: a reply to its message is written there.
    QTest::qWait(100);
    // Bar positions depend on the size the timeline gets from the layout, hence the wait before
    // asking for one. Bar 0 is 87017, the one message there.
    QTest::mouseClick(timeline, Qt::LeftButton, {}, timeline->BarPosition(0));
    QTest::mouseClick(page.findChild<QWidget *>(QStringLiteral("imgOfflineMessageListTimelineMessageReply")), Qt::LeftButton);
    MessageViewTab *reply = tab->ShownViewTab();
    ASSERT_NE(reply, nullptr);
    const TOfflineMessageViewSlot &slot = info.MyOfflineMessageViewDynamic[reply->Slot()];
    EXPECT_EQ(slot.sCtrlID.trimmed(), QStringLiteral("87003"));
    EXPECT_EQ(slot.sHistID.trimmed(), QStringLiteral("87017"));

    // A message of another conversation is never answered under the selected row's ids.
    const auto used = [&info] {
        // Counts the view slots in use. Comparing the count before and after the call shows
        // whether a tab was opened, whatever slot it would have taken.
        return std::count_if(info.MyOfflineMessageViewDynamic.begin(), info.MyOfflineMessageViewDynamic.end(),
                             [](const TOfflineMessageViewSlot &view) { return view.bUsed; });
    };
    const auto nUsed = used();
    OfflineMessageTimeline::TMessage other;
    other.sCtrlID = QStringLiteral("87001");
    other.sHistID = QStringLiteral("87012");
    // Row 1 belongs to conversation 87003 but the message handed over belongs to 87001. The two do
    // not match, so no reply may be opened.
    ValidateOfflineMessage->OfflineMessageViewAtTimelineList(OFFLINEMESSAGE_ACTION_REPLY, OFFLINEMESSAGE_TYPE_MAIL, 1,
                                                             OFFLINEMESSAGE_LIST_IN, other);
    EXPECT_EQ(used(), nUsed) << "no tab opened for a message of another conversation";
}

// Needs no database and so uses no fixture. The value is compared as text, not as a number: 01 and
// a 1 after a space count as sent, and so does an empty value. Language 0 gives Portuguese and 2
// gives Spanish.
TEST(MessageHistoryTexts, OnlyTheOneTextOneReadsReceived)
{
    for (const char *sTipo : {"2", "", "01", " 1"})
        EXPECT_EQ(OfflineMessageHistory::DirectionText(QString::fromLatin1(sTipo), 0), QStringLiteral("Mensagem enviada")) << sTipo;
    EXPECT_EQ(OfflineMessageHistory::DirectionText(QStringLiteral("1"), 2), QStringLiteral("Mensaje recibido"));
}

// Leaving the timeline page and coming back keeps what the agent chose there:
// the chosen message, its expanded layout and the bars read at the selection,
// until another message is selected.
TEST_F(MessageHistory, TheTimelineKeepsTheChosenMessageAndItsLayoutAcrossPageChanges)
{
    MyLoginConf.nFoneAgenteHistoricoQtd = 10;
    QWidget page;
    ShowTab(page);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // The assertion ends this lambda and not the test, so with a control missing the test goes on
    // after reporting the failure. The controls used directly are therefore checked again below.
    const auto click = [&page](const char *sName) {
        auto *control = page.findChild<QWidget *>(QString::fromLatin1(sName));
        ASSERT_NE(control, nullptr) << sName;
        QTest::mouseClick(control, Qt::LeftButton);
    };
    auto *timeline = page.findChild<ServiceTimeline *>(QStringLiteral("tlnOfflineMessageListTimeline"));
    auto *box = page.findChild<QWidget *>(QStringLiteral("pnlOfflineMessageListTimeline"));
    auto *reply = page.findChild<QWidget *>(QStringLiteral("imgOfflineMessageListTimelineMessageReply"));
    auto *subject = page.findChild<QLabel *>(QStringLiteral("lblOfflineMessageListTimelineMessageInfoSubject"));
    ASSERT_NE(timeline, nullptr);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(reply, nullptr);
    ASSERT_NE(subject, nullptr);
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, 0, false));
    click("imgOfflineMessageListTimeline");
    ASSERT_EQ(timeline->BarCount(), 3);
    QTest::qWait(100);
    // The bars run from the newest, 87013, 87012, 87011, so this chooses 87012. It is neither the
    // first nor the last, so a page that fell back to either end would have the wrong message.
    QTest::mouseClick(timeline, Qt::LeftButton, {}, timeline->BarPosition(1));
    click("pnlOfflineMessageListMessageCollapsed");
    ASSERT_TRUE(box->isHidden()) << "the message expanded";
    const QString sChosen = subject->text();
    ASSERT_FALSE(sChosen.isEmpty());
    // A message the conversation gets meanwhile waits for the next selection.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, "
                                   "tovi_work_colaborador_conf_id, datahora, tipo, active) VALUES "
                                   "(87018, 87001, 7501, '2026-12-16 10:00:00', 1, 'Y')"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE id = 87018"));

    // Goes away to each of the three other pages and back. The conversation has four stored
    // messages by now, so a count of 3 proves that coming back reads nothing.
    for (const char *sOther : {"imgOfflineMessageListEvents", "imgOfflineMessageListHistory", "imgOfflineMessageListMain"}) {
        SCOPED_TRACE(sOther);
        click(sOther);
        click("imgOfflineMessageListTimeline");
        EXPECT_TRUE(box->isHidden()) << "still expanded";
        EXPECT_TRUE(reply->isVisible()) << "the chosen message can still be answered";
        EXPECT_EQ(subject->text(), sChosen);
        EXPECT_EQ(timeline->BarCount(), 3) << "nothing read again";
    }

    // The next selection collapses the page and reads the conversation afresh.
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, 0, true));
    EXPECT_FALSE(box->isHidden());
    // The same row selected once more counts as a new selection, and the bars now include 87018.
    EXPECT_EQ(timeline->BarCount(), 4);
}

// A message pressed in the list shows every date of its conversation as the
// agent reads dates everywhere else (dd/MM/yyyy), never as the database gives
// them: the message's own, the history's, the events' and the timeline's.
TEST_F(MessageHistory, APressedMessageShowsEveryDateDayFirst)
{
    // The step is five minutes later than its message, so an event date taken from the message
    // would show 10:00:00 and fail.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl_steps (tovi_core_contatos_msg_ctrl_id, "
                                   "tovi_core_contatos_msg_hist_id, tovi_work_colaborador_conf_id, datahora, evento, dados) "
                                   "VALUES (87001, 87013, 7501, '2026-12-15 10:05:00', 'replyMessage', '')"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl_steps WHERE tovi_core_contatos_msg_hist_id = 87013"));
    QWidget page;
    // ShowList asserts inside, and such a failure returns from the helper alone. The wrapper stops
    // this test as well, before it looks for an entry that was not built.
    ASSERT_NO_FATAL_FAILURE(ShowList(page, {Message("87001", "87013", QDateTime(QDate(2026, 12, 15), QTime(10, 0)))}));
    MessageEntry *entry = EntryOfRow(page, 0);
    ASSERT_NE(entry, nullptr);
    // The press is sent to the window at a point, as a real mouse does it, and Qt finds the widget
    // below. The entry's centre therefore has to be translated into the page's coordinates first.
    const QPoint at = entry->mapTo(&page, entry->rect().center());
    QTest::mousePress(page.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(page.windowHandle(), Qt::LeftButton, {}, at);
    ASSERT_EQ(TValidateOfflineMessage::SelectedPosition(OFFLINEMESSAGE_LIST_IN), 0);

    // A missing label gives a text with its name, so the failed comparison says which control was
    // not found.
    const auto label = [&page](const char *sName) {
        auto *shown = page.findChild<QLabel *>(QString::fromLatin1(sName));
        return shown ? shown->text() : QStringLiteral("(no %1)").arg(QString::fromLatin1(sName));
    };
    // Reads the first column, which holds the date on both grids. A missing grid or row gives an
    // empty text, which then fails the comparison.
    const auto cell = [&page](const char *sName, int nRow) {
        auto *grid = page.findChild<QTableWidget *>(QString::fromLatin1(sName));
        return grid && grid->item(nRow, 0) ? grid->item(nRow, 0)->text() : QString();
    };
    const auto show = [&page](const char *sButton) {
        auto *button = page.findChild<QWidget *>(QString::fromLatin1(sButton));
        ASSERT_NE(button, nullptr) << sButton;
        QTest::mouseClick(button, Qt::LeftButton);
    };
    EXPECT_EQ(label("lblOfflineMessageListMessageInfoDate"), QStringLiteral("15/12/2026 10:00:00"));
    show("imgOfflineMessageListHistory");
    // The history starts with the oldest message, 87011 of the day before, and not with the one
    // pressed.
    EXPECT_EQ(cell("grdOfflineMessageListMessageInfoHistory", 0), QStringLiteral("14/12/2026 09:00:00"));
    show("imgOfflineMessageListEvents");
    EXPECT_EQ(cell("grdOfflineMessageListMessageInfoEvents", 0), QStringLiteral("15/12/2026 10:05:00"));

    auto *timeline = page.findChild<ServiceTimeline *>(QStringLiteral("tlnOfflineMessageListTimeline"));
    ASSERT_NE(timeline, nullptr);
    show("imgOfflineMessageListTimeline");
    ASSERT_EQ(timeline->BarCount(), 3);
    QTest::qWait(100);
    // The newest first: the first bar is the agent's message of 10:00 whose id is the higher.
    QTest::mouseClick(timeline, Qt::LeftButton, {}, timeline->BarPosition(0));
    EXPECT_EQ(label("lblOfflineMessageListTimelineMessageInfoDate"), QStringLiteral("15/12/2026 10:00:00"));
}

// The list rebuilt while the pressed message's attachments are read: the
// message pressed is the one selected, wherever the new rows put it, and the
// entry the rebuild no longer needs goes without harm to its own press.
TEST_F(MessageHistory, APressedMessageStaysSelectedWhenTheListIsRebuiltMeanwhile)
{
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl (id, tovi_work_colaborador_conf_id, "
                                   "tovi_call_empresa_conf_id, canal, assunto, active) VALUES (87003, 7501, 1, 1, 'T3V0cm8=', 'Y')"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl WHERE id = 87003"));
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, "
                                   "tovi_work_colaborador_conf_id, datahora, tipo, active) VALUES "
                                   "(87017, 87003, 7501, '2026-12-16 09:00:00', 1, 'Y')"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE id = 87017"));
    // Built from the current date, so that yesterday and today mean the same on whatever day the
    // test runs. The first message of today is at one minute past midnight and the others follow
    // by a minute each.
    const QDateTime tToday(QDate::currentDate(), QTime(0, 1));
    const QStringList vYesterdays = Message("87001", "87011", tToday.addDays(-1));
    const QStringList vPressed = Message("87001", "87013", tToday);
    const QStringList vLeaving = Message("87002", "87016", tToday.addSecs(60));
    const QStringList vNewest = Message("87003", "87017", tToday.addSecs(120));
    QWidget page;
    // The pressed message starts in row 1. The rebuild drops the rows before and after it, so it
    // moves to row 0 and a selection kept by row number would end on 87017.
    ASSERT_NO_FATAL_FAILURE(ShowList(page, {vYesterdays, vPressed, vLeaving, vNewest}));
    MessageEntry *pressed = EntryOfRow(page, 1);
    ASSERT_NE(pressed, nullptr);
    // Worked out once, before the rebuild. The release below uses the same point, even if the
    // entry pressed is no longer there by then.
    const QPoint at = pressed->mapTo(&page, pressed->rect().center());

    bool bRebuilt = false;
    {
        // Holds the files table for up to three seconds, so the attachment read that a press
        // starts has to wait. This opens the gap in which the list can be rebuilt.
        TableHold hold(Settings(), QStringLiteral("tovi_core_contatos_msg_files"), 3s);
        ASSERT_TRUE(hold.Held());
        // The next read leaves yesterday's message and one of today's out.
        QTimer tick;
        // Acts once a read is waiting for the table. bRebuilt is set before anything else, so a
        // tick that comes in while the rebuild runs does not start a second one. The table is
        // released before the rebuild, so the waiting read can go on.
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (!bRebuilt && hold.Waited()) {
                bRebuilt = true;
                hold.Release();
                Place({vPressed, vNewest});
                Rebuild();
            }
        });
        tick.start(20);
        // The timer can fire during this call if the window goes on handling events while the read
        // waits. The block then ends, which stops the timer and lets go of the hold in any case.
        QTest::mousePress(page.windowHandle(), Qt::LeftButton, {}, at);
    }
    QTest::mouseRelease(page.windowHandle(), Qt::LeftButton, {}, at);
    // A read that held the window until it was answered: the rebuild comes after it.
    if (!bRebuilt) {
        // The same new rows either way, so the checks below hold whether the rebuild came during
        // the press or after it.
        Place({vPressed, vNewest});
        Rebuild();
    }
    // Entries given to deleteLater would otherwise live until control is back in the event loop.
    // Destroying them here puts their end before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(TValidateOfflineMessage::SelectedPosition(OFFLINEMESSAGE_LIST_IN), 0);
    // An entry is lit when its background is not white. Exactly one may be, and in row 0: two
    // would mean that the old highlight was left behind, none that the rebuild lost it.
    int nLit = 0;
    for (auto *entry : page.findChildren<MessageEntry *>(QStringLiteral("pnlMessage")))
        if (entry->isVisible() && entry->palette().color(QPalette::Window) != QColor(Qt::white)) {
            ++nLit;
            EXPECT_EQ(entry->Row(), 0);
        }
    EXPECT_EQ(nLit, 1);
    // The preview's pages read the pressed message's conversation.
    QList<QStringList> vHistory;
    ASSERT_TRUE(ValidateOfflineMessage->GetOfflineMessageListHistory(vHistory));
    // Three messages are those of 87001. Conversation 87003, now in row 1, has one, so a preview
    // that followed the old row number would give 1.
    EXPECT_EQ(vHistory.size(), 3);
}

} // namespace
