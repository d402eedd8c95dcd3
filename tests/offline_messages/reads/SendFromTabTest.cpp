// A reply written in a real view tab and sent to the development database:
// the tab closes only once the message is stored; a refused one keeps the
// tab with every field and file.

#include "support/DevDatabaseFixture.h"

#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsIntegrations.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/compose/MessageViewTab.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "offline_messages/views/ViewHost.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

using namespace MessageRow;

// Drives a reply, a forward or a new message through the real tab, from filling its controls to
// the rows the development database ends up with. SetUp fills the global settings and one incoming
// message, 7526, as the program would hold them; the helpers then open a tab through
// ValidateOfflineMessage, write in its controls by object name and press Send. The send finishes
// in the background, so the tests wait on the state of slot 0 or of the Send button before they
// look at results. The tests share global records and real tables, so TearDown has to put both
// back.
class SendFromTab : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        // A fatal failure here keeps the test body from running, so no test writes files into a
        // folder that was not created.
        ASSERT_TRUE(dir.isValid());
        MyLoginConf.sAgenteCod = QStringLiteral("7501");
        MyLoginConf.nEmpresaCod = 1;
        MyLoginConf.bMensageriaAct = true;
        MyFilaMensageriaReceptivo.nTotalFila = 1;
        // One inner list per column: the ids first, then the names. Queue "2" has to match the
        // queue in the classification list and in the message row below, or the tab would have no
        // matching entry to offer.
        MyFilaMensageriaReceptivo.vFila = {{QStringLiteral("2")}, {QStringLiteral("Fila SAC")}};
        MyMensageriaConf.nTotalMensageria = 1;
        // Here one inner list holds all the values of the single account, unlike the queue and
        // classification lists, where an inner list is a column. Its first value, "1", is what the
        // message row names in mensageria_cod.
        MyMensageriaConf.vMensageria = {{QStringLiteral("1"), QStringLiteral("Leitor"), QStringLiteral("sac@demo.example"),
                                         QStringLiteral("3"), QStringLiteral("SAC Demo"),
                                         QStringLiteral("sac@demo.example"), QStringLiteral("1")}};
        // [column][row]: queue, class id and name, sub-class id and name, ..., the offline-message switch.
        MyClassificacaoConf.nTotalClassificacao = 1;
        MyClassificacaoConf.vClassificacao = {{QStringLiteral("2")},      {QStringLiteral("11")},
                                              {QStringLiteral("Dúvida")}, {QStringLiteral("12")},
                                              {QStringLiteral("Orçamento")}, {QString()},
                                              {QString()},                {QStringLiteral("Y")}};
        // The record is global and outlives a test, so it is reset before the validator and the
        // tab are built on it; resetting later would wipe what they had set up.
        MyAppControl.MyOfflineMessageInfo = TOfflineMessageInfo{};
        ValidateOfflineMessage = new TValidateOfflineMessage();
        ValidateOfflineMessage->StartOfTheDay();
        page.resize(1024, 708);
        tab = new OfflineMessageTab(page);
        // The validator is reached through a global and the tab through this host, so both must be
        // in place before a test asks for a reply, a forward or a new message.
        SetCurrentOfflineMessageViewHost(tab);
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        // The row is written by index and not appended, so the list must already have row 0 and
        // its columns at this point.
        QStringList &vRow = info.vMessagesListIn[0];
        vRow[ctrl_cod] = QStringLiteral("7526");
        vRow[hist_cod] = QStringLiteral("7526");
        vRow[email] = QStringLiteral("jose@cliente.example");
        // Subject and body are held in Base64 in the list, as in the database columns the tests
        // decode with FROM_BASE64; plain text here would come out garbled in a forward.
        vRow[assunto] = TUtil::EncodeBase64(QStringLiteral("Solicitação de orçamento"));
        vRow[mensagem] = TUtil::EncodeBase64(QStringLiteral("Olá"));
        vRow[fila_cod] = QStringLiteral("2");
        vRow[mensageria_cod] = QStringLiteral("1");
        info.MyOfflineMessageInDBInfo[0].bUsedByDB = true;
        info.nTotalMessagesListIn = 1;
        // List, position and history id must all point to the row filled above, because
        // ReplyOrForwardSelected is given no message and works on the selection.
        info.tSelectedMessageList = OFFLINEMESSAGE_LIST_IN;
        info.nSelectedMessageInPos = 0;
        info.sSelectedMessageInHistID = QStringLiteral("7526");
    }

    void TearDown() override
    {
        SetCurrentOfflineMessageViewHost(nullptr);
        // The exchange sets the global to null before the delete runs, so code that looks at it
        // during the destructor finds null and not a half-destroyed object.
        delete std::exchange(ValidateOfflineMessage, nullptr);
        MyLoginConf.bMensageriaAct = false;
        MyClassificacaoConf = {};
        MyMensageriaConf = {};
        MyFilaMensageriaReceptivo = {};
        // The UIDs of these uploads begin with the agent code set in SetUp, 7501, which is how the
        // test's files are told from others.
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_files WHERE upload_uid LIKE '7501%'"));
        // Rows up to 7546 stay, among them the message 7526 the tests answer; sent rows added
        // above that id go.
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE id > 7546 AND tipo = 2"));
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl_steps WHERE tovi_core_contatos_msg_hist_id = '7526'"));
        // Sending marks and classifies the answered message itself, so its row is put back;
        // otherwise the next test would start from a message already replied to.
        Exec(QStringLiteral("UPDATE tovi_core_contatos_msg_hist SET is_replied = 'N', is_forwarded = 'N', "
                            "tovi_pabx_serv_fila_universal_classificacao_conf_id = NULL, "
                            "tovi_pabx_serv_fila_universal_classificacao_sub_conf_id = NULL WHERE id = 7526"));
        // The base goes last because the statements above still run through its Exec.
        DevDatabaseFixture::TearDown();
    }

    // Looks only inside the tab in sight, since two open tabs have controls of the same names. The
    // result is null when no tab is shown or the control is of another type, and callers use it
    // without a check, so a tab must be in sight first.
    template <typename T>
    T *Control(const char *sName) const
    {
        return tab->ShownViewTab() ? tab->ShownViewTab()->findChild<T *>(QString::fromLatin1(sName)) : nullptr;
    }

    // Opens the reply tab and fills what Send checks.
    void WriteReply()
    {
        // A failed ASSERT in a helper leaves the helper and not the test, so a test goes on after
        // this and fails again at its next step.
        ASSERT_TRUE(ValidateOfflineMessage->ReplyOrForwardSelected(OFFLINEMESSAGE_ACTION_REPLY, false));
        ASSERT_NE(tab->ShownViewTab(), nullptr);
        // The first entries are classification 11 and sub-classification 12 from SetUp;
        // EachMessageSentIsStoredWithItsClassificationAndItsFiles reads this pair back as "11|12".
        Control<QComboBox>("cboOfflineMessageViewClassificationValue")->setCurrentIndex(0);
        Control<QComboBox>("cboOfflineMessageViewSubClassificationValue")->setCurrentIndex(0);
        Control<QLineEdit>("txtOfflineMessageViewDest2Value")->setText(QStringLiteral("Cópia <copia@cliente.example>"));
        // The accent, quotes, blank and semicolon are there to break careless quoting; the name
        // must come back from the database unchanged.
        QFile file(dir.filePath(QStringLiteral("orçamento \"final\"; v2.csv")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a;b\r\n1;2\r\n");
        // Closed before it is attached, so the bytes are on disk and not still in the buffer.
        file.close();
        tab->ShownViewTab()->AttachFile(file.fileName());
        ASSERT_EQ(tab->ShownViewTab()->Files().Count(), 1);
    }

    // Looks at slot 0 alone. The first tab opened takes it and gives it up on closing, so false
    // means that message was stored, even while another tab is open in slot 1.
    static bool SlotUsed() { return MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic[0].bUsed; }

    QString MakeFile(const QString &sName, const QByteArray &vContent)
    {
        QFile file(dir.filePath(sName));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(vContent);
        // The file is closed when the local QFile goes out of scope on return, so the caller gets
        // the path of a finished file.
        return file.fileName();
    }

    // Clicks Send and waits until the tab takes input again or is gone; true when a warning with sCode came.
    bool SendRefusedWith(const char *sCode)
    {
        // The same code may already be in the log from an earlier send in the test, so the answer
        // rests on the count growing.
        const qsizetype nBefore = LogLinesWith(QString::fromLatin1(sCode)).size();
        tab->ShownViewTab()->imgOfflineMessageViewSendClick();
        // SlotUsed comes first in the condition: once the tab is gone, Control returns null and
        // must not be reached. A refusal made during the click itself satisfies the wait at once.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return !SlotUsed() || Control<QToolButton>("imgOfflineMessageViewSend")->isEnabled(); }, 20000));
        // A send that went through frees the slot and so gives false, even if the code was logged
        // along the way.
        return SlotUsed() && LogLinesWith(QString::fromLatin1(sCode)).size() > nBefore;
    }

    // Queue, sender, address and classifications of a new message's tab.
    void FillNewMessage(const QString &sSubject)
    {
        // Creates the tab with the address already given, so the combos and the subject are what
        // is left to fill before Send.
        ASSERT_TRUE(ValidateOfflineMessage->CreateNewMailMessage(QStringLiteral("cliente@cliente.example")));
        ASSERT_NE(tab->ShownViewTab(), nullptr);
        for (const char *sCombo : {"cboOfflineMessageViewQueueValue", "cboOfflineMessageViewFromValue",
                                   "cboOfflineMessageViewClassificationValue", "cboOfflineMessageViewSubClassificationValue"})
            Control<QComboBox>(sCombo)->setCurrentIndex(0);
        Control<QLineEdit>("txtOfflineMessageViewSubjectValue")->setText(sSubject);
    }

    // Counts the reply calls logged for message 7526, as text. Tests compare it with a count taken
    // beforehand, so calls already in the log do not disturb them.
    static QString SentResponses()
    {
        return QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_kytagent_dev_call_log WHERE proc_name = "
                                         "'spMensageriaResponse' AND arguments LIKE '7526|7526|%'"));
    }

    // Removed with its files when the fixture object is destroyed, which is after TearDown;
    // attached files therefore exist for the whole test.
    QTemporaryDir dir;
    QWidget page;
    OfflineMessageTab *tab = nullptr;
};

