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
#include "offline_messages/tab/MessageViewTab.h"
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

class SendFromTab : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        MyLoginConf.sAgenteCod = QStringLiteral("7501");
        MyLoginConf.nEmpresaCod = 1;
        MyLoginConf.bMensageriaAct = true;
        MyFilaMensageriaReceptivo.nTotalFila = 1;
        MyFilaMensageriaReceptivo.vFila = {{QStringLiteral("2")}, {QStringLiteral("Fila SAC")}};
        MyMensageriaConf.nTotalMensageria = 1;
        MyMensageriaConf.vMensageria = {{QStringLiteral("1"), QStringLiteral("Leitor"), QStringLiteral("sac@demo.example"),
                                         QStringLiteral("3"), QStringLiteral("SAC Demo"),
                                         QStringLiteral("sac@demo.example"), QStringLiteral("1")}};
        // [column][row]: queue, class id and name, sub-class id and name, ..., the offline-message switch.
        MyClassificacaoConf.nTotalClassificacao = 1;
        MyClassificacaoConf.vClassificacao = {{QStringLiteral("2")},      {QStringLiteral("11")},
                                              {QStringLiteral("Dúvida")}, {QStringLiteral("12")},
                                              {QStringLiteral("Orçamento")}, {QString()},
                                              {QString()},                {QStringLiteral("Y")}};
        MyAppControl.MyOfflineMessageInfo = TOfflineMessageInfo{};
        ValidateOfflineMessage = new TValidateOfflineMessage();
        ValidateOfflineMessage->StartOfTheDay();
        page.resize(1024, 708);
        tab = new OfflineMessageTab(page);
        SetCurrentOfflineMessageViewHost(tab);
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        QStringList &vRow = info.vMessagesListIn[0];
        vRow[ctrl_cod] = QStringLiteral("7526");
        vRow[hist_cod] = QStringLiteral("7526");
        vRow[email] = QStringLiteral("jose@cliente.example");
        vRow[assunto] = TUtil::EncodeBase64(QStringLiteral("Solicitação de orçamento"));
        vRow[mensagem] = TUtil::EncodeBase64(QStringLiteral("Olá"));
        vRow[fila_cod] = QStringLiteral("2");
        vRow[mensageria_cod] = QStringLiteral("1");
        info.MyOfflineMessageInDBInfo[0].bUsedByDB = true;
        info.nTotalMessagesListIn = 1;
        info.tSelectedMessageList = OFFLINEMESSAGE_LIST_IN;
        info.nSelectedMessageInPos = 0;
    }

    void TearDown() override
    {
        SetCurrentOfflineMessageViewHost(nullptr);
        delete std::exchange(ValidateOfflineMessage, nullptr);
        MyLoginConf.bMensageriaAct = false;
        MyClassificacaoConf = {};
        MyMensageriaConf = {};
        MyFilaMensageriaReceptivo = {};
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_files WHERE upload_uid LIKE '7501%'"));
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE id > 7546 AND tipo = 2"));
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl_steps WHERE tovi_core_contatos_msg_hist_id = '7526'"));
        Exec(QStringLiteral("UPDATE tovi_core_contatos_msg_hist SET is_replied = 'N' WHERE id = 7526"));
        DevDatabaseFixture::TearDown();
    }

    template <typename T>
    T *Control(const char *sName) const
    {
        return tab->ShownViewTab() ? tab->ShownViewTab()->findChild<T *>(QString::fromLatin1(sName)) : nullptr;
    }

    // Opens the reply tab and fills what Send checks.
    void WriteReply()
    {
        ASSERT_TRUE(ValidateOfflineMessage->ReplyOrForwardSelected(OFFLINEMESSAGE_ACTION_REPLY, false));
        ASSERT_NE(tab->ShownViewTab(), nullptr);
        Control<QComboBox>("cboOfflineMessageViewClassificationValue")->setCurrentIndex(0);
        Control<QComboBox>("cboOfflineMessageViewSubClassificationValue")->setCurrentIndex(0);
        Control<QLineEdit>("txtOfflineMessageViewDest2Value")->setText(QStringLiteral("Cópia <copia@cliente.example>"));
        QFile file(dir.filePath(QStringLiteral("orçamento \"final\"; v2.csv")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a;b\r\n1;2\r\n");
        file.close();
        tab->ShownViewTab()->AttachFile(file.fileName());
        ASSERT_EQ(tab->ShownViewTab()->Files().Count(), 1);
    }

    static bool SlotUsed() { return MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic[0].bUsed; }

    QTemporaryDir dir;
    QWidget page;
    OfflineMessageTab *tab = nullptr;
};

TEST_F(SendFromTab, TheReplyIsStoredThenTheTabClosesAndTheEventIsRecorded)
{
    WriteReply();
    EXPECT_EQ(Control<QLineEdit>("txtOfflineMessageViewAttachmentValue")->text(), QStringLiteral("1"));
    tab->ShownViewTab()->imgOfflineMessageViewSendClick();
    EXPECT_FALSE(Control<QToolButton>("imgOfflineMessageViewCancel")->isEnabled()) << "nothing changes while it goes";
    EXPECT_FALSE(ValidateOfflineMessage->CancelMessageAsked(0));
    ASSERT_TRUE(QTest::qWaitFor([] { return !SlotUsed(); }, 20000));
    EXPECT_TRUE(MyAppControl.MyOfflineMessageInfo.bReadyToReadAfterSendListOut);
    StopBackgroundWork();

    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_kytagent_dev_call_log WHERE proc_name = "
                                        "'spMensageriaResponse' AND arguments LIKE '7526|7526|7501|1|7501%|1|1|3|"
                                        "sac@demo.example|jose@cliente.example|copia@cliente.example||sac@demo.example|%'")),
              QStringLiteral("1"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT descricao FROM tovi_core_contatos_msg_files f JOIN "
                                        "tovi_core_contatos_msg_hist h ON h.id = f.tovi_core_contatos_msg_hist_id "
                                        "WHERE h.tovi_core_contatos_ctrl_msg_id = 7526 AND h.tipo = 2")),
              QStringLiteral("orçamento \"final\"; v2.csv"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT FROM_BASE64(c.assunto) FROM tovi_core_contatos_msg_ctrl c WHERE c.id = 7526")),
              QStringLiteral("Solicitação de orçamento"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_msg_ctrl_steps WHERE "
                                        "tovi_core_contatos_msg_hist_id = '7526' AND evento = 'replyMessage'")),
              QStringLiteral("1"));
}

