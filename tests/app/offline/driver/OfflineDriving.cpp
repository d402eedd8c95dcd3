/*
 * Shared helpers for the scripted drivers, whose step conditions poll the module's records and
 * widgets and whose actions click, print facts and save pictures. Records are read live through
 * Info(), so rows are looked up by message id each time rather than kept across reads of a list.
 * InRowOf turns an id into a row and ShownEntry turns that row into the widget to click; an
 * unlisted message travels through them as -1 and then nullptr.
 */
#include "OfflineDriving.h"

#include "DriverTools.h"
#include "WorkingAgent.h"

#include "core/records/Variables.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/tab/list/MessageEntry.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "platform/os/Clock.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace OfflineDriving {

const TOfflineMessageInfo &Info()
{
    return MyAppControl.MyOfflineMessageInfo;
}

QString Env(const char *sName)
{
    return qEnvironmentVariable(sName);
}

int InRowOf(const QString &sHistID)
{
    // The smaller of the count and the stored rows ends the search: a count of 5 over 3 rows stops
    // after row 2. With duplicate ids the first row wins.
    for (int r = 0; r < Info().nTotalMessagesListIn && r < Info().vMessagesListIn.size(); ++r)
        if (Info().vMessagesListIn.at(r).value(MessageRow::hist_cod) == sHistID)
            return r;
    return -1;
}

MessageViewTab *ShownViewTab()
{
    const OfflineMessageTab *tab = CurrentOfflineMessageTab();
    // Null means either no module tab or no view tab shown, so a script can wait for a reply to
    // open and later for it to close.
    return tab ? tab->ShownViewTab() : nullptr;
}

void Fact(const char *sName, const QString &sValue)
{
    DriverTools::Say(QStringLiteral("FACT ") + QString::fromLatin1(sName) + QLatin1Char(' ') + sValue);
}

void Shot(const char *sPrefix, const char *sName)
{
    DriverTools::ShownWindow("frmPrincipal")
        ->grab()
        .save(QDir(qEnvironmentVariable("KYT_DRIVER_SCREENSHOT"))
                  .filePath(QString::fromLatin1(sPrefix) + QString::fromLatin1(sName) +
                            qEnvironmentVariable("KYT_DRIVER_LANGUAGE") + QStringLiteral(".png")));
}

void OpenGroup(const char *sList, const char *sGroup)
{
    const QString sStem = QStringLiteral("OfflineMessageList") + QLatin1String(sList);
    // "In" and "Today" give pnlOfflineMessageListInListToday here and
    // imgOfflineMessageListInGroupToday for the indicator below.
    auto *list = DriverTools::Child("frmPrincipal", (QStringLiteral("pnl") + sStem + QStringLiteral("List") +
                                                     QLatin1String(sGroup)).toLatin1().constData());
    // isHidden() reads the panel's own flag, so an unfolded group whose parent is not on show is
    // not clicked.
    if (list && list->isHidden())
        QTest::mouseClick(DriverTools::Child("frmPrincipal", (QStringLiteral("img") + sStem + QStringLiteral("Group") +
                                                              QLatin1String(sGroup)).toLatin1().constData()),
                          Qt::LeftButton);
}

MessageEntry *ShownEntry(const char *sGroup, int nRow)
{
    auto *group = DriverTools::Child("frmPrincipal", sGroup);
    if (!group || nRow < 0)
        return nullptr;
    // Entries share one object name, so the row tells them apart; a hidden entry is passed over
    // even when its row matches.
    for (auto *entry : group->findChildren<MessageEntry *>(QStringLiteral("pnlMessage")))
        if (entry->Row() == nRow && entry->isVisible())
            return entry;
    return nullptr;
}

std::vector<Step> LeaveLoginPauseAndOpenTheModule()
{
    return {
        {"registered",
         [] {
             const TPauseControl &pause = MyAppControl.MyPauseControl;
             // The comparison is strict: a 10-second minimum from 12:00:00 still holds the click
             // back at exactly 12:00:10.
             return WorkingAgent::MainWindow() && WorkingAgent::InState(STATE_ONLINE) && pause.tState == PAUSE_PAUSED &&
                    Clock::Now() > pause.tStart.addSecs(pause.tPauseMinTime);
         },
         [] { WorkingAgent::Click("imgPauseControl"); }},
        {"available", [] { return MyAppControl.MyPauseControl.tState == PAUSE_UNPAUSED && !WorkingAgent::Tel().bInDND; },
         [] {
             DriverTools::ShownWindow("frmPrincipal")->resize(1024, 708);
             DriverTools::Click("frmPrincipal", "pnlCmdOfflineMessage");
         }},
    };
}

void SayShownWindows()
{
    QStringList vShown;
    // The class name identifies a window that has no object name.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            vShown << window->objectName() + QLatin1Char(':') + QString::fromLatin1(window->metaObject()->className());
    DriverTools::Say(QStringLiteral("SHOWN ") + vShown.join(QLatin1Char(' ')));
}

} // namespace OfflineDriving
