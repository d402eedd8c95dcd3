#pragma once

#include "core/records/Enumerations.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>

class IndexedImage;
class PageControl;
class QCalendarWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class TfrmPrincipal;

// The month grid's controls: week-day headers, 42 day cells with their
// labels, and the entries of the last build.
struct TDatebookListMonthDynamic {
    std::array<QPointer<QLabel>, 7> pnlWeekDay{};
    std::array<QPointer<QWidget>, 42> pnlMonthDay{};
    std::array<QPointer<QLabel>, 42> lblMonthDay{};
    QStringList sSchedIDDay;
    QList<QPointer<QLabel>> lblSchedDay;
};

// The day view's 24 hour rows and the entries of the last build.
struct TDatebookListDayDynamic {
    std::array<QPointer<QWidget>, 24> pnlBack{};
    std::array<QPointer<QWidget>, 24> pnlHour{};
    std::array<QPointer<QWidget>, 24> pnlHourNumber{};
    std::array<QPointer<QLabel>, 24> lblHourNumber{};
    QStringList sSchedIDDay;
    QList<QPointer<QLabel>> pnlSched;
    QStringList sSchedIDFullDay;
    QList<QPointer<QLabel>> pnlFullDay;
};

// The report's month groups, date labels and rows of the last build.
struct TDatebookListReportDynamic {
    QList<QPointer<QWidget>> pnlMonth;
    QList<QPointer<QWidget>> pnlSchedMonth;
    QList<QPointer<QLabel>> lblSchedDate;
    QStringList sSchedIDDay;
    QList<QPointer<QWidget>> pnlSched;
    // Its rows are built when its page is shown; until then they may be out of date.
    bool bOutOfDate = false;
};

// The rows of the agendas shared with the agent, one per share row.
struct TDatebookShareDynamic {
    QList<QPointer<QCheckBox>> chkDatebookShare;
    QList<QPointer<QToolButton>> clrDatebookShare;
    QList<QPointer<QLabel>> lblDatebookShare;
    QList<QPointer<QWidget>> pnlDatebookShareSeparator;
};

// The datebook tab of the main window: pgcDatebookDatebook with the list
// page (action bar, counters, folding search, the calendar with the shared
// agendas, and the month, day and report pages) and the appointment page.
class DatebookTab : public QWidget
{
public:
    explicit DatebookTab(QWidget &tabDatebook);

    PageControl *pgcDatebookDatebook = nullptr;
    QWidget *tabDatebookDatebookList = nullptr;
    QWidget *tabDatebookDatebookView = nullptr;

    QWidget *pnlDatebookDatebookListActions = nullptr;
    IndexedImage *imgDatebookDatebookListNewAppointment = nullptr;
    IndexedImage *imgDatebookDatebookListDay = nullptr;
    IndexedImage *imgDatebookDatebookListMonth = nullptr;
    IndexedImage *imgDatebookDatebookListReport = nullptr;
    std::array<IndexedImage *, 3> imgFilter{}; // active, inactive, canceled
    IndexedImage *imgDatebookDatebookListCancelAllAppointments = nullptr;
    IndexedImage *imgDatebookDatebookListRefresh = nullptr;

    QLabel *lblDatebookDatebookListTitle = nullptr;
    std::array<QLabel *, 3> lblInfoValue{}; // day, week, month

    QWidget *pnlDatebookDatebookListSearch = nullptr;
    QWidget *pnlDatebookDatebookListSearchCollapsed = nullptr;
    IndexedImage *imgDatebookDatebookListSearchCollapsedAction = nullptr;
    QWidget *pnlDatebookDatebookListSearchFields = nullptr;
    // Subject, phone, notes, contact or lead name, contact or lead e-mail.
    std::array<QLineEdit *, 5> txtSearch{};
    QLineEdit *txtDatebookDatebookListSearchFieldsDateFromValue = nullptr;
    QLineEdit *txtDatebookDatebookListSearchFieldsDateToValue = nullptr;

    QCalendarWidget *cldDatebookDatebookCalendar = nullptr;
    QScrollArea *pnlDatebookDatebookCalendarSelectUsers = nullptr;
    QWidget *pnlSharesBody = nullptr;

    PageControl *pgcDatebookDatebookList = nullptr;
    QWidget *tabDatebookDatebookListMonth = nullptr;
    QWidget *tabDatebookDatebookListDay = nullptr;
    QWidget *tabDatebookDatebookListReport = nullptr;
    QWidget *pnlDatebookDatebookListMonth = nullptr;
    QLabel *pnlDatebookDatebookListDayCurrentDay = nullptr;
    QWidget *pnlDatebookDatebookListDayFullDayBack = nullptr;
    QWidget *pnlDatebookDatebookListDayFullDaySeparator = nullptr;
    QWidget *pnlDatebookDatebookListDayFullDay = nullptr;
    QScrollArea *pnlDatebookDatebookListDay = nullptr;
    QWidget *pnlDayBody = nullptr;
    QScrollArea *pnlDatebookDatebookListReport = nullptr;
    QWidget *pnlReportBody = nullptr;

    TDatebookListMonthDynamic MyDatebookListMonthDynamic;
    TDatebookListDayDynamic MyDatebookListDayDynamic;
    TDatebookListReportDynamic MyDatebookListReportDynamic;
    TDatebookShareDynamic MyDatebookShareDynamic;

    // The three filter flags read from the toggles' tags.
    bool ShowActive() const;
    bool ShowInactive() const;
    bool ShowCanceled() const;
    QDate CalendarDate() const;
    // The view of the page shown.
    TCRM_Datebook_List_OPT ActiveListType() const;

    void SetWindowLanguage();
    // A new login: the views' entries and the shared agendas of the last one go.
    void ResetForLogin();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildActionBar(QWidget *list);
    QWidget *BuildInfo(QWidget *list);
    QWidget *BuildSearch(QWidget *list);
    QWidget *BuildCalendar(QWidget *list);
    QWidget *BuildViews(QWidget *list);
    void FitSearchCaptions();
};

// The tab the datebook paints; null before start-up built it and in tests
// that need no window.
DatebookTab *CurrentDatebookTab();
void SetCurrentDatebookTab(DatebookTab *tab);

// Connects the datebook's opening, layout and keys to the window; each finds
// the tab when called and does nothing before it is built.
void InstallDatebookTab(TfrmPrincipal &window);
// Builds the tab on the main window's datebook page once (the first working
// day does, as it dresses the window) and returns it; null without the page.
DatebookTab *BuildDatebookTab(TfrmPrincipal &window);
