#include "core/records/Variables.h"
#include "core/util/AgentLanguage.h"
#include "core/util/Currency.h"
#include "core/util/Util.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLocale>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// What Qt writes itself follows the language chosen, in widgets built before
// the choice too: the question box's buttons, a calendar's month.
TEST(AgentLanguage, QtsOwnTextsAndCalendarsFollowTheLanguageChosen)
{
    struct Case {
        TLanguage nLanguage;
        const char *sYes;
        const char *sNo;
        const char *sDecember;
    };
    const Case vCases[] = {
        {LANGUAGE_BR, "&Sim", "&Não", "dezembro"},
        {LANGUAGE_US, "&Yes", "&No", "december"},
        {LANGUAGE_ES, "&Sí", "&No", "diciembre"},
    };
    QCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2026, 12, 16));
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.nLanguage);
        AgentLanguage::Apply(c.nLanguage);
        QMessageBox box(QMessageBox::Question, QStringLiteral("7010"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.sYes));
        EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8(c.sNo));
        EXPECT_EQ(calendar.locale().standaloneMonthName(12).toLower(), QString::fromUtf8(c.sDecember));
    }
    // Later tests find the machine's own locale and Qt's English texts.
    AgentLanguage::Apply(LANGUAGE_US);
    QLocale::setDefault(QLocale::system());
}

// An amount takes the separators of the agent's language and the currency of
// the site: on a machine without a locale of its own, the agent's country's,
// and none for a country it does not know. Each amount written reads back to
// its value.
TEST(AgentLanguage, MoneyKeepsTheSitesCurrencyInEveryLanguage)
{
    if (QLocale::system().language() != QLocale::C)
        GTEST_SKIP() << "this machine's own locale gives the currency";
    struct Case {
        const char *sCountry;
        TLanguage nLanguage;
        const char *sMoney;
    };
    const Case vCases[] = {
        {"0055", LANGUAGE_BR, "R$\u00a01.234,57"},
        {"0055", LANGUAGE_US, "R$1,234.57"},
        {"0055", LANGUAGE_ES, "1234,57\u00a0R$"},
        {"0001", LANGUAGE_BR, "$\u00a01.234,57"},
        {"0001", LANGUAGE_ES, "1234,57\u00a0$"},
        {"0051", LANGUAGE_US, "S/1,234.57"},
        {"0034", LANGUAGE_BR, "€\u00a01.234,57"},
        // A country outside the known ones gives no sign, not the language's.
        {"0999", LANGUAGE_ES, "1234,57"},
        {"0999", LANGUAGE_BR, "1.234,57"},
    };
    for (const Case &c : vCases) {
        SCOPED_TRACE(std::string(c.sCountry) + " " + std::to_string(c.nLanguage));
        MyLoginConf.sAgentePais = QString::fromLatin1(c.sCountry);
        AgentLanguage::Apply(c.nLanguage);
        QString sFormatted;
        Currency value;
        ASSERT_TRUE(TUtil::NormalizeCurrencyText(QStringLiteral("1234.567"), 0, sFormatted, value));
        EXPECT_EQ(sFormatted, QString::fromUtf8(c.sMoney));
        Currency read;
        QString sAgain;
        ASSERT_TRUE(TUtil::NormalizeCurrencyText(sFormatted, 0, sAgain, read));
        EXPECT_EQ(read.nUnits, 12345700);
    }
    MyLoginConf = TLoginConf{};
    AgentLanguage::Apply(LANGUAGE_US);
    QLocale::setDefault(QLocale::system());
}

} // namespace
