#include "ProgramUnderTest.h"

#include "support/DevDatabaseFixture.h"
#include "support/DemoClickToCall.h"
#include "support/ProcessSignal.h"
#include "SippPeer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <csignal>

namespace {

// The real program of the demo agent, whose team works leads, in a process of
// its own: the stock cycle against the pool and the SLA scan, and telephone
// links of leads' numbers dialled through sipp as the PBX.
class LeadsProgramTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        sFirstCall = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
    }

    void Start(const QString &sScript)
    {
        program.SetEnvironment(QStringLiteral("KYT_LEADS_SCRIPT"), sScript);
        program.SetEnvironment(QStringLiteral("KYT_LEADS_SHOTS"), QStringLiteral(KYT_SHOTS));
        ASSERT_TRUE(program.Start(QStringLiteral(KYT_LEADS_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    }

    void WaitForSteps(std::initializer_list<const char *> vSteps)
    {
        for (const char *step : vSteps)
            ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    }

    void Stop()
    {
        SignalIfRunning(program.driver, SIGTERM);
        ASSERT_TRUE(program.driver.waitForFinished(25000));
    }

    // Opens the link on the running program's desktop, as a browser does.
    void OpenLink(const QString &sLink)
    {
        const LinkDesktop links(QStringLiteral(KYT_PROGRAM));
        ASSERT_TRUE(links.Ready()) << links.Error().toStdString();
        const QString sOpened = DemoClickToCall::Open(links, program.home.path(), sLink);
        EXPECT_FALSE(sOpened.startsWith(QLatin1String("FAILED")))
            << sOpened.toStdString() << "\n"
            << program.LogLinesWith(QStringLiteral("Click")).join(u'\n').toStdString();
    }

    // The arguments of the calls of the procedure since the test began, in order.
    QStringList Calls(const char *sProcedure) const
    {
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(arguments ORDER BY id SEPARATOR '\\n') FROM "
                                         "tovi_kytagent_dev_call_log WHERE proc_name = '%1' AND id > %2")
                              .arg(QString::fromLatin1(sProcedure), sFirstCall))
            .split(u'\n', Qt::SkipEmptyParts);
    }

    static QString PhoneId(int nLead, int nPosition)
    {
        return QueryValue(QStringLiteral("SELECT id FROM tovi_disc_mailing_new_list_tel WHERE "
                                         "tovi_disc_mailing_new_list_id = %1 AND indice = %2")
                              .arg(nLead)
                              .arg(nPosition));
    }

    static QString LeadEvents(int nLead)
    {
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(evento ORDER BY id) FROM "
                                         "tovi_disc_mailing_new_list_step_hist WHERE tovi_disc_mailing_new_list_id = %1")
                              .arg(nLead));
    }

    // The dial string the PBX got ends with the number and the lead phone's id.
    void ExpectDialledAsLead(const QString &sNumber, const QString &sPhoneId, const std::string &story)
    {
        const QStringList vInvite = program.Facts(QStringLiteral("invite"));
        ASSERT_EQ(vInvite.size(), 1) << story;
        EXPECT_TRUE(vInvite.first().endsWith(u'*' + sNumber + u'*' + sPhoneId)) << vInvite.first().toStdString();
        EXPECT_EQ(program.Facts(QStringLiteral("lead-phone")), QStringList{sPhoneId}) << story;
    }

    // Both leads of the shared number offered, the agent in the operation
    // pause while choosing, the second choice dialled as its lead.
    void ExpectTheChosenOfTwoLeadsDialled()
    {
        const std::string story = program.Story().toStdString();
        const QStringList vChoices = program.Facts(QStringLiteral("choice"));
        ASSERT_EQ(vChoices.size(), 2) << story;
        EXPECT_TRUE(vChoices.filter(QStringLiteral("Bruno Teixeira")).size() == 1 &&
                    vChoices.filter(QStringLiteral("Carla Menezes")).size() == 1)
            << vChoices.join(u';').toStdString();
        ASSERT_EQ(program.Facts(QStringLiteral("pause")).size(), 1) << story;
        EXPECT_TRUE(program.Facts(QStringLiteral("pause")).first().endsWith(QStringLiteral(" 4"))) << story;
        EXPECT_EQ(program.Facts(QStringLiteral("chooser-shown")), QStringList{QStringLiteral("0")}) << story;

        const qlonglong nChosen = vChoices[1].section(u'(', 1).section(u')', 0, 0).toLongLong();
        ASSERT_TRUE(nChosen == 960002 || nChosen == 960003) << vChoices[1].toStdString();
        ExpectDialledAsLead(QStringLiteral("11955550000"), PhoneId(int(nChosen), 1), story);
        EXPECT_TRUE(LeadEvents(int(nChosen)).split(u',').contains(QStringLiteral("clickCall")));
        EXPECT_FALSE(
            LeadEvents(int(nChosen == 960002 ? 960003 : 960002)).split(u',').contains(QStringLiteral("clickCall")));
    }

    ProgramUnderTest program;
    QString sFirstCall;
};

