/*
 * Puts one routed web chat into the development database, runs the real program against it and
 * reads back what the run left there. SetUp stores the chat's rows and a file to attach; a test
 * then sets further variables, calls Start and plays the customer through CustomerWrites. Calls
 * and AgentRows read the results, Calls from the log position SetUp noted. nChatId ties the rows,
 * the driver's environment and the queries together.
 */
#pragma once

#include "ProgramUnderTest.h"

#include "support/DevDatabaseFixture.h"

#include <QFile>
#include <QString>
#include <QStringList>

// The development database's chat for the chat agent's first room, and the
// real program run by the chat driver against it.

inline constexpr qint64 nChatId = 74000001;

// Yields a quoted SQL literal: "Entrega" becomes 'RW50cmVnYQ=='. Base64 has no quote, backslash or
// percent sign, so the text needs no escaping and a later arg() finds no placeholder in it.
inline QString B64(const QString &sText)
{
    return QStringLiteral("'") + QString::fromLatin1(sText.toUtf8().toBase64()) + QStringLiteral("'");
}

class ChatTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        // Read before the program starts, since Calls takes only log rows with a higher id; an
        // empty log gives 0.
        sFirstCall = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
        // The chat the platform routed to the agent's first room, from the web chat of queue 310.
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, canal, "
                                       "tovi_chat_motor_conf_id, nome, email, telefone, assunto, is_web_url) VALUES "
                                       "(%1, NOW(), 101, 1, %2, %3, %4, %5, %6)")
                            .arg(nChatId)
                            .arg(B64(QStringLiteral("Júlia O'Neil")), B64(QStringLiteral("julia@example.com")),
                                 B64(QStringLiteral("5511977776666")), B64(QStringLiteral("Entrega")),
                                 B64(QStringLiteral("https://example.com/loja"))),
                        QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id = %1").arg(nChatId));
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_hist (id, tovi_core_contatos_chat_ctrl_id, "
                                       "tovi_work_colaborador_conf_id, is_sala_id, tovi_pabx_serv_fila_universal_ctr_id, "
                                       "is_queue_connect_act, is_queue_waiting_time_during) VALUES (%1, %1, 4974, 1, "
                                       "310, 1, 12)")
                            .arg(nChatId),
                        QStringLiteral("DELETE FROM tovi_core_contatos_chat_hist WHERE id = %1").arg(nChatId));
        // SELECT 1 changes nothing; the call is made for its cleanup, which removes the message
        // rows added later.
        ExecWithCleanup(QStringLiteral("SELECT 1"),
                        QStringLiteral("DELETE FROM tovi_core_contatos_chat_msg WHERE tovi_core_contatos_chat_hist_id = %1")
                            .arg(nChatId));
        sFile = program.home.filePath(QStringLiteral("pedido 77.pdf"));
        QFile file(sFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes run from 0 to 250 and start over, so byte 251 is 0 again and the last, 2999,
        // is 238.
        for (int n = 0; n < 3000; ++n)
            vFileBytes.append(static_cast<char>(n % 251));
        file.write(vFileBytes);
    }

    void Start(const QString &sScript = QString())
    {
        // The environment goes in before the launch, as a started process does not see later
        // changes; a test sets its own variables before Start too.
        program.SetEnvironment(QStringLiteral("KYT_CHAT_SCRIPT"), sScript);
        program.SetEnvironment(QStringLiteral("KYT_CHAT_SHOTS"), QStringLiteral(KYT_SHOTS));
        program.SetEnvironment(QStringLiteral("KYT_CHAT_ID"), QString::number(nChatId));
        program.SetEnvironment(QStringLiteral("KYT_CHAT_FILE"), sFile);
        ASSERT_TRUE(program.Start(QStringLiteral(KYT_CHAT_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    }

    void CustomerWrites(const QString &sText, qint64 nHistId = nChatId)
    {
        // Kind 1 is the customer's side, which AgentRows leaves out.
        ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_core_contatos_chat_msg (datahora, tipo, mime_type, mensagem, "
                                        "tovi_core_contatos_chat_hist_id) VALUES (NOW(), 1, 'text/plain', %1, %2)")
                             .arg(B64(sText))
                             .arg(nHistId)));
    }

    // The recorded calls of the procedure for agent 4974 since the test began, their arguments from nFirst on.
    QStringList Calls(const char *sProcedure, int nFirst, int nCount) const
    {
        // The inner SUBSTRING_INDEX keeps the first nFirst + nCount - 1 fields, the outer one the
        // last nCount of these. Fields count from 1, the agent's code being the first: for 7 and
        // 2, eight fields are kept, then the seventh and eighth of them, such as 2|10. A semicolon
        // inside an argument would split a call in two.
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', %1), '|', "
                                         "-%2) ORDER BY id SEPARATOR ';') FROM tovi_kytagent_dev_call_log WHERE "
                                         "proc_name = '%3' AND arguments LIKE '4974|%' AND id > %4")
                              .arg(nFirst + nCount - 1)
                              .arg(nCount)
                              .arg(QString::fromLatin1(sProcedure), sFirstCall))
            .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }

    // The chat's message rows of the agent's side, in order: "kind|MIME|text|file|stored name".
    QStringList AgentRows(qint64 nHistId = nChatId) const
    {
        // CONCAT_WS skips NULL, so COALESCE keeps both file columns in place: a plain text row
        // ends in ||.
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', tipo, mime_type, CONVERT(FROM_BASE64(mensagem) "
                                         "USING utf8mb4), COALESCE(file_name, ''), COALESCE(internal_file_name, '')) ORDER BY id SEPARATOR '\\n') "
                                         "FROM tovi_core_contatos_chat_msg WHERE tipo <> 1 AND "
                                         "tovi_core_contatos_chat_hist_id = %1")
                              .arg(nHistId))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    ProgramUnderTest program;
    QString sFirstCall;
    QString sFile;
    QByteArray vFileBytes;
};