TEST_F(SendFromTab, TheReplyIsStoredThenTheTabClosesAndTheEventIsRecorded)
{
    WriteReply();
    EXPECT_EQ(Control<QLineEdit>("txtOfflineMessageViewAttachmentValue")->text(), QStringLiteral("1"));
    tab->ShownViewTab()->imgOfflineMessageViewSendClick();
    // No event loop has run since the click, so this shows the controls are locked within the
    // click itself and not when the send reports back.
    EXPECT_FALSE(Control<QToolButton>("imgOfflineMessageViewCancel")->isEnabled()) << "nothing changes while it goes";
    // The validator has to refuse as well, since a close can be asked for without the disabled
    // button.
    EXPECT_FALSE(ValidateOfflineMessage->CancelMessageAsked(0));
    // The wait processes events, which the outcome needs to get from the send thread to the tab; a
    // plain sleep would never see the slot freed.
    ASSERT_TRUE(QTest::qWaitFor([] { return !SlotUsed(); }, 20000));
    EXPECT_TRUE(MyAppControl.MyOfflineMessageInfo.bReadyToReadAfterSendListOut);
    // Background work is finished before the tables are read, so the event row checked last is not
    // still on its way.
    StopBackgroundWork();

    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_kytagent_dev_call_log WHERE proc_name = "
                                        "'spMensageriaResponse' AND arguments LIKE '7526|7526|7501|1|7501%|1|1|3|"
                                        "sac@demo.example|jose@cliente.example|copia@cliente.example||sac@demo.example|%'")),
              QStringLiteral("1"));
    // Found through the sent row, so a file stored but not tied to its message would give no name
    // here.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT descricao FROM tovi_core_contatos_msg_files f JOIN "
                                        "tovi_core_contatos_msg_hist h ON h.id = f.tovi_core_contatos_msg_hist_id "
                                        "WHERE h.tovi_core_contatos_ctrl_msg_id = 7526 AND h.tipo = 2")),
              QStringLiteral("orçamento \"final\"; v2.csv"));
    // The conversation's own row must keep the incoming message's subject after the reply.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT FROM_BASE64(c.assunto) FROM tovi_core_contatos_msg_ctrl c WHERE c.id = 7526")),
              QStringLiteral("Solicitação de orçamento"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_msg_ctrl_steps WHERE "
                                        "tovi_core_contatos_msg_hist_id = '7526' AND evento = 'replyMessage'")),
              QStringLiteral("1"));
}

