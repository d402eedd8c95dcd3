#include "ProgramUnderTest.h"

#include "core/records/Enumerations.h"
#include "support/DevDatabaseFixture.h"

namespace {

// The real program, logged in as the working-day agent, whose team may look
// at every agent's calls.
class HistoryRunTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ExecWithCleanup(QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET painel_agente_filtrar_agente_historico_act = 'Y' "
                                       "WHERE tovi_work_equipe_conf_id = 1"),
                        QStringLiteral("UPDATE tovi_work_equipe_parametros_conf SET painel_agente_filtrar_agente_historico_act = 'N' "
                                       "WHERE tovi_work_equipe_conf_id = 1"));
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
    }

    ProgramUnderTest program;
};

// A name holding a quote, a backslash, "%" and "_" finds its own call and not
// the calls a pattern would also match, once although the search ran twice;
// the found phone dials through the PBX for the history.
TEST_F(HistoryRunTest, ANameSearchFindsExactlyItsCallAndThePhoneDialsIt)
{
    program.SetEnvironment(QStringLiteral("KYT_HISTORY_SHOTS"), QStringLiteral(KYT_SHOTS));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_HISTORY_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    const QString sWrong = program.RunThrough({"login-window", "registered", "available", "pbx", "opened", "calls",
                                               "found", "in-call", "ended"});
    ASSERT_TRUE(sWrong.isEmpty()) << sWrong.toStdString() << "\n" << program.Story().toStdString();
    const std::string story = program.Story().toStdString();

    EXPECT_TRUE(program.Facts(QStringLiteral("missing")).isEmpty()) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("rows")), QStringList{QStringLiteral("1")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("found")), QStringList{QStringLiteral("0000005401|O'Brien\\%_")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("dialled-from")), QStringList{QString::number(MODULE_HISTORY)}) << story;
    const QStringList vInvites = program.Facts(QStringLiteral("invite"));
    ASSERT_EQ(vInvites.size(), 1) << story;
    EXPECT_TRUE(vInvites[0].endsWith(QStringLiteral("11955504001"))) << story;
}

} // namespace
