/*
 * Supplies the column names of a message row and the rules for reading its ids and queue dividers.
 */
#include "offline_messages/lists/MessageRow.h"

#include "core/records/ConfigLists.h"

namespace MessageRow {

const QStringList &Names()
{
    // Built once, on first use. The order must follow Column: 17 names, then Campo01 to Campo20 at
    // 17 to 36, so that replied lands on 37.
    static const QStringList vNames = [] {
        QStringList v{"ctrl_cod", "hist_cod", "canal",     "datahora", "nome",           "email",
                      "assunto",  "mensagem", "readed",    "anexos",   "mailbox",        "tipo",
                      "fila_cod", "mensageria_cod", "mail_divisor_act", "mail_divisor_txt", "cliente_cod"};
        for (int k = 1; k <= 20; ++k)
            v.append(QStringLiteral("Campo%1").arg(k, 2, 10, QLatin1Char('0')));
        v << "replied" << "forwarded" << "transfered" << "deleted" << "lead_cod";
        return v;
    }();
    return vNames;
}

QString PaddedId(const QString &sValue)
{
    bool bOk = false;
    const qlonglong nValue = sValue.trimmed().toLongLong(&bOk);
    // Ten is a minimum width, so a longer id is kept whole.
    return QStringLiteral("%1").arg(bOk ? nValue : 0, 10, 10, QLatin1Char('0'));
}

qint64 PositiveId(const QString &sValue)
{
    bool bOk = false;
    const qint64 nValue = sValue.trimmed().toLongLong(&bOk);
    return bOk && nValue > 0 ? nValue : 0;
}

bool HoldsMessage(const QStringList &vRow)
{
    return !vRow.value(hist_cod).trimmed().isEmpty();
}

QString QueueDivider(const QString &sQueue, bool bText)
{
    constexpr int nCode = 0;
    constexpr int nAct = 28;
    constexpr int nTxt = 29;
    const TBidimensionalStringArray &vQueues = MyFilaConf.vFilaConf;
    // Checking the higher index, 29, covers column 28 too.
    if (vQueues.size() <= nTxt)
        return QStringLiteral(" - ");
    // Bounded by the total and by the column's real size, whichever is smaller. The first matching
    // queue wins, and a missing divider cell gives an empty text.
    for (int r = 0; r < MyFilaConf.nTotalFila && r < vQueues.at(nCode).size(); ++r)
        if (vQueues.at(nCode).at(r).trimmed() == sQueue.trimmed())
            return vQueues.at(bText ? nTxt : nAct).value(r).trimmed();
    return QStringLiteral(" - ");
}

} // namespace MessageRow