// The agent goes on to a new message while the reply goes: the reply's tab
// closes when it is stored, and the new message stays in sight with its strip.
TEST_F(SendFromTab, TheTabTheAgentWentOnToStaysInSightWhenTheLastReplyIsStored)
{
    const int nSentBefore = SentResponses().toInt();
    WriteReply();
    // The page has to be shown because isVisible, used further down, is false for a widget whose
    // window is hidden.
    page.show();
    QTest::mouseClick(Control<QToolButton>("imgOfflineMessageViewSend"), Qt::LeftButton);
    // The send is still on its way, so slot 0 stays taken; this is what pushes the next message
    // into slot 1.
    ASSERT_TRUE(SlotUsed());
    // Back leaves the reply's tab without closing it: no view tab is in sight, yet its slot is
    // still in use.
    QTest::mouseClick(Control<QToolButton>("imgOfflineMessageViewBackControl"), Qt::LeftButton);
    ASSERT_EQ(tab->ShownViewTab(), nullptr);
    FillNewMessage(QStringLiteral("Proposta revisada"));
    // The pointer is kept to prove later that the very same tab stays in sight, not another one
    // with the same content.
    const MessageViewTab *writing = tab->ShownViewTab();
    ASSERT_NE(writing, nullptr);
    ASSERT_EQ(writing->Slot(), 1);

    ASSERT_TRUE(QTest::qWaitFor([] { return !SlotUsed(); }, 20000));
    EXPECT_EQ(tab->ShownViewTab(), writing);
    EXPECT_EQ(Control<QLineEdit>("txtOfflineMessageViewSubjectValue")->text(), QStringLiteral("Proposta revisada"));
    // The strip of the tabs left stands in its bar, the new message's image chosen.
    const auto stripImage = [this](const char *sName) {
        return tab->findChild<QToolButton *>(QString::fromLatin1(sName));
    };
    // The strip may be rebuilt after the slot is freed, so its image is waited for, and tested for
    // null before it is asked whether it is visible.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stripImage("imgOfflineMessageTabControl2") &&
                                             stripImage("imgOfflineMessageTabControl2")->isVisible(); }, 5000));
    EXPECT_TRUE(writing->isAncestorOf(stripImage("imgOfflineMessageTabControl2")));
    EXPECT_TRUE(stripImage("imgOfflineMessageTabControl2")->isChecked());
    // The images are numbered from 1 and the slots from 0: image 1 belonged to the reply in slot
    // 0, image 2 belongs to slot 1.
    EXPECT_EQ(stripImage("imgOfflineMessageTabControl1"), nullptr);
    StopBackgroundWork();
    EXPECT_EQ(SentResponses().toInt(), nSentBefore + 1);
}

