#include "core/records/Translate.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTable, LooksUpEachLanguageKeepingTheEnglishGaps)
{
    struct Case {
        const TTextTriple &triple;
        int nLanguage;
        QString sExpected;
    };
    const std::vector<Case> cases{
        {untTranslate::MSG_0002, 0, QStringLiteral("0002 - A aplicação já está sendo executada.")},
        {untTranslate::MSG_0002, 1, QStringLiteral("0002 - The application is already running.")},
        {untTranslate::MSG_0002, 2, QStringLiteral("0002 - La aplicación ya se está ejecutando.")},
        // Where English was never written the code alone is what shows.
        {untTranslate::MSG_0016, 1, QStringLiteral("0016 - ")},
        {untTranslate::MSG_0020, 1, QStringLiteral("0020 - .")},
        {untTranslate::MSG_0031, 2,
         QStringLiteral("0031 - Error al inicializar la Clase de Chat.\rPóngase en contacto con el administrador del "
                        "sistema.")},
        {untTranslate::ADDRESS_COUNTRY, 2, QString()},
        {untTranslate::PROGRAM_TITLE, 2, QStringLiteral("Kyt Agent")},
        // An index outside the three languages reads Portuguese.
        {untTranslate::MSG_0002, 7, QStringLiteral("0002 - A aplicação já está sendo executada.")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextIn(c.triple, c.nLanguage), c.sExpected) << c.nLanguage;
}

TEST(TextTable, CurrentLanguageDecidesAtEachLookup)
{
    nLanguage = LANGUAGE_ES;
    EXPECT_EQ(Tr(untTranslate::LIST_WEEKDAY_NAMES[0]), QStringLiteral("DOMINGO"));
    nLanguage = LANGUAGE_US;
    EXPECT_EQ(Tr(untTranslate::LIST_WEEKDAY_NAMES[6]), QStringLiteral("SATURDAY"));
    nLanguage = LANGUAGE_BR;
    EXPECT_EQ(Tr(untTranslate::LIST_WEEKDAY_NAMES[6]), QStringLiteral("SÁBADO"));
    EXPECT_EQ(untTranslate::LIST_REMINDER_LEAD_TIME.size(), 24u);
    EXPECT_EQ(Tr(untTranslate::LIST_REMINDER_LEAD_TIME[23]), QStringLiteral("2 semanas"));
}

} // namespace
