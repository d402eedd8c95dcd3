/*
 * Runs the datebook's reads and keeps its month, day and report views in step with the list. A
 * first step starts a read and disables the tab; the second step rebuilds views through
 * DatebookList and, after a full read, recounts the day, week and month. DatebookList compares
 * MyDatebook's stored type and date with those asked for, creates missing controls, sizes them and
 * has the entries built. Flags().bUpdatingList holds back a second read, and a full refresh asked
 * meanwhile waits in pendingRefresh until EndRead has cleared that flag.
 */
#include "crm/datebook/views/DatebookViews.h"

#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "crm/datebook/list/DatebookEntries.h"
#include "crm/datebook/list/DatebookMonthGrid.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/list/DatebookRows.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "crm/datebook/tab/DatebookTabHandlers.h"
#include "crm/datebook/views/DatebookViewTexts.h"
#include "crm/datebook/tab/DatebookWidgets.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/reads/BusyBars.h"
#include "ui/shell/timers/WorkingDayClock.h"

#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QTime>

#include <optional>

namespace DatebookViews {

namespace {

using namespace DatebookWidgets;
using DatebookDayPlan::Round;

TCRMDatebookInfo &Flags()
{
    return MyAppControl.MyCRMInfo.MyDatebook;
}

// Runs body under guarded, with the method as the process name and sSender in the log's sender.
// False is handed over as the fallback, so callers treat a body that failed like one that returned
// false.
template <typename Body>
bool Guarded(const char *sMethod, const char *sSender, Body body)
{
    const QString sName = QString::fromLatin1(sMethod);
    return guarded<bool>(QStringLiteral("TValidateCRM.") + QString::fromLatin1(sSender), LOG_TYPE_VALIDATE,
                         duringProcess(sName), false, body);
}

// A refresh asked while a read runs, run once that read is done: the read
// under way may predate what the refresh was asked for.
std::optional<DatebookList::TSearch> pendingRefresh;

// Must follow EndRead: while bUpdatingList is still set, the refresh would only be stored again
// instead of started.
void RunPendingRefresh()
{
    if (!pendingRefresh)
        return;
    // Copied and cleared before the call, because DatebookListMainRefresh writes pendingRefresh
    // itself: a reference would point into an emptied optional, and a reset afterwards could wipe
    // a newer request.
    const DatebookList::TSearch search = *pendingRefresh;
    pendingRefresh.reset();
    DatebookListMainRefresh(search, CRM_DATEBOOK_READ_FIRSTSTEP);
}

// The first step's common part: the tab waits, the busy bar runs.
void BeginRead(DatebookTab *tab)
{
    if (tab)
        tab->setEnabled(false);
    StartBusyBar(Flags().nProgressBarStep);
}

// Can be called twice in a row, as happens when a failing path calls it and the caller's !bDone
// branch does so again. The flag is cleared even without a tab, else later refreshes would be held
// back.
void EndRead(DatebookTab *tab)
{
    Flags().bUpdatingList = false;
    if (tab)
        tab->setEnabled(true);
}

// Fills only the empty slots, so it can run before every month rebuild without doubling controls
// or their double-click handling. Positions are left to ResizeDatebook.
void CreateMonthGrid(DatebookTab &tab)
{
    TDatebookListMonthDynamic &month = tab.MyDatebookListMonthDynamic;
    QWidget *grid = tab.pnlDatebookDatebookListMonth;
    for (std::size_t c = 0; c < 7; ++c) {
        if (month.pnlWeekDay[c])
            continue;
        QLabel *header = Label(grid, QStringLiteral("pnlWeekDay%1").arg(c + 1), 8, true, 0x2C2C2C);
        SetBackground(header, Qt::white);
        header->setAlignment(Qt::AlignCenter);
        header->setText(TextIn(untDatebookViewTexts::WEEK_DAYS[c], nLanguage));
        header->setProperty("Tag", static_cast<int>(c + 1));
        // A child added to a parent already on screen stays hidden until it is shown.
        header->show();
        month.pnlWeekDay[c] = header;
    }
    for (std::size_t i = 0; i < 42; ++i) {
        if (month.pnlMonthDay[i])
            continue;
        QWidget *cell = Panel(grid, QStringLiteral("pnlMonthDay%1").arg(i + 1), 0xFFFFFF);
        DatebookTabHandlers::OpenOnDoubleClick(cell);
        cell->show();
        month.pnlMonthDay[i] = cell;
        QLabel *label = Label(cell, QStringLiteral("lblMonthDay%1").arg(i + 1), 9, true, 0x2C2C2C);
        label->move(5, 1);
        label->setProperty("Tag", static_cast<int>(i + 1));
        label->show();
        month.lblMonthDay[i] = label;
    }
}

// Writes the 42 day numbers for tDay. CreateMonthGrid must have run, since cells and labels are
// used without a null check.
void NumberMonthGrid(DatebookTab &tab, const QDate &tDay)
{
    TDatebookListMonthDynamic &month = tab.MyDatebookListMonthDynamic;
    const std::array<DatebookMonthGrid::TCell, 42> vCells = DatebookMonthGrid::Number(tDay);
    for (std::size_t i = 0; i < 42; ++i) {
        month.pnlMonthDay[i]->setProperty("Tag", vCells[i].nTag);
        QLabel *label = month.lblMonthDay[i];
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Bgr(vCells[i].nTag > 0 ? 0x2C2C2C : 0xD8D8D8));
        label->setPalette(palette);
        label->setText(QString::number(vCells[i].nDayNumber));
        // No layout manages the label, so it must be fitted again when its text grows, as from 9
        // to 10.
        label->adjustSize();
    }
}

// Does not look for existing rows, so it must run once per tab; DatebookList checks pnlBack[0]
// first. The rows all start at top 0 until ResizeDatebook stacks them. Tags hold the hour, 0 to
// 23.
void CreateHourRows(DatebookTab &tab)
{
    TDatebookListDayDynamic &day = tab.MyDatebookListDayDynamic;
    for (std::size_t h = 0; h < 24; ++h) {
        const int nTag = static_cast<int>(h);
        QWidget *back = Panel(tab.pnlDayBody, QStringLiteral("pnlBack%1").arg(h), 0xECEDF0);
        back->setGeometry(1, 0, 100, 40);
        back->setProperty("Tag", nTag);
        QWidget *number = Panel(back, QStringLiteral("pnlHourNumber%1").arg(h), 0xFFFFFF);
        number->setGeometry(0, 0, 45, 40);
        number->setProperty("Tag", nTag);
        QLabel *label = Label(number, QStringLiteral("lblHourNumber%1").arg(h), 9, true, 0x2C2C2C);
        label->setText(QStringLiteral("%1h00").arg(nTag, 2, 10, QLatin1Char('0')));
        label->move(3, 1);
        label->setProperty("Tag", nTag);
        QWidget *hour = Panel(back, QStringLiteral("pnlHour%1").arg(h), 0xFFFFFF);
        hour->setGeometry(46, 0, 50, 40);
        hour->setProperty("Tag", nTag);
        DatebookTabHandlers::OpenOnDoubleClick(hour);
        back->show();
        day.pnlBack[h] = back;
        day.pnlHourNumber[h] = number;
        day.lblHourNumber[h] = label;
        day.pnlHour[h] = hour;
    }
}

// The report holds up to a thousand rows: they are built only while its page is
// shown, else marked out of date and built when the page is shown next.
bool BuildReportWhenShown(DatebookTab &tab, const TFilter &filter)
{
    TDatebookListReportDynamic &report = tab.MyDatebookListReportDynamic;
    // DatebookList reads this flag to let a rebuild through even when type and date are unchanged.
    // Marking counts as handled, hence the true returned below.
    report.bOutOfDate = tab.ActiveListType() != CRM_DATEBOOK_LIST_REPORT;
    return report.bOutOfDate || DatebookBuildScheds(CRM_DATEBOOK_LIST_REPORT, MyDatebook.tCurrentDate, filter);
}

// Fits one view's controls to the page control. The result tells DatebookList whether the entries
// were dealt with too: false means it must still build them, which is always so for the month.
bool ResizeDatebook(DatebookTab &tab, TCRM_Datebook_List_OPT tListType, const TFilter &filter)
{
    return Guarded("ResizeDatebook", "DatebookList.ResizeDatebook", [&] {
        if (tListType == CRM_DATEBOOK_LIST_MONTH) {
            TDatebookListMonthDynamic &month = tab.MyDatebookListMonthDynamic;
            // The pages fill the page control; a page not shown yet may not be laid out.
            const int nGridWidth = tab.pgcDatebookDatebookList->width();
            const int nGridHeight = tab.pgcDatebookDatebookList->height();
            // Seven rounded widths and their gaps overrun the grid by a few pixels:
            // the Saturday column takes what is left, so it ends at the grid's edge.
            int nLeft = 0;
            for (std::size_t c = 0; c < 7; ++c)
                if (QLabel *header = month.pnlWeekDay[c]) {
                    // At a width of 700 the first six headers are 101 wide and end at 606, which
                    // leaves 94 for Saturday.
                    header->setGeometry(nLeft, 0, c == 6 ? nGridWidth - nLeft : Round(nGridWidth / 7.0) + 1, 24);
                    nLeft += header->width();
                }
            // For a height of 600 a cell is 95 high; below 24-pixel headers the rows start at 25,
            // 121 and so on to 505, so the sixth ends at 600.
            const int nHeight = Round(nGridHeight / 6.0) - 5;
            const int nWidth = Round(nGridWidth / 7.0);
            const int nFirstTop = month.pnlWeekDay[0] ? month.pnlWeekDay[0]->height() + 1 : 1;
            int nColumn = 0;
            QWidget *previous = nullptr;
            for (std::size_t i = 0; i < 42; ++i) {
                QWidget *cell = month.pnlMonthDay[i];
                if (!cell)
                    continue;
                const int nCellLeft = nColumn == 0 || !previous ? 1 : previous->x() + previous->width() + 1;
                const int nCellTop = i < 7 || !month.pnlMonthDay[i - 7] ? nFirstTop
                                                                         : month.pnlMonthDay[i - 7]->y() + nHeight + 1;
                // At a width of 700 the first six cells are 100 wide with one-pixel gaps; the
                // seventh starts at 607 and takes 92, ending a pixel before the edge.
                cell->setGeometry(nCellLeft, nCellTop, nColumn == 6 ? nGridWidth - nCellLeft - 1 : nWidth, nHeight);
                previous = cell;
                nColumn = (nColumn + 1) % 7;
            }
        }
        if (tListType == CRM_DATEBOOK_LIST_DAY) {
            TDatebookListDayDynamic &day = tab.MyDatebookListDayDynamic;
            const int nRowWidth = tab.pgcDatebookDatebookList->width() - 18;
            int nTop = 1;
            for (std::size_t h = 0; h < 24; ++h) {
                QWidget *back = day.pnlBack[h];
                if (!back)
                    continue;
                back->setGeometry(1, nTop, nRowWidth, back->height());
                nTop += back->height() + 1;
                QWidget *hour = day.pnlHour[h];
                hour->setGeometry(day.pnlHourNumber[h]->x() + day.pnlHourNumber[h]->width() + 1, 0,
                                  nRowWidth - (day.pnlHourNumber[h]->width() + 1) - 1, back->height());
            }
            // nTop now lies below the last row, at 985 for 24 rows of 40 with their gaps, so the
            // body holds them all and can be scrolled to the end.
            tab.pnlDayBody->resize(nRowWidth + 2, nTop);
        }
        if (tListType == CRM_DATEBOOK_LIST_REPORT) {
            TDatebookListReportDynamic &report = tab.MyDatebookListReportDynamic;
            const int nWidth = tab.pgcDatebookDatebookList->width() - 18;
            for (int k = 0; k < report.pnlMonth.size(); ++k)
                if (QWidget *group = report.pnlMonth.at(k)) {
                    group->resize(nWidth, group->height());
                    QWidget *area = report.pnlSchedMonth.at(k);
                    area->resize(nWidth - area->x() - 1, area->height());
                    // Only direct children are taken, so controls nested inside a row keep their
                    // size. Each row gets equal margins: x 5 in an area of 600 gives a width of
                    // 590.
                    for (QWidget *row : area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                        row->resize(area->width() - 2 * row->x(), row->height());
                }
            tab.pnlReportBody->resize(nWidth + 2, tab.pnlReportBody->height());
        }
        // The full-day band.
        QWidget *separator = tab.pnlDatebookDatebookListDayFullDaySeparator;
        QWidget *band = tab.pnlDatebookDatebookListDayFullDay;
        const int nBandWidth = tab.pgcDatebookDatebookList->width() - separator->width() - 20;
        band->setGeometry(separator->x() + separator->width() + 2, 0, nBandWidth, band->height() < 20 ? 20 : band->height());
        for (QLabel *panel : tab.MyDatebookListDayDynamic.pnlFullDay)
            if (panel)
                panel->resize(nBandWidth - 3, panel->height());
        // Entries can be placed only once the hour rows exist.
        if (tListType == CRM_DATEBOOK_LIST_DAY && tab.MyDatebookListDayDynamic.pnlBack[0])
            return DatebookBuildScheds(CRM_DATEBOOK_LIST_DAY, MyDatebook.tCurrentDate, filter);
        if (tListType == CRM_DATEBOOK_LIST_REPORT && !tab.MyDatebookListReportDynamic.pnlSched.isEmpty())
            return BuildReportWhenShown(tab, filter);
        return false;
    });
}

// The hour of the agent's login, the day view's first row shown.
int LoginHour()
{
    const QTime tLogin = MyLoginConf.tAgenteHoraLogin;
    // An invalid QTime gives -1 as its hour, which would make a negative scroll position.
    return tLogin.isValid() ? tLogin.hour() : 0;
}

} // namespace

TFilter Filter(const DatebookTab &tab)
{
    return {tab.ShowActive(), tab.ShowInactive(), tab.ShowCanceled()};
}

// True also comes back when a refresh was only stored for later, so it does not prove that a read
// has started. After a started read the second step must follow, as it gives the tab back.
bool DatebookListMainRefresh(const DatebookList::TSearch &search, TCRM_Datebook_ReadStep_OPT tReadStep)
{
    DatebookTab *tab = CurrentDatebookTab();
    const bool bDone = Guarded("DatebookListMainRefresh", "DatebookListMainRefresh", [&] {
        if (tReadStep == CRM_DATEBOOK_READ_FIRSTSTEP) {
            if (Flags().bUpdatingList) {
                pendingRefresh = search;
                return true;
            }
            BeginRead(tab);
            if (DatebookList::Refresh(search)) {
                pendingRefresh.reset();
                return true;
            }
            // No read started, so no second step will give the tab back.
            EndRead(tab);
            return false;
        }
        DatebookList::ListSecondStep();
        DatebookList::TLocalCopy copy;
        // The copy only decides whether to go on; it is not passed on, and DatebookBuild_MainInfo
        // takes its own.
        if (!DatebookList::SetLocalDatebookVariables(copy)) {
            EndRead(tab);
            return false;
        }
        DatebookBuild_MainInfo();
        if (tab) {
            const QDate tDate = tab->CalendarDate();
            const TFilter filter = Filter(*tab);
            // In this order each differs from the view built before it, so all three are rebuilt.
            for (const TCRM_Datebook_List_OPT tType : {CRM_DATEBOOK_LIST_MONTH, CRM_DATEBOOK_LIST_DAY, CRM_DATEBOOK_LIST_REPORT})
                DatebookList(tType, tDate, false, true, filter);
        }
        EndRead(tab);
        RunPendingRefresh();
        return true;
    });
    if (!bDone)
        EndRead(tab);
    return bDone;
}

// The calendar moves first because the second step builds the views at the calendar's date.
bool RefreshAtDate(const QDate &tDate)
{
    if (DatebookTab *tab = CurrentDatebookTab())
        tab->cldDatebookDatebookCalendar->setSelectedDate(tDate);
    return guarded<bool>(QStringLiteral("TfrmPrincipal.imgDatebookDatebookListRefreshClick"), LOG_TYPE_APP,
                         duringProcess(QStringLiteral("imgDatebookDatebookListRefreshClick")), false,
                         [] { return DatebookListMainRefresh({}, CRM_DATEBOOK_READ_FIRSTSTEP); });
}

bool DatebookListMonthRefresh(int nYear, int nMonth, TCRM_Datebook_ReadStep_OPT tReadStep)
{
    DatebookTab *tab = CurrentDatebookTab();
    const bool bDone = Guarded("DatebookListMonthRefresh", "DatebookListMonthRefresh", [&] {
        if (tReadStep == CRM_DATEBOOK_READ_FIRSTSTEP) {
            if (Flags().bUpdatingList)
                return true;
            // The tab is disabled only if ReadMonth took the request, for otherwise no second step
            // would enable it again.
            if (DatebookList::ReadMonth(nYear, nMonth))
                BeginRead(tab);
            return true;
        }
        DatebookList::MonthSecondStep();
        if (tab) {
            // The view shown was laid out for this date when the month was asked for; it must
            // be built again now that the month's appointments are in the list.
            MyDatebook.tCurrentDate = QDate();
            // The cleared date defeats both early exits in DatebookList; forcing alone does not
            // lift the one for the day and the report.
            DatebookList(tab->ActiveListType(), tab->CalendarDate(), false, true, Filter(*tab));
        }
        EndRead(tab);
        RunPendingRefresh();
        return true;
    });
    if (!bDone)
        EndRead(tab);
    return bDone;
}

// Settles first whether anything must be rebuilt, then stores date and type, and works in the
// order create, resize, entries. An early exit counts as success.
bool DatebookList(TCRM_Datebook_List_OPT tListType, const QDate &tSelectedDate, bool bOnlyResize, bool bForceRecreate,
                  const TFilter &filter)
{
    DatebookTab *tab = CurrentDatebookTab();
    if (!tab)
        return false;
    return Guarded("DatebookList", "DatebookList", [&] {
        TDatebook &datebook = MyDatebook;
        if (bOnlyResize && !bForceRecreate) {
            ResizeDatebook(*tab, tListType, filter);
            return true;
        }
        const bool bSameType = datebook.tCurrentListType == tListType;
        const bool bReportOutOfDate = tListType == CRM_DATEBOOK_LIST_REPORT && tab->MyDatebookListReportDynamic.bOutOfDate;
        // A day or report already built for this date is kept, even when bForceRecreate is set. A
        // caller that needs a rebuild changes the type first or clears tCurrentDate.
        if (tListType != CRM_DATEBOOK_LIST_MONTH && bSameType && datebook.tCurrentDate == tSelectedDate && !bReportOutOfDate)
            return true;
        // The grid compares the year too: the list may hold the same month of another year.
        if (tListType == CRM_DATEBOOK_LIST_MONTH && !bForceRecreate && bSameType && datebook.tCurrentDate.isValid() &&
            tSelectedDate.month() == datebook.wCurrentMonth && tSelectedDate.year() == datebook.tCurrentDate.year() &&
            tab->MyDatebookListMonthDynamic.pnlWeekDay[0]) {
            // Moving from 3 to 20 June of one year changes only the stored date, as the grid
            // already shows that month.
            datebook.tCurrentDate = tSelectedDate;
            return true;
        }
        // Stored before anything is built, because ResizeDatebook builds entries for
        // MyDatebook.tCurrentDate.
        datebook.tCurrentDate = tSelectedDate;
        datebook.wCurrentMonth = tSelectedDate.month();
        datebook.tCurrentListType = tListType;
        if (tListType == CRM_DATEBOOK_LIST_MONTH) {
            CreateMonthGrid(*tab);
            NumberMonthGrid(*tab, tSelectedDate);
            ResizeDatebook(*tab, CRM_DATEBOOK_LIST_MONTH, filter);
            DatebookBuildScheds(CRM_DATEBOOK_LIST_MONTH, tSelectedDate, filter);
        } else if (tListType == CRM_DATEBOOK_LIST_DAY) {
            tab->pnlDatebookDatebookListDay->verticalScrollBar()->setValue(0);
            tab->pnlDatebookDatebookListDayCurrentDay->setText(
                AgentLocale()
                    .toString(tSelectedDate, QStringLiteral("dddd dd/MM"))
                    .toUpper());
            if (!tab->MyDatebookListDayDynamic.pnlBack[0])
                CreateHourRows(*tab);
            if (!ResizeDatebook(*tab, CRM_DATEBOOK_LIST_DAY, filter))
                DatebookBuildScheds(CRM_DATEBOOK_LIST_DAY, tSelectedDate, filter);
            const int nRowHeight = tab->MyDatebookListDayDynamic.pnlBack[0]->height();
            // Comes after the layout, since a scroll bar cuts a value to its range. A login at 9
            // with rows 40 high gives 369, just above the 09h00 row.
            tab->pnlDatebookDatebookListDay->verticalScrollBar()->setValue(LoginHour() * (nRowHeight + 1));
        } else {
            tab->pnlDatebookDatebookListReport->verticalScrollBar()->setValue(0);
            // A report without entries makes ResizeDatebook return false, so its first build
            // happens here.
            if (!ResizeDatebook(*tab, CRM_DATEBOOK_LIST_REPORT, filter))
                BuildReportWhenShown(*tab, filter);
        }
        return true;
    });
}

// Counts over the whole local copy, whatever the tab's filter shows. Rows without bUsedByDB or
// with an invalid day are left out.
bool DatebookBuild_MainInfo()
{
    DatebookTab *tab = CurrentDatebookTab();
    return Guarded("DatebookBuild_MainInfo", "DatebookBuild_MainInfo", [&] {
        DatebookList::TLocalCopy copy;
        if (!DatebookList::SetLocalDatebookVariables(copy))
            return false;
        const QDate tToday = WorkingDayClock::ServerNow().date();
        int nDay = 0;
        int nWeek = 0;
        int nMonth = 0;
        for (int nRow = 0; nRow < copy.nTotal && nRow < copy.vList.size(); ++nRow) {
            if (!copy.vInfo.value(nRow).bUsedByDB)
                continue;
            const QDate tDay = DatebookRows::ReadDay(copy.vList.at(nRow).value(DatebookRows::COL_DATA));
            if (!tDay.isValid())
                continue;
            // Day, week and month of today's calendar, not just their numbers.
            nDay += tDay == tToday;
            // Week numbers repeat: 8 January 2024 and 6 January 2025 are both in week 2 but 364
            // days apart, hence the limit of seven days. The year is not compared, since 30
            // December 2024 and 2 January 2025 share week 1.
            nWeek += tDay.weekNumber() == tToday.weekNumber() && std::abs(tDay.daysTo(tToday)) < 7;
            nMonth += tDay.month() == tToday.month() && tDay.year() == tToday.year();
        }
        if (tab) {
            tab->lblInfoValue[0]->setText(QString::number(nDay));
            tab->lblInfoValue[1]->setText(QString::number(nWeek));
            tab->lblInfoValue[2]->setText(QString::number(nMonth));
        }
        return true;
    });
}

// Headers not created yet are skipped; CreateMonthGrid gives them the language current at that
// time.
void SetLanguage(DatebookTab &tab)
{
    for (std::size_t c = 0; c < 7; ++c)
        if (QLabel *header = tab.MyDatebookListMonthDynamic.pnlWeekDay[c])
            header->setText(TextIn(untDatebookViewTexts::WEEK_DAYS[c], nLanguage));
}

} // namespace DatebookViews
