/*
 * Checks three reads: the first login of the day, the agendas shared with an agent and the contact
 * field rules of a company. Each Get call fills a global record and returns 0 when it found rows
 * and -3 when it found none. The records fare differently after -3: the login time keeps its old
 * value, while the two lists are emptied. The start of the day is passed as an SQL expression, so
 * its form is checked first and a refused one gives -1.
 */
#include "CRMSalesFixture.h"

#include "config/loginconf/HelperSQLFirstLogin.h"
#include "core/util/time/DayCountDateTime.h"
#include "core/records/Variables.h"

#include <QTime>

namespace {

using FirstLoginShareFieldsTest = CRMSalesFixture;

// An SQL expression and not a value: the database puts in its own date, so the test doesn't depend
// on the clock of the machine it runs on.
const QString sFromEight = QStringLiteral("CONCAT(CURDATE(), ' 08:00:00')");

// tFirstLogin counts in days, with the time as the fraction: 0.25 is 06:00. Only that time is
// compared.
QTime FirstLoginTime()
{
    return DayCountDateTime::toQDateTime(MyGenericInfo.tFirstLogin).time();
}

TEST_F(FirstLoginShareFieldsTest, FirstLoginIsTheEarliestAtOrAfterTheStartOfTheDay)
{
    // Four logins: yesterday's, one a second before eight, one at nine and one at 08:15:30. From
    // eight on the earliest is 08:15:30, although nine o'clock was inserted before it, so the
    // order of the rows must not matter.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_rept_work_colaborador_login_consolidado_hist "
                                   "(tovi_work_colaborador_conf_id, data, login) VALUES "
                                   "(%1, CURDATE() - INTERVAL 1 DAY, NOW() - INTERVAL 1 DAY), "
                                   "(%1, CURDATE(), CONCAT(CURDATE(), ' 07:59:59')), "
                                   "(%1, CURDATE(), CONCAT(CURDATE(), ' 09:00:00')), "
                                   "(%1, CURDATE(), CONCAT(CURDATE(), ' 08:15:30'))")
                        .arg(Id(0)),
                    QStringLiteral("DELETE FROM tovi_rept_work_colaborador_login_consolidado_hist "
                                   "WHERE tovi_work_colaborador_conf_id = %1")
                        .arg(Id(0)));

    ASSERT_EQ(THelperSQL::GetFirstLoginInfo(IdText(0), sFromEight), 0);
    EXPECT_EQ(FirstLoginTime(), QTime(8, 15, 30));
    EXPECT_LT(MyGenericInfo.tFirstLogin, 1.0); // a time of day, no date
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Containers and Values Received(MyGenericInfo.\r\ntFirstLogin::08:15:30\r\n)"))
                     .isEmpty());

    // From midnight the row before eight is the first.
    ASSERT_EQ(THelperSQL::GetFirstLoginInfo(IdText(0), QStringLiteral("CONCAT(CURDATE(), ' 00:00:00')")), 0);
    // The earlier start lets in 07:59:59, but still not the login of the day before.
    EXPECT_EQ(FirstLoginTime(), QTime(7, 59, 59));
}

TEST_F(FirstLoginShareFieldsTest, NoLoginOfTheDayKeepsTheFirstLoginTime)
{
    // A known time, 06:00, is put in to show whether a read without rows touches it.
    MyGenericInfo.tFirstLogin = 0.25;
    EXPECT_EQ(THelperSQL::GetFirstLoginInfo(IdText(0), sFromEight), -3);
    EXPECT_EQ(MyGenericInfo.tFirstLogin, 0.25);
    // The agent code is a quoted literal whatever it holds.
    EXPECT_EQ(THelperSQL::GetFirstLoginInfo(QStringLiteral("2' or '1'='1"), sFromEight), -3);
}

