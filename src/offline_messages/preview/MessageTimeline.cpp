/*
 * Reads one conversation's messages from the database and lays them out as bars along a time axis.
 * Read runs the statement built at the top against the slave database and turns each row into a
 * TMessage with decoded texts. Plan takes such a list and works out the bars, the axis range and
 * the width without any database access. A bar refers back to its message only by list index, so
 * the list given to Plan must stay unchanged for as long as its bars are in use.
 */
#include "offline_messages/preview/MessageTimeline.h"

#include "core/db/DatabaseWaitLimit.h"
#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/records/TextTriple.h"
#include "core/records/Variables.h"
#include "core/util/sql/SqlQuote.h"
#include "offline_messages/lists/ListBuild.h"
#include "offline_messages/preview/MessageHistory.h"
#include "offline_messages/preview/PreviewStatements.h"
#include "offline_messages/state/OfflineMessageTexts.h"

#include <algorithm>

namespace {

inline constexpr TTextTriple HINT_CUSTOMER{{u"Cliente", u"Customer", u"Cliente"}};
inline constexpr TTextTriple HINT_AGENT{{u"Agente", u"Agent", u"Agente"}};

} // namespace

namespace THelperSQL {

QString SetSQLGetOfflineMessageTimeline(int nEmpresaCod, const QString &sAgenteCod, const QString &sCtrlID,
                                        int nDefaultLimit)
{
    return BuildStatement(QStringLiteral("SetSQLGetOfflineMessageTimeline"),
                          {{QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)},
                           {QStringLiteral("sAgenteCod"), sAgenteCod},
                           {QStringLiteral("sCtrlID"), sCtrlID},
                           {QStringLiteral("nDefaultLimit"), QString::number(nDefaultLimit)}},
                          [&] {
        // Zero passes and yields a statement that returns no rows; only a negative limit throws,
        // before any text is joined.
        if (nDefaultLimit < 0)
            throw std::invalid_argument("negative row limit");
        // The limit keeps the newest messages: their own times and ids
        // decide, since every row shares the conversation's time.
        return QStringLiteral("select hist.id as hist_cod, hist.datahora as datahora, hist.nome as nome,"
                              " hist.email as email, ctrl.assunto as assunto, hist.mensagem as mensagem,"
                              " hist.is_attachment as anexos, hist.email_to as mailbox, hist.tipo as tipo ") +
               THelperSQL::AgentConversationText(nEmpresaCod, sAgenteCod, sCtrlID) +
               QStringLiteral(" order by hist.datahora DESC, hist.id DESC limit ") + SqlQuote::integer(nDefaultLimit) +
               QLatin1Char(';');
    });
}

} // namespace THelperSQL

