/*
 * Loads the integration groups and the web hook that the agent's configuration enables, and
 * supplies the SQL selects for the same set. One table of moments drives both, and the active
 * flags in MyLoginConf decide which entries take part. Loading clears the flag of an entry without
 * rows, so selects requested afterwards no longer contain it.
 */
#include "config/lists/HelperSQLIntegrations.h"
#include "core/log/Logger.h"
#include "core/records/ConfigListsIntegrations.h"
#include "core/records/Variables.h"
#include "login/loading/LoadingStages.h"
#include "login/loading/LoadingTexts.h"
#include "login/login/LoginFlow.h"

namespace {

using namespace untTranslateLoading;
using namespace Loading;

// The flag and the group are pointers to members, so the table holds no values: each use reads the
// current MyLoginConf, and a flag can be cleared through its row.
struct Moment {
    TIntegratorWhen_OPT tWhen;
    bool TLoginConf::*pbActive;
    int TLoginConf::*pnGroup;
    const TTextTriple *pError;
    const TTextTriple *pNoRows;
};

// Row order sets the order of loading and of the selects. A new moment needs its flag, group and
// both messages here, and then takes part in both.
const Moment vMoments[]{
    {INTEGRATOR_PHONE_START, &TLoginConf::bIntegradorStartPhoneAct, &TLoginConf::nIntegradorStartPhoneCod,
     &MSG_2027_PHONE_START, &MSG_2028_PHONE_START},
    {INTEGRATOR_PHONE_END, &TLoginConf::bIntegradorEndPhoneAct, &TLoginConf::nIntegradorEndPhoneCod,
     &MSG_2132_PHONE_END, &MSG_2133_PHONE_END},
    {INTEGRATOR_PHONE_MANUAL, &TLoginConf::bIntegradorManualPhoneAct, &TLoginConf::nIntegradorManualPhoneCod,
     &MSG_2134_PHONE_MANUAL, &MSG_2135_PHONE_MANUAL},
    {INTEGRATOR_CHAT_START, &TLoginConf::bIntegradorStartChatAct, &TLoginConf::nIntegradorStartChatCod,
     &MSG_2145_CHAT_START, &MSG_2146_CHAT_START},
    {INTEGRATOR_CHAT_END, &TLoginConf::bIntegradorEndChatAct, &TLoginConf::nIntegradorEndChatCod, &MSG_2147_CHAT_END,
     &MSG_2148_CHAT_END},
    {INTEGRATOR_CHAT_MANUAL, &TLoginConf::bIntegradorManualChatAct, &TLoginConf::nIntegradorManualChatCod,
     &MSG_2134_CHAT_MANUAL, &MSG_2135_CHAT_MANUAL},
    {INTEGRATOR_OFFLINEMESSAGE_MANUAL, &TLoginConf::bIntegradorMensageriaAct, &TLoginConf::nIntegradorMensageriaCod,
     &MSG_2136_OFFLINEMESSAGE_MANUAL, &MSG_2137_OFFLINEMESSAGE_MANUAL},
};

// A moment without an integration group is switched off, so nothing tries to
// run an empty group, and its message is collected: the login ends with it.
void LoadMoment(const Moment &moment)
{
    if (!(MyLoginConf.*moment.pbActive))
        return;
    LoginFlow::Progress(PROGRESS_INTEGRATIONS);
    const int nGroup = MyLoginConf.*moment.pnGroup;
    // With NoRows::Collect the message for an empty group is gathered along with those of the
    // other moments, which are still read.
    const int nCode = RunRead({QStringLiteral("GetIntegradorConf"), moment.pError, moment.pNoRows, NoRows::Collect},
                              [&] { return THelperSQL::GetIntegradorConf(moment.tWhen, nGroup); });
    // Only -3, the result for no rows, clears the flag; after other codes it stays set.
    if (nCode == -3)
        MyLoginConf.*moment.pbActive = false;
}

// Without a web hook row the web hook is switched off and its message collected;
// without its address, state changes are simply not reported.
void LoadWebhook()
{
    if (!MyLoginConf.bWebhookAct)
        return;
    LoginFlow::Progress(PROGRESS_WEBHOOK);
    const int nCode = RunRead({QStringLiteral("GetWebhookConf"), &MSG_2079, &MSG_2080, NoRows::Collect},
                              [] { return THelperSQL::GetWebhookConf(MyLoginConf.nWebhookCod); });
    // The address is checked only after a successful read, since otherwise entry 2 was not filled
    // by it. Blanks alone count as no address; that case is logged as a warning and not collected.
    if (nCode == -3) {
        MyLoginConf.bWebhookAct = false;
    } else if (nCode == 0 && MyWebhookConf.vWebhook[2].trimmed().isEmpty()) {
        MyLoginConf.bWebhookAct = false;
        LoginFlow::Log(LOG_LEVEL_WARNING, Tr(MSG_2062));
    }
}

} // namespace

namespace Loading {

// Returns one select for each active moment, in table order, then the web hook's. Two moments that
// share a group each add theirs, and with everything off the list is empty.
QStringList IntegrationSelects()
{
    QStringList vSelects;
    for (const Moment &moment : vMoments)
        if (MyLoginConf.*moment.pbActive)
            vSelects << THelperSQL::SetSQLIntegradorConf(MyLoginConf.*moment.pnGroup);
    if (MyLoginConf.bWebhookAct)
        vSelects << THelperSQL::SetSQLWebhookConf(MyLoginConf.nWebhookCod);
    return vSelects;
}

// The moments are independent: one switched off for lack of rows does not keep the next, or the
// web hook, from being loaded.
void LoadIntegrationsAndWebhook()
{
    for (const Moment &moment : vMoments)
        LoadMoment(moment);
    LoadWebhook();
}

} // namespace Loading