TEST_F(LeadsProgramTest, TheStockCycleFillsTheListFromThePoolAndTheExpiredLeadIsBlocked)
{
    // The team keeps twelve untouched leads: the agent's own fall short.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_equipe_conf SET lead_estoque_min = 12 WHERE id = 1"),
                    QStringLiteral("UPDATE tovi_work_equipe_conf SET lead_estoque_min = 5 WHERE id = 1"));
    Start(QStringLiteral("stock"));
    WaitForSteps({"login-window", "registered", "available", "requested", "stocked", "shown", "scanned"});

    // The scan hands the block to the user-interface thread after reporting it.
    QElapsedTimer waited;
    waited.start();
    while (Calls("spLeadBlock").isEmpty() && waited.elapsed() < 10000)
        QThread::msleep(50);
    Stop();
    const std::string story = program.Story().toStdString();

    // Asked once for the leads missing, from the agent's queue; the pool handed them over.
    const QStringList vRequests = Calls("spLeadRequest");
    ASSERT_FALSE(vRequests.isEmpty()) << story;
    const QStringList vRequest = vRequests.first().split(u'|');
    ASSERT_EQ(vRequest.size(), 4) << vRequests.first().toStdString();
    EXPECT_EQ(vRequest[0], QStringLiteral("4901"));
    EXPECT_GT(vRequest[1].toInt(), 0);
    EXPECT_LE(vRequest[1].toInt(), 12);
    EXPECT_TRUE(vRequest[2].split(u',').contains(QStringLiteral("1"))) << vRequest[2].toStdString();
    const QString sTaken = QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_disc_mailing_new_list WHERE id BETWEEN "
                                                     "960101 AND 960130 AND tovi_work_colaborador_conf_id = '4901'"));
    EXPECT_EQ(sTaken, vRequest[1]) << story;
    // The refresh after the request lists every lead handed over.
    EXPECT_EQ(program.Facts(QStringLiteral("pool-leads")), QStringList{sTaken}) << story;

    // The lead of the one-minute mailing, handed over five minutes ago, is
    // blocked for its SLA (reason 1) and leaves the agent's active leads.
    const QStringList vBlocks = Calls("spLeadBlock");
    ASSERT_EQ(vBlocks.size(), 1) << story;
    const QStringList vBlock = vBlocks.first().split(u'|');
    ASSERT_EQ(vBlock.size(), 3) << vBlocks.first().toStdString();
    EXPECT_EQ(vBlock[0], QStringLiteral("4901"));
    EXPECT_EQ(vBlock[1].toLongLong(), 960010);
    EXPECT_EQ(vBlock[2], QStringLiteral("1"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT active FROM tovi_disc_mailing_new_list WHERE id = 960010")),
              QStringLiteral("N"));
    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
}

TEST_F(LeadsProgramTest, ALeadsNumberOpenedAsALinkIsDialledAsThatLead)
{
    const QString sFirstPhone = PhoneId(960001, 1);
    ASSERT_FALSE(sFirstPhone.isEmpty());
    Start(QStringLiteral("lead-link"));
    WaitForSteps({"login-window", "registered", "available", "link"});
    OpenLink(QStringLiteral("tel:+55 11 96000-0001"));
    WaitForSteps({"in-call", "ended"});
    Stop();
    const std::string story = program.Story().toStdString();

    // The number as the link gave it, with the id of the lead's phone it matched.
    ExpectDialledAsLead(QStringLiteral("5511960000001"), sFirstPhone, story);
    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    EXPECT_TRUE(LeadEvents(960001).split(u',').contains(QStringLiteral("clickCall"))) << LeadEvents(960001).toStdString();
}

