/*
 * Builds the company search panel of a ticket view slot and carries the chosen company on to the
 * ticket form. CreateSelect makes the controls and wires them to the handlers. The find handler
 * searches into one result object that the slots share, ShowFound puts the rows into the slot's
 * own vShownCompanies, and the grid is drawn from there. A press on a select cell reads the same
 * list by row and passes the company to BuildTab_TicketsViewDynamic. The handlers receive the
 * slot's index and do nothing when that slot is not in use.
 */
#include "crm/tickets/TicketCompanySearch.h"

#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/pages/ActionColumnGrid.h"
#include "crm/contact_view/build/ContactViewGrids.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "crm/contacts/ContactPickerSearch.h"
#include "crm/tickets/TicketViewParts.h"
#include "crm/tickets/TicketsLook.h"
#include "crm/tickets/TicketsModuleRecord.h"
#include "crm/tickets/TicketsTexts.h"
#include "platform/ui/controls/ResizeWatch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

using namespace ContactViewWidgets;
using ContactViewPointer::Handler;

// The -1 marks the column that stretches. PlaceSlot works out its width by subtracting 130, 250
// and 103 as plain numbers, so a change here has to be made there too.
const std::vector<int> companyColumnWidths{130, 250, -1, 103};

QStringList CompanySearchTitles()
{
    QStringList vTitles;
    for (const TTextTriple &title : TicketsTexts::GRID_TITLES)
        vTitles << Tr(title);
    return vTitles;
}

// A missing edit reads as empty, and a field holding only blanks counts as blank.
QString FieldText(const QLineEdit *edit)
{
    return edit ? edit->text().trimmed() : QString();
}

// The button takes its size from the translated caption here, because PlaceSlot only moves it and
// counts on its width to line it up from the right edge.
QPushButton *Button(QWidget *parent, const QString &sName, const TTextTriple &caption, int nSlot)
{
    auto *button = new QPushButton(Tr(caption), parent);
    button->setObjectName(sName);
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSize(9);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, QColor(0x77, 0x77, 0x77));
    button->setPalette(palette);
    button->adjustSize();
    SetTag(*button, nSlot);
    return button;
}

// Everything at the places the panel's width gives.
void PlaceSlot(TTicketsViewDynamic &slot, QWidget *panel, QLabel *title, QWidget *rule,
           const std::array<QLabel *, 4> &vLabels)
{
    // Two columns of label and field: each half loses 17 at its left, 103 for the label and 17 at
    // its right, which makes the 137. At a width of 800 the fields are 263 wide and run from 120
    // to 383 and from 520 to 783.
    const int nWidth = panel->width();
    const int nHalf = qRound(nWidth / 2.0);
    const int nFieldWidth = std::max(nHalf - 137, 40);
    // bottom() is the title's last pixel row, hence the + 1 before the gap of 3. The rule starts
    // 10 outside the panel and is 20 wider, so its ends are cut off at both edges.
    rule->setGeometry(-10, title->geometry().bottom() + 1 + 3, nWidth + 20, 3);
    const int nRow1 = rule->y() + 27;
    const int nRow2 = nRow1 + 37;
    // Same order as vLabels. Even positions go left and odd ones right, so name and phone share
    // the first row, document and mail the second.
    const std::array<QLineEdit *, 4> vEdits{slot.txtTicketsTicketsViewMainTicketSelectCustomerName,
                                            slot.txtTicketsTicketsViewMainTicketSelectCustomerPhone,
                                            slot.txtTicketsTicketsViewMainTicketSelectCustomerDoc,
                                            slot.txtTicketsTicketsViewMainTicketSelectCustomerMail};
    for (std::size_t k = 0; k < 4; ++k) {
        const int nLeft = k % 2 == 0 ? 17 : nHalf + 17;
        const int nTop = k < 2 ? nRow1 : nRow2;
        vLabels[k]->move(nLeft, nTop);
        vEdits[k]->setGeometry(nLeft + 103, nTop - 5, nFieldWidth, vEdits[k]->height());
    }
    QPushButton *find = slot.cmdTicketsTicketsViewMainTicketSelectCustomerExec;
    QPushButton *clear = slot.cmdTicketsTicketsViewMainTicketSelectCustomerClear;
    // Placed from the right: find ends 17 before the panel's edge, and clear is then measured from
    // find, so find has to move first.
    find->move(nWidth - find->width() - 17, nRow2 + 32);
    clear->move(find->x() - clear->width() - 17, find->y());
    QTableWidget *grid = slot.grdTicketsTicketsViewMainTicketSelectCustomerList;
    const int nGridTop = find->y() + 42;
    // The lower limits keep the size positive while the panel is still tiny. At a panel width of
    // 800 the grid gets 766, of which column 2 receives 258.
    grid->setGeometry(17, nGridTop, std::max(nWidth - 34, 100), std::max(panel->height() - nGridTop - 17, 60));
    // Column 2 takes what the others leave of the grid's width.
    if (grid->columnCount() == 4)
        grid->setColumnWidth(2, std::max(grid->width() - 130 - 250 - 103 - 25, 60));
}

