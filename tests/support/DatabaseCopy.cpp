#include "DatabaseCopy.h"

#include "core/records/ConfigInfo.h"

#include <QMap>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

const QString sTemplate = QStringLiteral("kyt_template");
const QString sLeaseConnection = QStringLiteral("kyt_database_copy_lease");
// More copies than a machine runs test processes at once.
constexpr int nMaxCopies = 256;
// The copy this process holds the lease of.
QString sLeasedCopy;

// Statements on the lease's connection; the first failure is kept.
class Session
{
public:
    explicit Session(QSqlDatabase db) : query(db) {}

    bool Exec(const QString &sSQL)
    {
        if (!sError.isEmpty())
            return false;
        if (!query.exec(sSQL))
            sError = query.lastError().text() + QStringLiteral(" in ") + sSQL.left(300);
        return sError.isEmpty();
    }

    // Every row's columns as text.
    QList<QStringList> Rows(const QString &sSQL)
    {
        QList<QStringList> vRows;
        if (!Exec(sSQL))
            return vRows;
        while (query.next()) {
            QStringList vRow;
            for (int i = 0; i < query.record().count(); ++i)
                vRow << query.value(i).toString();
            vRows << vRow;
        }
        return vRows;
    }

    QString Value(const QString &sSQL)
    {
        const QList<QStringList> vRows = Rows(sSQL);
        return vRows.isEmpty() || vRows.first().isEmpty() ? QString() : vRows.first().first();
    }

    QString sError;

private:
    QSqlQuery query;
};

// What a copy must match to be reused: the tables' columns and indexes, the
// procedures' bodies and the triggers.
QString Shape(Session &session, const QString &sSchema)
{
    return session.Value(QStringLiteral(
        "SELECT MD5(CONCAT_WS('|', "
        "(SELECT GROUP_CONCAT(table_name, '.', column_name, ' ', column_type, ' ', IFNULL(column_default, '-') "
        "ORDER BY table_name, ordinal_position) FROM information_schema.columns WHERE table_schema = '%1'), "
        "(SELECT GROUP_CONCAT(table_name, '.', index_name, '.', column_name ORDER BY table_name, index_name, seq_in_index) "
        "FROM information_schema.statistics WHERE table_schema = '%1'), "
        "(SELECT GROUP_CONCAT(routine_name, ' ', MD5(routine_definition) ORDER BY routine_name) "
        "FROM information_schema.routines WHERE routine_schema = '%1'), "
        "(SELECT GROUP_CONCAT(trigger_name, ' ', event_object_table, ' ', MD5(action_statement) ORDER BY trigger_name) "
        "FROM information_schema.triggers WHERE trigger_schema = '%1')))").arg(sSchema));
}

QStringList Tables(Session &session)
{
    QStringList vTables;
    for (const QStringList &vRow : session.Rows(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                                                               "table_schema = '%1' AND table_type = 'BASE TABLE' "
                                                               "ORDER BY table_name").arg(sTemplate)))
        vTables << vRow.first();
    return vTables;
}

// The template's tables, procedures and triggers made anew in the copy, with no rows.
void Build(Session &session, const QString &sCopy, const QStringList &vTables)
{
    session.Exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(sCopy));
    session.Exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci").arg(sCopy));
    session.Exec(QStringLiteral("USE `%1`").arg(sCopy));
    for (const QString &sTable : vTables)
        for (const QStringList &vRow : session.Rows(QStringLiteral("SHOW CREATE TABLE `%1`.`%2`").arg(sTemplate, sTable)))
            session.Exec(vRow.value(1));
    // The copy's procedures run as the test's own user.
    static const QRegularExpression definer(QStringLiteral("DEFINER=\\S+ "));
    for (const QStringList &vRoutine : session.Rows(QStringLiteral("SELECT routine_type, routine_name FROM "
                                                                   "information_schema.routines WHERE routine_schema = '%1'")
                                                        .arg(sTemplate)))
        for (const QStringList &vRow :
             session.Rows(QStringLiteral("SHOW CREATE %1 `%2`.`%3`").arg(vRoutine.value(0), sTemplate, vRoutine.value(1))))
            session.Exec(QString(vRow.value(2)).remove(definer));
    for (const QStringList &vTrigger : session.Rows(QStringLiteral("SELECT trigger_name FROM information_schema.triggers "
                                                                   "WHERE trigger_schema = '%1'").arg(sTemplate)))
        for (const QStringList &vRow :
             session.Rows(QStringLiteral("SHOW CREATE TRIGGER `%1`.`%2`").arg(sTemplate, vTrigger.value(0))))
            session.Exec(QString(vRow.value(2)).remove(definer));
}

