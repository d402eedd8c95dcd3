// The offline-message In list of an agent with 10,000 received messages in
// the last weeks, against the development database (KYT_DB_PORT, default
// 53306), through the program's own list on an offscreen tab: a read of the
// newest 1,000 to its built second step (first step, read thread, second
// step), then a selection of a message, the stock count over the rows read;
// then, with the program's database connections through a link that delays
// each way by 5 ms, the selection of the newest message, which has three
// attachments, and the opening of its 20 MB one into the cache,
// while a 1 ms heartbeat on the user-interface thread measures its longest
// stall. Targets: no stall of 50 ms or more during the read, 100 ms during the
// selects and the opening; the stock counted in under 5 ms. The messages are
// removed at the end.

#include "BareConnection.h"
#include "BenchSession.h"
#include "BenchTiming.h"

#include "core/records/ConfigLists.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "core/db/StatementConnection.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "support/TcpForwarder.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int nFirstId = 9500001;
constexpr int nMessages = 10000;
const QString sAgent = QStringLiteral("95201");

QString Range()
{
    return QStringLiteral("%1 AND %2").arg(nFirstId).arg(nFirstId + nMessages - 1);
}

// The newest message's attachments: two small ones and, last, a 20 MB one.
constexpr int nFileId = 9500001;
constexpr int nLargeFileId = nFileId + 2;
constexpr int nLargeFileMB = 20;

void Remove(const QSqlDatabase &db)
{
    Exec(db, QStringLiteral("DELETE FROM tovi_core_contatos_msg_files WHERE id BETWEEN %1 AND %2").arg(nFileId).arg(nLargeFileId));
    Exec(db, QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE id BETWEEN ") + Range());
    Exec(db, QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl WHERE id BETWEEN ") + Range());
}

// One message every five minutes back from now, the newest read, as every third one is.
bool Populate(const QSqlDatabase &db)
{
    const QString sDigits = QStringLiteral("(SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 "
                                           "UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9)");
    const QString sNumbers =
        QStringLiteral("(SELECT a.d + 10 * b.d + 100 * c.d + 1000 * e.d AS n FROM %1 a, %1 b, %1 c, %1 e) nums")
            .arg(sDigits);
    Remove(db);
    return Exec(db, QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl (id, tovi_work_colaborador_conf_id, "
                                   "tovi_call_empresa_conf_id, tovi_pabx_serv_fila_universal_ctr_id, "
                                   "tovi_atend_mensageria_conf_id, canal, assunto, assunto_original, active) "
                                   "SELECT %1 + n, %2, 1, 2, 1, 1, TO_BASE64(CONCAT('Pedido ', n)), "
                                   "CONCAT('Pedido ', n), 'Y' FROM ")
                                    .arg(nFirstId)
                                    .arg(sAgent) +
                                sNumbers) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, "
                                   "tovi_work_colaborador_conf_id, tipo, nome, email, email_to, mensagem, is_read, "
                                   "datahora, data) SELECT %1 + n, %1 + n, %2, 1, CONCAT('Cliente ', n), "
                                   "CONCAT('cliente', n, '@cliente.example'), 'sac@demo.example', "
                                   "TO_BASE64('Bom dia, segue o pedido.'), IF(n % 3 = 0, 'Y', 'N'), "
                                   "NOW() - INTERVAL (%3 - n) * 5 MINUTE, DATE(NOW() - INTERVAL (%3 - n) * 5 MINUTE) "
                                   "FROM ")
                                    .arg(nFirstId)
                                    .arg(sAgent)
                                    .arg(nMessages - 1) +
                                sNumbers);
}

} // namespace

