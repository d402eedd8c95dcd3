/*
 * Checks the reads and writes behind a contact's pages: the search for contacts to link, the
 * links, the indications, the datebook and the NPS answers. Each test calls the record functions
 * against the demo data and compares return codes, ids and columns. The codes follow one pattern:
 * 0 for a read that ran, -1 for an id that is refused, and -3 for a search that finds nothing.
 * Rows a test adds or alters are put back by the cleanup given with the change.
 */
#include "support/DevDatabaseFixture.h"

#include "core/records/Variables.h"
#include "crm/contacts/records/ContactHistoryNPS.h"
#include "crm/contacts/records/ContactIndications.h"
#include "crm/contacts/records/ContactLinkStatements.h"
#include "crm/contacts/records/ContactLinks.h"
#include "crm/contacts/records/ContactRecordReads.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

// Company 1's demo contacts: 7 and 80001-80030 of agent 4901, 80101-80103 of
// agent 2, the inactive 80201; 80301 is company 2's.
class ContactLinksDatabaseTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        MyLoginConf.nEmpresaCod = 1;
    }

    // Runs a search and returns the ids found in ascending order, so the tests do not depend on
    // the order of the rows. The ids have five digits here, so sorting them as text equals sorting
    // them as numbers. The return code is handed out only when the caller passes a pointer.
    static QStringList Found(const TContactsSearchCriteria &criteria, int *pnCode = nullptr)
    {
        TContactsViewContactsSearch search;
        const int nCode = THelperSQL::SearchContactsList(1, criteria, search);
        if (pnCode)
            *pnCode = nCode;
        QStringList vIds;
        for (const auto &row : search.vContactsSearchValue)
            vIds << row[0];
        std::sort(vIds.begin(), vIds.end());
        return vIds;
    }

    // Contact 7 is the one searching, which is why it never appears among its own results. The
    // name goes into both description fields, and a criterion left empty does not take part in the
    // search.
    static TContactsSearchCriteria Criteria(const QString &sName, const QString &sDoc = {}, const QString &sPhone = {},
                                            const QString &sMail = {}, const QString &sType = {})
    {
        TContactsSearchCriteria c;
        c.sContactID = QStringLiteral("7");
        c.sDescricao01 = sName;
        c.sDescricao02 = sName;
        c.sDocumento01 = sDoc;
        c.sTelefone = sPhone;
        c.sEMail = sMail;
        c.sType = sType;
        return c;
    }

    // Joins the active flags of all link rows between the two contacts in id order: one live link
    // gives "Y", while a removed link followed by a new one would give "N,Y". The comparison with
    // "Y" therefore also shows that there is just one row.
    static QString LinkState(const QString &sOwner, const QString &sLinked)
    {
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(active ORDER BY id) FROM tovi_vcrm_cliente_has_cliente "
                                         "WHERE tovi_vcrm_cliente_conf_id = %1 AND has_tovi_vcrm_cliente_conf_id = %2")
                              .arg(sOwner, sLinked));
    }
};