TEST_F(LeadsProgramTest, AfterALeadsCallItsPhoneIsChangedTheNextOneMarkedAndTheCallClassifiedAsTheLeads)
{
    const QString sFirstPhone = PhoneId(960001, 1);
    const QString sSecondPhone = PhoneId(960001, 2);
    ASSERT_FALSE(sFirstPhone.isEmpty() || sSecondPhone.isEmpty());
    // The team wraps up its outgoing calls; the changed phone is put back afterwards.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_equipe_conf SET fone_posatendimento_saida_act = 'Y' WHERE id = 1"),
                    QStringLiteral("UPDATE tovi_work_equipe_conf SET fone_posatendimento_saida_act = 'N' WHERE id = 1"));
    ExecWithCleanup(QStringLiteral("DO 0"),
                    QStringLiteral("UPDATE tovi_disc_mailing_new_list_tel SET telefone = '1133960001', active = 'Y' "
                                   "WHERE id = %1")
                        .arg(sSecondPhone));

    Start(QStringLiteral("after-call"));
    WaitForSteps({"login-window", "registered", "available", "link"});
    OpenLink(QStringLiteral("tel:+55 11 96000-0001"));
    WaitForSteps({"in-call", "wrap-up", "classified"});
    Stop();
    const std::string story = program.Story().toStdString();

    ExpectDialledAsLead(QStringLiteral("5511960000001"), sFirstPhone, story);
    ASSERT_EQ(program.Facts(QStringLiteral("wrap-up-lead")).size(), 1) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("wrap-up-lead")).first().toLongLong(), 960001) << story;
    // The one question asked: whether to save the changed phone.
    EXPECT_EQ(program.printed.filter(QStringLiteral("BOX")).size(), 1) << story;
    EXPECT_EQ(program.printed.filter(QStringLiteral("BOX 6067")).size(), 1) << story;
    // The changed number is stored on the lead's second phone, still active.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT(telefone, active) FROM tovi_disc_mailing_new_list_tel "
                                        "WHERE id = %1")
                             .arg(sSecondPhone)),
              QStringLiteral("11933960001Y"));

    // The classification carries the lead and the team's call-back on the next
    // phone, which the server schedules.
    enum { Classif = 21, SubClassif = 22, LeadCod = 27, AgendaTipo = 28, AgendaLeadPhone = 32 };
    const QStringList vStored = Calls("spCoreFoneClassificacao_v9").filter(QStringLiteral("4901|"));
    ASSERT_EQ(vStored.size(), 1) << story;
    const QStringList vArguments = vStored.first().split(u'|');
    ASSERT_GT(vArguments.size(), AgendaLeadPhone) << vStored.first().toStdString();
    EXPECT_EQ(vArguments[Classif], QStringLiteral("51"));
    EXPECT_EQ(vArguments[SubClassif], QStringLiteral("98"));
    EXPECT_EQ(vArguments[LeadCod].toLongLong(), 960001) << vStored.first().toStdString();
    EXPECT_EQ(vArguments[AgendaTipo], QStringLiteral("G")) << vStored.first().toStdString();
    EXPECT_EQ(vArguments[AgendaLeadPhone], sSecondPhone) << vStored.first().toStdString();
    // The dial's result is reported for the lead phone dialled.
    const QStringList vPreview = Calls("spLeadPreviewUpdate");
    ASSERT_EQ(vPreview.size(), 1) << story;
    const QStringList vPreviewArguments = vPreview.first().split(u'|');
    ASSERT_EQ(vPreviewArguments.size(), 4) << vPreview.first().toStdString();
    EXPECT_EQ(vPreviewArguments[0].toLongLong(), 960001);
    EXPECT_EQ(vPreviewArguments[1], sFirstPhone);
    EXPECT_TRUE(LeadEvents(960001).split(u',').contains(QStringLiteral("clickCall")));
}

TEST_F(LeadsProgramTest, ANumberTwoLeadsShareOpensTheChooserInTheOperationPauseAndDialsTheChosenLead)
{
    Start(QStringLiteral("chooser"));
    WaitForSteps({"login-window", "registered", "available", "link"});
    OpenLink(QStringLiteral("tel:11955550000"));
    WaitForSteps({"chooser", "chosen-in-call", "chosen-ended"});
    Stop();
    ExpectTheChosenOfTwoLeadsDialled();
}

TEST_F(LeadsProgramTest, ThePBXsDialOrderOfANumberTwoLeadsShareOpensTheChooserAndDialsTheChosenLead)
{
    Start(QStringLiteral("chooser"));
    WaitForSteps({"login-window", "registered", "available", "link"});
    // The step's facts follow its line.
    const QString sPort = program.WaitForLine(QStringLiteral("FACT sip-port "), 10000).section(u' ', 2);
    const QString sExtension = program.WaitForLine(QStringLiteral("FACT extension "), 10000).section(u' ', 2);
    ASSERT_FALSE(sPort.isEmpty() || sExtension.isEmpty()) << program.Story().toStdString();

    // The order as the PBX sends it: command, request id, the number to dial.
    SippPeer platform;
    QFile commands(platform.folder() + QStringLiteral("/commands.csv"));
    ASSERT_TRUE(commands.open(QIODevice::WriteOnly));
    commands.write("SEQUENTIAL\nAgentDial;1;11955550000;;\n");
    commands.close();
    ASSERT_TRUE(platform.start(QStringLiteral("command_list.xml"), QStringLiteral("127.0.0.1:") + sPort, 1,
                               {QStringLiteral("agent"), sExtension,
                                QStringLiteral("viahost"), QStringLiteral("127.0.0.1")},
                               {QStringLiteral("-i"), QStringLiteral("127.0.0.1"), QStringLiteral("-inf"),
                                commands.fileName()}));
    EXPECT_TRUE(platform.finish(20000)) << platform.errors().toStdString();
    WaitForSteps({"chooser", "chosen-in-call", "chosen-ended"});
    Stop();
    ExpectTheChosenOfTwoLeadsDialled();
}

