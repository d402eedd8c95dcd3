// The list reads' texts: values enter only as literals or checked integers.

#include "offline_messages/lists/ListStatements.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Agent 7501, company 1, queue list "2" and channel list "1". Both lists are comma-separated text,
// while the company is already a number.
TOfflineMessageListScope Scope()
{
    return {QStringLiteral("7501"), 1, QStringLiteral("2"), QStringLiteral("1")};
}

TEST(ListStatements, TheInReadKeepsToTheAgentsScopeAndLeavesTheHeldRowsOut)
{
    // The last argument is the number of held ids. Two held rows and a limit of 998 make 1000, so
    // the rows read and the rows held share one capacity.
    const QString sSQL = THelperSQL::SetSQLReadOfflineMessageIn(Scope(), QStringLiteral("12,13"), 2);
    for (const char *sPart : {"ctrl.tovi_work_colaborador_conf_id = '7501'", "hist.tovi_work_colaborador_conf_id = '7501'",
                              "ctrl.tovi_call_empresa_conf_id = 1", "ctrl.tovi_pabx_serv_fila_universal_ctr_id in (2)",
                              "hist.tipo = 1", "ctrl.canal in (1)", "DATE_SUB(CURDATE(),INTERVAL 2 MONTH)",
                              "hist.id not in (12, 13)", "LIMIT 998", ") t order by t.hist_cod ASC;"})
        EXPECT_TRUE(sSQL.contains(QLatin1String(sPart))) << sPart << "\n" << sSQL.toStdString();
    // The Out read takes the same scope but asks for direction 2. With nothing held, the id list
    // is empty and the count 0.
    EXPECT_TRUE(THelperSQL::SetSQLReadOfflineMessageOut(Scope(), QString(), 0).contains(QLatin1String("hist.tipo = 2")));
}

// The whole In text, fragment by fragment; blanks between fragments carry no meaning.
TEST(ListStatements, TheInReadIsTheFullStatementInItsOrder)
{
    QString sColumns = QStringLiteral(
        "ctrl.id as ctrl_cod, hist.id as hist_cod, ctrl.canal as canal, hist.datahora as datahora, hist.nome as nome, "
        "hist.email as email, ctrl.assunto as assunto, hist.mensagem as mensagem, hist.is_read as readed, "
        "hist.is_replied as replied, hist.is_forwarded as forwarded, hist.is_deleted as deleted, "
        "hist.is_transfer as transfered, hist.is_attachment as anexos, hist.email_to as mailbox, hist.tipo as tipo, "
        "ctrl.tovi_pabx_serv_fila_universal_ctr_id as fila_cod, ctrl.tovi_atend_mensageria_conf_id as mensageria_cod, "
        "ctrl.tovi_vcrm_cliente_conf_id as cliente_cod, ctrl.tovi_disc_mailing_new_list_id as lead_cod");
    // Adds the twenty numbered columns with two digits, is_campo_01 as Campo01 up to is_campo_20
    // as Campo20; arg replaces both %1 marks at once.
    for (int k = 1; k <= 20; ++k)
        sColumns += QStringLiteral(", ctrl.is_campo_%1 as Campo%1").arg(k, 2, 10, QLatin1Char('0'));
    // The order by and LIMIT of the inner select keep the newest 998 messages, and the outer
    // select puts them back in ascending order. Without the inner descending order, the limit
    // would keep the oldest.
    const QString sExpected =
        QStringLiteral("select * from ( select ") + sColumns +
        QStringLiteral(" from tovi_core_contatos_msg_ctrl ctrl left join tovi_core_contatos_msg_hist hist"
                       " on hist.tovi_core_contatos_ctrl_msg_id = ctrl.id where ctrl.tovi_work_colaborador_conf_id = '7501'"
                       " and hist.tovi_work_colaborador_conf_id = '7501' and ctrl.tovi_call_empresa_conf_id = 1"
                       " and hist.active = 'Y' and ctrl.active = 'Y' and ctrl.tovi_pabx_serv_fila_universal_ctr_id in (2)"
                       " and hist.tipo = 1 and ctrl.canal in (1) and hist.data >= DATE_SUB(CURDATE(),INTERVAL 2 MONTH)"
                       " and hist.id not in (12, 13) order by hist.id DESC LIMIT 998 ) t order by t.hist_cod ASC ;");
    // Removes all white space from both texts, so line breaks and indentation in the statement may
    // change freely while words, values and their order may not.
    const auto bare = [](QString sText) { return sText.remove(QRegularExpression(QStringLiteral("\\s"))); };
    const QString sSQL = THelperSQL::SetSQLReadOfflineMessageIn(Scope(), QStringLiteral("12,13"), 2);
    EXPECT_EQ(bare(sSQL).toStdString(), bare(sExpected).toStdString());
}

