// The datebook's statements against the development database: the overlap
// count, texts that must come back as typed, ids that must be numbers, the
// agendas an agent may change, the marks that may be set only once, and the
// overdue cancel.
#include "DatebookFixture.h"

#include "core/records/Variables.h"
#include "core/util/sql/SqlDialect.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/statements/HelperSQLDatebook.h"
#include "crm/datebook/ValidateDatebook.h"

namespace {

using DatebookStatementsTest = DatebookFixture;

// Runs the datebook's statements through THelperSQL and TValidateDatebook, then reads the rows
// back to see what the database really holds. Rows are set up with AddAppointment from a column
// list and a matching value list, or saved from the record Appointment() returns, and checked with
// Stored or QueryValue. THelperSQL answers a code: 0 is done, -1 is refused before running, -3 is
// no row changed. TValidateDatebook answers true or false for the same operations. Agent 2 is the
// usual acting agent, so rows given to agents 1, 3 and 4 belong to other agendas.
const QString sColumns = QStringLiteral("active, data, horainicio, horatermino, tipo, dado, motivo, criado_por, "
                                        "tovi_work_colaborador_conf_id");

// The values stand in the order of sColumns, so a change to one list needs the same change in the
// other. sDay goes in without quotes so that it can be an expression such as CURDATE() - INTERVAL
// 1 DAY; a literal date must bring its own quotes. sAgent fills both the creator and the agenda's
// agent.
QString Values(const QString &sActive, const QString &sDay, const QString &sStart, const QString &sEnd,
               const QString &sAgent = QStringLiteral("2"))
{
    return QStringLiteral("'%1', %2, '%3', '%4', 1, '1133334444', 0, '%5', '%5'")
        .arg(sActive, sDay, sStart, sEnd, sAgent);
}

// A complete appointment for agent 2 in its own agenda, three days ahead so that it is not
// overdue. Tests change only the fields they are about.
TDatebookAppointment Appointment()
{
    TDatebookAppointment a;
    a.sData = QDate::currentDate().addDays(3).toString(Qt::ISODate);
    a.sHoraInicio = QStringLiteral("09:00");
    a.sHoraTermino = QStringLiteral("09:30");
    a.nTipo = 1;
    a.sCriadoPorCod = QStringLiteral("2");
    a.sAgenteCod = QStringLiteral("2");
    a.sAssunto = QStringLiteral("Retornar");
    return a;
}

} // namespace

// One active row from 09:00 to 10:00 and one closed row from 12:00 to 13:00 are enough to tell
// every case apart.
TEST_F(DatebookStatementsTest, OverlapCountsSharedBoundsAndNeverItselfOrAClosedAppointment)
{
    const QString sDay = QStringLiteral("'2031-03-04'");
    const QString sId = AddAppointment(sColumns, Values("Y", sDay, "09:00:00", "10:00:00"));
    AddAppointment(sColumns, Values("N", sDay, "12:00:00", "13:00:00"));
    struct Case {
        QString sSchedID;
        const char *sStart;
        const char *sEnd;
        int nCount;
    };
    // A shared bound counts: 10:00-10:30 touches the row's end and gives 1, while 10:01-10:30
    // misses it and gives 0. Passing sId leaves the row itself out, as when it is being edited,
    // and 12:00-12:30 meets only the closed row.
    const QList<Case> vCases{{{}, "10:00", "10:30", 1},    {{}, "08:00", "11:00", 1}, {{}, "10:01", "10:30", 0},
                             {{}, "08:30", "09:00:00", 1}, {sId, "09:00", "10:00", 0}, {{}, "12:00", "12:30", 0}};
    for (const Case &c : vCases) {
        // The count comes back through the shared MyDatebook, not the return value, so it is
        // cleared to keep one case's number out of the next.
        MyDatebook.nConcurrentCount = 0;
        EXPECT_TRUE(TValidateDatebook::GetDatebookConcurrentSched(c.sSchedID, QStringLiteral("2"),
                                                                  QStringLiteral("2031-03-04"), c.sStart, c.sEnd));
        EXPECT_EQ(MyDatebook.nConcurrentCount, c.nCount) << c.sStart << "-" << c.sEnd;
    }
}

