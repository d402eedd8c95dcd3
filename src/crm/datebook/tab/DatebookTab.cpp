/*
 * Builds the datebook tab's widgets and answers questions about what they show. The constructor
 * nests two page controls: the outer one switches between the list and the appointment view, the
 * inner one, inside the list, between month, day and report. Clicks go straight to
 * DatebookTabHandlers. The state lives in the widgets themselves: the filters in the images' Tag
 * property, the kind of list in the inner control's current page, the date in the calendar.
 * SetWindowLanguage and ResetForLogin work on the finished tree, so they can run only after
 * construction.
 */
#include "crm/datebook/tab/DatebookTab.h"

#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "crm/CRMWidgets.h"
#include "crm/datebook/tab/DatebookCalendar.h"
#include "crm/datebook/views/DatebookEdit.h"
#include "crm/datebook/tab/DatebookHovers.h"
#include "crm/datebook/tab/DatebookImages.h"
#include "crm/datebook/list/DatebookShares.h"
#include "crm/datebook/tab/DatebookTabHandlers.h"
#include "crm/datebook/tab/DatebookTabTextRows.h"
#include "crm/datebook/views/DatebookViews.h"
#include "crm/datebook/tab/DatebookWidgets.h"
#include "crm/list/ListSearchArea.h"
#include "platform/ui/controls/CounterBlocks.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/reads/BusyBarTrack.h"
#include "ui/texts/WindowTextApplier.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

