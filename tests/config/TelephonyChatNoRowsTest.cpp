/*
 * Runs the same two checks over many list readers: a read that finds no rows, and a read that
 * cannot reach the database. Each case ties a reader to the global count and table it fills. The
 * tests first put stale values there, then read, and judge the return code together with what
 * became of those values.
 */
#include "TelephonyChatListsFixture.h"

#include "config/sales/HelperSQLCampaigns.h"
#include "config/lists/HelperSQLChatEngines.h"
#include "config/lists/HelperSQLExtensions.h"
#include "config/lists/HelperSQLTransfers.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"

#include <functional>

namespace {

// A list read for a team or company that has nothing, and the shape it must be left in.
struct NoRowCase {
    const char *sName;
    // Readers that need more than the id are wrapped in lambdas that fix the other arguments, so
    // that every case is called alike.
    std::function<int(int nUnknown)> read;
    // This and the table pointer aim into the global lists, since a reader returns only a status
    // code and leaves its result there.
    int *pnCount;
    TBidimensionalStringArray *pvTable;
    qsizetype nColumnsLeft; // [column, row] lists keep their columns; [row, column] lists keep nothing
};

class TelephonyChatNoRowsTest : public TelephonyChatListsFixture, public ::testing::WithParamInterface<NoRowCase>
{};

TEST_P(TelephonyChatNoRowsTest, ReadWithoutRowsGivesMinusThreeAndTheListsEmptyShape)
{
    const NoRowCase &c = GetParam();
    *c.pnCount = 7;
    *c.pvTable = {{QStringLiteral("stale")}};
    // No row is inserted for Id(0), so the read succeeds but finds nothing; that is -3, as against
    // -2 for a failed connection.
    EXPECT_EQ(c.read(Id(0)), -3);
    EXPECT_EQ(*c.pnCount, 0);
    // Built from a number, the table has that many empty inner lists: 2 gives two empty columns, 0
    // gives a table with nothing in it.
    EXPECT_EQ(*c.pvTable, TBidimensionalStringArray(c.nColumnsLeft));
    EXPECT_FALSE(LogLinesWith(QStringLiteral("Error, Zero Fields Found.")).isEmpty());
}

// Failures leave the list as it was.
TEST_P(TelephonyChatNoRowsTest, ReadWithoutADatabaseGivesMinusTwoAndLeavesTheList)
{
    const NoRowCase &c = GetParam();
    // Must come before the read, which takes the port from this global when it connects.
    MyConfigInfo.nDatabasePort = ClosedPort();
    *c.pnCount = 7;
    *c.pvTable = {{QStringLiteral("stale")}};
    EXPECT_EQ(c.read(1), -2);
    // A reader that cleared its list before connecting would leave 0 here instead of the 7 set
    // above.
    EXPECT_EQ(*c.pnCount, 7);
    EXPECT_EQ(*c.pvTable, TBidimensionalStringArray{{QStringLiteral("stale")}});
}

// The count and table of a case must belong to the list its reader fills, or the checks look at
// values the read never touches. The case name becomes the end of the test's name, so it has to be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Lists, TelephonyChatNoRowsTest,
    ::testing::Values(
        NoRowCase{"Ivr", THelperSQL::GetXferUraConf, &MyXferChamadasUraConf.nTotalXfer, &MyXferChamadasUraConf.vXfer, 2},
        NoRowCase{"Survey", THelperSQL::GetXferPesquisaPosAtendimentoConf, &MyXferChamadasPPAConf.nTotalXfer,
                  &MyXferChamadasPPAConf.vXfer, 2},
        NoRowCase{"VirtualExtension", THelperSQL::GetXferVirtualExtenConf, &MyXferChamadasVirtualExtenConf.nTotalXfer,
                  &MyXferChamadasVirtualExtenConf.vXfer, 3},
        NoRowCase{"Consultation", THelperSQL::GetXferConsultationConf, &MyXferChamadasConsultationConf.nTotalXfer,
                  &MyXferChamadasConsultationConf.vXfer, 3},
        NoRowCase{"Agents", [](int n) { return THelperSQL::GetXferExtenConf(n, QStringLiteral("2001")); },
                  &MyXferGenericExtenConf.nTotalXfer, &MyXferGenericExtenConf.vXfer, 10},
        NoRowCase{"ConferenceRooms", THelperSQL::GetConferenciaConf, &MyConferenciaConf.nTotalConferencia,
                  &MyConferenciaConf.vConferencia, 0},
        NoRowCase{"Stores", THelperSQL::GetLojaConf, &MyLojaConf.nTotalLoja, &MyLojaConf.vLoja, 2},
        NoRowCase{"TeamExtensions", [](int n) { return THelperSQL::GetUserExtensionsListByTeam(n, 1); },
                  &MyUserExtensionsListByTeam.nTotalUsers, &MyUserExtensionsListByTeam.vUsers, 0},
        NoRowCase{"ReachableExtensions",
                  [](int n) { return THelperSQL::GetUserExtensionsListByTeamWithHas(n, 1, QStringLiteral("1,310")); },
                  &MyUserExtensionsListByTeamWithHas.nTotalUsers, &MyUserExtensionsListByTeamWithHas.vUsers, 0},
        NoRowCase{"Profiles", THelperSQL::GetProfilesConf, &MyProfilesConf.nTotalProfiles, &MyProfilesConf.vProfiles, 4},
        NoRowCase{"Campaigns", THelperSQL::GetCampaignsConf, &MyCampaignsConf.nTotalCampaigns,
                  &MyCampaignsConf.vCampaigns, 111},
        NoRowCase{"Mailings", THelperSQL::GetMailingsConf, &MyMailingsConf.nTotalMailings, &MyMailingsConf.vMailings,
                  22},
        NoRowCase{"ChatEngines", THelperSQL::GetChatsConf, &MyChatsConf.nTotalChats, &MyChatsConf.vChats, 103},
        NoRowCase{"OutgoingChatEngines", [](int n) { return THelperSQL::GetChatMotorSaidaConf(n, 1); },
                  &MyChatMotorSaidaConf.nTotalMotores, &MyChatMotorSaidaConf.vMotores, 5}),
    [](const auto &param) { return std::string(param.param.sName); });

} // namespace
