/*
 * Builds the leads list page and turns its clicks into list reads. An action bar, an info row, a
 * search area, three stacked pages and a page bar stand below each other, with a filter panel
 * floating over them. The filter state lives in the "Tag" of the four toggle images, where 1 is
 * on; both Filters() and the floating panel's checks are read from it. Entries are shown in panels
 * that BuildEntry takes from a pool and DestroyEntry hands back. Their columns come from the
 * header labels, so the header is laid out before the entries.
 */
#include "crm/leads/list/LeadsListPage.h"

#include "core/records/Translate.h"
#include "core/util/Util.h"
#include "crm/CRMLook.h"
#include "crm/CRMWidgets.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/ContactsImages.h"
#include "crm/leads/LeadsImages.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTexts.h"
#include "crm/leads/list/LeadsFilterPanel.h"
#include "crm/leads/view/RingProgressBar.h"
#include "crm/list/ListSearchArea.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/OverhangLayout.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The names, images and titles of the views share one index, which is also the page's index in
// pgcLeadsLeadsList: 0 list, 1 funnel, 2 contacted. A change of order has to be made in all of
// them.
const char *const viewNames[] = {"imgLeadsLeadsListList", "imgLeadsLeadsListFunnel", "imgLeadsLeadsListContacted"};
// The unlit pictures; the lit one follows directly, so the funnel's image goes between 126 and
// 127.
const int viewImages[] = {124, 126, 143};
const TTextTriple *const viewTitles[] = {&LeadsTexts::TITLE_LIST_VIEW, &LeadsTexts::TITLE_FUNNEL_VIEW,
                                         &LeadsTexts::TITLE_GOAL_VIEW};
// This order is the filter number used by ToggleClick, Filters() and the filter panel. The picture
// for filter n is 59 + 2n when off and one more when on: 63 and 64 for contacted.
const char *const leadsToggleNames[] = {"imgLeadsLeadsListViewHotLead", "imgLeadsLeadsListViewVisualized",
                                   "imgLeadsLeadsListViewContacted", "imgLeadsLeadsListViewIndication"};
// SearchTexts() reads the fields by position, so this order has to match both the labels below and
// the members of TLeadsListSearch.
const char *const leadsSearchNames[] = {
    "txtLeadsLeadsListSearchFieldsLeadCodValue",      "txtLeadsLeadsListSearchFieldsLeadNameValue",
    "txtLeadsLeadsListSearchFieldsLeadDocValue",      "txtLeadsLeadsListSearchFieldsLeadPhoneValue",
    "txtLeadsLeadsListSearchFieldsLeadMailValue",     "txtLeadsLeadsListSearchFieldsLeadOrderValue",
    "txtLeadsLeadsListSearchFieldsLeadCampaignValue", "txtLeadsLeadsListSearchFieldsLeadMailingValue"};
const char *const leadsSearchLabels[] = {
    "lblLeadsLeadsListSearchFieldsLeadCodDesc",      "lblLeadsLeadsListSearchFieldsLeadNameDesc",
    "lblLeadsLeadsListSearchFieldsLeadDocDesc",      "lblLeadsLeadsListSearchFieldsLeadPhoneDesc",
    "lblLeadsLeadsListSearchFieldsLeadMailDesc",     "lblLeadsLeadsListSearchFieldsLeadOrderDesc",
    "lblLeadsLeadsListSearchFieldsLeadCampaignDesc", "lblLeadsLeadsListSearchFieldsLeadMailingDesc"};

} // namespace

