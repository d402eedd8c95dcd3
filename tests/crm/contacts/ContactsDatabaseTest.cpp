/*
 * Runs the contact list, the contact lookups and the refresh wait against a development database
 * and checks what they leave in the program's global records. A list read takes two calls: the
 * first step starts a read on another thread, bReadyToGetList rises when that read ends, and after
 * the second step the rows are found in MyContactsModule. The tests act on shared globals such as
 * MyLoginConf, MyConfigInfo and MyAppControl, so the fixture sets the agent, the company and
 * ValidateCRM again for each test. The session tests also put a ContactsTab on screen and log in
 * through StartWorkingDay, and they detach both before they end.
 */
#include "ContactsTabFixture.h"
#include "support/DevDatabaseFixture.h"
#include "support/ShownMessageBox.h"
#include "support/TableHold.h"
#include "support/TcpForwarder.h"
#include "support/WindowThreadTiming.h"

#include "config/statements/StatementExecutor.h"
#include "core/records/Variables.h"
#include "crm/contacts/ContactReads.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/ContactStatements.h"
#include "crm/contacts/records/ContactEvents.h"
#include "crm/contacts/list/ContactsListStatement.h"
#include "crm/contacts/list/ContactsListTable.h"
#include "crm/contacts/list/ContactsAutoRefresh.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsStart.h"
#include "crm/contacts/ContactsTab.h"
#include "core/util/BackgroundThreads.h"
#include "login/workingday/StartWorkingDay.h"
#include "login/workingday/WorkingDayParts.h"
#include "platform/ui/notices/WidgetNotifier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

using namespace std::chrono_literals;

class ContactsDatabaseTest : public DevDatabaseFixture
{
protected:
    // Sets up agent 4901 of company 1, whose contacts the expected ids and counts describe. The
    // update picks an age by the remainder of the id: 80001 gives remainder 1 and so the second
    // value, 7200 seconds, while 80006 gives remainder 0 and the first, 10 seconds.
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        MyLoginConf.nEmpresaCod = 1;
        SetContactsLoginRow();
        // The demo contacts' ages count from now, whenever the database was loaded.
        ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET cadastrado = DATE_SUB(NOW(), INTERVAL ELT(1 + (id - 80000) % 6, "
                               "10, 7200, 36000, 172800, 432000, 864000) SECOND) WHERE id BETWEEN 80001 AND 80030")));
        ValidateCRM = new TValidateCRM();
    }
    void TearDown() override
    {
        // The global is set to null before the object is deleted, so neither the destructor nor
        // the base class's cleanup can reach a dangling pointer through it.
        delete std::exchange(ValidateCRM, nullptr);
        DevDatabaseFixture::TearDown();
    }

    // The ids the list statement gives for the search, read at once.
    static QStringList ListedIds(const TContactsListSearch &search, const TContactsListScope &extra = {})
    {
        // Works on a copy in which agent and company are always overwritten, so a caller can only
        // add other limits, such as origins or the ids to leave out.
        TContactsListScope scope = extra;
        scope.sAgenteCod = QStringLiteral("4901");
        scope.nEmpresaCod = 1;
        int nCount = -1;
        QList<QStringList> vRows;
        // The target points at the two locals above, so the read has to be over before this method
        // returns.
        const ListTarget target{QStringLiteral("probe"), QStringLiteral("rows"), ListColumns({QStringLiteral("cli_cod")}),
                                ListLayout::RowColumn, &nCount, &vRows};
        const int nCode = ReadList({QStringLiteral("GetContactsList"),
                                    [&] { return THelperSQL::SetSQLGetContactsList(scope, search); }},
                                   target);
        // Code 0 gives the ids and -3 an empty list. Any other code becomes an entry such as "code
        // 5", so that a failed read cannot pass for a search without matches.
        QStringList vIds;
        if (nCode == 0)
            for (const QStringList &vRow : vRows)
                vIds.append(vRow[0]);
        else if (nCode != -3)
            vIds.append(QStringLiteral("code %1").arg(nCode));
        return vIds;
    }

    // Waits, bounded, for the list's read thread.
    static bool WaitForList()
    {
        // Sleeps 5 ms at a time, for at most 10 seconds, and handles events in between so that
        // anything posted to this thread still arrives. The return value is the flag itself, so
        // running out of time gives false. A caller that reads a second time must lower the flag
        // first.
        QElapsedTimer timer;
        timer.start();
        while (!MyAppControl.MyCRMInfo.MyContacts.bReadyToGetList && timer.elapsed() < 10000) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        return MyAppControl.MyCRMInfo.MyContacts.bReadyToGetList;
    }
};