void ShowFound(int nSlot)
{
    TTicketsViewDynamic &slot = MyTickets.Slot(nSlot);
    // The search result is one object for all slots. Keeping the rows in the slot means that a
    // later search in another ticket view does not change which company a row here stands for.
    slot.vShownCompanies = MyTickets.MyTicketCreateSelectContactSearch.vContactsSearchValue;
    if (ValidateCRM)
        ValidateCRM->TicketCreateSelectContactSearch(nSlot, false);
}

} // namespace

// Needs the slot's pnlTicketsTicketsView, which becomes the parent. The panel stays hidden until
// AddCompanySearch has put it into the layout, and the positions given to labels and edits here
// are provisional until PlaceSlot runs on a resize.
void TicketViewParts::CreateSelect(int nSlot)
{
    TTicketsViewDynamic &slot = MyTickets.Slot(nSlot);
    // Rows of the slot's previous search would otherwise still be counted by the new grid's action
    // column.
    slot.vShownCompanies.clear();
    QWidget *panel = Panel(slot.pnlTicketsTicketsView, SlotControlName("pnlTicketsTicketsViewTicketSelectCustomer", nSlot), Qt::white);
    SetTag(*panel, nSlot);
    panel->hide();
    slot.pnlTicketsTicketsViewTicketSelectCustomer = panel;
    QLabel *title = Label(panel, SlotControlName("lblTicketsTicketsViewTicketSelectCustomerTitle", nSlot), Tr(TicketsTexts::SEARCH_TITLE), 17,
                          17, 10, true);
    QWidget *rule = Panel(panel, SlotControlName("pnlTicketsTicketsViewTicketSelectCustomerLine", nSlot), ButtonColour());
    rule->raise();
    // The captions, both name lists and the four assignments after the loop go by the same
    // position: name, phone, document, mail. Reordering one means reordering them all, PlaceSlot's
    // list included.
    const std::array<const TTextTriple *, 4> vCaptions{&TicketsTexts::SEARCH_NAME, &TicketsTexts::SEARCH_PHONE, &TicketsTexts::SEARCH_DOCUMENT,
                                                       &TicketsTexts::SEARCH_MAIL};
    const char *const vLabelNames[] = {"lblTicketsTicketsViewMainTicketSelectCustomerNameDesc",
                                       "lblTicketsTicketsViewMainTicketSelectCustomerPhoneDesc",
                                       "lblTicketsTicketsViewMainTicketSelectCustomerDocDesc",
                                       "lblTicketsTicketsViewMainTicketSelectCustomerMailDesc"};
    const char *const vEditNames[] = {"txtTicketsTicketsViewMainTicketSelectCustomerName",
                                      "txtTicketsTicketsViewMainTicketSelectCustomerPhone",
                                      "txtTicketsTicketsViewMainTicketSelectCustomerDoc",
                                      "txtTicketsTicketsViewMainTicketSelectCustomerMail"};
    std::array<QLabel *, 4> vLabels{};
    std::array<QLineEdit *, 4> vEdits{};
    for (std::size_t k = 0; k < 4; ++k) {
        vLabels[k] = Label(panel, SlotControlName(vLabelNames[k], nSlot), Tr(*vCaptions[k]), 17, 0);
        vEdits[k] = Edit(panel, SlotControlName(vEditNames[k], nSlot), 120, 0, 100, QString());
        SetTag(*vEdits[k], nSlot);
    }
    slot.txtTicketsTicketsViewMainTicketSelectCustomerName = vEdits[0];
    slot.txtTicketsTicketsViewMainTicketSelectCustomerPhone = vEdits[1];
    slot.txtTicketsTicketsViewMainTicketSelectCustomerDoc = vEdits[2];
    slot.txtTicketsTicketsViewMainTicketSelectCustomerMail = vEdits[3];
    slot.cmdTicketsTicketsViewMainTicketSelectCustomerExec =
        Button(panel, SlotControlName("cmdTicketsTicketsViewMainTicketSelectCustomerExec", nSlot), TicketsTexts::SEARCH_FIND, nSlot);
    slot.cmdTicketsTicketsViewMainTicketSelectCustomerClear =
        Button(panel, SlotControlName("cmdTicketsTicketsViewMainTicketSelectCustomerClear", nSlot), TicketsTexts::SEARCH_CLEAR, nSlot);
    QTableWidget *grid = Grid(panel, SlotControlName("grdTicketsTicketsViewMainTicketSelectCustomerList", nSlot));
    SetTag(*grid, nSlot);
    // Until the grid is first built it has a single column, which is why PlaceSlot checks for four
    // before it sets the width of column 2.
    grid->setColumnCount(1);
    grid->setRowCount(1);
    slot.grdTicketsTicketsViewMainTicketSelectCustomerList = grid;
    // The count is asked for through the slot each time, so the select images follow the list as
    // searches and clears change it.
    ActionColumnGrid::Install(*grid, TicketCompanySearch::nSelectColumn,
                              ContactViewImages::GridAction(ContactViewImages::GRID_ACTION_OPEN),
                              [nSlot] { return static_cast<int>(MyTickets.Slot(nSlot).vShownCompanies.size()); });

    // The panel is the context object of these connections, so they end when it is destroyed. The
    // lambdas hold the index alone and look the slot up when they run.
    QObject::connect(slot.cmdTicketsTicketsViewMainTicketSelectCustomerExec, &QPushButton::clicked, panel, [nSlot] {
        TicketCompanySearch::cmdTicketsTicketsViewMainTicketSelectCustomerExecClick(nSlot);
    });
    QObject::connect(slot.cmdTicketsTicketsViewMainTicketSelectCustomerClear, &QPushButton::clicked, panel, [nSlot] {
        TicketCompanySearch::cmdTicketsTicketsViewMainTicketSelectCustomerClearClick(nSlot);
    });
    QObject::connect(grid, &QTableWidget::cellPressed, panel, [nSlot](int nRow, int nColumn) {
        TicketCompanySearch::grdTicketsTicketsViewMainTicketSelectCustomerListMouseDown(nSlot, nRow, nColumn);
    });
    // The slot is held by reference here, so it must stay at its address for as long as the panel
    // lives.
    OnResized(panel, [&slot, panel, title, rule, vLabels] {
        if (slot.grdTicketsTicketsViewMainTicketSelectCustomerList)
            PlaceSlot(slot, panel, title, rule, vLabels);
    });
}