namespace OfflineMessageTimeline {

bool Read(const QString &sCtrlID, QList<TMessage> &vMessages)
{
    // Read on the window's thread: with the database gone it waits one
    // reconnection interval, not every attempt, and fails.
    const DatabaseWaitLimit limit(MyConfigInfo.nDatabaseRecInterval);
    // Emptied before the read, so a failure leaves no messages of the conversation read before.
    vMessages.clear();
    int nTotal = 0;
    QList<QStringList> vRows;
    // The order of these names is the order of the indexes 0 to 8 used on each row below, and each
    // name is an alias in the statement. A column added in the middle shifts the indexes after it.
    const ListTarget target{QStringLiteral("MyAppControl.MyOfflineMessageInfo.MyOfflineMessageListTimeline"),
                            QStringLiteral("vOfflineMessageTimelineValue"),
                            ListColumns({QStringLiteral("hist_cod"), QStringLiteral("datahora"), QStringLiteral("nome"),
                                         QStringLiteral("email"), QStringLiteral("assunto"), QStringLiteral("mensagem"),
                                         QStringLiteral("anexos"), QStringLiteral("mailbox"), QStringLiteral("tipo")}),
                            ListLayout::RowColumn, &nTotal, &vRows};
    const int nCode = ReadList({QStringLiteral("GetOfflineMessageListTimeline"),
                                [&] {
                                    return THelperSQL::SetSQLGetOfflineMessageTimeline(
                                        MyLoginConf.nEmpresaCod, MyLoginConf.sAgenteCod, sCtrlID,
                                        MyLoginConf.nFoneAgenteHistoricoQtd);
                                },
                                TARGET_DATABASE_SLAVE},
                               target);
    // Code -3 means no rows, so a conversation without messages succeeds with an empty list.
    if (nCode != 0 && nCode != -3) {
        OfflineMessagePreviewReads::LogReadFailure(QStringLiteral("GetOfflineMessageListTimeline"), untOfflineMessageTexts::MSG_3081, nCode);
        return false;
    }
    for (int r = 0; r < nTotal && r < vRows.size(); ++r) {
        const QStringList &vRow = vRows.at(r);
        TMessage message;
        message.sCtrlID = sCtrlID.trimmed();
        message.sHistID = vRow.value(0).trimmed();
        message.sDateTime = vRow.value(1);
        const QString sName = vRow.value(2).trimmed();
        message.bFromNamed = !sName.isEmpty();
        // A name Ana gives "Ana <address>", while a blank name, or one of spaces only, gives the
        // address alone.
        message.sFrom = sName.isEmpty() ? vRow.value(3) : sName + QStringLiteral(" <") + vRow.value(3) + QLatin1Char('>');
        message.sSubject = DecodedText(vRow.value(4));
        message.sBody = DecodedText(vRow.value(5));
        // Text that is not a number reads as 0, and a negative count such as -1 is raised to 0.
        message.nAttachments = std::max(0, vRow.value(6).trimmed().toInt());
        message.sTo = vRow.value(7);
        // Compared whole and untrimmed: any text other than exactly "1" puts the message on the
        // agent's side.
        message.bFromCustomer = vRow.value(8) == u"1";
        vMessages.append(message);
    }
    return true;
}

ServiceTimeline::TColours Colours(bool bFromCustomer, bool bChosen)
{
    // Tested first, so the chosen bar looks the same on either side of the axis.
    if (bChosen)
        return {QColor(247, 149, 82), QColor(231, 116, 42), Qt::white};
    if (bFromCustomer)
        return {QColor(220, 248, 198), QColor(186, 224, 155), Qt::black};
    return {Qt::white, QColor(93, 92, 94), Qt::black};
}

// One pass makes a bar per message in list order, while keeping the earliest and latest day and
// counting the bars on each side.
TPlan Plan(const QList<TMessage> &vMessages, const QDateTime &tNow, int nLanguageIndex)
{
    TPlan plan;
    int nAbove = 0;
    int nBelow = 0;
    QDateTime tEarliest;
    QDateTime tLatest;
    for (int r = 0; r < vMessages.size(); ++r) {
        const TMessage &message = vMessages.at(r);
        const QDateTime tWhen = ReadDateTime(message.sDateTime, tNow);
        // Times on the same day never move the range: it spans whole days.
        if (r == 0 || tWhen.date() < tEarliest.date())
            tEarliest = tWhen;
        // The first message seeds both ends of the range, since the two times start out invalid
        // and cannot be compared.
        if (r == 0 || tWhen.date() > tLatest.date())
            tLatest = tWhen;
        ServiceTimeline::TBar bar;
        bar.tWhen = tWhen;
        bar.sCaption = tWhen.toString(QStringLiteral("dd/MM/yy HH:mm"));
        bar.sHint = TextIn(message.bFromCustomer ? HINT_CUSTOMER : HINT_AGENT, nLanguageIndex);
        // The index in vMessages leads from a bar back to its message.
        bar.nTag = r;
        bar.bBelow = !message.bFromCustomer;
        bar.colours = Colours(message.bFromCustomer, false);
        plan.vBars.append(bar);
        ++(message.bFromCustomer ? nAbove : nBelow);
    }
    if (!plan.vBars.isEmpty()) {
        // The full day of margin also covers the times skipped above: if 15:00 was kept for a day
        // that has a message at 09:00 too, the axis starts at 15:00 the day before. With no
        // messages both ends stay invalid.
        plan.tFirst = tEarliest.addSecs(-24 * 3600);
        plan.tLast = tLatest.addSecs(24 * 3600);
    }
    // The two sides share the same stretch of axis, so the fuller one decides: 5 customer bars and
    // 3 agent bars need 5 * 225 = 1125.
    plan.nWidthNeeded = std::max(nAbove, nBelow) * nPixelsPerBar;
    return plan;
}

} // namespace OfflineMessageTimeline