TEST_F(FirstLoginShareFieldsTest, StartOfDayThatIsNotTheLoginsOwnFormNeverRuns)
{
    MyGenericInfo.tFirstLogin = 0.25;
    // The second and third text begin with the accepted form and go on after it, so comparing only
    // the start would let them through. A bare now() and an empty text are refused as well.
    for (const QString &sHostile :
         {QStringLiteral("NOW() or 1=1"), QStringLiteral("CONCAT(CURDATE(), ' 08:00:00') or 1=1"),
          QStringLiteral("CONCAT(CURDATE(), ' 08:00:00'); DROP TABLE tovi_vcrm_ctrl"),
          QStringLiteral("(select min(login) from tovi_rept_work_colaborador_login_consolidado_hist)"),
          QStringLiteral("CONCAT(CURDATE(), ' 08:00:00' or ''='')"), QStringLiteral("now()"), QString()}) {
        EXPECT_EQ(THelperSQL::GetFirstLoginInfo(QStringLiteral("2"), sHostile), -1) << sHostile.toStdString();
        EXPECT_EQ(MyGenericInfo.tFirstLogin, 0.25);
    }
    // A count is a text even when it is 0, so an answer that isn't empty shows that the table
    // still exists.
    EXPECT_FALSE(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_ctrl")).isEmpty());
}

TEST_F(FirstLoginShareFieldsTest, DemoAgentSeesTheActiveSharesOfActiveAgentsByDescription)
{
    ASSERT_EQ(THelperSQL::GetDatebookShareConf(QStringLiteral("2")), 0);
    const TDatebookShareConf &share = MyDatebookConf.MyDatebookShareConf;
    ASSERT_EQ(share.nTotalShare, 2);
    ASSERT_EQ(share.vShare.size(), 10);
    // Sorted by description: Bruno comes before the supervisor, although his code 3 is the higher
    // one.
    EXPECT_EQ(share.vShare[1], (QStringList{QStringLiteral("Bruno Agente"), QStringLiteral("Supervisora Demo")}));
    // The list is column first, so a row is put together from the same place in each column. A
    // column without entries gives an empty text.
    QStringList vFirstRow;
    for (const QStringList &vColumn : share.vShare)
        vFirstRow.append(vColumn.value(0));
    EXPECT_EQ(vFirstRow, (QStringList{QStringLiteral("3"), QStringLiteral("Bruno Agente"), QStringLiteral("2"),
                                      QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("N"),
                                      QStringLiteral("40"), QStringLiteral("120"), QStringLiteral("200"),
                                      QStringLiteral("N")}));
    // Row 1 is the supervisor's agenda, whose last column is Y where Bruno's above is N.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyDatebookConf.MyDatebookShareConf.vShare[9, 1]habilitado::Y\r\n"))
                     .isEmpty());
}

// The platform stores a name's hyphen and apostrophe as entities; the share
// list holds the name as the datebook and the wrap-up show and match it.
TEST_F(FirstLoginShareFieldsTest, SharedAgendaOwnersNameIsHeldAsTheAgentReadsIt)
{
    // This changes a demo row and not one of the test's own, so the second statement has to put
    // the old name back for the tests that follow.
    ExecWithCleanup(
        QStringLiteral("UPDATE tovi_work_colaborador_conf SET descricao = 'Bruno&#45;Agente D&#39;Avila' WHERE id = 3"),
        QStringLiteral("UPDATE tovi_work_colaborador_conf SET descricao = 'Bruno Agente' WHERE id = 3"));
    ASSERT_EQ(THelperSQL::GetDatebookShareConf(QStringLiteral("2")), 0);
    // &#45; is read as a hyphen and &#39; as an apostrophe; a name without entities stays as it
    // is.
    EXPECT_EQ(MyDatebookConf.MyDatebookShareConf.vShare[1],
              (QStringList{QStringLiteral("Bruno-Agente D'Avila"), QStringLiteral("Supervisora Demo")}));
}

