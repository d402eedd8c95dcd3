#pragma once

#include "crm/proposals/list/ProposalsListEntryPanel.h"
#include "crm/proposals/list/ProposalsListStatement.h"
#include "crm/list/ListPage.h"

#include <QPointer>

#include <vector>

class IndexedImage;
class ListSearchArea;
class QComboBox;
class QLabel;
class QLineEdit;

// The list page of the proposals tab: the action bar with the add and refresh
// images, the busy bar, the title and total, the collapsible search panel,
// the column header, the entries of the shown page and the page bar. It
// holds layout and handlers; each handler calls the CRM controller.
class ProposalsListPage : public ListPage
{
public:
    explicit ProposalsListPage(QWidget *parent);

    // The search fields as criteria: dates as "yyyy-mm-dd" (a date that is
    // not whole searches nothing), status, campaign and agent as the ids of
    // their names, the contact's name as both name criteria.
    TProposalsListSearch SearchCriteria() const;

    ProposalsListEntryPanel *Entry(int nRow) const { return vEntries[static_cast<std::size_t>(nRow)]; }

    // An entry takes a panel of an earlier page when one is free.
    void BuildEntry(int nRow, const TProposalsEntryTexts &texts, int nTop);
    QWidget *EntryPanel(int nRow) const override;
    void DestroyEntry(int nRow) override;

    void LayOut();
    // The combo boxes filled again from the configuration, the header fitted.
    void SetWindowLanguage();
    void imgProposalsProposalsListAddProposalClick();
    void imgProposalsProposalsListRefreshClick();
    void imgProposalsListPageNextClick();
    void imgProposalsListPagePreviousClick();
    void imgProposalsProposalsListSearchCollapsedActionClick();
    void cmdProposalsProposalsListSearchExecClick();
    void cmdProposalsProposalsListClearExecClick();

protected:
    void Hover(IndexedImage &image, bool bEnter) override;
    void resizeEvent(QResizeEvent *event) override;
    void LayOutEntry(int nRow, int nWidth) override;
    void TurnPage(TPagination_Page_OPT tPage) override;

private:
    void BuildActionBar();
    void BuildSearch();
    void BuildHeader();
    void LayOutHeader();
    TProposalsEntryColumns EntryColumns() const;
    ProposalsListEntryPanel *FreePanel();

    QWidget *pnlProposalsProposalsListActions = nullptr;
    IndexedImage *imgProposalsProposalsListAddProposal = nullptr;
    IndexedImage *imgProposalsProposalsListRefresh = nullptr;
    ListSearchArea *pnlProposalsProposalsListSearch = nullptr;
    std::vector<QLineEdit *> vTextFields;
    std::vector<QLineEdit *> vDateFields;
    QComboBox *cboStatus = nullptr;
    QComboBox *cboCampaign = nullptr;
    QComboBox *cboAgent = nullptr;
    QWidget *pnlProposalsProposalsListTitle = nullptr;
    std::vector<QLabel *> vHeaders;
    std::vector<QPointer<ProposalsListEntryPanel>> vEntries;
    std::vector<QPointer<ProposalsListEntryPanel>> vFreePanels;
};
