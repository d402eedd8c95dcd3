// The seven side pages of a contact view: linked contacts with the contact
// search, indications, the 360 history with its seven sheets, events,
// appointments, proposals and tickets. Their grids stay empty until the
// pages are read.

#include "core/records/Translate.h"
#include "core/util/Util.h"
#include "crm/contact_view/build/ContactViewBuild.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contact_view/build/ContactViewTexts.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "crm/contact_view/pages/ContactTimelineBox.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "platform/ui/controls/ResizeWatch.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "ui/texts/LayoutRules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using namespace ContactViewWidgets;
namespace T = ContactViewTexts;

constexpr int nMargin = 17;
constexpr int nStripHeight = 40;
constexpr int nLinksHeight = 154;
// The search's first row of labels stands 40 below its title, the second 37 below the first.
constexpr int nSearchTop = nMargin + 40;
constexpr int nSearchRowGap = 37;
constexpr int nCounterStripHeight = 32 + 51;
// The history's sheets end 16 above the page's bottom, the other pages 17.
constexpr int nHistoryBottom = 16;

// Adds an empty sheet, named and tagged for the slot, at the end of the page control, so the order
// of the calls is the order of the pages.
QWidget *SideSheet(TContactViewBuild &b, PageControl *pages, const char *sName)
{
    auto *sheet = new QWidget(pages);
    sheet->setObjectName(b.Name(sName));
    SetTag(*sheet, b.nSlot);
    pages->addTab(sheet, sheet->objectName());
    return sheet;
}

// A refresh image at nTop on the sheet's right, 17 pixels from its edge, over
// a body that starts a pixel above the image's bottom and ends nBottom above
// the sheet's bottom, 17 pixels from either side.
void PlaceUnderRefresh(QWidget *sheet, QWidget *image, QWidget *body, int nTop, int nBottom)
{
    // Everything is captured by value, as the lambda runs at later resizes. For a sheet of 600 by
    // 400, a 20 by 20 image, nTop 0 and nBottom 17, the image goes to x 563 and the body to 17, 19
    // with a width of 566 and a height of 364. A sheet too low for the body gives it height 0, not
    // a negative one.
    OnResized(sheet, [=] {
        image->move(sheet->width() - nMargin - image->width(), nTop);
        const int nBodyTop = nTop + image->height() - 1;
        body->setGeometry(nMargin, nBodyTop, sheet->width() - 2 * nMargin,
                          std::max(sheet->height() - nBodyTop - nBottom, 0));
    });
}

// Builds one sheet with its refresh image and grid and returns the three pointers. The image's 0,
// 0 is only a starting place; PlaceUnderRefresh sets the real one. No handler is connected here.
TContactViewGridPage GridPage(TContactViewBuild &b, PageControl *pages, const char *sSheet, const char *sRefresh,
                              const char *sGrid, const TTextTriple &hint, int nTop, int nBottom)
{
    TContactViewGridPage page;
    page.tab = SideSheet(b, pages, sSheet);
    page.imgRefresh = Image(page.tab, b.Name(sRefresh), ContactViewImages::Refresh(), 2, Tr(hint), 0, 0);
    page.grd = Grid(page.tab, b.Name(sGrid));
    PlaceUnderRefresh(page.tab, page.imgRefresh, page.grd, nTop, nBottom);
    return page;
}

// The contact search's controls, placed again at each resize of its panel.
struct TSearchControls {
    QWidget *panel = nullptr;
    QWidget *sheet = nullptr;
    QLabel *title = nullptr;
    QWidget *rule = nullptr;
    std::array<QLabel *, 4> labels{};
    std::array<QLineEdit *, 4> edits{};
    QPushButton *find = nullptr;
    QTableWidget *list = nullptr;
};

