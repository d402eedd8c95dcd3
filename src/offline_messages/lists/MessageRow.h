#pragma once

#include <QString>
#include <QStringList>

// The 42 texts of one message row of the In, Out and Search lists, by index.
namespace MessageRow {

enum Column : int {
    ctrl_cod = 0,
    hist_cod = 1,
    canal = 2,
    datahora = 3,
    nome = 4,
    email = 5,
    assunto = 6,
    mensagem = 7,
    readed = 8,
    anexos = 9,
    mailbox = 10,
    tipo = 11,
    fila_cod = 12,
    mensageria_cod = 13,
    mail_divisor_act = 14,
    mail_divisor_txt = 15,
    cliente_cod = 16,
    Campo01 = 17,
    replied = 37,
    forwarded = 38,
    transfered = 39,
    deleted = 40,
    lead_cod = 41,
};

inline constexpr int nColumns = 42;
// Row slots of a list after login.
inline constexpr int nSlots = 1000;

// The column names in index order.
const QStringList &Names();

// An id read as an integer and written with ten digits; "0000000000" when
// the text holds no integer.
QString PaddedId(const QString &sValue);

// A message's or file's id given as text: the positive integer it holds, or 0
// when it holds anything else ("650 or 1=1", "", "-3").
qint64 PositiveId(const QString &sValue);

// A slot that holds a message. A re-read that returns fewer rows while a
// view tab holds one leaves empty slots inside the total; they are no message.
bool HoldsMessage(const QStringList &vRow);

// The two divider columns of a queue from the agent's merged queue list;
// " - " for a queue that is not there.
QString QueueDivider(const QString &sQueue, bool bText);

} // namespace MessageRow
