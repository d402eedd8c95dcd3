/*
 * Checks how the text values read for one lead become the state its view shows: padded phone
 * numbers, potential bands, origins, phone slots, contact states and custom fields. The small
 * parsers are tried first with tables of inputs and results. LeadViewState::Read is then run on a
 * whole set of values, where the retry count decides whether the phones it fills in may be
 * dialled. Several tests pass the same view to successive calls, so they also check that a call
 * clears what the one before it left. Text that does not parse gives a defined result here, not an
 * error.
 */
#include "crm/leads/view/LeadViewState.h"

#include <gtest/gtest.h>

namespace {

// Builds the values of a single lead from pairs of slot and text. Slots that are not listed keep
// what a fresh TLeadsViewValues holds, so a test names only the slots it is about.
TLeadsViewValues Values(std::initializer_list<std::pair<int, QString>> vSlots)
{
    TLeadsViewValues values;
    values.nTotalLeadPersonalValue = 1;
    for (const auto &[nSlot, sText] : vSlots)
        values.vLeadPersonalValue[static_cast<std::size_t>(nSlot)] = sText;
    return values;
}

TEST(LeadViewStateTest, NumbersArePaddedToElevenCharacters)
{
    // Eight digits get three spaces in front and nine get two. Ten digits are taken as a two-digit
    // prefix and eight more, so the space goes between them: 1133960001 becomes "11 33960001". Any
    // other length here, seven digits or none, comes back unchanged instead of being filled up to
    // eleven.
    const std::pair<const char *, const char *> vCases[] = {
        {"33960001", "   33960001"},   {"933960001", "  933960001"}, {"1133960001", "11 33960001"},
        {"11933960001", "11933960001"}, {"1234567", "1234567"},      {"", ""},
    };
    for (const auto &[sNumber, sShown] : vCases)
        EXPECT_EQ(LeadViewState::PaddedPhone(QString::fromLatin1(sNumber)), QString::fromLatin1(sShown)) << sNumber;
}

TEST(LeadViewStateTest, PotentialBandsFollowTheMailingsThresholdsInOrder)
{
    const std::array<QString, 5> vRising{QStringLiteral("1800"), QStringLiteral("3600"), QStringLiteral("14400"),
                                         QStringLiteral("86400"), QStringLiteral("259200")};
    // Each threshold belongs to the band below it: 1800 is still band 1 and 1801 is band 2. Band 0
    // means the age is no number, which differs from an age of 0, and anything above the last
    // threshold is band 6. The eleven-digit age does not fit in 32 bits and must still give 6, not
    // the 0 of a failed conversion.
    const std::pair<const char *, int> vCases[] = {
        {"", 0},      {"abc", 0},    {"0", 1},      {"1800", 1},   {"1801", 2},       {"3600", 2},
        {"14400", 3}, {"86400", 4},  {"259200", 5}, {"259201", 6}, {"99999999999", 6},
    };
    for (const auto &[sAge, nBand] : vCases)
        EXPECT_EQ(LeadViewState::Potential(QString::fromLatin1(sAge), vRising), nBand) << sAge;
    // Thresholds that do not rise fall through to the first band that holds;
    // blank ones count 0.
    const std::array<QString, 5> vBlank{};
    // With every threshold at 0, an age of 0 meets the first one and gives band 1, while 10 is
    // above all five and gives band 6.
    EXPECT_EQ(LeadViewState::Potential(QStringLiteral("0"), vBlank), 1);
    EXPECT_EQ(LeadViewState::Potential(QStringLiteral("10"), vBlank), 6);
    const std::array<QString, 5> vFalling{QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("200"),
                                          QStringLiteral("300"), QStringLiteral("400")};
    // 150 is above 100 and above 50 but not above 200, so the third threshold decides. A search
    // that relied on rising order could answer differently.
    EXPECT_EQ(LeadViewState::Potential(QStringLiteral("150"), vFalling), 3);
}

TEST(LeadViewStateTest, OriginsOutsideOneToEightAreTheLastOne)
{
    // 259 gives 3 because the number is cut to one byte before its range is checked: 259 - 256 =
    // 3. The range check alone would have made it 8, as it does for 9.
    const std::pair<const char *, int> vCases[] = {{"1", 1}, {"7", 7}, {"8", 8}, {"0", 8},
                                                   {"9", 8}, {"x", 8}, {"", 8},  {"259", 3}};
    for (const auto &[sOrigin, nOrigin] : vCases)
        EXPECT_EQ(LeadViewState::Origin(QString::fromLatin1(sOrigin)), nOrigin) << sOrigin;
}

TEST(LeadViewStateTest, PackedPhonesFillTheirSlotsInOrder)
{
    TLeadsViewDynamic view;
    // Seven fields, fewer (left empty), more than seven, a blocked phone.
    ASSERT_TRUE(LeadViewState::ReadPhones(QStringLiteral("Y#91#11960000001#2026-12-14 10:30:00#2#51#51|"
                                                         "Y#92#1133960001#0|"
                                                         "N#93#33960001##0###extra|"
                                                         "Y#94#933960001##x##"),
                                          false, view));
    EXPECT_EQ(view.sPhoneDesc[0], QStringLiteral("91"));
    EXPECT_EQ(view.sPhoneValue[0], QStringLiteral("11960000001"));
    EXPECT_EQ(view.sPhoneLastDialDate[0], QStringLiteral("2026-12-14 10:30:00"));
    EXPECT_EQ(view.nPhoneRetry[0], 2);
    EXPECT_EQ(view.sClassID[0], QStringLiteral("51"));
    // The second phone has only four fields, so its slot stays out of use. It still takes up its
    // place: the third phone lands in slot 2 and does not move up.
    EXPECT_FALSE(view.bPhoneInUse[1]);
    EXPECT_TRUE(view.bPhoneInUse[2]);
    // The leading N keeps the phone in use but not active, so it is shown without being open to
    // dialling. Its eighth field is ignored.
    EXPECT_FALSE(view.bPhoneActive[2]);
    EXPECT_EQ(view.sPhoneValue[2], QStringLiteral("   33960001"));
    EXPECT_TRUE(view.bPhoneActive[3]);
    EXPECT_EQ(view.nPhoneRetry[3], 0);
    EXPECT_FALSE(view.bPhoneInUse[4]);

    // Beyond ten phones nothing more is read; a blocked lead dials none.
    QStringList vTwelve;
    // The second placeholder is padded to two digits so that every number has eleven: n = 3 gives
    // 11960000003.
    for (int n = 1; n <= 12; ++n)
        vTwelve.append(QStringLiteral("Y#%1#119600000%2#####").arg(n).arg(n, 2, 10, QLatin1Char('0')));
    // The view still holds the four phones read above, so this call must overwrite them as well as
    // stop at slot 9.
    LeadViewState::ReadPhones(vTwelve.join(u'|'), true, view);
    EXPECT_EQ(std::count(view.bPhoneInUse.begin(), view.bPhoneInUse.end(), true), 10);
    EXPECT_EQ(view.sPhoneDesc[9], QStringLiteral("10"));
    EXPECT_EQ(std::count(view.bPhoneActive.begin(), view.bPhoneActive.end(), true), 0);

    // No phone: one empty slot that may be dialled once typed.
    EXPECT_FALSE(LeadViewState::ReadPhones(QStringLiteral("  "), false, view));
    EXPECT_TRUE(view.bPhoneInUse[0] && view.bPhoneActive[0]);
    EXPECT_TRUE(view.sPhoneDesc[0].isEmpty() && view.sPhoneValue[0].isEmpty());
    EXPECT_FALSE(view.bPhoneInUse[1]);
}

TEST(LeadViewStateTest, DialsBeyondTheMailingsLimitBlockEveryPhone)
{
    struct Case {
        const char *sRetry;
        const char *sLimit;
        bool bExceeded;
    };
    // A mailing missing from the agent's list reads " - ": its limit is 0,
    // so a lead dialled once is blocked, and one never dialled is not.
    const Case vCases[] = {{"3", "2", true}, {"2", "2", false}, {"1", " - ", true}, {"0", " - ", false},
                           {"", "3", false}, {"x", "0", false}};
    for (const Case &c : vCases) {
        TLeadsViewDynamic view;
        // The single phone is marked Y, so only the retry count can make it inactive.
        const TLeadViewReading reading = LeadViewState::Read(
            Values({{LEAD_VIEW_PERSISTENCIA, QString::fromLatin1(c.sRetry)},
                    {LEAD_VIEW_MAILING_PERSISTENCIA, QString::fromLatin1(c.sLimit)},
                    {LEAD_VIEW_TELEFONES, QStringLiteral("Y#91#11960000001#####")}}),
            view);
        EXPECT_EQ(reading.bRetriesExceeded, c.bExceeded) << c.sRetry << "/" << c.sLimit;
        EXPECT_EQ(view.bPhoneActive[0], !c.bExceeded) << c.sRetry << "/" << c.sLimit;
    }
}

TEST(LeadViewStateTest, TheMainDataGiveTheContactStatesAndShownCustomFields)
{
    TLeadsViewDynamic view;
    TLeadsViewValues values = Values({{LEAD_VIEW_MAILING_COD, QStringLiteral(" 96 ")},
                                      {LEAD_VIEW_FILA, QStringLiteral("x")},
                                      {LEAD_VIEW_CONTACT_ID, QStringLiteral("0")},
                                      {LEAD_VIEW_VISUALIZADO, QStringLiteral("Y")},
                                      {LEAD_VIEW_PEDIDO_STATUS, QStringLiteral(" - ")},
                                      {LEAD_VIEW_PINNED, QStringLiteral("True")},
                                      {LEAD_VIEW_FIRST_CUSTOM, QStringLiteral("Y#Plano#Ouro")},
                                      {LEAD_VIEW_FIRST_CUSTOM + 1, QStringLiteral("Y#Código#a#b")},
                                      {LEAD_VIEW_FIRST_CUSTOM + 2, QStringLiteral("Y# #valor")},
                                      {LEAD_VIEW_FIRST_CUSTOM + 3, QStringLiteral("N#Rótulo#valor")},
                                      {LEAD_VIEW_FIRST_CUSTOM + 4, QStringLiteral("Y#Vazio#")},
                                      {LEAD_VIEW_FIRST_CUSTOM + 99, QStringLiteral("solto")}});
    TLeadViewReading reading = LeadViewState::Read(values, view);
    // Ids are trimmed, a queue that is no number becomes 0, and a contact id of "0" means that no
    // contact is linked.
    EXPECT_EQ(view.sMailingID, QStringLiteral("96"));
    EXPECT_EQ(view.nQueueID, 0);
    EXPECT_TRUE(view.sLinkedContactID.isEmpty());
    EXPECT_TRUE(reading.bViewed);
    EXPECT_FALSE(reading.bContacted);
    EXPECT_EQ(reading.nOrderState, 0);
    EXPECT_TRUE(reading.bPinned);
    EXPECT_TRUE(reading.bNoPhone);
    // A field is shown when it starts with Y and has a label that is not blank. Field 2 fails on
    // its label of one space and field 3 on its N, while field 4 is shown although its value is
    // empty.
    const std::array<bool, 6> vShown{true, true, false, false, true, false};
    for (std::size_t n = 0; n < vShown.size(); ++n)
        EXPECT_EQ(view.bCustomFieldInUse[n], vShown[n]) << n;
    EXPECT_FALSE(view.bCustomFieldInUse[99]);
    // Only the first two separators split the text; later ones belong to the value.
    EXPECT_EQ(view.sCustomFieldValue[1], QStringLiteral("a#b"));
    EXPECT_TRUE(view.sCustomFieldValue[4].isEmpty());

    // The second read goes into the same view. Custom field 0 was shown before and now holds text
    // without separators, so it must be switched off again.
    values.vLeadPersonalValue[LEAD_VIEW_CONTACT_ID] = QStringLiteral(" 92001 ");
    values.vLeadPersonalValue[LEAD_VIEW_PEDIDO_STATUS] = QStringLiteral("4");
    values.vLeadPersonalValue[LEAD_VIEW_FIRST_CUSTOM] = QStringLiteral("bare");
    reading = LeadViewState::Read(values, view);
    EXPECT_EQ(view.sLinkedContactID, QStringLiteral("92001"));
    EXPECT_EQ(reading.nOrderState, 4);
    EXPECT_FALSE(view.bCustomFieldInUse[0]);
}

} // namespace