TEST_F(ContactsDatabaseTest, WithoutSearchTheAgentsOwnWithAnyTheCompanys)
{
    // An empty search is limited to the agent's own contacts; 80101 is missing here but is found
    // by the name search below.
    const QStringList vOwn = ListedIds({});
    EXPECT_EQ(vOwn.size(), 31);
    EXPECT_EQ(vOwn.first(), QStringLiteral("7"));
    EXPECT_FALSE(vOwn.contains(QStringLiteral("80101")));
    EXPECT_FALSE(vOwn.contains(QStringLiteral("80201")));
    EXPECT_FALSE(vOwn.contains(QStringLiteral("80301")));

    TContactsListSearch byName;
    byName.sDescricao01 = byName.sDescricao02 = QStringLiteral("Duarte");
    EXPECT_EQ(ListedIds(byName), (QStringList{QStringLiteral("7"), QStringLiteral("80101")}));
    // The external code has to match as a whole: EXT-10 does not bring EXT-101.
    TContactsListSearch byExternal;
    byExternal.sContactExtCod = QStringLiteral("EXT-10");
    EXPECT_TRUE(ListedIds(byExternal).isEmpty());
    byExternal.sContactExtCod = QStringLiteral("EXT-101");
    EXPECT_EQ(ListedIds(byExternal), QStringList{QStringLiteral("80101")});
    // The phone matches on a part: 987654 lies inside contact 7's number 11987654321.
    TContactsListSearch byPhone;
    byPhone.sContactPhone = QStringLiteral("987654");
    EXPECT_EQ(ListedIds(byPhone), QStringList{QStringLiteral("7")});

    // The open views' contacts stay out of the read; a blank list leaves every row in.
    TContactsListScope open;
    // The ids may have leading zeros and a space after the comma. Both named contacts are in the
    // agent's list, so 31 rows become 29.
    open.sNotInContactsID = QStringLiteral("0000000007, 80030");
    open.nCountTabOpen = 2;
    EXPECT_EQ(ListedIds({}, open).size(), 29);
    open.sNotInContactsID = QStringLiteral(" ");
    EXPECT_EQ(ListedIds({}, open).size(), 31);
}

TEST_F(ContactsDatabaseTest, HostileSearchTextsAreTakenLiterally)
{
    // Each text is paired with the ids it must find. "%" finds only the one contact 80102, and
    // "Dua%" does not find Duarte, so neither works as a wildcard.
    const std::pair<const char *, QStringList> vCases[] = {
        {"Dua%", {}},
        {"%", {QStringLiteral("80102")}},
        {"_", {}},
        {"'", {QStringLiteral("80103")}},
        {"' or '1'='1", {}},
        {"\\", {}},
        {"\\'", {}},
        {"Duarte' -- ", {}},
        {"a\r\nb", {}},
    };
    for (const auto &[sText, vIds] : vCases) {
        SCOPED_TRACE(sText);
        TContactsListSearch search;
        search.sDescricao01 = search.sDescricao02 = QString::fromUtf8(sText);
        EXPECT_EQ(ListedIds(search), vIds);
        // The same texts go through three more fields. A text that changed the condition could
        // bring the whole list, so more than one row fails the test.
        TContactsListSearch other;
        other.sContactDoc = other.sContactEMail = other.sContactNickname = QString::fromUtf8(sText);
        EXPECT_LE(ListedIds(other).size(), 1);
    }
    // ListedIds turns every failure code but -3 into an entry, so an empty result here also rules
    // those codes out for a null character, an overlong text and a contact code that is no number.
    TContactsListSearch nul;
    nul.sDescricao01 = QStringLiteral("Dua") + QChar(0) + QStringLiteral("rte");
    EXPECT_TRUE(ListedIds(nul).isEmpty());
    TContactsListSearch longText;
    longText.sDescricao01 = QString(2048, QLatin1Char('x'));
    EXPECT_TRUE(ListedIds(longText).isEmpty());
    TContactsListSearch code;
    code.sContactCod = QStringLiteral("abc') or (1=1");
    EXPECT_TRUE(ListedIds(code).isEmpty());
    // An origin list that is not a list of numbers gives no statement.
    TContactsListScope origins;
    origins.bOrigemContato = true;
    origins.sOrigemCanais = QStringLiteral("1) or (1=1");
    EXPECT_EQ(THelperSQL::SetSQLGetContactsList(origins, {}), QString());
    // A plain list of numbers is accepted with a space after its comma, and narrows the agent's 31
    // contacts to 16.
    origins.sOrigemCanais = QStringLiteral("2, 3");
    EXPECT_EQ(ListedIds({}, origins).size(), 16);
}