// The parts are added from top to bottom in the order they appear. vEntries has one place more
// than there are rows, so nLeadsListRows itself is a valid slot index.
LeadsListPage::LeadsListPage(QWidget *parent)
    : ListPage(parent, QStringLiteral("Leads"), nLeadsListRows), vEntries(nLeadsListRows + 1)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildActionBar();
    layout->addWidget(pnlLeadsLeadsListActions);
    BuildInfo();
    // Found by its object name, because BuildInfo keeps no pointer to the panel it makes.
    layout->addWidget(findChild<QWidget *>(QStringLiteral("pnlLeadsLeadsListMainInfo")));
    pnlLeadsLeadsListSearch =
        new ListSearchArea(this, sList, {std::begin(leadsSearchLabels), std::end(leadsSearchLabels)},
                           {std::begin(leadsSearchNames), std::end(leadsSearchNames)},
                           [this] { cmdLeadsLeadsListSearchExecClick(); }, [this] { cmdLeadsLeadsListClearExecClick(); });
    vSearchFields = pnlLeadsLeadsListSearch->Fields();
    layout->addWidget(pnlLeadsLeadsListSearch);
    BuildPages();
    layout->addWidget(pgcLeadsLeadsList, 1);
    pnlLeadsListPage = BuildPageBar();
    layout->addWidget(pnlLeadsListPage);
    // The filter panel is not put in the layout: it floats over the page, and LayOut gives it its
    // place.
    BuildFilterPanel();
    BuildBusyBar(*pnlLeadsLeadsListActions);
}

void LeadsListPage::BuildActionBar()
{
    pnlLeadsLeadsListActions = new QWidget(this);
    pnlLeadsLeadsListActions->setObjectName(QStringLiteral("pnlLeadsLeadsListActions"));
    pnlLeadsLeadsListActions->setFixedHeight(nListActionBarHeight);
    // An image's click is its own: only a click on the bare bar closes the panels.
    ClickWatch::On(
        pnlLeadsLeadsListActions,
        [] {
            if (frmPrincipal && frmPrincipal->panelClosers)
                frmPrincipal->panelClosers->CloseLeadsLeadsListDynamicPanels();
        },
        ClickWatch::BareArea);
    const QMap<int, QPixmap> pictures = LeadsActionImages();
    // Makes one image of the bar. Tag 0 means off for the toggles, and the event filter lets the
    // page see the mouse on the image.
    const auto image = [&](const char *name, int nLeft, int nIndex) {
        auto *img = new IndexedImage(pnlLeadsLeadsListActions);
        img->setObjectName(QString::fromLatin1(name));
        img->SetImages(pictures);
        img->SetImageIndex(nIndex);
        img->setGeometry(nLeft, -1, nIconSpan, 47);
        img->setProperty("Tag", 0);
        img->installEventFilter(this);
        return img;
    };
    // The bar starts right of the main window's go-back button, which lies over its left end.
    int nLeft = 37;
    for (int n = 0; n < 3; ++n) {
        // The list is the page shown first, so its image alone starts lit.
        IndexedImage *view = image(viewNames[n], nLeft, viewImages[n] + (n == 0 ? 1 : 0));
        connect(view, &IndexedImage::clicked, this, [this, n] { ViewClick(n); });
        vViews.push_back(view);
        nLeft += nIconSpan;
    }
    nLeft += 11;
    for (int n = 0; n < 4; ++n) {
        IndexedImage *toggle = image(leadsToggleNames[n], nLeft, 59 + 2 * n);
        connect(toggle, &IndexedImage::clicked, this, [this, n] { ToggleClick(n); });
        vToggles.push_back(toggle);
        nLeft += nIconSpan;
    }
    // Filter and refresh are made at left 0, since their places depend on the bar's width; LayOut
    // moves them to the right end.
    imgLeadsLeadsListFilterLead = image("imgLeadsLeadsListFilterLead", 0, 37);
    connect(imgLeadsLeadsListFilterLead, &IndexedImage::clicked, this, &LeadsListPage::imgLeadsLeadsListFilterLeadClick);
    imgLeadsLeadsListRefresh = image("imgLeadsLeadsListRefresh", 0, 0);
    connect(imgLeadsLeadsListRefresh, &IndexedImage::clicked, this, &LeadsListPage::imgLeadsLeadsListRefreshClick);
}

