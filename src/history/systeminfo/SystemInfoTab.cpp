/*
 * Builds the system-information tab: three list pages (user extensions, virtual extensions,
 * queues), a side bar that switches between them, and the search and filter panels that slide in
 * over them. The page number ties the parts together, as it indexes the side-bar table, the images
 * and the tabs of the page control. Searches and filter clicks are passed to ValidateSystemInfo,
 * which may be null and is tested before use. The constructor builds the widgets and connections;
 * SetWindowLanguage then fills in the texts and brings the tab to its starting state.
 */
#include "history/systeminfo/SystemInfoTab.h"

#include "core/records/Variables.h"
#include "core/util/ListDial.h"
#include "history/controllers/ValidateSystemInfo.h"
#include "history/pages/ListHistoryPage.h"
#include "history/pages/SlideInActions.h"
#include "history/systeminfo/SystemInfoRows.h"
#include "history/systeminfo/SystemInfoTabTextRows.h"
#include "platform/os/NestedLoop.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/texts/WindowTextApplier.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>

namespace {

QPointer<SystemInfoTab> currentSystemInfoTab;

// One side-bar image with the page it opens: object names of both, the stem of the page's control
// names, a standard icon, and the image numbers for the normal and pressed looks.
struct TListSideBarImage {
    const char *sName;
    const char *sPage;
    const char *sStem;
    QStyle::StandardPixmap tIcon;
    int nNormal;
    int nPressed;
};

// The row's position is the page's tab index and its TSystemInfoPage value, so rows, enum and tabs
// must keep the same order.
constexpr TListSideBarImage listSideBarImages[] = {
    {"imgSystemInfoSideBarUserExtensionsList", "tabSystemInfoUserExtensionsList", "SystemInfoUserExtensionsList",
     QStyle::SP_DirHomeIcon, 36, 37},
    {"imgSystemInfoSideBarVirtualExtensionsList", "tabSystemInfoVirtualExtensionsList",
     "SystemInfoVirtualExtensionsList", QStyle::SP_DriveNetIcon, 38, 39},
    {"imgSystemInfoSideBarQueuesList", "tabSystemInfoQueuesList", "SystemInfoQueuesList",
     QStyle::SP_FileDialogListView, 60, 61},
};

// A search lets the panels' closing paint before the grid waits.
void LetPendingMessagesRun()
{
    NestedLoop::ProcessEvents();
}

} // namespace

SystemInfoTab *CurrentSystemInfoTab()
{
    return currentSystemInfoTab;
}

void SetCurrentSystemInfoTab(SystemInfoTab *tab)
{
    currentSystemInfoTab = tab;
}

// Clears the pointer before the base destructors run, so nobody is given a half-destroyed tab. The
// comparison leaves a newer tab registered if one has already taken this one's place.
SystemInfoTab::~SystemInfoTab()
{
    if (currentSystemInfoTab == this)
        currentSystemInfoTab = nullptr;
}