int main(int argc, char **argv)
{
    const BenchSession session(argc, argv);
    BareConnection bare;
    if (!bare.Open() || !Populate(bare.Database()))
        return 1;
    MyLoginConf.sAgenteCod = sAgent;
    MyLoginConf.nEmpresaCod = 1;
    MyLoginConf.sMensageriaCanalIn = QStringLiteral("1");
    MyLoginConf.bMensageriaAct = true;
    MyFilaMensageriaReceptivo.sFilaIn = QStringLiteral("2");

    bool bMet = true;
    const auto report = [&](const char *sName, double nMs, int nRows, double nLimit) {
        std::printf("%-34s %9.1f ms %6d rows%s\n", sName, nMs, nRows, nMs < nLimit ? "" : "  (over target)");
        bMet = bMet && nMs < nLimit;
    };

    ValidateOfflineMessage = new TValidateOfflineMessage();
    ValidateOfflineMessage->StartOfTheDay();
    QWidget page;
    page.resize(1024, 708);
    auto *tab = new OfflineMessageTab(page);
    SetCurrentOfflineMessageListView(tab);
    page.show();
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    const auto read = [&] {
        QElapsedTimer timer;
        timer.start();
        ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false, OFFLINEMESSAGE_READ_FIRSTSTEP);
        while (!info.bReadyToReadListIn && timer.elapsed() < 30000)
            Pump(1);
        info.bReadyToReadListIn = false;
        ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false, OFFLINEMESSAGE_READ_SECONDSTEP);
        const double nElapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        Pump(20);
        return nElapsed;
    };
    // The first read also pays what the running program has paid before (fonts, pictures).
    read();
    {
        Heartbeat heartbeat;
        // The rows come back unchanged: the second read only keeps what the first built.
        info.bArrayChangedIn = true;
        report("In read to its built list", read(), info.nTotalMessagesListIn, 1000);
        report("  longest stall during the read", heartbeat.LongestMs(), 0, 50);
    }
    {
        Heartbeat heartbeat;
        QElapsedTimer timer;
        timer.start();
        ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, info.nTotalMessagesListIn - 1, true);
        report("select the newest message", static_cast<double>(timer.nsecsElapsed()) / 1e6, 1, 100);
        Pump(20);
        report("  longest stall during the select", heartbeat.LongestMs(), 0, 100);
    }
    {
        MyLoginConf.nMensageriaEstoqueMin = 2000;
        QElapsedTimer timer;
        timer.start();
        const int nNeed = ValidateOfflineMessage->CalculateOfflineMessageStock();
        report("stock count over the rows read", static_cast<double>(timer.nsecsElapsed()) / 1e6, nNeed, 5);
        MyLoginConf.nMensageriaEstoqueMin = 0;
    }
    const QString sNewest = QString::number(nFirstId + nMessages - 1);
    const bool bStored =
        Exec(bare.Database(), QStringLiteral("INSERT INTO tovi_core_contatos_msg_files (id, tovi_core_contatos_msg_hist_id, "
                                             "descricao, mime, arquivo, active) VALUES "
                                             "(%1, %2, 'nota.txt', 'text/plain', 'Nota fiscal', 'Y'), "
                                             "(%1 + 1, %2, 'foto.png', 'image/png', REPEAT('p', 40000), 'Y'), "
                                             "(%3, %2, 'pedido.pdf', 'application/pdf', REPEAT('x', %4 * 1024 * 1024), 'Y')")
                                  .arg(nFileId)
                                  .arg(sNewest)
                                  .arg(nLargeFileId)
                                  .arg(nLargeFileMB));
    bMet = bMet && bStored;
    const int nDirectPort = MyConfigInfo.nDatabasePort;
    TcpForwarder link(static_cast<quint16>(nDirectPort), std::chrono::milliseconds(5));
    MyConfigInfo.nDatabasePort = link.Port();
    StatementConnection::CloseKept();
    // As in the running program, the connection is open before the agent clicks.
    ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, info.nTotalMessagesListIn - 2, true);
    Pump(300);
    {
        Heartbeat heartbeat;
        QElapsedTimer timer;
        timer.start();
        ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, info.nTotalMessagesListIn - 1, true);
        // Until the attachment list is in the preview, then while the customer's history arrives.
        while (info.MyOfflineMessageListAttachment.vAttachments.size() < 3 && timer.elapsed() < 5000)
            Pump(1);
        const int nAttachments = static_cast<int>(info.MyOfflineMessageListAttachment.vAttachments.size());
        report("select 3 attachments, 5 ms link", static_cast<double>(timer.nsecsElapsed()) / 1e6, nAttachments, 1000);
        Pump(300);
        report("  longest stall during the select", heartbeat.LongestMs(), 0, 100);
        // The figures count only if the program's statements really took the link.
        std::printf("%-34s %9d\n", "  connections through the link", link.Accepted());
        bMet = bMet && nAttachments == 3 && link.Accepted() > 0;
    }
    {
        QTemporaryDir home;
        MyAppInfo.sUserHomePath = home.path();
        bool bOpened = false;
        qint64 nCachedBytes = 0;
        DesktopOpener::SetOpener([&](const QUrl &url) {
            nCachedBytes = QFileInfo(url.toLocalFile()).size();
            return bOpened = true;
        });
        Heartbeat heartbeat;
        QElapsedTimer timer;
        timer.start();
        ValidateOfflineMessage->OpenMessageAttachment(sNewest, nLargeFileId, QStringLiteral("pedido.pdf"));
        // The download runs beside the window: the time until the desktop is asked to open it.
        while (!bOpened && timer.elapsed() < 30000)
            Pump(1);
        // The forwarder copies every byte on a Qt thread: the time is a bound, the stall is the target.
        report("open a 20 MB attachment, 5 ms link", static_cast<double>(timer.nsecsElapsed()) / 1e6, bOpened ? 1 : 0, 10000);
        Pump(20);
        report("  longest stall during the opening", heartbeat.LongestMs(), 0, 100);
        bMet = bMet && bOpened && nCachedBytes == qint64(nLargeFileMB) * 1024 * 1024;
        DesktopOpener::SetOpener({});
    }
    StatementConnection::CloseKept();
    MyConfigInfo.nDatabasePort = nDirectPort;
    SetCurrentOfflineMessageListView(nullptr);
    MyLoginConf.bMensageriaAct = false;
    delete std::exchange(ValidateOfflineMessage, nullptr);
    Remove(bare.Database());
    std::printf("target %s\n", bMet ? "met" : "NOT met");
    return bMet ? 0 : 2;
}