void LeadsListPage::BuildInfo()
{
    auto *info = new QWidget(this);
    auto *titleBox = new QWidget(info);
    prbLeadsLeadsListMainAutoOpen = new RingProgressBar(titleBox);
    prbLeadsLeadsListMainAutoOpen->setObjectName(QStringLiteral("prbLeadsLeadsListMainAutoOpen"));
    prbLeadsLeadsListMainAutoOpen->hide();
    lblLeadsLeadsListTitle = TitleLabel(titleBox);
    lblLeadsLeadsListTitle->move(17, 14);
    // The base class fills the panel and must have given it a layout, whose margins are changed
    // next.
    ListPage::BuildInfo(titleBox, {"Total", "NotViewed", "NotContacted"});
    // The title and the auto-open ring stand 17 pixels into the panel themselves.
    QMargins margins = info->layout()->contentsMargins();
    margins.setLeft(0);
    info->layout()->setContentsMargins(margins);
}

// Makes the column labels without placing them, apart from the indicators; LayOutHeader does the
// rest once the texts and the width are known.
void LeadsListPage::BuildHeader()
{
    pnlLeadsLeadsListTitle = new QWidget(tabLeadsLeadsListList);
    pnlLeadsLeadsListTitle->setObjectName(QStringLiteral("pnlLeadsLeadsListTitle"));
    auto *indicators = NamedLabel(pnlLeadsLeadsListTitle, "lblLeadsLeadsListTitleInfo");
    indicators->move(26, 17);
    lblLeadsLeadsListTitleCod = NamedLabel(pnlLeadsLeadsListTitle, "lblLeadsLeadsListTitleCod");
    lblLeadsLeadsListTitleName = NamedLabel(pnlLeadsLeadsListTitle, "lblLeadsLeadsListTitleName");
    lblLeadsLeadsListTitlePhoneRetry = NamedLabel(pnlLeadsLeadsListTitle, "lblLeadsLeadsListTitlePhoneRetry");
    lblLeadsLeadsListTitleClass = NamedLabel(pnlLeadsLeadsListTitle, "lblLeadsLeadsListTitleClass");
    for (QLabel *label : {indicators, lblLeadsLeadsListTitleCod, lblLeadsLeadsListTitleName,
                          lblLeadsLeadsListTitlePhoneRetry, lblLeadsLeadsListTitleClass})
        label->setFont(OpenSans(10, true));
    // A first height of 68, replaced by LayOutHeader with one that follows the indicators' real
    // height.
    pnlLeadsLeadsListTitle->setFixedHeight(17 + 34 + 17);
}

// Code and name are placed from the left, class and retry from the right edge. With a panel 1000
// wide, a class label of 100, a retry label of 80 and a code width of 80, the code stands at 349,
// the name at 480, class at 752 and retry at 621. Has to run again whenever the width or a label's
// text changes, and before the entries are laid out.
void LeadsListPage::LayOutHeader()
{
    // The widths are used further down, so the labels take the size of their present texts first.
    for (QLabel *label : {lblLeadsLeadsListTitleCod, lblLeadsLeadsListTitleName, lblLeadsLeadsListTitlePhoneRetry,
                          lblLeadsLeadsListTitleClass})
        label->adjustSize();
    auto *indicators = pnlLeadsLeadsListTitle->findChild<QLabel *>(QStringLiteral("lblLeadsLeadsListTitleInfo"));
    indicators->adjustSize();
    // The code column is as wide as a ten-digit id; the name starts after it.
    const int nCodeWidth = QFontMetrics(lblLeadsLeadsListTitleCod->font()).horizontalAdvance(QStringLiteral("0000000000"));
    lblLeadsLeadsListTitleCod->move(349, 17);
    lblLeadsLeadsListTitleName->move(349 + nCodeWidth + 51, 17);
    const int nWidth = pnlLeadsLeadsListTitle->width();
    const int nClassLeft = nWidth - lblLeadsLeadsListTitleClass->width() - 29 - 119;
    // Raised by half the indicators' height: with a height of 34 the label goes from 17 up to 0.
    lblLeadsLeadsListTitleClass->move(nClassLeft, indicators->y() - qRound(indicators->height() / 2.0));
    lblLeadsLeadsListTitlePhoneRetry->move(nClassLeft - lblLeadsLeadsListTitlePhoneRetry->width() - 51, 17);
    pnlLeadsLeadsListTitle->setFixedHeight(indicators->y() + indicators->height() + 17);
}

