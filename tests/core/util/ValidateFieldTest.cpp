/*
 * Runs tables of texts through TUtil::ValidateField, one table for the plain field kinds and one
 * for credit cards. The verdict comes back as the return value and the card brand through the last
 * argument. The checks are non-fatal and print the text, so a wrong row does not hide the rows
 * after it.
 */
#include "core/util/Util.h"

#include <gtest/gtest.h>

namespace {

TEST(ValidateField, CasesByKind)
{
    struct Case {
        TValidateField_OPT tKind;
        QString sText;
        bool bValid;
    };
    const Case cases[] = {
        {VALIDATE_FIELD_EMAIL, "ana@x.com.br", true},
        {VALIDATE_FIELD_EMAIL, "ana@x.com; bia@y.org", true},
        {VALIDATE_FIELD_EMAIL, "ana@x.com, bia@y.org", true},
        {VALIDATE_FIELD_EMAIL, "ana@localhost", false},
        {VALIDATE_FIELD_EMAIL, "@x.com", false},
        {VALIDATE_FIELD_EMAIL, "ana@@x.com", false},
        {VALIDATE_FIELD_EMAIL, "ana@x..com", false},
        {VALIDATE_FIELD_EMAIL, "ana@a.b.c.d.e.f", false},
        {VALIDATE_FIELD_EMAIL, "ana@x.com;", false},
        {VALIDATE_FIELD_CPF, "111.444.777-35", true},
        {VALIDATE_FIELD_CPF, "11144477735", true},
        {VALIDATE_FIELD_CPF, "111.444.777-36", false},
        {VALIDATE_FIELD_CPF, "111.4a4.777-35", false},
        {VALIDATE_FIELD_CPF, "529.982.247-25", true},
        // Exactly eleven digits, plain or in the written form, never all equal.
        {VALIDATE_FIELD_CPF, "111.111.111-11", false},
        {VALIDATE_FIELD_CPF, "00000000000", false},
        {VALIDATE_FIELD_CPF, "119", false},
        {VALIDATE_FIELD_CPF, "5298224725", false},
        {VALIDATE_FIELD_CPF, "529982247250", false},
        {VALIDATE_FIELD_CPF, "5.2.9.9.8.2.2.4.7.2.5", false},
        {VALIDATE_FIELD_CPF, "529.982.247-2\u0665", false},
        {VALIDATE_FIELD_CNPJ, "11.222.333/0001-81", true},
        {VALIDATE_FIELD_CNPJ, "11222333000181", true},
        {VALIDATE_FIELD_CNPJ, "11222333000182", false},
        {VALIDATE_FIELD_CNPJ, "00000000000000", false},
        {VALIDATE_FIELD_CNPJ, "1122233300018", false},
        // Separators only in their places of the written form.
        {VALIDATE_FIELD_CNPJ, " 11.222.333/0001-81 ", true},
        {VALIDATE_FIELD_CNPJ, "1.1.2.2.2.3.3.3.0.0.0.1.8.1", false},
        {VALIDATE_FIELD_CNPJ, "112.223.330/0018-1", false},
        {VALIDATE_FIELD_CNPJ, "11-222-333-0001-81", false},
        {VALIDATE_FIELD_CNPJ, "/11222333000181", false},
        {VALIDATE_FIELD_CNPJ, "11.222.333/0001-81-", false},
        {VALIDATE_FIELD_CNPJ, "11.222.333.0001-81", false},
        {VALIDATE_FIELD_CNPJ, "11.222.333/0001-8\u0661", false},
        {VALIDATE_FIELD_COD, "x", true},
        {VALIDATE_FIELD_NAME, "   ", false},
        {VALIDATE_FIELD_PHONE, "123", true},
        {VALIDATE_FIELD_FULL_NAME, "Ana  Souza", true},
        {VALIDATE_FIELD_FULL_NAME, "  Ana  ", false},
    };
    for (const Case &c : cases) {
        int nBrand = -1;
        EXPECT_EQ(TUtil::ValidateField(c.tKind, c.sText, nBrand), c.bValid)
            << int(c.tKind) << " " << c.sText.toStdString();
    }
}

// The check digit follows the Luhn sum. In 4111111111111111 the doubled digits give 8 + 7 * 2, the
// other eight add 8, and the total 30 divides by 10; a final 2 makes it 31. A number can pass
// without a known brand, as 1234567812345670 does with brand 0.
TEST(ValidateField, CardCheckDigitAndBrand)
{
    struct Case {
        QString sText;
        bool bValid;
        int nBrand;
    };
    const Case cases[] = {
        {"4111 1111 1111 1111", true, 2},
        {"4111111111111112", false, 0},
        {"5555555555554444", true, 3},
        {"378282246310005", true, 1},
        {"6011111111111117", true, 5},
        {"6011 1111 1111 1117", true, 5},
        {"1234567812345670", true, 0},
        // Only the first 20 characters count: the check digit is cut off here.
        {"ab-cd-ef-gh-4111111111111111", false, 0},
        {"x", false, 0},
    };
    for (const Case &c : cases) {
        // Starts at a value no row expects, so the brand check proves that a rejected number also
        // has its brand written, as 0.
        int nBrand = -1;
        EXPECT_EQ(TUtil::ValidateField(VALIDATE_FIELD_CREDITCARD, c.sText, nBrand), c.bValid)
            << c.sText.toStdString();
        EXPECT_EQ(nBrand, c.nBrand) << c.sText.toStdString();
    }
}

} // namespace
