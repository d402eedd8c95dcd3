/*
 * Runs the lead list, its searches, the service time scan and the requests to the lead pool
 * against a development database holding known leads. The code under test takes its settings from
 * global records and leaves its results there, so the fixture sets them up afresh for each test.
 * Most reads run in the background: a test starts one, processes events until a ready flag rises,
 * and then looks at the table. Calls to stored procedures are checked through the log table in
 * which the database records them. The last tests begin a new login while older work is still
 * under way and check that nothing of it reaches the new login's records.
 */
#include "support/DevDatabaseFixture.h"
#include "support/TableHold.h"

#include "config/sales/HelperSQLCampaigns.h"
#include "core/util/BackgroundThreads.h"
#include "config/statements/StatementExecutor.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/leads/data/LeadReads.h"
#include "crm/leads/stock/LeadsAutoRefresh.h"
#include "crm/leads/stock/LeadsAutoSLABlock.h"
#include "crm/leads/list/LeadsListStatement.h"
#include "crm/leads/list/LeadsListTable.h"
#include "crm/leads/LeadsModuleRecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <future>
#include <mutex>

namespace {

// Logs in agent 4901 on queue 1 with leads switched on, and offers two ways to read the list:
// ListedIds runs the statement and waits for its rows, while WaitFor serves the reads that end in
// the background.
class LeadsDatabaseTest : public DevDatabaseFixture
{
protected:
    // The login values come first because the scope of a list is built from them and from the
    // campaigns and mailings read here. A failed configuration read ends the set-up at once, since
    // each expected id below depends on it.
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        MyLoginConf.nEmpresaCod = 1;
        MyLoginConf.bLeadsAct = true;
        MyLoginConf.tSYSDataHora = QDateTime::currentDateTime();
        MyFilaChamadasAtivas.sFilaIn = QStringLiteral("1");
        MyAppControl.MyCRMInfo = TCRMInfo{};
        ASSERT_EQ(THelperSQL::GetCampaignsConf(1), 0);
        ASSERT_EQ(THelperSQL::GetMailingsConf(1), 0);
        ValidateCRM = new TValidateCRM();
        // A fresh module has to be given its size before rows are placed in it, so these two steps
        // stay together, here and wherever a test starts a new login.
        MyLeadsModule = TLeadsModule{};
        LeadsListTable::Size(MyLeadsModule);
    }
    void TearDown() override
    {
        // A list's second step starts reads of its own (the goal); they end before the database is let go.
        EXPECT_TRUE(BackgroundThreads::WaitForAll(30000));
        delete std::exchange(ValidateCRM, nullptr);
        DevDatabaseFixture::TearDown();
    }

    // The ids the list statement gives, read at once; "code n" when it fails.
    static QStringList ListedIds(const TLeadsListSearch &search, const TLeadsListScope &scope)
    {
        // ReadList fills both through the pointers in the target, so they have to outlive the
        // call.
        int nCount = -1;
        QList<QStringList> vRows;
        const ListTarget target{QStringLiteral("probe"), QStringLiteral("rows"), ListColumns({QStringLiteral("cli_cod")}),
                                ListLayout::RowColumn, &nCount, &vRows};
        const int nCode = ReadList({QStringLiteral("GetLeadsList"),
                                    [&] { return THelperSQL::SetSQLGetLeadsList(scope, search); }},
                                   target);
        QStringList vIds;
        // Code -3 stands for a read without rows and gives an empty list. Any other failure leaves
        // a "code n" entry, so a test that expects an empty list also proves that the statement
        // ran.
        if (nCode == 0)
            for (const QStringList &vRow : vRows)
                vIds.append(vRow[0]);
        else if (nCode != -3)
            vIds.append(QStringLiteral("code %1").arg(nCode));
        return vIds;
    }
    // The scope is built anew on each call, so a test can change the agent's queues and see the
    // effect in its next call.
    static QStringList ListedIds(const TLeadsListSearch &search = {})
    {
        return ListedIds(search, LeadReads::ScopeFromConfiguration(false));
    }