TEST_F(SendFromTab, ARefusedReplyKeepsTheTabWithEverythingWritten)
{
    WriteReply();
    // The development procedures fail on this subject, so the refusal comes from the database
    // after the tab's own checks have passed.
    Control<QLineEdit>("txtOfflineMessageViewSubjectValue")->setText(QStringLiteral("FAIL-PROCEDURE"));
    tab->ShownViewTab()->imgOfflineMessageViewSendClick();
    // Waits for the button and not for the slot, because a refused message keeps its slot and that
    // wait would run out its 20 seconds.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Control<QToolButton>("imgOfflineMessageViewSend")->isEnabled(); }, 20000));
    EXPECT_TRUE(SlotUsed());
    EXPECT_EQ(Control<QLineEdit>("txtOfflineMessageViewDest2Value")->text(), QStringLiteral("Cópia <copia@cliente.example>"));
    EXPECT_EQ(tab->ShownViewTab()->Files().Count(), 1);
    EXPECT_FALSE(LogLinesWith(QStringLiteral("3077 - ")).isEmpty()) << "the agent is told";
    StopBackgroundWork();
    // The file goes up before the message is refused, so zero rows shows that the upload was taken
    // back too.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_msg_files WHERE upload_uid LIKE '7501%'")),
              QStringLiteral("0"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_msg_ctrl_steps WHERE "
                                        "tovi_core_contatos_msg_hist_id = '7526' AND evento = 'replyMessage'")),
              QStringLiteral("0"))
        << "no event for a reply that was not stored";

    // Mended, the same tab sends.
    Control<QLineEdit>("txtOfflineMessageViewSubjectValue")->setText(QStringLiteral("Re: orçamento"));
    tab->ShownViewTab()->imgOfflineMessageViewSendClick();
    // Shows that the refusal left the tab fit for use: its file and recipients go out without
    // being entered again.
    EXPECT_TRUE(QTest::qWaitFor([] { return !SlotUsed(); }, 20000));
}

