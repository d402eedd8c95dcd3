/*
 * Builds the history tab's widget tree and keeps its side bar, pages and slide-in panels in step.
 * A side-bar click runs SideBarClick, which closes open panels, turns pgcHistory to the page and
 * repaints the images, while SlideInActions asks ActivePage which filter or search panel belongs
 * to what is shown. THistoryPage, sideBarImages, sideBar and the pages of pgcHistory share one
 * order, so an index into one serves for the others. After construction SetWindowLanguage has to
 * run once, as it sets the texts, dates, default filters and first page. currentTab is how code
 * outside the class reaches the tab.
 */
#include "history/pages/HistoryTab.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "history/controllers/ValidateHistory.h"
#include "history/pages/CallHistoryPage.h"
#include "history/pages/HistoryTabTextRows.h"
#include "history/pages/HistoryTexts.h"
#include "history/pages/LoginHistoryPage.h"
#include "history/pages/NPSHistoryPage.h"
#include "history/pages/PauseHistoryPage.h"
#include "history/pages/RNAHistoryPage.h"
#include "history/pages/SlideInActions.h"
#include "history/pages/SummaryHistoryPage.h"
#include "history/reads/CallHistoryCalls.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"
#include "ui/texts/WindowTextApplier.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Does not own the tab, which is a child of the tabHistory widget; it reads as null before the
// first opening and after the tab is destroyed.
QPointer<HistoryTab> currentTab;

// One side-bar entry with its page. sName serves three times: as the image's object name, as the
// key of its hint in HistoryTabTextRows and as the handler name in SideBarClick.
struct TSideBarImage {
    const char *sName;
    const char *sPage;
    QStyle::StandardPixmap tIcon;
    // Key of the idle look in the image's map of pixmaps. The value 32 also marks the
    // ring-no-answer row for NormalIndex and PressedIndex, so changing it there means changing
    // both.
    int nNormal;
    int nPressed;
};

// Rows stand in THistoryPage order: row 3 is Call, row 4 is RNA. The constructor walks this table
// by the length of sideBar, so a new page needs a row here, an enum value and a larger array
// together.
constexpr TSideBarImage sideBarImages[] = {
    {"imgHistorySideBarHistorySummary", "tabHistorySummary", QStyle::SP_FileDialogInfoView, 62, 63},
    {"imgHistorySideBarHistoryLogin", "tabHistoryLogin", QStyle::SP_DialogApplyButton, 26, 27},
    {"imgHistorySideBarHistoryPause", "tabHistoryPause", QStyle::SP_MediaPause, 28, 29},
    {"imgHistorySideBarHistoryCall", "tabHistoryCallHistory", QStyle::SP_DriveNetIcon, 30, 31},
    {"imgHistorySideBarHistoryRNA", "tabHistoryRNA", QStyle::SP_MessageBoxWarning, 32, 33},
    {"imgHistorySideBarHistoryNPS", "tabHistoryNPS", QStyle::SP_DialogYesButton, 64, 65},
};

// The ring-no-answer image has an exclamation variant of both looks (34
// and 35) while its Tag is not 0: new unanswered calls wait.
int NormalIndex(const IndexedImage &image, const TSideBarImage &spec)
{
    // With Tag 1 the ring-no-answer row gives 34 and with Tag 0 it gives 32; the login row gives
    // 26 whatever its Tag is. Tag is read afresh at each call, so a changed Tag takes effect here
    // at the next click or pointer move over the image.
    return spec.nNormal == 32 && image.property("Tag").toInt() != 0 ? 34 : spec.nNormal;
}

// The same choice for the pressed look: 35 instead of 33 while Tag is not 0, and for other rows
// their own nPressed, such as 63 for the summary.
int PressedIndex(const IndexedImage &image, const TSideBarImage &spec)
{
    return spec.nNormal == 32 && image.property("Tag").toInt() != 0 ? 35 : spec.nPressed;
}

} // namespace

// Null until BuildHistoryTab has registered a tab, so callers test the result.
HistoryTab *CurrentHistoryTab()
{
    return currentTab;
}

// Only replaces the pointer; a tab registered before is not deleted.
void SetCurrentHistoryTab(HistoryTab *tab)
{
    currentTab = tab;
}

HistoryTab::~HistoryTab()
{
    // QPointer would clear itself only when the base class is torn down. Doing it here hides the
    // tab before its members go, and the comparison leaves another tab registered since then
    // untouched.
    if (currentTab == this)
        currentTab = nullptr;
}