    // Processes events while it waits, because work queued to this thread runs only then. Gives up
    // after ten seconds and returns the flag as it stands, so a timeout shows as false.
    static bool WaitFor(const SharedFlag &flag)
    {
        QElapsedTimer timer;
        timer.start();
        while (!flag && timer.elapsed() < 10000) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        return flag;
    }
};

QStringList Ids(std::initializer_list<int> vIds)
{
    QStringList v;
    for (const int n : vIds)
        v.append(QString::number(n));
    return v;
}

TEST_F(LeadsDatabaseTest, TheAgentsOwnPreviewLeadsPinnedAndRetriedFirst)
{
    const TLeadsListScope scope = LeadReads::ScopeFromConfiguration(false);
    // The demo campaign's tipo 'P' is no preview campaign.
    EXPECT_EQ(scope.sInCampaignsID, QStringLiteral("0, 96"));
    EXPECT_EQ(scope.sInCampaignsIDForFilter, QStringLiteral("0, 96"));
    EXPECT_TRUE(scope.bExpire);
    EXPECT_EQ(scope.nExpireDays, 30);
    // The lists are compared in order, so this checks the sorting as well as the choice of leads:
    // 960005 and 960012 come first, then the other odd ids, then the other even ones.
    EXPECT_EQ(ListedIds(), Ids({960005, 960012, 960001, 960003, 960007, 960009, 960011, 960002, 960004, 960006,
                                960008, 960010}));

    // A search reaches every agent's leads of the preview campaigns on the agent's queues.
    TLeadsListSearch byMail;
    byMail.sLeadEMail = QStringLiteral("@preview.demo");
    EXPECT_EQ(ListedIds(byMail).size(), 12);
    TLeadsListSearch byName;
    byName.sDescricao01 = QStringLiteral("Otávio");
    EXPECT_EQ(ListedIds(byName), Ids({960201}));
    TLeadsListSearch byPhone;
    byPhone.sLeadPhone = QStringLiteral("11955550000");
    EXPECT_EQ(ListedIds(byPhone), Ids({960003, 960002}));
    // Queue 2 is not the queue of this lead, so the search by name that has just found it must now
    // come back empty.
    MyFilaChamadasAtivas.sFilaIn = QStringLiteral("2");
    EXPECT_TRUE(ListedIds(byName).isEmpty());

    // The lead held by the view stays out of the read.
    TLeadsListScope held = scope;
    // The id is written with its leading zeros, as the table holds it, while the statement returns
    // ids without them. Both forms have to mean the same lead: 12 less the held one leaves 11.
    held.sNotInLeadsID = QStringLiteral("0000960005");
    held.nCountTabOpen = 1;
    EXPECT_EQ(ListedIds({}, held).size(), 11);
}

