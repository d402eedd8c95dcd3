#pragma once

#include "crm/proposals/list/ProposalsListEntryPanel.h"
#include "crm/proposals/list/ProposalsListStatement.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class IndexedImage;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// The list page of the proposals tab: the action bar with the add and refresh
// images, the busy bar, the title and total, the collapsible search panel,
// the column header, the entries of the shown page and the page bar. It
// holds layout and handlers; each handler calls the CRM controller.
class ProposalsListPage : public QWidget
{
public:
    explicit ProposalsListPage(QWidget *parent);

    // The search fields as criteria: dates as "yyyy-mm-dd" (a date that is
    // not whole searches nothing), status, campaign and agent as the ids of
    // their names, the contact's name as both name criteria.
    TProposalsListSearch SearchCriteria() const;

    QScrollArea *ScrollBox() const { return pnlProposalsProposalsList; }
    ProposalsListEntryPanel *Entry(int nRow) const { return vEntries[static_cast<std::size_t>(nRow)]; }

    // An entry takes a panel of an earlier page when one is free.
    void BuildEntry(int nRow, const TProposalsEntryTexts &texts, int nTop);
    void DestroyEntry(int nRow);
    // The spacer below the lowest entry of the page, and the entries' widths.
    void PlaceSpacer(const std::vector<int> &vRowsOnPage);
    void FreeSpacer();
    void ShowTotal(int nTotal);
    // The page label with its Tag, and the arrows' image indexes.
    void ShowPageBar(bool bVisible, const QString &sLabel, int nPreviousIndex, int nNextIndex);
    // The scroll box hidden (and to its top) while entries change, and the
    // page disabled while a read runs.
    void BeginUpdate(bool bDisablePage);
    void EndUpdate(bool bEnablePage);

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
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildActionBar();
    void BuildInfo();
    void BuildSearch();
    void BuildHeader();
    void BuildList();
    void BuildPageBar();
    void LayOutHeader();
    void LayOutPageBar();
    int EntryWidth() const;
    TProposalsEntryColumns EntryColumns() const;
    ProposalsListEntryPanel *FreePanel();

    QWidget *pnlProposalsProposalsListActions = nullptr;
    IndexedImage *imgProposalsProposalsListAddProposal = nullptr;
    IndexedImage *imgProposalsProposalsListRefresh = nullptr;
    QLabel *lblProposalsProposalsListInfoTotal = nullptr;
    QWidget *pnlProposalsProposalsListSearch = nullptr;
    QWidget *pnlProposalsProposalsListSearchFields = nullptr;
    IndexedImage *imgProposalsProposalsListSearchCollapsedAction = nullptr;
    std::vector<QLineEdit *> vTextFields;
    std::vector<QLineEdit *> vDateFields;
    QComboBox *cboStatus = nullptr;
    QComboBox *cboCampaign = nullptr;
    QComboBox *cboAgent = nullptr;
    QWidget *pnlProposalsProposalsListTitle = nullptr;
    std::vector<QLabel *> vHeaders;
    QScrollArea *pnlProposalsProposalsList = nullptr;
    QWidget *pnlEntries = nullptr;
    QPointer<QWidget> pnlProvideScroll;
    QWidget *pnlProposalsListPage = nullptr;
    QLabel *lblProposalsListPage = nullptr;
    IndexedImage *imgProposalsListPagePrevious = nullptr;
    IndexedImage *imgProposalsListPageNext = nullptr;
    std::vector<QPointer<ProposalsListEntryPanel>> vEntries;
    std::vector<QPointer<ProposalsListEntryPanel>> vFreePanels;
};
