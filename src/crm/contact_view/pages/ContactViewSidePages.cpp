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

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using namespace ContactViewWidgets;
namespace T = ContactViewTexts;

constexpr int nMargin = 17;
constexpr int nStripHeight = 40;

QWidget *SideSheet(TContactViewBuild &b, PageControl *pages, const char *sName)
{
    auto *sheet = new QWidget(pages);
    sheet->setObjectName(b.Name(sName));
    SetTag(*sheet, b.nSlot);
    pages->addTab(sheet, sheet->objectName());
    return sheet;
}

// A refresh image at the sheet's top right over a grid that fills the rest,
// 17 pixels from the sheet's edges.
TContactViewGridPage GridPage(TContactViewBuild &b, PageControl *pages, const char *sSheet, const char *sRefresh,
                              const char *sGrid, const TTextTriple &hint, int nTop)
{
    TContactViewGridPage page;
    page.tab = SideSheet(b, pages, sSheet);
    auto *column = new QVBoxLayout(page.tab);
    column->setContentsMargins(nMargin, nTop, nMargin, nMargin);
    column->setSpacing(0);
    page.imgRefresh = Image(page.tab, b.Name(sRefresh), ContactViewImages::Refresh(), 2, Tr(hint), 0, 0);
    column->addWidget(page.imgRefresh, 0, Qt::AlignRight);
    page.grd = Grid(page.tab, b.Name(sGrid));
    column->addWidget(page.grd, 1);
    return page;
}

void LinkedContacts(TContactViewBuild &b)
{
    TContactsViewDynamic &c = b.c;
    QWidget *sheet = SideSheet(b, c.pgcContactsContactsView, "tabContactsContactsViewContactsLink");
    c.tabContactsContactsViewContactsLink = sheet;
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, nMargin, 0, 0);
    column->setSpacing(0);
    c.grdContactsContactsViewContactsLink = Grid(sheet, b.Name("grdContactsContactsViewContactsLink"));
    c.grdContactsContactsViewContactsLink->setFixedHeight(154);
    auto *gridRow = new QHBoxLayout;
    gridRow->setContentsMargins(nMargin, 0, nMargin, 0);
    gridRow->addWidget(c.grdContactsContactsViewContactsLink);
    column->addLayout(gridRow);

    QWidget *panel = Panel(sheet, b.Name("pnlContactsContactsFindContactsLink"), Qt::white);
    c.pnlContactsContactsFindContactsLink = panel;
    column->addWidget(panel, 1);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(nMargin, nMargin, nMargin, nMargin);
    grid->setHorizontalSpacing(nMargin);
    grid->setVerticalSpacing(10);
    QLabel *title = Label(panel, b.Name("lblContactsContactsFindContactsLinkTitle"), Tr(T::SEARCH_TITLE), 0, 0, 10, true);
    grid->addWidget(title, 0, 0, 1, 4);
    QWidget *rule = Panel(panel, b.Name("pnlContactsContactsFindContactsLinkTitle"), ButtonColour());
    rule->setFixedHeight(2);
    grid->addWidget(rule, 1, 0, 1, 4);
    const QString sName = Tr(T::SEARCH_NAME);
    const std::pair<const char *, QString> labels[] = {
        {"lblContactsContactsFindContactsLinkName", TUtil::FitTextToWidth(sName, 110)},
        {"lblContactsContactsFindContactsLinkDoc", Tr(T::SEARCH_DOC)},
        {"lblContactsContactsFindContactsLinkPhone", Tr(T::SEARCH_PHONE)},
        {"lblContactsContactsFindContactsLinkMail", Tr(T::SEARCH_MAIL)}};
    static const char *const edits[] = {"txtContactsContactsFindContactsLinkName", "txtContactsContactsFindContactsLinkDoc",
                                        "txtContactsContactsFindContactsLinkPhone", "txtContactsContactsFindContactsLinkMail"};
    for (int k = 0; k < 4; ++k) {
        QLabel *label = Label(panel, b.Name(labels[k].first), labels[k].second, 0, 0);
        label->setMinimumWidth(nValueLeft - nLabelLeft - 3);
        if (k == 0)
            label->setToolTip(sName);
        QLineEdit *edit = Edit(panel, b.Name(edits[k]), 0, 5, 100, QString());
        c.txtFindContactsLink[static_cast<std::size_t>(k)] = edit;
        grid->addWidget(label, 2 + k % 2, (k / 2) * 2);
        grid->addWidget(edit, 2 + k % 2, (k / 2) * 2 + 1);
    }
    auto *find = new QPushButton(Tr(T::SEARCH_BUTTON), panel);
    find->setObjectName(b.Name("cmdContactsContactsFindContactsLinkFind"));
    find->setStyleSheet(QStringLiteral("color: #777777;"));
    c.cmdContactsContactsFindContactsLinkFind = find;
    grid->addWidget(find, 4, 3, Qt::AlignRight);
    // Its titles, rows and widths come with its first build, as the links grid's.
    QTableWidget *list = Grid(panel, b.Name("grdContactsContactsFindContactsLinkList"));
    c.grdContactsContactsFindContactsLinkList = list;
    grid->addWidget(list, 5, 0, 1, 4);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