TEST_F(LeadsDatabaseTest, HostileSearchTextsAreTakenLiterally)
{
    // The percent sign and the underscore are searched for as plain characters. As wildcards, "%"
    // would find all twelve leads and "5_%" would find the one named with "50%"; taken literally
    // they find one and none. Quotes, backslashes, line breaks, a zero character and a very long
    // text must neither end the quoted value early nor make the statement fail.
    const std::pair<QString, QStringList> vCases[] = {
        {QStringLiteral("Karen O'Hara"), Ids({960011})},
        {QStringLiteral("50%_off"), Ids({960012})},
        {QStringLiteral("50%"), Ids({960012})},
        {QStringLiteral("5_%"), {}},
        {QStringLiteral("%"), Ids({960012})},
        {QStringLiteral("_"), Ids({960012})},
        {QStringLiteral("' or '1'='1"), {}},
        {QStringLiteral("\\"), {}},
        {QStringLiteral("\\'"), {}},
        {QStringLiteral("Ana' -- "), {}},
        {QStringLiteral("Ana\r\nPaula"), {}},
        {QStringLiteral("Ana") + QChar(0) + QStringLiteral("Paula"), {}},
        {QString(2048, QLatin1Char('a')), {}},
    };
    for (const auto &[sText, vIds] : vCases) {
        SCOPED_TRACE(sText.left(40).toStdString());
        TLeadsListSearch search;
        search.sDescricao01 = sText;
        EXPECT_EQ(ListedIds(search), vIds);
        TLeadsListSearch other;
        // The same text goes into the other search fields at once. An empty result means more than
        // no match, because a statement broken by any of them would show up as a "code n" entry.
        other.sLeadCod = other.sLeadDoc = other.sLeadPhone = other.sLeadEMail = other.sLeadOrder = sText;
        EXPECT_TRUE(ListedIds(other).isEmpty());
    }
    // Ids and id lists that are not numbers give no statement at all.
    for (const QString &sId : {QStringLiteral("96 or 1=1"), QStringLiteral("96)"), QStringLiteral("x")}) {
        SCOPED_TRACE(sId.toStdString());
        TLeadsListSearch campaign;
        campaign.sLeadCampaignID = sId;
        EXPECT_EQ(THelperSQL::SetSQLGetLeadsList(LeadReads::ScopeFromConfiguration(false), campaign), QString());
        TLeadsListSearch mailing;
        mailing.sLeadMailingID = sId;
        EXPECT_EQ(THelperSQL::SetSQLGetLeadsList(LeadReads::ScopeFromConfiguration(false), mailing), QString());
        TLeadsListScope scope = LeadReads::ScopeFromConfiguration(false);
        scope.bOrigemLead = true;
        scope.sOrigemCanais = sId;
        EXPECT_EQ(THelperSQL::SetSQLGetLeadsList(scope, {}), QString());
        // The scope is built again so that the origin channels set above are gone and only the
        // held lead's id can be the reason for the refusal.
        scope = LeadReads::ScopeFromConfiguration(false);
        scope.sNotInLeadsID = sId;
        EXPECT_EQ(THelperSQL::SetSQLGetLeadsList(scope, {}), QString());
    }
    // The goal read's agent ids are texts: an id that tries to widen the read finds nobody.
    int nGoalRows = -1;
    QList<QStringList> vGoal;
    const ListTarget goal{QStringLiteral("probe"), QStringLiteral("rows"), ListColumns({QStringLiteral("total")}),
                          ListLayout::RowColumn, &nGoalRows, &vGoal};
    ASSERT_EQ(ReadList({QStringLiteral("GetLeadsGoal"), [] {
                            return THelperSQL::SetSQLGetLeadsGoal(QStringLiteral("4901' or '1'='1"),
                                                                  QStringLiteral("2') or ('1'='1"), 1);
                        }},
                       goal),
              0);
    // The read gives one row even when it counts nobody, so the row must be there and its total
    // must be 0.
    ASSERT_EQ(vGoal.size(), 1);
    EXPECT_EQ(vGoal[0][0], QStringLiteral("0"));
}