TEST_F(ContactsDatabaseTest, ListReadKeepsTheHeldRowAndEndsOnEveryPath)
{
    TCRMContactsInfo &contacts = MyAppControl.MyCRMInfo.MyContacts;
    const TContactsModule &table = MyContactsModule;
    // One complete read: start it, wait for the flag, then take the rows over. The second step
    // must also lower bUpdatingList.
    ASSERT_TRUE(ValidateCRM->ContactsList({}, false, {}, CRM_CONTACT_READ_FIRSTSTEP));
    ASSERT_TRUE(WaitForList());
    ASSERT_TRUE(ValidateCRM->ContactsList({}, false, {}, CRM_CONTACT_READ_SECONDSTEP));
    EXPECT_FALSE(contacts.bUpdatingList);
    EXPECT_EQ(table.nTotalContactsList, 31);
    // At 25 rows a page, 31 contacts need two pages.
    EXPECT_EQ(table.MyContactsListPageInfo.nMaxPage, 2);
    EXPECT_EQ(table.vContactsList[0][CONTACTS_LIST_COD], QStringLiteral("0000000007"));

    // Contact 7 open in a view from row 0: a new read leaves it there and brings the others.
    MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed = true;
    MyContactsModule.MyContactsViewSlots[0].sContactID = QStringLiteral("0000000007");
    ASSERT_TRUE(ValidateCRM->SetUsedByOpenedTabContactsVariable(0, true));
    // Lowered by hand so that WaitForList cannot take the first read's flag for the end of this
    // one.
    contacts.bReadyToGetList = false;
    ASSERT_TRUE(ValidateCRM->ContactsList({}, false, {}, CRM_CONTACT_READ_FIRSTSTEP));
    ASSERT_TRUE(WaitForList());
    ASSERT_TRUE(ValidateCRM->ContactsList({}, false, {}, CRM_CONTACT_READ_SECONDSTEP));
    // The total stays 31 because the held row counts along with the 30 others. Contact 80001 in
    // row 1 shows that contact 7 was not added a second time.
    EXPECT_EQ(table.nTotalContactsList, 31);
    EXPECT_EQ(table.vContactsList[0][CONTACTS_LIST_COD], QStringLiteral("0000000007"));
    EXPECT_EQ(table.vContactsList[1][CONTACTS_LIST_COD], QStringLiteral("0000080001"));

    // A read that cannot start ends the updating state at once.
    MyConfigInfo.nDatabasePort = ClosedPort();
    // With the origin filter on, "x" is not a list of numbers and the list statement comes out
    // empty, so there is nothing to run. The call still returns true, but bUpdatingList has to be
    // down by then, as no read is left to end it.
    MyLoginConf.bAgendaContatoOrigemAct = true;
    MyLoginConf.sAgendaContatoOrigemCanais = QStringLiteral("x");
    contacts.bReadyToGetList = false;
    EXPECT_TRUE(ValidateCRM->ContactsList({}, false, {}, CRM_CONTACT_READ_FIRSTSTEP));
    EXPECT_FALSE(contacts.bUpdatingList);
    // A read that fails still reaches the second step.
    MyLoginConf.bAgendaContatoOrigemAct = false;
    // Without the origin filter there is a statement again, so this read does start and then meets
    // the closed port. The flag has to rise even so, or the list would wait for its second step
    // without end.
    ASSERT_TRUE(ValidateCRM->ContactsList({}, false, {}, CRM_CONTACT_READ_FIRSTSTEP));
    EXPECT_TRUE(WaitForList());
    MyLoginConf.sAgendaContatoOrigemCanais.clear();
}

