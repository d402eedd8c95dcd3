#pragma once

#include "history/pages/HistoryPageParts.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class IndexedImage;
class ListHistoryPage;
class PageControl;
class SlideInActions;
class TfrmPrincipal;
struct TSlideInPanel;

// The pages of the system-information tab, in side-bar order.
enum class TSystemInfoPage { UserExtensions, VirtualExtensions, Queues };

// The system-information tab (tabSystemInfo): the side bar that switches
// the three lists, the actions bar with the filter and search images, the
// slide-in panels they open, and the pages of pgcSystemInfo.
class SystemInfoTab : public QWidget
{
public:
    explicit SystemInfoTab(QWidget &tabSystemInfo);
    ~SystemInfoTab() override;

    void SetWindowLanguage();

    void SideBarClick(TSystemInfoPage tPage);
    void FilterClick();
    void SearchClick();
    std::vector<TSlideInPanel> OpenPanels();
    void CloseSlideIns();
    TSystemInfoPage ActivePage() const;
    // Puts the slide-in panels under their images.
    void PlacePanels();

    void cmdSystemInfoUserExtensionsListSearchExecClick();
    void cmdSystemInfoVirtualExtensionsListSearchExecClick();
    void cmdSystemInfoQueuesListSearchExecClick();
    void optSystemInfoVirtualExtensionsListFilterClick();
    void optSystemInfoQueuesListFilterClick();
    int VirtualFilter() const;
    int QueueFilter() const;
    QString QueueSearchText() const;

    // Whether the tab is the main window's active page; the queue search
    // builds only then. Without a window the tab counts as shown.
    std::function<bool()> tabShown;

    PageControl *pgcSystemInfo = nullptr;
    ListHistoryPage *userPage = nullptr;
    ListHistoryPage *virtualPage = nullptr;
    ListHistoryPage *queuePage = nullptr;
    HistoryPageParts::TTextSearchPanel userSearch;
    HistoryPageParts::TTextSearchPanel virtualSearch;
    HistoryPageParts::TTextSearchPanel queueSearch;
    HistoryPageParts::TFilterPanel virtualFilter;
    HistoryPageParts::TFilterPanel queueFilter;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *SearchPanelOf(TSystemInfoPage tPage) const;
    QWidget *FilterPanelOf(TSystemInfoPage tPage) const;

    std::array<IndexedImage *, 3> sideBar{};
    SlideInActions *actions = nullptr;
};

SystemInfoTab *CurrentSystemInfoTab();
void SetCurrentSystemInfoTab(SystemInfoTab *tab);
// Installs the module's opener, panels, layout and keys; the opener builds the
// tab on the main window's tabSystemInfo the first time the module is opened.
void InstallSystemInfoTab(TfrmPrincipal &window);