HistoryTab::HistoryTab(QWidget &tabHistory) : QWidget(&tabHistory)
{
    setObjectName(QStringLiteral("pnlHistoryMain"));
    // A widget takes a single layout, so tabHistory has to arrive without one.
    auto *pageLayout = new QVBoxLayout(&tabHistory);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *side = new QWidget(this);
    side->setObjectName(QStringLiteral("pnlHistorySideBar"));
    side->setFixedWidth(50);
    side->setAutoFillBackground(true);
    // The selector names the bar itself, which keeps the background from spreading to the images
    // inside it.
    side->setStyleSheet(QStringLiteral("#pnlHistorySideBar { background: #F3F3F3; }"));
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 5, 0, 5);
    sideLayout->setSpacing(0);
    for (std::size_t n = 0; n < sideBar.size(); ++n) {
        const TSideBarImage &spec = sideBarImages[n];
        auto *image = new IndexedImage(side);
        image->setObjectName(QString::fromLatin1(spec.sName));
        QMap<int, QPixmap> looks = HistoryPageParts::SideBarLooks(spec.tIcon, spec.nNormal, spec.nPressed);
        // Each image gets the two exclamation looks, though only the row with nNormal 32 ever
        // picks them; this keeps the loop the same for all rows.
        looks.insert(HistoryPageParts::SideBarLooks(QStyle::SP_MessageBoxCritical, 34, 35));
        image->SetImages(looks);
        image->setProperty("Tag", 0);
        image->SetImageIndex(spec.nNormal);
        image->setFixedSize(50, 50);
        // Pointer enter and leave on the image reach eventFilter, which draws the hover look.
        image->installEventFilter(this);
        // n is captured by value because the loop variable is gone when the click comes.
        connect(image, &IndexedImage::clicked, this, [this, n] { SideBarClick(static_cast<THistoryPage>(n)); });
        sideBar[n] = image;
        sideLayout->addWidget(image);
    }
    sideLayout->addStretch(1);

    auto *main = new QWidget(this);
    auto *mainLayout = new QVBoxLayout(main);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    // The images start right of the main window's go-back button, which lies over the bar's left end.
    actions = new SlideInActions(*this, *main, QStringLiteral("History"), 37);
    // The panel is looked up at the time of the call, so one pair of action images serves all
    // pages. ActivePage reads pgcHistory, which is still null here, so neither callback may run
    // before it is created below.
    actions->filterOfPage = [this] { return FilterPanelOf(ActivePage()); };
    actions->searchOfPage = [this] { return SearchPanelOf(ActivePage()); };
    mainLayout->addWidget(actions->bar);

    pgcHistory = new PageControl(main);
    pgcHistory->setObjectName(QStringLiteral("pgcHistory"));
    pgcHistory->tabBar()->hide();
    // Paging by tab bar or keyboard would bypass SideBarClick and leave the pressed image on the
    // former page, so both are switched off.
    pgcHistory->SetKeyboardPaging(false);
    pgcHistory->setDocumentMode(true);
    // 0 means the module has not been opened yet; mniHistoryClick turns it to 1.
    pgcHistory->setProperty("Tag", 0);
    // Adding the pages in table order makes each tab index equal to its THistoryPage value, which
    // the casts below and ActivePage depend on. The object name is also what the page-cycling key
    // hook reports.
    for (const TSideBarImage &spec : sideBarImages) {
        auto *page = new QWidget(pgcHistory);
        page->setObjectName(QString::fromLatin1(spec.sPage));
        pgcHistory->addTab(page, page->objectName());
    }
    summaryPage = new SummaryHistoryPage(*pgcHistory->widget(static_cast<int>(THistoryPage::Summary)));
    callPage = new CallHistoryPage(*pgcHistory->widget(static_cast<int>(THistoryPage::Call)));
    connect(callPage->searchButton, &QPushButton::clicked, this, [this] { cmdHistoryCallHistorySearchExecClick(); });
    rnaPage = new RNAHistoryPage(*pgcHistory->widget(static_cast<int>(THistoryPage::RNA)));
    npsPage = new NPSHistoryPage(*pgcHistory->widget(static_cast<int>(THistoryPage::NPS)));
    // A click on a call, ring-no-answer or NPS grid puts the open panel away.
    for (ListHistoryPage *page : std::initializer_list<ListHistoryPage *>{callPage, rnaPage, npsPage})
        connect(page->grid, &QTableWidget::clicked, this, [this] {
            // All three grids run under this one handler name, so the name does not tell which
            // grid was clicked.
            HistoryPageParts::RunHandler("grdHistoryCallHistoryClick", [&] { CloseSlideIns(); });
        });
    loginPage = new LoginHistoryPage(*pgcHistory->widget(static_cast<int>(THistoryPage::Login)));
    pausePage = new PauseHistoryPage(*pgcHistory->widget(static_cast<int>(THistoryPage::Pause)));
    mainLayout->addWidget(pgcHistory, 1);
    // The bar was created first but is added last, which puts it at the right edge in a
    // left-to-right layout.
    layout->addWidget(main, 1);
    layout->addWidget(side);

    // The panels are not put in a layout, since they slide in over the pages; resizeEvent has them
    // placed again.
    summarySearch = HistoryPageParts::SearchPanel(this, QStringLiteral("HistorySummaryHistory"));
    connect(summarySearch.button, &QPushButton::clicked, this, [this] { cmdHistorySummaryHistorySearchExecClick(); });
    rnaSearch = HistoryPageParts::SearchPanel(this, QStringLiteral("HistoryRNAHistory"), true);
    connect(rnaSearch.button, &QPushButton::clicked, this, [this] { cmdHistoryRNAHistorySearchExecClick(); });
    npsSearch = HistoryPageParts::SearchPanel(this, QStringLiteral("HistoryNPSHistory"));
    connect(npsSearch.button, &QPushButton::clicked, this, [this] { cmdHistoryNPSHistorySearchExecClick(); });
    loginSearch = HistoryPageParts::SearchPanel(this, QStringLiteral("HistoryLoginHistory"));
    connect(loginSearch.button, &QPushButton::clicked, this, [this] { cmdHistoryLoginHistorySearchExecClick(); });
    pauseSearch = HistoryPageParts::SearchPanel(this, QStringLiteral("HistoryPauseHistory"));
    connect(pauseSearch.button, &QPushButton::clicked, this, [this] { cmdHistoryPauseHistorySearchExecClick(); });

    rnaFilter = HistoryPageParts::FilterPanel(this, QStringLiteral("HistoryRNAHistory"));
    // idClicked comes from a click and not from setChecked, so resetting the filters in
    // SetWindowLanguage does not rebuild the grids.
    connect(rnaFilter.items, &QButtonGroup::idClicked, this, [this] { optHistoryRNAHistoryFilterClick(); });
    callFilter = HistoryPageParts::FilterPanel(this, QStringLiteral("HistoryCallHistory"));
    connect(callFilter.items, &QButtonGroup::idClicked, this, [this] { optHistoryCallHistoryFilterClick(); });
    pauseFilter = HistoryPageParts::FilterPanel(this, QStringLiteral("HistoryPauseHistory"));
    connect(pauseFilter.items, &QButtonGroup::idClicked, this, [this] { optHistoryPauseHistoryFilterClick(); });
    // A new panel has to be entered here and also in FilterPanelOf or SearchPanelOf, which decide
    // the page it belongs to.
    actions->filterPanels = {rnaFilter.panel, callFilter.panel, pauseFilter.panel};
    actions->searchPanels = {summarySearch.panel, rnaSearch.panel, npsSearch.panel, loginSearch.panel, pauseSearch.panel};
    pgcHistory->setCurrentIndex(static_cast<int>(THistoryPage::Summary));
}

