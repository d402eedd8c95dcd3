/*
 * Runs searches for user and virtual extensions through the global ValidateSystemInfo controller
 * and checks the rows that reach MyAppControl.MySystemInfoInfo. A Get call starts a read whose
 * rows may arrive later, so Users and Virtuals poll the list's bReadyToRead before they read
 * vList. The login, team and list globals are shared state: SetUp fills them before it creates the
 * controller, and TearDown resets them for the next test. The expected ids and their order depend
 * on the rows of the development database.
 */
#include "HistoryReadsFixture.h"

#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "history/controllers/ValidateSystemInfo.h"
#include "history/systeminfo/SystemInfoStatements.h"

namespace {

// The user and virtual extensions agente1 (team 1 of company 1) sees in the
// development database, with the teams list as the login reads it.
class SystemInfoReadsTest : public HistoryReadsFixture
{
protected:
    void SetUp() override
    {
        HistoryReadsFixture::SetUp();
        MyLoginConf.nEquipeCod = 1;
        // The inner lists run in parallel. Position 0 of each describes team 1, Equipe Demo, under
        // Supervisora Demo; position 1 describes team 310, Equipe Suporte, under Carla Suporte.
        MyTeamsConf = {2,
                       {{"Y", "Y"}, {"1", "310"}, {"Equipe Demo", "Equipe Suporte"}, {"1", "311"},
                        {"Supervisora Demo", "Carla Suporte"}},
                       QStringLiteral("1,310")};
        MyAppControl.MySystemInfoInfo = TSystemInfoInfo{};
        // Cleared so that the check in the first test proves a search raised it.
        MyAppControl.bInRedisGetInfo = false;
        ValidateSystemInfo = new TValidateSystemInfo();
    }
    void TearDown() override
    {
        // The global is null before the destructor runs, so nothing can reach the dying object
        // through it.
        delete std::exchange(ValidateSystemInfo, nullptr);
        MyTeamsConf = TTeamsConf{};
        // Reset here as well as in the test that sets it, because a failed ASSERT there returns
        // while the flag is still true.
        MyLoginConf.bRedisAct = false;
        MyLoginConf.nRedisGetInterval = 0;
        MyAppControl.MySystemInfoInfo = TSystemInfoInfo{};
        HistoryReadsFixture::TearDown();
    }

    // Column 0 of each row of a list once its read has ended.
    static QStringList Extensions(const TSystemInfoGeneric &list)
    {
        QStringList v;
        for (const QStringList &vRow : list.vList)
            v.append(vRow.value(0));
        return v;
    }
    // The wait means something only if the Get call has lowered bReadyToRead by the time it
    // returns; a flag left over from an earlier search would end it at once with old rows. The
    // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    QStringList Users(const QString &sExten, const QString &sName, const QString &sTeam)
    {
        TSystemInfoGeneric &list = MyAppControl.MySystemInfoInfo.MyUserExtensionsList;
        EXPECT_TRUE(ValidateSystemInfo->GetUserExtensionsList(sExten, sName, sTeam));
        WaitUntil([&] { return bool(list.bReadyToRead); });
        EXPECT_TRUE(list.bReadyToRead);
        EXPECT_EQ(list.nTotal, list.vList.size());
        return Extensions(list);
    }
    QStringList Virtuals(const QString &sName)
    {
        TSystemInfoGeneric &list = MyAppControl.MySystemInfoInfo.MyVirtualExtensionsList;
        EXPECT_TRUE(ValidateSystemInfo->GetVirtualExtensionsList(sName));
        WaitUntil([&] { return bool(list.bReadyToRead); });
        EXPECT_TRUE(list.bReadyToRead);
        return Extensions(list);
    }
    // Gives up after 10 seconds without failing, so callers must check their condition again.
    static void WaitUntil(const std::function<bool()> &done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 10000) {
            // Work queued to this thread would not run while the loop holds it.
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
    }
};

TEST_F(SystemInfoReadsTest, TheColleaguesTheTeamMayReachComeWithTheirTeamsInNameOrder)
{
    // The order is by name and not by number: 311 is Carla Suporte and so comes before 4 and 1.
    EXPECT_EQ(Users({}, {}, {}), QStringList({"2", "3", "311", "4", "1"}));
    EXPECT_TRUE(MyAppControl.bInRedisGetInfo);
    const TSystemInfoGeneric &list = MyAppControl.MySystemInfoInfo.MyUserExtensionsList;
    EXPECT_EQ(list.vList[0], QStringList({"2", "Ana Agente", "Equipe Demo", "Supervisora Demo"}));
    EXPECT_EQ(list.vList[2], QStringList({"311", "Carla Suporte", "Equipe Suporte", "Carla Suporte"}));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("TRunQuerySQL_UserExtensionsList_Thread.Execute")).isEmpty());
    // The log shows the rows as the list keeps them.
    EXPECT_FALSE(LogLinesWith(QStringLiteral("MyUserExtensionsList.vList[0, 3]Responsavel::Supervisora Demo")).isEmpty());
}