// The operation pause's limit is reached: the agent is told why, the chooser
// does not open over an agent still available, and nothing is dialled.
TEST_F(LeadsProgramTest, ANumberTwoLeadsShareOpensNoChooserWhenTheOperationPauseIsRefused)
{
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_equipe_has_pausa SET restritiva_qde_act = 'Y', "
                                   "restritiva_qde_valor = 0 WHERE id = 6"),
                    QStringLiteral("UPDATE tovi_work_equipe_has_pausa SET restritiva_qde_act = 'N', "
                                   "restritiva_qde_valor = NULL WHERE id = 6"));
    // The refusal's notice goes to the SIP log, which the agent's row switches on.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_colaborador_conf SET app_log_sip_act = 'Y' WHERE id = 4901"),
                    QStringLiteral("UPDATE tovi_work_colaborador_conf SET app_log_sip_act = 'N' WHERE id = 4901"));
    Start(QStringLiteral("chooser-refused"));
    WaitForSteps({"login-window", "registered", "available", "link"});
    OpenLink(QStringLiteral("tel:11955550000"));
    WaitForSteps({"refused"});
    Stop();
    const std::string story = program.Story().toStdString();

    const QStringList vBoxes = program.printed.filter(QStringLiteral("BOX"));
    ASSERT_EQ(vBoxes.size(), 1) << story;
    EXPECT_TRUE(vBoxes.first().contains(QStringLiteral("1003 - ")) && vBoxes.first().contains(QStringLiteral("Discagem")))
        << story;
    EXPECT_EQ(program.Facts(QStringLiteral("chooser-shown")), QStringList{QStringLiteral("0")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("pause")), QStringList{QStringLiteral("1 ")}) << story;
    EXPECT_EQ(program.LogLinesWith(QStringLiteral("6050 - ")).filter(QStringLiteral("Discagem")).size(), 1) << story;
    EXPECT_TRUE(Calls("spLogAgentHistInsert").filter(QStringLiteral("|TEL_CALL|DIAL|")).isEmpty()) << story;
}

