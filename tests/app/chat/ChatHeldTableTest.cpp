// A chat whose message table another session holds for writing: what the
// customer wrote under the hold and what the agent sent meanwhile are shown
// and stored once each, in order with what came after the release.

#include "ChatFixture.h"
#include "SlowRunFactor.h"

#include "platform/db/DatabaseConnection.h"
#include "platform/db/DatabaseQuery.h"
#include "support/ProcessSignal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace {

// This thread both takes the lock and releases it, so until UNLOCK TABLES nothing it runs on the
// fixture's own connection may touch the message table.
TEST_F(ChatTest, MessagesOfBothSidesWhileTheMessageTableIsHeldAreShownAndStoredOnceInOrder)
{
    QTemporaryDir gates;
    ASSERT_TRUE(gates.isValid());
    // Only the path is passed on here; the file is created further down, once the table is locked
    // and the second message is in.
    const QString sGate = QDir(gates.path()).filePath(QStringLiteral("held"));
    program.SetEnvironment(QStringLiteral("KYT_CHAT_GATE"), sGate);
    Start(QStringLiteral("held-delivery"));
    for (const char *step : {"login-window", "registered", "available", "ringing"})
        ASSERT_TRUE(program.WaitForStep(step, 60000)) << step << "\n" << program.Story().toStdString();
    CustomerWrites(QStringLiteral("Olá, primeira mensagem"));
    // The conversation is under way before the lock is taken, so the first message is not caught
    // by it.
    ASSERT_TRUE(program.WaitForStep("talking", 40000)) << program.Story().toStdString();

    // Another session holds the table and writes the customer's second message under the hold.
    DatabaseConnection holder;
    ASSERT_TRUE(holder.Open(Settings()));
    DatabaseQuery hold;
    hold.Attach(holder);
    hold.SetSQL(QStringLiteral("LOCK TABLES tovi_core_contatos_chat_msg WRITE"));
    ASSERT_TRUE(hold.ExecSQL());
    // Written through the holder, since a WRITE lock keeps every other session off the table;
    // CustomerWrites would wait here for a lock this thread has yet to release.
    hold.SetSQL(QStringLiteral("INSERT INTO tovi_core_contatos_chat_msg (datahora, tipo, mime_type, mensagem, "
                               "tovi_core_contatos_chat_hist_id) VALUES (NOW(), 1, 'text/plain', %1, %2)")
                    .arg(B64(QStringLiteral("Segunda, escrita durante a espera")))
                    .arg(nChatId));
    ASSERT_TRUE(hold.ExecSQL());
    {
        QFile gate(sGate);
        ASSERT_TRUE(gate.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(program.WaitForStep("held", 40000)) << program.Story().toStdString();
    // Let go once the agent's message and the poll both wait on the table.
    const auto WaitingOnTheMessages = [](const char *sKind) {
        // Counts this database's sessions blocked on a table whose statement begins with the given
        // kind; the LIKE covers both metadata and table-level waits. The counting query itself is
        // running, so it is not counted.
        return QueryValue(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = '%1' AND STATE "
                                         "LIKE 'Waiting for table%' AND INFO LIKE '%2 %tovi_core_contatos_chat_msg%'")
                              .arg(DatabaseName(), QString::fromLatin1(sKind)))
            .toInt();
    };
    QElapsedTimer waited;
    waited.start();
    // Polls until both kinds wait at once, up to the scaled 30 seconds; an earlier release could
    // let one of them through without meeting the lock.
    while ((WaitingOnTheMessages("insert") == 0 || WaitingOnTheMessages("select") == 0) &&
           waited.elapsed() < SlowRunScaled(30000))
        QThread::msleep(50);
    // EXPECT, not ASSERT, so that after a timeout the test still reaches UNLOCK TABLES and the
    // later checks.
    EXPECT_GT(WaitingOnTheMessages("insert"), 0) << program.Story().toStdString();
    EXPECT_GT(WaitingOnTheMessages("select"), 0) << program.Story().toStdString();
    hold.SetSQL(QStringLiteral("UNLOCK TABLES"));
    ASSERT_TRUE(hold.ExecSQL());

    CustomerWrites(QStringLiteral("Terceira, depois da espera"));
    for (const char *step : {"after-release", "stored", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("waiting")).value(0).toInt(), 2) << story;
    // Each side's messages shown once, in the order written.
    const QString sConversation = program.Facts(QStringLiteral("conversation")).value(0);
    // The sides are checked apart, because the order between a customer's and an agent's message
    // written under the hold is not fixed. The agent's last text closes both lists, which also
    // places it behind the customer's third message.
    for (const QStringList &vSide :
         {QStringList{QStringLiteral("Olá, primeira mensagem"), QStringLiteral("Segunda, escrita durante a espera"),
                      QStringLiteral("Terceira, depois da espera"), QStringLiteral("Pronto, o pedido sai hoje.")},
          QStringList{QStringLiteral("Um momento, por favor."), QStringLiteral("Estou verificando o pedido."),
                      QStringLiteral("Pronto, o pedido sai hoje.")}}) {
        // Starts at -1 so that a text at position 0 passes; a missing text also gives -1 and fails
        // both checks.
        qsizetype nAt = -1;
        for (const QString &sText : vSide) {
            EXPECT_EQ(sConversation.count(sText), 1) << sText.toStdString() << "\n" << sConversation.toStdString();
            EXPECT_GT(sConversation.indexOf(sText), nAt) << sText.toStdString() << "\n" << sConversation.toStdString();
            nAt = sConversation.indexOf(sText);
        }
    }
    // The agent's rows stored once each, in the order sent, behind the greeting.
    EXPECT_EQ(AgentRows(), (QStringList{QStringLiteral("2|text/plain|Olá! Uma agente já vai atender você.||"),
                                        QStringLiteral("2|text/plain|Um momento, por favor.||"),
                                        QStringLiteral("2|text/plain|Estou verificando o pedido.||"),
                                        QStringLiteral("2|text/plain|Pronto, o pedido sai hoje.||")}))
        << story;
    EXPECT_TRUE(program.LogLinesWith(QStringLiteral("3095")).isEmpty()) << story;
}

} // namespace