TEST_F(SendFromTab, AFailedCheckKeepsTheTabAndBringsItsControlForward)
{
    WriteReply();
    // A line break inside an address would start a new header line in the mail, here a Bcc, so the
    // check must refuse it.
    Control<QLineEdit>("txtOfflineMessageViewDest3Value")->setText(QStringLiteral("a@b.c\r\nBcc: x@y.z"));
    // Moves to the attachments page first; otherwise finding the main page in front after Send
    // would prove nothing.
    tab->ShownViewTab()->imgOfflineMessageViewAttachmentClick();
    tab->ShownViewTab()->imgOfflineMessageViewSendClick();
    // There is no wait here: a failed check ends the send within the click, before anything goes
    // to the background.
    EXPECT_TRUE(SlotUsed());
    EXPECT_EQ(tab->ShownViewTab()->ShownPage(), QStringLiteral("tabOfflineMessageViewMain"));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("8004 - ")).isEmpty());
    EXPECT_TRUE(Control<QToolButton>("imgOfflineMessageViewSend")->isEnabled());

    // A file gone before Send: refused there, the tab and the file's row stay.
    Control<QLineEdit>("txtOfflineMessageViewDest3Value")->clear();
    // The tab holds paths and not contents, so a file deleted after it was attached is noticed at
    // Send.
    QFile::remove(tab->ShownViewTab()->Files().NewPaths().at(0));
    tab->ShownViewTab()->imgOfflineMessageViewSendClick();
    EXPECT_TRUE(SlotUsed());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("8008 - ")).isEmpty());
    EXPECT_EQ(tab->ShownViewTab()->Files().Count(), 1);
    // Removing the row is the agent's way out; with no file left the field reads "Nenhum" instead
    // of a number.
    tab->ShownViewTab()->RemoveFile(0);
    EXPECT_EQ(Control<QLineEdit>("txtOfflineMessageViewAttachmentValue")->text(), QStringLiteral("Nenhum"));
}

TEST_F(SendFromTab, AFailureAfterTheChecksKeepsTheTabWithEverythingWritten)
{
    const QString sSentBefore = SentResponses();
    WriteReply();
    // Copies of the settings, since the cases below empty the global ones and both must return for
    // the last send.
    const TMensageriaConf accounts = MyMensageriaConf;
    const TClassificacaoConf classifications = MyClassificacaoConf;
    // The settings the tab was opened with changed before Send.
    const struct {
        const char *sCode;
        std::function<void()> change;
    } vCases[] = {
        {"8028 - ", [] { MyMensageriaConf = {}; }},
        {"8016 - ", [] { MyClassificacaoConf = {}; }},
    };
    for (const auto &c : vCases) {
        c.change();
        ASSERT_TRUE(SendRefusedWith(c.sCode)) << c.sCode;
        EXPECT_EQ(Control<QLineEdit>("txtOfflineMessageViewDest2Value")->text(),
                  QStringLiteral("Cópia <copia@cliente.example>"));
        EXPECT_EQ(tab->ShownViewTab()->Files().Count(), 1);
        EXPECT_TRUE(Control<QToolButton>("imgOfflineMessageViewSend")->isEnabled()) << c.sCode;
        // Both are restored before the next case, so that it fails for its own missing setting and
        // not for the previous one.
        MyMensageriaConf = accounts;
        MyClassificacaoConf = classifications;
    }
    EXPECT_EQ(SentResponses(), sSentBefore);

    tab->ShownViewTab()->imgOfflineMessageViewSendClick();
    EXPECT_TRUE(QTest::qWaitFor([] { return !SlotUsed(); }, 20000)) << "the same tab sends once the settings are back";
}