// The lead view through the real program: a lead opened from the list, edited
// and saved, opened again with what was stored, its appointments shown and the
// phone added dialled on the PBX.
TEST_F(LeadsProgramTest, ALeadOpenedFromTheListIsEditedSavedReopenedAndItsAddedPhoneDialled)
{
    constexpr int nLead = 960006;
    const QString sFirstEvent = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM "
                                                          "tovi_disc_mailing_new_list_step_hist"));
    const QString sLead = QString::number(nLead);
    ExecWithCleanup(QStringLiteral("DO 0"),
                    QStringLiteral("DELETE FROM tovi_disc_mailing_new_list_tel WHERE tovi_disc_mailing_new_list_id = %1 "
                                   "AND indice > 1").arg(sLead));
    ExecWithCleanup(QStringLiteral("DO 0"),
                    QStringLiteral("DELETE FROM tovi_disc_mailing_new_list_hist WHERE tovi_disc_mailing_new_list_id = %1")
                        .arg(sLead));
    ExecWithCleanup(QStringLiteral("DO 0"),
                    QStringLiteral("UPDATE tovi_disc_mailing_new_list SET pinned_list = 'N', visualizado_act = 'Y', "
                                   "contatado_act = 'N', contatado_data = NULL WHERE id = %1").arg(sLead));
    // The agent's own appointment with the lead and a colleague's private one.
    ExecWithCleanup(QStringLiteral(
                        "INSERT INTO tovi_vcrm_cliente_compromisso_conf (active, datahora, data, horainicio, "
                        "horatermino, tipo, dado, local, assunto, anotacao, publico_privado, auto_exec, avisar, "
                        "notificado, motivo, origem, criado_por, tovi_work_colaborador_conf_id, tovi_work_equipe_conf_id, "
                        "tovi_agenda_lead_ctrl_id, executado) VALUES "
                        "('Y', NOW(), CURDATE() + INTERVAL 1 DAY, '10:00:00', '10:30:00', 1, '11960000006', '', "
                        "'Apresentar o plano', '', 0, 'N', 0, 'N', 0, 0, '4901', '4901', 1, %1, 'N'), "
                        "('Y', NOW(), CURDATE() + INTERVAL 2 DAY, '15:00:00', '15:30:00', 3, '', 'Sala 2', "
                        "'Assunto reservado', 'segredo', 1, 'N', 0, 'N', 0, 0, '2', '2', 1, %1, 'N')")
                        .arg(sLead),
                    QStringLiteral("DELETE FROM tovi_vcrm_cliente_compromisso_conf WHERE tovi_agenda_lead_ctrl_id = %1")
                        .arg(sLead));

    Start(QStringLiteral("lead-view"));
    WaitForSteps({"login-window", "registered", "available", "listed", "opened", "saved", "reopened", "appointments",
                  "in-call", "ended"});
    Stop();
    const std::string story = program.Story().toStdString();
    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    // The list's filter image opened its panel, and closed it.
    EXPECT_EQ(program.Facts(QStringLiteral("filter-panel")), QStringList{QStringLiteral("1 0")}) << story;

    // Two rows added, the second removed before the save: only the typed number is stored.
    EXPECT_EQ(program.Facts(QStringLiteral("rows-added")), QStringList{QStringLiteral("2")}) << story;
    const QStringList vRows{QStringLiteral("11960000006,11987654321")};
    EXPECT_EQ(program.Facts(QStringLiteral("rows-before-save")), vRows) << story;
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(indice, '=', telefone) ORDER BY indice) FROM "
                                        "tovi_disc_mailing_new_list_tel WHERE tovi_disc_mailing_new_list_id = %1")
                             .arg(sLead)),
              QStringLiteral("1=11960000006,2=11987654321"));
    // The note as typed, the pin, and the view opened again shows both.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(anotacao) FROM tovi_disc_mailing_new_list_hist WHERE "
                                        "tovi_disc_mailing_new_list_id = %1").arg(sLead)),
              QStringLiteral("Disse \"sim\" e 'talvez' \\ ok\nsegunda linha"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT pinned_list FROM tovi_disc_mailing_new_list WHERE id = %1").arg(sLead)),
              QStringLiteral("Y"));
    EXPECT_EQ(program.Facts(QStringLiteral("rows-reopened")), vRows) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("pinned")), QStringList{QStringLiteral("1")}) << story;

    // The colleague's private appointment shows masked.
    QStringList vAppointments = program.Facts(QStringLiteral("appointment"));
    vAppointments.sort();
    EXPECT_EQ(vAppointments, (QStringList{QStringLiteral("Apresentar o plano"), QStringLiteral("Compromisso privado")}))
        << story;

    // The added phone dialled as the lead's, with the id the save gave it.
    const QString sAddedPhone = PhoneId(nLead, 2);
    ASSERT_FALSE(sAddedPhone.isEmpty());
    const QStringList vInvite = program.Facts(QStringLiteral("invite"));
    ASSERT_EQ(vInvite.size(), 1) << story;
    EXPECT_TRUE(vInvite.first().endsWith(QStringLiteral("11987654321*") + sAddedPhone)) << vInvite.first().toStdString();
    EXPECT_EQ(program.Facts(QStringLiteral("lead-phone")), QStringList{sAddedPhone}) << story;
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(evento ORDER BY id) FROM tovi_disc_mailing_new_list_step_hist "
                                        "WHERE tovi_disc_mailing_new_list_id = %1 AND id > %2")
                             .arg(sLead, sFirstEvent)),
              QStringLiteral("viewData,editData,viewData,clickCall"));
}

// The demo team may hand leads to one another: one lead goes to the first colleague
// offered, with the agent's note; another is removed after the question.
TEST_F(LeadsProgramTest, ALeadIsHandedToAColleagueAndAnotherRemovedFromTheView)
{
    const QString sFirstEvent = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM "
                                                          "tovi_disc_mailing_new_list_step_hist"));
    ExecWithCleanup(QStringLiteral("DO 0"),
                    QStringLiteral("DELETE FROM tovi_disc_mailing_new_list_hist WHERE tovi_disc_mailing_new_list_id IN "
                                   "(960011, 960009)"));
    ExecWithCleanup(QStringLiteral("DO 0"),
                    QStringLiteral("UPDATE tovi_disc_mailing_new_list SET active = 'Y', motivo = NULL, xfer_act = 'N', "
                                   "xfer_datahora = NULL, xfer_atribuido_por = NULL, tovi_work_colaborador_conf_id = '4901', "
                                   "tovi_pabx_serv_fila_universal_ctr_id = 1 WHERE id IN (960011, 960009)"));

    Start(QStringLiteral("forward-delete"));
    WaitForSteps({"login-window", "registered", "available", "listed", "opened", "forwarded", "to-delete", "deleted",
                  "unlisted"});
    Stop();
    const std::string story = program.Story().toStdString();

    // Handed over: the colleague owns the lead, the agent is recorded as the
    // one who gave it, the note and the events come in order.
    const QStringList vTo = program.Facts(QStringLiteral("forward-to"));
    ASSERT_EQ(vTo.size(), 1) << story;
    const QString sColleague =
        QueryValue(QStringLiteral("SELECT GROUP_CONCAT(id) FROM tovi_work_colaborador_conf WHERE descricao = '%1'")
                       .arg(vTo.first()));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('|', active, xfer_act, xfer_atribuido_por, "
                                        "tovi_pabx_serv_fila_universal_ctr_id) FROM tovi_disc_mailing_new_list WHERE id = 960011")),
              QStringLiteral("Y|Y|4901|0"));
    const QString sOwner = QueryValue(QStringLiteral("SELECT tovi_work_colaborador_conf_id FROM tovi_disc_mailing_new_list "
                                                     "WHERE id = 960011"));
    EXPECT_NE(sOwner, QStringLiteral("4901"));
    EXPECT_TRUE(sColleague.split(u',').contains(sOwner)) << sOwner.toStdString() << " " << sColleague.toStdString();
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(anotacao) FROM tovi_disc_mailing_new_list_hist WHERE "
                                        "tovi_disc_mailing_new_list_id = 960011")),
              QStringLiteral("Repassado ao colega"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(evento, ':', COALESCE(dados, '')) ORDER BY id) FROM "
                                        "tovi_disc_mailing_new_list_step_hist WHERE tovi_disc_mailing_new_list_id = 960011 "
                                        "AND id > %1").arg(sFirstEvent)),
              QStringLiteral("viewData:,editData:,xferSetUser:%1,xferSetQueue:1").arg(sOwner));

    // The forward image opened its panel.
    EXPECT_EQ(program.Facts(QStringLiteral("forward-panel")).value(0).section(u' ', 0, 0), QStringLiteral("1")) << story;
    // Removed: asked once, inactive with its reason, gone from the list.
    const QStringList vBoxes = program.printed.filter(QStringLiteral("BOX"));
    ASSERT_EQ(vBoxes.size(), 1) << story;
    EXPECT_TRUE(vBoxes.first().contains(QStringLiteral("7063 - "))) << story;
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT(active, motivo) FROM tovi_disc_mailing_new_list WHERE id = 960009")),
              QStringLiteral("N403"));
}

