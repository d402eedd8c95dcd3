// The left bar and the form of a ticket view, built once its company is known.

#include "crm/tickets/TicketViewParts.h"

#include "core/records/Translate.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "crm/tickets/TicketsLook.h"
#include "crm/tickets/TicketsModuleRecord.h"
#include "crm/tickets/TicketsTexts.h"
#include "crm/tickets/TicketsWorkspaceHandlers.h"
#include "platform/ui/controls/PageControl.h"
#include "platform/ui/controls/ResizeWatch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

using namespace ContactViewWidgets;
namespace T = TicketsTexts;

// As wide as the telephony tab's side bar and 2 more.
constexpr int nLeftBarWidth = 276;
// Used for the memo's own height and for the top of the row under it in CreateTabs, so the two
// stay in step.
constexpr int nMemoHeight = 100;
// Counted into the content's minimum height by CreateTabs and taken off again by PlaceForm to find
// the panel's top.
constexpr int nHistoryHeight = 200;
const QColor clInfo(0xF3, 0xF3, 0xF3);
const QColor clInfoText(0x77, 0x77, 0x77);

QLabel *InfoLabel(QWidget *parent, const QString &sName, const QString &sText, int nLeft, int nTop, int nPoint, bool bBold)
{
    return Label(parent, sName, sText, nLeft, nTop, nPoint, bBold, clInfoText);
}

// The rows under a group title: the first 37 below it, the others 23 apart.
struct TLeftBarCursor {
    // CreateLeftBar sets the first three members by position, so their order must stay. nTop is
    // the top of the next row, and whoever places a row moves it on.
    int nTop = 5;
    QWidget *panel;
    int nSlot;
    int nLines = 0;

    // The title stands at the present top and the next row 37 lower: from 5, the first row after
    // it comes to 42.
    void Title(const TTextTriple &text, const char *sName)
    {
        InfoLabel(panel, SlotControlName(sName, nSlot), Tr(text), 3, nTop, 15, false);
        nTop += 37;
    }
    // Draws a separator 5 above the next row without moving the cursor: at 42 the line lies at 37.
    // The running number keeps the object names of the lines apart, and lower() puts the line
    // behind the labels.
    void Line()
    {
        QWidget *line = Panel(panel, SlotControlName("imgTicketsTicketsViewInfoLine", nSlot) + QString::number(nLines++),
                              QColor(0xDD, 0xDD, 0xDD));
        line->setGeometry(-10, nTop - 3 - 2, nLeftBarWidth + 20, 1);
        line->lower();
    }
};

// The history of a ticket being edited, at the foot of the form.
QWidget *HistoryPanel(QWidget *content, int nSlot)
{
    QWidget *history = Panel(content, SlotControlName("pnlTicketsTicketsViewTicketHistory", nSlot), Qt::white);
    SetTag(*history, nSlot);
    QLabel *title = Label(history, SlotControlName("lblTicketsTicketsViewMainTicketHistoryTitle", nSlot), Tr(T::FORM_HISTORY), 17, 17,
                          10, true);
    QWidget *line = Panel(history, SlotControlName("pnlTicketsTicketsViewMainTicketHistorySeparator", nSlot), ButtonColour());
    const int nLineTop = title->geometry().bottom() + 1 + 3;
    // Only the width follows the panel. The line's top is worked out once from the title, which
    // does not move afterwards.
    OnResized(history, [history, line, nLineTop] { line->setGeometry(-10, nLineTop, history->width() + 20, 3); });
    return history;
}

} // namespace