TEST_F(SendFromTab, FilesTheServerCannotTakeAreRefusedAndTheTabKeepsThem)
{
    const QString sSentBefore = SentResponses();
    WriteReply();
    // 64 MB that take no room on disk: over the attachment setting, and over what the server takes.
    QFile big(dir.filePath(QStringLiteral("grande.bin")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(64LL * 1024 * 1024));
    big.close();
    // QFile does not create missing folders, so Lib must exist before Config.ini can be written in
    // it.
    ASSERT_TRUE(QDir().mkpath(MyAppInfo.sAppFilePath + QStringLiteral("Lib")));
    const QString sSettings = MyAppInfo.sAppFilePath + QStringLiteral("Lib/Config.ini");

    tab->ShownViewTab()->AttachFile(big.fileName());
    // Config.ini has not been written by this test yet, so the limit in force here is below 64 MB.
    ASSERT_TRUE(SendRefusedWith("8008 - ")) << "over the attachment setting";
    EXPECT_FALSE(LogLinesWith(QStringLiteral("grande.bin")).isEmpty()) << "the warning names the file";

    QFile settings(sSettings);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // With 100 MB allowed, the 64 MB file passes the tab's check and reaches the server. The open
    // tab obeys the new value, so the setting is not fixed when the tab opens.
    settings.write("[OTHER_OPTIONS]\r\nOFFLINEMESSAGE_ATTACHMENT_MAX_MB=100\r\n");
    settings.close();
    ASSERT_TRUE(SendRefusedWith("3077 - ")) << "within the setting, over the server's packet";
    EXPECT_EQ(tab->ShownViewTab()->Files().Count(), 2);
    // Row 0 is the csv from WriteReply and row 1 the large file, by order of attaching.
    tab->ShownViewTab()->RemoveFile(1);

    // One more than a message carries.
    for (int n = 1; n <= ComposeFiles::nMaxNewFiles; ++n)
        tab->ShownViewTab()->AttachFile(MakeFile(QStringLiteral("f%1.txt").arg(n), QByteArray::number(n)));
    // The csv counts as well, so nMaxNewFiles further files make one too many. Attaching does not
    // stop at the limit; Send does.
    ASSERT_EQ(tab->ShownViewTab()->Files().Count(), ComposeFiles::nMaxNewFiles + 1);
    ASSERT_TRUE(SendRefusedWith("8008 - ")) << "102 files";
    EXPECT_EQ(tab->ShownViewTab()->Files().Count(), ComposeFiles::nMaxNewFiles + 1);

    StopBackgroundWork();
    EXPECT_EQ(SentResponses(), sSentBefore);
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_msg_files WHERE upload_uid LIKE '7501%'")),
              QStringLiteral("0"));
}

TEST_F(SendFromTab, ANewMessagesSubjectIsStoredAsTypedWithoutLineBreaks)
{
    const QString sLastCtrl = QueryValue(QStringLiteral("SELECT MAX(id) FROM tovi_core_contatos_msg_ctrl"));
    // "DO 0" does nothing in MySQL; the call is made for its cleanup statement. It is set up
    // before the first send, so rows are removed even if an ASSERT ends the test early.
    ExecWithCleanup(QStringLiteral("DO 0"), QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl WHERE id > ") + sLastCtrl);
    // Quotes and backslashes must survive as typed. Carriage return, line feed and the null
    // character each become one blank, so "\r\n" leaves two blanks and the null leaves one.
    const struct {
        QString sTyped;
        QString sStored;
    } vCases[] = {
        {QStringLiteral("Aspas \"duplas\" e 'simples'"), QStringLiteral("Aspas \"duplas\" e 'simples'")},
        {QStringLiteral("Barra \\ invertida \\' e \\\\"), QStringLiteral("Barra \\ invertida \\' e \\\\")},
        {QStringLiteral("Linha\r\nBcc: x@y.z"), QStringLiteral("Linha  Bcc: x@y.z")},
        {QStringLiteral("Nulo") + QChar(0) + QStringLiteral("fim"), QStringLiteral("Nulo fim")},
    };
    for (const auto &c : vCases) {
        // The previous pass waited for slot 0 to be freed, so each new message opens there and
        // SlotUsed follows the right tab.
        FillNewMessage(c.sTyped);
        tab->ShownViewTab()->imgOfflineMessageViewSendClick();
        ASSERT_TRUE(QTest::qWaitFor([] { return !SlotUsed(); }, 20000)) << c.sStored.toStdString();
        // Reads the encoded subject and the plain one together, because a quoting mistake could
        // spoil one and not the other. The newest row of agent 7501 is the one just sent.
        EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT(FROM_BASE64(assunto), '|', assunto_original) FROM "
                                            "tovi_core_contatos_msg_ctrl WHERE id = (SELECT MAX(id) FROM "
                                            "tovi_core_contatos_msg_ctrl WHERE tovi_work_colaborador_conf_id = 7501)")),
                  c.sStored + u'|' + c.sStored);
    }
}

