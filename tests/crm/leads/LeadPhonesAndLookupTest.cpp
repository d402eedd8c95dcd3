/*
 * Checks the reading and writing of a lead's phones, the lookup of a lead by id, and the
 * "Y#label#value" form of its additional fields. It works on demo leads already in the database,
 * so each test that writes there registers a cleanup for the rows it touches. Updates and removals
 * are followed by StopBackgroundWork before the table is read, whereas an insert has its id when
 * it returns. Field labels come from the global campaign list, which LabelField edits and the last
 * test clears.
 */
#include "support/DevDatabaseFixture.h"

#include "config/sales/HelperSQLCampaigns.h"
#include "core/records/ConfigListsCRM.h"
#include "core/records/Variables.h"
#include "crm/leads/data/LeadGenericLookup.h"
#include "crm/leads/data/LeadPhones.h"

namespace {

class LeadPhonesAndLookupTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        ASSERT_EQ(THelperSQL::GetCampaignsConf(1), 0);
        ASSERT_EQ(THelperSQL::GetMailingsConf(1), 0);
    }

    // Names additional field k of campaign sCod in the agent's campaign list (empty: no name).
    static void LabelField(const QString &sCod, int k, const QString &sLabel)
    {
        // Indexed by column first: column 1 holds the campaign codes and column 10 + k the names
        // of field k.
        TBidimensionalStringArray &v = MyCampaignsConf.vCampaigns;
        for (int r = 0; r < v.value(1).size(); ++r)
            if (v[1][r].trimmed() == sCod) {
                // For k = 2, columns are added until index 12 exists, each as long as column 1 so
                // that row r is valid in it.
                while (v.size() <= 10 + k)
                    v.append(QStringList(v[1].size(), QString()));
                v[10 + k][r] = sLabel;
            }
    }
};

TEST_F(LeadPhonesAndLookupTest, PhonesAreReadInTheirOrderAndWrittenOnlyForTheirOwnLead)
{
    TGenericLeadsPhoneList phones;
    ASSERT_TRUE(LeadPhones::GetLeadPhoneList(QStringLiteral("960001"), phones));
    ASSERT_EQ(phones.nTotalLeadsPhoneList, 2);
    EXPECT_EQ(phones.vLeadsPhoneListValue[0].value(2), QStringLiteral("11960000001"));
    EXPECT_EQ(phones.vLeadsPhoneListValue[1].value(2), QStringLiteral("1133960001"));
    EXPECT_EQ(phones.vLeadsPhoneListValue[0].size(), 9);
    const QString sFirst = phones.vLeadsPhoneListValue[0].value(0);
    // DO 0 changes nothing on the server; the call is made for its second statement, which
    // restores the phone should one of the writes below go through.
    ExecWithCleanup(QStringLiteral("DO 0"), QStringLiteral("UPDATE tovi_disc_mailing_new_list_tel SET active = 'Y', "
                                              "telefone = '11960000001' WHERE id = ") + sFirst);

    // A lead without phones reads as none; the list is emptied, not kept.
    TGenericLeadsPhoneList none = phones;
    // The list starts as a copy with two phones, so a count of 0 shows that the read emptied it.
    EXPECT_TRUE(LeadPhones::GetLeadPhoneList(QStringLiteral("999999999"), none));
    EXPECT_EQ(none.nTotalLeadsPhoneList, 0);
    EXPECT_FALSE(LogLinesWith(QStringLiteral("No fields found.")).isEmpty());

    // Another lead's id with this phone's id changes nothing.
    EXPECT_TRUE(LeadPhones::UpdateLeadPhone(QStringLiteral("960002"), sFirst, QStringLiteral("1100000000"), false));
    // Both calls answer true though no row matches the pair of ids, so only the row itself can
    // show that nothing changed.
    EXPECT_TRUE(LeadPhones::DeleteLeadPhone(QStringLiteral("960002"), sFirst));
    StopBackgroundWork();
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT(active, telefone) FROM tovi_disc_mailing_new_list_tel WHERE id = ") +
                         sFirst),
              QStringLiteral("Y11960000001"));
}