// A colleague of another queue handed the agent a lead of that queue's
// campaign: the agent's list shows it, and the agent's save stores its note.
TEST_F(LeadsProgramTest, ALeadHandedOverFromAnotherQueueIsSavedWithItsNote)
{
    ExecWithCleanup(QStringLiteral(
        "INSERT INTO tovi_disc_campanha_conf (id, active, descricao, estado, inicio, termino, tipo, prioridade, "
        "tovi_pabx_serv_fila_universal_ctr_id, tovi_call_empresa_conf_id, tovi_call_empresa_calendario_conf_id) "
        "VALUES (9998, 'Y', 'Preview Outra Fila', 'A', '2026-01-01', '2027-12-31', 'PREVIEW', 1, 2, 1, 1)"),
                    QStringLiteral("DELETE FROM tovi_disc_campanha_conf WHERE id = 9998"));
    ExecWithCleanup(QStringLiteral(
        "INSERT INTO tovi_disc_mailing_new_list (id, active, nome, is_importacao_datahora, is_importacao_data, is_origem, "
        "distribuido_data, tovi_pabx_serv_fila_universal_ctr_id, tovi_disc_campanha_conf_id, tovi_disc_mailing_conf_id, "
        "tovi_work_colaborador_conf_id, tovi_call_empresa_conf_id, xfer_act, xfer_datahora, xfer_atribuido_por) "
        "VALUES (960401, 'Y', 'Renata de Outra Fila', NOW(), CURDATE(), 1, NOW(), 0, 9998, 96, '4901', 1, 'Y', NOW(), '2')"),
                    QStringLiteral("DELETE h, s, l FROM tovi_disc_mailing_new_list l "
                                   "LEFT JOIN tovi_disc_mailing_new_list_hist h ON h.tovi_disc_mailing_new_list_id = l.id "
                                   "LEFT JOIN tovi_disc_mailing_new_list_step_hist s ON s.tovi_disc_mailing_new_list_id = l.id "
                                   "WHERE l.id = 960401"));
    ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_disc_mailing_new_list_tel (active, tovi_disc_mailing_new_list_id, "
                                    "indice, telefone) VALUES ('Y', 960401, 1, '11960040100')")));
    ExecWithCleanup(QStringLiteral("DO 0"),
                    QStringLiteral("DELETE FROM tovi_disc_mailing_new_list_tel WHERE tovi_disc_mailing_new_list_id = 960401"));

    Start(QStringLiteral("forwarded-in"));
    WaitForSteps({"login-window", "registered", "available", "listed", "filtered", "opened", "saved"});
    Stop();
    const std::string story = program.Story().toStdString();

    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(anotacao) FROM tovi_disc_mailing_new_list_hist WHERE "
                                        "tovi_disc_mailing_new_list_id = 960401")),
              QStringLiteral("Recebido de outra fila"));
    EXPECT_EQ(LeadEvents(960401), QStringLiteral("viewData,editData"));
    EXPECT_TRUE(program.LogLinesWith(QStringLiteral("7073 - ")).isEmpty()) << story;
    // Back on the list only the contacted filter is on, whatever the agent had.
    EXPECT_NE(program.Facts(QStringLiteral("filters-before")).value(0), QStringLiteral("0010")) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("filters-after")), QStringList{QStringLiteral("0010")}) << story;
}

