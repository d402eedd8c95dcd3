/*
 * Checks the list of chat engines and the list of outgoing engines open to a team, both loaded
 * into global records held column first. The outgoing list takes its descriptions, switches and
 * types from the engine list in memory, so GetChatsConf has to run before GetChatMotorSaidaConf
 * for them to be filled. The tests compare whole rows and, for the first two, the log lines of
 * single cells.
 */
#include "TelephonyChatListsFixture.h"

#include "config/lists/HelperSQLChatEngines.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"

namespace {

using ChatEnginesTest = TelephonyChatListsFixture;

TEST_F(ChatEnginesTest, EnginesKeepEachSettingInTheColumnOfItsName)
{
    ASSERT_EQ(THelperSQL::GetChatsConf(1), 0);
    EXPECT_EQ(MyChatsConf.nTotalChats, 3);
    ASSERT_EQ(MyChatsConf.vChats.size(), 103);
    const QStringList vWebChat = RowWhere(MyChatsConf.vChats, 0, "1");
    EXPECT_EQ(vWebChat.mid(0, 5), (QStringList{"1", "Y", "WebChat Demo", "3", "30"}));
    EXPECT_EQ(vWebChat.mid(12, 3), (QStringList{"Y", "Nome", "Y"}));
    // The standard field "mensagem" is 30 to 32, custom field 1 starts at 33, custom field 20 ends at 92.
    EXPECT_EQ(vWebChat.mid(30, 6), (QStringList{"Y", "Mensagem", "Y", "Y", "Pedido", "N"}));
    // Each field takes three columns, so custom field n starts at 33 + 3 * (n - 1): field 20
    // starts at 90.
    EXPECT_EQ(vWebChat.mid(90, 3), (QStringList{"Y", "Protocolo", "Y"}));
    // The ten settings after the fields fill columns 93 to 102; the type W is the fifth of them,
    // column 97, and the file extensions are the last.
    EXPECT_EQ(vWebChat.mid(93, 10),
              (QStringList{"1", "1", "1", "/chat/demo", "W", "5", "10", "20", "16", "pdf,jpg,png"}));
    // A switched-off engine is loaded with its switch as stored.
    EXPECT_EQ(RowWhere(MyChatsConf.vChats, 0, "2").value(1), QStringLiteral("N"));

    const qsizetype nRow = MyChatsConf.vChats[0].indexOf(QStringLiteral("1"));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyChatsConf.vChats[00, %1]id::1\r\n").arg(nRow)).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyChatsConf.vChats[97, %1]tipo::W\r\n").arg(nRow)).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyChatsConf.vChats[102, %1]attach_exts::pdf,jpg,png\r\n").arg(nRow)).isEmpty());

    QString sLimit;
    // The expected 16 is the cell of column 101, read back through the lookup.
    EXPECT_TRUE(TUtil::GetGenericInfoAboutAContainer(7, 20, QStringLiteral("1"), QStringLiteral("3"), sLimit));
    EXPECT_EQ(sLimit, QStringLiteral("16"));
}

TEST_F(ChatEnginesTest, OutgoingEnginesTakeDescriptionSwitchAndTypeFromTheEngineList)
{
    // Read before the engines, nothing can be looked up.
    ASSERT_EQ(THelperSQL::GetChatMotorSaidaConf(1, 1), 0);
    // The code and the last column are filled even now. The three columns between them read as a
    // dash, and the call still returns 0.
    EXPECT_EQ(RowWhere(MyChatMotorSaidaConf.vMotores, 0, "1"), (QStringList{"1", " - ", " - ", " - ", "310"}));

    ASSERT_EQ(THelperSQL::GetChatsConf(1), 0);
    // The same rows are read again and now carry their texts. Engine 2 is switched off, yet it
    // stays in the list with its N.
    ASSERT_EQ(THelperSQL::GetChatMotorSaidaConf(1, 1), 0);
    EXPECT_EQ(MyChatMotorSaidaConf.nTotalMotores, 3);
    EXPECT_EQ(RowWhere(MyChatMotorSaidaConf.vMotores, 0, "1"), (QStringList{"1", "WebChat Demo", "Y", "W", "310"}));
    EXPECT_EQ(RowWhere(MyChatMotorSaidaConf.vMotores, 0, "2"), (QStringList{"2", "WhatsApp Demo", "N", "Z", "310"}));
    EXPECT_EQ(RowWhere(MyChatMotorSaidaConf.vMotores, 0, "59"),
              (QStringList{"59", "WhatsApp Ativo Demo", "Y", "3", "310"}));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyChatMotorSaidaConf.vMotores[3, 0]MotorTipo::")).isEmpty());
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Received Parameters(nEquipeCod::1; nEmpresaCod::1)")).isEmpty());
}

TEST_F(ChatEnginesTest, OutgoingEnginesNeedAnActiveChatLinkOfTheTeamToAChatQueueOfTheCompany)
{
    // One team has a link without chat and a chat link switched off, the other an active chat link.
    AddRows(QStringLiteral("tovi_work_equipe_has_fila"),
            QStringLiteral("(id, active, tovi_work_equipe_conf_id, tovi_pabx_serv_fila_universal_ctr_id, chat_atendimento_act) "
                           "VALUES ({0}, 'Y', {0}, 310, 'N'), ({1}, 'N', {0}, 310, 'Y'), ({2}, 'Y', {1}, 310, 'Y')"));
    // -3 means that no rows were found: this team's active link has no chat, and its chat link is
    // switched off. Neither may make up for the other.
    EXPECT_EQ(THelperSQL::GetChatMotorSaidaConf(Id(0), 1), -3);
    ASSERT_EQ(THelperSQL::GetChatMotorSaidaConf(Id(1), 1), 0);
    // One valid link brings in as many engines as the demo team gets.
    EXPECT_EQ(MyChatMotorSaidaConf.nTotalMotores, 3);
    // The queue belongs to company 1 only.
    EXPECT_EQ(THelperSQL::GetChatMotorSaidaConf(Id(1), Id(2)), -3);
}

} // namespace