TEST_F(FirstLoginShareFieldsTest, InactiveAgentOrShareIsLeftOutAndAThousandAgendasAtMost)
{
    // The name starts with Aaa so that this agent would sort to the front if it were let in. The
    // limit of 1000 therefore can't be what keeps it out.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_colaborador_conf (id, active, login, descricao) VALUES "
                                   "(%1, 'N', 'cfg-%1', 'Aaa Inativo')")
                        .arg(Id(1)),
                    QStringLiteral("DELETE FROM tovi_work_colaborador_conf WHERE id = %1").arg(Id(1)));
    // 1001 shares of the supervisor's agenda, one inactive share of agente2's
    // and one of an inactive agent; distinct share rows each count.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_colaborador_compromisso_has_colaborador "
                                   "(active, tovi_work_colaborador_conf_id, colaborador_conf_id) "
                                   "SELECT 'Y', %1, 1 FROM seq_1_to_1001 UNION ALL SELECT 'N', %1, 3 "
                                   "UNION ALL SELECT 'Y', %1, %2")
                        .arg(Id(0))
                        .arg(Id(1)),
                    QStringLiteral("DELETE FROM tovi_work_colaborador_compromisso_has_colaborador "
                                   "WHERE tovi_work_colaborador_conf_id = %1")
                        .arg(Id(0)));

    ASSERT_EQ(THelperSQL::GetDatebookShareConf(IdText(0)), 0);
    // 1003 share rows go in. The inactive share and the one of the inactive agent drop out, and
    // the limit cuts the remaining 1001 to 1000.
    EXPECT_EQ(MyDatebookConf.MyDatebookShareConf.nTotalShare, 1000);
    EXPECT_FALSE(MyDatebookConf.MyDatebookShareConf.vShare[0].contains(IdText(1)));
    // Column 0 holds the owner's code. The search compares whole entries, so a 3 inside a longer
    // code doesn't count.
    EXPECT_FALSE(MyDatebookConf.MyDatebookShareConf.vShare[0].contains(QStringLiteral("3")));
}

TEST_F(FirstLoginShareFieldsTest, NoSharedAgendaLeavesTenEmptyColumns)
{
    // An old list of another shape, one column with one row, is put in so that leftovers would
    // show.
    MyDatebookConf.MyDatebookShareConf = {1, {{QStringLiteral("old")}}};
    EXPECT_EQ(THelperSQL::GetDatebookShareConf(IdText(0)), -3);
    EXPECT_EQ(MyDatebookConf.MyDatebookShareConf.nTotalShare, 0);
    // The ten columns remain without rows, so code that indexes a column, such as vShare[1], still
    // finds one.
    EXPECT_EQ(MyDatebookConf.MyDatebookShareConf.vShare, TBidimensionalStringArray(10));
}

TEST_F(FirstLoginShareFieldsTest, ContactFieldRulesOfTheCompanyWhateverTheirSwitch)
{
    ASSERT_EQ(THelperSQL::GetContactsFieldsConf(1), 0);
    const TContactsFieldsConf &fields = MyContactsConf.MyContactsFieldsConf;
    // The three rules are the rows and the five sizes checked next are the columns, so index 2 in
    // a column belongs to codigoext.
    ASSERT_EQ(fields.nTotalContactsFields, 3);
    ASSERT_EQ(fields.vContactsFields.size(), 5);
    EXPECT_EQ(fields.vContactsFields[2],
              (QStringList{QStringLiteral("apelido"), QStringLiteral("pf_renda"), QStringLiteral("codigoext")}));
    // This N belongs to pf_renda, row 1: a rule that is switched off is loaded like the others.
    EXPECT_EQ(fields.vContactsFields[1][1], QStringLiteral("N"));
    EXPECT_EQ(fields.vContactsFields[4][2], QStringLiteral("Y"));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyContactsConf.MyContactsFieldsConf.vContactsFields[3, 2]obrigatorio::Y\r\n"))
                     .isEmpty());

    EXPECT_EQ(THelperSQL::GetContactsFieldsConf(Id(0)), -3);
    EXPECT_EQ(MyContactsConf.MyContactsFieldsConf.nTotalContactsFields, 0);
    // With no rules even the columns are gone, unlike the shares, which keep their ten. Code
    // reading this list has to look at the count before it indexes a column.
    EXPECT_TRUE(MyContactsConf.MyContactsFieldsConf.vContactsFields.isEmpty());
}

} // namespace
