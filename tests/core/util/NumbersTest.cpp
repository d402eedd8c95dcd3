/*
 * Checks conversions between text, seconds, day counts, amounts of money and colours, with the
 * weight on rounding and on input that cannot be converted. Time and day-count conversions answer
 * bad input with 0 or an invalid date, while the currency routine returns false. The currency
 * tests share a fixture because their output depends on the default locale and on a global country
 * code.
 */
#include "core/util/time/DayCountDateTime.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(SecondsToHMS, PadsEachPartAndKeepsLongHours)
{
    EXPECT_EQ(TUtil::SecondsToHMS(3725), "01:02:05");
    EXPECT_EQ(TUtil::SecondsToHMS(59), "00:00:59");
    EXPECT_EQ(TUtil::SecondsToHMS(0), "00:00:00");
    // Hours are not wrapped at 24: 450007 seconds give 125 hours and 7 seconds.
    EXPECT_EQ(TUtil::SecondsToHMS(125 * 3600 + 7), "125:00:07");
    // A negative duration is split by its size, 1 minute 5 seconds, with a single sign in front.
    EXPECT_EQ(TUtil::SecondsToHMS(-65), "-00:01:05");
}

TEST(TimeToSeconds, TimesOfDayOnly)
{
    EXPECT_EQ(TUtil::TimeToSeconds("01:02:05"), 3725);
    EXPECT_EQ(TUtil::TimeToSeconds("23:59:59"), 86399);
    // A one-digit hour and missing seconds are accepted: 25200 + 300 = 25500.
    EXPECT_EQ(TUtil::TimeToSeconds("7:05"), 7 * 3600 + 5 * 60);
    // Text that is no time of day gives 0, the same result as midnight, so a caller cannot tell
    // the two apart.
    for (const char *sBad : {"", "abc", "24:00:00", "10:60:00", "10:00:61", "1:2:3:4", "-1:00:00"})
        EXPECT_EQ(TUtil::TimeToSeconds(QString::fromLatin1(sBad)), 0) << sBad;
}

