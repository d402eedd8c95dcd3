#pragma once

#include <QWidget>

class IndexedImage;
class PageControl;
class QLabel;
class TfrmPrincipal;

// The native ticket workspace on tabTicketsOld: pgcTicketsTickets with the
// list page (its action bar with the add and refresh images and the busy bar
// under it, the counters and the title, and the page bar; there is no ticket
// list) and the view page that holds the slot
// frames. The main page control shows it only when code makes tabTicketsOld
// its page.
class TicketsWorkspace : public QWidget
{
public:
    explicit TicketsWorkspace(QWidget &tabTicketsOld);

    PageControl *pgcTicketsTickets = nullptr;
    QWidget *tabTicketsTicketsList = nullptr;
    QWidget *tabTicketsTicketsView = nullptr;
    QWidget *pnlTicketsTicketsListActions = nullptr;
    QWidget *pnlTicketsTicketsListMainInfo = nullptr;
    IndexedImage *imgTicketsTicketsListAddTicket = nullptr;
    IndexedImage *imgTicketsTicketsListRefresh = nullptr;

    // Places a slot's frame on the view page, filling it.
    void AddSlotFrame(QWidget *frame);
    void ShowListPage();
    void ShowViewPage();
    // The refresh image at the bar's right edge less 7, the strip placed
    // again, the forms laid out for the width.
    void LayOut();
    void SetWindowLanguage();
    // A new login: every open ticket closes without a question.
    void ResetForLogin();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *lblTicketsTicketsListTitle = nullptr;
};

// The workspace the controller paints; null before start-up built it.
TicketsWorkspace *CurrentTicketsWorkspace();
void SetCurrentTicketsWorkspace(TicketsWorkspace *workspace);

// Gives the tickets page its layout and places the main page control when
// the workspace's page is shown; both do nothing before it is built.
void InstallTicketsWorkspace(TfrmPrincipal &window);
// Builds the workspace on the main window's tabTicketsOld once (the first
// working day does, as it dresses the window) and returns it; null without
// the page.
TicketsWorkspace *BuildTicketsWorkspace(TfrmPrincipal &window);
