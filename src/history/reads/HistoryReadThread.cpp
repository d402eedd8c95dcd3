/*
 * Reads one history list on a thread and hands its rows to the user-interface thread. The
 * constructor numbers the read, CopyRows turns the query result into rows of text in the order
 * Columns gives, and SetReady delivers them. Delivery passes two gates, the login that started the
 * read and the newest read of the same list, before the record is written and its flag raised.
 * Agent names are filled in at that last step, so until then the rows hold codes or blanks in
 * their place.
 */
#include "history/reads/HistoryReadThread.h"

#include "history/reads/CallHistoryCalls.h"

#include "config/statements/StatementLog.h"
#include "config/statements/StatementTargets.h"
#include "core/records/ConfigLists.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "core/util/sql/LatestRead.h"
#include "core/util/Util.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <array>

namespace {

// Indexed by THistoryList, so the order must follow the enum. The thread's name and the dump's
// member name are both made from these texts.
const char *const sListNames[] = {"RNAHistory", "NPSHistory", "LoginHistory", "PauseHistorySummary", "PauseHistorySystemic",
                                  "PauseHistoryManual", "CallHistory"};

std::size_t Index(THistoryList tList)
{
    return static_cast<std::size_t>(tList);
}

// One counter per list, kept for the life of the program: a new search of one list supersedes
// earlier reads of that list and leaves the others alone.
LatestRead &Reads(THistoryList tList)
{
    static std::array<LatestRead, std::size(sListNames)> reads;
    return reads[Index(tList)];
}

// The agent's name beside the code in the users list, " - " when it is not there.
QString AgentName(const QString &sCode)
{
    // The users list is held by column: vUsers[1] has the codes and vUsers[2] the names, matched
    // by position. Fewer than three columns counts as not found.
    const QList<QStringList> &vUsers = MyUsersConf.vUsers;
    const qsizetype nRow = vUsers.size() > 2 ? vUsers[1].indexOf(sCode.trimmed()) : -1;
    return nRow >= 0 && !sCode.trimmed().isEmpty() ? TUtil::UnescapeSQLText(vUsers[2].value(nRow).trimmed())
                                                   : QStringLiteral(" - ");
}

// A form's id with ten digits and leading zeros; anything not an id as it came.
QString TenDigits(const QString &sId)
{
    // An id of 42 becomes 0000000042; one longer than ten digits keeps them all.
    bool bInteger = false;
    const qint64 nId = sId.trimmed().toLongLong(&bInteger);
    return bInteger ? QStringLiteral("%1").arg(nId, 10, 10, QLatin1Char('0')) : sId;
}

// The agents' names the rows show, looked up in the users list, which the
// user-interface thread alone reads.
void LookUpNames(THistoryList tList, QList<QStringList> &vRows)
{
    // Login fills the blank second column from the code in the first, and RNA replaces the code in
    // column 5 by the name. An NPS row has 4 columns, 40 of questions and answers and 8 more, so
    // the agent's code is at 51 and the name lands at 52. The pause lists show no agent's name and
    // leave at the first row.
    for (QStringList &vRow : vRows) {
        switch (tList) {
        case THistoryList::Login: vRow[1] = AgentName(vRow[0]); break;
        case THistoryList::RNA: vRow[5] = AgentName(vRow[5]); break;
        case THistoryList::NPS: vRow.append(AgentName(vRow[51])); break;
        case THistoryList::Call:
            if (const TServiceListStatement &call = CurrentServiceListStatementHooks().Call; call)
                vRow = call.Row(vRow);
            break;
        default: return;
        }
    }
}

} // namespace

// Begin runs here, so the order in which the threads are constructed decides which read of a list
// is the newest, not the order in which they finish.
THistoryReadThread::THistoryReadThread(THistoryList tReadList)
    : TRunQuerySQLReadThread(QStringLiteral("TRunQuerySQL_") + QString::fromLatin1(sListNames[Index(tReadList)]) +
                             QStringLiteral("_Thread")),
      tList(tReadList), nRead(Reads(tReadList).Begin())
{
    EmptyOnFailure();
}

TCallHistoryGeneric &THistoryReadThread::Record(THistoryList tList)
{
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    switch (tList) {
    case THistoryList::RNA: return history.MyRNAHistory;
    case THistoryList::NPS: return history.MyNPSHistory;
    case THistoryList::Login: return history.MyLoginHistory;
    case THistoryList::PauseSummary: return history.MyPauseHistorySummary;
    case THistoryList::PauseSystemic: return history.MyPauseHistorySystemic;
    case THistoryList::Call: return MyCallHistoryCalls();
    case THistoryList::PauseManual: break;
    }
    // The manual pauses leave the switch by break and arrive here, which gives the function a
    // return on every path.
    return history.MyPauseHistoryManual;
}

TReadFlags &THistoryReadThread::Flags(THistoryList tList)
{
    if (tList == THistoryList::Call)
        return MyAppControl.MyHistoryInfo.MyCallHistory;
    // Outside the call history the record carries its own flags, so rows and flag are one object.
    return Record(tList);
}