void ServiceSheet(TContactViewBuild &b, PageControl *pages)
{
    TContactsViewDynamic &c = b.c;
    QWidget *sheet = SideSheet(b, pages, "tabContactsContactsViewHistoryService");
    c.tabContactsContactsViewHistoryService = sheet;
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);
    QWidget *strip = Panel(sheet, b.Name("pnlContactsContactsViewHistoryServiceIndicator"), Qt::white);
    strip->setFixedHeight(32 + 51);
    column->addWidget(strip);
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
        c.lblHistoryServiceIndicatorValue[n] =
            Label(strip, b.Name(("lblContactsContactsViewHistoryServiceIndicator" + sKind + "Value").constData()),
                  QStringLiteral("0"), 0, 32 + c.lblHistoryServiceIndicatorDesc[n]->height(), 16, true,
                  QColor(0x7A, 0x7A, 0x7A));
    }
    ContactViewBuild::PlaceServiceIndicators(c, b.nViewWidth);
    c.imgContactsContactsRefreshHistoryService = Image(sheet, b.Name("imgContactsContactsRefreshHistoryService"),
                                                       ContactViewImages::Refresh(), 2, Tr(T::REFRESH_HISTORY), 0, 0);
    auto *refreshRow = new QHBoxLayout;
    refreshRow->setContentsMargins(nMargin, 0, nMargin, 0);
    refreshRow->addWidget(c.imgContactsContactsRefreshHistoryService, 0, Qt::AlignRight);
    column->addLayout(refreshRow);
    // The timeline of the contact's services, as wide as its bars need.
    auto *scroll = new ContactTimelineBox(sheet);
    scroll->setObjectName(QStringLiteral("pnlContactsContactsViewHistoryService_") + QString::number(b.nSlot));
    c.pnlContactsContactsViewHistoryService = scroll;
    ServiceTimeline *timeline = scroll->Timeline();
    timeline->setObjectName(b.Name("tlnContactsContactsViewHistoryService"));
    SetTag(*timeline, b.nSlot);
    c.tlnContactsContactsViewHistoryService = timeline;
    auto *scrollRow = new QHBoxLayout;
    scrollRow->setContentsMargins(nMargin, 0, nMargin, 0);
    scrollRow->addWidget(scroll);
    column->addLayout(scrollRow, 1);
}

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
    const auto grid = [&](const char *sSuffix) {
        const QByteArray s(sSuffix);
        return GridPage(b, pages, ("tabContactsContactsViewHistory" + s).constData(),
                        ("imgContactsContactsRefreshHistory" + s).constData(),
                        ("grdContactsContactsViewHistory" + s).constData(), T::REFRESH_HISTORY, nMargin);
    };
    c.historyGrids[0] = grid("Agent");
    c.historyGrids[1] = grid("Call");
    c.historyGrids[2] = grid("Chat");
    c.historyGrids[3] = grid("OfflineMessage");
    ServiceSheet(b, pages);
    c.historyGrids[4] = grid("NPS");
    c.historyGrids[5] = grid("Ticket");
    pages->setCurrentWidget(c.tabContactsContactsViewHistoryService);
    strip->raise();
}

} // namespace

namespace ContactViewBuild {

void SidePages(TContactViewBuild &b)
{
    TContactsViewDynamic &c = b.c;
    PageControl *pages = c.pgcContactsContactsView;
    auto *busy = new QProgressBar(pages);
    busy->setObjectName(b.Name("barContactsContactsViewBusy"));
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->hide();
    c.barContactsContactsViewBusy = busy;
    LinkedContacts(b);
    c.indications = GridPage(b, pages, "tabContactsContactsViewIndications", "imgContactsContactsRefreshIndications",
                             "grdContactsContactsViewIndications", T::REFRESH_INDICATIONS, 0);
    HistoryPage(b);
    c.events = GridPage(b, pages, "tabContactsContactsViewEvents", "imgContactsContactsRefreshEvents",
                        "grdContactsContactsViewEvents", T::REFRESH_EVENTS, 0);
    c.datebook = GridPage(b, pages, "tabContactsContactsViewDatebook", "imgContactsContactsRefreshDatebook",
                          "grdContactsContactsViewDatebook", T::REFRESH_DATEBOOK, 0);
    c.orders = GridPage(b, pages, "tabContactsContactsViewOrders", "imgContactsContactsRefreshOrders",
                        "grdContactsContactsViewOrders", T::REFRESH_ORDERS, 0);
    c.tickets = GridPage(b, pages, "tabContactsContactsViewTickets", "imgContactsContactsRefreshTickets",
                         "grdContactsContactsViewTickets", T::REFRESH_TICKETS, 0);
}

int ViewWidth(const QWidget &tabView)
{
    return std::max(tabView.width() - 50, 640);
}

void PlaceServiceIndicators(TContactsViewDynamic &c, int nWidth)
{
    const int Q = static_cast<int>(std::nearbyint(nWidth / 4.0));
    for (std::size_t k = 0; k < c.imgHistoryServiceIndicator.size(); ++k) {
        IndexedImage *image = c.imgHistoryServiceIndicator[k];
        QLabel *caption = c.lblHistoryServiceIndicatorDesc[k];
        QLabel *value = c.lblHistoryServiceIndicatorValue[k];
        if (!image || !caption || !value)
            continue;
        image->move(static_cast<int>(k) * Q + 34, image->y());
        caption->move(image->x() + image->height() + 10, caption->y());
        value->move(caption->x(), value->y());
    }
}

} // namespace ContactViewBuild