namespace DatebookTabParts {

using namespace DatebookWidgets;

// A QPointer turns null by itself when the tab is destroyed, so CurrentDatebookTab then returns
// null instead of a dangling pointer. Its callers must expect null, also before the first
// SetCurrentDatebookTab.
QPointer<DatebookTab> currentTab;

constexpr int nActionBarHeight = 44;
constexpr int nGoBackWidth = 37; // the main window's go-back button

// With the tab bar hidden the user has no tabs to click: code changes the page through
// setCurrentWidget.
PageControl *HiddenTabs(QWidget *parent, const char *name)
{
    auto *pages = new PageControl(parent);
    pages->setObjectName(QString::fromLatin1(name));
    pages->tabBar()->hide();
    pages->SetKeyboardPaging(false);
    pages->setDocumentMode(true);
    return pages;
}

// Returns the scroll area and hands its inner panel back through body, named after the area with
// "Body" added. Fill the panel, not the area.
QScrollArea *ScrollBox(QWidget *parent, const char *name, QWidget **body, long nColour)
{
    auto *box = new QScrollArea(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The body keeps the size it is given and does not follow the area, so whoever fills it must
    // also size it, or its contents will not scroll as meant.
    box->setWidgetResizable(false);
    *body = Panel(nullptr, QString::fromLatin1(name) + QStringLiteral("Body"), nColour);
    // The area takes ownership here, which is why the panel was made without a parent.
    box->setWidget(*body);
    // The viewport shows wherever the body is smaller than the area, so it gets the same colour.
    SetBackground(box->viewport(), Bgr(nColour));
    return box;
}

// An image without a Tag counts as 0, since an invalid QVariant converts to 0.
bool TagOn(const IndexedImage *image)
{
    return TUtil::StrToBoolEx(QString::number(image->property("Tag").toInt()));
}


} // namespace DatebookTabParts

using namespace DatebookTabParts;

DatebookTab *CurrentDatebookTab()
{
    return currentTab;
}

// Keeps the pointer without owning the tab; passing null clears it.
void SetCurrentDatebookTab(DatebookTab *tab)
{
    currentTab = tab;
}

DatebookTab::DatebookTab(QWidget &tabDatebook) : QWidget(&tabDatebook)
{
    setObjectName(QStringLiteral("pnlDatebookMain"));
    // The layout is installed on the page itself, so the page must come without a layout of its
    // own: a QWidget holds only one.
    auto *pageLayout = new QVBoxLayout(&tabDatebook);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pgcDatebookDatebook = HiddenTabs(this, "pgcDatebookDatebook");
    pgcDatebookDatebook->setProperty("Tag", 0);
    tabDatebookDatebookList = NamedPage(pgcDatebookDatebook, "tabDatebookDatebookList");
    tabDatebookDatebookView = NamedPage(pgcDatebookDatebook, "tabDatebookDatebookView");
    layout->addWidget(pgcDatebookDatebook);

    auto *list = tabDatebookDatebookList;
    auto *listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    // Returns nothing but sets pnlDatebookDatebookListActions, so it must run before the next line
    // adds that panel to the layout.
    BuildActionBar(list);
    listLayout->addWidget(pnlDatebookDatebookListActions);
    listLayout->addWidget(BuildInfo(list));
    listLayout->addWidget(BuildSearch(list));
    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(BuildCalendar(list));
    // The stretch of 1 gives the views the width left beside the calendar panel, which is fixed at
    // 220.
    body->addWidget(BuildViews(list), 1);
    listLayout->addLayout(body, 1);
    DatebookHovers::Install(*this);

    BuildBusyBarTrack(*pnlDatebookDatebookListActions, QStringLiteral("pnlDatebookList"));
}

// The images are placed by hand, left to right in the order of the calls below, with no layout.
// New appointment lies at 37, day, month and report at 92, 136 and 180, the filters at 235, 279
// and 323, cancel at 378. Moving a call moves its image and shifts those after it.
void DatebookTab::BuildActionBar(QWidget *list)
{
    pnlDatebookDatebookListActions = Panel(list, QStringLiteral("pnlDatebookDatebookListActions"), 0xE9E9EA);
    pnlDatebookDatebookListActions->setFixedHeight(nActionBarHeight);
    const QMap<int, QPixmap> pictures = DatebookActionImages();
    // The main window's go-back button lies over the bar's left end: the images start right of it.
    int nLeft = nGoBackWidth;
    const auto image = [&](const char *name, int nIndex, bool bDividerBefore) {
        // A divider takes 11 pixels: 5 free, 1 for the line and 5 free again. After the first
        // image nLeft is 81, so the line stands at 86 and the next image starts at 92.
        if (bDividerBefore) {
            auto *divider = Panel(pnlDatebookDatebookListActions, QString(), 0xC8C8C8);
            divider->setGeometry(nLeft + 5, 8, 1, 28);
            nLeft += 11;
        }
        auto *img = new IndexedImage(pnlDatebookDatebookListActions);
        img->setObjectName(QString::fromLatin1(name));
        img->SetImages(pictures);
        img->SetImageIndex(nIndex);
        // The picture is 47 high in a bar of 44, so it overhangs by 1 above and 2 below. What is
        // cut off is transparent in the pictures Mark draws, whose frame starts 7 pixels down.
        img->setGeometry(nLeft, -1, 44, 47);
        img->setProperty("Tag", 0);
        nLeft += 44;
        return img;
    };
    imgDatebookDatebookListNewAppointment = image("imgDatebookDatebookListNewAppointment", 49, false);
    imgDatebookDatebookListDay = image("imgDatebookDatebookListDay", 55, true);
    imgDatebookDatebookListMonth = image("imgDatebookDatebookListMonth", 57, false);
    imgDatebookDatebookListReport = image("imgDatebookDatebookListReport", 152, false);
    // The order is fixed by use: ShowActive, ShowInactive and ShowCanceled read slots 0, 1 and 2,
    // and the picture of slot n when off is 67 + 2 * n.
    imgFilter[0] = image("imgDatebookDatebookListViewActive", 67, true);
    imgFilter[1] = image("imgDatebookDatebookListViewInactive", 69, false);
    imgFilter[2] = image("imgDatebookDatebookListViewCanceled", 71, false);
    imgDatebookDatebookListCancelAllAppointments = image("imgDatebookDatebookListCancelAllAppointments", 147, true);
    // This place, 422, is provisional: resizeEvent moves the image to the right end.
    imgDatebookDatebookListRefresh = image("imgDatebookDatebookListRefresh", 0, false);

    using namespace DatebookTabHandlers;
    // Passing this as context ends the connections together with the tab.
    connect(imgDatebookDatebookListNewAppointment, &IndexedImage::clicked, this, [] { NewAppointment(QString()); });
    connect(imgDatebookDatebookListMonth, &IndexedImage::clicked, this, [] { ViewClick(CRM_DATEBOOK_LIST_MONTH); });
    connect(imgDatebookDatebookListDay, &IndexedImage::clicked, this, [] { ViewClick(CRM_DATEBOOK_LIST_DAY); });
    connect(imgDatebookDatebookListReport, &IndexedImage::clicked, this, [] { ViewClick(CRM_DATEBOOK_LIST_REPORT); });
    // n is captured by value because the loop variable is gone by the time of a click.
    for (int n = 0; n < 3; ++n)
        connect(imgFilter[static_cast<std::size_t>(n)], &IndexedImage::clicked, this, [n] { FilterClick(n); });
    connect(imgDatebookDatebookListCancelAllAppointments, &IndexedImage::clicked, this,
            [] { imgDatebookDatebookListCancelAllAppointmentsClick(); });
    connect(imgDatebookDatebookListRefresh, &IndexedImage::clicked, this, [] { imgDatebookDatebookListRefreshClick(); });
}

QWidget *DatebookTab::BuildInfo(QWidget *list)
{
    auto *info = Panel(list, QStringLiteral("pnlDatebookDatebookListMainInfo"), 0xFFFFFF);
    auto *row = new QHBoxLayout(info);
    row->setContentsMargins(17, 0, 7, 0);
    lblDatebookDatebookListTitle = Label(info, QStringLiteral("lblDatebookDatebookListTitle"), 16, false, 0x7A7A7A);
    row->addWidget(lblDatebookDatebookListTitle, 1);
    auto *counters = new CounterBlocks(info);
    // The object names count from 1 while lblInfoValue counts from 0: block 0 is named Info1.
    for (int n = 0; n < 3; ++n) {
        const QString sBase = QStringLiteral("lblDatebookDatebookListInfo%1").arg(n + 1);
        const CounterBlocks::TBlock &block = counters->Add();
        block.image->setObjectName(QStringLiteral("imgDatebookDatebookListInfo%1").arg(n + 1));
        block.description->setObjectName(sBase + QStringLiteral("Desc"));
        block.value->setObjectName(sBase + QStringLiteral("Value"));
        lblInfoValue[static_cast<std::size_t>(n)] = block.value;
    }
    row->addWidget(counters);
    // The height is read after the three blocks have been added, so that it takes them into
    // account.
    info->setFixedHeight(counters->height());
    return info;
}

QWidget *DatebookTab::BuildSearch(QWidget *list)
{
    // The lists' search box: subject, phone and the date range; notes, the
    // contact's or lead's name and e-mail.
    const std::vector<TSearchField> vFields = {
        {"lblDatebookDatebookListSearchFieldsSubjectDesc", "txtDatebookDatebookListSearchFieldsSubjectValue"},
        {"lblDatebookDatebookListSearchFieldsPhoneDesc", "txtDatebookDatebookListSearchFieldsPhoneValue"},
        {"lblDatebookDatebookListSearchFieldsDateFromDesc", "txtDatebookDatebookListSearchFieldsDateFromValue",
         TSearchField::Date},
        {"lblDatebookDatebookListSearchFieldsDateToDesc", "txtDatebookDatebookListSearchFieldsDateToValue",
         TSearchField::DateTo},
        {"lblDatebookDatebookListSearchFieldsNotesDesc", "txtDatebookDatebookListSearchFieldsNotesValue"},
        {"lblDatebookDatebookListSearchFieldsContactLeadNameDesc", "txtDatebookDatebookListSearchFieldsContactLeadNameValue"},
        {"lblDatebookDatebookListSearchFieldsContactLeadMailDesc", "txtDatebookDatebookListSearchFieldsContactLeadMailValue"},
    };
    auto *area = new ListSearchArea(list, QStringLiteral("Datebook"), vFields,
                                    [] { DatebookTabHandlers::cmdDatebookDatebookListSearchExecClick(); },
                                    [] { DatebookTabHandlers::cmdDatebookDatebookListClearExecClick(); });
    area->AfterFold = [] { DatebookTabHandlers::SearchFolded(); };
    pnlDatebookDatebookListSearch = area;
    // These lookups go by object name and give null when no child bears it, so the names must stay
    // equal to those ListSearchArea gives its parts.
    pnlDatebookDatebookListSearchCollapsed = area->findChild<QWidget *>(QStringLiteral("pnlDatebookDatebookListSearchCollapsed"));
    imgDatebookDatebookListSearchCollapsedAction =
        area->findChild<IndexedImage *>(QStringLiteral("imgDatebookDatebookListSearchCollapsedAction"));
    pnlDatebookDatebookListSearchFields = area->findChild<QWidget *>(QStringLiteral("pnlDatebookDatebookListSearchFields"));
    const std::vector<QLineEdit *> &vBoxes = area->Fields();
    // The indexes follow the rows of vFields. The text boxes are 0, 1, 4, 5 and 6; 2 and 3 are the
    // dates, kept in members of their own. A row added or moved above means renumbering here.
    txtSearch = {vBoxes[0], vBoxes[1], vBoxes[4], vBoxes[5], vBoxes[6]};
    txtDatebookDatebookListSearchFieldsDateFromValue = vBoxes[2];
    txtDatebookDatebookListSearchFieldsDateToValue = vBoxes[3];
    return area;
}

QWidget *DatebookTab::BuildCalendar(QWidget *list)
{
    // The calendar across the panel's top, under it a 45-pixel band with the
    // shares' caption on its bottom edge, then the shares, 5 in from the left
    // and the bottom and 8 from the right.
    auto *side = Panel(list, QStringLiteral("pnlDatebookDatebookCalendar"), 0xFFFFFF);
    side->setFixedWidth(220);
    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 5);
    layout->setSpacing(0);
    cldDatebookDatebookCalendar = new DatebookCalendar(side);
    cldDatebookDatebookCalendar->setObjectName(QStringLiteral("cldDatebookDatebookCalendar"));
    cldDatebookDatebookCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Tall enough for its six weeks in the small type.
    cldDatebookDatebookCalendar->setFixedHeight(180);
    // The font change reaches DatebookCalendar::event, which fits the day names again. At a width
    // of 220 each column has 220 / 7 = 31 pixels, less the cell margins.
    cldDatebookDatebookCalendar->setFont(Font(8, false));
    connect(cldDatebookDatebookCalendar, &QCalendarWidget::clicked, this,
            [] { DatebookTabHandlers::cldDatebookDatebookCalendarClick(); });
    // Return or Enter on a date emits activated, so the keyboard reaches the handler too. A double
    // click emits it as well, so the handler can run more than once for one date.
    connect(cldDatebookDatebookCalendar, &QCalendarWidget::activated, this,
            [] { DatebookTabHandlers::cldDatebookDatebookCalendarClick(); });
    layout->addWidget(cldDatebookDatebookCalendar);
    auto *band = Panel(side, QStringLiteral("imgDatebookDatebookCalendarSeparator"), 0xFFFFFF);
    band->setFixedHeight(45);
    // The band has no layout, so the line and the caption are placed by hand; their 220 must match
    // the panel's fixed width.
    Panel(band, QStringLiteral("pnlDatebookDatebookCalendarSelectUsersSep"), 0xEEEEEE)->setGeometry(0, 0, 220, 2);
    QLabel *shares = Label(band, QStringLiteral("lblDatebookDatebookCalendarSelectUsers"), 10, false);
    shares->setAlignment(Qt::AlignCenter);
    shares->setGeometry(0, 45 - 20, 220, 20);
    layout->addWidget(band);
    pnlDatebookDatebookCalendarSelectUsers = ScrollBox(side, "pnlDatebookDatebookCalendarSelectUsers", &pnlSharesBody, 0xFFFFFF);
    auto *sharesRow = new QHBoxLayout;
    sharesRow->setContentsMargins(5, 0, 8, 0);
    sharesRow->addWidget(pnlDatebookDatebookCalendarSelectUsers);
    // The shares get the height left under the calendar and the band, 180 + 45 = 225 pixels, less
    // the bottom margin of 5. Their width is 220 - 5 - 8 = 207.
    layout->addLayout(sharesRow, 1);
    return side;
}