TEST_F(SendFromTab, ANewFileNamedLikeAForwardedOneIsSentAsANewFile)
{
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    info.sSelectedMessageInHistID = QStringLiteral("7526");
    // The count comes first, then one row per file with id, name and type; the count must agree
    // with the rows.
    info.MyOfflineMessageListAttachment = {2, {{QStringLiteral("7501"), QStringLiteral("orcamento.pdf"), QStringLiteral("application/pdf")},
                                               {QStringLiteral("7503"), QStringLiteral("planilha.csv"), QStringLiteral("text/csv")}}};
    ASSERT_TRUE(ValidateOfflineMessage->ReplyOrForwardSelected(OFFLINEMESSAGE_ACTION_FORWARD, false));
    ASSERT_NE(tab->ShownViewTab(), nullptr);
    Control<QLineEdit>("txtOfflineMessageViewDest1Value")->setText(QStringLiteral("outro@cliente.example"));
    Control<QComboBox>("cboOfflineMessageViewClassificationValue")->setCurrentIndex(0);
    Control<QComboBox>("cboOfflineMessageViewSubClassificationValue")->setCurrentIndex(0);
    // The name imitates a forwarded file's marker with an id, 999, that is not in the list.
    // Telling files apart by name would take this one for a forwarded file and not upload it.
    tab->ShownViewTab()->AttachFile(MakeFile(QStringLiteral("x (Fwd_id_999).pdf"), QByteArray("%PDF-1.4\n")));
    // Two files come from the forwarded message and one is new.
    ASSERT_EQ(tab->ShownViewTab()->Files().Count(), 3);
    tab->ShownViewTab()->imgOfflineMessageViewSendClick();
    ASSERT_TRUE(QTest::qWaitFor([] { return !SlotUsed(); }, 20000));

    const QStringList vForward = QueryValue(QStringLiteral("SELECT arguments FROM tovi_kytagent_dev_call_log WHERE proc_name = "
                                                           "'spMensageriaForward' AND arguments LIKE '7526|7526|%'"))
                                     .split(u'|');
    // Fatal, because at(15) and at(16) below need the list to be that long; a call not found would
    // give a list of one.
    ASSERT_EQ(vForward.size(), 20);
    EXPECT_EQ(vForward.at(15), QStringLiteral("1")) << "one new file";
    EXPECT_EQ(vForward.at(16), QStringLiteral("7501, 7503")) << "only the forwarded message's own files, by id";
    // Ordered by id, the new file comes first: it is stored before the forwarded ones are added to
    // the message.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(f.descricao ORDER BY f.id SEPARATOR '|') FROM "
                                        "tovi_core_contatos_msg_files f JOIN tovi_core_contatos_msg_hist h ON h.id = "
                                        "f.tovi_core_contatos_msg_hist_id WHERE h.tovi_core_contatos_ctrl_msg_id = 7526 AND "
                                        "h.tipo = 2")),
              QStringLiteral("x (Fwd_id_999).pdf|orcamento.pdf|planilha.csv"));
    // One new file and two forwarded ones make 3.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT is_attachment FROM tovi_core_contatos_msg_hist WHERE tipo = 2 AND "
                                        "tovi_core_contatos_ctrl_msg_id = 7526 ORDER BY id DESC LIMIT 1")),
              QStringLiteral("3"))
        << "the forward counts every file it carries";
}