// Positions matter to LookUpNames and CopyRows: moving a column here means changing the indexes
// used there.
QStringList THistoryReadThread::Columns(THistoryList tList)
{
    switch (tList) {
    case THistoryList::RNA:
        return {QStringLiteral("Codigo"),   QStringLiteral("Data"),   QStringLiteral("Telefone"),
                QStringLiteral("Rejeicao"), QStringLiteral("Status"), QStringLiteral("AtendidaPor")};
    case THistoryList::NPS: {
        QStringList vColumns{QStringLiteral("Codigo"), QStringLiteral("datahora"), QStringLiteral("data"),
                             QStringLiteral("hora")};
        for (int n = 1; n <= 20; ++n) {
            const QString sNumber = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            vColumns << QStringLiteral("perg") + sNumber << QStringLiteral("resp") + sNumber;
        }
        return vColumns << QStringLiteral("Tipo") << QStringLiteral("TipoCod") << QStringLiteral("TipoDesc")
                        << QStringLiteral("tovi_form_steps_id") << QStringLiteral("FormCod")
                        << QStringLiteral("FormDesc") << QStringLiteral("FormURL") << QStringLiteral("AgenteCod");
    }
    case THistoryList::Login:
        return {QStringLiteral("Codigo"),
                QStringLiteral("Descricao"),
                QStringLiteral("login_data"),
                QStringLiteral("login_hora"),
                QStringLiteral("logout_data"),
                QStringLiteral("logout_hora"),
                QStringLiteral("duracao_registrada"),
                QStringLiteral("duracao_estimada"),
                QStringLiteral("intervalo_entre_primeiro_e_ultimo_login"),
                QStringLiteral("duracao_confirmada")};
    case THistoryList::Call: {
        // Without a call statement there are no columns, and CopyRows would make empty rows.
        const TServiceListStatement &call = CurrentServiceListStatementHooks().Call;
        return call ? call.Columns() : QStringList{};
    }
    case THistoryList::PauseSummary:
        return {QStringLiteral("agente_id"), QStringLiteral("pausa_descricao"), QStringLiteral("duracao"),
                QStringLiteral("nr_17")};
    case THistoryList::PauseSystemic:
    case THistoryList::PauseManual: break;
    }
    // Both pause lists share these seven columns, as one routine builds their two statements.
    return {QStringLiteral("Codigo"),      QStringLiteral("Descricao"), QStringLiteral("inicio"),
            QStringLiteral("fim"),         QStringLiteral("tipo"),      QStringLiteral("nr_17"),
            QStringLiteral("duracao_registrada")};
}

void THistoryReadThread::ResetTarget()
{
    vRows.clear();
}

void THistoryReadThread::CopyRows(QSqlQuery &rows, int nRows)
{
    // Each value is found by its column's name, so the statement may select in another order as
    // long as the aliases match.
    const QStringList vColumns = Columns(tList);
    vRows.reserve(nRows);
    while (rows.next()) {
        QStringList vRow;
        for (const QString &sColumn : vColumns) {
            // The agent's name is looked up when the rows are handed over.
            const bool bLookedUp = tList == THistoryList::Login && vRow.size() == 1;
            // Login's second column, Descricao, is not in its statement. The blank keeps the later
            // columns in their positions.
            vRow.append(bLookedUp ? QString() : DatabaseText(rows.value(ResultColumn(rows, sColumn))));
        }
        if (tList == THistoryList::NPS)
            vRow[0] = TenDigits(vRow[0]);
        vRows.append(vRow);
    }
}

QString THistoryReadThread::DumpTarget() const
{
    // A cell of the login list reads MyAppControl.MyHistoryInfo.MyLoginHistory.vCalls[0,
    // 2]login_data:: and then its value. The thread's own rows are dumped, so the names looked up
    // at delivery do not appear.
    const QString sMember = QStringLiteral("MyAppControl.MyHistoryInfo.My") + QString::fromLatin1(sListNames[Index(tList)]) +
                            (tList == THistoryList::NPS ? QStringLiteral(".vFields[") : QStringLiteral(".vCalls["));
    const QStringList vColumns = Columns(tList);
    QString sDump = QString::fromLatin1(sDumpLineBreak);
    for (qsizetype r = 0; r < vRows.size(); ++r)
        for (qsizetype c = 0; c < vColumns.size(); ++c)
            sDump += sMember + QString::number(r) + QStringLiteral(", ") +
                     QString::number(c) + QLatin1Char(']') + vColumns[c] + QStringLiteral("::") + vRows[r][c] +
                     QString::fromLatin1(sDumpLineBreak);
    return sDump;
}

void THistoryReadThread::SetReady()
{
    // A read of the last session has no rows for this one.
    LoginGeneration::Deliver(nLogin, [tList = tList, nRead = nRead, vRows = vRows]() mutable {
        // The lambdas work on copies of the list, the read number and the rows, and never touch
        // the thread object. The total is taken before the rows are moved away, and the flag is
        // raised last, so whoever sees it finds the record filled.
        Reads(tList).Deliver(nRead, [&] {
            TCallHistoryGeneric &record = Record(tList);
            LookUpNames(tList, vRows);
            record.nTotal = static_cast<int>(vRows.size());
            record.vCalls = std::move(vRows);
            Flags(tList).bReadyToRead = true;
        });
    });
}
