#include "ProgramUnderTest.h"

#include "support/DevDatabaseFixture.h"
#include "support/RedisStandIn.h"

namespace {

const QString sStatusHash = QStringLiteral("data.redis_key.agent_info_by_agent");

// The real program, logged in as the working-day agent and registered with a
// PBX of the test's own, hands four customers on from the transfer panels.
class TransfersTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        ASSERT_TRUE(redis.Answers());
        sFirstCall = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
        // The colleague every transfer goes to: a user of the demo team whose
        // extension the platform's status poll covers, available.
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_colaborador_conf (id, active, login, descricao, "
                                       "tovi_sist_usuario_perfil_conf_id, tovi_work_equipe_conf_id, "
                                       "tovi_call_empresa_conf_id, trunked) VALUES (24950, 'Y', 'beto.ramal', "
                                       "'Beto Ramal', 2, 1, 1, 'N')"),
                        QStringLiteral("DELETE FROM tovi_work_colaborador_conf WHERE id = 24950"));
        const QString sRedisPort = QueryValue(QStringLiteral("SELECT redis_port FROM tovi_sist_servidor_sip_conf WHERE id = 1"));
        ExecWithCleanup(QStringLiteral("UPDATE tovi_sist_servidor_sip_conf SET redis_port = %1 WHERE id = 1").arg(redis.Port()),
                        QStringLiteral("UPDATE tovi_sist_servidor_sip_conf SET redis_port = %1 WHERE id = 1").arg(sRedisPort));
        ASSERT_EQ(redis.Cli({QStringLiteral("HSET"), sStatusHash, QStringLiteral("24950"),
                         QStringLiteral(R"({"temporeal_agent_event_id":1,"temporeal_sip_event_id":1})")}),
                  QStringLiteral("1"));
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
    }

    void Start(const QString &sScript = QString())
    {
        program.SetEnvironment(QStringLiteral("KYT_TRANSFERS_SCRIPT"), sScript);
        program.SetEnvironment(QStringLiteral("KYT_TRANSFERS_SHOTS"), QStringLiteral(KYT_SHOTS));
        ASSERT_TRUE(program.Start(QStringLiteral(KYT_TRANSFERS_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    }

    // Runs the driver's script through its steps, in order, and ends it.
    void RunThrough(const QString &sScript, std::initializer_list<const char *> vSteps)
    {
        Start(sScript);
        const QString sWrong = program.RunThrough(vSteps);
        ASSERT_TRUE(sWrong.isEmpty()) << sWrong.toStdString() << "\n" << program.Story().toStdString();
    }

    // The agent-history events of agent 4901 since the test began, in order,
    // as "<event>:<action>".
    QStringList HistoryRows() const
    {
        const QString sRows = QueryValue(
            QStringLiteral("SELECT GROUP_CONCAT(CONCAT(SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 5), '|', -1), "
                           "':', SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 6), '|', -1)) ORDER BY id "
                           "SEPARATOR ',') FROM tovi_kytagent_dev_call_log WHERE id > %1 AND "
                           "proc_name = 'spLogAgentHistInsert' AND arguments LIKE '%|4901|%'")
                .arg(sFirstCall));
        return sRows.split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    // The answer and hang-up rows of agent 4901 since the test began, in
    // order: each row's event, its action, the call length it stored and when
    // it was written (milliseconds).
    struct TCallRow {
        QString sEvent, sAction;
        int nStoredSeconds;
        qint64 nWrittenMs;
    };
    QList<TCallRow> CallRows() const
    {
        const QString sRows = QueryValue(
            QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(' ', SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 5), '|', -1), "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 6), '|', -1), "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 14), '|', -1), "
                           "ROUND(UNIX_TIMESTAMP(called_at) * 1000)) ORDER BY id SEPARATOR ',') "
                           "FROM tovi_kytagent_dev_call_log WHERE id > %1 AND proc_name = 'spLogAgentHistInsert' "
                           "AND arguments LIKE '%|4901|%' AND (arguments LIKE '%|HANGUP|%' OR arguments LIKE '%|ANSWER|%')")
                .arg(sFirstCall));
        QList<TCallRow> vRows;
        for (const QString &sRow : sRows.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList v = sRow.split(QLatin1Char(' '));
            if (v.size() == 4)
                vRows.append({v[0], v[1], v[2].toInt(), v[3].toLongLong()});
        }
        return vRows;
    }

    // The cancelled transfers' rows since the test began: who left, by the
    // row's reason.
    QString CancelReasons() const
    {
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CASE WHEN arguments LIKE '%USER_A%' THEN 'USER_A' WHEN "
                                         "arguments LIKE '%USER_C%' THEN 'USER_C' ELSE 'other' END ORDER BY id "
                                         "SEPARATOR ' ') FROM tovi_kytagent_dev_call_log WHERE id > %1 AND "
                                         "proc_name = 'spLogAgentHistInsert' AND arguments LIKE '%|4901|%' AND "
                                         "arguments LIKE '%|CANCEL|%'")
                              .arg(sFirstCall));
    }

    // The transfer service, destination and hold time each classification of
    // agent 4901 since the test began stored, in order, as "serv dest hh:mm:ss".
    QStringList ClassifiedTransfers() const
    {
        const QString sRows = QueryValue(
            QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(' ', SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 34), "
                           "'|', -1), SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 35), '|', -1), "
                           "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 37), '|', -1)) ORDER BY id SEPARATOR ',') "
                           "FROM tovi_kytagent_dev_call_log WHERE id > %1 AND proc_name = "
                           "'spCoreFoneClassificacao_v9' AND arguments LIKE '4901|%'")
                .arg(sFirstCall));
        return sRows.split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    RedisStandIn redis;
    ProgramUnderTest program;
    QString sFirstCall;
};