// The drop-down panel under the filter image.
void LeadsListPage::BuildFilterPanel()
{
    pnlLeadsLeadsListFilterLead = new LeadsFilterPanel(this);
    pnlLeadsLeadsListFilterLead->hide();
    // A click in the panel takes the same path as a click on the bar's image, so both end up in
    // the same state.
    connect(pnlLeadsLeadsListFilterLead, &LeadsFilterPanel::filterClicked, this, &LeadsListPage::ToggleClick);
}

// Copies the toggles' tags to the panel's checks; needed after every change of a tag.
void LeadsListPage::ShowFilterStates()
{
    const auto on = [this](int n) { return Tag(vToggles[static_cast<std::size_t>(n)]) == 1; };
    pnlLeadsLeadsListFilterLead->ShowStates({on(0), on(1), on(2), on(3)});
}

void LeadsListPage::BuildPages()
{
    pgcLeadsLeadsList = new PageControl(this);
    pgcLeadsLeadsList->setObjectName(QStringLiteral("pgcLeadsLeadsList"));
    // Pages are changed by ViewClick, which also updates the images, the page bar and the title,
    // so the control's own tabs and keyboard paging are switched off.
    pgcLeadsLeadsList->tabBar()->hide();
    pgcLeadsLeadsList->SetKeyboardPaging(false);
    pgcLeadsLeadsList->setDocumentMode(true);
    // The order of these three calls gives the page indexes that ViewClick and ShowTitle rely on.
    tabLeadsLeadsListList = NamedPage(pgcLeadsLeadsList, "tabLeadsLeadsListList");
    tabLeadsLeadsListFunnel = NamedPage(pgcLeadsLeadsList, "tabLeadsLeadsListFunnel");
    tabLeadsLeadsListContacted = NamedPage(pgcLeadsLeadsList, "tabLeadsLeadsListContacted");
    // The funnel keeps 17 free on every side; the contacted chart rises 10
    // above its page, so that its own top margin stays out of sight.
    (new QVBoxLayout(tabLeadsLeadsListFunnel))->setContentsMargins(17, 17, 17, 17);
    new OverhangLayout(tabLeadsLeadsListContacted, QMargins(17, -10, 17, 17));

    auto *layout = new QVBoxLayout(tabLeadsLeadsListList);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildHeader();
    layout->addWidget(pnlLeadsLeadsListTitle);
    layout->addWidget(BuildEntries(tabLeadsLeadsListList, "#FBFBFB"), 1);
}

void LeadsListPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

// Places what no layout manages. The order matters: the title panel gets its width first,
// LayOutHeader places the labels from that width, and LayOutEntries takes its columns from the
// labels.
void LeadsListPage::LayOut()
{
    const int nWidth = pnlLeadsLeadsListActions->width();
    imgLeadsLeadsListRefresh->move(nWidth - nIconSpan - 7, -1);
    imgLeadsLeadsListFilterLead->move(nWidth - 2 * nIconSpan - 7, -1);
    // Under its image, kept inside the page.
    const QSize filters = pnlLeadsLeadsListFilterLead->sizeHint().expandedTo(QSize(230, 115));
    // Moved left when it would stick out: in a bar 1000 wide a panel of 230 starts at 770 at the
    // latest.
    pnlLeadsLeadsListFilterLead->setGeometry(std::min(imgLeadsLeadsListFilterLead->x(), nWidth - filters.width()),
                                             nListActionBarHeight, filters.width(), filters.height());
    pnlLeadsLeadsListTitle->resize(tabLeadsLeadsListList->width(), pnlLeadsLeadsListTitle->height());
    LayOutHeader();
    LayOutEntries();
    LayOutPageBar();
}

// Read from the tags at the moment of the call, so a caller that changes a tag has to do so first.
TContactsListFilters LeadsListPage::Filters() const
{
    const auto on = [this](int n) { return Tag(vToggles[static_cast<std::size_t>(n)]) == 1; };
    return {on(0), on(1), on(2), on(3)};
}