TEST_F(ContactLinksDatabaseTest, SearchMatchesAnyFilledCriterionWithinTheCompanysActiveContacts)
{
    struct Case {
        const char *sWhat;
        TContactsSearchCriteria criteria;
        QStringList vIds;
    };
    // Criteria are joined with "or", while the type, the company and the active state limit the
    // whole result. Expected ids must be written in ascending order, as Found returns them.
    const Case cases[] = {
        // The contact itself (7 Mariana Duarte), the inactive Rita Duarte and
        // the other company's Sergio Duarte are never found.
        {"name in either column", Criteria(QStringLiteral("Duarte")), {QStringLiteral("80101")}},
        {"document equal, not contained", Criteria({}, QStringLiteral("11122233396")), {QStringLiteral("80101")}},
        {"part of a document finds nothing", Criteria({}, QStringLiteral("111222")), {}},
        // 81001 has three phones with 5555 and is listed once.
        {"any active phone", Criteria({}, {}, QStringLiteral("5555")), {QStringLiteral("80101"), QStringLiteral("81001")}},
        {"any active e-mail", Criteria({}, {}, {}, QStringLiteral("helena3@")), {QStringLiteral("81001")}},
        {"name or document", Criteria(QStringLiteral("Paula"), QStringLiteral("11122233396")),
         {QStringLiteral("80101"), QStringLiteral("80102")}},
        // The type narrows the whole search, not only the document before it.
        {"type narrows every criterion",
         Criteria(QStringLiteral("Otavio"), QStringLiteral("12345678000195"), {}, {}, QStringLiteral("1")),
         {QStringLiteral("80103")}},
        {"percent taken literally", Criteria(QStringLiteral("100%")), {QStringLiteral("80102")}},
        {"percent alone is no wildcard", Criteria(QStringLiteral("%")), {QStringLiteral("80102")}},
        {"underscore is no wildcard", Criteria(QStringLiteral("Paul_")), {}},
        {"quote inside a name", Criteria(QStringLiteral("O'Brien")), {QStringLiteral("80103")}},
        {"backslash finds nothing", Criteria(QStringLiteral("\\")), {}},
        {"quote and comment find nothing", Criteria(QStringLiteral("x' or 1=1 -- ")), {}},
        {"2 KB of text", Criteria(QString(2048, u'a')), {}},
    };
    for (const Case &c : cases) {
        int nCode = 0;
        const QStringList vIds = Found(c.criteria, &nCode);
        EXPECT_EQ(vIds, c.vIds) << c.sWhat;
        // Nothing found is reported as -3, so the cases with odd text must end as ordinary empty
        // searches and not as refused ones.
        EXPECT_EQ(nCode, c.vIds.isEmpty() ? -3 : 0) << c.sWhat;
    }
}

TEST_F(ContactLinksDatabaseTest, SearchLeavesOutLinkedContactsAndRefusesAListThatIsNotIds)
{
    // Without the exclusion the name would find 80101 and the document 80102. Leaving out 80101
    // must keep 80102, which shows that the exclusion applies to the whole search and not to one
    // criterion.
    TContactsSearchCriteria criteria = Criteria(QStringLiteral("Duarte"), QStringLiteral("55566677720"));
    // Written with leading zeros, as the link list returns its ids; it still matches contact
    // 80101.
    criteria.sNotInLinkedID = QStringLiteral("0000080101");
    EXPECT_EQ(Found(criteria), QStringList{QStringLiteral("80102")});
    criteria.sNotInLinkedID = QStringLiteral("80101) or (1=1");
    int nCode = 0;
    EXPECT_EQ(Found(criteria, &nCode), QStringList{});
    // A list that holds more than ids is refused with -1, unlike the -3 of a search that ran and
    // found nothing.
    EXPECT_EQ(nCode, -1);
}

TEST_F(ContactLinksDatabaseTest, AContactsPageListsItsOwnLiveLinksToActiveContactsByContactId)
{
    TContactsViewContactsLink links;
    // Contact 7 owns the links read here; those that are removed or lead to inactive contacts are
    // left out, which leaves two.
    ASSERT_EQ(THelperSQL::GetContactsContactsLinkList(QStringLiteral("7"), links), 0);
    ASSERT_EQ(links.nTotalContactContacts, 2);
    // Column 4 is the linked contact, column 3 the owner and column 0 the id of the link itself.
    // Only the contact ids are padded to ten digits.
    EXPECT_EQ(links.vContactContactsValue[0][4], QStringLiteral("0000080002"));
    EXPECT_EQ(links.vContactContactsValue[0][3], QStringLiteral("0000000007"));
    EXPECT_EQ(links.vContactContactsValue[0][0], QStringLiteral("86002"));
    EXPECT_EQ(links.vContactContactsValue[1][4], QStringLiteral("0000080006"));
    // The ids keep the order and the padding of the rows and are joined with a comma and a blank.
    EXPECT_EQ(ContactLinks::LinkedIds(links), QStringLiteral("0000080002, 0000080006"));
}

