// The real program's start-up with the agent caixa on the demo platform as it
// ships. First login (KYT_DRIVER_PHASE "first"): the agent leaves the login
// pause, opens the module, selects a message, opens a reply to it and cancels
// it, then one refresh cycle of the stock runs the way the main timer starts
// it. Next login ("again"): the agent opens the module and looks at the
// message read before.
// Each step reached is printed as "STEP <name>", what it saw as "FACT <name>
// <value>"; a message box as "BOX <text>".
// Environment: KYTAGENT_HOME (the program folder), KYT_DRIVER_SCREENSHOT
// (the folder of the pictures), KYT_DRIVER_LANGUAGE (BR, US or ES, in the
// pictures' names), KYT_DRIVER_PHASE, KYT_DRIVER_READ (the hist id of the
// message to read) and KYT_DRIVER_POOLED (the hist id of the message waiting
// in the pool).

#include "DriverScript.h"
#include "DriverTools.h"
#include "OfflineDriving.h"

#include "core/records/Variables.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/tab/list/MessageEntry.h"
#include "offline_messages/tab/compose/MessageViewTab.h"
#include "ui/shell/timers/TimerOperations.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

using DriverTools::ShownWindow;
using OfflineDriving::Env;
using OfflineDriving::Fact;
using OfflineDriving::InRowOf;
using OfflineDriving::Info;
using OfflineDriving::ShownEntry;
using OfflineDriving::ShownViewTab;

MessageEntry *EntryOf(const QString &sHistID)
{
    return ShownEntry("pnlOfflineMessageListInListToday", InRowOf(sHistID));
}

bool ListsRead()
{
    return !Info().bUpdatingListIn && !Info().bUpdatingListOut && Info().nTotalMessagesListIn > 0;
}

std::vector<Step> FirstLogin()
{
    std::vector<Step> vSteps = {
        {"login-window", [] { return ShownWindow("frmLogin") != nullptr; },
         [] { DriverTools::LogIn("frmLogin", "pnlLogin", QStringLiteral("caixa"), QStringLiteral("Agente1#2026")); }},
    };
    for (Step &step : OfflineDriving::LeaveLoginPauseAndOpenTheModule())
        vSteps.push_back(std::move(step));
    const std::vector<Step> vRest = {
        {"lists", ListsRead,
         [] {
             OfflineDriving::OpenGroup("In", "Today");
             QTest::mouseClick(EntryOf(Env("KYT_DRIVER_READ")), Qt::LeftButton, {}, QPoint(5, 5));
         }},
        {"selected", [] { return Info().nSelectedMessageInPos >= 0 && Info().nSelectedMessageInPos == InRowOf(Env("KYT_DRIVER_READ")); },
         [] { DriverTools::Click("frmPrincipal", "imgOfflineMessageListMessageReply"); }},
        {"replying", [] { return ShownViewTab() != nullptr; },
         [] {
             auto *groups = ShownViewTab()->findChild<QComboBox *>(QStringLiteral("cboOfflineMessageViewGroupResponseValue"));
             QStringList vGroups;
             for (int i = 0; groups && i < groups->count(); ++i)
                 vGroups.append(groups->itemText(i));
             Fact("answer-groups", vGroups.join(u','));
             QTest::mouseClick(ShownViewTab()->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageViewCancel")),
                               Qt::LeftButton);
         }},
        {"cancelled", [] { return ShownViewTab() == nullptr; },
         [] {
             // What the main timer runs when the module's refresh interval is up.
             Fact("cycle", CurrentTimerOperations().StartOfflineMessageAutoRefresh() ? QStringLiteral("started")
                                                                                     : QStringLiteral("refused"));
         }},
        // The cycle ends without a request when the stock is complete, else with the lists read again.
        {"cycled",
         [] {
             return Info().tGettingMoreStep == OFFLINEMESSAGE_GETTINGMORE_NONE && !Info().bUpdatingListIn &&
                    (Info().nLastCountRequest < 0 || InRowOf(Env("KYT_DRIVER_POOLED")) >= 0);
         },
         [] {
             Fact("requested", QString::number(Info().nLastCountRequest));
             Fact("pulled", InRowOf(Env("KYT_DRIVER_POOLED")) >= 0 ? QStringLiteral("yes") : QStringLiteral("no"));
         }},
        {"finished", [] { return true; }, [] {}},
    };
    vSteps.insert(vSteps.end(), vRest.begin(), vRest.end());
    return vSteps;
}

std::vector<Step> NextLogin()
{
    return {
        {"login-window", [] { return ShownWindow("frmLogin") != nullptr; },
         [] { DriverTools::LogIn("frmLogin", "pnlLogin", QStringLiteral("caixa"), QStringLiteral("Agente1#2026")); }},
        {"main-window", [] { return ShownWindow("frmPrincipal") && !ShownWindow("frmLogin"); },
         [] {
             ShownWindow("frmPrincipal")->resize(1024, 708);
             DriverTools::Click("frmPrincipal", "pnlCmdOfflineMessage");
         }},
        {"lists", ListsRead, [] { OfflineDriving::OpenGroup("In", "Today"); }},
        {"shown", [] { return EntryOf(Env("KYT_DRIVER_READ")) != nullptr; },
         [] {
             auto *subject = EntryOf(Env("KYT_DRIVER_READ"))->findChild<QLabel *>(QStringLiteral("lblSubject"));
             Fact("read-bold", subject && subject->font().bold() ? QStringLiteral("yes") : QStringLiteral("no"));
         }},
        {"finished", [] { return true; }, [] {}},
    };
}

void StartDriving()
{
    RunSteps(Env("KYT_DRIVER_PHASE") == QLatin1String("again") ? NextLogin() : FirstLogin(), 100,
             OfflineDriving::SayShownWindows);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