TLeadsListSearch LeadsListPage::SearchTexts() const
{
    const auto text = [this](int n) { return vSearchFields[static_cast<std::size_t>(n)]->text(); };
    return {text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7)};
}

// The name may run up to 10 before the retry column: with the name at 480 and retry at 621 it gets
// 131. The values are right only after LayOutHeader.
TLeadsEntryColumns LeadsListPage::EntryColumns() const
{
    const int nName = lblLeadsLeadsListTitleName->x();
    return {lblLeadsLeadsListTitleCod->x(), nName, lblLeadsLeadsListTitlePhoneRetry->x(),
            lblLeadsLeadsListTitleClass->x(), lblLeadsLeadsListTitlePhoneRetry->x() - nName - 10};
}

// Takes a panel from the pool, skipping entries that have become null, and makes a new one only
// when none is left. The clicks are connected just once, at creation, so a reused panel does not
// open its lead twice.
LeadsListEntryPanel *LeadsListPage::FreePanel()
{
    while (!vFreePanels.empty()) {
        LeadsListEntryPanel *panel = vFreePanels.back();
        vFreePanels.pop_back();
        if (panel)
            return panel;
    }
    auto *panel = new LeadsListEntryPanel(Entries(), this);
    const auto open = [panel] {
        if (!panel->property("Openable").toBool())
            return;
        // Slot and "Openable" are read at the click and not captured, because the panel is filled
        // with other leads later on.
        const int nSlot = Tag(panel);
        WithCRM([nSlot](TValidateCRM &crm) { crm.LeadEditAtLeadsList(nSlot); });
    };
    // The edit image and the entry's coloured edge open the lead on a click,
    // every other part of the entry on a double click.
    connect(panel->EditImage(), &IndexedImage::clicked, this, open);
    ClickWatch::On(panel->findChild<QWidget *>(QStringLiteral("imgDivider")), open);
    ClickWatch::OnDoubleClick(panel, open);
    return panel;
}

// The slot should have been emptied by DestroyEntry: a panel still in it would be overwritten
// here, staying visible and never returning to the pool.
void LeadsListPage::BuildEntry(int nSlot, const TLeadRowAttributes &row, const TLeadsEntryLook &look, int nTop)
{
    LeadsListEntryPanel *panel = FreePanel();
    panel->move(11, nTop);
    panel->Fill(nSlot, row, look);
    // Has to follow Fill, which stores the names but leaves it to LayOut to show them.
    panel->LayOut(EntryColumns(), EntryWidth());
    vEntries[static_cast<std::size_t>(nSlot)].pnlLead = panel;
    panel->show();
}

// The panel is hidden and kept for reuse, not deleted, so a click handler still running in it
// keeps a valid object. An empty slot is left alone, so a second call cannot put the same panel in
// the pool twice.
void LeadsListPage::DestroyEntry(int nSlot)
{
    if (LeadsListEntryPanel *panel = std::exchange(vEntries[static_cast<std::size_t>(nSlot)].pnlLead, nullptr)) {
        panel->hide();
        vFreePanels.emplace_back(panel);
    }
}

// Null while the slot holds no entry.
QWidget *LeadsListPage::EntryPanel(int nSlot) const
{
    return vEntries[static_cast<std::size_t>(nSlot)].pnlLead;
}

// The slot must hold an entry, since its panel is used without a test.
void LeadsListPage::LayOutEntry(int nSlot, int nWidth)
{
    vEntries[static_cast<std::size_t>(nSlot)].pnlLead->LayOut(EntryColumns(), nWidth);
}

// Leaves only the contacted filter on and reads the list again. All tags are cleared first,
// because ToggleClick(2) reverses the present state and would otherwise switch that filter off
// when it was on.
void LeadsListPage::ResetToggles()
{
    // The filter menu left open when the lead was opened does not come back with the list.
    if (!pnlLeadsLeadsListFilterLead->isHidden())
        imgLeadsLeadsListFilterLeadClick();
    // The click above leaves the image in its hover look; this returns it to the plain one.
    imgLeadsLeadsListFilterLeadMouseLeave();
    for (int n = 0; n < 4; ++n) {
        vToggles[static_cast<std::size_t>(n)]->setProperty("Tag", 0);
        vToggles[static_cast<std::size_t>(n)]->SetImageIndex(59 + 2 * n);
    }
    ToggleClick(2);
}