TEST_F(TransfersTest, CallsHandedOnFromTheTransferPanelsReachTheirPartiesAndAreRecordedInOrder)
{
    ASSERT_NO_FATAL_FAILURE(RunThrough(QString(), {"login-window", "registered", "available", "pbx", "ringing",
        "blind-panel", "colleague-available", "blind-done", "attended-ringing", "attended-dial", "consulting",
        "joined", "joined-classified", "cancel-ringing", "cancel-dial", "cancel-consulting", "customer-back",
        "cancel-ended", "cancel-classified", "swapped-ringing", "swapped-dial", "swapped-consulting", "talks-to-customer", "talks-to-colleague",
        "customer-again", "colleague-again", "three-talk", "swapped-joined", "done"}));
    const std::string story = program.Story().toStdString();

    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    // Each customer played its whole part: the REFERs taken, the holds and
    // the three-party talk, the BYEs.
    EXPECT_EQ(program.Facts(QStringLiteral("customer")), QStringList(4, QStringLiteral("ok"))) << story;
    // The blind transfer sent the customer to the colleague's transfer code;
    // the joins replaced the agent's leg to the colleague.
    const QStringList vBlind = program.Facts(QStringLiteral("blind-refer"));
    ASSERT_EQ(vBlind.size(), 1) << story;
    EXPECT_TRUE(vBlind.first().startsWith(QStringLiteral("806*000*2491*24950*"))) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("join-replaces")), QStringList(2, QStringLiteral("1"))) << story;
    // The demo team as shipped swaps to each kind of target and talks to both lines.
    EXPECT_EQ(program.Facts(QStringLiteral("swapped-panel")).join(u';').toStdString(), "Virtual Exten Dial | 1 2 Todas")
        << story;
    EXPECT_EQ(program.Facts(QStringLiteral("customer-held")), QStringList{QStringLiteral("1")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("lines-after-cancel")), QStringList{QStringLiteral("1")}) << story;
    // While the consultation dials and talks, the held customer can be neither
    // hung up on, taken off hold nor sent elsewhere; the call buttons come
    // back with the customer.
    const QString sInCall = QStringLiteral("hangup 1 hold 1 blind 1 attended 1 swapped 1");
    const QString sConsulting = QStringLiteral("hangup 0 hold 0 blind 0 attended 1 swapped 0");
    EXPECT_EQ(program.Facts(QStringLiteral("buttons-before")), QStringList{sInCall}) << story;
    // The blind panel opened, and a click on the bare action bar closed it.
    EXPECT_EQ(program.Facts(QStringLiteral("bar-click-closes")), QStringList{QStringLiteral("1 0")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("buttons-dialing")),
              QStringList{QStringLiteral("dialing ") + sConsulting}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("buttons-consulting")), QStringList{sConsulting}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("buttons-after")), QStringList{sInCall}) << story;

    // The attended transfer made is stored with its service and colleague;
    // the one cancelled names none and counts the customer's 40 s on hold.
    const QStringList vClassified = ClassifiedTransfers();
    ASSERT_EQ(vClassified.size(), 2) << story;
    EXPECT_TRUE(vClassified.at(0).startsWith(QStringLiteral("706 24950 "))) << vClassified.at(0).toStdString();
    EXPECT_TRUE(vClassified.at(1).startsWith(QStringLiteral("0 0 00:00:4"))) << vClassified.at(1).toStdString();

    // The joined call's length is the customer's whole call up to the join,
    // the consultation too, in both of its hang-up rows.
    const QList<TCallRow> vCallRows = CallRows();
    QList<int> vAnswers;
    for (int n = 0; n < vCallRows.size(); ++n)
        if (vCallRows.at(n).sAction == QLatin1String("ANSWER"))
            vAnswers.append(n);
    ASSERT_GE(vAnswers.size(), 2) << story;
    ASSERT_GT(vCallRows.size(), vAnswers.at(1) + 2) << story;
    const TCallRow &answer = vCallRows.at(vAnswers.at(1));
    for (int n : {vAnswers.at(1) + 1, vAnswers.at(1) + 2}) {
        const TCallRow &hangUp = vCallRows.at(n);
        SCOPED_TRACE(hangUp.sEvent.toStdString());
        ASSERT_EQ(hangUp.sAction, QStringLiteral("HANGUP")) << story;
        const qint64 nWholeSeconds = (hangUp.nWrittenMs - answer.nWrittenMs) / 1000;
        EXPECT_GE(hangUp.nStoredSeconds, 3);
        EXPECT_LE(std::abs(hangUp.nStoredSeconds - nWholeSeconds), 1) << nWholeSeconds;
    }

    const QString sCall = QStringLiteral("TEL_CALL:ANSWER ");
    EXPECT_EQ(HistoryRows().join(u' ').toStdString(),
              (sCall +
               QStringLiteral("TEL_XFER_BLIND:START TEL_CALL:HANGUP TEL_XFER_BLIND:STOP PABX:HANGUP ") + sCall +
               QStringLiteral("TEL_XFER_ATTENDED:START TEL_XFER_ATTENDED:CONNECT TEL_XFER_ATTENDED:STOP "
                              "PABX:HANGUP TEL_CALL:HANGUP ") +
               sCall +
               QStringLiteral("TEL_XFER_ATTENDED:START TEL_XFER_ATTENDED:CONNECT TEL_XFER_ATTENDED:CANCEL "
                              "TEL_CALL:HANGUP ") +
               sCall +
               QStringLiteral("TEL_XFER_SWAPPED:START TEL_XFER_SWAPPED:CONNECT TEL_XFER_SWAPPED:SWAP_LINE_1 "
                              "TEL_XFER_SWAPPED:SWAP_LINE_2 TEL_XFER_SWAPPED:SWAP_LINE_1 TEL_XFER_SWAPPED:SWAP_LINE_2 "
                              "TEL_XFER_SWAPPED:SWAP_LINE_BOTH TEL_XFER_SWAPPED:STOP PABX:HANGUP TEL_CALL:HANGUP"))
                  .toStdString())
        << story;
}

