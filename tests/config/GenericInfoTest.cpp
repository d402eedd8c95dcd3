/*
 * Checks the one lookup that answers a text from the in-memory record tables, given a kind, a
 * selector, a key and an extra text. The fixture fills the tables by hand, so the expected answers
 * depend on these few rows alone. A parameterised test compares both results of a lookup, the
 * found flag and the text. The tests after it cover what is logged when the extra is not a number,
 * and a row count larger than its table.
 */
#include "ConfigFixture.h"

#include "core/util/Util.h"
#include "core/records/Variables.h"

namespace {

// A [column, row] table of nColumns columns with the given cells set.
TBidimensionalStringArray Table(int nColumns, int nRows, const QList<std::tuple<int, int, QString>> &vCells)
{
    // The outer index is the column, so Table(4, 2, ...) makes four lists of two empty strings,
    // and a cell that is not given stays empty.
    TBidimensionalStringArray vTable(nColumns, QStringList(nRows));
    for (const auto &[nColumn, nRow, sValue] : vCells)
        vTable[nColumn][nRow] = sValue;
    return vTable;
}

class GenericInfoTest : public ConfigFixture
{
protected:
    void SetUp() override
    {
        ConfigFixture::SetUp();
        // The leading number is the row count, held apart from the table, and the two must agree.
        // The padding and the entity in the first name are deliberate: the lookup has to answer
        // "Ana & Cia".
        MyUsersConf = {2, Table(4, 2, {{1, 0, QStringLiteral("5")}, {2, 0, QStringLiteral(" Ana &#38; Cia ")},
                                       {3, 0, QStringLiteral("Ana")}, {1, 1, QStringLiteral("6")},
                                       {2, 1, QStringLiteral("Bruno")}})};
        MyTeamsConf = {1, Table(5, 1, {{1, 0, QStringLiteral("1")}, {2, 0, QStringLiteral("Vendas &#38; Pós")},
                                       {4, 0, QStringLiteral("Supervisora")}}),
                       QString()};
        // Column 13 is the cell that extra "3" must reach through selector 22, as column 12 of the
        // mailing is for extra "2".
        MyCampaignsConf = {2, Table(111, 2, {{1, 0, QStringLiteral("10")}, {2, 0, QStringLiteral("Natal")},
                                             {1, 1, QStringLiteral("11")}, {2, 1, QStringLiteral("Black Friday 2021")},
                                             {13, 1, QStringLiteral("Campo 3")}})};
        MyMailingsConf = {1, Table(22, 1, {{1, 0, QStringLiteral("20")}, {2, 0, QStringLiteral("Base Sul")},
                                           {12, 0, QStringLiteral("Status 2")}, {16, 0, QStringLiteral("Y")}})};
        // Chats and queues hold their key in column 0, the four tables above in column 1.
        MyChatsConf = {1, Table(103, 1, {{0, 0, QStringLiteral("7")}, {2, 0, QStringLiteral("Motor")},
                                         {33, 0, QStringLiteral("Y")}, {34, 0, QStringLiteral("CPF")},
                                         {98, 0, QStringLiteral("1000")}, {101, 0, QStringLiteral("16")},
                                         {102, 0, QStringLiteral("pdf;png")}})};
        MyFilaConf = {1, Table(30, 1, {{0, 0, QStringLiteral("3")}, {1, 0, QStringLiteral("Fila &#40;A&#41;")},
                                       {18, 0, QStringLiteral("Y")}})};
    }
    void TearDown() override
    {
        MyCampaignsConf = {};
        MyMailingsConf = {};
        MyChatsConf = {};
        MyFilaConf = {};
        ConfigFixture::TearDown();
    }
};

struct LookUpCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char *sName;
    quint8 nKind;
    quint8 nSelector;
    const char *sKey;
    const char *sExtra;
    bool bFound;
    // Expected even when bFound is false, since a failed lookup writes " - ".
    const char *sValue;
};

class GenericInfoLookUpTest : public GenericInfoTest, public ::testing::WithParamInterface<LookUpCase>
{};

TEST_P(GenericInfoLookUpTest, AnswersTheValueOfTheSelectorForTheKey)
{
    const LookUpCase &c = GetParam();
    // A start value that no case expects, so a lookup that leaves its output alone fails.
    QString sValue = QStringLiteral("untouched");
    EXPECT_EQ(TUtil::GetGenericInfoAboutAContainer(c.nKind, c.nSelector, QString::fromUtf8(c.sKey),
                                                   QString::fromUtf8(c.sExtra), sValue),
              c.bFound);
    EXPECT_EQ(sValue, QString::fromUtf8(c.sValue));
}

