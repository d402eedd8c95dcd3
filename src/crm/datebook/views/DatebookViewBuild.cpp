/*
 * Draws the appointments of the list into the datebook tab as a month grid, a day plan or a
 * report. DatebookBuildScheds takes a local copy of the list, turns its rows into entries and
 * hands them to one of three builders. A builder first deletes the controls it made last time,
 * then creates new ones and records them in the tab with their appointment ids in parallel lists.
 * Colours and fonts come from SetAttr_DatebookSchedPanel, which depends on the entry's agent and
 * state. The code creates and deletes widgets, so it belongs on the user-interface thread.
 */
#include "crm/datebook/views/DatebookViews.h"

#include "core/records/ConfigListsCRM.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/util/time/StoredDateShown.h"
#include "crm/datebook/list/DatebookEntries.h"
#include "crm/datebook/tab/DatebookImages.h"
#include "crm/datebook/list/DatebookMonthGrid.h"
#include "crm/datebook/DatebookRecord.h"
#include "crm/datebook/list/DatebookRows.h"
#include "crm/datebook/tab/DatebookTab.h"
#include "crm/datebook/tab/DatebookTabHandlers.h"
#include "crm/datebook/views/DatebookViewTexts.h"
#include "crm/datebook/tab/DatebookWidgets.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "platform/ui/controls/PlainText.h"

#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>
#include <tuple>