// The order matters in places: the pages must exist before their dialling and click handlers are
// connected, and the panels before they are listed in actions.
SystemInfoTab::SystemInfoTab(QWidget &tabSystemInfo) : QWidget(&tabSystemInfo)
{
    setObjectName(QStringLiteral("pnlSystemInfoMain"));
    auto *pageLayout = new QVBoxLayout(&tabSystemInfo);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *side = new QWidget(this);
    side->setObjectName(QStringLiteral("pnlSystemInfoSideBar"));
    side->setFixedWidth(50);
    // The rule names the panel's id, so the background does not spread to the images inside it.
    side->setStyleSheet(QStringLiteral("#pnlSystemInfoSideBar { background: #F4F4F4; }"));
    side->setAttribute(Qt::WA_StyledBackground);
    // The images stand one under the other from the top, 50 apart.
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 5, 0, 5);
    sideLayout->setSpacing(0);
    for (std::size_t n = 0; n < sideBar.size(); ++n) {
        const TListSideBarImage &spec = listSideBarImages[n];
        auto *image = new IndexedImage(side);
        image->setObjectName(QString::fromLatin1(spec.sName));
        image->SetImages(HistoryPageParts::SideBarLooks(spec.tIcon, spec.nNormal, spec.nPressed));
        image->SetImageIndex(spec.nNormal);
        image->setFixedSize(50, 50);
        // The pointer entering or leaving an image is handled in eventFilter, which swaps its
        // look.
        image->installEventFilter(this);
        connect(image, &IndexedImage::clicked, this, [this, n] { SideBarClick(static_cast<TSystemInfoPage>(n)); });
        sideBar[n] = image;
        sideLayout->addWidget(image);
    }
    sideLayout->addStretch(1);

    auto *main = new QWidget(this);
    auto *mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    // The side bar stands on the right; the images start right of the main window's go-back button.
    actions = new SlideInActions(*this, *main, QStringLiteral("SystemInfo"), 37);
    // Asked again at each use, so the buttons follow the page then open; the user page answers
    // with null because it has no filter.
    actions->filterOfPage = [this] { return FilterPanelOf(ActivePage()); };
    actions->searchOfPage = [this] { return SearchPanelOf(ActivePage()); };
    mainLayout->addWidget(actions->bar);

    pgcSystemInfo = new PageControl(main);
    pgcSystemInfo->setObjectName(QStringLiteral("pgcSystemInfo"));
    // With the tabs hidden, pages are changed through SideBarClick, which switches the page and
    // the pressed image together.
    pgcSystemInfo->tabBar()->hide();
    pgcSystemInfo->SetKeyboardPaging(false);
    pgcSystemInfo->setDocumentMode(true);
    pgcSystemInfo->setProperty("Tag", 0);
    std::array<ListHistoryPage *, 3> pages{};
    for (std::size_t n = 0; n < pages.size(); ++n) {
        auto *page = new QWidget(pgcSystemInfo);
        page->setObjectName(QString::fromLatin1(listSideBarImages[n].sPage));
        pgcSystemInfo->addTab(page, page->objectName());
        pages[n] = new ListHistoryPage(*page, QString::fromLatin1(listSideBarImages[n].sStem));
    }
    userPage = pages[0];
    virtualPage = pages[1];
    queuePage = pages[2];
    mainLayout->addWidget(pgcSystemInfo, 1);
    layout->addWidget(main, 1);
    layout->addWidget(side);

    // The returned closure keeps a reference and reads nTotal when called, so the page sees the
    // total of the latest read. The record must therefore outlive the page.
    const auto rows = [](const TSystemInfoGeneric &list) { return [&list] { return list.nTotal; }; };
    TSystemInfoInfo &info = MyAppControl.MySystemInfoInfo;
    // Column 0 holds the extension, which is dialled as it stands in the cell.
    userPage->DialFromColumn(0, QStringLiteral("grdSystemInfoUserExtensionsListMouseDown"),
                             [](const QString &sSender, const QString &sCell) {
                                 return ListDial::Dial(sSender, sCell, MODULE_SYSTEMINFO);
                             },
                             rows(info.MyUserExtensionsList));
    // A virtual extension is not dialled by its number alone: the last closure wraps the number in
    // the feature string. The agent's extension and the separator are read when it runs, not while
    // the tab is built.
    virtualPage->DialFromColumn(0, QStringLiteral("grdSystemInfoVirtualExtensionsListMouseDown"),
                                [](const QString &sSender, const QString &sCell) {
                                    return ListDial::Dial(sSender, sCell, MODULE_SYSTEMINFO, [](const QString &sNumber) {
                                        return SystemInfoRows::VirtualExtensionDial(
                                            MyLoginConf.sSipExten, sNumber, MyConfigInfo.sXFerSeparator);
                                    });
                                },
                                rows(info.MyVirtualExtensionsList));
    userPage->HandOverLinkHeader();
    virtualPage->HandOverLinkHeader();
    // A click in any of the three grids closes the open panels, under one shared handler name.
    for (ListHistoryPage *page : pages)
        connect(page->grid, &QTableWidget::clicked, this, [this] {
            HistoryPageParts::RunHandler("grdSystemInfoUserExtensionsListClick", [&] { CloseSlideIns(); });
        });

    // The order of the boxes is relied on by the search handler: 0 is the extension, 1 the name, 2
    // the team.
    userSearch = HistoryPageParts::TextSearchPanel(this, QStringLiteral("SystemInfoUserExtensionsList"),
                                                   {QStringLiteral("Exten"), QStringLiteral("Name"), QStringLiteral("Team")});
    connect(userSearch.button, &QPushButton::clicked, this, [this] { cmdSystemInfoUserExtensionsListSearchExecClick(); });
    virtualSearch = HistoryPageParts::TextSearchPanel(this, QStringLiteral("SystemInfoVirtualExtensionsList"),
                                                      {QStringLiteral("Name")});
    connect(virtualSearch.button, &QPushButton::clicked, this,
            [this] { cmdSystemInfoVirtualExtensionsListSearchExecClick(); });
    queueSearch = HistoryPageParts::TextSearchPanel(this, QStringLiteral("SystemInfoQueuesList"), {QStringLiteral("Name")});
    connect(queueSearch.button, &QPushButton::clicked, this, [this] { cmdSystemInfoQueuesListSearchExecClick(); });
    // The "all" item has the highest number, 10, so the panel needs 11 items, 0 to 10. The checked
    // number is compared directly with the type's position in VirtualShown.
    virtualFilter = HistoryPageParts::FilterPanel(this, QStringLiteral("SystemInfoVirtualExtensionsList"),
                                                  SystemInfoRows::VIRTUAL_FILTER_ALL + 1);
    connect(virtualFilter.items, &QButtonGroup::idClicked, this, [this] { optSystemInfoVirtualExtensionsListFilterClick(); });
    queueFilter = HistoryPageParts::FilterPanel(this, QStringLiteral("SystemInfoQueuesList"));
    connect(queueFilter.items, &QButtonGroup::idClicked, this, [this] { optSystemInfoQueuesListFilterClick(); });
    actions->filterPanels = {virtualFilter.panel, queueFilter.panel};
    actions->searchPanels = {userSearch.panel, virtualSearch.panel, queueSearch.panel};
    pgcSystemInfo->setCurrentIndex(0);
}