TEST(ListStatements, ListsOfIdsThatAreNotIdsGiveNoStatement)
{
    // One case for each list that enters the text unquoted: queues, channels and held ids. A
    // closing bracket in such a list would end the "in (...)" and turn the rest into a condition
    // of its own, so the whole statement is refused and comes back empty.
    struct Case {
        const char *sName;
        TOfflineMessageListScope scope;
        QString sHeld;
    };
    const Case vCases[] = {
        {"queue", {QStringLiteral("7501"), 1, QStringLiteral("2) or (1=1"), QStringLiteral("1")}, QString()},
        {"channel", {QStringLiteral("7501"), 1, QStringLiteral("2"), QStringLiteral("1,x")}, QString()},
        {"held", Scope(), QStringLiteral("12) or hist.id in (1")},
    };
    for (const Case &c : vCases)
        EXPECT_TRUE(THelperSQL::SetSQLReadOfflineMessageIn(c.scope, c.sHeld, 1).isEmpty()) << c.sName;
}

TEST(ListStatements, AnEmptyQueueListReadsNothingInsteadOfFailing)
{
    TOfflineMessageListScope scope = Scope();
    // MySQL rejects "in ()" as a syntax error. The condition 1 = 0 keeps the statement valid and
    // matches no row, so an agent without queues gets an empty list and not a failed read.
    scope.sInQueueID.clear();
    const QString sSQL = THelperSQL::SetSQLReadOfflineMessageIn(scope, QString(), 0);
    EXPECT_FALSE(sSQL.contains(QLatin1String("in ()")));
    EXPECT_TRUE(sSQL.contains(QLatin1String("1 = 0")));
}

TEST(ListStatements, SearchTextsAreMatchedLiterally)
{
    struct Case {
        const char *sName;
        TOfflineMessageSearch search;
        const char *sExpected;
    };
    // Quotes and backslashes are doubled for the string literal, while %, _ and ! get a ! in front
    // for LIKE: 50%_! becomes 50!%!_!!. The % at either end is the search's own and stays a
    // wildcard. The date is compared for equality and needs no LIKE.
    const Case vCases[] = {
        {"quote", {QStringLiteral("d'Ávila"), {}, {}, {}}, "ctrl.assunto_original like '%d''Ávila%' ESCAPE '!'"},
        {"escaped quote", {QStringLiteral("a\\'b"), {}, {}, {}}, "like '%a\\\\''b%' ESCAPE '!'"},
        {"wildcards", {QStringLiteral("50%_!"), {}, {}, {}}, "like '%50!%!_!!%' ESCAPE '!'"},
        {"sender", {{}, QStringLiteral("x'y"), {}, {}},
         "(hist.nome like '%x''y%' ESCAPE '!' or hist.email like '%x''y%' ESCAPE '!')"},
        {"recipient", {{}, {}, QStringLiteral("sac"), {}}, "hist.email_to like '%sac%' ESCAPE '!'"},
        {"date", {{}, {}, {}, QStringLiteral("2026-12-14")}, "hist.data = '2026-12-14'"},
    };
    for (const Case &c : vCases) {
        const QString sSQL = THelperSQL::SetSQLSearchOfflineMessage(Scope(), c.search);
        // The expected texts are UTF-8, because of the accented letter in the first case.
        EXPECT_TRUE(sSQL.contains(QString::fromUtf8(c.sExpected))) << c.sName << "\n" << sSQL.toStdString();
        // A search covers both directions, unlike the In and Out reads, which each ask for one.
        EXPECT_TRUE(sSQL.contains(QLatin1String("(hist.tipo = 1 or hist.tipo = 2)"))) << c.sName;
    }
}

} // namespace