// Two columns of a label at 17 and its edit at 120 from the column's left,
// the button under the right one and the result grid below.
void PlaceSearch(const TSearchControls &s)
{
    // Called at each resize of the panel, so positions are worked out afresh from the present
    // sizes rather than moved on from the last ones.
    const int nWidth = s.panel->width();
    // Halves are rounded to the even neighbour in the default rounding mode: 601 gives 300 and 603
    // gives 302.
    const int nHalf = static_cast<int>(std::nearbyint(nWidth / 2.0));
    s.rule->setGeometry(nMargin, s.title->y() + s.title->height() + 1, nWidth - 2 * nMargin, 2);
    for (std::size_t k = 0; k < 4; ++k) {
        // Controls 0 and 1 fill the left column and 2 and 3 the right, while k % 2 picks the row.
        // Name stands over document on the left, phone over mail on the right, with the labels at
        // 57 and 94 down.
        const int nColumn = k < 2 ? 0 : nHalf;
        s.labels[k]->move(nColumn + nLabelLeft, nSearchTop + static_cast<int>(k % 2) * nSearchRowGap);
        const int nLeft = nColumn + nValueLeft;
        // Each edit ends 17 before its column's right side. In a panel 600 wide the left one runs
        // from 120 to 283 and the right one from 420 to 583, both 163 wide; in a narrow panel they
        // stop shrinking at 20.
        const int nRight = k < 2 ? nHalf : nWidth;
        s.edits[k]->setGeometry(nLeft, s.labels[k]->y() - 5, std::max(nRight - nLeft - nMargin, 20), s.edits[k]->height());
    }
    // Must follow the loop, which has just put label 1 at 94: the button lands at 126 and the
    // result grid at 168.
    s.find->move(nWidth - s.find->width() - nMargin, s.labels[1]->y() + 32);
    const int nListTop = s.find->y() + 42;
    // Leaves twice the margin free below the grid: a panel 500 high gives it 500 - 168 - 34 = 298.
    // The sheet's width equals the panel's, as LinkedContacts stretches the panel across the
    // sheet.
    s.list->setGeometry(nMargin, nListTop, s.sheet->width() - 2 * nMargin,
                        std::max(s.panel->height() - nListTop - 2 * nMargin, 0));
}

// Places its controls in two steps: a resize of the sheet places the links grid and the panel, and
// the panel's own resize then places the search controls inside it.
void LinkedContacts(TContactViewBuild &b)
{
    TContactsViewDynamic &c = b.c;
    QWidget *sheet = SideSheet(b, c.pgcContactsContactsView, "tabContactsContactsViewContactsLink");
    c.tabContactsContactsViewContactsLink = sheet;
    QTableWidget *links = Grid(sheet, b.Name("grdContactsContactsViewContactsLink"));
    c.grdContactsContactsViewContactsLink = links;
    QWidget *panel = Panel(sheet, b.Name("pnlContactsContactsFindContactsLink"), Qt::white);
    c.pnlContactsContactsFindContactsLink = panel;
    OnResized(sheet, [sheet, links, panel] {
        // The links grid keeps its height of 154 and the search panel takes the rest. The panel
        // starts at 17 + 154 = 171, so a sheet 600 high leaves it 429.
        links->setGeometry(nMargin, nMargin, sheet->width() - 2 * nMargin, nLinksHeight);
        const int nPanelTop = links->y() + links->height();
        panel->setGeometry(0, nPanelTop, sheet->width(), std::max(sheet->height() - nPanelTop, 0));
    });

    TSearchControls search{panel, sheet};
    search.title =
        Label(panel, b.Name("lblContactsContactsFindContactsLinkTitle"), Tr(T::SEARCH_TITLE), nMargin, nMargin, 10, true);
    search.rule = Panel(panel, b.Name("pnlContactsContactsFindContactsLinkTitle"), ButtonColour());
    const QString sName = Tr(T::SEARCH_NAME);
    // Same order as the edit names below. The index also decides the place in PlaceSearch and the
    // entry in txtFindContactsLink, so the lists have to be reordered together.
    const std::pair<const char *, QString> labels[] = {
        {"lblContactsContactsFindContactsLinkName", TUtil::FitTextToWidth(sName, 110)},
        {"lblContactsContactsFindContactsLinkDoc", Tr(T::SEARCH_DOC)},
        {"lblContactsContactsFindContactsLinkPhone", Tr(T::SEARCH_PHONE)},
        {"lblContactsContactsFindContactsLinkMail", Tr(T::SEARCH_MAIL)}};
    static const char *const edits[] = {"txtContactsContactsFindContactsLinkName", "txtContactsContactsFindContactsLinkDoc",
                                        "txtContactsContactsFindContactsLinkPhone", "txtContactsContactsFindContactsLinkMail"};
    for (std::size_t k = 0; k < 4; ++k) {
        QLabel *label = Label(panel, b.Name(labels[k].first), labels[k].second, 0, 0);
        // A caption longer than its room before the edit is cut, and read whole in its hint.
        FitLabel(*label, nValueLeft - nLabelLeft - 3);
        // The name caption was already shortened when the labels list was made, so the label no
        // longer holds the full text; the hint takes it from sName.
        if (k == 0)
            label->setToolTip(sName);
        search.labels[k] = label;
        search.edits[k] = Edit(panel, b.Name(edits[k]), 0, 5, 100, QString());
        c.txtFindContactsLink[k] = search.edits[k];
    }
    search.find = new QPushButton(Tr(T::SEARCH_BUTTON), panel);
    search.find->setObjectName(b.Name("cmdContactsContactsFindContactsLinkFind"));
    search.find->setStyleSheet(QStringLiteral("color: #777777;"));
    // Sized after its text and style are set, because PlaceSearch uses the button's width to align
    // it on the right.
    search.find->adjustSize();
    c.cmdContactsContactsFindContactsLinkFind = search.find;
    // Its titles, rows and widths come with its first build, as the links grid's.
    search.list = Grid(panel, b.Name("grdContactsContactsFindContactsLinkList"));
    c.grdContactsContactsFindContactsLinkList = search.list;
    // Connected last, since the lambda takes a copy of search: a pointer filled in after this line
    // would stay null in that copy.
    OnResized(panel, [search] { PlaceSearch(search); });
}

