// The real program's start-up with a scripted agent who works the ticket
// workspace, which code alone shows: a new ticket, a company searched and
// chosen, a linked contact chosen, ten tickets open and an eleventh refused,
// and the first ticket cancelled with its input.
// Each step reached is printed as "STEP <name>", facts the test checks as
// "FACT <name> <value>", a step not reached in time as "STUCK <name>".
// Environment: KYTAGENT_HOME, KYT_TICKETS_SHOTS (folder of the pictures).

#include "WorkingAgent.h"

#include "crm/tickets/TicketsModuleRecord.h"
#include "platform/ui/controls/PageControl.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

using DriverTools::Say;
using WorkingAgent::Control;

// The name a control has inside one ticket's view: "imgTicketsTicketsViewCancel" with slot 0 gives
// "imgTicketsTicketsViewCancel_0".
QByteArray Slotted(const char *sName, int nSlot)
{
    return QByteArray(sName) + '_' + QByteArray::number(nSlot);
}

// The temporary name lives until the end of the full expression, so the pointer stays valid during
// the lookup but must not be kept.
template <typename Widget = QWidget>
Widget *InSlot(const char *sName, int nSlot)
{
    return Control<Widget>(Slotted(sName, nSlot).constData());
}

// Accepts null, so a step can poll for a control that does not exist yet.
bool Visible(QWidget *control)
{
    return control && control->isVisible();
}

// The shown one of the controls of that name: a strip image being replaced
// stays hidden until it is freed.
QWidget *ShownControl(const char *sName)
{
    const QWidget *window = WorkingAgent::MainWindow();
    for (QWidget *control : window ? window->findChildren<QWidget *>(QLatin1String(sName)) : QList<QWidget *>())
        if (control->isVisible())
            return control;
    return nullptr;
}

// Needs a ticket on show. It goes through ShownControl because a hidden image of the same name may
// still exist.
void BackToTheList()
{
    QTest::mouseClick(ShownControl("imgTicketsTicketsBackControl"), Qt::LeftButton);
}

// Looks the page up by name and makes it current without a menu. If it is not found, the "missing"
// fact is printed, which the test requires to be absent.
void ShowWorkspace()
{
    auto *pages = Control<PageControl>("pgcMain");
    QWidget *workspace = pages ? pages->findChild<QWidget *>(QStringLiteral("tabTicketsOld")) : nullptr;
    if (workspace)
        pages->setCurrentWidget(workspace);
    else
        Say(QStringLiteral("FACT missing tabTicketsOld"));
}

void AddTicket()
{
    QTest::mouseClick(Control<QLabel>("imgTicketsTicketsListAddTicket"), Qt::LeftButton);
}

// Counts from the ticket records, not from the widgets on screen, so the result does not depend on
// which page is shown.
int UsedSlots()
{
    int nUsed = 0;
    for (int n = 0; n < nTicketViewSlots; ++n)
        nUsed += MyTickets.SlotInUse(n) ? 1 : 0;
    return nUsed;
}

QTableWidget *Grid()
{
    return InSlot<QTableWidget>("grdTicketsTicketsViewMainTicketSelectCustomerList", 0);
}

// visualRect is in viewport coordinates and an item view takes its mouse events there, so both
// events go to the viewport and not to the grid itself. Column 3 is the one pressed to choose the
// company in that row.
void PressSelectCell(int nRow)
{
    QTableWidget *grid = Grid();
    const QPoint centre = grid->visualRect(grid->model()->index(nRow, 3)).center();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre);
}

void Shot(const char *sName)
{
    WorkingAgent::Shot("KYT_TICKETS_SHOTS", QStringLiteral("TicketWorkspace%1.png").arg(QLatin1String(sName)));
}

