/*
 * Reads the users, teams, messaging accounts and quick replies from the demo database into their
 * global lists and compares them with the demo rows. The users and teams lists are [column, row],
 * while the accounts and replies are [row, column]. Teams take the name of their responsible
 * person from the users list already in memory, so the order of those two reads matters. The last
 * test compares the stored password hashes with those the program computes.
 */
#include "ConfigFixture.h"

#include "config/lists/HelperSQLUsers.h"
#include "core/util/Util.h"
#include "core/records/Variables.h"

namespace {

using UsersTeamsTest = ConfigFixture;

// Column c of the [column, row] table for the row whose column 1 holds the id.
QString CellOfId(const TBidimensionalStringArray &vTable, int nColumn, const QString &sId)
{
    // Both tables read this way keep the id in column 1. The marker text below tells a missing row
    // from a cell that is empty.
    const qsizetype nRow = vTable.value(1).indexOf(sId);
    return nRow < 0 ? QStringLiteral("<no row>") : vTable.value(nColumn).value(nRow);
}

TEST_F(UsersTeamsTest, UsersListHoldsEveryAgentWithTheChatNickname)
{
    // The added agent is inactive and has the nickname switched on but no text for it, which
    // covers both edge cases with one row. A single arg() fills every %1, so the login is unique
    // too.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_colaborador_conf (id, active, login, descricao, chat_apelido_act, "
                                   "chat_apelido_txt) VALUES (%1, 'N', 'cfg-%1', 'Vendas &#38; P&#243;s', 'Y', NULL)")
                        .arg(Id(0)),
                    QStringLiteral("DELETE FROM tovi_work_colaborador_conf WHERE id = %1").arg(Id(0)));

    ASSERT_EQ(THelperSQL::GetUsersConf(), 0);
    // The columns are the active flag, the id, the name and the name used in chat.
    ASSERT_EQ(MyUsersConf.vUsers.size(), 4);
    EXPECT_EQ(MyUsersConf.nTotalUsers, MyUsersConf.vUsers[0].size());
    // The demo agents come first, in the order the database keeps them.
    EXPECT_EQ(MyUsersConf.vUsers[1].mid(0, 4),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    // Agent 2 has a chat nickname, while agent 3 is listed under the full name.
    EXPECT_EQ(CellOfId(MyUsersConf.vUsers, 3, QStringLiteral("2")), QStringLiteral("Ana"));
    EXPECT_EQ(CellOfId(MyUsersConf.vUsers, 3, QStringLiteral("3")), QStringLiteral("Bruno Agente"));
    // Inactive agents are listed too; an empty nickname stays empty; names are held as the agent reads them.
    EXPECT_EQ(CellOfId(MyUsersConf.vUsers, 0, IdText(0)), QStringLiteral("N"));
    EXPECT_EQ(CellOfId(MyUsersConf.vUsers, 3, IdText(0)), QString());
    // Only some entities are decoded: &#38; becomes an ampersand, but &#243; stays as it is
    // stored.
    EXPECT_EQ(CellOfId(MyUsersConf.vUsers, 2, IdText(0)), QStringLiteral("Vendas & P&#243;s"));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyUsersConf.vUsers[0, 3]AgenteActive::Y\r\n")).isEmpty());
}

TEST_F(UsersTeamsTest, TeamsListNamesTheResponsibleFromTheUsersList)
{
    // One active team points to a responsible person who is not in the users list, and one
    // inactive team points to agent 1, who is.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_work_equipe_conf (id, active, descricao, tovi_work_colaborador_conf_id) "
                                   "VALUES (%1, 'Y', 'Sem responsável', 999999999), (%2, 'N', 'Inativa', 1)")
                        .arg(Id(0))
                        .arg(Id(1)),
                    QStringLiteral("DELETE FROM tovi_work_equipe_conf WHERE id IN (%1, %2)").arg(Id(0)).arg(Id(1)));

    // Before the users list is read nobody can be named.
    ASSERT_EQ(THelperSQL::GetTeamsConf(), 0);
    // The team itself is listed; only the name lookup finds nothing and falls back to " - ".
    EXPECT_EQ(CellOfId(MyTeamsConf.vTeams, 4, QStringLiteral("1")), QStringLiteral(" - "));

    // Users go first, because the teams read looks up column 4 in the list this call fills.
    ASSERT_EQ(THelperSQL::GetUsersConf(), 0);
    ASSERT_EQ(THelperSQL::GetTeamsConf(), 0);
    ASSERT_EQ(MyTeamsConf.vTeams.size(), 5);
    EXPECT_EQ(CellOfId(MyTeamsConf.vTeams, 2, QStringLiteral("1")), QStringLiteral("Equipe Demo"));
    EXPECT_EQ(CellOfId(MyTeamsConf.vTeams, 4, QStringLiteral("1")), QStringLiteral("Supervisora Demo"));
    EXPECT_EQ(CellOfId(MyTeamsConf.vTeams, 4, IdText(0)), QStringLiteral(" - "));
    // Unlike the users list, the teams list leaves out inactive entries.
    EXPECT_FALSE(MyTeamsConf.vTeams[1].contains(IdText(1)));
    EXPECT_TRUE(MyTeamsConf.sInTeamsID.isEmpty());
    // The search text starts at the closing bracket, so the check does not depend on which row the
    // team lands in.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("]ResponsavelDesc::Supervisora Demo\r\n")).isEmpty());
}