TEST_F(ContactLinksDatabaseTest, ALinkIsCreatedAndRemovedOnlyByTheContactThatOwnsIt)
{
    // Registered before the link is created, so the row is deleted even if an assertion ends the
    // test early.
    ExecWithCleanup(QStringLiteral("SELECT 1"), QStringLiteral("DELETE FROM tovi_vcrm_cliente_has_cliente "
                                                               "WHERE tovi_vcrm_cliente_conf_id = 7 AND has_tovi_vcrm_cliente_conf_id = 80101"));
    ASSERT_TRUE(ContactLinks::InsertContactsContactsLink(QStringLiteral("7"), QStringLiteral("80101")));
    EXPECT_EQ(LinkState(QStringLiteral("7"), QStringLiteral("80101")), QStringLiteral("Y"));
    // The highest id is the link just created, should the pair have had others.
    const QString sLinkID = QueryValue(QStringLiteral("SELECT MAX(id) FROM tovi_vcrm_cliente_has_cliente "
                                                      "WHERE tovi_vcrm_cliente_conf_id = 7 AND has_tovi_vcrm_cliente_conf_id = 80101"));

    // Another contact's view cannot remove it.
    EXPECT_FALSE(ContactLinks::DeleteContactsContactsLink(sLinkID, QStringLiteral("80003")));
    EXPECT_EQ(LinkState(QStringLiteral("7"), QStringLiteral("80101")), QStringLiteral("Y"));
    EXPECT_TRUE(ContactLinks::DeleteContactsContactsLink(sLinkID, QStringLiteral("7")));
    // Removing a link keeps its row and sets the active flag to N.
    EXPECT_EQ(LinkState(QStringLiteral("7"), QStringLiteral("80101")), QStringLiteral("N"));
    // The refused removal above returns false without a notice; only the caller learns of it.
    EXPECT_TRUE(notifier->trayMessages.isEmpty());
}

TEST_F(ContactLinksDatabaseTest, IdsThatAreNotNumbersWriteNothingAndSayItOnce)
{
    // Counted before the calls, so the comparison at the end does not depend on how many links the
    // demo data holds.
    const QString sBefore = QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_has_cliente"));
    EXPECT_FALSE(ContactLinks::DeleteContactsContactsLink(QStringLiteral("86001 or 1=1"), QStringLiteral("7")));
    EXPECT_FALSE(ContactLinks::InsertContactsContactsLink(QStringLiteral("7"), QStringLiteral("80101'); drop table x; --")));
    // One of contact 7's own live links, which a removal reaching beyond a single id would have
    // switched off.
    EXPECT_EQ(LinkState(QStringLiteral("7"), QStringLiteral("80006")), QStringLiteral("Y"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_has_cliente")), sBefore);
    // Two refused calls give two notices, one each: 3116 for the removal and 3118 for the
    // creation, in the order of the calls.
    ASSERT_EQ(notifier->trayMessages.size(), 2);
    EXPECT_TRUE(notifier->trayMessages[0].sText.startsWith(QStringLiteral("3116 - ")));
    EXPECT_TRUE(notifier->trayMessages[0].sText.endsWith(QStringLiteral("ErrCod.: -1")));
    EXPECT_TRUE(notifier->trayMessages[1].sText.startsWith(QStringLiteral("3118 - ")));
}

TEST_F(ContactLinksDatabaseTest, ReadsKeepAtMostAThousandRowsAndCountThoseKept)
{
    // The recursive part counts from 1 to 40, and joining it with itself gives 1600 pairs, of
    // which 1001 are inserted, one above the cap. All rows link the same two contacts, so the read
    // must return them row by row without merging equal ones.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_vcrm_cliente_has_cliente (active, is_tipo, tovi_vcrm_cliente_conf_id, "
                                   "has_tovi_vcrm_cliente_conf_id) WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 "
                                   "FROM n WHERE k < 40) SELECT 'Y', 1, 86999, 80002 FROM n a, n b LIMIT 1001"),
                    QStringLiteral("DELETE FROM tovi_vcrm_cliente_has_cliente WHERE tovi_vcrm_cliente_conf_id = 86999"));
    TContactsViewContactsLink links;
    ASSERT_EQ(THelperSQL::GetContactsContactsLinkList(QStringLiteral("86999"), links), 0);
    // The total counts the rows kept, not the 1001 that match, so it can serve as the bound when
    // walking the vector.
    EXPECT_EQ(links.nTotalContactContacts, 1000);
    EXPECT_EQ(links.vContactContactsValue.size(), 1000u);
}