QMap<QString, QString> Checksums(Session &session, const QString &sSchema, const QStringList &vTables)
{
    QStringList vNames;
    for (const QString &sTable : vTables)
        vNames << QStringLiteral("`%1`.`%2`").arg(sSchema, sTable);
    QMap<QString, QString> checksums;
    for (const QStringList &vRow : session.Rows(QStringLiteral("CHECKSUM TABLE ") + vNames.join(u',')))
        checksums.insert(vRow.value(0).section(u'.', 1), vRow.value(1));
    return checksums;
}

// The template's rows in every table of the copy whose rows differ; true
// when a table was filled again.
bool RefillOnce(Session &session, const QString &sCopy, const QStringList &vTables,
                const QMap<QString, QString> &wanted)
{
    const QMap<QString, QString> found = Checksums(session, sCopy, vTables);
    bool bRefilled = false;
    session.Exec(QStringLiteral("SET foreign_key_checks = 0"));
    for (const QString &sTable : vTables) {
        if (found.value(sTable) == wanted.value(sTable))
            continue;
        session.Exec(QStringLiteral("DELETE FROM `%1`.`%2`").arg(sCopy, sTable));
        session.Exec(QStringLiteral("INSERT INTO `%1`.`%2` SELECT * FROM `%3`.`%2`").arg(sCopy, sTable, sTemplate));
        bRefilled = true;
    }
    session.Exec(QStringLiteral("SET foreign_key_checks = 1"));
    return bRefilled;
}

// The copy's triggers fire while its rows are put back and write rows of
// their own (the development triggers record each write): a second pass
// puts those tables back too.
void Refill(Session &session, const QString &sCopy, const QStringList &vTables)
{
    const QMap<QString, QString> wanted = Checksums(session, sTemplate, vTables);
    if (RefillOnce(session, sCopy, vTables, wanted))
        RefillOnce(session, sCopy, vTables, wanted);
}

// The copy's counters back at the template's, which start above the ids the
// tests insert of their own: a copy kept between runs would otherwise count
// on from where its last run left off, into those ids.
void ResetCounters(Session &session, const QString &sCopy)
{
    for (const QStringList &vRow :
         session.Rows(QStringLiteral("SELECT t.table_name, t.auto_increment FROM information_schema.tables t JOIN "
                                     "information_schema.tables c ON c.table_schema = '%1' AND c.table_name = t.table_name "
                                     "WHERE t.table_schema = '%2' AND t.auto_increment IS NOT NULL AND "
                                     "NOT c.auto_increment <=> t.auto_increment")
                          .arg(sCopy, sTemplate)))
        session.Exec(QStringLiteral("ALTER TABLE `%1`.`%2` AUTO_INCREMENT = %3").arg(sCopy, vRow.value(0), vRow.value(1)));
}

// The tables of the demo history: calls, chats, messages, forms, rings
// nobody answered, logins and pauses. The platform dates their rows from the
// day it loaded them, with no date of a calendar of their own among them.
const QStringList vDemoHistoryTables = {
    QStringLiteral("tovi_core_contatos_ctrl"),
    QStringLiteral("tovi_core_contatos_hist"),
    QStringLiteral("tovi_core_contatos_chat_ctrl"),
    QStringLiteral("tovi_core_contatos_chat_hist"),
    QStringLiteral("tovi_core_contatos_chat_msg"),
    QStringLiteral("tovi_core_contatos_msg_ctrl"),
    QStringLiteral("tovi_core_contatos_msg_hist"),
    QStringLiteral("tovi_form_hist"),
    QStringLiteral("tovi_rept_pabx_serv_fila_universal_ringnoanswer_hist"),
    QStringLiteral("tovi_rept_work_colaborador_login_consolidado_hist"),
    QStringLiteral("tovi_rept_work_colaborador_pausa_consolidado_hist"),
};

