/*
 * Exercises the read that finds an agent by login name and fills the shared login record from the
 * test database. The users list is loaded before each test, and the tests then log in as a demo
 * agent or as one they insert and remove themselves. The read answers 0 when an agent is found, -3
 * when none matches and -2 when the database cannot be reached, and the last two must leave the
 * record as it was. Other tests look at the log, the decrypted first password, flags, missing
 * teams and awkward login names.
 */
#include "ConfigFixture.h"

#include "config/loginconf/HelperSQLLoginConf.h"
#include "config/lists/HelperSQLUsers.h"
#include "core/util/Util.h"
#include "core/records/Variables.h"

#include <QDir>
#include <QFile>

namespace {

class LoginConfTest : public ConfigFixture
{
protected:
    void SetUp() override
    {
        ConfigFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no login is judged without
        // the users list.
        ASSERT_EQ(THelperSQL::GetUsersConf(), 0);
    }
};

TEST_F(LoginConfTest, DemoAgentRowFillsTheRecord)
{
    // The typed name is trimmed and lowercased before it is compared, so this finds "agente1".
    ASSERT_EQ(THelperSQL::GetLoginConf(QStringLiteral("  AGENTE1 ")), 0);
    const TLoginConf &conf = MyLoginConf;
    // The server's date and time differ on each run, so only their validity can be checked.
    EXPECT_TRUE(conf.tSYSData.isValid());
    EXPECT_TRUE(conf.tSYSDataHora.isValid());
    EXPECT_TRUE(conf.bAgenteAct);
    EXPECT_EQ(conf.sAgenteCod, QStringLiteral("2"));
    EXPECT_EQ(conf.sAgenteLogin, QStringLiteral("agente1"));
    EXPECT_EQ(conf.sAgenteSenha, QStringLiteral("ee97241748db6945fa4eb144b46b5e8045f5312225293b"));
    EXPECT_EQ(conf.sAgenteLastPassChanged, QStringLiteral("02/11/2026"));
    EXPECT_EQ(conf.sAgenteDesc, QStringLiteral("Ana Agente"));
    EXPECT_EQ(conf.nAgentePerfilTipo, 2);
    // Kept as text, because a number would lose the leading zeros.
    EXPECT_EQ(conf.sAgentePais, QStringLiteral("0055"));
    EXPECT_EQ(conf.sAgenteCalendarioSeg, QStringLiteral("00:00:00-23:59:59"));
    EXPECT_EQ(conf.sAgenteCalendarioDom, QStringLiteral("00:00:00-23:59:59"));
    EXPECT_TRUE(conf.bLogGeneralAct);
    EXPECT_EQ(conf.nLogGeneralLevel, 3);
    EXPECT_EQ(conf.nEquipeCod, 1);
    EXPECT_EQ(conf.nEquipeRespCod, 1);
    EXPECT_EQ(conf.sEquipeRespDesc, QStringLiteral("Supervisora Demo"));
    EXPECT_EQ(conf.nOperacaoCod, 1);
    EXPECT_EQ(conf.nDepartamentoCod, 1);
    EXPECT_EQ(conf.nEmpresaCod, 1);
    EXPECT_EQ(conf.sEmpresaCNPJ, QStringLiteral("12.345.678/0001-95"));
    // The port is the development PBX's, which the platform may move.
    EXPECT_EQ(conf.sSipProxyMaster.section(u':', 0, 0), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(conf.sSipExten, QStringLiteral("2001"));
    EXPECT_EQ(conf.sSipSecret, QStringLiteral("Sip#2001-demo"));
    EXPECT_EQ(conf.nSipPort, 5060);
    EXPECT_EQ(conf.sSipCodecs, QStringLiteral("alaw;ulaw;gsm"));
    EXPECT_TRUE(conf.bRedisAct);
    EXPECT_EQ(conf.nRedisPort, 56379);
    EXPECT_EQ(conf.sAuthCustomStep01_P02, QStringLiteral("demo-client-secret"));
    EXPECT_EQ(conf.tFoneExibirAtendimentoConf, SCREENPOPUP_BOTH);
    EXPECT_EQ(conf.nChatSalasQde, 3);
    // Durations arrive in seconds; texts stored with entities come back as typed.
    EXPECT_EQ(conf.nPausaPosAtendimentoTimerTmp, 50);
    // A week: 168 hours times 3600 gives 604800 seconds.
    EXPECT_EQ(conf.nAgendaContatoStatus5, 168 * 3600);
    EXPECT_EQ(conf.nAgendaLeadAutoDialTmp, 30);
    // The demo team dials its leads by hand from the lead view.
    EXPECT_TRUE(conf.bAgendaLeadManualDialAct);
    EXPECT_EQ(conf.sPausaAtivaSLAMsg, QStringLiteral("Pausa ativa (SLA) expirou; volte ao atendimento."));
    EXPECT_EQ(conf.nPausaOperacaoConfID, 4);
    EXPECT_TRUE(conf.bFoneClickToCallAct);
    // Messaging channels need the agent's and the team's switch.
    EXPECT_TRUE(conf.bMensageriaMailAct);
    // The form and SMS channels stay off because a channel needs both switches, and one alone is
    // not enough.
    EXPECT_FALSE(conf.bMensageriaFormAct);
    EXPECT_FALSE(conf.bMensageriaSMSAct);
    EXPECT_FALSE(conf.bPausaRestritiva);
    // Fixed values and copies inside the record.
    EXPECT_TRUE(conf.bRegisterToProxy);
    EXPECT_EQ(conf.nSipRegisterToProxyTime, 1800);
    EXPECT_EQ(conf.nRTPPort, 10000);
    EXPECT_TRUE(conf.bPausaLoginAct);
    EXPECT_EQ(conf.nCRMLeadsAutoSLABlockTime, 60);
    EXPECT_TRUE(conf.bAutoRefreshContatos && conf.bAutoRefreshCRMLeads && conf.bAutoSLABlockCRMLeads);
    // The ring volume is a copy of the phone volume. The fixed 7 below is needed too, as two
    // fields left at zero would also be equal.
    EXPECT_EQ(conf.nFoneControleAudioRing, conf.nFoneControleAudioFone);
    EXPECT_EQ(conf.nFoneControleAudioRing, 7);
    EXPECT_EQ(conf.bChatPausaPosAtendimentoAct, conf.bPausaPosAtendimentoAct);
    // Guards the copy above in the same way: the chat pause must carry the real 50 seconds and not
    // merely equal an unset field.
    EXPECT_EQ(conf.nChatPausaPosAtendimentoTimerTmp, 50);
    EXPECT_EQ(conf.sChatPausaPosAtendimentoPopupMsg, QStringLiteral("Pausa pós-atendimento terminando."));
    // Fields the login fills are not touched.
    EXPECT_TRUE(conf.sSipProxyCurrent.isEmpty());
    // The general messaging switch stays false although the mail channel is on, since this read
    // does not derive it.
    EXPECT_FALSE(conf.bMensageriaAct);
}

TEST_F(LoginConfTest, DumpAndStatementLogCarryNoSecret)
{
    ASSERT_EQ(THelperSQL::GetLoginConf(QStringLiteral("agente1")), 0);
    // The whole record is dumped as one log entry, so a single match holds all the fields searched
    // below.
    const QStringList vDump = LogLinesWith(QStringLiteral("Containers and Values Received(MyLoginConf.tSYSData::"));
    ASSERT_EQ(vDump.size(), 1);
    // Each entry includes its line end, so "protected" must be the complete value and not a prefix
    // with something behind it. Flags print as -1 for true and 0 for false. The first custom step
    // value is shown in clear and the second is protected.
    for (const char *sEntry : {"sAgenteSenhaAES::protected\r\n", "sAgenteSenha::protected\r\n",
                               "sSipSecret::protected\r\n", "sRedisAuthPass::protected\r\n",
                               "sAuthCustomStep01_P02::protected\r\n", "sSipExten::2001\r\n", "bAgenteAct::-1\r\n",
                               "bFoneExibirCampanhaAct::0\r\n", "sAuthCustomStep01_P01::demo-client\r\n"})
        EXPECT_TRUE(vDump[0].contains(QString::fromLatin1(sEntry))) << sEntry;
    // The dump must reach its last field and closing bracket, which shows that it was not cut
    // short.
    EXPECT_TRUE(vDump[0].endsWith(QStringLiteral("bControleDatebookPopupFuturosAudioAct::-1\r\n)")));
    // The statement is logged with the key protected; the data module logs none of it.
    EXPECT_EQ(LogLinesWith(QStringLiteral("AES_DECRYPT(us.senha,'protected')")).size(), 1);
    EXPECT_FALSE(LogLinesWith(QStringLiteral("<< Avoided >>")).isEmpty());
}

TEST_F(LoginConfTest, FirstLoginPasswordIsDecryptedWithTheConfiguredKey)
{
    // Stores a password encrypted with the key the settings file holds at this point, along with a
    // zero change date. The second statement puts a stored password and a current date back on
    // this shared demo agent.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_colaborador_conf SET senha = AES_ENCRYPT('Inicial#2026', "
                                   "'3c09d1f4b8e2706a5d94c1b3f08e6a27'), pass_change_act = 'Y', is_last_change = "
                                   "'0000-00-00 00:00:00' WHERE id = 4"),
                    QStringLiteral("UPDATE tovi_work_colaborador_conf SET senha = "
                                   "'85167228a72940a2dbfcfd54e9b9c7e900c71d0677032e', is_last_change = NOW() "
                                   "WHERE id = 4"));
    ASSERT_EQ(THelperSQL::GetLoginConf(QStringLiteral("novato")), 0);
    EXPECT_EQ(MyLoginConf.sAgenteSenhaAES, QStringLiteral("Inicial#2026"));
    // A zero date comes back as a text of zeros and not as an empty one.
    EXPECT_EQ(MyLoginConf.sAgenteLastPassChanged, QStringLiteral("00/00/0000"));
    EXPECT_TRUE(MyLoginConf.bAgentePassChangeAct);

