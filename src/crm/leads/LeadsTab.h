#pragma once

#include <QWidget>

class LeadViewPage;
class LeadsListPage;
class PageControl;
class TfrmPrincipal;

// The leads tab of the main window: pgcLeadsLeads with the list page
// (list, funnel and goal) and the page of the lead view.
class LeadsTab : public QWidget
{
public:
    explicit LeadsTab(QWidget &tabLeads);

    LeadsListPage *ListPage() const { return listPage; }
    LeadViewPage *ViewPage() const { return viewPage; }
    PageControl *pgcLeadsLeads = nullptr;
    QWidget *tabLeadsLeadsList = nullptr;
    QWidget *tabLeadsLeadsView = nullptr;

    void SetWindowLanguage();
    // A new login: the list's entries and the first-opening mark go.
    void ResetForLogin();

private:
    LeadsListPage *listPage = nullptr;
    LeadViewPage *viewPage = nullptr;
};

// The tab the controller paints; null before start-up built it and in tests
// that need no window.
LeadsTab *CurrentLeadsTab();
void SetCurrentLeadsTab(LeadsTab *tab);

// The current tab's list page, null before the tab is built.
inline LeadsListPage *CurrentLeadsListPage()
{
    LeadsTab *tab = CurrentLeadsTab();
    return tab ? tab->ListPage() : nullptr;
}

// Connects the leads module's opening, layout, slide-in panel closer and keys
// to the window; each finds the tab when called and does nothing before it is
// built.
void InstallLeadsTab(TfrmPrincipal &window);
// Builds the tab on the main window's leads page once (the first working day
// does, as it dresses the window) and returns it; null without the page.
LeadsTab *BuildLeadsTab(TfrmPrincipal &window);