// Each entry has a name, a condition to wait for and an action, and the action brings about what
// the next entry waits for. Moving or dropping an entry therefore breaks those after it, and the
// test lists the same names in the same order.
std::vector<Step> Script()
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(ShowWorkspace);
    vSteps.insert(vSteps.end(), {
        {"workspace", [] { return Visible(Control("imgTicketsTicketsListAddTicket")); },
         [] {
             // The list's action bar stands right under the toolbar, as the contacts list's does.
             const QWidget *window = WorkingAgent::MainWindow();
             const QWidget *actions = Control("pnlTicketsTicketsListActions");
             const QWidget *toolbar = Control("tbrMain");
             // Top of the action bar minus bottom of the toolbar, both in main window coordinates.
             // A toolbar at y 30 with height 40 ends at 70; a bar at 72 gives a gap of 2, within
             // the 0 to 4 the test allows.
             Say(QStringLiteral("FACT actions-gap %1")
                     .arg(actions->mapTo(window, QPoint()).y() - toolbar->mapTo(window, QPoint(0, toolbar->height())).y()));
             AddTicket();
         }},
        {"search", [] { return Visible(InSlot("txtTicketsTicketsViewMainTicketSelectCustomerName", 0)); },
         [] {
             QLineEdit *name = InSlot<QLineEdit>("txtTicketsTicketsViewMainTicketSelectCustomerName", 0);
             name->setFocus();
             QTest::keyClicks(name, QStringLiteral("Aurora"));
             QTest::mouseClick(InSlot("cmdTicketsTicketsViewMainTicketSelectCustomerExec", 0), Qt::LeftButton);
         }},
        {"found", [] { return Grid() && Grid()->item(1, 1) && !Grid()->item(1, 1)->text().isEmpty(); },
         [] {
             // Companies are read from row 1 on; row 0 is left out, here and in the step's
             // condition.
             for (int r = 1; r < Grid()->rowCount(); ++r)
                 Say(QStringLiteral("FACT company ") + Grid()->item(r, 1)->text());
             Shot("Search");
             // Row 1 is the first company reported, which the test expects to be Transportes
             // Aurora and to see again as the chosen one.
             PressSelectCell(1);
         }},
        {"chosen", [] { return Visible(InSlot("cboTicketsTicketsViewMainTicketContactValue", 0)); },
         [] {
             auto *contact = InSlot<QComboBox>("cboTicketsTicketsViewMainTicketContactValue", 0);
             // An open popup would take the mouse input meant for other controls.
             contact->hidePopup();
             for (int k = 0; k < contact->count(); ++k)
                 Say(QStringLiteral("FACT contact ") + contact->itemText(k));
             Say(QStringLiteral("FACT chosen ") +
                 InSlot<QComboBox>("cboTicketsTicketsViewMainTicketCustomerValue", 0)->currentText());
             WorkingAgent::Choose(Slotted("cboTicketsTicketsViewMainTicketContactValue", 0).constData(),
                                  QStringLiteral("Lucia Prado"));
         }},
        {"contact", [] { return InSlot<QLabel>("lblTicketsTicketsViewInfoNameValue", 0)->text() == QLatin1String("Lucia Prado"); },
         [] {
             Shot("View");
             BackToTheList();
         }},
        {"listed", [] { return Visible(Control("imgTicketsTicketsListAddTicket")); },
         [] {
             // Slot 0 already holds the company's ticket, so the count starts at 1: with ten
             // slots, nine tickets are added. Each round returns to the list, where the add button
             // is.
             for (int n = 1; n < nTicketViewSlots; ++n) {
                 AddTicket();
                 BackToTheList();
             }
         }},
        {"full", [] { return UsedSlots() == nTicketViewSlots; },
         [] {
             // One more than there are slots. The next step expects the list still on show, and
             // the count it prints must still be 10.
             AddTicket();
         }},
        {"refused", [] { return Visible(Control("imgTicketsTicketsListAddTicket")); },
         [] {
             Say(QStringLiteral("FACT used %1").arg(UsedSlots()));
             // Opens the first ticket from its image in the strip, the one that has a customer and
             // a contact, so its cancel has input to ask about.
             QTest::mouseClick(ShownControl("imgTicketsTicketsTabControl_0"), Qt::LeftButton);
         }},
        {"first", [] { return Visible(InSlot("imgTicketsTicketsViewCancel", 0)); },
         [] { QTest::mouseClick(InSlot("imgTicketsTicketsViewCancel", 0), Qt::LeftButton); }},
        {"cancelled", [] { return !MyTickets.SlotInUse(0); },
         [] { Say(QStringLiteral("FACT used %1").arg(UsedSlots())); }},
    });
    return vSteps;
}

void StartDriving()
{
    // Printed as "USED", not as a "used" fact, because the test compares those facts with exactly
    // two values, 10 and 9.
    RunSteps(Script(), 50, [] { Say(QStringLiteral("USED %1").arg(UsedSlots())); });
}

} // namespace

// Qt calls the function while the application object is being constructed, so the script is set up
// without any change to the program's own start-up.
Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