    // Another key in the settings file is the one used.
    ASSERT_TRUE(TUtil::WriteIniValue(folder->Path() + QStringLiteral("/Lib/"), QStringLiteral("Config.ini"),
                                     INI_KIND_TEXT, QStringLiteral("BD"), QStringLiteral("PASSWORD_KEY"),
                                     QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0")));
    // The same row is read again with no other change, so a different result can only come from
    // the new key.
    ASSERT_EQ(THelperSQL::GetLoginConf(QStringLiteral("novato")), 0);
    // Decrypting with the wrong key gives NULL or meaningless bytes, so the test can only ask for
    // a difference.
    EXPECT_NE(MyLoginConf.sAgenteSenhaAES, QStringLiteral("Inicial#2026"));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("AES_DECRYPT(us.senha,'protected')")).isEmpty());
    // The replaced key must be masked as well, which masking one fixed text would not achieve.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0")).isEmpty());
}

TEST_F(LoginConfTest, AgentWithoutTeamGetsEmptyTeamFieldsAndTheFixedValues)
{
    // No team is given, so all values that come through the team have nothing to join to. The
    // agent must still be found.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_colaborador_conf (id, active, login, descricao, agente_pais) "
                                   "VALUES (%1, 'Y', 'cfg-%1', 'Sem Equipe', 12345)")
                        .arg(Id(0)),
                    QStringLiteral("DELETE FROM tovi_work_colaborador_conf WHERE id = %1").arg(Id(0)));
    ASSERT_EQ(THelperSQL::GetLoginConf(QStringLiteral("cfg-") + IdText(0)), 0);
    EXPECT_EQ(MyLoginConf.nEquipeCod, 0);
    EXPECT_FALSE(MyLoginConf.bEquipeAct);
    EXPECT_TRUE(MyLoginConf.sEquipeDesc.isEmpty());
    // Unlike the team's own description, which is empty, the responsible person's name falls back
    // to " - ".
    EXPECT_EQ(MyLoginConf.sEquipeRespDesc, QStringLiteral(" - "));
    EXPECT_FALSE(MyLoginConf.bFoneExibirBotaoMute);
    // Five digits come through whole, beside the four characters of the demo agent.
    EXPECT_EQ(MyLoginConf.sAgentePais, QStringLiteral("12345"));
    // This interval and the next are fixed values and must be set even without a team.
    EXPECT_EQ(MyLoginConf.nCRMContatosAutoRefreshTime, 180);
    EXPECT_EQ(MyLoginConf.nAgendaAutoRefreshTime, 300);
}