TEST_F(LeadsDatabaseTest, ListReadFillsTheTableAndMarksWhatCannotBeWorked)
{
    TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    // The call only starts the read. The goal is read from the list's second step, so its flag is
    // waited for after the list's own.
    ASSERT_TRUE(LeadReads::GetLeadsList(false, {}));
    ASSERT_TRUE(WaitFor(leads.bReadyToGetList));
    ASSERT_TRUE(WaitFor(leads.MyLeadsListGoal.bReadyToGetGoal));
    const TLeadsModule &table = MyLeadsModule;
    ASSERT_EQ(table.nTotalLeadsList, 12);
    // Finds the row of a lead by its padded id, since the place of a lead depends on the sorting.
    // Returns -1 when the lead is not in the table.
    const auto slotOf = [&](const QString &sId) {
        for (int r = 0; r < table.nTotalLeadsList; ++r)
            if (table.vLeadsList[r][LEADS_LIST_COD] == sId)
                return r;
        return -1;
    };
    const int nFirst = slotOf(QStringLiteral("0000960001"));
    ASSERT_GE(nFirst, 0);
    const QStringList &v = table.vLeadsList[nFirst];
    EXPECT_EQ(v[LEADS_LIST_MAILING_DESC], QStringLiteral("Leads Preview"));
    EXPECT_EQ(v[LEADS_LIST_CAMPANHA_DESC], QStringLiteral("Preview Vendas"));
    EXPECT_EQ(v[LEADS_LIST_STATUS_1], QStringLiteral("1800"));
    EXPECT_EQ(v[LEADS_LIST_EXPIRED], QStringLiteral("False"));
    EXPECT_TRUE(v[LEADS_LIST_TELEFONES].contains(QStringLiteral("#11960000001|")) ||
                v[LEADS_LIST_TELEFONES].contains(QStringLiteral("#11960000001")));
    // The phones stay packed in one column, with the fields of each set apart by "#".
    EXPECT_TRUE(v[LEADS_LIST_TELEFONES].contains(QStringLiteral("#1133960001")));
    EXPECT_TRUE(table.MyLeadsDBInfo[static_cast<std::size_t>(nFirst)].bUsedByDB);
    // Three retries of a mailing that allows three: no longer workable.
    EXPECT_FALSE(table.MyLeadsDBInfo[static_cast<std::size_t>(slotOf(QStringLiteral("0000960012")))].bUsedByDB);
    // Handed over five minutes ago under a one-minute service time: expired on arrival.
    EXPECT_EQ(table.vLeadsList[slotOf(QStringLiteral("0000960010"))][LEADS_LIST_EXPIRED], QStringLiteral("True"));
    EXPECT_EQ(table.MyLeadsListGoal.nTotalLeadGoalValue, 1);
}

TEST_F(LeadsDatabaseTest, CampaignSearchByANameThatNamesNoCampaignFindsNothing)
{
    TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    // Runs both steps of a list read by hand: the first starts it, and the second puts the rows
    // into the table once the flag is up. The flag is lowered beforehand, or the wait of the
    // second search would end at once on the flag of the first.
    const auto search = [&](const char *sCampaign) {
        TLeadsListSearch byCampaign;
        byCampaign.sLeadCampaignID = QString::fromUtf8(sCampaign);
        leads.bReadyToGetList = false;
        EXPECT_TRUE(ValidateCRM->LeadsList(false, byCampaign, false, {}, CRM_LEAD_READ_FIRSTSTEP));
        EXPECT_TRUE(WaitFor(leads.bReadyToGetList));
        EXPECT_TRUE(ValidateCRM->LeadsList(false, byCampaign, false, {}, CRM_LEAD_READ_SECONDSTEP));
        return MyLeadsModule.nTotalLeadsList;
    };
    // Part of the preview campaign's name: its leads of every agent and of the pool.
    EXPECT_EQ(search("preview"), 43);
    EXPECT_EQ(search("Campanha Inexistente"), 0);
}

TEST_F(LeadsDatabaseTest, ReadThatCannotStartEndsItsUpdatingState)
{
    TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    MyLoginConf.bAgendaLeadOrigemAct = true;
    // Channels that are no list of numbers give an empty statement, so no read starts and no flag
    // will ever rise. The first step has to end the updating state itself, or the list would stay
    // in it for good.
    MyLoginConf.sAgendaLeadOrigemCanais = QStringLiteral("1) or (1=1");
    EXPECT_TRUE(ValidateCRM->LeadsList(false, {}, false, {}, CRM_LEAD_READ_FIRSTSTEP));
    EXPECT_FALSE(leads.bUpdatingList);
    // A read that fails on the server still reaches the second step, and so does the goal read.
    MyLoginConf.bAgendaLeadOrigemAct = false;
    MyConfigInfo.nDatabasePort = ClosedPort();
    ASSERT_TRUE(ValidateCRM->LeadsList(false, {}, false, {}, CRM_LEAD_READ_FIRSTSTEP));
    // Here the read did start, so the list stays in its updating state until a second step runs.
    // The flags must rise even though no connection can be made, because they are what leads to
    // that step.
    EXPECT_TRUE(leads.bUpdatingList);
    EXPECT_TRUE(WaitFor(leads.bReadyToGetList));
    EXPECT_TRUE(WaitFor(leads.MyLeadsListGoal.bReadyToGetGoal));
    // The set-up of this class does not assign the channels, so they are cleared here and do not
    // reach the next test.
    MyLoginConf.sAgendaLeadOrigemCanais.clear();
}

