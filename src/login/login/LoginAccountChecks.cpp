/*
 * Tests the agent's record for the login: the account in one stage, the hours of work in another.
 * A failed test is collected and does not stop the login here, so several can end up in one box.
 * CheckWorktime also leaves in sFindPausesAfter the SQL expression for the moment from which
 * pauses count.
 */
#include "login/login/LoginFlow.h"

#include "config/statements/UnquotedSql.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlDialect.h"
#include "core/util/sql/SqlQuote.h"
#include "core/util/Util.h"
#include "login/loading/LoginLoading.h"
#include "login/login/LoginTexts.h"

namespace {

using namespace untTranslateLogin;

// A code as an integer; a text that is not a number counts as -1.
int CodeOf(const QString &sCode)
{
    // " 12 " gives 12; an empty text gives -1 and so fails the <= 0 tests in CheckAccount.
    bool bNumber = false;
    const int nCode = sCode.trimmed().toInt(&bNumber);
    return bNumber ? nCode : -1;
}

bool InsideWindow()
{
    const QTime tNow = MyLoginConf.tSYSHora;
    const QDate tToday = MyLoginConf.tSYSData;
    const QTime tStart = MyLoginConf.tAgenteHoraLogin;
    const QTime tEnd = MyLoginConf.tAgenteHoraSaida;
    const QDate tEndDate = MyLoginConf.tAgenteDataSaida;
    // Hours in order, such as 08:00 to 17:00: both ends count as inside, and the end hour matters
    // only on the end date.
    if (tStart <= tEnd)
        return tNow >= tStart && (tToday < tEndDate || (tToday == tEndDate && tNow <= tEnd));
    // Past midnight, such as 22:00 to 06:00 ending tomorrow: 23:00 passes by the first half, 02:00
    // on the end date by the second, 10:00 by neither.
    return (tNow >= tStart && tToday < tEndDate) || (tNow <= tEnd && tToday <= tEndDate);
}

QString PausesAfter()
{
    const QString sToday = SqlDialect(SqlDialectRow::CurrentDate);
    if (!MyLoginConf.bScheduleWorktimeAct)
        return QStringLiteral("CONCAT(") + sToday + QStringLiteral(", ") + SqlQuote::text(QStringLiteral(" 00:00:00")) +
               QLatin1Char(')');
    const QString sStart =
        SqlQuote::text(QLatin1Char(' ') + MyLoginConf.tAgenteHoraLogin.toString(QStringLiteral("HH:mm:ss")));
    // With a 22:00 start, a login at 23:00 counts from today's 22:00, one at 02:00 from
    // yesterday's.
    if (MyLoginConf.tSYSHora > MyLoginConf.tAgenteHoraLogin)
        return QStringLiteral("CONCAT(") + sToday + QStringLiteral(", ") + sStart + QLatin1Char(')');
    // The window began yesterday.
    return QStringLiteral("CONCAT(") + SqlYesterday(nDatabaseType) + QStringLiteral(", ") + sStart + QLatin1Char(')');
}

} // namespace

namespace LoginFlow {

void CheckAccount()
{
    // Token logins too: an account switched off at the platform stays out,
    // whatever the outside service says.
    if (!MyLoginConf.bAgenteAct)
        Collect(Tr(MSG_2001));
    if (CodeOf(MyLoginConf.sAgenteCod) <= 0)
        Collect(Tr(MSG_2002));
    if (CodeOf(MyLoginConf.sAgenteCalendarioCod) <= 0)
        Collect(Tr(MSG_2141));
}

void CheckWorktime()
{
    // After the early return below this value stays, so the search for pauses then starts at the
    // current time.
    sFindPausesAfter = SqlDialect(SqlDialectRow::Now);
    if (!TUtil::GetWorktimeWindow(MyLoginConf.tAgenteHoraLogin, MyLoginConf.tAgenteDataLogin,
                                  MyLoginConf.tAgenteHoraSaida, MyLoginConf.tAgenteDataSaida))
        Collect(Tr(MSG_0047));
    if (MyLoginConf.tAgenteHoraLogin == MyLoginConf.tAgenteHoraSaida)
        Collect(Tr(MSG_2142));
    if (MyLoginConf.bScheduleWorktimeAct && !InsideWindow()) {
        Collect(Tr(MSG_2004));
        return;
    }
    sFindPausesAfter = PausesAfter();
    const QString sDate = QStringLiteral("dd/MM/yyyy");
    const QString sTime = QStringLiteral("HH:mm:ss");
    Log(LOG_LEVEL_VERBOSE,
        QStringLiteral("Login Date/Time Parameters: \r\nLogin Data / Time now: ") + MyLoginConf.tSYSData.toString(sDate) +
            QLatin1Char(' ') + MyLoginConf.tSYSHora.toString(sTime) + QStringLiteral("\r\nDate Start / Time Start: ") +
            MyLoginConf.tAgenteDataLogin.toString(sDate) + QStringLiteral(" / ") +
            MyLoginConf.tAgenteHoraLogin.toString(sTime) + QStringLiteral("\r\nDate End / Date End: ") +
            MyLoginConf.tAgenteDataSaida.toString(sDate) + QStringLiteral(" / ") +
            MyLoginConf.tAgenteHoraSaida.toString(sTime) + QStringLiteral("\r\nFind Pauses After: ") + sFindPausesAfter);
}

} // namespace LoginFlow