TEST_F(DatebookStatementsTest, HostileTextsAreStoredAsTyped)
{
    // The special characters, among them a quote, a backslash, a comment mark, LIKE wildcards, a
    // NUL and a line break, take the first 35 places; the 2048 x's then make the text long.
    const QString sHostile = QStringLiteral("O'Brien \\ \"x\" ') or 1=1; -- %_ ") + QChar(u'\0') +
                             QStringLiteral(" \r\n") + QString(2048, QLatin1Char('x'));
    TDatebookAppointment a = Appointment();
    a.sAssunto = sHostile;
    a.sAnotacao = sHostile + QStringLiteral("notes");
    a.sLocal = QStringLiteral("%") + sHostile;
    // Cutting at 200 keeps the 35 special characters and 165 x's, so this shorter text tests the
    // same escapes.
    a.sDado = QStringLiteral("_") + sHostile.left(200);
    a.sUniqueID = QStringLiteral("hist-1");
    ASSERT_TRUE(TValidateDatebook::InsertDatebookMain(a, false));
    // The insert hands back no id, so the newest row is looked up; this holds only while nothing
    // else inserts in between.
    const QString sId = QueryValue(QStringLiteral("SELECT MAX(id) FROM tovi_vcrm_cliente_compromisso_conf"));
    EXPECT_EQ(Stored(sId, "assunto"), a.sAssunto);
    EXPECT_EQ(Stored(sId, "anotacao"), a.sAnotacao);
    EXPECT_EQ(Stored(sId, "local"), a.sLocal);
    EXPECT_EQ(Stored(sId, "dado"), a.sDado);
    // In MySQL CONCAT is NULL as soon as one part is, so this also shows that none of the four
    // columns was left NULL.
    EXPECT_EQ(Stored(sId, "CONCAT(notificado, executado, active, origem)"), QStringLiteral("NNY0"));

    // Saving over an existing row goes through a different statement, which has to keep the same
    // text intact.
    a.sAssunto = sHostile + QStringLiteral(" again");
    ASSERT_TRUE(TValidateDatebook::UpdateDatebookMain(sId, a));
    EXPECT_EQ(Stored(sId, "assunto"), a.sAssunto);
}

// Ids and agent codes reach a statement only as numbers: anything else leaves
// the builder empty, so nothing runs.
TEST_F(DatebookStatementsTest, NonNumericCodesAreRefusedBeforeAnyStatementRuns)
{
    const QString sId = AddAppointment(sColumns, Values("Y", "CURDATE() + INTERVAL 1 DAY", "09:00", "10:00"));
    // Several entries begin with the valid sId, so a check that stopped reading at the first
    // non-digit would let them through. The empty code and the hexadecimal form must be refused as
    // well.
    const QStringList vHostile{QStringLiteral("1' or '1'='1"), sId + QStringLiteral(" or 1=1"),
                               sId + QStringLiteral("; DELETE FROM tovi_vcrm_cliente_compromisso_conf"),
                               QStringLiteral("abc"), QString(), sId + QStringLiteral(")"), QStringLiteral("0x10")};
    for (const QString &sBad : vHostile) {
        EXPECT_EQ(THelperSQL::CancelDatebookSched(sBad, 2, QStringLiteral("2")), -1) << sBad.toStdString();
        EXPECT_EQ(THelperSQL::CancelDatebookSched(sId, 2, sBad), -1) << sBad.toStdString();
        // One bad element spoils the whole list, even behind a valid 2. With the empty code the
        // list is "2, ", and the missing element is refused too.
        EXPECT_TRUE(THelperSQL::SetSQLGetDatebookList(QStringLiteral("2, ") + sBad, {}, {}, {}, 0).isEmpty()) << sBad.toStdString();
        EXPECT_TRUE(THelperSQL::SetSQLGetDatebookList(QStringLiteral("2"), {}, {}, sBad + QStringLiteral(", 1"), 1).isEmpty())
            << sBad.toStdString();
        EXPECT_EQ(THelperSQL::UpdateDatebookShareUser(sBad, true, QStringLiteral("2")), -1) << sBad.toStdString();
    }
    EXPECT_EQ(Stored(sId, "active"), QStringLiteral("Y"));
    // The DELETE carried by one of the codes would have emptied the table; the nine rows below id
    // 100 must still be there.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_compromisso_conf WHERE id < 100")),
              QStringLiteral("9"));
}