// Draws the grid from the slot's list, not from the last search, so the list has to be set or
// cleared before the call. A slot not in use gives false and leaves the grid alone.
bool TValidateCRM::TicketCreateSelectContactSearch(int nArrayPosToUse, bool bUpdateImgEditOnly)
{
    if (!MyTickets.SlotInUse(nArrayPosToUse))
        return false;
    const TTicketsViewDynamic &slot = MyTickets.Slot(nArrayPosToUse);
    QList<QStringList> vRows;
    // Three texts for four columns: the last column, nSelectColumn, holds the select image. Fields
    // 0 and 1 of a row are the id and the name that a press passes on; the id is not shown.
    for (const std::array<QString, 6> &row : slot.vShownCompanies)
        vRows.append({row[3], row[1], row[2]});
    return ContactViewGrids::Build(QStringLiteral("TicketCreateSelectContactSearch"),
                                   slot.grdTicketsTicketsViewMainTicketSelectCustomerList, CompanySearchTitles(), companyColumnWidths, vRows,
                                   bUpdateImgEditOnly);
}

namespace TicketCompanySearch {

void cmdTicketsTicketsViewMainTicketSelectCustomerExecClick(int nSlot)
{
    Handler(QStringLiteral("cmdTicketsTicketsViewMainTicketSelectCustomerExecClick"), [nSlot] {
        if (!MyTickets.SlotInUse(nSlot))
            return;
        const TTicketsViewDynamic &slot = MyTickets.Slot(nSlot);
        // The document goes in before the phone here, unlike the panel's order. All of these are
        // strings, so a swap would still compile. When the search returns false, the rows found
        // earlier stay on show.
        if (!ContactPickerSearch::Run(FieldText(slot.txtTicketsTicketsViewMainTicketSelectCustomerName),
                                      FieldText(slot.txtTicketsTicketsViewMainTicketSelectCustomerDoc),
                                      FieldText(slot.txtTicketsTicketsViewMainTicketSelectCustomerPhone),
                                      FieldText(slot.txtTicketsTicketsViewMainTicketSelectCustomerMail), QStringLiteral("1"),
                                      MyTickets.MyTicketCreateSelectContactSearch))
            return;
        ShowFound(nSlot);
    });
}

void cmdTicketsTicketsViewMainTicketSelectCustomerClearClick(int nSlot)
{
    Handler(QStringLiteral("cmdTicketsTicketsViewMainTicketSelectCustomerClearClick"), [nSlot] {
        if (!MyTickets.SlotInUse(nSlot))
            return;
        TTicketsViewDynamic &slot = MyTickets.Slot(nSlot);
        for (QLineEdit *edit : {slot.txtTicketsTicketsViewMainTicketSelectCustomerName.data(),
                                slot.txtTicketsTicketsViewMainTicketSelectCustomerDoc.data(),
                                slot.txtTicketsTicketsViewMainTicketSelectCustomerPhone.data(),
                                slot.txtTicketsTicketsViewMainTicketSelectCustomerMail.data()})
            if (edit)
                edit->clear();
        if (slot.txtTicketsTicketsViewMainTicketSelectCustomerName)
            slot.txtTicketsTicketsViewMainTicketSelectCustomerName->setFocus();
        // Emptied before the redraw, which reads this list. The shared search result is left as it
        // is, since nothing is drawn from it directly.
        slot.vShownCompanies.clear();
        if (ValidateCRM)
            ValidateCRM->TicketCreateSelectContactSearch(nSlot, false);
    });
}

void grdTicketsTicketsViewMainTicketSelectCustomerListMouseDown(int nSlot, int nRow, int nColumn)
{
    Handler(QStringLiteral("grdTicketsTicketsViewMainTicketSelectCustomerListMouseDown"), [&] {
        if (!MyTickets.SlotInUse(nSlot))
            return;
        const TTicketsViewDynamic &slot = MyTickets.Slot(nSlot);
        const int nFound = static_cast<int>(slot.vShownCompanies.size());
        if (!ActionColumnGrid::OnAction(nRow, nColumn, nSelectColumn, nFound) || !ValidateCRM)
            return;
        // Grid row 0 holds the titles, so a press on row 1 takes company 0 and one on row 3 takes
        // company 2.
        const std::array<QString, 6> company = slot.vShownCompanies.at(static_cast<std::size_t>(nRow - 1));
        TTicketViewOpening opening;
        // This type makes the builder keep the slot's present view and swap the search for the
        // form, instead of starting a new view.
        opening.tType = CRM_TICKET_VIEW_INSERT_BY_COMPANY;
        opening.nArrayPosToUse = nSlot;
        opening.bHasCompany = true;
        opening.sHasCompanyID = company[0];
        opening.sHasCompanyName = company[1];
        ValidateCRM->BuildTab_TicketsViewDynamic(opening);
    });
}

} // namespace TicketCompanySearch