TEST_F(ContactsDatabaseTest, GenericContactLooksUpWithinTheCompany)
{
    // The lookup takes the id without its leading zeros and gives it back with ten digits.
    TOpenGenericContact contact;
    ASSERT_TRUE(ContactReads::GetGenericContact(contact, QStringLiteral("7")));
    EXPECT_EQ(contact.nTotalContact, 1);
    EXPECT_EQ(contact.sContactID, QStringLiteral("0000000007"));
    EXPECT_EQ(contact.sName, QStringLiteral("Mariana"));
    EXPECT_EQ(contact.sSecondName, QStringLiteral("Duarte"));
    EXPECT_EQ(contact.nHotLead, 6);
    EXPECT_EQ(contact.tOrigin, 1);
    EXPECT_TRUE(contact.bVisualized);
    EXPECT_TRUE(contact.bContacted);
    EXPECT_FALSE(contact.bIndication);
    EXPECT_TRUE(contact.sIndicationID.isEmpty());
    // The first active phone and e-mail by priority.
    EXPECT_EQ(contact.sPhoneNumber01, QStringLiteral("11987654321"));
    EXPECT_EQ(contact.sEMail01, QStringLiteral("mariana.duarte@example.com"));
    EXPECT_EQ(contact.sExternalCod, QStringLiteral("CLI-88"));

    // The same record is filled again on purpose: the phone must now be empty, which shows that
    // contact 7's number does not survive into a contact that has none.
    ASSERT_TRUE(ContactReads::GetGenericContact(contact, QStringLiteral("80025")));
    EXPECT_EQ(contact.nHotLead, 2);
    EXPECT_EQ(contact.tOrigin, 2);
    EXPECT_TRUE(contact.bIndication);
    EXPECT_EQ(contact.sIndicationID, QStringLiteral("0000000007"));
    EXPECT_TRUE(contact.sPhoneNumber01.isEmpty());

    // An inactive contact of the company is found; another company's, or a forged id, is not.
    EXPECT_TRUE(ContactReads::GetGenericContact(contact, QStringLiteral("80201")));
    // A lookup that finds nothing returns false and leaves the caller's record as it was, so the
    // name of 80201 must outlast all five ids.
    const QString sKept = contact.sName;
    for (const char *sId : {"80301", "999999", "7 or 1=1", "7'", ""}) {
        SCOPED_TRACE(sId);
        EXPECT_FALSE(ContactReads::GetGenericContact(contact, QString::fromLatin1(sId)));
        EXPECT_EQ(contact.sName, sKept);
    }
}

TEST_F(ContactsDatabaseTest, ViewValuesAreClearedBeforeTheirReads)
{
    ASSERT_TRUE(ContactReads::GetContactViewValues(QStringLiteral("0000000007"), 2));
    // A reference to slot 2, so the checks after the second read see the same slot filled anew.
    const TContactsViewValues &values = MyContactsModule.MyContactsViewValues[2];
    EXPECT_EQ(values.nTotalContactPersonalValue, 1);
    EXPECT_EQ(values.vContactPersonalValue[0], QStringLiteral("0000000007"));
    EXPECT_EQ(values.vContactPersonalValue[2], QStringLiteral("Mariana"));
    EXPECT_EQ(values.vContactPersonalValue[52], QStringLiteral("0000000000"));
    ASSERT_EQ(values.nTotalContactPhoneValue, 2);
    EXPECT_EQ(values.vContactPhoneValue[0][2], QStringLiteral("11987654321"));
    EXPECT_EQ(values.vContactPhoneValue[1][2], QStringLiteral("1140028922"));
    EXPECT_EQ(values.nTotalContactInternetEMailValue, 2);
    EXPECT_EQ(values.nTotalContactInternetGeneralValue, 1);
    EXPECT_EQ(values.vContactInternetGeneralValue[0][2], QStringLiteral("www.example.com/mariana"));
    EXPECT_EQ(values.MyContactsViewValuesAddress.nTotalContactAddressValue, 1);
    EXPECT_EQ(values.MyContactsViewValuesAddress.vContactAddressValue[0][6], QStringLiteral("São Paulo"));

    // Another company's contact leaves nothing of contact 7 in the slot.
    ASSERT_TRUE(ContactReads::GetContactViewValues(QStringLiteral("80301"), 2));
    // The read reports success although it found no rows: true does not mean that the contact
    // exists. The texts are checked as well as the totals, because a lowered total alone would
    // leave the old values in the slot.
    EXPECT_EQ(values.nTotalContactPersonalValue, 0);
    EXPECT_TRUE(values.vContactPersonalValue[2].isEmpty());
    EXPECT_EQ(values.nTotalContactPhoneValue, 0);
    EXPECT_TRUE(values.vContactPhoneValue[0][2].isEmpty());
}