TEST_F(LeadsDatabaseTest, TwoAgentsAskingThePoolAtOnceNeverShareALead)
{
    const QString sReset = QStringLiteral("UPDATE tovi_disc_mailing_new_list SET tovi_work_colaborador_conf_id = NULL "
                                          "WHERE id BETWEEN 960101 AND 960130");
    ExecWithCleanup(sReset, sReset);
    const auto owned = [](const char *sAgent) {
        return QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_disc_mailing_new_list WHERE id BETWEEN 960101 AND "
                                         "960130 AND tovi_work_colaborador_conf_id = '") +
                          QLatin1String(sAgent) + QLatin1Char('\''))
            .toInt();
    };
    // The two calls overlap differently each time, so one pass would prove little. The pool is
    // emptied of owners before each run to give both agents the same 30 leads to compete for.
    for (int nRun = 0; nRun < 100; ++nRun) {
        ASSERT_TRUE(Exec(sReset));
        // The async policy gives each call a thread of its own; without it the calls might run one
        // after the other and never meet.
        auto first = std::async(std::launch::async, [] {
            return Exec(QStringLiteral("CALL spLeadRequest('9701', 20, '1, 310', '');"));
        });
        auto second = std::async(std::launch::async, [] {
            return Exec(QStringLiteral("CALL spLeadRequest('9702', 20, '1', '');"));
        });
        ASSERT_TRUE(first.get());
        ASSERT_TRUE(second.get());
        const int nFirst = owned("9701");
        const int nSecond = owned("9702");
        ASSERT_LE(nFirst, 20) << nRun;
        ASSERT_LE(nSecond, 20) << nRun;
        // Together the agents ask for 40 of 30 leads, so all 30 must find an owner. A lead has a
        // single owner column, so a clash shows as a smaller sum: had both picked the same 20
        // leads, only 20 would be owned.
        ASSERT_EQ(nFirst + nSecond, 30) << nRun;
    }
}

