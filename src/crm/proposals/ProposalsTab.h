#pragma once

#include <QWidget>

class PageControl;
class ProposalViewPage;
class ProposalsListPage;
class TfrmPrincipal;

// The proposals tab of the main window: pgcProposalsProposals with the list
// page and the page of the proposal view.
class ProposalsTab : public QWidget
{
public:
    explicit ProposalsTab(QWidget &tabProposals);

    ProposalsListPage *ListPage() const { return listPage; }
    PageControl *pgcProposalsProposals = nullptr;
    QWidget *tabProposalsProposalsList = nullptr;
    QWidget *tabProposalsProposalView = nullptr;
    // The proposal view; null until start-up installs it.
    ProposalViewPage *viewPage = nullptr;

    void SetWindowLanguage();
    // A new login: the list's entries and the first-opening mark go.
    void ResetForLogin();

private:
    ProposalsListPage *listPage = nullptr;
};

// The tab the controller paints; null before start-up built it and in tests
// that need no window.
ProposalsTab *CurrentProposalsTab();
void SetCurrentProposalsTab(ProposalsTab *tab);

// The current tab's proposal view; only once the tab is built.
inline ProposalViewPage &CurrentProposalView()
{
    return *CurrentProposalsTab()->viewPage;
}

// Connects the module's opening (the CRM menu's item, the other CRM pages'
// openers), layout and keys to the window; the opening builds the tab on the
// main window's proposals page the first time.
void InstallProposalsTab(TfrmPrincipal &window);

// The CRM menu's proposals item: the tab shown, and on its first opening the
// list page with a first read.
void mniProposalsClick(TfrmPrincipal &window);

// The module's state at login: the table sized when the agent has proposals.
bool StartProposals();
