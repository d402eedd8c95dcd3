/*
 * Checks how a customer's values are shown, split and saved again. Phones and documents get an
 * input mask chosen by their length, which a real QLineEdit then applies. Custom fields travel as
 * flag#description#value texts: Parse splits one, ShownFields picks those to display with their
 * field number, and ColumnsToSave puts the edited texts back without touching the hidden ones.
 * WebAddress turns a value into the address to open, or into an empty text when it is no web page.
 */
#include "telephony/customer/CustomerFields.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

struct MaskCase {
    const char *sValue;
    bool bPhone;
    const char *sShown;
};

class FieldMaskByLength : public ::testing::TestWithParam<MaskCase> {};

TEST_P(FieldMaskByLength, ShowsTheValueInTheMaskOfItsLength)
{
    const MaskCase &c = GetParam();
    const QString sValue = QString::fromUtf8(c.sValue);
    const CustomerFields::TMaskedValue shown =
        c.bPhone ? CustomerFields::PhoneShown(sValue) : CustomerFields::DocumentShown(sValue);
    QLineEdit edit;
    // The mask goes in before the text, so that QLineEdit fits the text into it; displayText then
    // includes the separators, as 33334444 read back as 3333-4444.
    edit.setInputMask(shown.sMask);
    edit.setText(shown.sText);
    EXPECT_EQ(edit.displayText(), QString::fromUtf8(c.sShown));
}

// Phones are masked from 8 to 11 digits and documents at 11 or 14 only. The lengths just outside,
// such as 7 and 12 or 10 and 13, come out as they went in, and so does a value with letters.
INSTANTIATE_TEST_SUITE_P(
    PhoneAndDocument, FieldMaskByLength,
    ::testing::Values(MaskCase{"3333444", true, "3333444"}, MaskCase{"33334444", true, "3333-4444"},
                      MaskCase{"933334444", true, "93333-4444"}, MaskCase{"1133334444", true, "(11)3333-4444"},
                      MaskCase{"11933334444", true, "(11)93333-4444"}, MaskCase{"119333344445", true, "119333344445"},
                      MaskCase{"1234567890", false, "1234567890"}, MaskCase{"12345678909", false, "123.456.789-09"},
                      MaskCase{"1234567800019", false, "1234567800019"},
                      MaskCase{"12345678000195", false, "12.345.678/0001-95"},
                      // Values that come formatted, as a contact's fields show them.
                      MaskCase{"(11) 4002-8922", true, "(11)4002-8922"}, MaskCase{"11 40028922", true, "(11)4002-8922"},
                      MaskCase{"(11)98765-4321", true, "(11)98765-4321"},
                      MaskCase{"123.456.789-09", false, "123.456.789-09"},
                      MaskCase{"12.345.678/0001-95", false, "12.345.678/0001-95"},
                      MaskCase{"RG 12.345.678-9", false, "RG 12.345.678-9"}, MaskCase{"ramal 2040", true, "ramal 2040"}));

TEST(CustomerFieldValues, KeepFlagDescriptionAndAValueHoldingHashes)
{
    // Only the first two hashes separate; the third belongs to the value, and Compose must give
    // back the same text.
    const CustomerFields::TCustomField field = CustomerFields::Parse(QStringLiteral("SIM#Cidade#Rua 7 # fundos"));
    EXPECT_EQ(field.sFlag, u"SIM");
    EXPECT_EQ(field.sDescription, u"Cidade");
    EXPECT_EQ(field.sValue, u"Rua 7 # fundos");
    EXPECT_EQ(CustomerFields::Compose(field), u"SIM#Cidade#Rua 7 # fundos");
}

TEST(CustomerFieldValues, HiddenFieldsNeitherShiftNorLoseTheShownOnes)
{
    QStringList vInfo(CustomerFields::nEntries);
    // Custom fields start at entry 25, so entry 27 is field number 2 although it is the second one
    // shown. Entry 28 has no description and is not shown.
    vInfo[25] = QStringLiteral("SIM#Cidade#São Paulo");
    vInfo[26] = QStringLiteral("N#Score interno#A+");
    vInfo[27] = QStringLiteral("True#Portal#www.example.com");
    vInfo[28] = QStringLiteral("Y##sem descrição");
    const auto vShown = CustomerFields::ShownFields(vInfo);
    ASSERT_EQ(vShown.size(), 2u);
    EXPECT_EQ(vShown[1].nField, 2);

    // The new texts pair with the shown fields by position: "Rio" goes to column 0 and "x#y" to
    // column 2, each behind its kept flag and description.
    const auto vColumns = CustomerFields::ColumnsToSave(vInfo, vShown, {QStringLiteral("Rio"), QStringLiteral("x#y")});
    EXPECT_EQ(vColumns[0], u"SIM#Cidade#Rio");
    EXPECT_EQ(vColumns[1], u"N#Score interno#A+");
    EXPECT_EQ(vColumns[2], u"True#Portal#x#y");
    EXPECT_EQ(vColumns[3], u"Y##sem descrição");
    EXPECT_TRUE(vColumns[4].isEmpty());
}

TEST(CustomFieldLinks, OpenOnlyWebPagesOverHttpOrHttps)
{
    const struct {
        const char *sValue;
        const char *sOpened;
    } vCases[] = {
        {"www.example.com/cliente/88", "http://www.example.com/cliente/88"},
        {"HTTPS://Example.com/a?b=1", "https://example.com/a?b=1"},
        {"  http://example.com  ", "http://example.com"},
        {"file:///etc/passwd www.x.com", ""},
        {"/usr/bin/xterm -e sh http://x", ""},
        {"C:\\Windows\\System32\\calc.exe www.", ""},
        {"javascript:alert(1)//http://x", ""},
        {"data:text/html,<script>www.</script>", ""},
        {"ftp://www.example.com/pub", ""},
        {"smb://www.example.com/share", ""},
        {"http://", ""},
        {"Rua das Flores, 12", ""},
    };
    for (const auto &c : vCases)
        EXPECT_EQ(CustomerFields::WebAddress(QString::fromUtf8(c.sValue)), QString::fromUtf8(c.sOpened)) << c.sValue;
}

} // namespace