namespace TicketViewParts {

// Builds the bar hidden; CompleteWithCompany shows it. The rows are placed by hand from top to
// bottom with the cursor, so a row added here shifts all the rows below it.
void CreateLeftBar(int nSlot, const QString &sCompany, const std::array<QString, 13> &vValues)
{
    TTicketsViewDynamic &slot = MyTickets.Slot(nSlot);
    QWidget *bar = Panel(slot.pnlTicketsTicketsViewBody, SlotControlName("pnlTicketsViewLeftBar", nSlot), Qt::white);
    bar->setFixedWidth(nLeftBarWidth);
    SetTag(*bar, nSlot);
    slot.pnlTicketsViewLeftBar = bar;
    // Position 0 puts the bar to the left of the view, although the view and the side bar were
    // added to this row earlier.
    static_cast<QHBoxLayout *>(slot.pnlTicketsTicketsViewBody->layout())->insertWidget(0, bar);
    auto *fill = new QVBoxLayout(bar);
    fill->setContentsMargins(0, 0, 0, 0);
    QWidget *info = Panel(bar, SlotControlName("pnlTicketsViewInfo", nSlot), clInfo);
    fill->addWidget(info);

    // Traced: company title at 5, its line at 37, its name at 42. The contact title follows at 79,
    // its line at 111, the contact's name at 116, and each further row 23 lower.
    TLeftBarCursor at{5, info, nSlot};
    at.Title(T::GROUP_COMPANY, "lblTicketsTicketsViewInfoCompanyDesc");
    at.Line();
    QLabel *company = InfoLabel(info, SlotControlName("lblTicketsTicketsViewInfoCompanyValue", nSlot), sCompany, 5, at.nTop, 9, true);
    FitLabel(*company, nLeftBarWidth - 10);
    company->setFixedWidth(nLeftBarWidth - 10);
    slot.lblTicketsTicketsViewInfoCompanyValue = company;
    at.nTop += 37;
    // The names, vLined, T::INFO_ROWS and vValues are all read with the same k, so a row added or
    // moved has to be added or moved in each of them.
    static const char *const vValueNames[] = {
        "lblTicketsTicketsViewInfoNameValue",        "lblTicketsTicketsViewInfoPhone1Value",
        "lblTicketsTicketsViewInfoPhone2Value",      "lblTicketsTicketsViewInfoMailValue",
        "lblTicketsTicketsViewInfoCreateDateValue",  "lblTicketsTicketsViewInfoLastUpdateValue",
        "lblTicketsTicketsViewInfoEndDateValue",     "lblTicketsTicketsViewInfoStatusValue",
        "lblTicketsTicketsViewInfoCategoryValue",    "lblTicketsTicketsViewInfoCriticalityValue",
        "lblTicketsTicketsViewInfoProductValue",     "lblTicketsTicketsViewInfoTypeValue",
        "lblTicketsTicketsViewInfoOwnerValue"};
    // The rows a separator stands above.
    static const std::array<bool, nTicketInfoValues> vLined{true, false, true, false, true, false, true,
                                                           false, true,  false, true, false, true};
    for (int k = 0; k < nTicketInfoValues; ++k) {
        // A group title comes before the first row of its group and has to be placed before that
        // row's line, since it moves the cursor by 37.
        if (k == TICKET_INFO_NAME || k == TICKET_INFO_CREATED)
            at.Title(k == TICKET_INFO_NAME ? T::GROUP_CONTACT : T::GROUP_OVERVIEW,
                     k == TICKET_INFO_NAME ? "lblTicketsTicketsViewInfoContactDesc" : "lblTicketsTicketsViewInfoOverviewDesc");
        if (vLined[static_cast<std::size_t>(k)])
            at.Line();
        const QString sName = QLatin1String(vValueNames[k]);
        QString sDesc = sName;
        // The caption's name comes from the value's: lblTicketsTicketsViewInfoNameValue in slot 3
        // gives lblTicketsTicketsViewInfoNameDesc_3.
        sDesc.replace(QStringLiteral("Value"), QStringLiteral("Desc"));
        InfoLabel(info, sDesc + QLatin1Char('_') + QString::number(nSlot),
                  Tr(T::INFO_ROWS[static_cast<std::size_t>(k)]), 5, at.nTop, 9, true);
        QLabel *value = InfoLabel(info, sName + QLatin1Char('_') + QString::number(nSlot),
                                  vValues[static_cast<std::size_t>(k)], 65, at.nTop, 8, false);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // 276 less 65 and 5 leaves 206, so the right-aligned values all end 5 before the bar's
        // edge.
        value->setFixedWidth(nLeftBarWidth - 65 - 5);
        slot.lblTicketsTicketsViewInfoValue[static_cast<std::size_t>(k)] = value;
        at.nTop += 23;
    }
    bar->hide();
}

// Builds the form hidden inside the view's column; ViewFrame must have made that column. Fields
// get their row and height here and a provisional width of 100, which PlaceForm replaces once the
// size is known.
void CreateTabs(TCRM_Ticket_View_OPT tType, int nSlot)
{
    TTicketsViewDynamic &slot = MyTickets.Slot(nSlot);
    auto *pages = new PageControl(slot.pnlTicketsTicketsView);
    pages->setObjectName(SlotControlName("pgcTicketsTicketsView", nSlot));
    // There is one page and no visible tab, so keyboard paging and focus are switched off as well
    // to keep the page control out of the agent's way.
    pages->tabBar()->hide();
    pages->setDocumentMode(true);
    pages->SetKeyboardPaging(false);
    pages->setFocusPolicy(Qt::NoFocus);
    pages->hide();
    SetTag(*pages, nSlot);
    slot.pgcTicketsTicketsView = pages;
    static_cast<QVBoxLayout *>(slot.pnlTicketsTicketsView->layout())->addWidget(pages, 1);
    auto *page = new QWidget(pages);
    page->setObjectName(SlotControlName("tabTicketsTicketsViewMain", nSlot));
    pages->addTab(page, page->objectName());
    auto *fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    auto *box = new QScrollArea(page);
    box->setObjectName(QStringLiteral("pnlTicketsTicketsViewMain_") + QString::number(nSlot));
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content follows the viewport's size but not below its minimum height; when the view is
    // lower than that, the vertical bar appears. Sideways nothing scrolls, so PlaceForm has to fit
    // the fields to the width.
    box->setWidgetResizable(true);
    SetTag(*box, nSlot);
    slot.pnlTicketsTicketsViewMain = box;
    fill->addWidget(box);
    QWidget *content = Panel(box, SlotControlName("pnlTicketsTicketsViewMainContent", nSlot), Qt::white);
    box->setWidget(content);
    QWidget *desc = Panel(content, SlotControlName("pnlTicketsTicketsViewTicketDesc", nSlot), Qt::white);
    slot.pnlTicketsTicketsViewTicketDesc = desc;
    QLabel *title = Label(desc, SlotControlName("lblTicketsTicketsViewTicketDescTitle", nSlot), Tr(T::FORM_TITLE), 17, 17, 10, true);
    slot.pnlTicketsTicketsViewTicketDescLine = Panel(desc, SlotControlName("pnlTicketsTicketsViewTicketDescLine", nSlot), ButtonColour());
    slot.pnlTicketsTicketsViewTicketDescLine->setGeometry(-10, title->geometry().bottom() + 1 + 3, 100, 3);

    struct TCellText {
        const TTextTriple *caption;
        const char *sField;
        bool bRight;
        int nRow;
    };
    // The position of a cell in this list decides which slot member receives its field further
    // down. nRow picks the top from vTops, and bRight puts the cell in the right half.
    const TCellText cells[] = {
        {&T::GROUP_COMPANY, "cboTicketsTicketsViewMainTicketCustomerValue", false, 0},
        {&T::GROUP_CONTACT, "cboTicketsTicketsViewMainTicketContactValue", true, 0},
        {&T::INFO_ROWS[TICKET_INFO_PRODUCT], "cboTicketsTicketsViewMainTicketProductValue", false, 1},
        {&T::INFO_ROWS[TICKET_INFO_TYPE], "cboTicketsTicketsViewMainTicketTypeValue", true, 1},
        {&T::INFO_ROWS[TICKET_INFO_CATEGORY], "cboTicketsTicketsViewMainTicketCategoryValue", false, 2},
        {&T::INFO_ROWS[TICKET_INFO_CRITICALITY], "cboTicketsTicketsViewMainTicketCriticityValue", true, 2},
        {&T::FORM_DESCRIPTION, "memTicketsTicketsViewMainTicketDescriptionValue", false, 3},
        {&T::FORM_VISIBILITY, "cboTicketsTicketsViewMainTicketVisibilityValue", false, 4},
        {&T::INFO_ROWS[TICKET_INFO_OWNER], "cboTicketsTicketsViewMainTicketOwnerValue", true, 4},
    };
    const int nRow1 = slot.pnlTicketsTicketsViewTicketDescLine->y() + 27;
    // Rows 37 apart; the last one 17 below the memo.
    const int vTops[] = {nRow1, nRow1 + 37, nRow1 + 74, nRow1 + 111, nRow1 + 111 + nMemoHeight + 17};
    // The slot may still hold the cells of an earlier form, and PlaceForm goes through whatever is
    // in this list.
    slot.vFormCells.clear();
    std::vector<QWidget *> vFields;
    for (const TCellText &cell : cells) {
        TTicketFormCell formCell;
        const int nTop = vTops[cell.nRow];
        QString sLabel = QLatin1String(cell.sField);
        // The field's three-letter prefix gives way to lbl, so a cbo or mem name yields the
        // label's name, and Required is appended for the marker.
        sLabel.replace(0, 3, QStringLiteral("lbl"));
        formCell.label = Label(desc, SlotControlName(sLabel.toLatin1().constData(), nSlot), Tr(*cell.caption), 17, nTop);
        formCell.marker = Label(desc, SlotControlName((sLabel + QStringLiteral("Required")).toLatin1().constData(), nSlot),
                                QStringLiteral("*"), 0, nTop, 9, false, Qt::red);
        // Row 3 holds the description alone, the one field that is a memo and not a combo.
        if (cell.nRow == 3) {
            auto *memo = new QPlainTextEdit(desc);
            memo->setObjectName(SlotControlName(cell.sField, nSlot));
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            memo->setGeometry(120, nTop - 5, 100, nMemoHeight);
            formCell.field = memo;
            slot.memTicketsTicketsViewMainTicketDescriptionValue = memo;
        } else {
            formCell.field = Combo(desc, SlotControlName(cell.sField, nSlot), 120, nTop, 100, {}, -1);
        }
        SetTag(*formCell.field, nSlot);
        formCell.bRight = cell.bRight;
        formCell.nTop = nTop;
        vFields.push_back(formCell.field);
        slot.vFormCells.push_back(formCell);
    }
    // These indexes are positions in cells. Number 6 is left out because it is the memo, which the
    // loop has already stored; qobject_cast would give null for it here.
    slot.cboTicketsTicketsViewMainTicketCustomerValue = qobject_cast<QComboBox *>(vFields[0]);
    slot.cboTicketsTicketsViewMainTicketContactValue = qobject_cast<QComboBox *>(vFields[1]);
    slot.cboTicketsTicketsViewMainTicketProductValue = qobject_cast<QComboBox *>(vFields[2]);
    slot.cboTicketsTicketsViewMainTicketTypeValue = qobject_cast<QComboBox *>(vFields[3]);
    slot.cboTicketsTicketsViewMainTicketCategoryValue = qobject_cast<QComboBox *>(vFields[4]);
    slot.cboTicketsTicketsViewMainTicketCriticityValue = qobject_cast<QComboBox *>(vFields[5]);
    slot.cboTicketsTicketsViewMainTicketVisibilityValue = qobject_cast<QComboBox *>(vFields[7]);
    slot.cboTicketsTicketsViewMainTicketOwnerValue = qobject_cast<QComboBox *>(vFields[8]);
    QComboBox *contact = slot.cboTicketsTicketsViewMainTicketContactValue;
    // Connected before any contact is filled in, so code that fills this combo later has to block
    // its signals if the handler should not run.
    QObject::connect(contact, &QComboBox::currentIndexChanged, contact,
                     [contact] { TicketsWorkspaceHandlers::cboTicketsTicketsViewMainTicketContactValueChange(contact); });
    // The last row's top plus one more row of 37: with that row at 288 the form is 325 high, and
    // 525 together with the history.
    desc->setFixedHeight(vTops[4] + 37);
    int nFormHeight = desc->height();
    if (tType == CRM_TICKET_VIEW_UPDATE_BY_LIST) {
        slot.pnlTicketsTicketsViewTicketHistory = HistoryPanel(content, nSlot);
        nFormHeight += nHistoryHeight;
    }
    auto *scroll = new QLineEdit(content);
    scroll->setObjectName(SlotControlName("txtTicketsTicketsViewMainProvideScroll", nSlot));
    scroll->setReadOnly(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    // A single pixel left of the visible area, just under the form. It makes the content one pixel
    // higher than the form, which is the + 1 below and the - 1 in PlaceForm.
    scroll->setGeometry(-5, nFormHeight, 1, 1);
    slot.txtTicketsTicketsViewMainProvideScroll = scroll;
    content->setMinimumHeight(nFormHeight + 1);
    // Both sizes matter: the content's height places the history, and the viewport's width changes
    // when the scroll bar comes or goes. PlaceForm moves only widgets inside the content, so it
    // does not set off these watches again.
    OnResized(content, [nSlot] { PlaceForm(nSlot); });
    OnResized(box->viewport(), [nSlot] { PlaceForm(nSlot); });
}

// Lays the form out again from the present sizes and keeps no result between calls, so it can run
// any number of times. It returns at once while the scroll area or the form is missing.
void PlaceForm(int nSlot)
{
    TTicketsViewDynamic &slot = MyTickets.Slot(nSlot);
    if (!slot.pnlTicketsTicketsViewMain || !slot.pnlTicketsTicketsViewTicketDesc)
        return;
    // The viewport's width, not the scroll area's, since a visible vertical bar takes its part of
    // the latter.
    const int nBoxWidth = slot.pnlTicketsTicketsViewMain->viewport()->width();
    // The form of a ticket being edited leaves room for the scroll bar its history brings.
    QWidget *history = slot.pnlTicketsTicketsViewTicketHistory;
    const int nHalf = qRound((history ? nBoxWidth - 20 : nBoxWidth) / 2.0);
    // At a width of 620 without history, half is 310 and a field 173 wide; the right fields and
    // the memo, 483 wide, both end at 603. With history, half is 300, a field 163 and the memo
    // 473. The limit of 40 keeps fields usable in a very narrow view.
    const int nMemoWidth = std::max(nBoxWidth - (history ? 147 : 137), 40);
    const int nFieldWidth = std::max(nHalf - 137, 40);
    if (history) {
        // At the foot of the form, the scroll edit's row under it.
        const QWidget *content = history->parentWidget();
        // With the content at its minimum of 526 the history starts at 325, right under the form.
        // At 800 it starts at 599 and stays at the foot. Taking the larger height keeps it off the
        // form even if the content is lower than its minimum at that moment.
        const int nTop = std::max(content->height(), content->minimumHeight()) - 1 - nHistoryHeight;
        history->setGeometry(0, nTop, nBoxWidth, nHistoryHeight);
        slot.txtTicketsTicketsViewMainProvideScroll->move(-5, nTop + nHistoryHeight);
    }
    slot.pnlTicketsTicketsViewTicketDesc->setGeometry(0, 0, nBoxWidth, slot.pnlTicketsTicketsViewTicketDesc->height());
    slot.pnlTicketsTicketsViewTicketDescLine->setFixedWidth(nBoxWidth + 20);
    for (const TTicketFormCell &cell : slot.vFormCells) {
        if (!cell.label || !cell.field)
            continue;
        const int nLeft = cell.bRight ? nHalf + 17 : 17;
        cell.label->move(nLeft, cell.nTop);
        // Measured from the label's right edge, so the label has to be moved first. right() is the
        // last pixel inside the label, hence the + 1 before the gap of 5.
        cell.marker->move(cell.label->geometry().right() + 1 + 5, cell.nTop);
        // The memo is recognised by its type and spans both halves, while the combos stay within
        // one.
        const bool bMemo = qobject_cast<QPlainTextEdit *>(cell.field) != nullptr;
        cell.field->setGeometry(nLeft + 103, cell.nTop - 5, bMemo ? nMemoWidth : nFieldWidth,
                                cell.field->height());
    }
}

} // namespace TicketViewParts