// Three messages in a row, each classified and sent with a click on Send:
// every stored row, and the message answered, keep the classification
// chosen; a forward counts the files it carries and names its original.
TEST_F(SendFromTab, EachMessageSentIsStoredWithItsClassificationAndItsFiles)
{
    const QString sLastCtrl = QueryValue(QStringLiteral("SELECT MAX(id) FROM tovi_core_contatos_msg_ctrl"));
    ExecWithCleanup(QStringLiteral("DO 0"), QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl WHERE id > ") + sLastCtrl);
    // A second sub-classification, so the forward's choice differs from the reply's.
    TBidimensionalStringArray &vClass = MyClassificacaoConf.vClassificacao;
    const QStringList vSecond = {QStringLiteral("2"), QStringLiteral("11"), QStringLiteral("Dúvida"), QStringLiteral("13"),
                                 QStringLiteral("Resolvido"), QString(), QString(), QStringLiteral("Y")};
    // The list is held by column, so a new entry means adding one value to each of the eight
    // columns; vSecond has its values in that order.
    for (int c = 0; c < vClass.size(); ++c)
        vClass[c].append(vSecond.at(c));
    // The total is kept apart from the lists and must grow with them.
    MyClassificacaoConf.nTotalClassificacao = 2;
    QStringList &vRow = MyAppControl.MyOfflineMessageInfo.vMessagesListIn[0];
    // Name, time and mailbox go into the header that a forward writes above the original text.
    vRow[nome] = QStringLiteral("José Ávila");
    vRow[datahora] = QStringLiteral("2026-12-10 09:15:00");
    vRow[mailbox] = QStringLiteral("sac@demo.example");
    page.show();
    // Waits on slot 0, so it suits messages sent one after another, with no other tab left open.
    const auto send = [this] {
        QTest::mouseClick(Control<QToolButton>("imgOfflineMessageViewSend"), Qt::LeftButton);
        return QTest::qWaitFor([] { return !SlotUsed(); }, 20000);
    };
    // sCtrl is put into the statement unquoted, so it may be an id or a whole subquery. CONCAT_WS
    // skips nulls, so a missing classification shortens the answer and fails the comparison.
    const auto lastSent = [](const QString &sCtrl) {
        return QueryValue(QStringLiteral("SELECT CONCAT_WS('|', tovi_pabx_serv_fila_universal_classificacao_conf_id, "
                                         "tovi_pabx_serv_fila_universal_classificacao_sub_conf_id, is_attachment) FROM "
                                         "tovi_core_contatos_msg_hist WHERE tipo = 2 AND tovi_core_contatos_ctrl_msg_id = ") +
                          sCtrl + QStringLiteral(" ORDER BY id DESC LIMIT 1"));
    };
    const auto answered = [] {
        return QueryValue(QStringLiteral("SELECT CONCAT_WS('|', tovi_pabx_serv_fila_universal_classificacao_conf_id, "
                                         "tovi_pabx_serv_fila_universal_classificacao_sub_conf_id) FROM "
                                         "tovi_core_contatos_msg_hist WHERE id = 7526"));
    };

    // The tab closes once its message is stored.
    FillNewMessage(QStringLiteral("Proposta classificada"));
    ASSERT_TRUE(send());
    // A new message has no id known beforehand, so its conversation is looked up as the newest of
    // agent 7501.
    EXPECT_EQ(lastSent(QStringLiteral("(SELECT MAX(id) FROM tovi_core_contatos_msg_ctrl WHERE "
                                      "tovi_work_colaborador_conf_id = 7501)")),
              QStringLiteral("11|12|0"))
        << "the new message";

    WriteReply();
    ASSERT_TRUE(send());
    EXPECT_EQ(lastSent(QStringLiteral("7526")), QStringLiteral("11|12|1")) << "the reply and its file";
    EXPECT_EQ(answered(), QStringLiteral("11|12")) << "the message replied to";

    // Set just before forwarding, because the forward takes its files from this list.
    MyAppControl.MyOfflineMessageInfo.MyOfflineMessageListAttachment = {
        1, {{QStringLiteral("7501"), QStringLiteral("orcamento.pdf"), QStringLiteral("application/pdf")}}};
    ASSERT_TRUE(ValidateOfflineMessage->ReplyOrForwardSelected(OFFLINEMESSAGE_ACTION_FORWARD, false));
    ASSERT_NE(tab->ShownViewTab(), nullptr);
    Control<QLineEdit>("txtOfflineMessageViewDest1Value")->setText(QStringLiteral("outro@cliente.example"));
    Control<QComboBox>("cboOfflineMessageViewClassificationValue")->setCurrentIndex(0);
    // Index 1 is the entry added above, so this forward carries 13 where the reply carried 12.
    Control<QComboBox>("cboOfflineMessageViewSubClassificationValue")->setCurrentIndex(1);
    ASSERT_TRUE(send());
    EXPECT_EQ(lastSent(QStringLiteral("7526")), QStringLiteral("11|13|1")) << "one forwarded file and no new one";
    // The reply had left "11|12" on this row, so the forward must overwrite it and not merely fill
    // an empty one.
    EXPECT_EQ(answered(), QStringLiteral("11|13")) << "the message forwarded";
    // The expected header shows the row's year-first time turned day-first, with the seconds kept.
    const QString sForwarded = QueryValue(QStringLiteral("SELECT FROM_BASE64(mensagem) FROM tovi_core_contatos_msg_hist "
                                                         "WHERE tipo = 2 AND tovi_core_contatos_ctrl_msg_id = 7526 ORDER "
                                                         "BY id DESC LIMIT 1"));
    // The memo gives its lines back broken by "\n".
    EXPECT_TRUE(sForwarded.contains(QStringLiteral("De: José Ávila <jose@cliente.example>\nData: 10/12/2026 09:15:00\n"
                                                   "Assunto: Solicitação de orçamento\nPara: sac@demo.example\n\nOlá")))
        << sForwarded.toStdString();
}

} // namespace
