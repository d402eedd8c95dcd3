#pragma once

#include "history/pages/HistoryPageParts.h"

#include <QWidget>

#include <array>
#include <vector>

class CallHistoryPage;
class IndexedImage;
class LoginHistoryPage;
class NPSHistoryPage;
class PageControl;
class PauseHistoryPage;
class RNAHistoryPage;
class SlideInActions;
class SummaryHistoryPage;
class TfrmPrincipal;
struct TSlideInPanel;

// The pages of the history tab, in side-bar order.
enum class THistoryPage { Summary, Login, Pause, Call, RNA, NPS };

// The history tab (tabHistory): the side bar that switches the pages, the
// actions bar with the filter and search images, the slide-in panels they
// open, and the pages of pgcHistory.
class HistoryTab : public QWidget
{
public:
    explicit HistoryTab(QWidget &tabHistory);
    ~HistoryTab() override;

    void SetWindowLanguage();

    // The side-bar image's click: closes the open panel and shows the page.
    void SideBarClick(THistoryPage tPage);
    void FilterClick();
    void SearchClick();
    // The open slide-in panels of the active page, filter first.
    std::vector<TSlideInPanel> OpenPanels();
    // Runs each open panel's image click and pointer-leave, which close it.
    void CloseSlideIns();
    THistoryPage ActivePage() const;

    void cmdHistorySummaryHistorySearchExecClick();
    void cmdHistoryRNAHistorySearchExecClick();
    void cmdHistoryNPSHistorySearchExecClick();
    void optHistoryRNAHistoryFilterClick();
    void cmdHistoryCallHistorySearchExecClick();
    void optHistoryCallHistoryFilterClick();
    void cmdHistoryLoginHistorySearchExecClick();
    void cmdHistoryPauseHistorySearchExecClick();
    void optHistoryPauseHistoryFilterClick();
    // The chosen item of the NR-17 filter and of the ring-no-answer filter.
    int PauseFilter() const;
    int RNAFilter() const;
    int CallFilter() const;

    PageControl *pgcHistory = nullptr;
    SummaryHistoryPage *summaryPage = nullptr;
    CallHistoryPage *callPage = nullptr;
    RNAHistoryPage *rnaPage = nullptr;
    NPSHistoryPage *npsPage = nullptr;
    LoginHistoryPage *loginPage = nullptr;
    PauseHistoryPage *pausePage = nullptr;
    HistoryPageParts::TSearchPanel summarySearch;
    HistoryPageParts::TSearchPanel rnaSearch;
    HistoryPageParts::TSearchPanel npsSearch;
    HistoryPageParts::TSearchPanel loginSearch;
    HistoryPageParts::TSearchPanel pauseSearch;
    HistoryPageParts::TFilterPanel rnaFilter;
    HistoryPageParts::TFilterPanel callFilter;
    HistoryPageParts::TFilterPanel pauseFilter;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *SearchPanelOf(THistoryPage tPage) const;
    QWidget *FilterPanelOf(THistoryPage tPage) const;

    std::array<IndexedImage *, 6> sideBar{};
    SlideInActions *actions = nullptr;
};

HistoryTab *CurrentHistoryTab();
void SetCurrentHistoryTab(HistoryTab *tab);
// Installs the module's opener, panels and keys; the opener builds the tab on
// the main window's tabHistory the first time the module is opened.
void InstallHistoryTab(TfrmPrincipal &window);