TEST_F(LoginConfTest, FlagsAreReadByTheirFirstCharacter)
{
    // Covers the spellings of a flag: "y", "t" and "T" must read as true, while "0", "n" and "N"
    // must read as false.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_equipe_conf (id, active, fone_act, fone_dialpad_act, fone_popup_act, "
                                   "fone_popup_audio_act, fone_bringtofront_act, fone_dtmf_act) "
                                   "VALUES (%1, 'y', 't', 'T', '0', 'n', 'N', 'Y')")
                        .arg(Id(0)),
                    QStringLiteral("DELETE FROM tovi_work_equipe_conf WHERE id = %1").arg(Id(0)));
    // The agent takes Id(1) and points to the team at Id(0). The login repeats the agent's own
    // number, which is why the read below asks for IdText(1).
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_colaborador_conf (id, active, login, tovi_work_equipe_conf_id) "
                                   "VALUES (%1, 'Y', 'cfg-%1', %2)")
                        .arg(Id(1))
                        .arg(Id(0)),
                    QStringLiteral("DELETE FROM tovi_work_colaborador_conf WHERE id = %1").arg(Id(1)));
    ASSERT_EQ(THelperSQL::GetLoginConf(QStringLiteral("cfg-") + IdText(1)), 0);
    EXPECT_TRUE(MyLoginConf.bEquipeAct);
    EXPECT_TRUE(MyLoginConf.bFoneAct);
    EXPECT_TRUE(MyLoginConf.bFoneDialpadAct);
    EXPECT_FALSE(MyLoginConf.bFonePopupInfoAct);
    EXPECT_FALSE(MyLoginConf.bFonePopupAudioAct);
    EXPECT_FALSE(MyLoginConf.bFoneBringToFrontAct);
    // No operation behind the team: its flag is NULL.
    EXPECT_FALSE(MyLoginConf.bOperacaoAct);
}