// Makes the three list pages and the empty panels in them; no appointment is placed here. The
// month panel fills its page without scrolling, while the day and the report get scroll boxes.
QWidget *DatebookTab::BuildViews(QWidget *list)
{
    pgcDatebookDatebookList = HiddenTabs(list, "pgcDatebookDatebookList");
    tabDatebookDatebookListMonth = NamedPage(pgcDatebookDatebookList, "tabDatebookDatebookListMonth");
    tabDatebookDatebookListDay = NamedPage(pgcDatebookDatebookList, "tabDatebookDatebookListDay");
    tabDatebookDatebookListReport = NamedPage(pgcDatebookDatebookList, "tabDatebookDatebookListReport");

    auto *monthLayout = new QVBoxLayout(tabDatebookDatebookListMonth);
    monthLayout->setContentsMargins(0, 0, 0, 0);
    pnlDatebookDatebookListMonth = Panel(tabDatebookDatebookListMonth, QStringLiteral("pnlDatebookDatebookListMonth"), 0xECEDF0);
    monthLayout->addWidget(pnlDatebookDatebookListMonth);

    auto *dayLayout = new QVBoxLayout(tabDatebookDatebookListDay);
    dayLayout->setContentsMargins(0, 0, 0, 0);
    dayLayout->setSpacing(0);
    pnlDatebookDatebookListDayCurrentDay = Label(tabDatebookDatebookListDay, QStringLiteral("pnlDatebookDatebookListDayCurrentDay"), 9, true, 0x2C2C2C);
    pnlDatebookDatebookListDayCurrentDay->setFixedHeight(32);
    pnlDatebookDatebookListDayCurrentDay->setAlignment(Qt::AlignCenter);
    dayLayout->addWidget(pnlDatebookDatebookListDayCurrentDay);
    // The full-day band is a row of its own above the scroll box, so it stays in sight while the
    // day scrolls beneath it.
    pnlDatebookDatebookListDayFullDayBack = Panel(tabDatebookDatebookListDay, QStringLiteral("pnlDatebookDatebookListDayFullDayBack"), 0xECEDF0);
    pnlDatebookDatebookListDayFullDayBack->setFixedHeight(25);
    pnlDatebookDatebookListDayFullDaySeparator = Panel(pnlDatebookDatebookListDayFullDayBack, QStringLiteral("pnlDatebookDatebookListDayFullDaySeparator"), 0xFFFFFF);
    // Covers x 1 to 45 and leaves the lowest 5 of the band's 25 pixels in its own colour.
    pnlDatebookDatebookListDayFullDaySeparator->setGeometry(1, 0, 45, 20);
    pnlDatebookDatebookListDayFullDay = Panel(pnlDatebookDatebookListDayFullDayBack, QStringLiteral("pnlDatebookDatebookListDayFullDay"), 0xFFFFFF);
    DatebookTabHandlers::OpenOnDoubleClick(pnlDatebookDatebookListDayFullDay);
    dayLayout->addWidget(pnlDatebookDatebookListDayFullDayBack);
    pnlDatebookDatebookListDay = ScrollBox(tabDatebookDatebookListDay, "pnlDatebookDatebookListDay", &pnlDayBody, 0xECEDF0);
    dayLayout->addWidget(pnlDatebookDatebookListDay, 1);

    auto *reportLayout = new QVBoxLayout(tabDatebookDatebookListReport);
    reportLayout->setContentsMargins(0, 0, 0, 0);
    pnlDatebookDatebookListReport = ScrollBox(tabDatebookDatebookListReport, "pnlDatebookDatebookListReport", &pnlReportBody, 0xECEDF0);
    reportLayout->addWidget(pnlDatebookDatebookListReport);
    return pgcDatebookDatebookList;
}