// With the team's automatic opening and dialling the list opens the first
// untouched lead and the view's countdown dials its first phone as the lead's.
TEST_F(LeadsProgramTest, TheListOpensTheFirstUntouchedLeadAndItsCountdownDialsItsFirstPhone)
{
    const QString sFirstEvent = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM "
                                                          "tovi_disc_mailing_new_list_step_hist"));
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_equipe_conf SET lead_autoopen_act = 'Y', lead_autoopen_tmp = "
                                   "'00:00:02', lead_autodial_act = 'Y', lead_autodial_tmp = '00:00:02' WHERE id = 1"),
                    QStringLiteral("UPDATE tovi_work_equipe_conf SET lead_autoopen_act = 'N', lead_autoopen_tmp = "
                                   "'00:01:00', lead_autodial_act = 'N', lead_autodial_tmp = '00:00:30' WHERE id = 1"));
    // Whichever lead is opened gets its viewed flag back.
    // Whichever lead is opened and dialled gets its flags back.
    const QString sFlags = QueryValue(QStringLiteral(
        "SELECT GROUP_CONCAT(CONCAT('WHEN ', id, ' THEN ', QUOTE(CONCAT(visualizado_act, contatado_act, "
        "COALESCE(contatado_data, '')))) SEPARATOR ' ') FROM tovi_disc_mailing_new_list WHERE id BETWEEN 960001 AND 960012"));
    ExecWithCleanup(QStringLiteral("DO 0"),
                    QStringLiteral("UPDATE tovi_disc_mailing_new_list SET visualizado_act = LEFT(CASE id %1 END, 1), "
                                   "contatado_act = SUBSTRING(CASE id %1 END, 2, 1), contatado_data = "
                                   "NULLIF(SUBSTRING(CASE id %1 END, 3), '') WHERE id BETWEEN 960001 AND 960012")
                        .arg(sFlags));
    const QString sUntouched = QueryValue(QStringLiteral("SELECT GROUP_CONCAT(id) FROM tovi_disc_mailing_new_list WHERE id "
                                                         "BETWEEN 960001 AND 960012 AND contatado_act = 'N'"));
    Start(QStringLiteral("auto-open"));
    WaitForSteps({"login-window", "registered", "available", "auto-opened", "in-call", "ended"});
    Stop();
    const std::string story = program.Story().toStdString();

    const QStringList vLead = program.Facts(QStringLiteral("auto-lead"));
    ASSERT_EQ(vLead.size(), 1) << story;
    const int nLead = vLead.first().toInt();
    EXPECT_TRUE(sUntouched.split(u',').contains(vLead.first())) << sUntouched.toStdString();
    const QString sPhone = PhoneId(nLead, 1);
    const QStringList vInvite = program.Facts(QStringLiteral("invite"));
    ASSERT_EQ(vInvite.size(), 1) << story;
    EXPECT_TRUE(vInvite.first().endsWith(u'*' + sPhone)) << vInvite.first().toStdString();
    EXPECT_EQ(program.Facts(QStringLiteral("lead-phone")), QStringList{sPhone}) << story;
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(evento ORDER BY id) FROM tovi_disc_mailing_new_list_step_hist "
                                        "WHERE tovi_disc_mailing_new_list_id = %1 AND id > %2")
                             .arg(nLead)
                             .arg(sFirstEvent)),
              QStringLiteral("viewData,clickCall"));
    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
}

// A contact added from a lead is the only contact view on screen, also with
// another contact's view left open; cancelled, it leaves the contacts list,
// and the go-back image returns to the lead. An appointment started from the
// lead and cancelled on the datebook returns to the lead by itself.
TEST_F(LeadsProgramTest, AContactAddedFromALeadIsTheOnlyViewShownAndGoBackReturnsToTheLead)
{
    ExecWithCleanup(QStringLiteral("UPDATE tovi_disc_mailing_new_list SET contatado_act = 'N' WHERE id = 960006"),
                    QStringLiteral("UPDATE tovi_disc_mailing_new_list SET visualizado_act = 'Y', contatado_act = 'N' "
                                   "WHERE id = 960006"));
    const QString sContacts = QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_conf"));
    const QString sAppointments = QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_compromisso_conf"));

    Start(QStringLiteral("lead-contact"));
    WaitForSteps({"login-window", "registered", "available", "contacts-listed", "contact-open", "listed", "opened",
                  "new-contact", "contact-cancelled", "back-at-lead", "new-appointment", "appointment-cancelled"});
    Stop();
    const std::string story = program.Story().toStdString();
    EXPECT_EQ(program.Facts(QStringLiteral("views-shown")), QStringList{QStringLiteral("1")}) << story;
    const QStringList vBoxes = program.printed.filter(QStringLiteral("BOX"));
    ASSERT_EQ(vBoxes.size(), 2) << story;
    EXPECT_TRUE(vBoxes[0].contains(QStringLiteral("7010 - "))) << story;
    EXPECT_TRUE(vBoxes[1].contains(QStringLiteral("7015 - "))) << story;
    // Both cancelled: nothing stored.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_conf")), sContacts);
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_compromisso_conf")), sAppointments);
}

