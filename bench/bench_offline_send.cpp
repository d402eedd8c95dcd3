// Replies sent from a real view tab on an offscreen page to the development
// database (KYT_DB_PORT, default 53306), through the program's own Send: the
// checks, then the send thread storing the files one at a time and the
// message in one transaction. First a reply with one file of 5 MB, then one
// with ten. A 1 ms heartbeat on the user-interface thread measures its
// longest stall from the click until the tab closes; the process's peak
// resident memory, reset before each click, measures what a send holds at
// once (the file read, the database client's request carrying it, and the
// allocator's slack). Targets: no stall of 50 ms or more; the ten-file send
// holding less than one file more than the one-file send (ten files held
// together would be 45 MB more). The longest gap of the same heartbeat over
// 3 s with nothing to do is printed beside them, as the machine's own share.
// The rows are removed at the end.

#include "BareConnection.h"
#include "BenchSession.h"
#include "BenchTiming.h"

#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsIntegrations.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/compose/MessageViewTab.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "offline_messages/views/ViewHost.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>

namespace {

constexpr int nMessageId = 9600001;
constexpr int nManyFiles = 10;
constexpr qint64 nFileBytes = 5 * 1024 * 1024;
const QString sAgent = QStringLiteral("95301");

void Remove(const QSqlDatabase &db)
{
    Exec(db, QStringLiteral("DELETE FROM tovi_core_contatos_msg_files WHERE upload_uid LIKE '%1%'").arg(sAgent));
    Exec(db, QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl_steps WHERE tovi_core_contatos_msg_hist_id = '%1'")
                 .arg(nMessageId));
    Exec(db, QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE tovi_core_contatos_ctrl_msg_id = %1").arg(nMessageId));
    Exec(db, QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl WHERE id = %1").arg(nMessageId));
}

bool Populate(const QSqlDatabase &db)
{
    Remove(db);
    return Exec(db, QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl (id, tovi_work_colaborador_conf_id, "
                                   "tovi_call_empresa_conf_id, tovi_pabx_serv_fila_universal_ctr_id, "
                                   "tovi_atend_mensageria_conf_id, canal, assunto, assunto_original, active) VALUES "
                                   "(%1, %2, 1, 2, 1, 1, TO_BASE64('Pedido'), 'Pedido', 'Y')")
                        .arg(nMessageId)
                        .arg(sAgent)) &&
           Exec(db, QStringLiteral("INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, "
                                   "tovi_work_colaborador_conf_id, tipo, nome, email, email_to, mensagem, is_read, datahora, "
                                   "data) VALUES (%1, %1, %2, 1, 'Cliente', 'cliente@cliente.example', 'sac@demo.example', "
                                   "TO_BASE64('Segue o pedido.'), 'Y', NOW(), CURDATE())")
                        .arg(nMessageId)
                        .arg(sAgent));
}

// The module's configuration lists as the login leaves them for one queue and account.
void Configure()
{
    MyLoginConf.sAgenteCod = sAgent;
    MyLoginConf.nEmpresaCod = 1;
    MyLoginConf.bMensageriaAct = true;
    MyFilaMensageriaReceptivo.nTotalFila = 1;
    MyFilaMensageriaReceptivo.vFila = {{QStringLiteral("2")}, {QStringLiteral("Fila SAC")}};
    MyMensageriaConf.nTotalMensageria = 1;
    MyMensageriaConf.vMensageria = {{QStringLiteral("1"), QStringLiteral("Leitor"), QStringLiteral("sac@demo.example"),
                                     QStringLiteral("3"), QStringLiteral("SAC Demo"), QStringLiteral("sac@demo.example"),
                                     QStringLiteral("1")}};
    MyClassificacaoConf.nTotalClassificacao = 1;
    MyClassificacaoConf.vClassificacao = {{QStringLiteral("2")},  {QStringLiteral("11")}, {QStringLiteral("Dúvida")},
                                          {QStringLiteral("12")}, {QStringLiteral("Orçamento")}, {QString()},
                                          {QString()},            {QStringLiteral("Y")}};
}

// The message replied to, as the In list holds it once read.
void ListMessage()
{
    TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    QStringList &vRow = info.vMessagesListIn[0];
    vRow[MessageRow::ctrl_cod] = vRow[MessageRow::hist_cod] = QString::number(nMessageId);
    vRow[MessageRow::email] = QStringLiteral("cliente@cliente.example");
    vRow[MessageRow::assunto] = TUtil::EncodeBase64(QStringLiteral("Pedido"));
    vRow[MessageRow::mensagem] = TUtil::EncodeBase64(QStringLiteral("Segue o pedido."));
    vRow[MessageRow::fila_cod] = QStringLiteral("2");
    vRow[MessageRow::mensageria_cod] = QStringLiteral("1");
    info.MyOfflineMessageInDBInfo[0].bUsedByDB = true;
    info.nTotalMessagesListIn = 1;
    info.tSelectedMessageList = OFFLINEMESSAGE_LIST_IN;
    info.nSelectedMessageInPos = 0;
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when it cannot be read.
qint64 StatusKb(const char *sField)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(sField) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Sets the peak resident memory back to the present one.
bool ResetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

QString QueryValue(const QSqlDatabase &db, const QString &sSQL)
{
    QSqlQuery query(db);
    return query.exec(sSQL) && query.next() ? query.value(0).toString() : QString();
}

struct TSendFigures {
    double nSendMs = 0;
    double nStallMs = 0;
    double nPeakGrowthMB = -1;
    bool bClosed = false;
};

// Opens a reply to the listed message, attaches nFiles files of random bytes
// and sends it; the figures run from the click until the tab closes.
TSendFigures SendReply(OfflineMessageTab &tab, const QTemporaryDir &dir, int nFiles)
{
    TSendFigures figures;
    if (!ValidateOfflineMessage->ReplyOrForwardSelected(OFFLINEMESSAGE_ACTION_REPLY, false) || !tab.ShownViewTab())
        return figures;
    MessageViewTab &view = *tab.ShownViewTab();
    view.findChild<QComboBox *>(QStringLiteral("cboOfflineMessageViewClassificationValue"))->setCurrentIndex(0);
    view.findChild<QComboBox *>(QStringLiteral("cboOfflineMessageViewSubClassificationValue"))->setCurrentIndex(0);
    for (int n = 0; n < nFiles; ++n) {
        QFile file(dir.filePath(QStringLiteral("anexo %1 de %2.bin").arg(n + 1).arg(nFiles)));
        QByteArray content(nFileBytes, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != nFileBytes)
            return figures;
        file.close();
        view.AttachFile(file.fileName());
    }
    if (view.Files().Count() != nFiles)
        return figures;
    Pump(200);

    const auto slotUsed = [] { return MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic[0].bUsed; };
    const bool bPeakReset = ResetPeak();
    const qint64 nBeforeKb = StatusKb("VmRSS");
    Heartbeat heartbeat;
    QElapsedTimer timer;
    timer.start();
    view.imgOfflineMessageViewSendClick();
    while (slotUsed() && timer.elapsed() < 60000)
        Pump(1);
    figures.nSendMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    Pump(20);
    figures.nStallMs = heartbeat.LongestMs();
    figures.bClosed = !slotUsed();
    if (bPeakReset)
        figures.nPeakGrowthMB = static_cast<double>(StatusKb("VmHWM") - nBeforeKb) / 1024.0;
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    const BenchSession session(argc, argv);
    BareConnection bare;
    if (!bare.Open() || !Populate(bare.Database()))
        return 1;
    Configure();
    ValidateOfflineMessage = new TValidateOfflineMessage();
    ValidateOfflineMessage->StartOfTheDay();
    QWidget page;
    page.resize(1024, 708);
    auto *tab = new OfflineMessageTab(page);
    SetCurrentOfflineMessageViewHost(tab);
    ListMessage();
    page.show();

    QTemporaryDir dir;
    // The machine's own share: the same heartbeat with nothing to do. On a
    // loaded machine it shows gaps no send caused.
    double nIdleMs = 0;
    {
        const Heartbeat idle;
        Pump(3000);
        nIdleMs = idle.LongestMs();
    }
    const TSendFigures one = SendReply(*tab, dir, 1);
    const TSendFigures ten = SendReply(*tab, dir, nManyFiles);
    const double nFileMB = static_cast<double>(nFileBytes) / (1024.0 * 1024.0);
    const QString sStoredBytes = QueryValue(
        bare.Database(), QStringLiteral("SELECT COALESCE(SUM(LENGTH(f.arquivo)), 0) FROM tovi_core_contatos_msg_files f JOIN "
                                        "tovi_core_contatos_msg_hist h ON h.id = f.tovi_core_contatos_msg_hist_id WHERE "
                                        "h.tovi_core_contatos_ctrl_msg_id = %1 AND h.tipo = 2")
                             .arg(nMessageId));
    const bool bStored = one.bClosed && ten.bClosed && sStoredBytes.toLongLong() == (1 + nManyFiles) * nFileBytes;
    const bool bPeakRead = one.nPeakGrowthMB >= 0 && ten.nPeakGrowthMB >= 0;
    const bool bHeldOnce = bPeakRead && ten.nPeakGrowthMB < one.nPeakGrowthMB + nFileMB;

    std::printf("%-40s %9.1f ms\n", "longest gap with nothing running, 3 s", nIdleMs);
    for (const auto &[sName, figures] : {std::pair{"send 1 x 5 MB until the tab closes", one},
                                         std::pair{"send 10 x 5 MB until the tab closes", ten}}) {
        std::printf("%-40s %9.1f ms%s\n", sName, figures.nSendMs, figures.bClosed ? "" : "  (the tab stayed)");
        std::printf("%-40s %9.1f ms%s\n", "  longest stall of the window's thread", figures.nStallMs,
                    figures.nStallMs < 50 ? "" : "  (over target)");
        std::printf("%-40s %9.1f MB\n", "  peak memory growth", figures.nPeakGrowthMB);
    }
    std::printf("%-40s %9s%s\n", "all files stored", bStored ? "yes" : "no", "");
    std::printf("%-40s %9s%s\n", "one file held at a time", bHeldOnce ? "yes" : "no",
                bPeakRead ? "" : "  (the peak could not be reset)");
    const bool bMet = bStored && bHeldOnce && one.nStallMs < 50 && ten.nStallMs < 50;

    SetCurrentOfflineMessageViewHost(nullptr);
    MyLoginConf.bMensageriaAct = false;
    delete std::exchange(ValidateOfflineMessage, nullptr);
    Remove(bare.Database());
    std::printf("target %s\n", bMet ? "met" : "NOT met");
    return bMet ? 0 : 2;
}
