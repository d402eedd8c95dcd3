#include "LoginCheckFixture.h"

#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"

namespace {

using LoginNormaliseLoginTest = LoginCheckFixture;

// Agent normaliza's row, read from the development database through a remote
// host, comes out of the login corrected and completed.
TEST_F(LoginNormaliseLoginTest, LoginCorrectsAndCompletesTheAgentsRow)
{
    EXPECT_FALSE(TValidate::Login(QStringLiteral("normaliza"), QStringLiteral("Agente1#2026"),
                                  QStringLiteral("127.0.0.1"), PROXY_TYPE_REMOTE, false, bDatabaseError));
    const TLoginConf &c = MyLoginConf;
    EXPECT_EQ(c.sSipProxyCurrent, QStringLiteral("10.9.8.7"));
    EXPECT_EQ(c.nSipPort, 5060);
    EXPECT_EQ(c.MyCodecsInfo.tCodec1, CODEC_G711ULAW);
    EXPECT_EQ(c.MyCodecsInfo.tCodec2, CODEC_NULL);
    EXPECT_EQ(c.MyCodecsInfo.tCodec3, CODEC_G711ALAW);
    EXPECT_EQ(c.tDTMF, DTMF_SIPINFO);
    EXPECT_EQ(c.nRedisPort, 56379);
    EXPECT_EQ(c.sSlaveDBAddr, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(c.nSlaveDBPort, int(DatabasePort()));
    EXPECT_EQ(c.sWfaqURLNavigate, QStringLiteral("http://127.0.0.1:51380/modules/kytagent/webfaq/?conf=7"));
    EXPECT_EQ(c.sTicketURLNavigateView, QStringLiteral("http://127.0.0.1:51380/modules/kytagent/tickets/view/?agent=4401"));
    EXPECT_EQ(MyTelephonySpy.nTotalSpy, 2);
    EXPECT_EQ(MyTelephonySpy.vSpy.value(1), (QStringList{"Bruno Agente", "Ana Agente"}));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyLoginConf.nRedisPort is invalid, current value from Config is: "
                                             "56379")).isEmpty());

    // The eleven chat positions end the login with the collected box; what
    // the check collects comes before what the loading of this team adds.
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes().value(0).startsWith(QStringLiteral("Os seguintes erros foram encontrados: \r\n\r\n2070 - "
                                                           "Quantidade de Salas de Chat inválida.\rEntre em contato "
                                                           "com seu supervisor.\r\n")));
    EXPECT_EQ(nProgramEndRequests, 1);
}

// The same row for an agent who reads English: the box says what is wrong,
// not only its code.
TEST_F(LoginNormaliseLoginTest, EnglishAgentsBoxSaysWhatIsWrongWithTheRow)
{
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_colaborador_conf SET agente_idioma = 2 WHERE id = 4401"),
                    QStringLiteral("UPDATE tovi_work_colaborador_conf SET agente_idioma = 1 WHERE id = 4401"));
    EXPECT_FALSE(TValidate::Login(QStringLiteral("normaliza"), QStringLiteral("Agente1#2026"),
                                  QStringLiteral("127.0.0.1"), PROXY_TYPE_REMOTE, false, bDatabaseError));
    ASSERT_EQ(Boxes().size(), 1);
    EXPECT_TRUE(Boxes().value(0).startsWith(QStringLiteral("The following errors were found: \r\n\r\n2070 - Invalid "
                                                           "number of Chat Rooms.\rContact your supervisor.\r\n")))
        << qPrintable(Boxes().value(0));
}

} // namespace