TEST(DateTimeToUnixSeconds, DayCountsToSeconds)
{
    EXPECT_EQ(TUtil::DateTimeToUnixSeconds(25569.0), 0);
    EXPECT_EQ(TUtil::DateTimeToUnixSeconds(25570.5), 86400 + 43200);
    EXPECT_EQ(TUtil::DateTimeToUnixSeconds(25568.0), -86400);
    // Seconds are rounded to the nearest, not cut off: 0.4 gives 0 and 1.6 gives 2.
    EXPECT_EQ(TUtil::DateTimeToUnixSeconds(25569.0 + 0.4 / 86400.0), 0);
    EXPECT_EQ(TUtil::DateTimeToUnixSeconds(25569.0 + 1.6 / 86400.0), 2);
    // NaN and values far out of range give 0, as converting them straight to an integer would be
    // undefined.
    EXPECT_EQ(TUtil::DateTimeToUnixSeconds(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(TUtil::DateTimeToUnixSeconds(1e300), 0);
}

TEST(DayCountDateTime, RoundTripsAroundTheBaseDay)
{
    const QDateTime times[] = {
        {QDate(1899, 12, 30), QTime(0, 0)},      {QDate(1899, 12, 29), QTime(6, 0)},
        {QDate(2026, 12, 14), QTime(5, 15, 39)}, {QDate(1970, 1, 1), QTime(23, 59, 59, 999)},
    };
    for (const QDateTime &time : times)
        EXPECT_EQ(DayCountDateTime::toQDateTime(DayCountDateTime::fromQDateTime(time)), time)
            << time.toString(Qt::ISODateWithMs).toStdString();
    // Before the base day the whole part counts days backwards, but the fraction still counts
    // forward from midnight. 29 December at 06:00 is day -1 plus a quarter, written -1.25 and not
    // -0.75.
    EXPECT_DOUBLE_EQ(DayCountDateTime::fromQDateTime({QDate(1899, 12, 29), QTime(6, 0)}), -1.25);
    EXPECT_DOUBLE_EQ(DayCountDateTime::fromDate(QDate(1970, 1, 1)), DayCountDateTime::UNIX_EPOCH_DAYS);
    EXPECT_FALSE(DayCountDateTime::toQDateTime(std::numeric_limits<double>::infinity()).isValid());
}

// Runs with a chosen locale and restores the previous one.
class CurrencyTest : public ::testing::Test {
protected:
    // Both the default locale and the country code are process-wide and would leak into later
    // tests.
    void TearDown() override
    {
        QLocale::setDefault(m_previous);
        MyLoginConf.sAgentePais.clear();
    }
    // Captured when the fixture is constructed, before a test body changes the default; each test
    // gets a fixture of its own.
    const QLocale m_previous;
};

TEST_F(CurrencyTest, AmountsReadWithEitherSeparator)
{
    struct Case {
        QLocale::Language language;
        QLocale::Territory territory;
        // The same digits give the same amount in either locale: with both separators present, the
        // last one marks the decimals, so "1,234.56" and "1.234,56" are equal.
        QString sText;
        // Percentage taken off the amount. The results fit a deduction that is rounded half to
        // even and then subtracted: half of 5 units is 2.5, rounded to 2, which leaves 3.
        int nPercentage;
        // Ten-thousandths of the currency unit, so 1234.56 is 12345600. Further digits round half
        // to even: 0.00005 is 0.5 units and gives 0, 0.00015 is 1.5 units and gives 2.
        qint64 nUnits;
        QString sFormatted;
    };
    // The Brazilian currency format puts a no-break space after the symbol.
    const Case cases[] = {
        {QLocale::Portuguese, QLocale::Brazil, "R$ 1.234,56", 0, 12345600, QStringLiteral("R$\u00a01.234,56")},
        {QLocale::Portuguese, QLocale::Brazil, "1,234.56", 0, 12345600, QStringLiteral("R$\u00a01.234,56")},
        {QLocale::Portuguese, QLocale::Brazil, "1,234.56", 10, 11111040, QStringLiteral("R$\u00a01.111,10")},
        {QLocale::Portuguese, QLocale::Brazil, "", 0, 0, QStringLiteral("R$\u00a00,00")},
        {QLocale::Portuguese, QLocale::Brazil, "12.5", 0, 125000, QStringLiteral("R$\u00a012,50")},
        {QLocale::English, QLocale::UnitedStates, "$1,234.56", 0, 12345600, "$1,234.56"},
        {QLocale::English, QLocale::UnitedStates, "1.234,56 €", 0, 12345600, "$1,234.56"},
        {QLocale::English, QLocale::UnitedStates, "12,5", 0, 125000, "$12.50"},
        {QLocale::English, QLocale::UnitedStates, "0.00005", 0, 0, "$0.00"},
        {QLocale::English, QLocale::UnitedStates, "0.00015", 0, 2, "$0.00"},
        {QLocale::English, QLocale::UnitedStates, "-3", 0, -30000, "($3.00)"},
        // Shown from the whole cents, halves to the even cent: no binary fraction decides a digit.
        {QLocale::Portuguese, QLocale::Brazil, "1.0150", 0, 10150, QStringLiteral("R$\u00a01,02")},
        {QLocale::Portuguese, QLocale::Brazil, "1.0250", 0, 10250, QStringLiteral("R$\u00a01,02")},
        {QLocale::English, QLocale::UnitedStates, "-0.0050", 0, -50, "$0.00"},
        {QLocale::English, QLocale::UnitedStates, "-0.0150", 0, -150, "($0.02)"},
        {QLocale::English, QLocale::UnitedStates, "99999999999999.9949", 0, 999999999999999949,
         "$99,999,999,999,999.99"},
        {QLocale::English, QLocale::UnitedStates, "99999999999999.9999", 50, 499999999999999999,
         "$50,000,000,000,000.00"},
        {QLocale::English, QLocale::UnitedStates, "0.0001", 50, 1, "$0.00"},
        {QLocale::English, QLocale::UnitedStates, "0.0005", 50, 3, "$0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sText.toStdString());
        // The locale shapes only the formatted text; the units must come out the same under each.
        QLocale::setDefault(QLocale(c.language, c.territory));
        // The site's country gives the sign on a machine without a locale of its own.
        MyLoginConf.sAgentePais = c.territory == QLocale::Brazil ? QStringLiteral("0055") : QStringLiteral("0001");
        QString sFormatted;
        Currency value;
        ASSERT_TRUE(TUtil::NormalizeCurrencyText(c.sText, c.nPercentage, sFormatted, value));
        EXPECT_EQ(value.nUnits, c.nUnits);
        EXPECT_EQ(sFormatted, c.sFormatted);
    }
}

TEST_F(CurrencyTest, FormatsAndRefusesNonAmounts)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QString sFormatted;
    Currency value;
    ASSERT_TRUE(TUtil::NormalizeCurrencyText("1,234.56", 10, sFormatted, value));
    EXPECT_TRUE(sFormatted.contains("1.111,10")) << sFormatted.toStdString();
    // Repeated mixed separators, stray letters, a symbol alone and a separator alone are refused,
    // whereas the empty text in the table above counts as zero.
    for (const char *sBad : {"abc", "1.2.3,4,5", "12a", "R$", ","})
        EXPECT_FALSE(TUtil::NormalizeCurrencyText(QString::fromLatin1(sBad), 0, sFormatted, value)) << sBad;
}

TEST(Colours, BlendAndContrast)
{
    EXPECT_EQ(TUtil::BlendColor(255, 90, 0.5), 172);   // 172.5 to the even neighbour
    EXPECT_EQ(TUtil::BlendColor(255, 92, 0.5), 174);   // 173.5 likewise
    EXPECT_EQ(TUtil::BlendColor(255, 255, 0.5), 255);
    EXPECT_EQ(TUtil::BlendColor(200, 100, 3.0), 200);  // outside 0..255 gives the target
    EXPECT_EQ(TUtil::BlendColor(10, 0, std::numeric_limits<double>::quiet_NaN()), 10);
    EXPECT_EQ(TUtil::GetContrastTextColor(QColor(255, 255, 255)), QColor(Qt::black));
    EXPECT_EQ(TUtil::GetContrastTextColor(QColor(0, 0, 255)), QColor(Qt::white));
    // The change from white to black text lies between grey 180 and grey 190, well above the
    // middle of the range.
    EXPECT_EQ(TUtil::GetContrastTextColor(QColor(180, 180, 180)), QColor(Qt::white));
    EXPECT_EQ(TUtil::GetContrastTextColor(QColor(190, 190, 190)), QColor(Qt::black));
}

} // namespace