// Opening a contact with the database gone used to hold the window for every
// connection attempt of each of its reads, minutes in all.
TEST_F(ContactsDatabaseTest, ReadsOfAnOpeningGiveUpAfterOneReconnectionIntervalWithNothingElseRunningMeanwhile)
{
    // The program reaches the database through this forwarder, which lets the test cut the
    // connection while the server itself keeps running.
    TcpForwarder server(DatabasePort());
    MyConfigInfo.nDatabasePort = server.Port();
    // Kept short so that one wait between attempts fits well within the 2000 ms allowed to each
    // read below.
    MyConfigInfo.nDatabaseRecInterval = 400;
    // Listening stops before the connections are dropped; the other way round, a dropped
    // connection could be opened again in between.
    server.StopListening();
    server.DropConnections();
    const std::vector<std::pair<const char *, std::function<void()>>> vReads{
        {"view values", [] { ContactReads::GetContactViewValues(QStringLiteral("0000000007"), 1); }},
        {"generic contact",
         [] {
             // Unlike the other two reads, this one has its result checked: a lost connection must
             // come back as false.
             TOpenGenericContact contact;
             EXPECT_FALSE(ContactReads::GetGenericContact(contact, QStringLiteral("7")));
         }},
        {"events", [] { ContactEvents::GetContactEvents(QStringLiteral("0000000007"), 1); }},
    };
    for (const auto &[sRead, read] : vReads) {
        SCOPED_TRACE(sRead);
        const WindowThreadTiming timing = TimeOnWindowThread(read);
        EXPECT_LT(timing.nElapsedMs, 2000);
        // The wait between attempts runs no timer of the program.
        EXPECT_EQ(timing.nTicks, 0);
    }
    // Slot 1 holds no personal row after the failed read.
    EXPECT_EQ(MyContactsModule.MyContactsViewValues[1].nTotalContactPersonalValue, 0);
    // The five lines are the sum over all three reads, so a change in how often one of them tries
    // can show up here.
    EXPECT_EQ(LogLinesWith(QStringLiteral("3015 - ")).size(), 5);
}

TEST_F(ContactsDatabaseTest, ViewedEventIsRecordedForTheAgent)
{
    // The first statement changes nothing; the call is made for its second one, which deletes the
    // rows carrying this test's marker.
    ExecWithCleanup(QStringLiteral("SELECT 1"),
                    QStringLiteral("DELETE FROM tovi_vcrm_cliente_contato_step_hist WHERE dados = 'probe-80030'"));
    ASSERT_TRUE(ContactReads::InsertContactEvents(QStringLiteral("0000080030"), QStringLiteral("viewData"),
                                               QStringLiteral("probe-80030")));
    // The insert may still be under way in the background when InsertContactEvents returns, so it
    // has to end before the table is queried.
    StopBackgroundWork();
    // The id passed with leading zeros is stored as the number 80030, and the agent comes from the
    // login record, not from an argument.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT(tovi_vcrm_cliente_conf_id, '/', tovi_work_colaborador_conf_id, '/', "
                                        "evento) FROM tovi_vcrm_cliente_contato_step_hist WHERE dados = 'probe-80030'")),
              QStringLiteral("80030/4901/viewData"));
}