TEST_F(LoginConfTest, EndOfChatIntegrationKeepsItsDirectionSwitches)
{
    struct Case {
        const char *sIncoming;
        const char *sOutgoing;
        bool bIncoming;
        bool bOutgoing;
    };
    // The SELECT does nothing. It is there to register the reset of the demo team's row before the
    // loop changes that row, since an ASSERT in the loop can leave the test early.
    ExecWithCleanup(QStringLiteral("SELECT 1"),
                    QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET "
                                   "painel_agente_integrador_chat_end_entrada_act = 'N', "
                                   "painel_agente_integrador_chat_end_saida_act = 'N' WHERE id = 1"));
    // The two switches are set opposite to each other in both cases, so swapped columns would
    // fail. Equal values would hide that.
    for (const Case &c : {Case{"Y", "N", true, false}, Case{"N", "Y", false, true}}) {
        ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET "
                                        "painel_agente_integrador_chat_end_entrada_act = '%1', "
                                        "painel_agente_integrador_chat_end_saida_act = '%2' WHERE id = 1")
                             .arg(QLatin1String(c.sIncoming), QLatin1String(c.sOutgoing))));
        // The record holds the values of the last read, so each change of the row needs a new
        // login read.
        ASSERT_EQ(THelperSQL::GetLoginConf(QStringLiteral("agente1")), 0);
        EXPECT_EQ(MyLoginConf.bIntegradorEndChatIncomingAct, c.bIncoming) << c.sIncoming;
        EXPECT_EQ(MyLoginConf.bIntegradorEndChatOutgoingAct, c.bOutgoing) << c.sOutgoing;
    }
}

// User names typed at the login window reach the statement before any authentication.
class HostileLoginTest : public LoginConfTest, public ::testing::WithParamInterface<const char *>
{};