// Agents double-click by habit. The pencil of a lead's entry opens the lead
// once, and the second press, landing on the dial image of the view the first
// opened, dials nothing; the lead's "new appointment" opens one appointment,
// and the second press, on the appointment's own "new appointment" image,
// opens no other.
TEST_F(LeadsProgramTest, ADoubleClickOnALeadsPencilOrItsNewAppointmentActsOnce)
{
    // The leads the agent opens are put back as they were.
    const QString sLeads = QStringLiteral("SELECT GROUP_CONCAT(CONCAT('WHEN ', id, ' THEN ''', %1, '''') SEPARATOR ' ') "
                                          "FROM tovi_disc_mailing_new_list WHERE tovi_work_colaborador_conf_id = '4901'");
    ExecWithCleanup(QStringLiteral("SELECT 1"),
                    QStringLiteral("UPDATE tovi_disc_mailing_new_list SET visualizado_act = CASE id %1 END, "
                                   "contatado_act = CASE id %2 END WHERE tovi_work_colaborador_conf_id = '4901'")
                        .arg(QueryValue(sLeads.arg(QStringLiteral("visualizado_act"))),
                             QueryValue(sLeads.arg(QStringLiteral("contatado_act")))));
    const QString sAppointments = QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_compromisso_conf"));

    Start(QStringLiteral("double-clicks"));
    WaitForSteps({"login-window", "registered", "available", "listed", "measured", "listed-again", "opened",
                  "new-appointment", "appointment-cancelled"});
    Stop();
    const std::string story = program.Story().toStdString();
    const auto fact = [&](const char *sName) { return program.Facts(QString::fromLatin1(sName)).join(u';'); };
    // The second press of each double-click fell on a control of the page the first opened.
    EXPECT_TRUE(fact("under-pencil").startsWith(QLatin1String("imgLeadsLeadsViewMainInfoPhoneExecute"))) << story;
    EXPECT_EQ(fact("under-new-appointment"), QStringLiteral("imgDatebookDatebookViewNewAppointment_0")) << story;
    // Nothing dialled, one appointment view, nothing stored once it was cancelled.
    EXPECT_EQ(fact("after-pencil"), QStringLiteral("1 0")) << story;
    EXPECT_EQ(fact("at-the-end"), QStringLiteral("1 0")) << story;
    EXPECT_FALSE(LeadEvents(fact("double-clicked-lead").toInt()).contains(QStringLiteral("clickCall"))) << story;
    EXPECT_EQ(fact("appointment-views"), QStringLiteral("1")) << story;
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_compromisso_conf")), sAppointments);
}

// The stock cycle reads the list before the agent first opens it: the first
// opening lights the not-contacted filter, and the list drawn holds to it,
// every entry laid out across the tab with its name.
TEST_F(LeadsProgramTest, AListReadBeforeItsFirstOpeningIsDrawnAsItsFilterAndCountersSay)
{
    Start(QStringLiteral("first-visit"));
    WaitForSteps({"login-window", "registered", "available", "requested", "waited", "read", "shown"});
    Stop();
    const std::string story = program.Story().toStdString();
    ASSERT_EQ(program.Facts(QStringLiteral("tab-shown")), QStringList{QStringLiteral("0")}) << story;

    // The agent's own contacted lead stays off the list; the pool's untouched ones are drawn.
    const QString sUntouched = QueryValue(QStringLiteral(
        "SELECT GROUP_CONCAT(LPAD(id, 10, '0') ORDER BY LPAD(id, 10, '0')) FROM tovi_disc_mailing_new_list WHERE "
        "tovi_work_colaborador_conf_id = '2' AND active = 'Y' AND contatado_act = 'N'"));
    const QString sAll = QueryValue(QStringLiteral(
        "SELECT COUNT(*) FROM tovi_disc_mailing_new_list WHERE tovi_work_colaborador_conf_id = '2' AND active = 'Y'"));
    ASSERT_FALSE(sUntouched.isEmpty()) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("contacted-filter")), QStringList{QStringLiteral("1")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("drawn")).join(u';').toStdString(), sUntouched.toStdString()) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("unfitted")), QStringList{QStringLiteral("0")}) << story;
    // Every lead counted, none viewed yet; the not-contacted ones are those drawn.
    EXPECT_EQ(program.Facts(QStringLiteral("counters")).join(u';').toStdString(),
              QStringLiteral("%1 %1 %2").arg(sAll).arg(sUntouched.count(u',') + 1).toStdString())
        << story;
}

} // namespace