TEST_F(LeadPhonesAndLookupTest, RemovedPhoneIsBlankedAndAnUpdateMakesItActiveAgain)
{
    TGenericLeadsPhoneList phones;
    ASSERT_TRUE(LeadPhones::GetLeadPhoneList(QStringLiteral("960004"), phones));
    const QString sId = phones.vLeadsPhoneListValue[0].value(0);
    // Registered before the removal, so the demo phone is put back even if a check below stops the
    // test.
    ExecWithCleanup(QStringLiteral("DO 0"), QStringLiteral("UPDATE tovi_disc_mailing_new_list_tel SET active = 'Y', "
                                              "telefone = '11960000004' WHERE id = ") + sId);
    ASSERT_TRUE(LeadPhones::DeleteLeadPhone(QStringLiteral("960004"), sId));
    StopBackgroundWork();
    const QString sRow = QStringLiteral("SELECT CONCAT(active, '|', telefone) FROM tovi_disc_mailing_new_list_tel WHERE id = ") + sId;
    // The row itself stays, with the flag "N" and an empty number after the bar.
    EXPECT_EQ(QueryValue(sRow), QStringLiteral("N|"));
}

TEST_F(LeadPhonesAndLookupTest, UpdateTakesTheNumberLiterallyOrOnlyMakesThePhoneActiveAgain)
{
    const auto firstPhone = [](const char *sLead) {
        return QueryValue(QStringLiteral("SELECT id FROM tovi_disc_mailing_new_list_tel WHERE indice = 1 AND "
                                         "tovi_disc_mailing_new_list_id = ") + QString::fromLatin1(sLead));
    };
    const QString sOff = firstPhone("960006");
    const QString sHostile = firstPhone("960007");
    // Here the first statement does work: the phone must be inactive before the update, or its
    // activation would not show.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_disc_mailing_new_list_tel SET active = 'N' WHERE id = ") + sOff,
                    QStringLiteral("UPDATE tovi_disc_mailing_new_list_tel SET active = 'Y' WHERE id = ") + sOff);
    ExecWithCleanup(QStringLiteral("DO 0"), QStringLiteral("UPDATE tovi_disc_mailing_new_list_tel SET telefone = '11960000007' "
                                              "WHERE id = ") + sHostile);
    // With true as the last argument the number is ignored: 1100000000 is not stored and
    // 11960000006 remains.
    EXPECT_TRUE(LeadPhones::UpdateLeadPhone(QStringLiteral("960006"), sOff, QStringLiteral("1100000000"), true));
    // With false the number is written as given; the quote, backslash, semicolon and dashes must
    // arrive as plain characters.
    EXPECT_TRUE(LeadPhones::UpdateLeadPhone(QStringLiteral("960007"), sHostile, QStringLiteral("11'9\\;--"), false));
    StopBackgroundWork();
    const QString sRow = QStringLiteral("SELECT CONCAT(active, '|', telefone) FROM tovi_disc_mailing_new_list_tel WHERE id = ");
    EXPECT_EQ(QueryValue(sRow + sOff), QStringLiteral("Y|11960000006"));
    EXPECT_EQ(QueryValue(sRow + sHostile), QStringLiteral("Y|11'9\\;--"));
}

TEST_F(LeadPhonesAndLookupTest, InsertedPhoneAnswersItsIdReadOnTheSameConnection)
{
    ExecWithCleanup(QStringLiteral("DO 0"), QStringLiteral("DELETE FROM tovi_disc_mailing_new_list_tel WHERE "
                                              "tovi_disc_mailing_new_list_id = 960005 AND indice > 1"));
    QString sId;
    ASSERT_TRUE(LeadPhones::InsertLeadPhone(QStringLiteral("960005"), QStringLiteral("96"), QStringLiteral("2"),
                                            QStringLiteral("11988887777"), sId));
    // The id has ten characters, with leading zeros when the number is shorter. They do not matter
    // in the unquoted SQL comparison, and the last check compares both ids as numbers.
    ASSERT_EQ(sId.size(), 10);
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT(tovi_disc_mailing_new_list_id, '|', telefone, '|', active) "
                                        "FROM tovi_disc_mailing_new_list_tel WHERE id = ") + sId),
              QStringLiteral("960005|11988887777|Y"));
    TGenericLeadsPhoneList phones;
    ASSERT_TRUE(LeadPhones::GetLeadPhoneList(QStringLiteral("960005"), phones));
    EXPECT_EQ(phones.nTotalLeadsPhoneList, 2);
    EXPECT_EQ(phones.vLeadsPhoneListValue[1].value(0).toLongLong(), sId.toLongLong());
}

