/*
 * Compares translated texts with expected wording, mostly character for character. The tests take
 * entries from the translation tables and read them in two ways: TextIn gets the language as an
 * argument, while Tr takes it from the global nLanguage. Only the test of the current language
 * writes that global; the others pass their language in and so do not depend on test order. Whole
 * messages are checked first, then the fragments that callers join around a value, then the rows
 * of selection lists.
 */
#include "core/records/Translate.h"
#include "core/records/TranslateUtil.h"
#include "login/lock/LockTexts.h"
#include "login/login/LoginTexts.h"
#include "login/pause/PauseTexts.h"
#include "telephony/commands/ServerCommandTexts.h"
#include "telephony/host/VaxTexts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Languages are passed as bare numbers here: 0 is Portuguese, 1 English and 2 Spanish. Reordering
// the texts of a triple therefore fails this test even if the LANGUAGE_ constants move with them.
TEST(TextTable, LooksUpEachLanguageWithTheGapsWritten)
{
    // The triple is held by reference, so a row has to name a table entry that outlives the
    // vector, not a triple built in place.
    struct Case {
        const TTextTriple &triple;
        int nLanguage;
        QString sExpected;
    };
    // A struct with a reference member can be copied but not assigned, so the vector is filled
    // once from its initializer and stays const.
    const std::vector<Case> cases{
        {untTranslate::MSG_0002, 0, QStringLiteral("0002 - A aplicação já está sendo executada.")},
        {untTranslate::MSG_0002, 1, QStringLiteral("0002 - The application is already running.")},
        {untTranslate::MSG_0002, 2, QStringLiteral("0002 - La aplicación ya se está ejecutando.")},
        // The start-up's boxes read whole in English.
        {untTranslate::MSG_0016, 1,
         QStringLiteral("0016 - Error initializing the Log system.\rContact the system administrator.")},
        {untTranslate::MSG_0001, 1,
         QStringLiteral("0001 - Configuration file not found.\rContact the system administrator.")},
        {untTranslate::MSG_0007, 1, QStringLiteral("0007 - Please type the server's new IP address: ")},
        {untTranslate::MSG_0031, 2,
         QStringLiteral("0031 - Error al inicializar la Clase de Chat.\rPóngase en contacto con el administrador del "
                        "sistema.")},
        // The address country a Spanish text left empty.
        {untTranslate::ADDRESS_COUNTRY, 2, QStringLiteral("Brasil")},
        {untTranslate::PROGRAM_TITLE, 2, QStringLiteral("Kyt Agent")},
        // An index outside the three languages reads Portuguese.
        {untTranslate::MSG_0002, 7, QStringLiteral("0002 - A aplicação já está sendo executada.")},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all the wrong rows.
    for (const Case &c : cases)
        EXPECT_EQ(TextIn(c.triple, c.nLanguage), c.sExpected) << c.nLanguage;
}

// Tr has no language argument, so the test steers it by writing nLanguage directly. It finishes
// with LANGUAGE_BR, which is the value that code running later in the process finds.
TEST(TextTable, CurrentLanguageDecidesAtEachLookup)
{
    nLanguage = LANGUAGE_ES;
    EXPECT_EQ(Tr(untTranslate::LIST_WEEKDAY_NAMES[0]), QStringLiteral("DOMINGO"));
    nLanguage = LANGUAGE_US;
    EXPECT_EQ(Tr(untTranslate::LIST_WEEKDAY_NAMES[6]), QStringLiteral("SATURDAY"));
    nLanguage = LANGUAGE_BR;
    // Index 6 gave SATURDAY two lines earlier; only the global has changed since, so a text kept
    // from the earlier lookup would fail here.
    EXPECT_EQ(Tr(untTranslate::LIST_WEEKDAY_NAMES[6]), QStringLiteral("SÁBADO"));
    // With 24 entries the valid indexes are 0 to 23, so the next line reads the last one.
    EXPECT_EQ(untTranslate::LIST_REMINDER_LEAD_TIME.size(), 24u);
    EXPECT_EQ(Tr(untTranslate::LIST_REMINDER_LEAD_TIME[23]), QStringLiteral("2 semanas"));
}

// The numbered messages the table's description quotes, whole in English.
TEST(TextTable, MessagesBeginWithTheirCodeInEveryLanguage)
{
    // English is compared whole, Spanish only by its beginning, so Spanish wording after that
    // start can change without failing this test.
    struct Case {
        const TTextTriple &triple;
        QString sEnglish;
        QString sSpanishStart;
    };
    // Line breaks inside a message are a lone \r. The comparison is exact, so a \n or \r\n in the
    // table would fail.
    const std::vector<Case> cases{
        {untTranslatePause::MSG_1001, QStringLiteral("1001 - Please choose the pause type."),
         QStringLiteral("1001 - Por favor elija el tipo de pausa.")},
        {untTranslateLogin::MSG_2001, QStringLiteral("2001 - Inactive user.\rContact your supervisor."), QStringLiteral("2001 - Usuario inactivo.\r")},
        {untTranslateLock::MSG_3001,
         QStringLiteral("3001 - Error retrieving the Supervisor's Login information.\rContact the system "
                        "administrator.\rErrCod.: "), QStringLiteral("3001 - Error al recuperar")},
        {untTranslate::MSG_6077,
         QStringLiteral("6077 - Failure while dialling the call.\rContact the system administrator."),
         QStringLiteral("6077 - Falla durante el proceso")},
        {untTranslate::MSG_7001,
         QStringLiteral("7001 - There are no more free windows, close the windows that are not in use and try again."),
         QStringLiteral("7001 - No hay más ventanas libres")},
        {untTranslate::MSG_9001,
         QStringLiteral("9001 - Error retrieving the Queue information.\rContact the system administrator.\r"
                        "Parameters Used: "),
         QStringLiteral("9001 - Error al recuperar")},
        {untTranslate::MSG_3185,
         QStringLiteral("3185 - Error dialling: the Telephony module must be enabled.\rContact the system administrator."), QStringLiteral("3185 - Error al hacer una llamada")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TextIn(c.triple, LANGUAGE_US), c.sEnglish);
        // The Spanish text is printed on failure because a bare startsWith would only report
        // false.
        EXPECT_TRUE(TextIn(c.triple, LANGUAGE_ES).startsWith(c.sSpanishStart)) << TextIn(c.triple, LANGUAGE_ES).toStdString();
        // Every language's text begins with the code.
        EXPECT_EQ(TextIn(c.triple, LANGUAGE_BR).left(7), c.sEnglish.left(7));
    }
    // Messages that take a value end with the text the caller appends to.
    EXPECT_TRUE(TextIn(untTranslateLock::MSG_3001, LANGUAGE_BR).endsWith(QStringLiteral("ErrCod.: ")));
    // The final space is part of the text: a caller appends its value straight after it, and
    // trimming the table entry would join the two.
    EXPECT_TRUE(TextIn(untTranslate::MSG_9001, LANGUAGE_ES).endsWith(QStringLiteral("Parametros Utilizados: ")));
    // This is only the opening of message 0006; the value follows it, and MSG_0006_TAIL, checked
    // further down, closes the sentence.
    EXPECT_EQ(TextIn(untTranslate::MSG_0006_HEAD, LANGUAGE_ES), QStringLiteral("0006 - Error: "));
    // The entry is searched by its nCode, not by position, so the error table can be reordered.
    // The two numbers differ: nCode 30 carries the message numbered 4021.
    const auto busy = std::find_if(untVaxTexts::VAX_ERRORS.begin(), untVaxTexts::VAX_ERRORS.end(),
                                   [](const auto &error) { return error.nCode == 30; });
    // ASSERT and not EXPECT, because the next lines dereference the iterator and must not run when
    // the search ends at end().
    ASSERT_NE(busy, untVaxTexts::VAX_ERRORS.end());
    EXPECT_EQ(TextIn(busy->text, LANGUAGE_US), QStringLiteral("4021 - Line is already busy."));
    EXPECT_EQ(TextIn(busy->text, LANGUAGE_BR), QStringLiteral("4021 - A linha está ocupada."));
}

// The pause refusals of the server commands, whole in Spanish as quoted.
TEST(TextTable, ServerCommandPauseRefusalsReadAsQuotedInSpanish)
{
    using namespace untTranslateServerCommands;
    EXPECT_EQ(TextIn(MSG_6049, LANGUAGE_ES),
              QStringLiteral("6049 - No fue posible ejecutar la Pausa, el estado de la Pausa es inválido."));
    // Unlike 6049 and 6052, which are closed sentences, 6051 ends with "Pausa: " to take a value.
    EXPECT_EQ(TextIn(MSG_6051, LANGUAGE_ES),
              QStringLiteral("6051 - No fue posible ejecutar la Pausa, es necesario salir de la Pausa. Pausa: "));
    EXPECT_EQ(TextIn(MSG_6052, LANGUAGE_ES),
              QStringLiteral("6052 - No fue posible ejecutar la Pausa, es necesario salir de la Troca Pausa."));
    // The English text keeps the same open ending, so one caller can append its value in either
    // language.
    EXPECT_EQ(TextIn(MSG_6051, LANGUAGE_US),
              QStringLiteral("6051 - The Pause could not be started: the current Pause must be left first. Pause: "));
}

// Fragments carry no code of their own and begin with a space or \r, because they are appended
// directly to a value. Without that first character the value and the text would run together.
TEST(TextTable, FragmentsCompleteTheirMessages)
{
    EXPECT_EQ(TextIn(untTranslate::MSG_0006_TAIL, LANGUAGE_BR),
              QStringLiteral(" durante a inicialização do processo de Validate."));
    EXPECT_EQ(TextIn(untTranslateLogin::MSG_0015_TAIL, LANGUAGE_BR), QStringLiteral(" tentativas de Login."));
    // With 3 and 4 as sample values, the two fragments give " excedida.\rLiberadas: 3\rEfetuadas:
    // 4", each number on a line of its own.
    EXPECT_EQ(TextIn(untTranslatePause::MSG_1003_AFTER_NAME, LANGUAGE_BR), QStringLiteral(" excedida.\rLiberadas: "));
    EXPECT_EQ(TextIn(untTranslatePause::MSG_1003_AFTER_LIMIT, LANGUAGE_BR), QStringLiteral("\rEfetuadas: "));
}

// Each list row as the screens that show it quote it, gaps included.
TEST(TextTable, ListRowsReadAsTheScreensQuoteThem)
{
    using namespace untTranslate;
    // The expected texts are plain pointers to u"" literals, which live as long as the program, so
    // the rows own nothing.
    struct Case {
        const TTextTriple &row;
        const char16_t *br;
        const char16_t *us;
        const char16_t *es;
    };
    // In the person, document and name lists index 0 stands for an individual and index 1 for a
    // company, so those lists have to keep the same order. In the reminder list the index is not
    // the number of hours: 17 is 18 hours and 18 is already 1 day.
    const std::vector<Case> cases{
        {LIST_PERSON_KIND[0], u"Pessoa Física", u"Individuals", u"Persona Física"},
        {LIST_PERSON_KIND[1], u"Pessoa Jurídica", u"Company", u"Persona Jurídica"},
        {LIST_MAIN_DOCUMENT[0], u"CPF", u"Main DOCID", u"CPF"},
        {LIST_MAIN_DOCUMENT[1], u"CNPJ", u"Main DOCID", u"NIF"},
        {LIST_SECOND_DOCUMENT[0], u"RG", u"Sec DOCID", u"RG"},
        {LIST_SECOND_DOCUMENT[1], u"Insc. Estadual", u"Sec DOCID", u"Otro"},
        {LIST_FIRST_NAME_FIELD[1], u"Razão Social", u"Company Name", u"Razón Social"},
        {LIST_LAST_NAME_FIELD[0], u"Sobrenome", u"Second Name", u"Segundo Nombre"},
        {LIST_LAST_NAME_FIELD[1], u"Nome Fantasia", u"Trade Name", u"Nombre Comercial"},
        {LIST_MARITAL_STATUS[3], u"Viúvo", u"Widowed", u"Viudo"},
        {LIST_COMPANY_SIZE[1], u"Pequena empresa", u"Small company", u"Pequeña Empresa"},
        {LIST_COMPANY_SIZE[3], u"Grande empresa", u"Large company", u"Grande Empresa"},
        {LIST_WEB_ADDRESS_KIND[0], u"Endereço Web", u"Web Site", u"Dirección Web"},
        {LIST_DATEBOOK_ENTRY_KIND[1], u"Telefone", u"Call", u"Teléfono"},
        {LIST_DATEBOOK_ENTRY_KIND[3], u"Conferência", u"Conference", u"Conferencia"},
        {LIST_REMINDER_LEAD_TIME[0], u"Nenhum", u"None", u"Ningun"},
        {LIST_REMINDER_LEAD_TIME[18], u"1 dia", u"1 day", u"1 día"},
        {LIST_REMINDER_LEAD_TIME[17], u"18 horas", u"18 hours", u"18 horas"},
    };
    for (const Case &c : cases) {
        // fromUtf16 without a length reads up to the terminating zero, which the literals supply.
        EXPECT_EQ(TextIn(c.row, LANGUAGE_BR), QString::fromUtf16(c.br));
        // The Portuguese text is printed as the label of the row, since the index into the list is
        // not kept in the case.
        EXPECT_EQ(TextIn(c.row, LANGUAGE_US), QString::fromUtf16(c.us)) << TextIn(c.row, LANGUAGE_BR).toStdString();
        EXPECT_EQ(TextIn(c.row, LANGUAGE_ES), QString::fromUtf16(c.es)) << TextIn(c.row, LANGUAGE_BR).toStdString();
    }
}

} // namespace