// Builds the history sheet that has a timeline instead of a grid: a strip of four counters on top,
// then the refresh image and the timeline's scroll box.
void ServiceSheet(TContactViewBuild &b, PageControl *pages)
{
    TContactsViewDynamic &c = b.c;
    QWidget *sheet = SideSheet(b, pages, "tabContactsContactsViewHistoryService");
    c.tabContactsContactsViewHistoryService = sheet;
    QWidget *strip = Panel(sheet, b.Name("pnlContactsContactsViewHistoryServiceIndicator"), Qt::white);
    OnResized(sheet, [sheet, strip] { strip->setGeometry(0, 0, sheet->width(), nCounterStripHeight); });
    // The position of a kind is also its picture in the counter images, its caption and its entry
    // in the control arrays, so a kind cannot be moved here alone.
    static const char *const kinds[] = {"Total", "Call", "Chat", "OfflineMessage"};
    for (int k = 0; k < 4; ++k) {
        const QByteArray sKind(kinds[k]);
        const auto n = static_cast<std::size_t>(k);
        c.imgHistoryServiceIndicator[n] =
            Image(strip, b.Name(("imgContactsContactsViewHistoryServiceIndicator" + sKind).constData()),
                  ContactViewImages::Counters(), k, QString(), 34, 34);
        c.lblHistoryServiceIndicatorDesc[n] =
            Label(strip, b.Name(("lblContactsContactsViewHistoryServiceIndicator" + sKind + "Desc").constData()),
                  Tr(T::COUNTER_CAPTIONS[n]), 0, 32, 8, false, QColor(0x7A, 0x7A, 0x7A));
        // Starts at "0" and stands directly under its caption, whose height is used for the
        // position; the caption therefore has to be made first.
        c.lblHistoryServiceIndicatorValue[n] =
            Label(strip, b.Name(("lblContactsContactsViewHistoryServiceIndicator" + sKind + "Value").constData()),
                  QStringLiteral("0"), 0, 32 + c.lblHistoryServiceIndicatorDesc[n]->height(), 16, true,
                  QColor(0x7A, 0x7A, 0x7A));
    }
    // Sets the horizontal positions only, so it comes once the four counters exist with their
    // heights on the strip already fixed.
    ContactViewBuild::PlaceServiceIndicators(c, b.nViewWidth);
    c.imgContactsContactsRefreshHistoryService = Image(sheet, b.Name("imgContactsContactsRefreshHistoryService"),
                                                       ContactViewImages::Refresh(), 2, Tr(T::REFRESH_HISTORY), 0, 0);
    // The timeline of the contact's services, as wide as its bars need.
    auto *scroll = new ContactTimelineBox(sheet);
    scroll->setObjectName(QStringLiteral("pnlContactsContactsViewHistoryService_") + QString::number(b.nSlot));
    c.pnlContactsContactsViewHistoryService = scroll;
    ServiceTimeline *timeline = scroll->Timeline();
    timeline->setObjectName(b.Name("tlnContactsContactsViewHistoryService"));
    SetTag(*timeline, b.nSlot);
    c.tlnContactsContactsViewHistoryService = timeline;
    // The strip's height serves as the top, so the image begins at 83, just below the counters.
    // With an image 20 high the scroll box begins at 102.
    PlaceUnderRefresh(sheet, c.imgContactsContactsRefreshHistoryService, scroll, nCounterStripHeight, nHistoryBottom);
}

