/*
 * Works out what a message tab shows when it opens, from the action, the source row and its
 * attachments, without touching a control or the database. A new message gets an address and every
 * queue and account to choose from. A reply or forward gets a fixed subject, a quoted body and
 * only the queue and account of its conversation. The stored texts are decoded on the way, so the
 * rows must come in with subject and body still encoded.
 */
#include "offline_messages/views/ViewPrefill.h"

#include "core/records/ConfigLists.h"
#include "core/util/Util.h"
#include "core/util/time/StoredDateShown.h"
#include "offline_messages/lists/ListBuild.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/views/ComposeCheck.h"
#include "offline_messages/views/ViewTexts.h"

namespace {

// Empty when the row's divider is switched off; QuotedBody then still writes both "---" lines,
// with an empty one between them.
QString Divider(const QStringList &vRow)
{
    return TUtil::StrToBoolEx(vRow.value(MessageRow::mail_divisor_act)) ? vRow.value(MessageRow::mail_divisor_txt)
                                                                        : QString();
}

// Who wrote the forwarded text, when, about what and to whom: its reader has no other trace of them.
QString OriginalHeader(const QStringList &vRow, int nLanguageIndex)
{
    using namespace untOfflineMessageViewTexts;
    const QString sName = vRow.value(MessageRow::nome).trimmed();
    const QString sAddress = vRow.value(MessageRow::email).trimmed();
    // With a name the address follows in angle brackets; without one the address stands alone.
    const QString sSender = sName.isEmpty() ? sAddress : sName + QStringLiteral(" <") + sAddress + QLatin1Char('>');
    const QString sBreak = QStringLiteral("\r\n");
    const auto line = [&](const TTextTriple &caption, const QString &sValue) {
        return TextIn(caption, nLanguageIndex) + QStringLiteral(": ") + sValue + sBreak;
    };
    // The subject is cleaned as in the new subject line, so that it stays on its one line of this
    // block. The last break leaves an empty line before the forwarded text.
    return line(VIEW_FROM, sSender) + line(VIEW_DATE, StoredDateShown(vRow.value(MessageRow::datahora).trimmed())) +
           line(VIEW_SUBJECT, HeaderSafeSubject(DecodedText(vRow.value(MessageRow::assunto)))) +
           line(VIEW_TO, vRow.value(MessageRow::mailbox).trimmed()) + sBreak;
}

// Three empty lines, the queue's divider between two "---" lines, and the text answered or forwarded.
QString QuotedBody(const QStringList &vRow, const QString &sHeader)
{
    const QString sBreak = QStringLiteral("\r\n");
    return sBreak + sBreak + sBreak + QStringLiteral("---") + sBreak + Divider(vRow) + sBreak + QStringLiteral("---") +
           sBreak + sBreak + sHeader + DecodedText(vRow.value(MessageRow::mensagem));
}

// The agent's offline-message queues: [column][row], code then description.
QStringList QueueChoices(bool bAll, const QString &sQueueID)
{
    const TBidimensionalStringArray &vFila = MyFilaMensageriaReceptivo.vFila;
    QStringList vChoices;
    // The column count is tested before column 1 is touched, so an empty queue table gives no
    // choices. Codes are read with value(), which gives an empty text where the code column is the
    // shorter one.
    for (int r = 0; r < MyFilaMensageriaReceptivo.nTotalFila && vFila.size() > 1 && r < vFila.at(1).size(); ++r)
        if (bAll || vFila.at(0).value(r).trimmed() == sQueueID)
            vChoices.append(vFila.at(1).at(r));
    return vChoices;
}

// The agent's messaging accounts: [row][column], the sender's description in 4, the account in 6.
QStringList AccountChoices(bool bAll, const QString &sAccountID)
{
    QStringList vChoices;
    for (int r = 0; r < MyMensageriaConf.nTotalMensageria && r < MyMensageriaConf.vMensageria.size(); ++r) {
        const QStringList &vAccount = MyMensageriaConf.vMensageria.at(r);
        // value() gives an empty text for a column the row does not have, so a short row is not
        // read past its end.
        if (bAll || vAccount.value(6).trimmed() == sAccountID)
            vChoices.append(vAccount.value(4));
    }
    return vChoices;
}

} // namespace

TOfflineMessageViewPrefill ViewPrefill(TOfflineMessage_Action_OPT tAction, const QString &sDest, const QStringList &vRow,
                                       const QList<QStringList> &vAttachments, int nLanguageIndex)
{
    using namespace untOfflineMessageViewTexts;
    TOfflineMessageViewPrefill fill;
    // Stands until a forward brings files; their number then takes its place.
    fill.sAttachments = TextIn(VIEW_NONE, nLanguageIndex);
    if (tAction == OFFLINEMESSAGE_ACTION_NEW) {
        fill.sTitle = TextIn(VIEW_TITLE_NEW, nLanguageIndex);
        fill.sTo = sDest;
        fill.vQueues = QueueChoices(true, QString());
        fill.vAccounts = AccountChoices(true, QString());
        // The fields set below keep their defaults for a new message, which has no conversation
        // and nothing quoted.
        return fill;
    }
    const bool bReply = tAction == OFFLINEMESSAGE_ACTION_REPLY;
    fill.bConversation = true;
    fill.sTitle = TextIn(bReply ? VIEW_TITLE_REPLY : VIEW_TITLE_FORWARD, nLanguageIndex);
    // A reply goes back to the row's address and the field is locked; a forward leaves it empty
    // for the agent to fill in.
    fill.sTo = bReply ? vRow.value(MessageRow::email) : QString();
    fill.bToReadOnly = bReply;
    // Header lines cannot carry a line break, whatever the stored subject holds.
    fill.sSubject = (bReply ? QStringLiteral("Re: ") : QStringLiteral("Fwd: ")) +
                    HeaderSafeSubject(DecodedText(vRow.value(MessageRow::assunto)));
    fill.bSubjectReadOnly = true;
    fill.sBody = QuotedBody(vRow, bReply ? QString() : OriginalHeader(vRow, nLanguageIndex));
    fill.sQueueID = vRow.value(MessageRow::fila_cod).trimmed();
    fill.sAccountID = vRow.value(MessageRow::mensageria_cod).trimmed();
    // At most one choice is offered, even if the id is listed twice. A queue or account the agent
    // does not have leaves its list empty, while the id itself is still kept in the prefill.
    fill.vQueues = QueueChoices(false, fill.sQueueID).mid(0, 1);
    fill.vAccounts = AccountChoices(false, fill.sAccountID).mid(0, 1);
    fill.bFixed = true;
    if (!bReply) {
        for (const QStringList &vFile : vAttachments) {
            bool bOk = false;
            const qint64 nFileCod = vFile.value(0).trimmed().toLongLong(&bOk);
            // A file whose code is not a number is left out and not counted: of three rows with
            // one bad code, two are carried and the field shows "2".
            if (bOk)
                fill.vForwarded.append({nFileCod, vFile.value(1)});
        }
        if (!fill.vForwarded.isEmpty())
            fill.sAttachments = QString::number(fill.vForwarded.size());
    }
    return fill;
}

// A file a.pdf with code 12 becomes "a.pdf (Fwd_id_12)".
QString ForwardedCell(const TOfflineMessageForwardedFile &file)
{
    return file.sName + QStringLiteral(" (Fwd_id_") + QString::number(file.nFileCod) + QLatin1Char(')');
}