TEST_F(LeadPhonesAndLookupTest, LookupByIdGivesTheNamedFieldsAndTheCampaignsAdditionalFields)
{
    // The cleanup puts back the demo lead's own fields, whatever they were.
    const QString sRestore = QueryValue(QStringLiteral(
        "SELECT CONCAT('UPDATE tovi_disc_mailing_new_list SET is_campo_01 = ', QUOTE(is_campo_01), ', is_campo_02 = ', "
        "QUOTE(is_campo_02), ', codigo = ', QUOTE(codigo), ' WHERE id = 960001') FROM tovi_disc_mailing_new_list "
        "WHERE id = 960001"));
    // Empty means lead 960001 was not found, so nothing could be put back and the test stops
    // before any change. QUOTE() turns a NULL field into the word NULL, so such fields are
    // restored as well.
    ASSERT_FALSE(sRestore.isEmpty());
    ExecWithCleanup(QStringLiteral("UPDATE tovi_disc_mailing_new_list SET is_campo_01 = 'Ouro # Prata', "
                                   "is_campo_02 = 'sem rótulo', codigo = 'X-1' WHERE id = 960001"),
                    sRestore);
    LabelField(QStringLiteral("96"), 1, QStringLiteral("Plano"));
    // An empty name removes any label field 2 may have, so its stored text must stay hidden.
    LabelField(QStringLiteral("96"), 2, QString());
    TOpenGenericLead lead;
    ASSERT_TRUE(LeadGenericLookup::GetGenericLead(lead, QStringLiteral("960001")));
    EXPECT_EQ(lead.nTotalLead, 1);
    EXPECT_EQ(lead.sLeadID, QStringLiteral("0000960001"));
    EXPECT_EQ(lead.sName, QStringLiteral("Ana Paula Souza"));
    EXPECT_EQ(lead.sCampaignCod, QStringLiteral("96"));
    EXPECT_NE(lead.sCampaignName, QStringLiteral(" - "));
    EXPECT_EQ(lead.sExternalCod, QStringLiteral("X-1"));
    // A labelled field keeps its "#"; a field the campaign does not name is not shown.
    EXPECT_TRUE(lead.vCustomerInfo.vEnabledField[0]);
    EXPECT_EQ(lead.vCustomerInfo.vDescField[0], QStringLiteral("Plano"));
    EXPECT_EQ(lead.vCustomerInfo.vValueField[0], QStringLiteral("Ouro # Prata"));
    EXPECT_FALSE(lead.vCustomerInfo.vEnabledField[1]);

    TOpenGenericLead missing;
    // An unknown lead makes this lookup fail, unlike GetLeadPhoneList, which succeeds with an
    // empty list.
    EXPECT_FALSE(LeadGenericLookup::GetGenericLead(missing, QStringLiteral("999999999")));
    EXPECT_EQ(missing.nTotalLead, 0);
    // Compared with the number column, "960001abc" would read lead 960001.
    for (const char *sId : {"960001abc", "960001 or 1=1", "' or ''='", "-960001", ""}) {
        TOpenGenericLead refused;
        EXPECT_FALSE(LeadGenericLookup::GetGenericLead(refused, QString::fromUtf8(sId))) << sId;
        EXPECT_TRUE(refused.sLeadID.isEmpty()) << sId;
    }
}

TEST(LeadAdditionalFields, StoredFormAndItsPresentation)
{
    // This test has no fixture, so it clears the global campaign list itself; the fixture tests
    // load it again in SetUp.
    MyCampaignsConf = {};
    // A campaign missing from the list names no field: the bare value is kept and not shown.
    EXPECT_EQ(LeadGenericLookup::StoredField(QStringLiteral("77"), 1, QStringLiteral("v")), QStringLiteral("v"));

    struct Case {
        const char *sStored;
        bool bEnabled;
        const char *sLabel;
        const char *sValue;
    };
    // Only the first two "#" separate: "Y#Plano#a#b" gives "Plano" and "a#b". Label and value are
    // trimmed and an empty value is still shown, but an "N" flag, an empty label or a missing
    // second "#" yields a disabled field with both texts empty.
    const Case cases[] = {
        {"Y#Plano#Ouro", true, "Plano", "Ouro"},
        {"Y# Plano # Ouro ", true, "Plano", "Ouro"},
        {"Y#Plano#", true, "Plano", ""},
        {"Y#Plano#a#b", true, "Plano", "a#b"},
        {"Y##Ouro", false, "", ""},
        {"N#Plano#Ouro", false, "", ""},
        {"Ouro", false, "", ""},
        {"Y#Plano", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case &c : cases) {
        // All three outputs start with wrong values, so a case passes only if PresentField writes
        // each of them, for disabled fields too.
        bool bEnabled = !c.bEnabled;
        QString sLabel = QStringLiteral("old");
        QString sValue = QStringLiteral("old");
        LeadGenericLookup::PresentField(QString::fromUtf8(c.sStored), bEnabled, sLabel, sValue);
        EXPECT_EQ(bEnabled, c.bEnabled) << c.sStored;
        EXPECT_EQ(sLabel, QString::fromUtf8(c.sLabel)) << c.sStored;
        EXPECT_EQ(sValue, QString::fromUtf8(c.sValue)) << c.sStored;
    }
}

} // namespace