// Reads with empty search texts but with the filters as set. What was typed stays in the fields,
// and the next search or toggle uses it again.
void LeadsListPage::imgLeadsLeadsListRefreshClick()
{
    WithCRM([this](TValidateCRM &crm) { crm.LeadsList(false, {}, false, Filters(), CRM_LEAD_READ_FIRSTSTEP); });
}

// Unlike refresh and the toggles, a search takes its first argument from the login's configuration
// instead of passing false.
void LeadsListPage::cmdLeadsLeadsListSearchExecClick()
{
    WithCRM([this](TValidateCRM &crm) {
        crm.LeadsList(MyLoginConf.bAgendaLeadPesquisarInativosAct, SearchTexts(), false, Filters(),
                      CRM_LEAD_READ_FIRSTSTEP);
    });
}

// Only empties the fields; the list stays as it is until something reads it again.
void LeadsListPage::cmdLeadsLeadsListClearExecClick()
{
    for (QLineEdit *edit : vSearchFields)
        edit->clear();
}

void LeadsListPage::imgLeadsLeadsListFilterLeadClick()
{
    // isHidden tells whether the panel itself was hidden, not whether it can be seen now.
    // ResetToggles can therefore close it even while the whole page is out of sight.
    const bool bShow = pnlLeadsLeadsListFilterLead->isHidden();
    if (bShow) {
        // Each filter by the name its image shows as a hint, in the agent's language.
        pnlLeadsLeadsListFilterLead->SetNames({vToggles[0]->toolTip(), vToggles[1]->toolTip(), vToggles[2]->toolTip(),
                                               vToggles[3]->toolTip()});
        ShowFilterStates();
        // Comes after SetNames, because the panel's size follows from the names just set.
        LayOut();
    }
    pnlLeadsLeadsListFilterLead->setVisible(bShow);
    // Hidden under the mouse, the image keeps its hover look.
    imgLeadsLeadsListFilterLead->SetImageIndex(bShow ? 39 : 38);
    if (bShow)
        pnlLeadsLeadsListFilterLead->raise();
}

// While the panel is open its image keeps picture 39, whether or not the mouse is on it.
void LeadsListPage::imgLeadsLeadsListFilterLeadMouseLeave()
{
    if (pnlLeadsLeadsListFilterLead->isHidden())
        imgLeadsLeadsListFilterLead->SetImageIndex(37);
}

void LeadsListPage::imgLeadsListPageNextClick()
{
    PageArrowClick(PAGINATION_PAGE_NEXT);
}

void LeadsListPage::imgLeadsListPagePreviousClick()
{
    PageArrowClick(PAGINATION_PAGE_PREVIOUS);
}

// Passes false where ToggleClick passes true to the same call, and takes the filters along as they
// stand.
void LeadsListPage::TurnPage(TPagination_Page_OPT tPage)
{
    WithCRM([&](TValidateCRM &crm) { crm.LeadsListChangePage(tPage, false, Filters()); });
}

// Lights the image of view n, darkens the others and shows its page: for n = 1 the pictures become
// 124, 127 and 143.
void LeadsListPage::ViewClick(int n)
{
    if (frmPrincipal && frmPrincipal->panelClosers)
        frmPrincipal->panelClosers->CloseLeadsLeadsListDynamicPanels();
    for (int k = 0; k < 3; ++k)
        vViews[static_cast<std::size_t>(k)]->SetImageIndex(viewImages[k] + (k == n ? 1 : 0));
    pgcLeadsLeadsList->setCurrentIndex(n);
    // The page bar belongs to the list, so it is hidden beside the charts and comes back only when
    // PageBarShown() agrees.
    pnlLeadsListPage->setVisible(n == 0 && PageBarShown());
    // Comes after the page change, since the title is taken from the current index.
    ShowTitle();
}