namespace DatebookViews {

namespace {

using namespace DatebookWidgets;
using DatebookDayPlan::Round;

// Base colour of entries that belong to the logged-in agent; other agents get theirs from
// ShareColour. It passes through Bgr, so its bytes must stay in the order that function reads.
constexpr long clOwn = 0xD97400;

// The rows of the list that hold an appointment, read for the views.
QList<TSchedEntry> Entries(const DatebookList::TLocalCopy &copy)
{
    QList<TSchedEntry> vEntries;
    // Both bounds are needed, as nTotal and the size of vList are separate values. The list row
    // goes into the entry, not its position in the result: if row 0 is unused, the first entry
    // still carries row 1.
    for (int nRow = 0; nRow < copy.nTotal && nRow < copy.vList.size(); ++nRow)
        if (copy.vInfo.value(nRow).bUsedByDB)
            vEntries.append(DatebookEntries::Read(copy.vList.at(nRow), nRow));
    return vEntries;
}

// Every entry opens its appointment on a double click and carries its list row and its id.
template <typename Control>
Control *Entry(Control *control, const TSchedEntry &entry, const QString &sName, bool bBold)
{
    // The list row makes the name unique within one kind of entry: row 12 of the day plan becomes
    // "pnlDatebookListSchedOpen_12".
    control->setObjectName(sName + QString::number(entry.nRow));
    control->setProperty("Tag", entry.nRow);
    control->setProperty("sSchedID", entry.sId);
    control->setToolTip(entry.sHint);
    DatebookTabHandlers::OpenOnDoubleClick(control);
    // Works from the font the control already has, so a caller sets the point size before this and
    // changes the colours, if it must, after it.
    SetAttr_DatebookSchedPanel(control, entry.tState, bBold, entry.sAgent);
    return control;
}

// Deletes at once, not at the next turn of the event loop, so none of these controls may still be
// handling an event. Where one list holds the parents of another's controls, the children's list
// must be freed first.
template <typename List>
void FreeAll(List &vControls)
{
    for (auto &control : vControls)
        delete control.data();
    vControls.clear();
}

// Text is anchored at the top left, so a panel too low for its text keeps the beginning visible
// and loses the end. Text and geometry are left to the caller.
QLabel *EntryLabel(QWidget *parent, int nPoint)
{
    auto *label = PlainText::Label(parent);
    label->setFont(Font(nPoint, false));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Matches entries to cells by day number: each entry of the selected month looks through the 42
// cells for one whose Tag is its day. Entries beyond what a cell can hold are merged into a single
// counting label.
void BuildMonth(DatebookTab &tab, const QList<TSchedEntry> &vEntries, const QDate &tSelectedDate, const TFilter &filter)
{
    TDatebookListMonthDynamic &month = tab.MyDatebookListMonthDynamic;
    FreeAll(month.lblSchedDay);
    month.sSchedIDDay.clear();
    std::array<int, 42> nShown{};
    std::array<int, 42> nHidden{};
    std::array<QLabel *, 42> more{};
    for (const TSchedEntry &entry : vEntries) {
        // Month and year are both compared, since the list can hold other months. An entry without
        // a valid day has month 0 and drops out here.
        if (entry.tDay.month() != tSelectedDate.month() || entry.tDay.year() != tSelectedDate.year() ||
            !DatebookEntries::IsSchedStateShown(entry.tState, filter.bShowActive, filter.bShowInactive, filter.bShowCanceled))
            continue;
        for (std::size_t i = 0; i < 42; ++i) {
            QWidget *cell = month.pnlMonthDay[i];
            if (!cell || cell->property("Tag").toInt() != entry.tDay.day())
                continue;
            // Counts the entries met in this cell, hidden ones included, and also gives the row of
            // the label: the first lies at 18 pixels, the second at 36, leaving the top strip of
            // the cell free.
            const int n = ++nShown[i];
            if (n > DatebookMonthGrid::EntriesThatFit(cell->height())) {
                ++nHidden[i];
                // Created at the first entry that doesn't fit and only updated afterwards. If
                // three fit and five fall on the day, the fourth sets the count to 1 and the fifth
                // to 2.
                if (!more[i]) {
                    more[i] = Label(cell, QStringLiteral("lblSchedDayMore%1").arg(i + 1), 8, false);
                    more[i]->setAlignment(Qt::AlignRight);
                    month.lblSchedDay.append(more[i]);
                    // Stands in for an appointment id, so that position n of this list still
                    // belongs to position n of lblSchedDay.
                    month.sSchedIDDay.append(QStringLiteral("-99"));
                }
                more[i]->setText(TextIn(untDatebookViewTexts::CAP_MORE, nLanguage) + QString::number(nHidden[i]));
                more[i]->setGeometry(1, cell->height() - 17 - 1, cell->width() - 4, 17);
                more[i]->show();
                continue;
            }
            QLabel *label = Entry(EntryLabel(cell, 8), entry, QStringLiteral("lblDatebookListSchedDayOpen_"), false);
            label->setGeometry(1, 18 * n, cell->width() - 2, 17);
            label->setText(TUtil::FitTextToWidth(QStringLiteral("   ") + entry.sSubject, cell->width()));
            // A child added to a parent that is already visible stays hidden until it is shown
            // explicitly.
            label->show();
            month.lblSchedDay.append(label);
            month.sSchedIDDay.append(entry.sId);
        }
    }
}

// Gives DatebookDayPlan the day's entries and the size of an hour panel, then turns the placements
// it returns into labels. Timed entries go into the hour panels and all-day entries into the band.
bool BuildDay(DatebookTab &tab, const QList<TSchedEntry> &vEntries, const QDate &tSelectedDate, const TFilter &filter)
{
    TDatebookListDayDynamic &day = tab.MyDatebookListDayDynamic;
    FreeAll(day.pnlSched);
    FreeAll(day.pnlFullDay);
    day.sSchedIDDay.clear();
    day.sSchedIDFullDay.clear();
    QList<TSchedEntry> vDay;
    for (const TSchedEntry &entry : vEntries)
        if (entry.tDay == tSelectedDate)
            vDay.append(entry);
    // Without hour panels there is nothing to draw on. The old entries are already gone by now, so
    // the day is left empty and this counts as success.
    if (!day.pnlHour[0])
        return true;
    const int nHourWidth = day.pnlHour[0]->width();
    const int nHourHeight = day.pnlHour[0]->height();
    const DatebookDayPlan::TPlan plan = DatebookDayPlan::Build(vDay, nHourWidth, nHourHeight, filter);
    for (const DatebookDayPlan::TPanel &placed : plan.vPanels) {
        // The plan refers to entries by their position in vDay, so vDay must not be reordered or
        // filtered between Build and these loops.
        const TSchedEntry &entry = vDay.at(placed.nEntry);
        QLabel *panel = Entry(EntryLabel(day.pnlHour[static_cast<std::size_t>(placed.nHour)], 8), entry,
                              QStringLiteral("pnlDatebookListSchedOpen_"), false);
        panel->setGeometry(placed.nLeft, placed.nTop, placed.nWidth, placed.nHeight);
        panel->setText(TUtil::FitTextToWidth(
            placed.bFullText ? DatebookDayPlan::FullText(entry) : DatebookDayPlan::ShortText(entry), placed.nWidth));
        panel->show();
        day.pnlSched.append(panel);
        day.sSchedIDDay.append(entry.sId);
    }
    QWidget *band = tab.pnlDatebookDatebookListDayFullDay;
    // Height of the band when no entry lasts all day. Otherwise it ends at the last panel: with
    // three entries the third starts at 45 and ends at 65, so the band is 65 high and its back 69.
    int nBandHeight = 20;
    for (const int nEntry : plan.vFullDay) {
        const TSchedEntry &entry = vDay.at(nEntry);
        const int n = static_cast<int>(day.pnlFullDay.size());
        QLabel *panel = Entry(EntryLabel(band, 8), entry, QStringLiteral("pnlDatebookListFullDayOpen_"), false);
        panel->setGeometry(2, n * 22 + 1, band->width() - 3, 20);
        panel->setText(TUtil::FitTextToWidth(DatebookDayPlan::FullText(entry), panel->width()));
        panel->show();
        nBandHeight = panel->y() + panel->height();
        day.pnlFullDay.append(panel);
        day.sSchedIDFullDay.append(entry.sId);
    }
    band->resize(band->width(), nBandHeight);
    tab.pnlDatebookDatebookListDayFullDayBack->setFixedHeight(nBandHeight + 4);
    return plan.vPanels.size() < 1440;
}

// The report's rows: the active appointments by day and start time. A month read
// appends its rows after the list's, so list order would split a day in two.
QList<TSchedEntry> ReportOrder(const QList<TSchedEntry> &vEntries, const QDate &tNoDate)
{
    QList<TSchedEntry> vActive;
    // Completed and cancelled appointments never reach the report, whatever the filter of the
    // month and day views says.
    for (const TSchedEntry &entry : vEntries)
        if (entry.tState == CRM_DATEBOOK_SCHED_STATE_ACTIVE)
            vActive.append(entry);
    const auto key = [&](const TSchedEntry &entry) {
        // Tuples compare from left to right, so the time matters only within one day. An entry
        // without a valid day sorts under tNoDate, the same date BuildReport groups it by; the two
        // must agree or a month would be split.
        return std::tuple(entry.tDay.isValid() ? entry.tDay : tNoDate, entry.nStartHour, entry.nStartMinute);
    };
    // Stable, so appointments that start at the same minute keep their list order from one build
    // to the next.
    std::stable_sort(vActive.begin(), vActive.end(),
                     [&](const TSchedEntry &a, const TSchedEntry &b) { return key(a) < key(b); });
    return vActive;
}

void BuildReport(DatebookTab &tab, const QList<TSchedEntry> &vEntries)
{
    TDatebookListReportDynamic &report = tab.MyDatebookListReportDynamic;
    // Dates and rows are children of the month panels, so they are deleted before them. Passing no
    // entries is a valid way to clear the report.
    FreeAll(report.lblSchedDate);
    FreeAll(report.pnlSched);
    FreeAll(report.pnlSchedMonth);
    FreeAll(report.pnlMonth);
    report.sSchedIDDay.clear();
    QWidget *body = tab.pnlReportBody;
    const int nWidth = tab.pgcDatebookDatebookList->width() - 18;
    int nGroupMonth = -1;
    int nGroupYear = -1;
    int nTop = -1;
    QDate tLastDate;
    // Each month is a group: the date column and the appointments' area beside it, one
    // pixel apart on the report's own colour, and one pixel below the group before.
    QWidget *group = nullptr;
    QWidget *day = nullptr;
    QWidget *area = nullptr;
    for (const TSchedEntry &entry : ReportOrder(vEntries, MyDatebook.tCurrentDate)) {
        const QDate tDay = entry.tDay.isValid() ? entry.tDay : MyDatebook.tCurrentDate;
        // Relies on the sorted order: a group is opened when the month changes and is never
        // returned to. The starting values of -1 make the first entry open one.
        if (tDay.month() != nGroupMonth || tDay.year() != nGroupYear) {
            const int nGroupTop = group ? group->y() + group->height() + 1 : 1;
            const int nGroup = static_cast<int>(report.pnlMonth.size());
            group = Panel(body, QStringLiteral("pnlMonth%1").arg(nGroup), 0xECEDF0);
            group->setGeometry(1, nGroupTop, nWidth, 0);
            day = Panel(group, QStringLiteral("pnlMonthDay%1").arg(nGroup), 0xFFFFFF);
            day->setGeometry(0, 0, 100, 0);
            area = Panel(group, QStringLiteral("pnlSchedMonth%1").arg(nGroup), 0xFFFFFF);
            area->setGeometry(day->width() + 1, 0, nWidth - day->width() - 2, 0);
            // The date column and the area already exist as children, so they become visible along
            // with the group.
            group->show();
            report.pnlMonth.append(group);
            report.pnlSchedMonth.append(area);
            nGroupMonth = tDay.month();
            nGroupYear = tDay.year();
            nTop = -1;
        }
        const bool bNewDate = tDay != tLastDate;
        // The first row of a group starts at 5; each further row adds 45, or 65 when the date
        // changes. Two appointments on one day and one on the next lie at 5, 50 and 115, and the
        // group ends up 160 high.
        nTop = nTop == -1 ? 5 : nTop + (bNewDate ? 65 : 45);
        for (QWidget *grown : {group, day, area})
            grown->resize(grown->width(), nTop + 45);
        if (bNewDate) {
            QLabel *date = Label(day, QStringLiteral("lblSchedDate%1").arg(report.lblSchedDate.size()), 9, false, 0x2C2C2C);
            // The day as the agent reads dates everywhere else, whatever the desktop's own format.
            date->setText(StoredDateShown(tDay.toString(Qt::ISODate)));
            date->move(6, nTop);
            date->show();
            report.lblSchedDate.append(date);
            tLastDate = tDay;
        }
        QWidget *row = Entry(new QWidget(area), entry, QStringLiteral("pnlDatebookListReportOpen_"), false);
        row->setAutoFillBackground(true);
        row->setGeometry(6, nTop, area->width() - 12, 40);
        auto *state = new IndexedImage(row);
        state->SetImages(DatebookStateImages());
        // One fixed image serves all rows, because ReportOrder lets only active appointments
        // through.
        state->SetImageIndex(3);
        state->setToolTip(DatebookEntries::StateCaption(entry.tState));
        state->setGeometry(7, 5, 10, 10);
        // With nFit at 0 the text is not shortened and gets a width of 90; otherwise it is cut to
        // nFit, and the tooltip keeps it whole.
        const auto line = [&](const QString &sText, int nLeft, int nLineTop, bool bBold, int nFit) {
            QLabel *label = EntryLabel(row, 9);
            label->setText(nFit > 0 ? TUtil::FitTextToWidth(sText, nFit) : sText);
            label->setToolTip(sText);
            label->move(nLeft, nLineTop);
            label->resize(nFit > 0 ? nFit : 90, 18);
            SetAttr_DatebookSchedPanel(label, entry.tState, bBold, entry.sAgent);
            // SetAttr_DatebookSchedPanel has just switched the fill on; it is switched off again
            // so that the row's own background shows through.
            label->setAutoFillBackground(false);
        };
        line(DatebookEntries::TimeSpan(entry), 30, 3, false, 0);
        line(entry.sFirstLine, 120, 3, true, row->width() - 120);
        line(entry.sSecondLine, 120, 20, false, row->width() - 120);
        row->show();
        report.pnlSched.append(row);
        report.sSchedIDDay.append(entry.sId);
    }
    // The body is sized by hand to enclose the last group. With no entries it shrinks to a height
    // of 1.
    body->resize(nWidth + 2, group ? group->y() + group->height() + 1 : 1);
}

// Finds the agent in the first column of the share table and takes the colour of the box in the
// same row. An invalid colour means the agent is not shared and the entry keeps its plain look;
// grey means the agent is shared but has no colour box.
QColor ShareColour(const QString &sAgentId)
{
    const TDatebookShareConf &shares = MyDatebookConf.MyDatebookShareConf;
    if (shares.vShare.isEmpty())
        return {};
    const int nRow = static_cast<int>(shares.vShare.at(0).indexOf(sAgentId));
    if (nRow < 0 || nRow >= shares.nTotalShare)
        return {};
    DatebookTab *tab = CurrentDatebookTab();
    if (tab && nRow < tab->MyDatebookShareDynamic.clrDatebookShare.size())
        if (QToolButton *box = tab->MyDatebookShareDynamic.clrDatebookShare.at(nRow))
            return box->property("Colour").value<QColor>();
    return Bgr(0xDDDDDD);
}

// Blends each channel separately with 255, which mutes entries that are no longer active. The
// result is opaque, as the alpha of the input is not carried over.
QColor Whiter(const QColor &colour)
{
    return QColor(TUtil::BlendColor(255, colour.red(), 0.5), TUtil::BlendColor(255, colour.green(), 0.5),
                  TUtil::BlendColor(255, colour.blue(), 0.5));
}

} // namespace

bool DatebookBuildScheds(TCRM_Datebook_List_OPT tListType, const QDate &tSelectedDate, const TFilter &filter)
{
    DatebookTab *tab = CurrentDatebookTab();
    if (!tab)
        return false;
    return guarded<bool>(QStringLiteral("TValidateCRM.DatebookBuildScheds"), LOG_TYPE_VALIDATE,
                         duringProcess(QStringLiteral("DatebookBuildScheds")), false, [&] {
        DatebookList::TLocalCopy copy;
        // The builders work on this copy and not on the shared list. When copying fails, nothing
        // has been deleted yet, so the entries on screen stay as they were.
        if (!DatebookList::SetLocalDatebookVariables(copy))
            return false;
        const QList<TSchedEntry> vEntries = Entries(copy);
        // The date and the filter matter to the month and day views only; any other list type
        // builds the report, which uses neither.
        if (tListType == CRM_DATEBOOK_LIST_MONTH)
            BuildMonth(*tab, vEntries, tSelectedDate, filter);
        else if (tListType == CRM_DATEBOOK_LIST_DAY)
            return BuildDay(*tab, vEntries, tSelectedDate, filter);
        else
            BuildReport(*tab, vEntries);
        return true;
    });
}

void SetAttr_DatebookSchedPanel(QWidget *control, TCRM_Datebook_SchedState_OPT tState, bool bBold, const QString &sAgentId)
{
    guarded<bool>(QStringLiteral("TValidateCRM.SetAttr_DatebookSchedPanel"), LOG_TYPE_VALIDATE,
                  duringProcess(QStringLiteral("SetAttr_DatebookSchedPanel")), false, [&] {
        const QColor base = sAgentId == MyLoginConf.sAgenteCod ? Bgr(clOwn) : ShareColour(sAgentId);
        // Leaves before the font or the palette is touched, so an entry of an unknown agent keeps
        // the look it was created with.
        if (!base.isValid())
            return true;
        const bool bActive = tState == CRM_DATEBOOK_SCHED_STATE_ACTIVE;
        const QColor back = bActive ? base : Whiter(base);
        // Taken from the final background, after any whitening, since a lighter background may
        // call for a different text colour.
        const QColor contrast = TUtil::GetContrastTextColor(back);
        QFont font = control->font();
        // Active entries are bold in any case, so bBold makes a difference only for the other
        // states.
        font.setBold(bActive || bBold);
        font.setStrikeOut(tState == CRM_DATEBOOK_SCHED_STATE_CANCELED);
        control->setFont(font);
        QPalette palette = control->palette();
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::WindowText, bActive ? contrast : Whiter(contrast));
        control->setPalette(palette);
        // A child widget doesn't paint its Window colour by default; without this the background
        // set above would not be seen.
        control->setAutoFillBackground(true);
        return true;
    });
}

void FreeEntries(DatebookTab &tab)
{
    FreeAll(tab.MyDatebookListMonthDynamic.lblSchedDay);
    tab.MyDatebookListMonthDynamic.sSchedIDDay.clear();
    FreeAll(tab.MyDatebookListDayDynamic.pnlSched);
    FreeAll(tab.MyDatebookListDayDynamic.pnlFullDay);
    tab.MyDatebookListDayDynamic.sSchedIDDay.clear();
    tab.MyDatebookListDayDynamic.sSchedIDFullDay.clear();
    // An empty list makes BuildReport delete its controls and shrink the body. The month and day
    // entries are freed directly above, since their builders need a date and a filter; the cells
    // and hour panels themselves remain.
    BuildReport(tab, {});
    MyDatebook.tCurrentDate = QDate();
}

} // namespace DatebookViews