// agente1 may change its own agenda, what it created in another, and an
// agenda shared with the right to change; anything else changes no row and
// is refused.
TEST_F(DatebookStatementsTest, WritesByIdTouchOnlyAgendasTheAgentMayChange)
{
    const QString sOwn = AddAppointment(sColumns, Values("Y", "CURDATE() + INTERVAL 1 DAY", "09:00", "10:00"));
    const QString sSupervisor = AddAppointment(sColumns, Values("Y", "CURDATE() + INTERVAL 1 DAY", "09:00", "10:00", "1"));
    const QString sNovice = AddAppointment(sColumns, Values("Y", "CURDATE() + INTERVAL 1 DAY", "09:00", "10:00", "4"));
    // Written out because Values puts one agent in both columns: here agent 2 is the creator and
    // agent 4 owns the agenda.
    const QString sCreatedForNovice = AddAppointment(
        sColumns, QStringLiteral("'Y', CURDATE() + INTERVAL 1 DAY, '09:00', '10:00', 1, '', 0, '2', '4'"));

    EXPECT_EQ(THelperSQL::CancelDatebookSched(sOwn, 2, QStringLiteral("2")), 0);
    EXPECT_EQ(THelperSQL::CancelDatebookSched(sCreatedForNovice, 2, QStringLiteral("2")), 0);
    // The supervisor shares the agenda to see and add, not to change; the novice's share is inactive.
    EXPECT_EQ(THelperSQL::MarkAsCompletedDatebookSched(sSupervisor, 1, QStringLiteral("2")), -3);
    EXPECT_EQ(THelperSQL::UpdateDatebookMain(sNovice, Appointment(), QStringLiteral("2")), -3);
    // The same refusal seen one layer up, where it arrives as false.
    EXPECT_FALSE(TValidateDatebook::CancelDatebookSched(sSupervisor, 2));
    EXPECT_EQ(Stored(sSupervisor, "CONCAT(active, motivo)"), QStringLiteral("Y0"));
    // sColumns leaves assunto out, so it is NULL until something saves it; a 1 here shows that the
    // refused update did not write "Retornar".
    EXPECT_EQ(Stored(sNovice, "CONCAT(active, assunto IS NULL)"), QStringLiteral("Y1"));

    // The second statement puts the share's right back to 'N', so other tests find the row as it
    // was.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_work_colaborador_compromisso_has_colaborador SET editar = 'S' WHERE id = 1"),
                    QStringLiteral("UPDATE tovi_work_colaborador_compromisso_has_colaborador SET editar = 'N' WHERE id = 1"));
    // The very call refused above now succeeds, and the share's editar is all that changed in
    // between.
    EXPECT_EQ(THelperSQL::MarkAsCompletedDatebookSched(sSupervisor, 1, QStringLiteral("2")), 0);
    EXPECT_EQ(Stored(sSupervisor, "CONCAT(active, motivo)"), QStringLiteral("N1"));

    // A share row is changed only by the agent it was granted to.
    EXPECT_EQ(THelperSQL::UpdateDatebookShareColor(QStringLiteral("1"), 1, 2, 3, QStringLiteral("3")), -3);
    EXPECT_EQ(THelperSQL::UpdateDatebookShareColor(QStringLiteral("1"), 200, 40, 40, QStringLiteral("2")), 0);
}

