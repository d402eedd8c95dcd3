/*
 * Reads the team, extension, profile, campaign, mailing, chat, messaging and general response
 * lists, one after another through RunRead, and reports progress before each of three groups. The
 * team read comes first because the codes joined from its rows feed a later extension read. Most
 * results are ignored here, so one failed read does not keep the next from running.
 */
#include "config/sales/HelperSQLCampaigns.h"
#include "config/lists/HelperSQLChatEngines.h"
#include "config/lists/HelperSQLExtensions.h"
#include "config/lists/HelperSQLUsers.h"
#include "core/records/Variables.h"
#include "core/util/ListCell.h"
#include "login/loading/LoadingStages.h"
#include "login/loading/LoadingTexts.h"
#include "login/login/LoginFlow.h"

namespace {

using namespace untTranslateLoading;
using namespace Loading;

constexpr int nTeamCodeColumn = 1;
// Sender columns of a messaging account row.
constexpr int vSenderColumns[]{3, 4, 5};

// Offline messages are sent through the team's accounts: each needs all its sender values.
void CheckMessagingAccounts()
{
    // With no rows nothing is collected. The first gap ends the check, so the message is collected
    // at most once: if row 0 lacks column 4, row 1 is not looked at.
    for (int nRow = 0; nRow < MyMensageriaConf.nTotalMensageria; ++nRow) {
        for (const int nColumn : vSenderColumns) {
            // Trimmed first, so a value of blanks counts as missing.
            if (ListCell(MyMensageriaConf.vMensageria, nRow, nColumn).trimmed().isEmpty()) {
                LoginFlow::Collect(Tr(MSG_2068));
                return;
            }
        }
    }
}

// One active channel of the four is enough.
bool MessagingOn()
{
    return MyLoginConf.bMensageriaMailAct || MyLoginConf.bMensageriaFormAct || MyLoginConf.bMensageriaWSAct ||
        MyLoginConf.bMensageriaPBXAct;
}

} // namespace

namespace Loading {

void LoadUsersAndChannels()
{
    const int nEquipe = MyLoginConf.nEquipeCod;
    const int nEmpresa = MyLoginConf.nEmpresaCod;
    LoginFlow::Progress(PROGRESS_TEAMS);
    // The codes are joined only on result 0; otherwise this function leaves sInTeamsID as it was.
    if (RunRead({QStringLiteral("GetTeamsConf"), &MSG_2155}, [] { return THelperSQL::GetTeamsConf(); }) == 0)
        MyTeamsConf.sInTeamsID = JoinColumn(MyTeamsConf.vTeams, nTeamCodeColumn, MyTeamsConf.nTotalTeams);

    RunRead({QStringLiteral("GetUserExtensionsListByTeam"), &MSG_2116},
            [=] { return THelperSQL::GetUserExtensionsListByTeam(nEquipe, nEmpresa); });
    // Has to stay after the team read, which fills the sInTeamsID passed here.
    RunRead({QStringLiteral("GetUserExtensionsListByTeamWithHas"), &MSG_2138},
            [=] { return THelperSQL::GetUserExtensionsListByTeamWithHas(nEquipe, nEmpresa, MyTeamsConf.sInTeamsID); });
    RunRead({QStringLiteral("GetProfilesConf"), &MSG_2151, &MSG_2152, NoRows::Collect},
            [=] { return THelperSQL::GetProfilesConf(nEmpresa); });
    RunRead({QStringLiteral("GetCampaignsConf"), &MSG_2143}, [=] { return THelperSQL::GetCampaignsConf(nEmpresa); });
    RunRead({QStringLiteral("GetMailingsConf"), &MSG_2144}, [=] { return THelperSQL::GetMailingsConf(nEmpresa); });
    RunRead({QStringLiteral("GetChatsConf"), &MSG_2149}, [=] { return THelperSQL::GetChatsConf(nEmpresa); });
    RunRead({QStringLiteral("GetChatMotorSaidaConf"), &MSG_2156},
            [=] { return THelperSQL::GetChatMotorSaidaConf(nEquipe, nEmpresa); });

    LoginFlow::Progress(PROGRESS_MESSAGING);
    // The order of the conditions matters: with every channel off the read is skipped, and
    // accounts are checked only after a read that returned 0.
    if (MessagingOn() &&
        RunRead({QStringLiteral("GetMensageriaConf"), &MSG_2066, &MSG_2067, NoRows::CollectWithCode},
                [=] { return THelperSQL::GetMensageriaConf(nEquipe); }) == 0)
        CheckMessagingAccounts();

    LoginFlow::Progress(PROGRESS_RESPONSES);
    RunRead({QStringLiteral("GetGeneralResponseConf"), &MSG_2069}, [] { return THelperSQL::GetGeneralResponseConf(); });
}

} // namespace Loading