TEST_P(HostileLoginTest, SelectsNothingElseAndKeepsTheRecord)
{
    // A marker to show that a login without a match does not clear or refill the record.
    MyLoginConf.sAgenteDesc = QStringLiteral("kept");
    EXPECT_EQ(THelperSQL::GetLoginConf(QString::fromUtf8(GetParam())), -3);
    EXPECT_EQ(MyLoginConf.sAgenteDesc, QStringLiteral("kept"));
    // Shows that no agent row reached the record, not even in part.
    EXPECT_TRUE(MyLoginConf.sAgenteCod.isEmpty());
    // The name must also leave the statement valid. A syntax error could select nothing too, but
    // it would be logged.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("ERROR[000]")).isEmpty());
    // Counts the demo agents to show that a DELETE carried in a name did not run.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_work_colaborador_conf WHERE id <= 4")), QStringLiteral("4"));
}

// The names try to end the quoted text, to swallow its closing quote with a backslash, or to cut
// off the rest with each comment style. "ágente1" is there because a comparison that ignores
// accents would match it to agente1, and "nobody" is a plain unknown name that must give the same
// answer.
INSTANTIATE_TEST_SUITE_P(Names, HostileLoginTest,
                         ::testing::Values("agente1' or '1'='1", "agente1'; DELETE FROM tovi_work_colaborador_conf; -- ",
                                           "agente1\\", "agente1\\' or 1=1 -- ", "agente1' -- ", "agente1' #",
                                           "agente1'/*", "\"agente1\"", "AGENTE1\x1a", "ágente1",
                                           "agente1 ' union select 1 -- ", "nobody"));

TEST_F(LoginConfTest, LoginHoldingQuotesBackslashesAndAccentsIsFoundExactly)
{
    // One backslash after the C++ escape. This is the form expected back from the record, in lower
    // case and without padding.
    const QString sQuoted = QStringLiteral("o'brien\\%1").arg(Id(0));
    const QString sAccented = QStringLiteral("joão-%1").arg(Id(0));
    // The backslash is escaped twice, for C++ and for SQL: four in the source become two in the
    // statement and one in the row. All three logins end in the number of Id(0), so the second and
    // third differ only in the accent.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_colaborador_conf (id, active, login, descricao) VALUES "
                                   "(%1, 'Y', 'o''brien\\\\%1', 'Quoted'), (%2, 'Y', 'joão-%1', 'Accented'), "
                                   "(%3, 'Y', 'joao-%1', 'Plain')")
                        .arg(Id(0))
                        .arg(Id(1))
                        .arg(Id(2)),
                    QStringLiteral("DELETE FROM tovi_work_colaborador_conf WHERE id IN (%1, %2, %3)")
                        .arg(Id(0))
                        .arg(Id(1))
                        .arg(Id(2)));
    // Padding and capitals are removed while the quote and the backslash survive.
    ASSERT_EQ(THelperSQL::GetLoginConf(QStringLiteral(" O'Brien\\%1 ").arg(Id(0))), 0);
    EXPECT_EQ(MyLoginConf.sAgenteDesc, QStringLiteral("Quoted"));
    EXPECT_EQ(MyLoginConf.sAgenteLogin, sQuoted);
    // Lowercasing must also cover letters outside ASCII, here "Ã" to "ã".
    ASSERT_EQ(THelperSQL::GetLoginConf(QStringLiteral("JOÃO-%1").arg(Id(0))), 0);
    EXPECT_EQ(MyLoginConf.sAgenteDesc, QStringLiteral("Accented"));
    EXPECT_EQ(MyLoginConf.sAgenteLogin, sAccented);
    // The unaccented name must find its own row and not the accented one, which a looser
    // comparison would treat as equal.
    ASSERT_EQ(THelperSQL::GetLoginConf(QStringLiteral("joao-%1").arg(Id(0))), 0);
    EXPECT_EQ(MyLoginConf.sAgenteDesc, QStringLiteral("Plain"));
}

TEST_F(LoginConfTest, UnreachableDatabaseGivesMinusTwoAndKeepsTheRecord)
{
    MyLoginConf.sAgenteDesc = QStringLiteral("kept");
    // Changed only now, because SetUp needs a working connection to load the users list.
    MyConfigInfo.nDatabasePort = ClosedPort();
    // A failed connection is told apart from an unknown login, which gives -3.
    EXPECT_EQ(THelperSQL::GetLoginConf(QStringLiteral("agente1")), -2);
    EXPECT_EQ(MyLoginConf.sAgenteDesc, QStringLiteral("kept"));
}

} // namespace