// Stacks a fixed strip of captions over a page control that takes the remaining height. The strip
// stands in for the tab bar, which is hidden.
void HistoryPage(TContactViewBuild &b)
{
    TContactsViewDynamic &c = b.c;
    QWidget *sheet = SideSheet(b, c.pgcContactsContactsView, "tabContactsContactsViewHistory");
    c.tabContactsContactsViewHistory = sheet;
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget *strip = Panel(sheet, b.Name("pnlContactsContactsViewHistoryActions"), Qt::white);
    strip->setFixedHeight(nStripHeight);
    c.pnlContactsContactsViewHistoryActions = strip;
    column->addWidget(strip);
    c.pnlContactsContactsViewHistoryActionsMainLine =
        Panel(strip, b.Name("pnlContactsContactsViewHistoryActionsMainLine"), QColor(0xE9, 0xE9, 0xEA));
    OnResized(strip, [strip, line = c.pnlContactsContactsViewHistoryActionsMainLine] {
        line->setGeometry(17, nStripHeight - 1, strip->width() - 34, 1);
    });
    static const char *const suffixes[] = {"Service", "Call", "Chat", "OfflineMessage", "Agent", "NPS", "Ticket"};
    // Each caption starts 34 past the end of the one before, and its line reaches 17 beyond it on
    // both sides. A first caption 50 wide has its line from 17 to 101; the next caption starts at
    // 118 and its line at 101, so the lines meet without a gap.
    int nLeft = 34;
    for (std::size_t k = 0; k < 7; ++k) {
        const QByteArray sSuffix(suffixes[k]);
        QLabel *label = Label(strip, b.Name(("lblContactsContactsViewHistory" + sSuffix).constData()),
                              Tr(T::HISTORY_LABELS[k]), nLeft, 10, 10, true,
                              k == 0 ? QColor(Qt::black) : QColor(0xCC, 0xCC, 0xCC));
        label->setCursor(Qt::PointingHandCursor);
        c.lblHistory[k] = label;
        QWidget *line = Panel(strip, b.Name(("pnlContactsContactsViewHistoryLine" + sSuffix).constData()), ButtonColour());
        line->setGeometry(label->x() - 17, nStripHeight - 3, label->width() + 34, 3);
        // Caption 0, the service one, starts as the selected one, black and underlined, to agree
        // with the sheet made current at the end.
        line->setVisible(k == 0);
        c.pnlHistoryLine[k] = line;
        nLeft = label->x() + label->width() + 34;
    }
    auto *pages = new PageControl(sheet);
    pages->setObjectName(b.Name("pgcContactsContactsViewHistory"));
    pages->tabBar()->hide();
    pages->setDocumentMode(true);
    pages->SetKeyboardPaging(false);
    pages->setFocusPolicy(Qt::NoFocus);
    c.pgcContactsContactsViewHistory = pages;
    column->addWidget(pages, 1);
    // The joined names are temporaries that live until GridPage returns; that is long enough, as
    // it uses the pointers only to build object names.
    const auto grid = [&](const char *sSuffix) {
        const QByteArray s(sSuffix);
        return GridPage(b, pages, ("tabContactsContactsViewHistory" + s).constData(),
                        ("imgContactsContactsRefreshHistory" + s).constData(),
                        ("grdContactsContactsViewHistory" + s).constData(), T::REFRESH_HISTORY, nMargin, nHistoryBottom);
    };
    // The sheets are added in another order than the captions: Service comes first in the strip
    // but fifth among the pages. It has no entry in historyGrids, so NPS is 4 and Ticket 5 there,
    // although their page indexes are 5 and 6.
    c.historyGrids[0] = grid("Agent");
    c.historyGrids[1] = grid("Call");
    c.historyGrids[2] = grid("Chat");
    c.historyGrids[3] = grid("OfflineMessage");
    ServiceSheet(b, pages);
    c.historyGrids[4] = grid("NPS");
    c.historyGrids[5] = grid("Ticket");
    // Needed because the page control would otherwise stay on the first sheet added, Agent, while
    // the strip marks Service.
    pages->setCurrentWidget(c.tabContactsContactsViewHistoryService);
    strip->raise();
}

} // namespace