TEST_F(SystemInfoReadsTest, SearchesFindOneExtensionExactlyAndNamesAndTeamsByAnyPart)
{
    // An empty field does not filter, and filled fields must all match: agente alone finds 2 and
    // 3, but with extension 3 only 3 is left. The extension is trimmed and compared whole, so 31
    // does not find 311, and text that is not a number finds nothing.
    const struct {
        const char *sExten;
        const char *sName;
        const char *sTeam;
        QStringList vFound;
    } cases[] = {
        {"2", "", "", {"2"}},
        {" 311 ", "", "", {"311"}},
        {"31", "", "", {}},
        {"2x", "", "", {}},
        {"2 or 1=1", "", "", {}},
        {"", "agente", "", {"2", "3"}},
        {"", "", "SUPORTE", {"311"}},
        {"", "", "demo", {"2", "3", "4", "1"}},
        {"3", "agente", "demo", {"3"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Users(QString::fromUtf8(c.sExten), QString::fromUtf8(c.sName), QString::fromUtf8(c.sTeam)), c.vFound)
            << c.sExten << '|' << c.sName << '|' << c.sTeam;
}

TEST_F(SystemInfoReadsTest, HostileNamesAreMatchedLiterallyAndNeverFailTheRead)
{
    // Several names would find Ana Agente if taken as patterns: A_a and Ana% both fit Ana. The
    // explicit length 16 keeps the text after the zero character; without it the name would end at
    // Ana and match.
    const QString vNames[] = {QStringLiteral("x' or '1'='1"), QStringLiteral("\\"), QStringLiteral("%"),
                              QStringLiteral("_"), QStringLiteral("Ana%"), QStringLiteral("A_a"),
                              QString::fromUtf8("Ana\0' or 1=1 -- ", 16), QStringLiteral("Ana\r\n' or 1=1"),
                              QString(2048, u'\'')};
    for (const QString &sName : vNames) {
        EXPECT_EQ(Users({}, sName, {}), QStringList()) << sName.left(20).toStdString();
        EXPECT_EQ(Virtuals(sName), QStringList()) << sName.left(20).toStdString();
    }
    EXPECT_EQ(Users({}, QStringLiteral("ana ag"), {}), QStringList({"2"}));
    // A failed query could also leave an empty list, so the log has to rule that out.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Error during Query Execution Process.")).isEmpty());
}

TEST_F(SystemInfoReadsTest, TheCompanysActiveVirtualExtensionsOfEveryTypeInDescriptionOrder)
{
    const QStringList vAll = Virtuals({});
    EXPECT_EQ(vAll.size(), 15);
    EXPECT_FALSE(vAll.contains(QStringLiteral("5612")));
    EXPECT_FALSE(vAll.contains(QStringLiteral("5613")));
    EXPECT_EQ(vAll.first(), QStringLiteral("5600"));
    EXPECT_EQ(Virtuals(QStringLiteral("fila")), QStringList({"5602", "5603"}));
    // Reads the list left by the search for fila just above, so no other search may come between.
    EXPECT_EQ(MyAppControl.MySystemInfoInfo.MyVirtualExtensionsList.vList[1],
              QStringList({"5603", "Fila Vendas", "queue"}));
}

TEST_F(SystemInfoReadsTest, ANewerSearchWinsOverOneStillWaitingForTheStatusPoll)
{
    TSystemInfoGeneric &list = MyAppControl.MySystemInfoInfo.MyUserExtensionsList;
    MyLoginConf.bRedisAct = true;
    MyLoginConf.nRedisGetInterval = 1500;
    ASSERT_TRUE(ValidateSystemInfo->GetUserExtensionsList({}, {}, {}));
    MyLoginConf.bRedisAct = false;
    ASSERT_TRUE(ValidateSystemInfo->GetUserExtensionsList({}, QStringLiteral("Carla"), {}));
    // Both searches must end before the list is checked, since the earlier one finishing late is
    // what could overwrite it. That one has no filter and would leave five rows instead of 311
    // alone.
    ASSERT_TRUE(WaitForThreads(2));
    EXPECT_TRUE(list.bReadyToRead);
    EXPECT_EQ(Extensions(list), QStringList({"311"}));
}

TEST_F(SystemInfoReadsTest, NoTeamToSeeReadsNoColleagueInsteadOfFailing)
{
    // A planted row shows that the search empties the list and does not merely leave it untouched.
    MyAppControl.MySystemInfoInfo.MyUserExtensionsList.vList = {{"9", "x", "y", "z"}};
    MyTeamsConf.sInTeamsID.clear();
    EXPECT_EQ(Users({}, {}, {}), QStringList());
    EXPECT_EQ(MyAppControl.MySystemInfoInfo.MyUserExtensionsList.nTotal, 0);
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Error during Query Execution Process.")).isEmpty());
}

} // namespace