// Puts the tab into its starting state: texts in the current language, empty search boxes, filters
// on "all", lists without earlier results, and the user page in front.
void SystemInfoTab::SetWindowLanguage()
{
    WindowTextApplier::Apply(*this, SystemInfoTabTextRows(), nLanguage);
    for (const auto *search : {&userSearch, &virtualSearch, &queueSearch})
        for (QLineEdit *box : search->boxes)
            box->clear();
    // setChecked does not emit idClicked, so the filter handlers do not run here and no grid is
    // laid out by these two lines.
    virtualFilter.items->button(SystemInfoRows::VIRTUAL_FILTER_ALL)->setChecked(true);
    queueFilter.items->button(SystemInfoRows::QUEUE_FILTER_ALL)->setChecked(true);
    // The session's start shows the form's empty lists, whatever an earlier
    // session of this run listed: nothing of this agent is read before a search.
    const TSystemInfoGeneric &virtualList = MyAppControl.MySystemInfoInfo.MyVirtualExtensionsList;
    // A read still running, or rows ready but not yet taken, leave the page as it is.
    if (!virtualList.bUpdating && !virtualList.bReadyToRead)
        virtualPage->ShowNoRead();
    queuePage->ShowNoRead();
    // The user grid is laid out once in the language from what its record holds.
    HistoryPageParts::RunHandler("optSystemInfoUserExtensionsListFilterNotUsedClick", [&] {
        if (ValidateSystemInfo)
            ValidateSystemInfo->CreateUserExtensionsList();
        CloseSlideIns();
    });
    // SideBarClick returns early when its image is disabled, so the normal looks are set here
    // first and no image stays pressed from before.
    for (std::size_t n = 0; n < sideBar.size(); ++n)
        sideBar[n]->SetImageIndex(listSideBarImages[n].nNormal);
    SideBarClick(TSystemInfoPage::UserExtensions);
}

TSystemInfoPage SystemInfoTab::ActivePage() const
{
    return static_cast<TSystemInfoPage>(pgcSystemInfo->currentIndex());
}

// Open panels are closed even when the image is disabled, because they belong to the page being
// left; only then is the page switched. The images are all set again, so exactly the chosen one is
// pressed.
void SystemInfoTab::SideBarClick(TSystemInfoPage tPage)
{
    const auto n = static_cast<std::size_t>(tPage);
    // The handler name is joined from the image's name, for example
    // "imgSystemInfoSideBarQueuesListClick". The temporary string lives until RunHandler returns,
    // which keeps c_str() valid during the call.
    HistoryPageParts::RunHandler((std::string(listSideBarImages[n].sName) + "Click").c_str(), [&] {
        CloseSlideIns();
        if (!sideBar[n]->isEnabled())
            return;
        pgcSystemInfo->setCurrentIndex(static_cast<int>(tPage));
        for (std::size_t k = 0; k < sideBar.size(); ++k)
            sideBar[k]->SetImageIndex(k == n ? listSideBarImages[k].nPressed : listSideBarImages[k].nNormal);
    });
}

// Queues leaves the switch instead of returning, so a value outside the enum also ends at the
// queue panel and each path returns something.
QWidget *SystemInfoTab::SearchPanelOf(TSystemInfoPage tPage) const
{
    switch (tPage) {
    case TSystemInfoPage::UserExtensions: return userSearch.panel;
    case TSystemInfoPage::VirtualExtensions: return virtualSearch.panel;
    case TSystemInfoPage::Queues: break;
    }
    return queueSearch.panel;
}

// Null means that the page has no filter; callers must expect it.
QWidget *SystemInfoTab::FilterPanelOf(TSystemInfoPage tPage) const
{
    switch (tPage) {
    case TSystemInfoPage::UserExtensions: return nullptr;
    case TSystemInfoPage::VirtualExtensions: return virtualFilter.panel;
    case TSystemInfoPage::Queues: break;
    }
    return queueFilter.panel;
}

