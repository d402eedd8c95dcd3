/*
 * Carries out the clicks on the datebook's list page. Handlers that need the tab fetch it through
 * CurrentDatebookTab(), and the painting ones hand its calendar date and filter flags to
 * DatebookViews, which paints the month, day and report views or reads the appointments again. The
 * work runs inside Handler, so a failure ends in the log under the handler's name. Some state
 * lives in the controls themselves: the Tag property holds a cell's day, a row's hour, a filter's
 * on or off and whether the module was opened before.
 */
#include "crm/datebook/tab/DatebookTabHandlers.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "crm/datebook/views/DatebookEdit.h"
#include "crm/datebook/list/DatebookList.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/list/DatebookShares.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "crm/datebook/tab/DatebookTexts.h"
#include "crm/datebook/views/DatebookViewTexts.h"
#include "crm/datebook/views/DatebookViews.h"
#include "crm/datebook/ValidateDatebook.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/timers/WorkingDayClock.h"
#include "ui/shell/layout/WindowLayout.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>

namespace DatebookTabHandlers {

namespace {

// What a double click on a day cell, an hour row, the full-day band or an entry opens.
void OpenAt(const QWidget *control)
{
    // "Open_" may stand anywhere in an entry's name, so it is tested before the names that are
    // matched from their start.
    const QString sName = control->objectName();
    const int nTag = control->property("Tag").toInt();
    if (sName.contains(QLatin1String("Open_"))) {
        Handler("DatebookEditAtDatebookList", [&] { DatebookEdit::DatebookEditAtDatebookList(control); });
    } else if (sName.startsWith(QLatin1String("pnlMonthDay"))) {
        Handler("pnlDatebookDatebookListMonthDayDblClick", [&] {
            // A month cell with a Tag below 1, or with none, which reads as 0, stands for no day
            // and opens nothing.
            if (nTag < 1)
                return;
            const QDate tCurrent = MyDatebook.tCurrentDate;
            // The cell gives only the day; month and year come from the current date. With 3
            // February 2024 current, Tag 15 makes 15 February 2024 the current date. Tag 31 gives
            // no valid date, so the current date stays and the appointment opens with it.
            const QDate tDay(tCurrent.year(), tCurrent.month(), nTag);
            if (tDay.isValid())
                MyDatebook.tCurrentDate = tDay;
            NewAppointment(QString());
        });
    } else if (sName.startsWith(QLatin1String("pnlHour"))) {
        Handler("pnlDatebookDatebookListDayHourDblClick", [&] {
            if (nTag >= 0 && nTag <= 24)
                NewAppointment(QString::number(nTag));
        });
    } else if (sName == QLatin1String("pnlDatebookDatebookListDayFullDay")) {
        Handler("pnlDatebookDatebookListDayFullDayDblClick", [] { NewAppointment(QStringLiteral("FULLDAY")); });
    }
}

DatebookViews::TFilter Filter()
{
    // Without a tab the callers get a default-made filter, so they need no null check of their
    // own.
    DatebookTab *tab = CurrentDatebookTab();
    return tab ? DatebookViews::Filter(*tab) : DatebookViews::TFilter{};
}

// "yyyy-mm-dd" of a filled date box, empty for the empty mask or a date that does not exist.
QString SearchDate(const QLineEdit *edit)
{
    // The text must match the whole format: "05/03/2024" becomes "2024-03-05", while "31/02/2024"
    // or a half-typed date becomes empty and the search goes out as if the box had not been
    // filled.
    const QDate tDay = QDate::fromString(edit->text(), QStringLiteral("dd/MM/yyyy"));
    return tDay.isValid() ? tDay.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

void SetViewTitle(DatebookTab &tab, const TTextTriple &view)
{
    tab.lblDatebookDatebookListTitle->setText(TextIn(untDatebookViewTexts::CAP_TITLE, nLanguage) +
                                              QStringLiteral(" - ") + TextIn(view, nLanguage));
}

} // namespace

void Handler(const char *sName, const std::function<void()> &body)
{
    const QString sHandler = QString::fromLatin1(sName);
    // The body returns nothing, so reaching its end counts as success and the lambda returns true
    // for it.
    guarded(QStringLiteral("TfrmPrincipal.") + sHandler, LOG_TYPE_APP, duringProcess(sHandler), false, [&] {
        body();
        return true;
    });
}

void OpenOnDoubleClick(QWidget *control)
{
    // Name and Tag are read at the click and not here, so a cell that later gets another day needs
    // no new connection.
    ClickWatch::OnDoubleClick(control, [control] { OpenAt(control); });
}

void imgCmdDatebookClick(TfrmPrincipal &window)
{
    // A disabled module button also blocks openings that do not come from a click on it. The
    // navigation is used unchecked further down; InstallDatebookTab registers this handler only
    // when it exists.
    if (!window.moduleButtons || !window.moduleButtons->pnlCmdDatebook->isEnabled())
        return;
    Handler("imgCmdDatebookClick", [&] {
        // ShowLeadChooser is a callable that may be unset, hence the test before the call. An open
        // lead selection is closed before the page changes.
        if (window.navigation->ShowLeadChooser && MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.bIsInSelectLead)
            window.navigation->ShowLeadChooser(false);
        window.navigation->ShowModulePage(MODULE_DATEBOOK, "tabDatebook", window.moduleButtons->pnlCmdDatebook);
        // A call-back stored by a classification since the last read is shown at once.
        if (DatebookList::OutOfDate())
            imgDatebookDatebookListRefreshClick();
        // Tag 1 on the page control means the first opening is done. Later openings stop here and
        // keep the page, view and date the agent left.
        DatebookTab *tab = CurrentDatebookTab();
        if (!tab || tab->pgcDatebookDatebook->property("Tag").toInt() == 1)
            return;
        tab->pgcDatebookDatebook->setCurrentWidget(tab->tabDatebookDatebookList);
        DatebookShares::Build(*tab);
        // The view is chosen before the calendar click, which paints whichever view is active and
        // first reads the calendar's month if that is still unread.
        ViewClick(CRM_DATEBOOK_LIST_MONTH);
        cldDatebookDatebookCalendarClick();
        // Set last, so a failure earlier in this body leaves the first-opening steps to run again
        // at the next click.
        tab->pgcDatebookDatebook->setProperty("Tag", 1);
    });
}

void LayOutTab(DatebookTab &tab)
{
    // All three views are laid out, not just the visible one, so that switching pages after a
    // resize finds them fitted. The appointment page follows through ResizeTabControl.
    Handler("ResizeWindow", [&] {
        const DatebookViews::TFilter filter = Filter();
        const QDate tDate = tab.CalendarDate();
        DatebookViews::DatebookList(CRM_DATEBOOK_LIST_MONTH, tDate, true, true, filter);
        DatebookViews::DatebookList(CRM_DATEBOOK_LIST_DAY, tDate, true, false, filter);
        DatebookViews::DatebookList(CRM_DATEBOOK_LIST_REPORT, tDate, true, false, filter);
        DatebookEdit::ResizeTabControl();
    });
}

void ViewClick(TCRM_Datebook_List_OPT tListType)
{
    // The list type is used directly as an index here, in pages, in views and in the rows of
    // vImages. They all rely on the order month 0, day 1, report 2, and a new type needs an entry
    // in each.
    const char *const names[] = {"imgDatebookDatebookListMonthClick", "imgDatebookDatebookListDayClick",
                                 "imgDatebookDatebookListReportClick"};
    Handler(names[tListType], [&] {
        DatebookTab *tab = CurrentDatebookTab();
        if (!tab)
            return;
        QWidget *pages[] = {tab->tabDatebookDatebookListMonth, tab->tabDatebookDatebookListDay,
                            tab->tabDatebookDatebookListReport};
        tab->pgcDatebookDatebookList->setCurrentWidget(pages[tListType]);
        QWidget *box = tListType == CRM_DATEBOOK_LIST_DAY      ? static_cast<QWidget *>(tab->pnlDatebookDatebookListDay)
                       : tListType == CRM_DATEBOOK_LIST_REPORT ? static_cast<QWidget *>(tab->pnlDatebookDatebookListReport)
                                                               : nullptr;
        // The scrolled views are hidden while their rows are rebuilt, so half-built rows are not
        // painted. The month has no scroll box and skips this.
        if (box)
            box->hide();
        DatebookViews::DatebookList(tListType, tab->CalendarDate(), false, tListType != CRM_DATEBOOK_LIST_DAY, Filter());
        if (box)
            box->show();
        const TTextTriple *views[] = {&untDatebookViewTexts::CAP_VIEW_MONTH, &untDatebookViewTexts::CAP_VIEW_DAY,
                                      &untDatebookViewTexts::CAP_VIEW_REPORT};
        SetViewTitle(*tab, *views[tListType]);
        // Rows follow the list type, but columns follow the buttons in the order day, month,
        // report. The chosen view's button gets the image one above its resting one: the month row
        // gives the month button 58, where the other rows give it 57.
        const int vImages[3][3] = {{55, 58, 152}, {56, 57, 152}, {55, 57, 153}};
        tab->imgDatebookDatebookListDay->SetImageIndex(vImages[tListType][0]);
        tab->imgDatebookDatebookListMonth->SetImageIndex(vImages[tListType][1]);
        tab->imgDatebookDatebookListReport->SetImageIndex(vImages[tListType][2]);
    });
}

void FilterClick(int n)
{
    DatebookTab *tab = CurrentDatebookTab();
    if (!tab)
        return;
    // n is not range-checked; it must be 0, 1 or 2.
    IndexedImage *image = tab->imgFilter[static_cast<std::size_t>(n)];
    Handler((image->objectName() + QStringLiteral("Click")).toLatin1().constData(), [&] {
        const bool bOn = image->property("Tag").toInt() != 1;
        image->setProperty("Tag", bOn ? 1 : 0);
        // Each filter owns two neighbouring images, off then on. Filter 1 has 69 when off and 67 +
        // 2 + 1 = 70 when on.
        image->SetImageIndex(67 + 2 * n + (bOn ? 1 : 0));
        // The filter is taken only after the Tag has changed, because the flags are read from the
        // toggles' Tags.
        const DatebookViews::TFilter filter = DatebookViews::Filter(*tab);
        const QDate tDate = tab->CalendarDate();
        DatebookViews::DatebookList(CRM_DATEBOOK_LIST_MONTH, tDate, true, true, filter);
        DatebookViews::DatebookList(CRM_DATEBOOK_LIST_DAY, tDate, true, false, filter);
        DatebookViews::DatebookList(CRM_DATEBOOK_LIST_REPORT, tDate, true, false, filter);
    });
}

void imgDatebookDatebookListRefreshClick()
{
    // The search passed is empty, so a refresh ignores whatever the search boxes hold.
    Handler("imgDatebookDatebookListRefreshClick",
            [] { DatebookViews::DatebookListMainRefresh({}, CRM_DATEBOOK_READ_FIRSTSTEP); });
}

void cmdDatebookDatebookListSearchExecClick()
{
    Handler("cmdDatebookDatebookListSearchExecClick", [] {
        DatebookTab *tab = CurrentDatebookTab();
        if (!tab)
            return;
        DatebookList::TSearch search;
        search.sSubject = tab->txtSearch[0]->text();
        search.sPhone = tab->txtSearch[1]->text();
        search.sNotes = tab->txtSearch[2]->text();
        search.sContactLeadName = tab->txtSearch[3]->text();
        search.sContactLeadMail = tab->txtSearch[4]->text();
        search.sDateFrom = SearchDate(tab->txtDatebookDatebookListSearchFieldsDateFromValue);
        search.sDateTo = SearchDate(tab->txtDatebookDatebookListSearchFieldsDateToValue);
        DatebookViews::DatebookListMainRefresh(search, CRM_DATEBOOK_READ_FIRSTSTEP);
    });
}

void cmdDatebookDatebookListClearExecClick()
{
    Handler("cmdDatebookDatebookListClearExecClick", [] {
        // Only the boxes are emptied; the views keep the last result until a search or a refresh
        // reads again.
        if (DatebookTab *tab = CurrentDatebookTab()) {
            for (QLineEdit *edit : tab->txtSearch)
                edit->clear();
            tab->txtDatebookDatebookListSearchFieldsDateFromValue->clear();
            tab->txtDatebookDatebookListSearchFieldsDateToValue->clear();
        }
    });
}

void SearchFolded()
{
    Handler("SearchFolded", [] {
        DatebookTab *tab = CurrentDatebookTab();
        if (!tab)
            return;
        // Without this reset the window's layout would take the datebook page as already fitted,
        // since the window itself kept its size.
        MyWindowComponentInfo.MyMainPageControlResizeInfo.bDatebookResized = false;
        // The month cells are placed in pixels from the list's height, which
        // the fold has just changed: the layouts settle it before the window's
        // layout places the page again.
        for (QWidget *holder : {tab->pnlDatebookDatebookListSearch, tab->tabDatebookDatebookList})
            if (QLayout *layout = holder->layout())
                layout->activate();
        // The cast gives null when the tab sits in some other top-level window; then nothing is
        // laid out.
        if (auto *window = qobject_cast<TfrmPrincipal *>(tab->window()); window && window->windowLayout)
            window->windowLayout->ResizeWindow(false);
    });
}

void cldDatebookDatebookCalendarClick()
{
    Handler("cldDatebookDatebookCalendarClick", [] {
        DatebookTab *tab = CurrentDatebookTab();
        if (!tab)
            return;
        const QDate tDate = tab->CalendarDate();
        // A month is read once and only while the window is visible. Moving from 3 to 20 March
        // just repaints; picking April reads it first if it was not read before.
        if (tab->window()->isVisible() && !DatebookList::MonthRead(tDate.year(), tDate.month()))
            DatebookViews::DatebookListMonthRefresh(tDate.year(), tDate.month(), CRM_DATEBOOK_READ_FIRSTSTEP);
        DatebookViews::DatebookList(tab->ActiveListType(), tDate, false, false, Filter());
    });
}

void imgDatebookDatebookListCancelAllAppointmentsClick()
{
    Handler("imgDatebookDatebookListCancelAllAppointmentsClick", [] {
        const QString sQuestion = TextIn(untDatebookViewTexts::MSG_7072, nLanguage);
        WriteLog(QStringLiteral("TfrmPrincipal.imgDatebookDatebookListCancelAllAppointmentsClick"), LOG_TYPE_APP,
                 LOG_LEVEL_INTENSIVE, sQuestion);
        // Any answer but Yes leaves the appointments alone.
        if (AskAppQuestion(sQuestion) == TAnswer::Yes)
            DatebookCancelAllOldScheds();
    });
}

bool DatebookCancelAllOldScheds()
{
    return guarded<bool>(QStringLiteral("TValidateCRM.DatebookCancelAllOldScheds"), LOG_TYPE_VALIDATE,
                         duringProcess(QStringLiteral("DatebookCancelAllOldScheds")), false, [] {
        // The ids open in views are passed along so those appointments are spared. On failure the
        // agent gets a tray message and the views are not refreshed.
        if (!TValidateDatebook::CancelAllOldDatebookSched(2, DatebookList::OpenViewSchedIds())) {
            TValidate::ShowTrayIconMessage(MSG_TRAYERROR, Tr(untDatebookTexts::MSG_3152), 10);
            return false;
        }
        // The server's date is used, so a wrong clock on the workstation does not shift the
        // refresh. The refresh gives the result: false can also mean that the cancelling worked
        // and only the refresh failed.
        return DatebookViews::RefreshAtDate(WorkingDayClock::ServerNow().date());
    });
}

void NewAppointment(const QString &sStart)
{
    DatebookTab *tab = CurrentDatebookTab();
    // The bar button's enabled state governs the double clicks too, as they all come through here.
    if (!tab || !tab->imgDatebookDatebookListNewAppointment->isEnabled())
        return;
    Handler("imgDatebookDatebookListNewAppointmentClick", [&] {
        // The logged-in agent is both owner and creator of the new appointment; the other values
        // keep their defaults.
        TAppointmentValues values;
        values.sAgentID = MyLoginConf.sAgenteCod;
        values.sCreatedByID = MyLoginConf.sAgenteCod;
        values.sCreatedByDesc = MyLoginConf.sAgenteDesc;
        DatebookEdit::DatebookViewAtDatebookList(CRM_DATEBOOK_VIEW_INSERT, sStart, values, nullptr);
    });
}

} // namespace DatebookTabHandlers