TEST_F(LeadsDatabaseTest, SlaScanReportsEachExpiredLeadOnceEvenWhenTheReadFlaggedItButNotTheOpenOne)
{
    // The log is emptied because the test counts its rows, and the scan makes leads inactive that
    // other tests need active.
    ExecWithCleanup(QStringLiteral("DELETE FROM tovi_kytagent_dev_call_log WHERE proc_name = 'spLeadBlock'"),
                    QStringLiteral("UPDATE tovi_disc_mailing_new_list SET active = 'Y' WHERE id BETWEEN 960001 AND 960012"));
    QList<TLeadsListRow> vRows;
    // Leads 1 to 4 go into slots 0 to 3. With a service time of 60 seconds, a lead imported 600
    // seconds ago ran out 540 seconds ago, while lead 4, imported now, has its full minute left.
    for (int k = 1; k <= 4; ++k) {
        QStringList v(nLeadsListColumns);
        v[LEADS_LIST_COD] = QStringLiteral("000096000%1").arg(k);
        v[LEADS_LIST_ACTIVE] = QStringLiteral("Y");
        v[LEADS_LIST_EXPIRED] = QStringLiteral("False");
        v[LEADS_LIST_SLA_ACT] = QStringLiteral("Y");
        v[LEADS_LIST_SLA_TMP] = QStringLiteral("60");
        // Lead 4 still has time.
        v[LEADS_LIST_IMPORTADO_EM] = QDateTime::currentDateTime()
                                         .addSecs(k == 4 ? 0 : -600)
                                         .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        vRows.append({v, true});
    }
    // Lead 2 is the open one. It has expired like leads 1 and 3 but must not be reported, which
    // leaves two blocks to expect.
    MyLeadsModule.sLeadID = QStringLiteral("0000960002");
    MyLoginConf.tSYSDataHora = QDateTime::currentDateTime();
    TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    MyAppInfo.bIsRunning = true;
    const auto blocks = [this] {
        return QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_kytagent_dev_call_log WHERE proc_name = 'spLeadBlock'"));
    };
    // Read with the clock already past the deadlines, so the read has flagged
    // the leads itself; the scans after it report them once.
    {
        // The table is shared with background work, so rows are placed under the same lock.
        std::lock_guard lock(ValidateCRM->crsLeads);
        LeadsListTable::Place(MyLeadsModule, vRows, false, 0, MyLoginConf.tSYSDataHora);
    }
    // The second scan finds the same expired leads and must send nothing. The expired mark alone
    // cannot tell the scan what it has reported, since the placing of the rows has already set it.
    for (int nScan = 0; nScan < 2; ++nScan) {
        leads.bBlockingList = true;
        ASSERT_TRUE(StartLeadsAutoSLABlock());
        QElapsedTimer timer;
        timer.start();
        // The end of the scan and the arrival of its blocks in the database are separate events,
        // so the loop waits for both.
        while ((leads.bBlockingList || blocks() != QStringLiteral("2")) && timer.elapsed() < 10000) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        EXPECT_FALSE(leads.bBlockingList);
    }
    // A scan sends its blocks 250 ms apart: a second report would come within a second.
    QElapsedTimer settle;
    // The loop ends early if the count changes. The exact comparison of the log further down then
    // fails on any extra block.
    settle.start();
    while (blocks() == QStringLiteral("2") && settle.elapsed() < 1000) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    const auto expired = [](int nSlot) { return MyLeadsModule.vLeadsList[nSlot][LEADS_LIST_EXPIRED]; };
    EXPECT_EQ(expired(0), QStringLiteral("True"));
    EXPECT_EQ(expired(2), QStringLiteral("True"));
    EXPECT_EQ(expired(3), QStringLiteral("False"));
    // Newest slot first, each with reason 1; the pool's copy makes the lead inactive.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(arguments ORDER BY id SEPARATOR ';') FROM "
                                        "tovi_kytagent_dev_call_log WHERE proc_name = 'spLeadBlock'")),
              QStringLiteral("4901|0000960003|1;4901|0000960001|1"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT active FROM tovi_disc_mailing_new_list WHERE id = 960001")),
              QStringLiteral("N"));
    MyAppInfo.bIsRunning = false;
}