// The reminder and the automatic execution each claim their appointment with
// one conditional update: only the first claim changes the row.
TEST_F(DatebookStatementsTest, NotifiedAndExecutedAreClaimedOnce)
{
    const QString sId = AddAppointment(sColumns, Values("Y", "CURDATE()", "09:00", "10:00"));
    EXPECT_TRUE(TValidateDatebook::UpdateDatebookAsNotified(sId));
    // The first claim has already set the mark, so the condition no longer matches and no row
    // changes.
    EXPECT_FALSE(TValidateDatebook::UpdateDatebookAsNotified(sId));
    EXPECT_EQ(THelperSQL::UpdateDatebookAsExecuted(sId, QStringLiteral("2")), 0);
    EXPECT_EQ(THelperSQL::UpdateDatebookAsExecuted(sId, QStringLiteral("2")), -3);
    EXPECT_EQ(Stored(sId, "CONCAT(notificado, executado)"), QStringLiteral("YY"));
    // Losing a claim is an ordinary outcome and must not put a message before the agent.
    EXPECT_TRUE(notifier->messages.isEmpty());
}

TEST_F(DatebookStatementsTest, SavingACompletedAppointmentReopensItAndArmsTheReminder)
{
    // The row starts completed and already notified, so each of the marks checked below has to be
    // changed by the save.
    const QString sId = AddAppointment(sColumns + QStringLiteral(", notificado"),
                                       QStringLiteral("'N', CURDATE(), '09:00', '10:00', 1, '', 1, '2', '2', 'Y'"));
    ASSERT_TRUE(TValidateDatebook::UpdateDatebookMain(sId, Appointment()));
    EXPECT_EQ(Stored(sId, "CONCAT(active, motivo, notificado, horainicio)"), QStringLiteral("Y0N09:00:00"));
}

// Overdue: an earlier day, or today with a start already past; the ones held
// open in a view stay. The database's own clock decides, a minute each way.
TEST_F(DatebookStatementsTest, OverdueCancelClosesPastStartsAndSparesHeldOnes)
{
    // Day and time come from the same shifted moment, so the row stays right around midnight: at
    // 00:00:30 it becomes yesterday at 23:59:30. The end is still to come, which shows that the
    // start decides.
    const QString sPast = AddAppointment(
        sColumns, QStringLiteral("'Y', DATE(NOW() - INTERVAL 1 MINUTE), TIME(NOW() - INTERVAL 1 MINUTE), '23:59:59', 1, "
                                 "'', 0, '2', '2'"));
    // Five minutes leave the cancel time to run before this start passes.
    const QString sAhead = AddAppointment(
        sColumns, QStringLiteral("'Y', DATE(NOW() + INTERVAL 5 MINUTE), TIME(NOW() + INTERVAL 5 MINUTE), '23:59:59', 1, "
                                 "'', 0, '2', '2'"));
    const QString sYesterday = AddAppointment(sColumns, Values("Y", "CURDATE() - INTERVAL 1 DAY", "23:00", "23:30"));
    // Three days old, so only its id in the held list can keep it open.
    const QString sHeld = AddAppointment(sColumns, Values("Y", "CURDATE() - INTERVAL 3 DAY", "10:00", "11:00"));
    // Just as overdue, but in agent 3's agenda, which agent 2's cancel must not reach.
    const QString sOther = AddAppointment(sColumns, Values("Y", "CURDATE() - INTERVAL 1 DAY", "10:00", "11:00", "3"));

    ASSERT_TRUE(TValidateDatebook::CancelAllOldDatebookSched(2, sHeld));
    EXPECT_EQ(Stored(sPast, "CONCAT(active, motivo)"), QStringLiteral("N2"));
    EXPECT_EQ(Stored(sYesterday, "CONCAT(active, motivo)"), QStringLiteral("N2"));
    EXPECT_EQ(Stored(sAhead, "active"), QStringLiteral("Y"));
    EXPECT_EQ(Stored(sHeld, "active"), QStringLiteral("Y"));
    EXPECT_EQ(Stored(sOther, "active"), QStringLiteral("Y"));
}