void SystemInfoTab::FilterClick()
{
    actions->FilterClick();
}

void SystemInfoTab::SearchClick()
{
    actions->SearchClick();
}

void SystemInfoTab::CloseSlideIns()
{
    actions->CloseSlideIns();
}

std::vector<TSlideInPanel> SystemInfoTab::OpenPanels()
{
    return actions->OpenPanels();
}

void SystemInfoTab::PlacePanels()
{
    actions->PlacePanels();
}

// The constructor puts the slide-in panels in no layout, so they have to be placed again after the
// tab takes its new size.
void SystemInfoTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PlacePanels();
}

// Old rows are cleared before the new read is asked for, so they are not taken for its answer.
// ValidateSystemInfo is tested after the pending events have run, since such an event could have
// changed it.
void SystemInfoTab::cmdSystemInfoUserExtensionsListSearchExecClick()
{
    HistoryPageParts::RunHandler("cmdSystemInfoUserExtensionsListSearchExecClick", [&] {
        CloseSlideIns();
        LetPendingMessagesRun();
        if (!ValidateSystemInfo)
            return;
        ValidateSystemInfo->ClearUserExtensionsList();
        ValidateSystemInfo->GetUserExtensionsList(userSearch.boxes[0]->text(), userSearch.boxes[1]->text(),
                                                  userSearch.boxes[2]->text());
    });
}

void SystemInfoTab::cmdSystemInfoVirtualExtensionsListSearchExecClick()
{
    HistoryPageParts::RunHandler("cmdSystemInfoVirtualExtensionsListSearchExecClick", [&] {
        CloseSlideIns();
        LetPendingMessagesRun();
        if (!ValidateSystemInfo)
            return;
        ValidateSystemInfo->ClearVirtualExtensionsList();
        // The type filter is not passed on: it is applied when the rows are laid out.
        ValidateSystemInfo->GetVirtualExtensionsList(virtualSearch.boxes[0]->text());
    });
}

void SystemInfoTab::cmdSystemInfoQueuesListSearchExecClick()
{
    HistoryPageParts::RunHandler("cmdSystemInfoQueuesListSearchExecClick", [&] {
        CloseSlideIns();
        LetPendingMessagesRun();
        if (!ValidateSystemInfo)
            return;
        ValidateSystemInfo->ClearQueuesList();
        ValidateSystemInfo->GetQueuesList(QueueSearchText());
    });
}

// Lays the grid out again without the clear and read steps of a search, so a filter change works
// on the rows already held.
void SystemInfoTab::optSystemInfoVirtualExtensionsListFilterClick()
{
    HistoryPageParts::RunHandler("optSystemInfoVirtualExtensionsListFilterClick", [&] {
        if (ValidateSystemInfo)
            ValidateSystemInfo->CreateVirtualExtensionsList();
        CloseSlideIns();
    });
}

void SystemInfoTab::optSystemInfoQueuesListFilterClick()
{
    HistoryPageParts::RunHandler("optSystemInfoQueuesListFilterClick", [&] {
        if (ValidateSystemInfo)
            ValidateSystemInfo->CreateQueuesList(QueueSearchText());
        CloseSlideIns();
    });
}

// checkedId gives -1 when no button is checked, and the row filters then accept nothing;
// SetWindowLanguage avoids this by checking the "all" item.
int SystemInfoTab::VirtualFilter() const
{
    return virtualFilter.items->checkedId();
}

int SystemInfoTab::QueueFilter() const
{
    return queueFilter.items->checkedId();
}

QString SystemInfoTab::QueueSearchText() const
{
    return queueSearch.boxes[0]->text();
}

// Shows an image as pressed while the pointer is over it, and afterwards only if its page is open.
// With the user page in front, the queue image turns to 61 on entry and back to 60 on exit, while
// the user image stays at 37. The event is passed on to the base class, so the image still handles
// it itself.
bool SystemInfoTab::eventFilter(QObject *watched, QEvent *event)
{
    const bool bEnter = event->type() == QEvent::Enter;
    const bool bLeave = event->type() == QEvent::Leave;
    if (bEnter || bLeave) {
        for (std::size_t n = 0; n < sideBar.size(); ++n)
            if (watched == sideBar[n] && sideBar[n]->isEnabled()) {
                const bool bPressed = bEnter || static_cast<std::size_t>(pgcSystemInfo->currentIndex()) == n;
                sideBar[n]->SetImageIndex(bPressed ? listSideBarImages[n].nPressed : listSideBarImages[n].nNormal);
            }
    }
    return QWidget::eventFilter(watched, event);
}