TEST_F(ContactLinksDatabaseTest, AFailedReadLeavesTheRecordEmpty)
{
    // The same record is filled first and then reused for the failing read; a fresh one would be
    // empty anyway and prove nothing.
    TContactsViewContactsLink links;
    ASSERT_EQ(THelperSQL::GetContactsContactsLinkList(QStringLiteral("7"), links), 0);
    ASSERT_GT(links.nTotalContactContacts, 0);
    EXPECT_EQ(THelperSQL::GetContactsContactsLinkList(QStringLiteral("7 or 1=1"), links), -1);
    // Both the count and the rows are cleared, so a view cannot go on showing the contacts of the
    // previous read.
    EXPECT_EQ(links.nTotalContactContacts, 0);
    EXPECT_TRUE(links.vContactContactsValue.empty());
}

TEST_F(ContactLinksDatabaseTest, IndicationsAreTheActiveContactsTheContactIndicatedNewestFirst)
{
    // 80010 is switched off for this test, so its absence from the list below shows that inactive
    // contacts are left out.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET active = 'N' WHERE id = 80010"),
                    QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET active = 'Y' WHERE id = 80010"));
    TContactsViewIndications indications;
    ASSERT_EQ(THelperSQL::GetIndicationsContactsList(QStringLiteral("7"), indications), 0);
    QStringList vIds;
    for (const auto &row : indications.vContactIndicationsValue)
        vIds << row[0];
    // Newest first, with the gap between 80015 and 80005 where the inactive 80010 would stand.
    EXPECT_EQ(vIds, QStringList({"0000080030", "0000080025", "0000080020", "0000080015", "0000080005"}));
    ASSERT_EQ(indications.nTotalContactIndications, 5);
    const auto &newest = indications.vContactIndicationsValue[0];
    // The registration time comes as text of the form 05/03/2024 14:30, without seconds.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")).match(newest[3]).hasMatch())
        << newest[3].toStdString();
    // Column 4 is the age in seconds, so the newer contact has the smaller number.
    EXPECT_LT(newest[4].toLongLong(), indications.vContactIndicationsValue[1][4].toLongLong());
    // Column 8 names the contact that made the indication, here contact 7 itself.
    EXPECT_EQ(newest[8], QStringLiteral("0000000007"));

    EXPECT_EQ(THelperSQL::GetIndicationsContactsList(QStringLiteral("7') or ('1"), indications), -1);
    EXPECT_EQ(indications.nTotalContactIndications, 0);
}

