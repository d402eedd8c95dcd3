/*
 * Starts the reads of the extension lists and fills the three grids of the system-information tab.
 * The two extension lists go through a record in MyAppControl.MySystemInfoInfo: a Get method marks
 * it as being read and starts the statement, and the Create method later turns its rows into
 * cells. Queues need no read, because their rows are taken from a list already in memory. All grid
 * work passes through OnSystemInfoTab, which finds the tab anew at each call and adds the guard
 * and the log name.
 */
#include "history/controllers/ValidateSystemInfo.h"

#include "core/log/Logger.h"
#include "core/records/ConfigLists.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "history/controllers/ReaderStep.h"
#include "history/pages/HistoryGrid.h"
#include "history/pages/ListHistoryPage.h"
#include "history/systeminfo/SystemInfoRows.h"
#include "history/systeminfo/SystemInfoStatements.h"
#include "history/systeminfo/SystemInfoTab.h"
#include "history/systeminfo/SystemInfoTexts.h"

#include <QTableWidget>

#include <atomic>
#include <functional>

TValidateSystemInfo *ValidateSystemInfo = nullptr;

namespace {

namespace SystemInfoText = untSystemInfoTexts;

// A builder or clearer of a grid of the tab; false without the tab.
bool OnSystemInfoTab(const char *sMethod, const std::function<void(SystemInfoTab &)> &body)
{
    const QString sName = QString::fromLatin1(sMethod);
    // The false passed to the guard is the answer for a body that fails, so a caller can't tell a
    // failure from a missing tab by the result alone.
    return guarded(QStringLiteral("TValidateSystemInfo.") + sName, LOG_TYPE_VALIDATE, duringProcess(sName), false, [&] {
        SystemInfoTab *tab = CurrentSystemInfoTab();
        if (!tab)
            return false;
        body(*tab);
        return true;
    });
}

// Has to run before the statement starts its thread, so that the list is already marked as unread
// when the read begins.
void StartListRead(TReadFlags &flags)
{
    flags.bUpdating = true;
    flags.bReadyToRead = false;
}

// Fill's own answer is used for the total, so the total follows what the grid took. Columns and
// cells have to be in the same order.
void ShowList(ListHistoryPage &page, const QList<THistoryColumn> &vColumns, const QList<QStringList> &vCells)
{
    page.ShowTotal(HistoryGrid::Fill(*page.grid, vColumns, vCells));
}

} // namespace