// The start of the working day with only the contacts module: what a login
// does to the list before the agent touches it.
class ContactsOnlyDay : public WorkingDayParts
{
public:
    bool StartCRM() override { return StartContacts(); }
};

// The agent logs out while the list's read waits on the database, and another
// agent logs in: that read neither writes the new agent's list nor has the
// timer show it, and the new agent's own read shows the new agent's contacts.
TEST_F(ContactsDatabaseTest, AReadTheLastSessionLeftShowsNothingInTheNextAgentsList)
{
    SetWorkingDayParts(std::make_unique<ContactsOnlyDay>());
    // The agent has to be in the login record before the day starts, since the reads of the new
    // session take it from there. The home path lies in the test's own folder.
    const auto login = [this](const char *sAgent) {
        MyLoginConf.sAgenteCod = QString::fromLatin1(sAgent);
        MyAppInfo.sUserHomePath = folder->Path() + QStringLiteral("/home/");
        return StartWorkingDay(PROXY_TYPE_LOCAL);
    };
    QWidget page;
    page.resize(1024, 600);
    auto *tab = new ContactsTab(page);
    SetCurrentContactsTab(tab);
    page.show();
    // Counts the entries that have a panel over all possible rows, independently of the table's
    // total, so widgets left over from an earlier list would be noticed.
    const auto entries = [tab] {
        int nCount = 0;
        for (int r = 0; r < nContactsListRows; ++r)
            nCount += tab->ListPage()->Entry(r).pnlContact ? 1 : 0;
        return nCount;
    };
    TCRMContactsInfo &contacts = MyAppControl.MyCRMInfo.MyContacts;
    ASSERT_TRUE(login("4901"));
    {
        // Keeps the contacts table locked until the end of this block, so the first agent's read
        // cannot finish before the second login.
        TableHold hold(Settings(), QStringLiteral("tovi_vcrm_cliente_conf"), 20s);
        ASSERT_TRUE(hold.Held());
        ASSERT_TRUE(ValidateCRM->ContactsList({}, false, {}, CRM_CONTACT_READ_FIRSTSTEP));
        // Waits until something is really blocked by the lock. Without this the login below could
        // come before the read had reached the database, and the test would not cover the case it
        // is for.
        ASSERT_TRUE(QTest::qWaitFor([&hold] { return hold.Waited(); }, 10000));
        ASSERT_TRUE(login("2"));
    }
    // The lock is gone, so the old read can now finish. Its thread has to end and its posted
    // events have to be handled before an empty list proves anything.
    ASSERT_TRUE(BackgroundThreads::WaitForAll(20000));
    QCoreApplication::processEvents();
    // What the one-second timer would show of it.
    if (contacts.bReadyToGetList)
        ValidateCRM->ContactsList({}, false, tab->ListPage()->Filters(), CRM_CONTACT_READ_SECONDSTEP);
    EXPECT_EQ(MyContactsModule.nTotalContactsList, 0);
    EXPECT_EQ(entries(), 0);

    // The filters come from the page, as they do for the timer. Agent 2 has ten contacts, and
    // contact 7, which heads agent 4901's list, must not be among them.
    ASSERT_TRUE(ValidateCRM->ContactsList({}, false, tab->ListPage()->Filters(), CRM_CONTACT_READ_FIRSTSTEP));
    ASSERT_TRUE(WaitForList());
    ASSERT_TRUE(ValidateCRM->ContactsList({}, false, tab->ListPage()->Filters(), CRM_CONTACT_READ_SECONDSTEP));
    EXPECT_EQ(MyContactsModule.nTotalContactsList, 10);
    EXPECT_EQ(entries(), 10);
    for (int r = 0; r < MyContactsModule.nTotalContactsList; ++r)
        EXPECT_NE(MyContactsModule.vContactsList[r][CONTACTS_LIST_COD], QStringLiteral("0000000007")) << r;
    // The tab was built on the local page, so it must stop being the current one before the page
    // is destroyed.
    SetCurrentContactsTab(nullptr);
    SetWorkingDayParts(nullptr);
}

