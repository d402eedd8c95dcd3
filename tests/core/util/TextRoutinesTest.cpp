/*
 * Checks the small text routines: yes/no words, delimited lists, separators and digits, items
 * between pipes, shortening to a width, route codes and links. Most of the cases are tables of
 * input and expected output that fix the behaviour at the edges, such as empty text, open quotes
 * and missing separators. Failure is reported differently from routine to routine: an empty
 * string, the text unchanged, -1 or an exception.
 */
#include "core/util/Util.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(StrToBoolEx, YesTextsInAnyCaseTrimmed)
{
    for (const char *sYes : {"Y", "yes", "TRUE", "1", "s", "Sim", "  sim  ", "\ttrue\n"})
        EXPECT_TRUE(TUtil::StrToBoolEx(QString::fromLatin1(sYes))) << sYes;
    // The whole trimmed word has to match, so "YES!" and "si" are not yes, and neither is "-1".
    for (const char *sNo : {"N", "NO", "0", "", "  ", "YES!", "si", "verdadeiro", "-1"})
        EXPECT_FALSE(TUtil::StrToBoolEx(QString::fromLatin1(sNo))) << sNo;
}

TEST(SplitDelimited, ItemsQuotesAndBlanks)
{
    struct Case {
        QString sText;
        bool bStrict;
        QStringList vItems;
    };
    // In strict mode only the delimiter separates and blanks are kept; in loose mode blanks
    // separate as well. A doubled quote inside quotes stands for one, an open quote runs to the
    // end, and text after a closing quote starts a new item. Empty text has no items, but "a," has
    // two.
    const Case cases[] = {
        {"a,b,c", true, {"a", "b", "c"}},
        {"10.0.0.5, Main ,R", true, {"10.0.0.5", " Main ", "R"}},
        {"10.0.0.5, Main ,R", false, {"10.0.0.5", "Main", "R"}},
        {"a b,c", false, {"a", "b", "c"}},
        {"a b,c", true, {"a b", "c"}},
        {"a,,b", true, {"a", "", "b"}},
        {"a,", true, {"a", ""}},
        {",a", true, {"", "a"}},
        {"", true, {}},
        {"   ", false, {}},
        {"   ", true, {"   "}},
        {"\"x,y\",z", true, {"x,y", "z"}},
        {"\"say \"\"hi\"\"\",z", true, {"say \"hi\"", "z"}},
        {"\"open,end", true, {"open,end"}},
        {"\"ab\"cd,e", true, {"ab", "cd", "e"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sText.toStdString() + (c.bStrict ? " strict" : " loose"));
        // The old entry shows that the list is replaced, not added to, even when there are no
        // items.
        QStringList vList{"left over"};
        TUtil::SplitDelimited(u',', c.sText, vList, c.bStrict);
        EXPECT_EQ(vList, c.vItems);
    }
}

TEST(TextRoutines, SmallConversions)
{
    // Gives the trimmed part after the separator, or the whole trimmed text when there is none.
    EXPECT_EQ(TUtil::SplitAndTrim(u'-', "  Sales - Team 2  "), "Team 2");
    EXPECT_EQ(TUtil::SplitAndTrim(u'-', "  no separator "), "no separator");
    EXPECT_EQ(TUtil::SplitAndTrim(u'-', "a-"), "");
    // Each run of blanks and tabs becomes one space, also at the end, where it is not removed.
    EXPECT_EQ(TUtil::CollapseSpaces("a\t\tb    c  "), "a b c ");
    EXPECT_EQ(TUtil::CollapseSpaces("\t"), " ");
    EXPECT_EQ(TUtil::ReplaceQuotes("it's \"x\""), "it`s `x`");
    EXPECT_EQ(TUtil::StripSeparators("111.444.777-35_x"), "11144477735x");
    EXPECT_EQ(TUtil::KeepDialChars("+55 (11) 9876-5432 *#x"), "551198765432*#");
    // The length picks the layout, 11 or 14 digits; other lengths come back unchanged.
    EXPECT_EQ(TUtil::FormatDocumentNumber("11144477735"), "111.444.777-35");
    EXPECT_EQ(TUtil::FormatDocumentNumber("11222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(TUtil::FormatDocumentNumber("123"), "123");
}

TEST(GetPipeItem, ItemsOfThePlatformsStringExtraction)
{
    struct Case {
        QString sText;
        int nIndex;
        QString sItem;
    };
    // Indexes start at 0. Quotes protect a pipe but stay in the item, leading blanks are dropped,
    // and a line break separates items just as a pipe does.
    const Case cases[] = {
        {"TEL|x|123", 2, "123"},
        {"  a|  b", 1, "b"},
        {"a||b", 1, "b"},
        {"|a", 0, "a"},
        {"'x|y'|z", 0, "'x|y'"},
        {"\"x|y\"|z", 1, "z"},
        {"a b|c", 0, "a b"},
        {"a\r\nb", 1, "b"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TUtil::GetPipeItem(c.sText, c.nIndex), c.sItem) << c.sText.toStdString();
    EXPECT_THROW(TUtil::GetPipeItem("a|b", 2), std::out_of_range);
    // Empty text holds no items, so even index 0 is out of range.
    EXPECT_THROW(TUtil::GetPipeItem("", 0), std::out_of_range);
    EXPECT_THROW(TUtil::GetPipeItem("a", -1), std::out_of_range);
}

TEST(FitTextToWidth, RoundsHalfToEvenAndShortens)
{
    const QString s30(30, u'x');
    EXPECT_EQ(TUtil::FitTextToWidth(s30, 100), QString(13, u'x') + "...");
    EXPECT_EQ(TUtil::FitTextToWidth(s30, 19), "?");
    // Thirty characters fit in 210 but not in 209, which is 7 for each character.
    EXPECT_EQ(TUtil::FitTextToWidth(s30, 210), s30);
    EXPECT_EQ(TUtil::FitTextToWidth(s30, 209), QString(28, u'x') + "...");
    EXPECT_EQ(TUtil::FitTextToWidth("", 20), "");
}

TEST(GetRouteTypeCode, CodesComparedWithCase)
{
    EXPECT_EQ(TUtil::GetRouteTypeCode("ALTADEMANDA"), "001");
    EXPECT_EQ(TUtil::GetRouteTypeCode("QUEUE"), "004");
    EXPECT_EQ(TUtil::GetRouteTypeCode("URAINT"), "009");
    // Codes are compared with case, and an unknown one gives an empty string.
    EXPECT_EQ(TUtil::GetRouteTypeCode("queue"), "");
    EXPECT_EQ(TUtil::GetRouteTypeCode("RMLVIR"), "");
}

TEST(IsURL, WordsMarkedAsLinks)
{
    QList<QStringList> vTable{{"untouched"}};
    // Without a link the result is -1 and the caller's table keeps its content.
    EXPECT_EQ(TUtil::IsURL("no link here", vTable), -1);
    EXPECT_EQ(TUtil::IsURL("   ", vTable), -1);
    EXPECT_EQ(vTable, (QList<QStringList>{{"untouched"}}));

    // The result is the number of words, not of links. Each word but the last keeps one space
    // after it, so joining the entries gives the trimmed text again.
    EXPECT_EQ(TUtil::IsURL(" see www.x.com or HTTPS:// now ", vTable), 5);
    const QList<QStringList> vExpected{
        {"see ", "False"}, {"www.x.com ", "True"}, {"or ", "False"}, {"HTTPS:// ", "False"}, {"now", "False"}};
    EXPECT_EQ(vTable, vExpected);
    EXPECT_EQ(TUtil::IsURL("http://a", vTable), 1);
    // The five earlier rows are gone: a text with a link replaces the table.
    EXPECT_EQ(vTable, (QList<QStringList>{{"http://a", "True"}}));
}

} // namespace
