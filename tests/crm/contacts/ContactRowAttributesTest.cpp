/*
 * Checks how a contact list row's raw texts become its display attributes, which rows the list's
 * toggles let through, and how the page label reads. The functions get their row, thresholds and
 * filters as arguments, so no database or window is needed; the label alone also follows the
 * global language.
 */
#include "core/records/ContactsRecords.h"
#include "core/records/Variables.h"
#include "crm/contacts/list/ContactRowAttributes.h"

#include <gtest/gtest.h>

namespace {

// The limits are in seconds: one hour, four hours, one day, three days and seven days.
const std::array<int, 5> vThresholds{3600, 14400, 86400, 259200, 604800};

TEST(ContactRowAttributesTest, AgeLevelFollowsTheThresholdsInOrder)
{
    // Text that is no number gives level 0. An age equal to a limit still belongs to the lower
    // level, so 3600 is 1 and 3601 is 2, and above the last limit the level is 6. A negative age
    // lies under the first limit and gives 1.
    const std::pair<const char *, int> vCases[] = {
        {"", 0},       {"  ", 0},      {"abc", 0},     {"60", 1},      {"3600", 1},    {"3601", 2},
        {"14400", 2},  {"14401", 3},   {"86401", 4},   {"259201", 5},  {"604800", 5},  {"604801", 6},
        // Beyond the 838 hours a time difference could hold.
        {"3024000", 6}, {"-5", 1},
    };
    for (const auto &[sAge, nLevel] : vCases)
        EXPECT_EQ(ContactRows::AgeLevel(QString::fromLatin1(sAge), vThresholds), nLevel) << sAge;
    // Thresholds out of order: the first test that holds decides.
    EXPECT_EQ(ContactRows::AgeLevel(QStringLiteral("500"), {1000, 100, 200, 300, 400}), 1);
    // 150 is above 100 and above 50, and 200 is the first limit it does not exceed, hence level 3.
    EXPECT_EQ(ContactRows::AgeLevel(QStringLiteral("150"), {100, 50, 200, 300, 400}), 3);
}

TEST(ContactRowAttributesTest, RowAttributesFallBackOnTheirOwn)
{
    QStringList vRow(nContactsListColumns);
    vRow[CONTACTS_LIST_DESC01] = QStringLiteral("Mariana");
    vRow[CONTACTS_LIST_DESC02] = QStringLiteral("Duarte");
    vRow[CONTACTS_LIST_KIND] = QStringLiteral("0");
    vRow[CONTACTS_LIST_AGE] = QStringLiteral("not a number");
    // Origins outside 1 to 4 fall back to 1, as the loop at the end shows with 0 and 5 on either
    // side of the range.
    vRow[CONTACTS_LIST_ORIGIN] = QStringLiteral("7");
    vRow[CONTACTS_LIST_VIEWED] = QStringLiteral("Y");
    vRow[CONTACTS_LIST_CONTACTED] = QStringLiteral("N");
    // An indicator id of zeros alone means that nobody indicated the contact.
    vRow[CONTACTS_LIST_INDICATED_BY] = QStringLiteral("0000000000");
    TContactRowAttributes row = ContactRows::Derive(vRow, vThresholds);
    EXPECT_EQ(row.sDisplayName, QStringLiteral("Mariana Duarte"));
    EXPECT_EQ(row.nAgeLevel, 0);
    EXPECT_EQ(row.nOrigin, 1);
    EXPECT_TRUE(row.bViewed);
    EXPECT_FALSE(row.bContacted);
    EXPECT_FALSE(row.bIndication);

    // With kind 1 the display name is the first description alone; with kind 0 both are joined by
    // a space.
    vRow[CONTACTS_LIST_KIND] = QStringLiteral("1");
    vRow[CONTACTS_LIST_ORIGIN] = QStringLiteral("3");
    vRow[CONTACTS_LIST_INDICATED_BY] = QStringLiteral("0000000007");
    row = ContactRows::Derive(vRow, vThresholds);
    EXPECT_EQ(row.sDisplayName, QStringLiteral("Mariana"));
    EXPECT_EQ(row.nOrigin, 3);
    EXPECT_TRUE(row.bIndication);
    for (const char *sOrigin : {"0", "5", "", "x"})
        EXPECT_EQ(ContactRows::Origin(QString::fromLatin1(sOrigin)), 1) << sOrigin;
}

TEST(ContactRowAttributesTest, EveryToggleOnIsOneConditionOfTheRow)
{
    const TContactRowAttributes hotNotViewed{0, {}, 1, 1, false, true, false};
    const TContactRowAttributes oldViewedIndicated{0, {}, 4, 1, true, false, true};
    struct Case {
        TContactsListFilters filters;
        bool bHotNotViewed;
        bool bOldViewedIndicated;
    };
    // Each toggle alone lets one of the two rows through, and with none set both pass. In the last
    // case the second toggle admits only the first row and the third only the second, so neither
    // is shown; conditions joined by "or" would show both.
    const Case vCases[] = {
        {{false, false, false, false}, true, true},
        {{true, false, false, false}, true, false},
        {{false, true, false, false}, true, false},
        {{false, false, true, false}, false, true},
        {{false, false, false, true}, false, true},
        {{true, true, false, false}, true, false},
        {{false, true, true, false}, false, false},
    };
    for (std::size_t n = 0; n < std::size(vCases); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ContactRows::Presented(vCases[n].filters, hotNotViewed), vCases[n].bHotNotViewed);
        EXPECT_EQ(ContactRows::Presented(vCases[n].filters, oldViewedIndicated), vCases[n].bOldViewedIndicated);
    }
}

TEST(ContactRowAttributesTest, PageLabelInEachLanguage)
{
    // The language is a global that other tests read, so it is put back after the loop.
    const int nSaved = nLanguage;
    const std::pair<int, const char *> vCases[] = {{0, "1-25 de 26"}, {1, "1-25 of 26"}, {2, "1-25 de 26"}};
    for (const auto &[nLang, sLabel] : vCases) {
        nLanguage = nLang;
        EXPECT_EQ(ContactRows::PageLabel(1, 25, 26), QString::fromUtf8(sLabel));
    }
    nLanguage = nSaved;
}

} // namespace