// The main timer's refresh wait started by one agent's session runs out
// after the next agent has logged in: it reads nothing for the new session.
TEST_F(ContactsDatabaseTest, ARefreshWaitTheLastSessionLeftReadsNothingForTheNext)
{
    SetWorkingDayParts(std::make_unique<ContactsOnlyDay>());
    QWidget page;
    page.resize(1024, 600);
    SetCurrentContactsTab(new ContactsTab(page));
    page.show();
    // Both agents log in one after the other, but only the first starts the refresh wait, so any
    // refresh seen later would come from the session that has ended.
    for (const char *sAgent : {"4901", "2"}) {
        MyLoginConf.sAgenteCod = QString::fromLatin1(sAgent);
        MyAppInfo.sUserHomePath = folder->Path() + QStringLiteral("/home/");
        ASSERT_TRUE(StartWorkingDay(PROXY_TYPE_LOCAL));
        if (MyLoginConf.sAgenteCod == QStringLiteral("4901"))
            ASSERT_TRUE(StartContactsAutoRefresh());
    }
    // Past the wait's 20 seconds.
    QTest::qWait(21000);
    // Two signs are checked: no read is marked as running, and the log has no line of a refresh
    // that came due.
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyContacts.bUpdatingList);
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Now it is time to ExecRefresh")).isEmpty());
    ASSERT_TRUE(BackgroundThreads::WaitForAll(20000));
    SetCurrentContactsTab(nullptr);
    SetWorkingDayParts(nullptr);
}

// The refresh wait runs out while the agent answers a box: the list is read
// again once, after the answer, not inside the box.
TEST_F(ContactsDatabaseTest, ARefreshWaitThatEndsDuringABoxReadsTheListAfterTheAnswer)
{
    SetWorkingDayParts(std::make_unique<ContactsOnlyDay>());
    QWidget page;
    page.resize(1024, 600);
    SetCurrentContactsTab(new ContactsTab(page));
    page.show();
    MyAppInfo.sUserHomePath = folder->Path() + QStringLiteral("/home/");
    ASSERT_TRUE(StartWorkingDay(PROXY_TYPE_LOCAL));
    ASSERT_TRUE(StartContactsAutoRefresh());
    // Starts with a text so that the check for an empty list fails if the inner timer never runs.
    QStringList vRefreshedInTheBox{QStringLiteral("not reached")};
    // Queued before the box exists: ShowMessage blocks below, and this runs from the event loop
    // that the box keeps going.
    QTimer::singleShot(0, [&] {
        QMessageBox *box = ShownMessageBox();
        ASSERT_NE(box, nullptr);
        // Due after the refresh's 20 seconds, and the slack a coarse timer may take:
        // the refresh's wait has run out when this one does.
        QTimer::singleShot(21100, Qt::PreciseTimer, box, [&, box] {
            // Delivers what is already queued, so a refresh that would run inside the box has had
            // its chance to write to the log before the log is read.
            QCoreApplication::sendPostedEvents();
            vRefreshedInTheBox = LogLinesWith(QStringLiteral("After Sleep"));
            // The answer closes the box and lets ShowMessage return ButtonYes to the test.
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
    });
    WidgetNotifier boxes;
    EXPECT_EQ(boxes.ShowMessage(Notifier::MessageKind::QuestionYesNo, QStringLiteral("Kyt Agent"),
                                QStringLiteral("Deseja salvar o contato?")),
              Notifier::ButtonYes);

    EXPECT_TRUE(vRefreshedInTheBox.isEmpty()) << vRefreshedInTheBox.join(u' ').toStdString();
    // The postponed refresh needs the event loop again, so the test keeps it running until the log
    // line appears, for at most 10 seconds.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return !LogLinesWith(QStringLiteral("Now it is time to ExecRefresh")).isEmpty(); }, 10000));
    ASSERT_TRUE(BackgroundThreads::WaitForAll(20000));
    // Counted only after the background threads have ended. Exactly one line means the wait that
    // ended during the box was neither lost nor repeated.
    EXPECT_EQ(LogLinesWith(QStringLiteral("Now it is time to ExecRefresh")).size(), 1);
    SetCurrentContactsTab(nullptr);
    SetWorkingDayParts(nullptr);
}

} // namespace
