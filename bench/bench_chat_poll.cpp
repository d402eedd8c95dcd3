// Ten chats in conversation on the chat tab of an offscreen main window,
// against the development database (KYT_DB_PORT, default 53306), with 100,000
// older messages of other chats in the table: 1,000 customer messages written
// in bursts of 100 (ten per chat), as the chat platform writes them, are read
// by the program's own poll (every 200 ms) and drawn. Reported: the poll
// statement's time for the ten chats, the time from a burst written to its
// last message drawn (median and longest) and the longest stall of the
// user-interface thread (1 ms heartbeat). Targets: poll under 20 ms, a burst
// drawn within 1 s, no stall of 50 ms or more. The rows are removed at the end.

#include "BareConnection.h"
#include "BenchSession.h"
#include "BenchTiming.h"

#include "chat/incoming/ChatPollStatement.h"
#include "chat/positions/ValidateChat.h"
#include "chat/view/tab/ChatPositionView.h"
#include "core/records/ConfigLists.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "platform/db/DatabaseConnection.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTextBrowser>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Room n (0 to 9) uses nFirstChat + n as both its control id and its history id, so the chats take
// 79500001 to 79500010 and the older ones 79600001 to 79600100. Remove clears the whole span
// between those ends, so nothing else in the database may use ids inside it.
constexpr qint64 nFirstChat = 79500001;
constexpr qint64 nFirstOlderChat = 79600001;
constexpr int nPositions = 10;
constexpr int nBursts = 10;
// Goes into the control rows in Populate and into the chat settings in SetUpAgent; the two have to
// agree.
constexpr int nEngine = 1;
const QString sAgent = QStringLiteral("79501");

// Runs before populating, so that leftovers of a broken-off run cannot clash with the fixed ids,
// and again at the end. Messages are inserted without an id of their own choosing, so they are
// found by the history id they hang on; the other two tables are cleared by id.
void Remove(const QSqlDatabase &db)
{
    for (const char *sTable : {"tovi_core_contatos_chat_msg", "tovi_core_contatos_chat_hist", "tovi_core_contatos_chat_ctrl"})
        Exec(db, QStringLiteral("DELETE FROM %1 WHERE %2 BETWEEN %3 AND %4")
                     .arg(QString::fromLatin1(sTable),
                          QString::fromLatin1(sTable).endsWith(QLatin1String("_msg"))
                              ? QStringLiteral("tovi_core_contatos_chat_hist_id")
                              : QStringLiteral("id"))
                     .arg(nFirstChat)
                     .arg(nFirstOlderChat + 99));
}

// Gives a quoted SQL literal. Base64 contains neither quotes nor percent signs, so the result
// needs no escaping and cannot disturb a later arg() on the same text. "Olá" becomes 'T2zDoQ=='.
QString B64(const QString &sText)
{
    return QStringLiteral("'") + QString::fromLatin1(sText.toUtf8().toBase64()) + QStringLiteral("'");
}

// The ten chats of the agent's rooms, each with the customer's first message, and a hundred
// older chats of 1,000 messages each.
bool Populate(const QSqlDatabase &db)
{
    Remove(db);
    // Ten rows, 0 to 9. Joined with itself five times below, one copy per decimal place, it yields
    // each n from 0 to 99,999 once without a helper table.
    const QString sDigits = QStringLiteral("(SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 "
                                           "UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9)");
    const QString sNumbers =
        QStringLiteral("(SELECT a.d + 10 * b.d + 100 * c.d + 1000 * e.d + 10000 * f.d AS n FROM %1 a, %1 b, %1 c, "
                       "%1 e, %1 f) nums")
            .arg(sDigits);
    // Control and history row share one id, and the room is n + 1, because rooms count from 1
    // while the loop counts from 0. SetUpAgent repeats these same values in memory.
    for (int n = 0; n < nPositions; ++n) {
        const qint64 nId = nFirstChat + n;
        if (!Exec(db, QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, canal, tovi_chat_motor_conf_id, nome) "
                                     "VALUES (%1, 101, %2, %3)")
                          .arg(nId)
                          .arg(nEngine)
                          .arg(B64(QStringLiteral("Cliente %1").arg(n)))) ||
            !Exec(db, QStringLiteral("INSERT INTO tovi_core_contatos_chat_hist (id, tovi_core_contatos_chat_ctrl_id, "
                                     "tovi_work_colaborador_conf_id, is_sala_id, tovi_pabx_serv_fila_universal_ctr_id, "
                                     "is_queue_connect_act) VALUES (%1, %1, %2, %3, 310, 1)")
                          .arg(nId)
                          .arg(sAgent)
                          .arg(n + 1)))
            return false;
    }
    // n DIV 1000 spreads the rows over a hundred history ids: n = 0 to 999 go to 79600001, n =
    // 99,999 to 79600100. Only messages are written for these, with no control or history rows.
    // The greeting of the ten live chats is inserted last, by selecting their history rows, so
    // those must exist first.
    return Exec(db, QStringLiteral("INSERT INTO tovi_core_contatos_chat_msg (datahora, tipo, mime_type, mensagem, "
                                   "tovi_core_contatos_chat_hist_id) SELECT NOW() - INTERVAL 1 DAY, 1, 'text/plain', "
                                   "TO_BASE64(CONCAT('Mensagem antiga ', n)), %1 + n DIV 1000 FROM ")
                        .arg(nFirstOlderChat) +
                        sNumbers) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_core_contatos_chat_msg (datahora, tipo, mime_type, mensagem, "
                                   "tovi_core_contatos_chat_hist_id) SELECT NOW(), 1, 'text/plain', %1, id FROM "
                                   "tovi_core_contatos_chat_hist WHERE id BETWEEN %2 AND %3")
                        .arg(B64(QStringLiteral("Olá")))
                        .arg(nFirstChat)
                        .arg(nFirstChat + nPositions - 1));
}