// Puts the tab in its session-start state in the language of nLanguage. All pages and panels must
// exist already.
void HistoryTab::SetWindowLanguage()
{
    // The rows carry placeholders such as 000 for the counters, so they are applied before the
    // steps below lay out what the records hold.
    WindowTextApplier::Apply(*this, HistoryTabTextRows(), nLanguage);
    loginPage->SpaceBlocks();
    for (const HistoryPageParts::TSearchPanel *search : {&summarySearch, &rnaSearch, &npsSearch, &loginSearch, &pauseSearch})
        search->date->setDate(QDate::currentDate());
    rnaSearch.phone->clear();
    rnaFilter.items->button(RNAHistoryPage::FILTER_ALL)->setChecked(true);
    callFilter.items->button(CallHistoryPage::FILTER_ALL)->setChecked(true);
    callPage->SetWindowLanguage();
    pauseFilter.items->button(PauseHistoryPage::FILTER_ALL)->setChecked(true);
    pausePage->SwitchTo(PauseHistoryPage::VIEW_SUMMARY);
    summaryPage->SetWindowLanguage();
    // A grid whose record was never read (the session's start) is the form's
    // empty grid, whatever an earlier session of this run left in it.
    const THistoryInfo &history = MyAppControl.MyHistoryInfo;
    // True only when both flags are off. A record being read or already read keeps its grid. The
    // generic parameter lets the call, ring-no-answer and pause records share the test.
    const auto neverRead = [](const auto &member) { return !member.bUpdating && !member.bReadyToRead; };
    if (neverRead(history.MyCallHistory)) {
        // The radio filter rebuilds the grid from these rows at any time.
        MyCallHistoryCalls() = TCallHistoryGeneric{};
        callPage->ShowNoRead();
    }
    if (neverRead(history.MyRNAHistory))
        rnaPage->ShowNoRead();
    // Each pause record is tested by itself, so one view can be emptied while another keeps its
    // rows.
    const std::array<std::pair<const TCallHistoryPause *, PauseHistoryPage::TView>, 3> vPauses{{
        {&history.MyPauseHistorySummary, PauseHistoryPage::VIEW_SUMMARY},
        {&history.MyPauseHistorySystemic, PauseHistoryPage::VIEW_SYSTEMIC},
        {&history.MyPauseHistoryManual, PauseHistoryPage::VIEW_MANUAL}}};
    for (const auto &[member, tView] : vPauses)
        if (neverRead(*member))
            pausePage->ShowNoRead(tView);
    // The login, NPS and summary grids and the summary's timeline are laid
    // out once in the language from what their records hold.
    if (ValidateHistory) {
        ValidateHistory->CreateLoginHistory();
        ValidateHistory->CreateNPSHistory();
        ValidateHistory->CreateSummaryHistory();
        ValidateHistory->CreateSummaryServicesHistory();
    }
    // Comes last so that the first page and the side-bar looks are set together; the constructor
    // only selected the page.
    SideBarClick(THistoryPage::Summary);
}

