/*
 * Checks what surrounds the statements: the values a row ends up with, the message a failure logs
 * or shows, and what stays out of log and journal. Tests make the database unreachable by setting
 * the port to ClosedPort(), so rows must be prepared before that. A direct statement then fails in
 * its return value, while a background write returns true and reports its failure later.
 */
#include "AgentDayFixture.h"

#include "core/db/RunQuerySQLThread.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "core/validate/Validate.h"

#include <QCoreApplication>

namespace {

using AgentDayWrappersTest = AgentDayFixture;

TEST_F(AgentDayWrappersTest, ScheduledPauseTakenKeepsItsDeviationFromTheScheduledDateAndTime)
{
    // Date and time are both taken from ten minutes ago, so a run at 00:05 schedules 23:55 of the
    // day before and the deviation stays at 600 seconds.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_colaborador_schedule_pausa_hist (id, active, agendada, "
                                   "agendada_data, agendada_hora, tovi_work_colaborador_conf_id) VALUES (%1, 'Y', 'Y', "
                                   "DATE(NOW() - INTERVAL 10 MINUTE), TIME(NOW() - INTERVAL 10 MINUTE), %2)")
                        .arg(IdText(1), org.sAgenteCod),
                    QStringLiteral("DELETE FROM tovi_work_colaborador_schedule_pausa_hist WHERE id = ") + IdText(1));

    ASSERT_TRUE(TValidate::UpdateScheduledPause(Id(1)));
    // The deviation may lie between 595 and 610 seconds because time passes between the insert and
    // the update. The two range checks give the 1|1, and N shows that the schedule is used up.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('|', active, TIME_TO_SEC(desvio) BETWEEN 595 AND 610, "
                                        "TIMESTAMPDIFF(SECOND, executada, NOW()) BETWEEN 0 AND 5) "
                                        "FROM tovi_work_colaborador_schedule_pausa_hist WHERE id = ") +
                         IdText(1)),
              QStringLiteral("N|1|1"));
}

TEST_F(AgentDayWrappersTest, FailedStatementLogsItsMessageWithTheCodeAndShowsNoBox)
{
    nLanguage = 0;
    MyConfigInfo.nDatabasePort = ClosedPort();
    // The id needs no row, since the connection already fails.
    EXPECT_FALSE(TValidate::UpdateScheduledPause(1));
    EXPECT_EQ(LogLinesWith(QStringLiteral("WARNING[001] TValidate.UpdateScheduledPause: 3042 - Erro ao atualizar as "
                                          "informações de Agendamento de Pausa."))
                  .size(),
              1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("ErrCod.: -2")).size(), 1);
    // This failure goes to the log; neither list of notices to the agent may receive it.
    EXPECT_TRUE(notifier->messages.isEmpty());
    EXPECT_TRUE(notifier->trayMessages.isEmpty());
}

TEST_F(AgentDayWrappersTest, BackgroundWriteThatCannotRunReachesTheAgentWithItsMessage)
{
    nLanguage = 2;
    MyConfigInfo.nDatabasePort = ClosedPort();
    // Handed over: the wrapper cannot know yet.
    EXPECT_TRUE(TValidate::InsertIdleHist(30, QStringLiteral("IDLE")));
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    // The failure arises on a background thread, so pending events are processed before the tray
    // messages are examined.
    QCoreApplication::processEvents();

    const QString sMessage = QStringLiteral("3169 - Error al actualizar informaciones del tiempo en Idle.\r"
                                            "Póngase en contacto con el administrador del sistema.\rErrCod.: -2");
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_EQ(notifier->trayMessages[0].sText, sMessage);
    // The write that could not be sent is kept in the journal, once.
    EXPECT_EQ(JournalLines().size(), 1);
}

TEST_F(AgentDayWrappersTest, PasswordChangeKeepsTheHashAndTheAnswerOutOfLogsAndJournal)
{
    const QString sLogin = QStringLiteral("pw-") + IdText(0);
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_colaborador_conf (id, active, login, pass_change_act) "
                                   "VALUES (%1, 'Y', %2, 'Y')")
                        .arg(IdText(1), SqlQuote::text(sLogin)),
                    QStringLiteral("DELETE FROM tovi_work_colaborador_conf WHERE id = ") + IdText(1));
    // Taken before the change and without the changed row, so the comparison below shows whether
    // the update touched another user.
    const QString sOthers = UsersStateExcept(IdText(1));
    // Secrets in the forms an attacker would try: quotes, backslashes, comment markers, NUL.
    const QString sHash = QStringLiteral("hash'9f\\x") + QChar(u'\0') + QStringLiteral("--");
    const QString sAnswer = QStringLiteral("it's \"secret\" /* #");

    ASSERT_EQ(THelperSQL::UpdatePassword(sLogin, sHash, Hostile(1), sAnswer), 0);
    // The change also sets pass_change_act from Y to N and fills is_last_change, which the row was
    // inserted without.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT HEX(CONCAT_WS('|', senha, recuperar_senha_pergunta, "
                                        "recuperar_senha_resposta, pass_change_act, is_last_change IS NOT NULL)) "
                                        "FROM tovi_work_colaborador_conf WHERE id = ") +
                         IdText(1)),
              QString::fromLatin1(
                  (QStringList{sHash, Hostile(1), sAnswer, QStringLiteral("N"), QStringLiteral("1")}.join('|'))
                      .toUtf8()
                      .toHex()
                      .toUpper()));
    EXPECT_EQ(UsersStateExcept(IdText(1)), sOthers);
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_work_colaborador_conf WHERE pass_change_act = 'N' "
                                        "AND recuperar_senha_resposta = ") +
                         SqlQuote::text(sAnswer)),
              QStringLiteral("1"));

    // With the database away: the failure is reported, nothing is journaled, and no line holds either
    // secret in any form.
    MyConfigInfo.nDatabasePort = ClosedPort();
    ASSERT_EQ(THelperSQL::UpdatePassword(sLogin, sHash, Hostile(1), sAnswer), -2);
    const QStringList vJournal = JournalLines();
    EXPECT_TRUE(vJournal.isEmpty());
    // The secrets are searched for raw, as SqlQuote writes them, and as fragments with the quote
    // doubled, so another way of escaping would not hide them.
    for (const QString &sSecret : {sHash, sAnswer, SqlQuote::text(sHash), SqlQuote::text(sAnswer),
                                   QStringLiteral("hash''9f"), QStringLiteral("it''s")})
        for (const QString &sLine : LogLines() + vJournal)
            EXPECT_FALSE(sLine.contains(sSecret)) << sLine.toStdString();
    // The marker shows that the log did mention the password, so the searches above did not pass
    // merely for want of lines.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("sAgenteSenha::protected")).isEmpty());
}

} // namespace