// Only the text of the select is checked, so the SQL Server form needs no such server.
TEST_F(DatebookStatementsTest, ListSelectLeavesRoomForHeldRowsInBothDialects)
{
    for (const int nType : {DATABASE_TYPE_MYSQL, DATABASE_TYPE_MSSQL}) {
        nDatabaseType = nType;
        // The last argument gives the number of held rows, here the two ids 7 and 9, and they come
        // off a limit of 1000: 1000 - 2 = 998.
        const QString sSQL =
            THelperSQL::SetSQLGetDatebookList(QStringLiteral("2, 1, 3"), {}, {}, QStringLiteral("7, 9"), 2);
        EXPECT_TRUE(sSQL.contains(QStringLiteral("sched.tovi_work_colaborador_conf_id in ('2', '1', '3')"))) << sSQL.toStdString();
        EXPECT_TRUE(sSQL.contains(QStringLiteral("not sched.id in (7, 9)"))) << sSQL.toStdString();
        if (nType == DATABASE_TYPE_MYSQL)
            EXPECT_TRUE(sSQL.endsWith(QStringLiteral(" LIMIT 998;"))) << sSQL.toStdString();
        else
            EXPECT_TRUE(sSQL.startsWith(QStringLiteral("select TOP 998 "))) << sSQL.toStdString();
    }
    // The type is global and later tests run against MySQL. The loop uses EXPECT, not ASSERT, so a
    // failed check still reaches this line.
    nDatabaseType = DATABASE_TYPE_MYSQL;
}

// A queue's appointment belongs to no agent: it is stored with an empty agent.
TEST_F(DatebookStatementsTest, AnAppointmentWithoutAgentIsStoredForNoAgent)
{
    TDatebookAppointment a = Appointment();
    a.sAgenteCod.clear();
    a.sUniqueID = QStringLiteral("group-1");
    ASSERT_TRUE(TValidateDatebook::InsertDatebookMain(a, false));
    const QString sId = QueryValue(QStringLiteral("SELECT MAX(id) FROM tovi_vcrm_cliente_compromisso_conf"));
    // A NULL agent would turn the whole CONCAT into NULL, so the nothing between the slashes is a
    // stored empty text.
    EXPECT_EQ(Stored(sId, "CONCAT(criado_por, '/', tovi_work_colaborador_conf_id, '/', tovi_core_contatos_hist_id)"),
              QStringLiteral("2//group-1"));
}

TEST_F(DatebookStatementsTest, InsertWritesTheLinkColumnsOnlyWhenAsked)
{
    TDatebookAppointment a = Appointment();
    // The builder is called directly because the column names have to be looked for in the
    // statement itself.
    const QString sPlain = THelperSQL::SetSQLInsertDatebookMain({}, a);
    EXPECT_FALSE(sPlain.contains(QStringLiteral("tovi_agenda_")));
    a.bUseLead = true;
    a.sUseLeadLeadID = QStringLiteral("90");
    a.sUseLeadTelID = QStringLiteral("90");
    ASSERT_TRUE(TValidateDatebook::InsertDatebookMain(a, false));
    const QString sId = QueryValue(QStringLiteral("SELECT MAX(id) FROM tovi_vcrm_cliente_compromisso_conf"));
    // COALESCE keeps the unset contact link from turning the whole result into NULL; asking for
    // the lead must not fill it.
    EXPECT_EQ(Stored(sId, "CONCAT(tovi_agenda_lead_ctrl_id, '/', tovi_agenda_lead_tel_id, '/', "
                          "COALESCE(tovi_agenda_contato_ctrl_id, 'null'))"),
              QStringLiteral("90/90/null"));
}

// A lead's call-back whose classification chose no phone to dial next is
// stored for the lead with no phone, not refused by the number column.
TEST_F(DatebookStatementsTest, ALeadsAppointmentWithoutAPhoneIsStoredForTheLead)
{
    TDatebookAppointment a = Appointment();
    a.bUseLead = true;
    // The phone id is left unset on purpose. The lead's id has leading zeros, which the number
    // column drops, so it reads back as 960125.
    a.sUseLeadLeadID = QStringLiteral("0000960125");
    ASSERT_TRUE(TValidateDatebook::InsertDatebookMain(a, false));
    const QString sId = QueryValue(QStringLiteral("SELECT MAX(id) FROM tovi_vcrm_cliente_compromisso_conf"));
    EXPECT_EQ(Stored(sId, "CONCAT(tovi_agenda_lead_ctrl_id, '/', COALESCE(tovi_agenda_lead_tel_id, 'null'))"),
              QStringLiteral("960125/null"));
}