TValidateSystemInfo::TValidateSystemInfo()
{
    WriteLog(QStringLiteral("TValidateSystemInfo.Create"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Initializing TValidateSystemInfo."));
}

TValidateSystemInfo::~TValidateSystemInfo()
{
    WriteLog(QStringLiteral("TValidateSystemInfo.Destroy"), LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Destroying TValidateSystemInfo."));
}

bool TValidateSystemInfo::GetUserExtensionsList(const QString &sExten, const QString &sName, const QString &sTeam)
{
    // One pass of the extension-status poll, which clears the flag on its own thread.
    std::atomic_ref<bool>(MyAppControl.bInRedisGetInfo).store(true);
    StartListRead(MyAppControl.MySystemInfoInfo.MyUserExtensionsList);
    // Filled by position: the first three values are all texts, so two of them swapped would still
    // compile and search the wrong field.
    const TUserExtensionsRequest request{sExten,
                                         sName,
                                         sTeam,
                                         MyLoginConf.nEmpresaCod,
                                         MyLoginConf.nEquipeCod,
                                         MyTeamsConf.sInTeamsID,
                                         MyLoginConf.bRedisAct,
                                         MyLoginConf.nRedisGetInterval};
    return ReaderStep("GetUserExtensionsList", "GetUserExtensionsList", SystemInfoText::MSG_3086,
                      [&] { return THelperSQL::GetUserExtensionsList(request); });
}

bool TValidateSystemInfo::GetVirtualExtensionsList(const QString &sName)
{
    StartListRead(MyAppControl.MySystemInfoInfo.MyVirtualExtensionsList);
    return ReaderStep("GetVirtualExtensionsList", "GetVirtualExtensionsList", SystemInfoText::MSG_3087,
                      [&] { return THelperSQL::GetVirtualExtensionsList(sName, MyLoginConf.nEmpresaCod); });
}

bool TValidateSystemInfo::GetQueuesList(const QString &sName)
{
    const SystemInfoTab *tab = CurrentSystemInfoTab();
    // The tabShown callback is optional: when it is unset the tab counts as shown. Without a tab,
    // or with a callback that answers false, nothing is built.
    if (tab && (!tab->tabShown || tab->tabShown()))
        CreateQueuesList(sName);
    return false;
}

bool TValidateSystemInfo::CreateUserExtensionsList()
{
    return OnSystemInfoTab("CreateUserExtensionsList", [](SystemInfoTab &tab) {
        const TSystemInfoGeneric &list = MyAppControl.MySystemInfoInfo.MyUserExtensionsList;
        QList<QStringList> vCells;
        // Bounded by both the stored total and the real number of rows: a total of 5 over 3 rows
        // gives 3 passes, and a negative total gives none.
        for (int r = 0; r < list.nTotal && r < list.vList.size(); ++r) {
            const QStringList &vRow = list.vList[r];
            // Four stored values make five cells, because the extension is used twice: once as
            // itself and once to look up its status. The status is therefore the one known at
            // drawing time, not one stored with the row. A row that is too short gives empty
            // cells.
            vCells.append({vRow.value(0), SystemInfoRows::ExtensionStatus(vRow.value(0)), vRow.value(1), vRow.value(2),
                           vRow.value(3)});
        }
        ShowList(*tab.userPage,
                 {{50, Tr(SystemInfoText::EXTENSION)},
                  {210, Tr(SystemInfoText::STATUS)},
                  {0, Tr(SystemInfoText::NAME)},
                  {190, Tr(SystemInfoText::TEAM)},
                  {190, Tr(SystemInfoText::RESPONSIBLE)}},
                 vCells);
        // Runs after ShowList, once the grid holds the rows that the links are drawn on.
        tab.userPage->DrawLinks(static_cast<int>(vCells.size()));
    });
}

bool TValidateSystemInfo::CreateVirtualExtensionsList()
{
    return OnSystemInfoTab("CreateVirtualExtensionsList", [](SystemInfoTab &tab) {
        const TSystemInfoGeneric &list = MyAppControl.MySystemInfoInfo.MyVirtualExtensionsList;
        // Read once before the loop, so that one drawing uses the same filter for all its rows.
        const int nFilter = tab.VirtualFilter();
        QList<QStringList> vCells;
        for (int r = 0; r < list.nTotal && r < list.vList.size(); ++r) {
            const QStringList &vRow = list.vList[r];
            // The filter tests the stored type value, while the grid gets the text made from it.
            // Testing the text instead would tie the filter to how the type is worded.
            if (SystemInfoRows::VirtualShown(nFilter, vRow.value(2)))
                vCells.append({vRow.value(0), vRow.value(1), SystemInfoRows::VirtualTypeText(vRow.value(2))});
        }
        ShowList(*tab.virtualPage,
                 {{85, Tr(SystemInfoText::VIRTUAL_EXTENSION)},
                  {0, Tr(SystemInfoText::DESCRIPTION)},
                  {170, Tr(SystemInfoText::TYPE)}},
                 vCells);
        // Counts the rows left by the filter, not the list's total: with 10 rows read and 4 kept,
        // links are asked for 4.
        tab.virtualPage->DrawLinks(static_cast<int>(vCells.size()));
    });
}

bool TValidateSystemInfo::CreateQueuesList(const QString &sName)
{
    return OnSystemInfoTab("CreateQueuesList", [&](SystemInfoTab &tab) {
        // No record and no reading flags are involved: the rows are picked from
        // MyFilaChamadasReceptivas by the name and the tab's filter at each call, so a later
        // change of that list shows only after another call.
        ShowList(*tab.queuePage,
                 {{85, Tr(SystemInfoText::QUEUE_CODE)},
                  {0, Tr(SystemInfoText::QUEUE_DESCRIPTION)},
                  {100, Tr(SystemInfoText::ANSWER)},
                  {100, Tr(SystemInfoText::TRANSFER)},
                  {100, Tr(SystemInfoText::PRIORITY)}},
                 SystemInfoRows::Queues(MyFilaChamadasReceptivas, sName, tab.QueueFilter()));
    });
}

// Like the two clearers below, this changes only the page. The record keeps its rows, so a builder
// called before a new read has replaced them shows the old list again.
bool TValidateSystemInfo::ClearUserExtensionsList()
{
    return OnSystemInfoTab("ClearUserExtensionsList", [](SystemInfoTab &tab) {
        tab.userPage->ShowWaiting(Tr(SystemInfoText::WAITING));
    });
}

bool TValidateSystemInfo::ClearVirtualExtensionsList()
{
    return OnSystemInfoTab("ClearVirtualExtensionsList", [](SystemInfoTab &tab) {
        tab.virtualPage->ShowWaiting(Tr(SystemInfoText::WAITING));
    });
}

bool TValidateSystemInfo::ClearQueuesList()
{
    return OnSystemInfoTab("ClearQueuesList", [](SystemInfoTab &tab) {
        tab.queuePage->ShowWaiting(Tr(SystemInfoText::WAITING));
    });
}