TEST_F(SendFromTab, ARefusedReplyKeepsTheTabWithEverythingWritten)
{
    WriteReply();
    Control<QLineEdit>("txtOfflineMessageViewSubjectValue")->setText(QStringLiteral("FAIL-PROCEDURE"));
    tab->ShownViewTab()->imgOfflineMessageViewSendClick();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Control<QToolButton>("imgOfflineMessageViewSend")->isEnabled(); }, 20000));
    EXPECT_TRUE(SlotUsed());
    EXPECT_EQ(Control<QLineEdit>("txtOfflineMessageViewDest2Value")->text(), QStringLiteral("Cópia <copia@cliente.example>"));
    EXPECT_EQ(tab->ShownViewTab()->Files().Count(), 1);
    EXPECT_FALSE(LogLinesWith(QStringLiteral("3077 - ")).isEmpty()) << "the agent is told";
    StopBackgroundWork();
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_msg_files WHERE upload_uid LIKE '7501%'")),
              QStringLiteral("0"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_msg_ctrl_steps WHERE "
                                        "tovi_core_contatos_msg_hist_id = '7526' AND evento = 'replyMessage'")),
              QStringLiteral("0"))
        << "no event for a reply that was not stored";

    // Mended, the same tab sends.
    Control<QLineEdit>("txtOfflineMessageViewSubjectValue")->setText(QStringLiteral("Re: orçamento"));
    tab->ShownViewTab()->imgOfflineMessageViewSendClick();
    EXPECT_TRUE(QTest::qWaitFor([] { return !SlotUsed(); }, 20000));
}

TEST_F(SendFromTab, AFailedCheckKeepsTheTabAndBringsItsControlForward)
{
    WriteReply();
    Control<QLineEdit>("txtOfflineMessageViewDest3Value")->setText(QStringLiteral("a@b.c\r\nBcc: x@y.z"));
    tab->ShownViewTab()->imgOfflineMessageViewAttachmentClick();
    tab->ShownViewTab()->imgOfflineMessageViewSendClick();
    EXPECT_TRUE(SlotUsed());
    EXPECT_EQ(tab->ShownViewTab()->ShownPage(), QStringLiteral("tabOfflineMessageViewMain"));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("8004 - ")).isEmpty());
    EXPECT_TRUE(Control<QToolButton>("imgOfflineMessageViewSend")->isEnabled());

    // A file gone before Send: refused there, the tab and the file's row stay.
    Control<QLineEdit>("txtOfflineMessageViewDest3Value")->clear();
    QFile::remove(tab->ShownViewTab()->Files().NewPaths().at(0));
    tab->ShownViewTab()->imgOfflineMessageViewSendClick();
    EXPECT_TRUE(SlotUsed());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("8008 - ")).isEmpty());
    EXPECT_EQ(tab->ShownViewTab()->Files().Count(), 1);
    tab->ShownViewTab()->RemoveFile(0);
    EXPECT_EQ(Control<QLineEdit>("txtOfflineMessageViewAttachmentValue")->text(), QStringLiteral("Nenhum"));
}

} // namespace