// Consultations a party leaves: the colleague's hang-up brings the agent back
// to the customer; the customer's hang-up during the consultation ends the
// call and leaves the agent's leg to the colleague as it was, one cancel each.
TEST_F(TransfersTest, AConsultationAPartyLeavesIsCancelledOnceAndTheOtherPartyKept)
{
    ASSERT_NO_FATAL_FAILURE(RunThrough(QStringLiteral("aborts"), {"login-window", "registered", "available", "pbx",
        "c-ringing", "c-dial", "c-consulting", "colleague-left", "c-ended", "a-ringing", "a-dial", "a-consulting",
        "customer-left", "a-colleague-left", "done"}));
    const std::string story = program.Story().toStdString();

    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("customer")), QStringList(2, QStringLiteral("ok"))) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("colleague-left")), QStringList{QStringLiteral("lines 1")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("customer-left")), QStringList{QStringLiteral("colleague-line 1")}) << story;
    EXPECT_EQ(CancelReasons().toStdString(), "USER_C USER_A") << story;
    const QString sAborted = QStringLiteral("TEL_CALL:ANSWER TEL_XFER_ATTENDED:START TEL_XFER_ATTENDED:CONNECT "
                                            "TEL_XFER_ATTENDED:CANCEL TEL_CALL:HANGUP");
    EXPECT_EQ(HistoryRows().join(u' ').toStdString(), (sAborted + u' ' + sAborted).toStdString()) << story;
}