bool DatebookTab::ShowActive() const
{
    return TagOn(imgFilter[0]);
}

bool DatebookTab::ShowInactive() const
{
    return TagOn(imgFilter[1]);
}

bool DatebookTab::ShowCanceled() const
{
    return TagOn(imgFilter[2]);
}

QDate DatebookTab::CalendarDate() const
{
    return cldDatebookDatebookCalendar->selectedDate();
}

// Month and day are tested for by name; any other current page counts as the report, and so would
// having none.
TCRM_Datebook_List_OPT DatebookTab::ActiveListType() const
{
    QWidget *page = pgcDatebookDatebookList->currentWidget();
    if (page == tabDatebookDatebookListMonth)
        return CRM_DATEBOOK_LIST_MONTH;
    return page == tabDatebookDatebookListDay ? CRM_DATEBOOK_LIST_DAY : CRM_DATEBOOK_LIST_REPORT;
}

void DatebookTab::SetWindowLanguage()
{
    // Must come before FitSearchCaptions, which takes each label's text as the whole caption. Run
    // twice without fresh texts, it would find the cut text short enough and clear the hint that
    // holds the full one.
    WindowTextApplier::Apply(*this, DatebookTabTextRows(), nLanguage);
    FitSearchCaptions();
    // Qt's calendar takes over the locale's first day of the week here, so the first day has to be
    // set after it, not before.
    cldDatebookDatebookCalendar->setLocale(AgentLocale());
    // Weeks start on Sunday in every language, as in the month grid.
    cldDatebookDatebookCalendar->setFirstDayOfWeek(Qt::Sunday);
    DatebookViews::SetLanguage(*this);
}