// A lead reported blocked is reported again when a later read brings it back
// from the database unmarked: its block did not take, or it was handed back.
TEST_F(LeadsDatabaseTest, SlaScanReportsAgainALeadWhoseBlockDidNotTake)
{
    ExecWithCleanup(QStringLiteral("DELETE FROM tovi_kytagent_dev_call_log WHERE proc_name = 'spLeadBlock'"),
                    QStringLiteral("UPDATE tovi_disc_mailing_new_list SET active = 'Y' WHERE id = 960005"));
    QStringList v(nLeadsListColumns);
    v[LEADS_LIST_COD] = QStringLiteral("0000960005");
    v[LEADS_LIST_ACTIVE] = QStringLiteral("Y");
    v[LEADS_LIST_SLA_ACT] = QStringLiteral("Y");
    v[LEADS_LIST_SLA_TMP] = QStringLiteral("60");
    v[LEADS_LIST_IMPORTADO_EM] =
        QDateTime::currentDateTime().addSecs(-600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    MyAppInfo.bIsRunning = true;
    const auto blocks = [] {
        return QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_kytagent_dev_call_log WHERE proc_name = 'spLeadBlock'"))
            .toInt();
    };
    // Stands for a list read that brings back this one lead, with the expired mark as the server
    // would send it. Placing the row anew is what lets a lead be reported again.
    const auto read = [&](const char *sMarked) {
        v[LEADS_LIST_EXPIRED] = QString::fromLatin1(sMarked);
        std::lock_guard lock(ValidateCRM->crsLeads);
        LeadsListTable::Place(MyLeadsModule, {{v, true}}, false, 0, MyLoginConf.tSYSDataHora);
    };
    // One scan; when it reports, waits for its block to reach the database.
    const auto scan = [&](int nExpected) {
        leads.bBlockingList = true;
        ASSERT_TRUE(StartLeadsAutoSLABlock());
        QElapsedTimer timer;
        timer.start();
        while ((leads.bBlockingList || blocks() < nExpected) && timer.elapsed() < 10000) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        EXPECT_FALSE(leads.bBlockingList);
        EXPECT_EQ(blocks(), nExpected);
    };
    MyLoginConf.tSYSDataHora = QDateTime::currentDateTime();
    read("False");
    scan(1);
    // No read since: nothing is sent again.
    scan(1);
    // The database still holds the lead unmarked: the block is tried again.
    read("False");
    scan(2);
    // Marked expired by the server, it is not.
    read("True");
    scan(2);
    MyAppInfo.bIsRunning = false;
}

TEST_F(LeadsDatabaseTest, PoolRequestAndCancelCarryTheAgentsQueuesAndOrigins)
{
    const QString sReset = QStringLiteral("UPDATE tovi_disc_mailing_new_list SET tovi_work_colaborador_conf_id = NULL "
                                          "WHERE id BETWEEN 960101 AND 960130");
    ExecWithCleanup(QStringLiteral("DELETE FROM tovi_kytagent_dev_call_log WHERE proc_name LIKE 'spLeadRequest%'"), sReset);
    MyFilaChamadasAtivas.sFilaIn = QStringLiteral("1,310");
    MyLoginConf.sAgendaLeadOrigemCanais = QStringLiteral("1, 2");
    // Both calls have reached the database when they return, so the log can be read without
    // waiting.
    EXPECT_TRUE(ValidateCRM->RequestMoreLeads(4));
    EXPECT_TRUE(ValidateCRM->CancelRequestMoreLeads(8));
    // Queues and channels must arrive exactly as they were set, down to the space in "1, 2".
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(proc_name, ':', arguments) ORDER BY id SEPARATOR ';') "
                                        "FROM tovi_kytagent_dev_call_log WHERE proc_name LIKE 'spLeadRequest%'")),
              QStringLiteral("spLeadRequest:4901|4|1,310|1, 2;spLeadRequestCancel:4901|8"));
    // The agent still owns the four leads he asked for, so the cancel that followed did not take
    // them back.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_disc_mailing_new_list WHERE "
                                        "tovi_work_colaborador_conf_id = '4901' AND id BETWEEN 960101 AND 960130")),
              QStringLiteral("4"));
    // An agent id that tries to take the whole pool is only an id (too long a one for the pool to take).
    MyLoginConf.sAgenteCod = QStringLiteral("x', 30, '1', ''); UPDATE tovi_disc_mailing_new_list SET active = 'N'; -- ");
    // The result is not checked, since the pool may turn down such an id. What counts is that the
    // second statement inside it never ran, so no lead of the pool has become inactive.
    ValidateCRM->RequestMoreLeads(1);
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_disc_mailing_new_list WHERE active = 'N' AND "
                                        "id BETWEEN 960101 AND 960130")),
              QStringLiteral("0"));
    MyLoginConf.sAgendaLeadOrigemCanais.clear();
}

