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
// the choice too: the question box's buttons, a calendar's month, money.
TEST(AgentLanguage, QtsOwnTextsCalendarsAndMoneyFollowTheLanguageChosen)
{
    struct Case {
        TLanguage nLanguage;
        const char *sYes;
        const char *sNo;
        const char *sDecember;
        const char *sMoney;
    };
    const Case vCases[] = {
        {LANGUAGE_BR, "&Sim", "&Não", "dezembro", "1.234,57"},
        {LANGUAGE_US, "&Yes", "&No", "december", "1,234.57"},
        {LANGUAGE_ES, "&Sí", "&No", "diciembre", "1234,57"},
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
        QString sFormatted;
        Currency value;
        ASSERT_TRUE(TUtil::NormalizeCurrencyText(QStringLiteral("1234.567"), 0, sFormatted, value));
        EXPECT_TRUE(sFormatted.contains(QString::fromUtf8(c.sMoney))) << sFormatted.toStdString();
    }
    // Later tests find the machine's own locale and Qt's English texts.
    AgentLanguage::Apply(LANGUAGE_US);
    QLocale::setDefault(QLocale::system());
}

} // namespace
