/*
 * Drives the main window for scripted runs: clicks, list choices and keys go in through its
 * widgets, while the state checks read the program's shared telephony and pause records directly.
 * StartTheDay chains these into steps, each a name, a condition to wait for and an action.
 */
#include "WorkingAgent.h"

#include "platform/os/Clock.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

namespace WorkingAgent {

QWidget *MainWindow()
{
    return DriverTools::ShownWindow("frmPrincipal");
}

void Click(const char *name)
{
    DriverTools::Click("frmPrincipal", name);
}

bool Choose(const char *name, const QString &sItem)
{
    auto *list = Control<QComboBox>(name);
    const int nItem = list ? list->findText(sItem) : -1;
    if (nItem < 0) {
        DriverTools::Say(QStringLiteral("FACT missing %1 %2").arg(QString::fromLatin1(name), sItem));
        return false;
    }
    list->setCurrentIndex(nItem);
    // Qt emits activated only for a user's own choice, not for setCurrentIndex, so it is emitted
    // by hand.
    emit list->activated(nItem);
    return true;
}

namespace {

QWidget *KeyTarget()
{
    QWidget *focus = QApplication::focusWidget();
    // With no focus, or focus in another window such as a dialog, the keys go to the main window
    // itself.
    return focus && focus->window() == MainWindow() ? focus : MainWindow();
}

} // namespace

void Type(const QString &sKeys)
{
    QTest::keyClicks(KeyTarget(), sKeys);
}

void Press(Qt::Key key)
{
    QTest::keyClick(KeyTarget(), key);
}

TTelephonyInfo &Tel()
{
    return MyAppControl.MyTelephonyInfo;
}

bool InState(TSIPState_OPT tState)
{
    return Tel().tSIPState == tState;
}

bool Classifying()
{
    return Tel().bInCallClassification || Tel().bInCallAutoClassification;
}

void EndClassification()
{
    // Once the flags are cleared, a second call stops here and resets nothing again.
    if (!Classifying())
        return;
    Tel().bInCallClassification = false;
    Tel().bInCallAutoClassification = false;
    ValidateTelephony->SetState(false, false, true);
    ValidateTelephony->ResetCallVariables();
    ValidateTelephony->UpdateWindowInfo(false);
}

bool ClassificationPanelReady()
{
    const auto *queues = Control<QComboBox>("cboTelephonyCallClassQueue");
    // Automatic classification alone does not count here, unlike in Classifying().
    return InState(STATE_ONLINE) && Tel().bInCallClassification && queues && queues->count() > 0;
}

bool FillClassification(const QString &sQueue, const QString &sClassification, const QString &sSubClassification,
                        const QString &sObservation)
{
    // The first choice not offered ends the chain, leaving the later lists and the observation
    // untouched.
    if (!Choose("cboTelephonyCallClassQueue", sQueue) ||
        !Choose("cboTelephonyCallClassClassification", sClassification) ||
        !Choose("cboTelephonyCallClassSubClassification", sSubClassification))
        return false;
    auto *observation = Control<QPlainTextEdit>("memTelephonyCallClassObservation");
    observation->setFocus();
    observation->setPlainText(sObservation);
    return true;
}

void Shot(const char *sFolderVariable, const QString &sFile)
{
    MainWindow()->grab().save(QDir(qEnvironmentVariable(sFolderVariable)).filePath(sFile));
}

std::vector<Step> StartTheDay(std::function<void()> whenAvailable, std::function<void()> logIn)
{
    return {
        {"login-window", [] { return DriverTools::ShownWindow("frmLogin") != nullptr; }, std::move(logIn)},
        {"registered",
         [] {
             const TPauseControl &pause = MyAppControl.MyPauseControl;
             // The minimum pause must be fully over: started at 08:00:00 with a minimum of 10
             // seconds, the click comes only after 08:00:10.
             return MainWindow() && InState(STATE_ONLINE) && pause.tState == PAUSE_PAUSED &&
                    Clock::Now() > pause.tStart.addSecs(pause.tPauseMinTime);
         },
         [] { Click("imgPauseControl"); }},
        {"available", [] { return MyAppControl.MyPauseControl.tState == PAUSE_UNPAUSED && !Tel().bInDND; },
         std::move(whenAvailable)},
    };
}

}