// Transfers nobody completes leave the agent with the customer, no longer
// held, the second line free and the attended panel ready for another try:
// the customer refuses the blind transfer's REFER outright; the customer
// accepts the join's REFER and then reports it failed; the colleague is busy.
TEST_F(TransfersTest, ATransferRefusedOrFailedLeavesTheCustomerWithTheAgentAndRecordsACancel)
{
    ASSERT_NO_FATAL_FAILURE(RunThrough(QStringLiteral("refusals"), {"login-window", "registered", "available", "pbx",
        "r-ringing", "r-blind-panel", "r-colleague-available", "refer-refused", "r-ended", "j-ringing", "j-dial",
        "j-consulting", "join-failed", "j-ended", "b-ringing", "b-dial", "consultation-refused", "b-ended", "done"}));
    const std::string story = program.Story().toStdString();

    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("customer")), QStringList(3, QStringLiteral("ok"))) << story;
    const QString sBack = QStringLiteral("in-call 1 held 0 second-line 0 dial 1 cancel 0 join 0");
    for (const char *sFact : {"refer-refused", "join-failed", "consultation-refused"})
        EXPECT_EQ(program.Facts(QString::fromLatin1(sFact)), QStringList{sBack}) << sFact << "\n" << story;
    EXPECT_EQ(program.Facts(QStringLiteral("join-replaces")), QStringList{QStringLiteral("1")}) << story;
    // The refusals told the agent; the failed join has nothing to tell but the customer's return.
    EXPECT_EQ(program.printed.filter(QStringLiteral("6006 - ")).size(), 1) << story;
    EXPECT_EQ(program.printed.filter(QStringLiteral("Destino Ocupado")).size(), 1) << story;
    // The agent's leg ended once each time, by the agent's own hang-up.
    const QString sCall = QStringLiteral("TEL_CALL:ANSWER ");
    EXPECT_EQ(HistoryRows().join(u' ').toStdString(),
              (sCall + QStringLiteral("TEL_XFER_BLIND:START TEL_XFER_BLIND:CANCEL TEL_CALL:HANGUP ") + sCall +
               QStringLiteral("TEL_XFER_ATTENDED:START TEL_XFER_ATTENDED:CONNECT TEL_XFER_ATTENDED:CANCEL "
                              "TEL_CALL:HANGUP ") +
               sCall + QStringLiteral("TEL_XFER_ATTENDED:START TEL_XFER_ATTENDED:CANCEL TEL_CALL:HANGUP"))
                  .toStdString())
        << story;
}

} // namespace