TEST_F(UsersTeamsTest, MessagingAccountsOfTheTeamAreRowFirst)
{
    ASSERT_EQ(THelperSQL::GetMensageriaConf(1), 0);
    ASSERT_EQ(MyMensageriaConf.nTotalMensageria, 1);
    // Index 0 is a whole account here, not a column as in the users list.
    EXPECT_EQ(MyMensageriaConf.vMensageria[0],
              (QStringList{QStringLiteral("1"), QStringLiteral("Leitura SAC"), QStringLiteral("sac@demo.quorvel.test"),
                           QStringLiteral("1"), QStringLiteral("Envio SAC"), QStringLiteral("sac@demo.quorvel.test"),
                           QStringLiteral("1")}));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyMensageriaConf.vMensageria[0, 6]mensageria_cod::1\r\n")).isEmpty());

    // The list still holds the account read above, so this also shows that a read without rows
    // empties it.
    EXPECT_EQ(THelperSQL::GetMensageriaConf(Id(0)), -3);
    EXPECT_EQ(MyMensageriaConf.nTotalMensageria, 0);
    EXPECT_TRUE(MyMensageriaConf.vMensageria.isEmpty());
}

TEST_F(UsersTeamsTest, QuickRepliesComeOncePerReplyAndQueue)
{
    // The read takes no team or queue, so the rows of interest are picked out afterwards: column 0
    // is the reply group, column 5 the queue.
    ASSERT_EQ(THelperSQL::GetGeneralResponseConf(), 0);
    QList<QStringList> vDemo;
    for (const QStringList &vRow : MyGeneralDefaultResponseConf.vResponse)
        if (vRow.value(0) == QStringLiteral("1") && vRow.value(5) == QStringLiteral("1"))
            vDemo.append(vRow);
    // The chat demo's queue 310 offers the same group's replies, once each too.
    const auto nOnChatQueue = std::count_if(MyGeneralDefaultResponseConf.vResponse.cbegin(),
                                            MyGeneralDefaultResponseConf.vResponse.cend(), [](const QStringList &vRow) {
                                                return vRow.value(0) == QStringLiteral("1") &&
                                                       vRow.value(5) == QStringLiteral("310");
                                            });
    // Two replies on two queues make four rows; a repeated row would raise one of these counts
    // above 2.
    EXPECT_EQ(nOnChatQueue, 2);
    // Stops the test here if the count is wrong, since both rows are indexed below.
    ASSERT_EQ(vDemo.size(), 2);
    EXPECT_EQ(vDemo[0], (QStringList{QStringLiteral("1"), QStringLiteral("Saudações"), QStringLiteral("1"),
                                     QStringLiteral("Bom dia"), QStringLiteral("Bom dia! Em que posso ajudar?"),
                                     QStringLiteral("1"), QStringLiteral("Fila Vendas"), QStringLiteral("Y"),
                                     QStringLiteral("Y")}));
    EXPECT_EQ(vDemo[1].value(3), QStringLiteral("Boa tarde"));
}

TEST_F(UsersTeamsTest, StoredPasswordsAreTheProgramsHashesOfTheDocumentedPasswords)
{
    for (const auto &[sLogin, sPassword] : {std::pair{"supervisor", "Super#2026"}, std::pair{"agente1", "Agente1#2026"},
                                            std::pair{"agente2", "Agente2#2026"}}) {
        QString sHash;
        // The hash comes back through the second argument; the return value only tells whether it
        // could be computed.
        ASSERT_TRUE(TUtil::PasswordHash(QString::fromUtf8(sPassword), sHash));
        // The database holds the hash in lower case, so the computed one is lowered before the
        // comparison. The login is added to the message to show which account failed.
        EXPECT_EQ(QueryValue(QStringLiteral("SELECT senha FROM tovi_work_colaborador_conf WHERE login = '%1'")
                                 .arg(QString::fromUtf8(sLogin))),
                  sHash.toLower())
            << sLogin;
    }
}

} // namespace
