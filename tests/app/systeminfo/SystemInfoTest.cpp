/*
 * Drives the system information screens of the real program and judges them by the facts its
 * driver prints. The id 24960 ties the setup together: it is the key of the colleague's database
 * row, the field of the status hash and, through the environment, the extension the driver
 * searches for. All three are in place before the program starts. The run must then pass its steps
 * in order before any fact is compared.
 */
#include "ProgramUnderTest.h"

#include "core/records/Enumerations.h"
#include "support/DevDatabaseFixture.h"
#include "support/RedisStandIn.h"

#include <csignal>

namespace {

const QString sStatusHash = QStringLiteral("data.redis_key.agent_info_by_agent");

// The real program, logged in as the working-day agent, with a colleague of
// the demo team whose extension the status server reports as available.
class SystemInfoTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(redis.Answers());
        // The second statement undoes the first, so the added colleague does not stay in the
        // development database.
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_colaborador_conf (id, active, login, descricao, "
                                       "tovi_sist_usuario_perfil_conf_id, tovi_work_equipe_conf_id, "
                                       "tovi_call_empresa_conf_id, trunked) VALUES (24960, 'Y', 'sara.status', "
                                       "'Sara Status', 2, 1, 1, 'N')"),
                        QStringLiteral("DELETE FROM tovi_work_colaborador_conf WHERE id = 24960"));
        const QString sRedisPort = QueryValue(QStringLiteral("SELECT redis_port FROM tovi_sist_servidor_sip_conf WHERE id = 1"));
        ExecWithCleanup(QStringLiteral("UPDATE tovi_sist_servidor_sip_conf SET redis_port = %1 WHERE id = 1").arg(redis.Port()),
                        QStringLiteral("UPDATE tovi_sist_servidor_sip_conf SET redis_port = %1 WHERE id = 1").arg(sRedisPort));
        // HSET answers 1 only when the field is new, so this also proves that no earlier status
        // for 24960 was in the hash.
        ASSERT_EQ(redis.Cli({QStringLiteral("HSET"), sStatusHash, QStringLiteral("24960"),
                             QStringLiteral(R"({"temporeal_agent_event_id":1,"temporeal_sip_event_id":1})")}),
                  QStringLiteral("1"));
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
    }

    RedisStandIn redis;
    ProgramUnderTest program;
};

// The colleague's row carries the live status; a click on an extension dials
// it, a virtual extension as the PBX's feature string from the agent's own
// extension (2491); the queues come from the login's configuration.
TEST_F(SystemInfoTest, TheListsShowLiveStatusesAndTheirExtensionsDialThroughThePBX)
{
    program.SetEnvironment(QStringLiteral("KYT_SYSTEMINFO_SHOTS"), QStringLiteral(KYT_SHOTS));
    program.SetEnvironment(QStringLiteral("KYT_SYSTEMINFO_COLLEAGUE"), QStringLiteral("24960"));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_SYSTEMINFO_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    // RunThrough gives an empty text when the steps went as listed; otherwise its text becomes the
    // failure message.
    const QString sWrong = program.RunThrough({"login-window", "registered", "available", "pbx", "opened", "users",
                                               "user-in-call", "user-ended", "virtuals", "virtual-in-call",
                                               "virtual-ended", "queues"});
    ASSERT_TRUE(sWrong.isEmpty()) << sWrong.toStdString() << "\n" << program.Story().toStdString();
    const std::string story = program.Story().toStdString();

    EXPECT_TRUE(program.Facts(QStringLiteral("missing")).isEmpty()) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("user")), QStringList{QStringLiteral("Sara Status")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("status")), QStringList{QStringLiteral("Disponível")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("users-total")), QStringList{QStringLiteral("1")}) << story;
    // Both calls count as dialled from the system information.
    const QString sModule = QString::number(MODULE_SYSTEMINFO);
    // The driver prints this fact once per call, hence the same module twice: first the
    // colleague's call, then the virtual extension's.
    EXPECT_EQ(program.Facts(QStringLiteral("dialled-from")), (QStringList{sModule, sModule})) << story;
    const QStringList vInvites = program.Facts(QStringLiteral("invite"));
    // Fatal, because the two lines below index the list.
    ASSERT_EQ(vInvites.size(), 2) << story;
    EXPECT_TRUE(vInvites[0].endsWith(QStringLiteral("24960"))) << story;
    // 5603 is the extension the driver waits for in the first cell of the virtual list before it
    // presses that cell.
    EXPECT_EQ(vInvites[1], QStringLiteral("89*2491*5603*00000000000*00000000000*")) << story;
    // The driver joins columns 1 and 2 of the row with a bar.
    EXPECT_EQ(program.Facts(QStringLiteral("virtual")), QStringList{QStringLiteral("Fila Vendas|Fila")}) << story;
    EXPECT_NE(program.Facts(QStringLiteral("queues-total")).value(0), QStringLiteral("0")) << story;
}

} // namespace