// A copy made on a later day than the platform loaded the template (a
// platform started before midnight) has its demo history moved on by the
// days since, so that yesterday's calls are yesterday's by the clock; or
// moved on to nDaysAhead days after today. Zero dates (a login still open)
// stay as they are.
void MoveDemoHistoryToToday(Session &session, const QString &sCopy, int nDaysAhead)
{
    const int nDays = nDaysAhead + session.Value(QStringLiteral("SELECT DATEDIFF(CURDATE(), loaded) FROM "
                                                                "`%1`.tovi_kytagent_dev_load_day")
                                                     .arg(sCopy))
                                       .toInt();
    if (nDays == 0)
        return;
    for (const QString &sTable : vDemoHistoryTables) {
        QStringList vMoves;
        for (const QStringList &vColumn :
             session.Rows(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = '%1' "
                                         "AND table_name = '%2' AND data_type IN ('date', 'datetime', 'timestamp')")
                              .arg(sCopy, sTable)))
            vMoves << QStringLiteral("`%1` = IF(`%1` > '1000-01-01', `%1` + INTERVAL %2 DAY, `%1`)")
                          .arg(vColumn.value(0))
                          .arg(nDays);
        if (!vMoves.isEmpty())
            session.Exec(QStringLiteral("UPDATE `%1`.`%2` SET %3").arg(sCopy, sTable, vMoves.join(QStringLiteral(", "))));
    }
    session.Exec(QStringLiteral("UPDATE `%1`.tovi_kytagent_dev_load_day SET loaded = CURDATE() + INTERVAL %2 DAY")
                     .arg(sCopy)
                     .arg(nDaysAhead));
}

// Empty when the copy has the template's tables, procedures and rows (its demo history moved on to
// today); the first failure otherwise.
QString Refresh(Session &session, const QString &sCopy, int nDaysAhead = 0)
{
    const QStringList vTables = Tables(session);
    if (vTables.isEmpty() && session.sError.isEmpty())
        session.sError = QStringLiteral("the template database %1 has no tables (tools/dev-platform reload)").arg(sTemplate);
    if (Shape(session, sCopy) != Shape(session, sTemplate))
        Build(session, sCopy, vTables);
    Refill(session, sCopy, vTables);
    ResetCounters(session, sCopy);
    MoveDemoHistoryToToday(session, sCopy, nDaysAhead);
    return session.sError;
}

QString Lease(quint16 nPort, QString &sError)
{
    const TConfigInfo defaults;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), sLeaseConnection);
    db.setHostName(QStringLiteral("127.0.0.1"));
    db.setPort(nPort);
    db.setUserName(defaults.sDatabaseUser);
    db.setPassword(qEnvironmentVariable("KYT_DB_PASS", defaults.sDatabasePass));
    if (!db.open()) {
        sError = db.lastError().text();
        return {};
    }
    Session session(db);
    QString sCopy;
    for (int nSlot = 0; nSlot < nMaxCopies && sCopy.isEmpty(); ++nSlot)
        if (session.Value(QStringLiteral("SELECT GET_LOCK('kytcopy_%1', 0)").arg(nSlot)) == QLatin1String("1"))
            sCopy = QStringLiteral("kytcopy_%1").arg(nSlot);
    if (sCopy.isEmpty()) {
        sError = session.sError.isEmpty() ? QStringLiteral("every database copy is leased") : session.sError;
        return {};
    }
    session.Exec(QStringLiteral("SET SESSION group_concat_max_len = 16777216"));
    sError = Refresh(session, sCopy);
    if (sError.isEmpty())
        sLeasedCopy = sCopy;
    return sLeasedCopy;
}

} // namespace

bool DatabaseCopy::BringBack(QString &sError, int nDaysAhead)
{
    if (sLeasedCopy.isEmpty()) {
        sError = QStringLiteral("no copy is leased");
        return false;
    }
    Session session(QSqlDatabase::database(sLeaseConnection));
    sError = Refresh(session, sLeasedCopy, nDaysAhead);
    return sError.isEmpty();
}

QString DatabaseCopy::Leased(quint16 nPort, QString &sError)
{
    static QString sLeased = qEnvironmentVariable("KYT_DB_NAME");
    static QString sWhyNot;
    if (sLeased.isEmpty() && sWhyNot.isEmpty()) {
        sLeased = Lease(nPort, sWhyNot);
        if (!sLeased.isEmpty())
            qputenv("KYT_DB_NAME", sLeased.toUtf8());
    }
    sError = sWhyNot;
    return sLeased;
}