// A search caption longer than the 110 pixels before its box, as some are in
// Spanish, is cut to them and keeps its whole text as its hint.
void DatebookTab::FitSearchCaptions()
{
    constexpr int nCaptionRoom = 110;
    for (QLabel *caption : pnlDatebookDatebookListSearchFields->findChildren<QLabel *>()) {
        // The search goes through nested children too, so labels that are not captions are passed
        // over by name.
        if (!caption->objectName().endsWith(QLatin1StringView("Desc")))
            continue;
        // Until a label is polished its style sheet font may not be in force, and the width would
        // be measured in the wrong type.
        caption->ensurePolished();
        const QString sText = caption->text();
        // A caption of exactly 110 pixels still counts as fitting.
        const bool bLong = caption->fontMetrics().horizontalAdvance(sText) > nCaptionRoom;
        caption->setText(bLong ? caption->fontMetrics().elidedText(sText, Qt::ElideRight, nCaptionRoom) : sText);
        // The empty hint clears one left by a language in which the caption was too long.
        caption->setToolTip(bLong ? sText : QString());
        caption->adjustSize();
    }
}

// Brings the tab back to a neutral state for a new session: open edits closed, shares and entries
// freed, filters off, the list in front and the search empty. The lines here set neither the inner
// list page nor the calendar's date.
void DatebookTab::ResetForLogin()
{
    DatebookEdit::CloseAll();
    DatebookShares::Free(*this);
    DatebookViews::FreeEntries(*this);
    for (int n = 0; n < 3; ++n) {
        // The picture does not follow the Tag, so both are set; with the Tag alone a filter would
        // be off but still look on.
        imgFilter[static_cast<std::size_t>(n)]->setProperty("Tag", 0);
        imgFilter[static_cast<std::size_t>(n)]->SetImageIndex(67 + 2 * n);
    }
    pgcDatebookDatebook->setCurrentWidget(tabDatebookDatebookList);
    pgcDatebookDatebook->setProperty("Tag", 0);
    // The previous agent's search is not the new session's.
    for (QLineEdit *edit : txtSearch)
        edit->clear();
    // The date boxes are not among txtSearch, so the loop above does not reach them.
    txtDatebookDatebookListSearchFieldsDateFromValue->clear();
    txtDatebookDatebookListSearchFieldsDateToValue->clear();
}

void DatebookTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The action bar spans the tab; its own width may not follow until its layout runs.
    imgDatebookDatebookListRefresh->move(width() - 44 - 7, -1);
}