// The cast holds because the constructor adds a page for each value, which also keeps the index
// from being -1.
THistoryPage HistoryTab::ActivePage() const
{
    return static_cast<THistoryPage>(pgcHistory->currentIndex());
}

void HistoryTab::SideBarClick(THistoryPage tPage)
{
    const auto n = static_cast<std::size_t>(tPage);
    HistoryPageParts::RunHandler(sideBarImages[n].sName, [&] {
        // Has to come before the page is turned: open panels are looked up through the active
        // page, and after the switch the former page's panel would no longer be found.
        CloseSlideIns();
        // The call page searches in a panel of its own; its filter stays reachable.
        actions->searchImage->setVisible(tPage != THistoryPage::Call);
        pgcHistory->setCurrentIndex(static_cast<int>(tPage));
        // All images are repainted, so exactly one is pressed. For Call, n is 3: image 3 gets 31,
        // the summary goes back to 62, and ring-no-answer gets 32, or 34 while its Tag is set.
        for (std::size_t k = 0; k < sideBar.size(); ++k)
            sideBar[k]->SetImageIndex(k == n ? PressedIndex(*sideBar[k], sideBarImages[k])
                                             : NormalIndex(*sideBar[k], sideBarImages[k]));
    });
}

// Null for the call page, whose search form is part of the page.
QWidget *HistoryTab::SearchPanelOf(THistoryPage tPage) const
{
    switch (tPage) {
    case THistoryPage::Summary: return summarySearch.panel;
    case THistoryPage::RNA: return rnaSearch.panel;
    case THistoryPage::NPS: return npsSearch.panel;
    case THistoryPage::Login: return loginSearch.panel;
    case THistoryPage::Pause: return pauseSearch.panel;
    default: return nullptr;
    }
}

// Null for the summary, login and NPS pages, which have no filter.
QWidget *HistoryTab::FilterPanelOf(THistoryPage tPage) const
{
    switch (tPage) {
    case THistoryPage::RNA: return rnaFilter.panel;
    case THistoryPage::Call: return callFilter.panel;
    case THistoryPage::Pause: return pauseFilter.panel;
    default: return nullptr;
    }
}

void HistoryTab::FilterClick()
{
    actions->FilterClick();
}

void HistoryTab::SearchClick()
{
    actions->SearchClick();
}

void HistoryTab::CloseSlideIns()
{
    actions->CloseSlideIns();
}

std::vector<TSlideInPanel> HistoryTab::OpenPanels()
{
    return actions->OpenPanels();
}

void HistoryTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // After the base class has handled the new size, the panels are moved by hand because no
    // layout does it.
    actions->PlacePanels();
}

// Hovering shows the pressed look, and leaving restores the idle one except on the page shown.
// With Login active, entering the call image gives 31 and leaving gives 30, while leaving the
// login image keeps 27. Disabled images keep their look.
bool HistoryTab::eventFilter(QObject *watched, QEvent *event)
{
    const bool bEnter = event->type() == QEvent::Enter;
    const bool bLeave = event->type() == QEvent::Leave;
    if (bEnter || bLeave) {
        for (std::size_t n = 0; n < sideBar.size(); ++n)
            if (watched == sideBar[n] && sideBar[n]->isEnabled()) {
                const bool bPressed = bEnter || static_cast<std::size_t>(pgcHistory->currentIndex()) == n;
                sideBar[n]->SetImageIndex(bPressed ? PressedIndex(*sideBar[n], sideBarImages[n])
                                                   : NormalIndex(*sideBar[n], sideBarImages[n]));
            }
    }
    // The base returns false, so the image still receives the event itself.
    return QWidget::eventFilter(watched, event);
}