// A contact registered more than 35 days ago is older than the 838 hours the
// time type holds: its age in seconds keeps growing.
TEST_F(ContactLinksDatabaseTest, AgesOfContactsRegisteredLongAgoAreNotCutAt838Hours)
{
    // 838:59:59 in seconds is 3,016,800 + 3,540 + 59 = 3,020,399. An age of 400 days is at least
    // 34,560,000 seconds, so a value cut at the ceiling cannot pass for the real one.
    constexpr qint64 nTimeTypeCeiling = 838 * 3600 + 59 * 60 + 59;
    // The date is shifted and later shifted back by the same interval, so its original value need
    // not be read first.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET cadastrado = cadastrado - INTERVAL 400 DAY WHERE id = 80030"),
                    QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET cadastrado = cadastrado + INTERVAL 400 DAY WHERE id = 80030"));
    // Contact 80030 needs an appointment for the datebook read below to return a row that carries
    // the contact's age.
    ExecWithCleanup(
        QStringLiteral("INSERT INTO tovi_vcrm_cliente_compromisso_conf (id, active, datahora, data, horainicio, horatermino, "
                       "tipo, assunto, motivo, criado_por, tovi_work_colaborador_conf_id, tovi_agenda_contato_ctrl_id) "
                       "VALUES (93980, 'Y', NOW(), CURDATE(), '09:00:00', '09:30:00', 1, 'Idade', 0, '2', '2', 80030)"),
        QStringLiteral("DELETE FROM tovi_vcrm_cliente_compromisso_conf WHERE id = 93980"));

    TContactsViewIndications indications;
    ASSERT_EQ(THelperSQL::GetIndicationsContactsList(QStringLiteral("7"), indications), 0);
    // Looked up by id, because the earlier registration date can move the contact away from the
    // head of a list sorted newest first.
    const auto old = std::find_if(indications.vContactIndicationsValue.begin(), indications.vContactIndicationsValue.end(),
                                  [](const auto &row) { return row[0] == QStringLiteral("0000080030"); });
    ASSERT_NE(old, indications.vContactIndicationsValue.end());
    EXPECT_GT((*old)[4].toLongLong(), nTimeTypeCeiling);

    TContactsViewDatebook datebook;
    ASSERT_EQ(THelperSQL::GetContactDatebookList(QStringLiteral("80030"), datebook), 0);
    ASSERT_EQ(datebook.nTotalContactDatebook, 1);
    // Column 17 of the datebook holds an age too and must pass the same ceiling.
    EXPECT_GT(datebook.vContactDatebookValue[0][17].toLongLong(), nTimeTypeCeiling);
}

TEST_F(ContactLinksDatabaseTest, NpsAnswersAreTheContactsOfTheLastThreeMonthsNewestFirstUpToTheLimit)
{
    TContactsViewHistoryNPS history;
    // The last number is the most rows to read; 50 is well above the two answers expected, so here
    // the period decides and not the limit.
    ASSERT_EQ(THelperSQL::GetContactHistoryNPS(QStringLiteral("7"), false, {}, {}, 50, history), 0);
    ASSERT_EQ(history.nTotalContactHistory, 2);
    const auto &newest = history.vContactHistoryValue[0];
    EXPECT_EQ(newest[0], QStringLiteral("0000086101"));
    EXPECT_EQ(newest[5], QStringLiteral("8"));
    EXPECT_EQ(newest[7], QStringLiteral("Sim"));
    EXPECT_EQ(newest[8], QString());
    EXPECT_EQ(newest[44], QStringLiteral("CONTACT"));
    // A missing value can show as a dash, as here, or stay empty, as in column 8.
    EXPECT_EQ(newest[51], QStringLiteral(" - "));
    EXPECT_EQ(history.vContactHistoryValue[1][0], QStringLiteral("0000005701"));

    // The record still holds two answers from the first read. A total of 1 shows that a new read
    // replaces them and does not add to them.
    ASSERT_EQ(THelperSQL::GetContactHistoryNPS(QStringLiteral("7"), false, {}, {}, 1, history), 0);
    EXPECT_EQ(history.nTotalContactHistory, 1);
    // A limit above what the record holds reads no more than it.
    EXPECT_TRUE(THelperSQL::SetSQLGetNPSCustomerHistory(true, QStringLiteral("7"), false, {}, {}, 5000)
                    .endsWith(QStringLiteral("limit 1000;")));
    // The refused id also clears the answer left by the read before it.
    EXPECT_EQ(THelperSQL::GetContactHistoryNPS(QStringLiteral("7 or 1=1"), false, {}, {}, 50, history), -1);
    EXPECT_EQ(history.nTotalContactHistory, 0);
}

} // namespace
