// The real program's start-up with the agent caixa on its event loop: it
// logs in, opens the offline-message module, waits for the In list, selects
// the newest message and steps down with the keyboard.
// Each step reached is printed as "STEP <name>", what it saw as "FACT <name>
// <value>"; a message box as "BOX <text>".
// Environment: KYTAGENT_HOME (the program folder), KYT_DRIVER_SCREENSHOT
// (the folder of the pictures), KYT_DRIVER_LANGUAGE (BR, US or ES, in the
// pictures' names).

#include "DriverScript.h"
#include "DriverTools.h"

#include "core/records/Variables.h"
#include "platform/ui/IndexedImage.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

using DriverTools::Child;
using DriverTools::Say;
using DriverTools::ShownWindow;

const TOfflineMessageInfo &Info()
{
    return MyAppControl.MyOfflineMessageInfo;
}

void Shot(const char *sName)
{
    ShownWindow("frmPrincipal")
        ->grab()
        .save(QDir(qEnvironmentVariable("KYT_DRIVER_SCREENSHOT"))
                  .filePath(QStringLiteral("OfflineMessages%1%2.png")
                                .arg(QString::fromLatin1(sName), qEnvironmentVariable("KYT_DRIVER_LANGUAGE"))));
}

void Fact(const char *sName, const QString &sValue)
{
    Say(QStringLiteral("FACT ") + QString::fromLatin1(sName) + QLatin1Char(' ') + sValue);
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
             Fact("today", Text("lblOfflineMessageListInToday"));
             Fact("entries", QString::number(TodayEntries().size()));
             auto *next = Child<QToolButton>("frmPrincipal", "imgOfflineMessageListInNextToday");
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
        {"stepped", [] { return SelectedHistID() == QLatin1String("7525"); }, [] { Shot("Stepped"); }},
    };
}

void SayShownWindows()
{
    QStringList vShown;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            vShown << window->objectName();
    Say(QStringLiteral("SHOWN ") + vShown.join(QLatin1Char(' ')));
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
