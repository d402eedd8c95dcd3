// The real program's start-up with the agent caixa on its event loop: it logs
// in, opens the offline-message module, selects a sent message in the Out
// list, goes back to the In list and opens a received message on its
// attachments page, then runs the stock's refresh cycle the way the main
// timer does; once the cycle has read both lists again it replies to the
// message the preview shows, and last goes back to the Out list.
// Each step reached is printed as "STEP <name>", what it saw as "FACT <name>
// <value>"; a message box as "BOX <text>".
// Environment: KYTAGENT_HOME (the program folder), KYT_DRIVER_SCREENSHOT
// (the folder of the pictures), KYT_DRIVER_LANGUAGE (BR, US or ES, in the
// pictures' names), KYT_DRIVER_IN and KYT_DRIVER_OUT (the hist ids of the
// received and the sent message to select).

#include "DriverScript.h"
#include "DriverTools.h"
#include "OfflineDriving.h"

#include "core/records/TimerRecords.h"
#include "login/agentday/IntegrationHooks.h"
#include "core/records/Variables.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/tab/list/MessageEntry.h"
#include "offline_messages/tab/preview/MessagePreviewPanel.h"
#include "offline_messages/tab/compose/MessageViewTab.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "ui/shell/timers/TimerOperations.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

using DriverTools::Child;
using DriverTools::Say;
using DriverTools::ShownWindow;
using OfflineDriving::Env;
using OfflineDriving::Fact;
using OfflineDriving::Info;
using OfflineDriving::ShownEntry;
using OfflineDriving::ShownViewTab;

void Shot(const char *sName)
{
    OfflineDriving::Shot("OfflineRefresh", sName);
}

int RowOf(const QList<QStringList> &vRows, int nTotal, const QString &sHistID)
{
    for (int r = 0; r < nTotal && r < vRows.size(); ++r)
        if (vRows.at(r).value(MessageRow::hist_cod) == sHistID)
            return r;
    return -1;
}

int InRow()
{
    return RowOf(Info().vMessagesListIn, Info().nTotalMessagesListIn, Env("KYT_DRIVER_IN"));
}

int OutRow()
{
    return RowOf(Info().vMessagesListOut, Info().nTotalMessagesListOut, Env("KYT_DRIVER_OUT"));
}

QString Subject()
{
    auto *label = Child<QLabel>("frmPrincipal", "lblOfflineMessageListMessageInfoSubject");
    return label ? label->text() : QString();
}

QString BrowserAddress()
{
    auto *address = Child<QLineEdit>("frmPrincipal", "txtOfflineMessageListCustomerInfoBrowser");
    return address ? address->text() : QString();
}

QString ShownPage()
{
    const OfflineMessageTab *tab = CurrentOfflineMessageTab();
    const MessagePreviewPanel *preview = tab ? tab->ShownPreview() : nullptr;
    return preview ? preview->ShownPage() : QString();
}

// The hist id of the lit entry of a list's group, or empty.
QString LitIn(const char *sGroup, const QList<QStringList> &vRows)
{
    auto *group = Child("frmPrincipal", sGroup);
    if (!group)
        return {};
    for (auto *entry : group->findChildren<MessageEntry *>(QStringLiteral("pnlMessage")))
        if (entry->isVisible() && entry->palette().color(QPalette::Window) != QColor(Qt::white))
            return vRows.value(entry->Row()).value(MessageRow::hist_cod);
    return {};
}

QString ListName(TOfflineMessage_List_OPT tList)
{
    return tList == OFFLINEMESSAGE_LIST_IN ? QStringLiteral("In") : tList == OFFLINEMESSAGE_LIST_OUT ? QStringLiteral("Out")
                                                                                                    : QStringLiteral("other");
}