// Keys are trimmed but compared as text: " 5 " finds user 5 and "05" does not. A campaign name
// matches by part and in either case, so "black" finds "Black Friday 2021" and answers its id, 11.
// For selector 20 the extra is a channel: "3" reads column 101 and "101" reads column 98, while
// "7" counts as found although the text is " - ".
INSTANTIATE_TEST_SUITE_P(
    Cases, GenericInfoLookUpTest,
    ::testing::Values(LookUpCase{"UserName", 0, 0, " 5 ", "", true, "Ana & Cia"},
                      LookUpCase{"UserNickname", 0, 16, "5", "", true, "Ana"},
                      LookUpCase{"UnknownUser", 0, 0, "9", "", false, " - "},
                      LookUpCase{"KeyComparedExactly", 0, 0, "05", "", false, " - "},
                      LookUpCase{"TeamName", 1, 0, "1", "", true, "Vendas & Pós"},
                      LookUpCase{"TeamResponsible", 1, 3, "1", "", true, "Supervisora"},
                      LookUpCase{"QueueName", 4, 0, "3", "", true, "Fila (A)"},
                      LookUpCase{"QueueChatSwitch", 4, 4, "3", "", true, "Y"},
                      LookUpCase{"CampaignByName", 5, 1, "black", "", true, "11"},
                      LookUpCase{"CampaignField", 5, 22, "11", "3", true, "Campo 3"},
                      LookUpCase{"CampaignFieldBadExtra", 5, 22, "11", "x", false, " - "},
                      LookUpCase{"MailingStatus", 6, 24, "20", "2", true, "Status 2"},
                      LookUpCase{"MailingStatusBadExtra", 6, 24, "20", "x", false, " - "},
                      LookUpCase{"MailingSLA", 6, 25, "20", "", true, "Y"},
                      LookUpCase{"ChatFieldShown", 7, 18, "7", "1", true, "Y"},
                      LookUpCase{"ChatFieldCaption", 7, 19, "7", "1", true, "CPF"},
                      LookUpCase{"ChatLimitWhatsApp", 7, 20, "7", "3", true, "16"},
                      LookUpCase{"ChatLimitWebchat", 7, 20, "7", "101", true, "1000"},
                      LookUpCase{"ChatLimitNone", 7, 20, "7", "0", true, "0"},
                      LookUpCase{"ChatLimitUnknownChannel", 7, 20, "7", "7", true, " - "},
                      LookUpCase{"ChatExtensions", 7, 21, "7", "", true, "pdf;png"},
                      LookUpCase{"UnknownSelector", 0, 42, "5", "", false, " - "},
                      LookUpCase{"UnknownKind", 9, 0, "5", "", false, " - "}),
    [](const auto &param) { return std::string(param.param.sName); });

TEST_F(GenericInfoTest, ConversionErrorIsLoggedOnlyWhereTheExtraMustBeANumber)
{
    QString sValue;
    TUtil::GetGenericInfoAboutAContainer(5, 22, QStringLiteral("11"), QStringLiteral("x"), sValue);
    // Has to come before the second call, because log lines add up within the test.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("TUtil.GetGenericInfoAboutAContainer")).isEmpty());
    TUtil::GetGenericInfoAboutAContainer(6, 24, QStringLiteral("20"), QStringLiteral("x"), sValue);
    EXPECT_EQ(LogLinesWith(QStringLiteral("ERROR[000] TUtil.GetGenericInfoAboutAContainer: Error: 'x' is not a valid "
                                          "integer value during GetGenericInfoAboutAContainer Process."))
                  .size(),
              1);
}

TEST_F(GenericInfoTest, MailingStatusWithABadExtraLogsNothingWhenNoRowMatches)
{
    QString sValue;
    // The same bad extra as above, but key 404 matches no row, so the conversion is not reached
    // and nothing is logged.
    EXPECT_FALSE(TUtil::GetGenericInfoAboutAContainer(6, 24, QStringLiteral("404"), QStringLiteral("x"), sValue));
    EXPECT_EQ(sValue, QStringLiteral(" - "));
    EXPECT_TRUE(LogLinesWith(QStringLiteral("TUtil.GetGenericInfoAboutAContainer")).isEmpty());
}

TEST_F(GenericInfoTest, RowCountPastTheTableIsAnErrorNotACrash)
{
    // Claims five rows where the table has two. Key 404 matches neither row, which drives the scan
    // on to row 2.
    MyUsersConf.nTotalUsers = 5;
    QString sValue;
    EXPECT_FALSE(TUtil::GetGenericInfoAboutAContainer(0, 0, QStringLiteral("404"), QString(), sValue));
    EXPECT_EQ(sValue, QStringLiteral(" - "));
    // One line rather than three: the scan ends at the first missing row and does not go on to
    // rows 3 and 4.
    EXPECT_EQ(LogLinesWith(QStringLiteral("out of range")).size(), 1);
}

} // namespace
