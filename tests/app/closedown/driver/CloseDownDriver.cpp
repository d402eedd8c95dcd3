// The real program's start-up with the working-day agent. Once the agent is
// available and the test has made the database hang on new connections (the
// file named by KYT_CLOSEDOWN_GATE appears), the driver starts every kind of
// background job the program has: the call's customer and its histories, the
// chat history, the day's summary, the lead stock and SLA cycles, the SIP-state
// web hook and the queue counters (both at KYT_CLOSEDOWN_WEB, which answers
// slowly); it prints "FACT jobs <count>" and ends itself with a real SIGTERM.
// Steps are printed as "STEP <name>", facts as "FACT <name> <value>".
// Environment: KYTAGENT_HOME, KYT_CLOSEDOWN_GATE, KYT_CLOSEDOWN_WEB.

#include "DriverScript.h"
#include "DriverTools.h"
#include "WorkingAgent.h"

#include "chat/history/ChatCustomerHistoryRead.h"
#include "core/records/ConfigListsIntegrations.h"
#include "core/records/CustomerHistoryRecords.h"
#include "core/records/Variables.h"
#include "core/util/BackgroundThreads.h"
#include "core/validate/Validate.h"
#include "crm/leads/stock/LeadsAutoRefresh.h"
#include "crm/leads/stock/LeadsAutoSLABlock.h"
#include "history/controllers/ValidateHistory.h"

#include <QDate>
#include <QFile>
#include <QUrl>

#include <csignal>

#include <unistd.h>

namespace {

using DriverTools::Say;

void StartEveryJob()
{
    TCustomerHistoryRequest request;
    request.bUsingContactID = true;
    request.sContactID = QStringLiteral("7");
    TValidate::GetTelephonyCustomerInfo(QStringLiteral("7"));
    TValidate::GetTelephonyCustomerHistory(request);
    request.tModule = MODULE_CHAT;
    GetChatCustomerHistory(0, request);
    ValidateHistory->GetSummaryHistory(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    StartLeadsAutoRefresh();
    StartLeadsAutoSLABlock();
    const QUrl web(qEnvironmentVariable("KYT_CLOSEDOWN_WEB"));
    MyLoginConf.bWebhookAct = true;
    MyWebhookConf.vWebhook[2] = web.toString();
    TValidate::WSSendSIPSMInformation(SIP_STATE_ONLINE, QString(), QString(), 0, QString(), QString());
    MyLoginConf.sMasterWebProtocol = web.scheme();
    MyLoginConf.sMasterWebAddr = web.host();
    MyLoginConf.nMasterWebPort = web.port();
    TValidate::StartGetGenericInfoWS();
}

std::vector<Step> Script()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay([] {});
    vSteps.push_back({"jobs", [] { return QFile::exists(qEnvironmentVariable("KYT_CLOSEDOWN_GATE")); },
                      [] {
                          StartEveryJob();
                          Say(QStringLiteral("FACT jobs %1").arg(BackgroundThreads::Running()));
                          ::kill(::getpid(), SIGTERM);
                      }});
    return vSteps;
}

void StartDriving()
{
    RunSteps(Script(), 50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