std::vector<Step> Script()
{
    std::vector<Step> vSteps = {
        {"login-window", [] { return ShownWindow("frmLogin") != nullptr; },
         [] { DriverTools::LogIn("frmLogin", "pnlLogin", QStringLiteral("caixa"), QStringLiteral("Agente1#2026")); }},
    };
    // The refresh cycle serves no agent in a pause: the agent leaves the login pause first.
    for (Step &step : OfflineDriving::LeaveLoginPauseAndOpenTheModule())
        vSteps.push_back(std::move(step));
    const std::vector<Step> vRest = {
        {"lists", [] { return !Info().bUpdatingListIn && !Info().bUpdatingListOut && InRow() >= 0 && OutRow() >= 0; },
         [] {
             OfflineDriving::OpenGroup("In", "Today");
             DriverTools::Click("frmPrincipal", "imgOfflineMessageListOut");
             OfflineDriving::OpenGroup("Out", "Week");
         }},
        {"out-list", [] { return ShownEntry("pnlOfflineMessageListOutListWeek", OutRow()) != nullptr; },
         [] { QTest::mouseClick(ShownEntry("pnlOfflineMessageListOutListWeek", OutRow()), Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"out-selected", [] { return Info().nSelectedMessageOutPos == OutRow(); },
         [] {
             Fact("out-subject", Subject());
             DriverTools::Click("frmPrincipal", "imgOfflineMessageListIn");
         }},
        {"in-list", [] { return ShownEntry("pnlOfflineMessageListInListToday", InRow()) != nullptr; },
         [] {
             // An integration shows its page for the customer of the message before.
             CurrentIntegrationHooks().BrowserNavigate(INTEGRATOR_OFFLINEMESSAGE, QStringLiteral("http://127.0.0.1:9/cliente"), -1);
             Fact("browser-before", BrowserAddress());
             QTest::mouseClick(ShownEntry("pnlOfflineMessageListInListToday", InRow()), Qt::LeftButton, {}, QPoint(5, 5));
         }},
        {"in-selected", [] { return Info().nSelectedMessageInPos == InRow(); },
         [] {
             Fact("browser-after", BrowserAddress());
             DriverTools::Click("frmPrincipal", "imgOfflineMessageListAttachment");
             Fact("before-subject", Subject());
             Fact("before-page", ShownPage());
             Shot("Before");
             // The read's first step writes the count it starts from: a mark that this cycle's read has begun.
             MyAppControl.MyOfflineMessageInfo.nLastReadedCntListOut = -1;
             // What the main timer runs when the module's refresh interval is up.
             Fact("cycle", CurrentTimerOperations().StartOfflineMessageAutoRefresh() ? QStringLiteral("started")
                                                                                     : QStringLiteral("refused"));
         }},
        {"refreshed",
         [] {
             return Info().nLastReadedCntListOut >= 0 && Info().tGettingMoreStep == OFFLINEMESSAGE_GETTINGMORE_NONE &&
                    !Info().bUpdatingListIn && !Info().bUpdatingListOut;
         },
         [] {
             Fact("after-subject", Subject());
             Fact("after-page", ShownPage());
             Fact("after-list", ListName(Info().tSelectedMessageList));
             Fact("lit", LitIn("pnlOfflineMessageListInListToday", Info().vMessagesListIn));
             Fact("selected", Info().vMessagesListIn.value(Info().nSelectedMessageInPos).value(MessageRow::hist_cod));
             // The one-second timer draws the attachment grid's buttons again while it is on show.
             const auto &shown = CurrentTimerOperations().GridShown;
             Fact("grid-redrawn", MyOneSecTimer.MyControlOneSecTimer.bBuildgrdOfflineMessageListAttachment && shown &&
                                          shown(TGridBuild::ViewAttachmentListAtMessageInfo, 0)
                                      ? QStringLiteral("yes")
                                      : QStringLiteral("no"));
             Shot("After");
             DriverTools::Click("frmPrincipal", "imgOfflineMessageListMessageReply");
         }},
        {"replied", [] { return ShownViewTab() != nullptr; },
         [] {
             MessageViewTab *view = ShownViewTab();
             Fact("reply-subject", view->findChild<QLineEdit *>(QStringLiteral("txtOfflineMessageViewSubjectValue"))->text());
             Fact("reply-to", view->findChild<QLineEdit *>(QStringLiteral("txtOfflineMessageViewDest1Value"))->text());
             const TOfflineMessageViewSlot &slot = Info().MyOfflineMessageViewDynamic[static_cast<std::size_t>(view->Slot())];
             Fact("reply-hist", slot.sHistID);
             Fact("reply-list", ListName(slot.tSelectedMessageList));
             Shot("Reply");
             QTest::mouseClick(view->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageViewBackControl")), Qt::LeftButton);
         }},
        {"back", [] { return ShownViewTab() == nullptr; },
         [] { DriverTools::Click("frmPrincipal", "imgOfflineMessageListOut"); }},
        {"out-again", [] { return Info().tSelectedMessageList == OFFLINEMESSAGE_LIST_OUT && !Subject().isEmpty(); },
         [] {
             Fact("out-again-subject", Subject());
             Fact("out-lit", LitIn("pnlOfflineMessageListOutListWeek", Info().vMessagesListOut));
         }},
        {"finished", [] { return true; }, [] {}},
    };
    vSteps.insert(vSteps.end(), vRest.begin(), vRest.end());
    return vSteps;
}

void SayShownWindows()
{
    OfflineDriving::SayShownWindows();
    Say(QStringLiteral("STATE in row %1 (selected %2), out row %3 (selected %4), list %5, step %6, updating %7/%8, "
                       "last out count %9")
            .arg(InRow())
            .arg(Info().nSelectedMessageInPos)
            .arg(OutRow())
            .arg(Info().nSelectedMessageOutPos)
            .arg(Info().tSelectedMessageList)
            .arg(Info().tGettingMoreStep)
            .arg(bool(Info().bUpdatingListIn))
            .arg(bool(Info().bUpdatingListOut))
            .arg(Info().nLastReadedCntListOut));
}

void StartDriving()
{
    RunSteps(Script(), 100, SayShownWindows);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