// The stock pass asks the pool, then waits its 20 seconds before the list is
// read again. A login that begins meanwhile ends that wait: nothing of the
// last login's pass refreshes the next login's list or resets its cycle.
TEST_F(LeadsDatabaseTest, AStockPassTheLastLoginLeftWaitingTouchesNothingOfTheNext)
{
    ExecWithCleanup(QStringLiteral("DELETE FROM tovi_kytagent_dev_call_log WHERE proc_name LIKE 'spLeadRequest%'"),
                    QStringLiteral("UPDATE tovi_disc_mailing_new_list SET tovi_work_colaborador_conf_id = NULL "
                                   "WHERE id BETWEEN 960101 AND 960130"));
    MyAppInfo.bIsRunning = true;
    // The table is still empty after the set-up, so the stock is under this minimum and the pass
    // has a reason to ask the pool.
    MyLoginConf.nAgendaLeadEstoqueMin = 2;
    TCRMLeadsInfo &leads = MyAppControl.MyCRMInfo.MyLeads;
    ASSERT_TRUE(StartLeadsAutoRefresh());
    QElapsedTimer waited;
    waited.start();
    // No events are processed here: the step is moved on by the thread of the pass itself.
    while (leads.tGettingMoreStep != CRM_LEAD_GETTINGMORE_THIRDSTEP && waited.elapsed() < 10000)
        QThread::msleep(5);
    ASSERT_EQ(leads.tGettingMoreStep, CRM_LEAD_GETTINGMORE_THIRDSTEP) << "the pass waits after asking the pool";

    // The next login begins and starts its own cycle.
    LoginGeneration::Begin();
    // Set after the new login has begun, so any later change to the step can only come from the
    // old pass.
    leads.tGettingMoreStep = CRM_LEAD_GETTINGMORE_FIRSTSTEP;
    waited.restart();
    EXPECT_TRUE(BackgroundThreads::WaitForAll(30000));
    // Five seconds lie well under the 20 of the full wait, so a pass that slept to its end would
    // fail here.
    EXPECT_LT(waited.elapsed(), 5000) << "the wait ended with its login";
    // Anything the old pass may have queued to this thread gets its chance to run before the step
    // and the log are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(leads.tGettingMoreStep, CRM_LEAD_GETTINGMORE_FIRSTSTEP);
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Now it is time to ExecRefresh")).isEmpty());
    MyAppInfo.bIsRunning = false;
}

// A list read the last login started, held by the database until the next
// login has begun: the next login's list gets nothing of it, and its ready
// flag stays down.
TEST_F(LeadsDatabaseTest, AListReadHeldAcrossANewLoginFillsNothing)
{
    const TLeadsListScope scope = LeadReads::ScopeFromConfiguration(false);
    {
        TableHold hold(Settings(), QStringLiteral("tovi_disc_mailing_new_list"), std::chrono::seconds(20));
        ASSERT_TRUE(hold.Held());
        // Returning 0 means only that the read has started; its rows cannot come while the table
        // is held.
        ASSERT_EQ(THelperSQL::GetLeadsList(scope, {}, false), 0);
        // Waits until a statement is really queued behind the hold. If the new login began
        // earlier, the read might not have reached the database yet and the test would prove
        // nothing.
        ASSERT_TRUE(QTest::qWaitFor([&hold] { return hold.Waited(); }, 10000));
        LoginGeneration::Begin();
        // The records are replaced while the old read is still waiting, so whatever it writes
        // afterwards would land in those of the new login.
        MyAppControl.MyCRMInfo = TCRMInfo{};
        MyLeadsModule = TLeadsModule{};
        LeadsListTable::Size(MyLeadsModule);
    }
    // The hold ends with the block above, so the read can now finish with real rows. Its thread is
    // waited for and the events are processed before checking, so a late delivery could not go
    // unnoticed.
    EXPECT_TRUE(BackgroundThreads::WaitForAll(30000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyLeads.bReadyToGetList);
    EXPECT_EQ(MyLeadsModule.nTotalLeadsList, 0);
}

} // namespace