// A burst: ten messages for each chat, the last of each marked with the burst.
bool WriteBurst(const QSqlDatabase &db, int nBurst)
{
    // The message number is the outer loop, so the chats alternate row by row and the ten marked
    // messages (k = 9) end the list. One INSERT carries all 100 rows, so a burst arrives as a
    // single write.
    QStringList vValues;
    for (int k = 0; k < 10; ++k)
        for (int n = 0; n < nPositions; ++n)
            vValues << QStringLiteral("(NOW(), 1, 'text/plain', %1, %2)")
                           .arg(B64(k == 9 ? QStringLiteral("fim da rajada %1").arg(nBurst)
                                           : QStringLiteral("Mensagem %1 da rajada %2, com um texto de tamanho comum "
                                                            "e um endereço https://example.com/p/%1")
                                                 .arg(k)
                                                 .arg(nBurst)))
                           .arg(nFirstChat + n);
    return Exec(db, QStringLiteral("INSERT INTO tovi_core_contatos_chat_msg (datahora, tipo, mime_type, mensagem, "
                                   "tovi_core_contatos_chat_hist_id) VALUES ") +
                        vValues.join(QStringLiteral(", ")));
}

// True only once all ten conversations contain the burst's closing mark; a view that does not
// exist counts as not drawn. Each burst has its own number in the mark, so text left from the
// bursts before cannot satisfy the check.
bool Drawn(int nBurst)
{
    const QString sMark = QStringLiteral("fim da rajada %1").arg(nBurst);
    for (int n = 0; n < nPositions; ++n) {
        ChatPositionView *view = ValidateChat->PositionView(n);
        if (!view || !view->rtfChatViewConversationText->toPlainText().contains(sMark))
            return false;
    }
    return true;
}

// Fills in memory what a login would have left there, matching the rows of Populate: engine, queue
// 310, channel 101, and for room n + 1 the ids nFirstChat + n. A change to either side has to be
// made on the other too.
void SetUpAgent()
{
    MyLoginConf.sAgenteCod = sAgent;
    MyLoginConf.bChatAct = true;
    MyLoginConf.nChatSalasQde = nPositions;
    // Indexed by field first and row second: 103 fields, each with one empty row, of which only
    // the ones set below differ from empty.
    MyChatsConf.vChats = TBidimensionalStringArray(103, QStringList{QString()});
    MyChatsConf.vChats[0][0] = QString::number(nEngine);
    MyChatsConf.vChats[98][0] = QStringLiteral("5");
    MyChatsConf.nTotalChats = 1;
    MyFilaConf.vFilaConf = TBidimensionalStringArray(30, QStringList{QString()});
    MyFilaConf.vFilaConf[0][0] = QStringLiteral("310");
    MyFilaConf.vFilaConf[1][0] = QStringLiteral("Fila Chat");
    MyFilaConf.nTotalFila = 1;
    for (int n = 0; n < nPositions; ++n) {
        TChatControl &chat = MyAppControl.MyChatInfo.MyChatControl[static_cast<std::size_t>(n)];
        chat.tChatState = CHAT_STATE_RINGING;
        chat.nCtrlID = nFirstChat + n;
        chat.nHistID = nFirstChat + n;
        chat.nRoom = n + 1;
        chat.tChannelType = 101;
    }
}