namespace ContactViewBuild {

// Needs pgcContactsContactsView to exist already, as it becomes the parent of the sheets and the
// busy bar. The calls below run in page order, so moving one moves its page.
void SidePages(TContactViewBuild &b)
{
    TContactsViewDynamic &c = b.c;
    PageControl *pages = c.pgcContactsContactsView;
    auto *busy = new QProgressBar(pages);
    busy->setObjectName(b.Name("barContactsContactsViewBusy"));
    // An equal minimum and maximum of 0 makes Qt show a moving bar without a percentage. It stays
    // hidden here.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->hide();
    c.barContactsContactsViewBusy = busy;
    LinkedContacts(b);
    // A top of 0 puts the refresh image against the sheet's upper edge, unlike the history's grid
    // sheets, which start 17 down.
    c.indications = GridPage(b, pages, "tabContactsContactsViewIndications", "imgContactsContactsRefreshIndications",
                             "grdContactsContactsViewIndications", T::REFRESH_INDICATIONS, 0, nMargin);
    HistoryPage(b);
    c.events = GridPage(b, pages, "tabContactsContactsViewEvents", "imgContactsContactsRefreshEvents",
                        "grdContactsContactsViewEvents", T::REFRESH_EVENTS, 0, nMargin);
    c.datebook = GridPage(b, pages, "tabContactsContactsViewDatebook", "imgContactsContactsRefreshDatebook",
                          "grdContactsContactsViewDatebook", T::REFRESH_DATEBOOK, 0, nMargin);
    c.orders = GridPage(b, pages, "tabContactsContactsViewOrders", "imgContactsContactsRefreshOrders",
                        "grdContactsContactsViewOrders", T::REFRESH_ORDERS, 0, nMargin);
    c.tickets = GridPage(b, pages, "tabContactsContactsViewTickets", "imgContactsContactsRefreshTickets",
                         "grdContactsContactsViewTickets", T::REFRESH_TICKETS, 0, nMargin);
}

// The tab's width less 50, but at least 640: a tab of 1200 gives 1150, and one of 690 or less
// gives 640.
int ViewWidth(const QWidget &tabView)
{
    return std::max(tabView.width() - 50, 640);
}

// Divides the width into four equal parts with one counter in each, 34 from the part's left. A
// width of 1000 puts the images at 34, 284, 534 and 784. Only horizontal positions change, so it
// can be called again for a new width.
void PlaceServiceIndicators(TContactsViewDynamic &c, int nWidth)
{
    const int Q = static_cast<int>(std::nearbyint(nWidth / 4.0));
    for (std::size_t k = 0; k < c.imgHistoryServiceIndicator.size(); ++k) {
        IndexedImage *image = c.imgHistoryServiceIndicator[k];
        QLabel *caption = c.lblHistoryServiceIndicatorDesc[k];
        QLabel *value = c.lblHistoryServiceIndicatorValue[k];
        // A counter with a control still missing is left out, and the others keep their own places
        // because each is worked out from k.
        if (!image || !caption || !value)
            continue;
        image->move(static_cast<int>(k) * Q + 34, image->y());
        // The offset is the image's height plus 10: an image at 34 with a height of 32 puts the
        // caption at 76, and the value lines up under it.
        caption->move(image->x() + image->height() + 10, caption->y());
        value->move(caption->x(), value->y());
    }
}

} // namespace ContactViewBuild