void LeadsListPage::ShowTitle()
{
    // A page control without a current page answers -1; the clamp turns that into the list's
    // title.
    const int nView = std::clamp(pgcLeadsLeadsList->currentIndex(), 0, 2);
    lblLeadsLeadsListTitle->setText(Tr(LeadsTexts::TITLE_LIST) + QStringLiteral(" - ") + Tr(*viewTitles[nView]));
    lblLeadsLeadsListTitle->adjustSize();
}

// Switches filter n and reads the list anew with the search texts. Bar and panel clicks both come
// here, as does ResetToggles.
void LeadsListPage::ToggleClick(int n)
{
    WithCRM([&](TValidateCRM &crm) {
        // Runs before the tag changes, so this call still gets the old filters.
        if (MyLeadsModule.MyLeadsListPageInfo.nCurrentPage > 1)
            crm.LeadsListChangePage(PAGINATION_PAGE_PREVIOUS, true, Filters());
        IndexedImage *toggle = vToggles[static_cast<std::size_t>(n)];
        const bool bOn = Tag(toggle) != 1;
        toggle->setProperty("Tag", bOn ? 1 : 0);
        toggle->SetImageIndex(59 + 2 * n + (bOn ? 1 : 0));
        ShowFilterStates();
        // Filters() is evaluated after the tag was set and so carries the new state.
        crm.LeadsList(false, SearchTexts(), true, Filters(), CRM_LEAD_READ_FIRSTSTEP);
    });
}

// Finds out which image the mouse entered or left and changes its picture. Images that show a
// lasting state, such as an active filter or the open panel, keep it when the mouse leaves.
void LeadsListPage::Hover(IndexedImage &image, bool bEnter)
{
    if (&image == imgLeadsLeadsListRefresh)
        image.SetImageIndex(bEnter ? 1 : 0);
    else if (&image == imgLeadsLeadsListFilterLead) {
        if (!bEnter)
            imgLeadsLeadsListFilterLeadMouseLeave();
        else if (pnlLeadsLeadsListFilterLead->isHidden())
            image.SetImageIndex(38);
    } else if (const auto view = std::find(vViews.begin(), vViews.end(), &image); view != vViews.end()) {
        // A page image lights under the mouse and stays lit while its page is shown.
        const int nView = static_cast<int>(view - vViews.begin());
        if (bEnter || nView != pgcLeadsLeadsList->currentIndex())
            image.SetImageIndex(viewImages[nView] + (bEnter ? 1 : 0));
    }
    else if (const auto it = std::find(vToggles.begin(), vToggles.end(), &image); it != vToggles.end()) {
        // An active filter shows the same picture as a hovered one, so it is skipped here;
        // otherwise leaving it would make it look switched off.
        if (Tag(&image) != 1)
            image.SetImageIndex(59 + 2 * static_cast<int>(it - vToggles.begin()) + (bEnter ? 1 : 0));
    } else if (auto *panel = qobject_cast<LeadsListEntryPanel *>(image.parentWidget());
               panel && &image == panel->EditImage() && panel->property("Openable").toBool()) {
        image.SetImageIndex(bEnter ? 21 : 20);
    }
}

// Switches all four filters off without reading the list, then refits what depends on the texts.
// The labels are measured here, so they should already hold the new language's texts.
void LeadsListPage::SetWindowLanguage()
{
    for (int n = 0; n < 4; ++n) {
        vToggles[static_cast<std::size_t>(n)]->setProperty("Tag", 0);
        vToggles[static_cast<std::size_t>(n)]->SetImageIndex(59 + 2 * n);
    }
    ShowFilterStates();
    auto *name = pnlLeadsLeadsListSearch->findChild<QLabel *>(QStringLiteral("lblLeadsLeadsListSearchFieldsLeadNameDesc"));
    // The search label has room for 110 pixels, so a longer translation is shortened.
    if (name)
        name->setText(TUtil::FitTextToWidth(name->text(), 110));
    ShowTitle();
    // The columns depend on the widths of the labels, which differ between languages.
    LayOutHeader();
}