// The poll statement for the ten chats from each one's bound, timed on a connection of its own.
double PollMs(DatabaseConnection &conDB, const std::vector<qint64> &vBounds, int &nRows)
{
    std::vector<TChatPollTarget> vTargets;
    for (int n = 0; n < nPositions; ++n)
        vTargets.push_back({n, nFirstChat + n, vBounds[static_cast<std::size_t>(n)]});
    QElapsedTimer timer;
    timer.start();
    std::vector<TChatIncomingRow> vRows;
    QString sFailure;
    if (!THelperSQL::GetChatMessages(conDB, THelperSQL::SetSQLGetChatMessage(sAgent, vTargets), vRows, sFailure))
        std::printf("the poll failed: %s\n", qPrintable(sFailure));
    nRows = static_cast<int>(vRows.size());
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Highest message id of each chat, in room order, or 0 for a chat without messages. Taken from the
// table just before a burst, so PollMs finds exactly that burst as new, however far the program's
// own poll has moved on meanwhile.
std::vector<qint64> CurrentBounds(const QSqlDatabase &db)
{
    std::vector<qint64> vBounds;
    for (int n = 0; n < nPositions; ++n) {
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_core_contatos_chat_msg WHERE "
                                  "tovi_core_contatos_chat_hist_id = %1")
                       .arg(nFirstChat + n));
        vBounds.push_back(query.next() ? query.value(0).toLongLong() : 0);
    }
    return vBounds;
}

} // namespace

int main(int argc, char **argv)
{
    const BenchSession session(argc, argv);
    BareConnection bare;
    if (!bare.Open() || !Populate(bare.Database()))
        return 1;
    SetUpAgent();
    auto window = std::make_unique<TfrmPrincipal>();
    frmPrincipal = window.get();
    window->resize(1024, 708);
    window->show();
    ValidateChat = new TValidateChat();
    for (int n = 0; n < nPositions; ++n)
        ValidateChat->BuildTab_ChatViewDynamic(n);

    bool bMet = true;
    // The comparison is strict, so a value equal to its limit is over target. One miss keeps bMet
    // false for the rest of the run.
    const auto report = [&](const char *sName, double nMs, double nLimit) {
        std::printf("%-40s %9.1f ms%s\n", sName, nMs, nMs < nLimit ? "" : "  (over target)");
        bMet = bMet && nMs < nLimit;
    };

    DatabaseConnection conDB;
    std::vector<double> vPollMs;
    std::vector<double> vLatencyMs;
    double nLongestStall = 0;
    ValidateChat->StartGetChatMessageThread(200);
    // Five poll intervals, time for the greetings to be read and drawn before the first burst is
    // measured.
    Pump(1000);
    for (int nBurst = 0; nBurst < nBursts; ++nBurst) {
        const std::vector<qint64> vBounds = CurrentBounds(bare.Database());
        Heartbeat heartbeat;
        QElapsedTimer timer;
        // The write itself is part of the latency, and so is the wait for the next poll, up to 200
        // ms.
        timer.start();
        if (!WriteBurst(bare.Database(), nBurst))
            return 1;
        // Pumping lets the window receive and draw between checks. A burst still missing after 10
        // s ends the wait with a latency far over the 1,000 ms limit, so the run reports a miss
        // and does not hang.
        while (!Drawn(nBurst) && timer.elapsed() < 10000)
            Pump(5);
        vLatencyMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        // Read before PollMs, which blocks this same thread and would otherwise be counted as a
        // stall of the program.
        nLongestStall = std::max(nLongestStall, heartbeat.LongestMs());
        int nRows = 0;
        vPollMs.push_back(PollMs(conDB, vBounds, nRows));
        // Ten chats with ten messages each. A different count is printed, as its time would not be
        // comparable, but it does not change the verdict.
        if (nRows != 100)
            std::printf("burst %d: the poll read %d rows, not 100\n", nBurst, nRows);
    }
    ValidateChat->StopGetChatMessageThread();
    std::sort(vPollMs.begin(), vPollMs.end());
    std::sort(vLatencyMs.begin(), vLatencyMs.end());
    // With ten bursts the index is 5, the upper of the two middle values.
    report("poll of ten chats, 100 new rows (median)", vPollMs[vPollMs.size() / 2], 20);
    report("poll of ten chats, 100 new rows (longest)", vPollMs.back(), 20);
    report("burst written to drawn (median)", vLatencyMs[vLatencyMs.size() / 2], 1000);
    report("burst written to drawn (longest)", vLatencyMs.back(), 1000);
    report("longest stall of the user interface", nLongestStall, 50);

    // The polling has been stopped above, before its owner goes. exchange clears the global before
    // the destructor runs, and frmPrincipal is likewise cleared before the window is destroyed, so
    // neither pointer is left dangling.
    delete std::exchange(ValidateChat, nullptr);
    frmPrincipal = nullptr;
    window.reset();
    Remove(bare.Database());
    std::printf("target %s\n", bMet ? "met" : "NOT met");
    // 0 for target met, 2 for missed; 1 is kept for a failed setup or write.
    return bMet ? 0 : 2;
}
