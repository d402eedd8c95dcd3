#pragma once

#include "crm/contacts/list/ContactRowAttributes.h"
#include "crm/leads/list/LeadRowAttributes.h"
#include "crm/leads/list/LeadsFilterPanel.h"
#include "crm/leads/list/LeadsListEntryPanel.h"
#include "crm/leads/list/LeadsListStatement.h"
#include "crm/list/ListPage.h"

#include <QPointer>

#include <vector>

class IndexedImage;
class ListSearchArea;
class PageControl;
class QFrame;
class QLabel;
class QLineEdit;
class RingProgressBar;

// The panel of one list entry while its page is shown.
struct TLeadsListEntry {
    QPointer<LeadsListEntryPanel> pnlLead;
};

// The list page of the leads tab: the action bar with the view, filter-toggle,
// filter and refresh images, the busy bar, the title and counters with the
// auto-open ring, the collapsible search area, the column header, the
// drop-down filter panel, and the list, funnel and goal pages with the page bar. It holds layout and handlers; each
// handler calls the CRM controller.
class LeadsListPage : public ListPage
{
public:
    explicit LeadsListPage(QWidget *parent);

    TContactsListFilters Filters() const;
    // The search texts as typed: campaign and mailing are (parts of) names.
    TLeadsListSearch SearchTexts() const;

    IndexedImage *Toggle(int n) const { return vToggles[static_cast<std::size_t>(n)]; }
    LeadsFilterPanel *FilterPanel() const { return pnlLeadsLeadsListFilterLead; }
    ListSearchArea *SearchArea() const { return pnlLeadsLeadsListSearch; }
    const TLeadsListEntry &Entry(int nSlot) const { return vEntries[static_cast<std::size_t>(nSlot)]; }
    PageControl *Pages() const { return pgcLeadsLeadsList; }
    // The pages of the two charts, which the charts fill.
    QWidget *FunnelPage() const { return tabLeadsLeadsListFunnel; }
    QWidget *ContactedPage() const { return tabLeadsLeadsListContacted; }

    // An entry takes a panel of an earlier page when one is free.
    void BuildEntry(int nSlot, const TLeadRowAttributes &row, const TLeadsEntryLook &look, int nTop);
    QWidget *EntryPanel(int nSlot) const override;
    // The entry's panel is hidden and kept for the next entry.
    void DestroyEntry(int nSlot) override;
    // All four toggles off, then the not-contacted one on.
    void ResetToggles();

    // The action bar's right-hand images, the filter panel, the column
    // header, the shown entries' widths and the page bar, for the page's size.
    void LayOut();
    void SetWindowLanguage();
    void imgLeadsLeadsListRefreshClick();
    void cmdLeadsLeadsListSearchExecClick();
    void cmdLeadsLeadsListClearExecClick();
    void imgLeadsLeadsListFilterLeadClick();
    // The filter image back at rest while its panel is hidden.
    void imgLeadsLeadsListFilterLeadMouseLeave();
    void imgLeadsListPageNextClick();
    void imgLeadsListPagePreviousClick();
    // The view image n: 0 the list, 1 the funnel, 2 the goal chart; the
    // title names the page shown.
    void ViewClick(int n);
    // The filter toggle n (0 to 3) clicked.
    void ToggleClick(int n);

protected:
    void Hover(IndexedImage &image, bool bEnter) override;
    void resizeEvent(QResizeEvent *event) override;
    void LayOutEntry(int nSlot, int nWidth) override;
    void TurnPage(TPagination_Page_OPT tPage) override;

private:
    void BuildActionBar();
    void BuildInfo();
    void BuildHeader();
    void BuildFilterPanel();
    // The filter panel's checks as the four toggles stand.
    void ShowFilterStates();
    void ShowTitle();
    void BuildPages();
    void LayOutHeader();
    TLeadsEntryColumns EntryColumns() const;
    LeadsListEntryPanel *FreePanel();

    QWidget *pnlLeadsLeadsListActions = nullptr;
    std::vector<IndexedImage *> vViews;
    std::vector<IndexedImage *> vToggles;
    IndexedImage *imgLeadsLeadsListFilterLead = nullptr;
    IndexedImage *imgLeadsLeadsListRefresh = nullptr;
    QLabel *lblLeadsLeadsListTitle = nullptr;
    RingProgressBar *prbLeadsLeadsListMainAutoOpen = nullptr;
    QWidget *pnlLeadsLeadsListTitle = nullptr;
    QLabel *lblLeadsLeadsListTitleCod = nullptr;
    QLabel *lblLeadsLeadsListTitleName = nullptr;
    QLabel *lblLeadsLeadsListTitlePhoneRetry = nullptr;
    QLabel *lblLeadsLeadsListTitleClass = nullptr;
    ListSearchArea *pnlLeadsLeadsListSearch = nullptr;
    LeadsFilterPanel *pnlLeadsLeadsListFilterLead = nullptr;
    std::vector<QLineEdit *> vSearchFields;
    PageControl *pgcLeadsLeadsList = nullptr;
    QWidget *tabLeadsLeadsListList = nullptr;
    QWidget *tabLeadsLeadsListFunnel = nullptr;
    QWidget *tabLeadsLeadsListContacted = nullptr;
    QWidget *pnlLeadsListPage = nullptr;
    std::vector<TLeadsListEntry> vEntries;
    std::vector<QPointer<LeadsListEntryPanel>> vFreePanels;
};
