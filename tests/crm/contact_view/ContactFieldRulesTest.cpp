/*
 * Checks how the configuration rows decide whether a contact field is shown and whether it is
 * locked. Conf turns rows written one per line into the column-wise table that the rules read, and
 * each test then asks IsVisible and IsReadOnly for single fields.
 */
#include "crm/contact_view/rows/ContactFieldRules.h"

#include <gtest/gtest.h>

namespace {

using namespace ContactFieldRules;

// Rows of tovi_vcrm_ctrl as the login loads them: [column][row] with id,
// active, campo, obrigatorio, readonly.
TContactsFieldsConf Conf(const QList<QStringList> &vRows)
{
    TContactsFieldsConf conf;
    conf.nTotalContactsFields = static_cast<int>(vRows.size());
    // The five columns exist even without rows, so an empty configuration has the same shape as a
    // filled one. A row that is too short gives empty texts for its missing columns.
    conf.vContactsFields = QList<QStringList>(5);
    for (const QStringList &row : vRows)
        for (int c = 0; c < 5; ++c)
            conf.vContactsFields[c] << row.value(c);
    return conf;
}

} // namespace

TEST(ContactFieldRules, NoConfigurationLeavesEveryFieldVisibleAndEditable)
{
    const TContactsFieldsConf conf = Conf({});
    // The loop runs through the enumeration from 0 to its last field, so a field added after that
    // one needs a new upper bound here.
    for (int f = 0; f <= CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_RECEIVECORRESPONDENCE; ++f) {
        EXPECT_TRUE(IsVisible(conf, static_cast<TCRM_Contacts_Fields_OPT>(f))) << f;
        EXPECT_FALSE(IsReadOnly(conf, static_cast<TCRM_Contacts_Fields_OPT>(f))) << f;
    }
}

TEST(ContactFieldRules, FlagWordsDecideVisibilityAndReadOnly)
{
    struct Case {
        const char *sFlag;
        bool bOn;
    };
    const Case cases[] = {{"s", true},   {"sim", true},  {"1", true},   {"true", true}, {" Y ", true},
                          {"YES", true}, {"N", false},   {"0", false},  {"no", false},  {"", false},
                          {"maybe", false}};
    for (const Case &c : cases) {
        // One word goes into both the active and the readonly column, so each case checks that the
        // two are read alike. Blanks and case do not matter, and an unknown word such as "maybe"
        // counts as no.
        const TContactsFieldsConf conf = Conf({{"1", c.sFlag, "apelido", "Y", c.sFlag}});
        EXPECT_EQ(IsVisible(conf, CRM_CONTACT_FIELD_MAIN_PERSONAL_NICKNAME), c.bOn) << c.sFlag;
        EXPECT_EQ(IsReadOnly(conf, CRM_CONTACT_FIELD_MAIN_PERSONAL_NICKNAME), c.bOn) << c.sFlag;
    }
}

TEST(ContactFieldRules, KeysMatchTrimmedInAnyCaseAndTheFirstRowDecides)
{
    const TContactsFieldsConf conf = Conf({{"1", "campo_x", "unknown_column", "", "Y"},
                                           {"2", "N", "  APELIDO ", "", ""},
                                           {"3", "Y", "apelido", "", "Y"},
                                           {"4", "Y", "pf_renda", "Y", "Y"}});
    // Rows 2 and 3 both name this field and contradict each other. Row 2 comes first, so the field
    // is hidden and not locked.
    EXPECT_FALSE(IsVisible(conf, CRM_CONTACT_FIELD_MAIN_PERSONAL_NICKNAME));
    EXPECT_FALSE(IsReadOnly(conf, CRM_CONTACT_FIELD_MAIN_PERSONAL_NICKNAME));
    // One row may show a field and lock it; obrigatorio changes neither answer.
    EXPECT_TRUE(IsVisible(conf, CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_INCOME));
    EXPECT_TRUE(IsReadOnly(conf, CRM_CONTACT_FIELD_MAIN_ADD_PERSONAL_INCOME));
    // A row naming no field of the view governs nothing.
    EXPECT_TRUE(IsVisible(conf, CRM_CONTACT_FIELD_MAIN_PERSONAL_EXTCOD));
    EXPECT_FALSE(IsReadOnly(conf, CRM_CONTACT_FIELD_MAIN_PERSONAL_EXTCOD));
}

TEST(ContactFieldRules, AValueOutsideTheFieldsGetsTheDefaults)
{
    // The row asks for hidden and locked, the opposite of the defaults, so the answers below show
    // that it was not applied.
    const TContactsFieldsConf conf = Conf({{"1", "N", "", "", "Y"}});
    const auto outside = static_cast<TCRM_Contacts_Fields_OPT>(26);
    EXPECT_TRUE(Key(outside).isEmpty());
    EXPECT_TRUE(IsVisible(conf, outside));
    EXPECT_FALSE(IsReadOnly(conf, outside));
}
