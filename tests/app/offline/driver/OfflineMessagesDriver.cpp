// The real program's start-up with the agent caixa on its event loop: it
// logs in, opens the offline-message module, waits for the In list, selects
// the newest message, steps down with the keyboard, searches a subject, and
// opens a reply to the newest message and cancels it, answering the question.
// Each step reached is printed as "STEP <name>", what it saw as "FACT <name>
// <value>"; a message box as "BOX <text>".
// Environment: KYTAGENT_HOME (the program folder), KYT_DRIVER_SCREENSHOT
// (the folder of the pictures), KYT_DRIVER_LANGUAGE (BR, US or ES, in the
// pictures' names), KYT_DRIVER_SEARCH (the subject text to search).

#include "DriverScript.h"
#include "DriverTools.h"
#include "OfflineDriving.h"

#include "core/records/Variables.h"
#include "offline_messages/tab/compose/MessageViewTab.h"
#include "platform/ui/look/IndexedImage.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

using DriverTools::Child;
using DriverTools::Say;
using DriverTools::ShownWindow;
using OfflineDriving::Fact;
using OfflineDriving::Info;
using OfflineDriving::ShownViewTab;

void Shot(const char *sName)
{
    OfflineDriving::Shot("OfflineMessages", sName);
}

QString Text(const char *sName)
{
    auto *label = Child<QLabel>("frmPrincipal", sName);
    return label ? label->text() : QString();
}

QList<QWidget *> TodayEntries()
{
    auto *today = Child("frmPrincipal", "pnlOfflineMessageListInListToday");
    return today ? today->findChildren<QWidget *>(QStringLiteral("pnlMessage"), Qt::FindDirectChildrenOnly)
                 : QList<QWidget *>{};
}

int HeldInRows()
{
    int nHeld = 0;
    for (const TOfflineMessageGenericDBInfo &flags : Info().MyOfflineMessageInDBInfo)
        nHeld += flags.bUsedByOpenedTab ? 1 : 0;
    return nHeld;
}

QString SelectedHistID()
{
    const int nRow = Info().nSelectedMessageInPos;
    return nRow >= 0 && nRow < Info().vMessagesListIn.size() ? Info().vMessagesListIn.at(nRow).value(1) : QString();
}

std::vector<Step> Script()
{
    return {
        {"login-window", [] { return ShownWindow("frmLogin") != nullptr; },
         [] {
             DriverTools::LogIn("frmLogin", "pnlLogin", QStringLiteral("caixa"), QStringLiteral("Agente1#2026"));
         }},
        {"main-window", [] { return ShownWindow("frmPrincipal") && !ShownWindow("frmLogin"); },
         [] {
             ShownWindow("frmPrincipal")->resize(1024, 708);
             DriverTools::Click("frmPrincipal", "pnlCmdOfflineMessage");
         }},
        {"lists",
         [] {
             return !Info().bUpdatingListIn && !Info().bUpdatingListOut && TodayEntries().size() == 25;
         },
         [] {
             // The read opened the group of the newest message by its id; the agent opens today's.
             OfflineDriving::OpenGroup("In", "Today");
             Fact("today", Text("lblOfflineMessageListInToday"));
             Fact("entries", QString::number(TodayEntries().size()));
             auto *next = Child<QToolButton>("frmPrincipal", "imgOfflineMessageListInTodayPageNext");
             Fact("next", next && next->isVisible() && next->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
             auto *sign = Child<IndexedImage>("frmPrincipal", "imgCmdOfflineMessage");
             Fact("sign", sign ? QString::number(sign->ImageIndex()) : QString());
             Shot("List");
             QTest::mouseClick(TodayEntries().first(), Qt::LeftButton, {}, QPoint(5, 5));
         }},
        {"selected", [] { return !Text("lblOfflineMessageListMessageInfoSubject").isEmpty(); },
         [] {
             Fact("subject", Text("lblOfflineMessageListMessageInfoSubject"));
             Fact("from", Text("lblOfflineMessageListMessageInfoFrom"));
             auto *body = Child<QPlainTextEdit>("frmPrincipal", "memOfflineMessageListMessage");
             Fact("body", body ? body->toPlainText().replace(QLatin1Char('\n'), QLatin1Char('|')) : QString());
             auto *files = Child<QTableWidget>("frmPrincipal", "grdOfflineMessageListMessageInfoAttachment");
             Fact("attachments", files ? QString::number(files->rowCount()) : QString());
             Fact("selected", SelectedHistID());
             Shot("Preview");
             QTest::keyClick(Child("frmPrincipal", "tabOfflineMessageListIn"), Qt::Key_Down);
         }},
        {"stepped", [] { return SelectedHistID() == QLatin1String("7525"); },
         [] {
             Shot("Stepped");
             Child<QComboBox>("frmPrincipal", "cboOfflineMessageListInOutSearch")->setCurrentIndex(0);
             DriverTools::TypeInto("frmPrincipal", "txtOfflineMessageListInOutSearch",
                                   qEnvironmentVariable("KYT_DRIVER_SEARCH"));
             Fact("typed", Child<QLineEdit>("frmPrincipal", "txtOfflineMessageListInOutSearch")->text());
             DriverTools::Click("frmPrincipal", "imgOfflineMessageListInOutSearch");
             Fact("search-started", Info().bUpdatingListSearch ? QStringLiteral("yes") : QStringLiteral("no"));
         }},
        // The click started the search's read; it has ended when the list is no longer updating.
        {"searched", [] { return !Info().bUpdatingListSearch; },
         [] {
             QStringList vFound;
             for (int i = 0; i < Info().nTotalMessagesListSearch; ++i)
                 vFound.append(Info().vMessagesListSearch.at(i).value(1));
             Fact("found", vFound.join(QLatin1Char(',')));
             auto *page = Child("frmPrincipal", "tabOfflineMessageListSearch");
             Fact("search-shown", page && page->isVisible() ? QStringLiteral("yes") : QStringLiteral("no"));
             Shot("Search");
             DriverTools::Click("frmPrincipal", "imgOfflineMessageListIn");
             QTest::mouseClick(TodayEntries().first(), Qt::LeftButton, {}, QPoint(5, 5));
             DriverTools::Click("frmPrincipal", "imgOfflineMessageListMessageReply");
         }},
        {"replied", [] { return ShownViewTab() != nullptr; },
         [] {
             MessageViewTab *view = ShownViewTab();
             Fact("reply-subject", view->findChild<QLineEdit *>(QStringLiteral("txtOfflineMessageViewSubjectValue"))->text());
             Fact("reply-to", view->findChild<QLineEdit *>(QStringLiteral("txtOfflineMessageViewDest1Value"))->text());
             Fact("held-while-open", QString::number(HeldInRows()));
             Shot("Reply");
             // Cancel asks first (answered yes by the steps' box answerer); the next read must hold nothing.
             QTest::mouseClick(view->findChild<QToolButton *>(QStringLiteral("imgOfflineMessageViewCancel")),
                               Qt::LeftButton);
             DriverTools::Click("frmPrincipal", "imgOfflineMessageListRefresh");
         }},
        {"released", [] { return ShownViewTab() == nullptr && !Info().bUpdatingListIn; },
         [] { Fact("held-after-read", QString::number(HeldInRows())); }},
        // A step's facts are told after its name: the last one's are in once this is reached.
        {"finished", [] { return true; }, [] {}},
    };
}

void StartDriving()
{
    RunSteps(Script(), 100, OfflineDriving::SayShownWindows);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
