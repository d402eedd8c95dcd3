/*
 * Keeps the product rows of the proposal view: a set of controls for each row, with the chosen
 * codes and amounts beside them in vRows. BuildStored shows saved items with product, quantity and
 * amounts locked, while ResetForCampaign turns the section to entry, where rows can be added and
 * removed. Row controls carry their row index in the Tag property, and the signal handlers turn it
 * back into a row through RowOf, so Tags must be renumbered whenever vRows shifts. A product or
 * quantity change prices the row and renews the title; Inputs then hands over what the rows hold.
 * BuildStored and ResetForCampaign do not place the controls, so LayOut has to run after them.
 */
#include "crm/proposals/view/ProposalProductRows.h"

#include "core/records/Translate.h"
#include "core/util/Util.h"
#include "crm/CRMLook.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "crm/proposals/save/ProposalMoney.h"
#include "crm/proposals/view/ProposalViewGeometry.h"
#include "crm/proposals/view/ProposalViewTexts.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/controls/TsComboBoxFiltered.h"
#include "platform/ui/controls/PlainText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLayout>
#include <QRegularExpressionValidator>

namespace {

namespace G = ProposalViewGeometry;

// Vertical distance from one row to the next. Rows of a new proposal carry links under their edits
// and stored rows do not, hence the two steps.
constexpr int nStoredRowStep = 37;
constexpr int nNewRowStep = 47;

// Modifier keys arrive as key presses of their own, so without these cases holding Shift for a
// capital letter would already open the list. Tab and Backtab must still move the focus, and
// Escape must still close or cancel.
bool DropsTheList(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return false;
    default:
        return true;
    }
}

QFont RowFont(int nPoint, bool bBold)
{
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSize(nPoint);
    font.setBold(bBold);
    return font;
}

// A row's control: its name, its row in its Tag, the bold font and the row height.
template <typename W>
W *RowControl(QWidget &panel, const char *sName, int nRow, int nWidth)
{
    auto *control = new W(&panel);
    control->setObjectName(QString::fromLatin1(sName));
    control->setProperty("Tag", nRow);
    control->setFont(RowFont(9, true));
    control->resize(nWidth, nEditHeight);
    return control;
}

// The width of 120 is also counted on in LayOut, which takes a column's left edge plus 120 as its
// right edge.
QLineEdit *RowEdit(QWidget &panel, const char *sName, int nRow)
{
    return RowControl<QLineEdit>(panel, sName, nRow, 120);
}

// The label's own text interaction is switched off; callers attach the click through ClickWatch
// instead.
QLabel *ProductLink(QWidget &panel, const char *sName, const QString &sText)
{
    QLabel *link = ContactViewWidgets::Link(&panel, QString::fromLatin1(sName), sText);
    link->setTextInteractionFlags(Qt::NoTextInteraction);
    return link;
}

// AfterTheEvent is for a control whose own click is still being handled: deleting it at once would
// destroy an object that is still in use further up the call stack.
enum class TFreeing { Now, AfterTheEvent };

template <typename W>
void FreeControl(QPointer<W> &control, TFreeing tWhen = TFreeing::Now)
{
    if (W *widget = control.data(); widget && tWhen == TFreeing::AfterTheEvent) {
        // A control waiting for deleteLater still exists until the event loop runs, so it is
        // hidden now and loses its name, which keeps a lookup by object name from finding it.
        widget->hide();
        widget->setObjectName(QString());
        widget->deleteLater();
    } else {
        // Also reached with a null pointer, as for a row without a state list or remove link;
        // deleting null does nothing.
        delete widget;
    }
    // The QPointer clears itself only once the control is destroyed, so after deleteLater it has
    // to be reset by hand.
    control = nullptr;
}

// Frees a product row's controls; a row removed by its own link goes once the click is over.
void FreeProductRow(TProposalProductRow &row, TFreeing tWhen = TFreeing::Now)
{
    // Only the controls go; the entry stays in vRows with null pointers, and the caller has to
    // erase it.
    FreeControl(row.lblProposalsProposalViewSelectProductsItemValue, tWhen);
    FreeControl(row.cboProposalsProposalViewSelectProductsValue, tWhen);
    FreeControl(row.txtProposalsProposalViewSelectProductsQtdValue, tWhen);
    FreeControl(row.txtProposalsProposalViewSelectProductsValueUnitaryValue, tWhen);
    FreeControl(row.txtProposalsProposalViewSelectProductsValueTotalValue, tWhen);
    FreeControl(row.cboProposalsProposalViewSelectProductsStateValue, tWhen);
    FreeControl(row.lnkProposalsProposalViewSelectProductsProductDel, tWhen);
}

} // namespace

// Being a child of the products panel, this object is deleted with it. The panel and the title
// label are held by reference and must outlive every call made here.
ProposalProductRows::ProposalProductRows(QWidget &productsPanel, QLabel &titleLabel, const TProposalProductHeaders &h)
    : QObject(&productsPanel), panel(productsPanel), title(titleLabel), headers(h)
{
}

// With the caption at y = 10, row 2 of a new proposal starts at 10 + 32 + 2 * 47 = 136, and row 2
// of a stored one at 10 + 32 + 2 * 37 = 116.
int ProposalProductRows::RowTop(int nRow) const
{
    return headers.lblItemDesc->y() + 32 + nRow * (bInserting ? nNewRowStep : nStoredRowStep);
}

// Gives -1 for a null control or a Tag outside the current rows, and the handlers stop on that. A
// control must have its Tag set before it is asked about, since a missing property reads as 0, the
// first row.
int ProposalProductRows::RowOf(const QObject *control) const
{
    const int nRow = control ? control->property("Tag").toInt() : -1;
    return nRow >= 0 && nRow < Count() ? nRow : -1;
}

// Builds one row and appends it at index Count(), without placing it. Until the push_back near the
// end, the new Tag equals Count(), so RowOf answers -1 and a signal raised during the build finds
// no row. bInserting and campaign must be set beforehand, because the lists and the visible
// columns follow from them.
void ProposalProductRows::MakeRow(bool bRemovable)
{
    const int nRow = Count();
    TProposalProductRow row;
    row.lblProposalsProposalViewSelectProductsItemValue = PlainText::Label(&panel, Tr(ProposalViewTexts::ROW_SELECT));
    row.lblProposalsProposalViewSelectProductsItemValue->setObjectName(
        QStringLiteral("lblProposalsProposalViewSelectProductsItemValue"));
    row.lblProposalsProposalViewSelectProductsItemValue->setFont(RowFont(9, false));
    auto *product = RowControl<TsComboBoxFiltered>(panel, "cboProposalsProposalViewSelectProductsValue", nRow, 200);
    // The handler captures the control, not the row number: removing an earlier row changes the
    // number, and RowOf reads the current one when the signal comes.
    connect(product, &QComboBox::currentTextChanged, this,
            [this, product] { cboProposalsProposalViewSelectProductsValueChange(RowOf(product)); });
    connect(product, &TsComboBoxFiltered::CloseUp, this, [product] { cboProposalsProposalViewSelectProductsValueCloseUp(*product); });
    // The keys reach the box or, while it has the focus, its edit.
    product->installEventFilter(this);
    product->lineEdit()->installEventFilter(this);
    row.cboProposalsProposalViewSelectProductsValue = product;
    QLineEdit *quantity = RowEdit(panel, "txtProposalsProposalViewSelectProductsQtdValue", nRow);
    // Digits only, typed or pasted.
    quantity->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), quantity));
    // Set before the signal is connected, so the starting quantity does not set off a pricing.
    quantity->setText(QStringLiteral("1"));
    connect(quantity, &QLineEdit::textChanged, this,
            [this, quantity] { cboProposalsProposalViewSelectProductsValueChange(RowOf(quantity)); });
    row.txtProposalsProposalViewSelectProductsQtdValue = quantity;
    row.txtProposalsProposalViewSelectProductsValueUnitaryValue =
        RowEdit(panel, "txtProposalsProposalViewSelectProductsValueUnitaryValue", nRow);
    row.txtProposalsProposalViewSelectProductsValueTotalValue =
        RowEdit(panel, "txtProposalsProposalViewSelectProductsValueTotalValue", nRow);
    // Unit and total amounts come from the product's price, or from the stored item, and are never
    // typed.
    row.txtProposalsProposalViewSelectProductsValueUnitaryValue->setReadOnly(true);
    row.txtProposalsProposalViewSelectProductsValueTotalValue->setReadOnly(true);
    // Without states the pointer stays null, and every later use of the state list has to test for
    // it.
    if (RowsHaveStates()) {
        auto *state = RowControl<QComboBox>(panel, "cboProposalsProposalViewSelectProductsStateValue", nRow, 120);
        connect(state, &QComboBox::currentIndexChanged, this,
                [this, state] { cboProposalsProposalViewSelectProductsStateValueChange(RowOf(state)); });
        row.cboProposalsProposalViewSelectProductsStateValue = state;
    }
    if (bRemovable) {
        row.lnkProposalsProposalViewSelectProductsProductDel =
            ProductLink(panel, "lnkProposalsProposalViewSelectProductsProductDel", Tr(ProposalViewTexts::ROW_REMOVE));
        row.lnkProposalsProposalViewSelectProductsProductDel->setProperty("Tag", nRow);
        QLabel *remove = row.lnkProposalsProposalViewSelectProductsProductDel;
        ClickWatch::On(remove, [this, remove] { lnkProposalsProposalViewSelectProductsProductDelClick(RowOf(remove)); });
    }
    for (QWidget *w : std::initializer_list<QWidget *>{
             row.lblProposalsProposalViewSelectProductsItemValue, product, quantity,
             row.txtProposalsProposalViewSelectProductsValueUnitaryValue,
             row.txtProposalsProposalViewSelectProductsValueTotalValue,
             row.cboProposalsProposalViewSelectProductsStateValue, row.lnkProposalsProposalViewSelectProductsProductDel})
        if (w) {
            // This also gives the label its Tag; the other controls got theirs when they were
            // made. The explicit show is needed because Qt keeps a child added to an already
            // visible parent hidden.
            w->setProperty("Tag", nRow);
            w->show();
        }
    // Has to come after the loop above, which shows every control, or columns the campaign does
    // not use would reappear.
    row.txtProposalsProposalViewSelectProductsQtdValue->setVisible(campaign.bQuantity);
    row.txtProposalsProposalViewSelectProductsValueUnitaryValue->setVisible(campaign.bValues);
    row.txtProposalsProposalViewSelectProductsValueTotalValue->setVisible(campaign.bValues);
    vRows.push_back(row);
    FillRowLists(vRows.back());
}

// Reloads a row's product and state lists for the current campaign and leaves both with nothing
// chosen. It does not touch the codes and amounts kept in the row; ResetForCampaign clears those
// itself.
void ProposalProductRows::FillRowLists(TProposalProductRow &row)
{
    QStringList vProducts;
    for (const TProposalProductChoice &product : ProposalViewChoices::Products(campaign.sID))
        vProducts.append(product.sDescription);
    {
        // Swapping the list changes the box's text, which would otherwise reach the product change
        // handler as if the agent had chosen something.
        const QSignalBlocker block(row.cboProposalsProposalViewSelectProductsValue.data());
        row.cboProposalsProposalViewSelectProductsValue->SetStoredItems(vProducts);
        row.cboProposalsProposalViewSelectProductsValue->setCurrentIndex(-1);
        row.cboProposalsProposalViewSelectProductsValue->setEditText(QString());
    }
    if (QComboBox *state = row.cboProposalsProposalViewSelectProductsStateValue) {
        const QSignalBlocker block(state);
        state->clear();
        // A new proposal of a campaign that takes states only on update leaves the list empty.
        if (!bInserting || campaign.StatesOnInsert())
            for (const TProposalChoice &choice : ProposalViewChoices::ProductStates(campaign.sID))
                state->addItem(choice.sDescription, choice.sID);
        state->setCurrentIndex(-1);
        // The open list is made as wide as its longest entry needs, whatever the box's width of
        // 120: an entry hint of 180 gives a list of at least 200.
        state->view()->setMinimumWidth(state->view()->sizeHintForColumn(0) + 20);
    }
}

// Replaces all rows with those of a stored proposal, at most nProposalProductRowsMax of them. The
// rows get no remove link, and Free has taken the add link too.
void ProposalProductRows::BuildStored(const TProposalViewCampaign &storedCampaign, const TProposalsViewValues &values)
{
    Free();
    campaign = storedCampaign;
    bInserting = false;
    for (int k = 0; k < values.nTotalProposalViewProductsValue && k < nProposalProductRowsMax; ++k) {
        MakeRow(false);
        TProposalProductRow &row = vRows.back();
        // When there are fewer items than the total says, value() gives an empty item and the
        // row's texts stay blank.
        const QStringList &item = values.vProposalViewProductsValue.value(k);
        TsComboBoxFiltered *product = row.cboProposalsProposalViewSelectProductsValue;
        const QSignalBlocker blockProduct(product);
        const QSignalBlocker blockQuantity(row.txtProposalsProposalViewSelectProductsQtdValue.data());
        int nChosen = 0;
        // The position in this list serves as the index in the box, which holds because
        // FillRowLists filled the box from the same call in the same order.
        const QList<TProposalProductChoice> vProducts = ProposalViewChoices::Products(campaign.sID);
        for (qsizetype p = 0; p < vProducts.size(); ++p)
            if (vProducts[p].sID == item.value(6)) {
                nChosen = static_cast<int>(p);
                break;
            }
        product->setCurrentIndex(product->count() > 0 ? nChosen : -1);
        // A locked product also stops the change handler, which returns for a disabled box, so the
        // stored amounts are not priced again.
        product->setEnabled(false);
        row.txtProposalsProposalViewSelectProductsQtdValue->setText(item.value(2));
        row.txtProposalsProposalViewSelectProductsQtdValue->setReadOnly(true);
        // Column 3 holds the unit amount and column 4 the total. A text that cannot be read as an
        // amount leaves the row's value unset, and Inputs then passes it on as empty.
        for (int nColumn : {3, 4}) {
            QString sShown;
            Currency amount;
            if (TUtil::NormalizeCurrencyText(item.value(nColumn), 0, sShown, amount))
                (nColumn == 3 ? row.unitary : row.total) = amount;
            (nColumn == 3 ? row.txtProposalsProposalViewSelectProductsValueUnitaryValue
                          : row.txtProposalsProposalViewSelectProductsValueTotalValue)
                ->setText(sShown);
        }
        if (QComboBox *state = row.cboProposalsProposalViewSelectProductsStateValue) {
            // Blocked so that showing the stored state does not count as a choice: sStatusCod
            // stays empty and onModified is not called. An unknown state gives index -1, nothing
            // selected.
            const QSignalBlocker block(state);
            state->setCurrentIndex(state->findData(item.value(8)));
        }
    }
    // A stored proposal's total stands in its header; the section keeps its plain title.
    title.setText(titleText ? titleText() : QString());
}

// Turns the section to entry for a campaign. The number of rows survives a campaign change, but
// their contents do not: three filled rows become three blank ones.
void ProposalProductRows::ResetForCampaign(const TProposalViewCampaign &newCampaign)
{
    // Has to be read before campaign and bInserting are overwritten in the next lines, as it
    // describes the rows that already exist.
    const bool bStatesBefore = bInserting && campaign.StatesUsed();
    campaign = newCampaign;
    bInserting = true;
    // A row made without a state list gets one when the new campaign asks for states.
    if (Count() > 0 && bStatesBefore != campaign.StatesUsed()) {
        // The count is kept aside because Free empties vRows. Free deletes the add link as well,
        // which is why the link is made further down.
        const int nRows = Count();
        Free();
        for (int k = 0; k < nRows; ++k)
            MakeRow(true);
    }
    if (vRows.empty())
        MakeRow(true);
    // One add link serves all rows, so it is made only when there is none; LayOut moves it to the
    // last row.
    if (!lnkProposalsProposalViewSelectProductsProductAdd) {
        lnkProposalsProposalViewSelectProductsProductAdd =
            ProductLink(panel, "lnkProposalsProposalViewSelectProductsProductAdd", Tr(ProposalViewTexts::ROW_ADD));
        ClickWatch::On(lnkProposalsProposalViewSelectProductsProductAdd,
                       [this] { lnkProposalsProposalViewSelectProductsProductAddClick(); });
        lnkProposalsProposalViewSelectProductsProductAdd->show();
    }
    for (TProposalProductRow &row : vRows) {
        row.sProductCod.clear();
        row.sStatusCod.clear();
        row.unitary.reset();
        row.total.reset();
        FillRowLists(row);
        // Blocked so that going back to 1 does not run the pricing in the middle of the reset.
        const QSignalBlocker block(row.txtProposalsProposalViewSelectProductsQtdValue.data());
        row.txtProposalsProposalViewSelectProductsQtdValue->setText(QStringLiteral("1"));
        row.txtProposalsProposalViewSelectProductsQtdValue->setVisible(campaign.bQuantity);
        row.txtProposalsProposalViewSelectProductsValueUnitaryValue->clear();
        row.txtProposalsProposalViewSelectProductsValueTotalValue->clear();
        row.txtProposalsProposalViewSelectProductsValueUnitaryValue->setVisible(campaign.bValues);
        row.txtProposalsProposalViewSelectProductsValueTotalValue->setVisible(campaign.bValues);
    }
    // No row has a total now, so this brings back the title without a sum.
    ShowTitle();
}

void ProposalProductRows::lnkProposalsProposalViewSelectProductsProductAddClick()
{
    // At the limit the click simply does nothing.
    if (!bInserting || Count() >= nProposalProductRowsMax)
        return;
    MakeRow(true);
    LayOut(panel.width());
}

// Removes one row, but never the last one left, so a new proposal keeps at least one row to fill
// in.
void ProposalProductRows::lnkProposalsProposalViewSelectProductsProductDelClick(int nRow)
{
    if (!bInserting || nRow < 0 || Count() <= 1)
        return;
    TProposalProductRow &row = vRows[static_cast<std::size_t>(nRow)];
    // Called from the click on this row's own link, hence the delayed deletion. The reference row
    // must not be used after the erase below.
    FreeProductRow(row, TFreeing::AfterTheEvent);
    vRows.erase(vRows.begin() + nRow);
    // The rows behind the gap move up by one and their Tags must follow. With four rows, removing
    // row 1 turns rows 2 and 3 into 1 and 2; with the old Tags, a change in one row would be
    // applied to another.
    for (int k = nRow; k < Count(); ++k) {
        TProposalProductRow &moved = vRows[static_cast<std::size_t>(k)];
        for (QObject *control : std::initializer_list<QObject *>{
                 moved.lblProposalsProposalViewSelectProductsItemValue, moved.cboProposalsProposalViewSelectProductsValue,
                 moved.txtProposalsProposalViewSelectProductsQtdValue,
                 moved.txtProposalsProposalViewSelectProductsValueUnitaryValue,
                 moved.txtProposalsProposalViewSelectProductsValueTotalValue,
                 moved.cboProposalsProposalViewSelectProductsStateValue,
                 moved.lnkProposalsProposalViewSelectProductsProductDel})
            if (control)
                control->setProperty("Tag", k);
    }
    LayOut(panel.width());
    // The total of the title no longer counts the row that went.
    ShowTitle();
}

// Serves both the product box and the quantity edit, and prices the row from the campaign's
// product list. With a price of 10.00 and a quantity of 3, the unit amount is 10.00 and the total
// 30.00. Stored rows are left alone.
void ProposalProductRows::cboProposalsProposalViewSelectProductsValueChange(int nRow)
{
    if (nRow < 0 || !bInserting)
        return;
    TProposalProductRow &row = vRows[static_cast<std::size_t>(nRow)];
    if (!row.cboProposalsProposalViewSelectProductsValue || !row.cboProposalsProposalViewSelectProductsValue->isEnabled())
        return;
    const std::optional<TProposalProductChoice> product = ProposalViewChoices::ProductByDescription(
        campaign.sID, row.cboProposalsProposalViewSelectProductsValue->currentText());
    // Text that names no product (typing, a quantity before any product) leaves the row as it was.
    if (!product)
        return;
    row.sProductCod = product->sID;
    bool bOk = false;
    // The validator allows an empty field, which toInt refuses, as it does a number too large for
    // int; both are priced as 1.
    int nQuantity = row.txtProposalsProposalViewSelectProductsQtdValue->text().toInt(&bOk);
    if (!bOk)
        nQuantity = 1;
    // The unit amount is the total for a quantity of 1, so both amounts are worked out the same
    // way. Either may come back unset, and its edit is then emptied.
    row.unitary = ProposalViewChoices::RowTotal(1, product->sPrice);
    row.total = ProposalViewChoices::RowTotal(nQuantity, product->sPrice);
    row.txtProposalsProposalViewSelectProductsValueUnitaryValue->setText(
        row.unitary ? ProposalViewChoices::MoneyShown(*row.unitary) : QString());
    row.txtProposalsProposalViewSelectProductsValueTotalValue->setText(
        row.total ? ProposalViewChoices::MoneyShown(*row.total) : QString());
    ShowTitle();
}

// Unlike the product handler, this one also works on stored rows. Since the list is filled and
// preset with its signals blocked, sStatusCod gets a value only from a choice made afterwards.
void ProposalProductRows::cboProposalsProposalViewSelectProductsStateValueChange(int nRow)
{
    if (nRow < 0)
        return;
    TProposalProductRow &row = vRows[static_cast<std::size_t>(nRow)];
    QComboBox *state = row.cboProposalsProposalViewSelectProductsStateValue;
    if (!state || !state->isEnabled())
        return;
    row.sStatusCod = state->currentData().toString();
    state->setToolTip(state->currentText());
    if (onModified)
        onModified();
}

// The sum appears only when every row has a total: rows of 10.00 and 25.50 show 35.50, but one
// more row without a product brings back the plain title. A partial sum is never shown.
void ProposalProductRows::ShowTitle()
{
    QString sTitle = titleText ? titleText() : QString();
    Currency sum;
    bool bWhole = !vRows.empty();
    for (const TProposalProductRow &row : vRows) {
        bWhole = bWhole && row.total.has_value();
        if (row.total)
            sum.nUnits += row.total->nUnits;
    }
    if (bWhole)
        sTitle += Tr(ProposalViewTexts::PRODUCTS_TOTAL) + ProposalViewChoices::MoneyShown(sum);
    title.setText(sTitle);
}

// Deletes at once, so it must not be reached from a click on one of the rows' own controls;
// lnkProposalsProposalViewSelectProductsProductDelClick uses the delayed way for that.
void ProposalProductRows::Free()
{
    for (TProposalProductRow &row : vRows)
        FreeProductRow(row);
    vRows.clear();
    FreeControl(lnkProposalsProposalViewSelectProductsProductAdd);
}

// Places captions, rows and links for the given width and sets the panel's height to fit. It has
// to run after every change in the number of rows, the campaign or the width.
void ProposalProductRows::LayOut(int nWidth)
{
    // A negative nState means that there is no state column, and the tests below rely on that.
    const G::TProductColumns columns = G::ProductColumns(nWidth, RowsHaveStates() && !vRows.empty(), campaign.bValues);
    const int nCaptionTop = headers.lblItemDesc->y();
    headers.lblItemDesc->move(G::nMargin, nCaptionTop);
    headers.lblStateDesc->setVisible(columns.nState >= 0);
    headers.lblStateDesc->move(columns.nState, nCaptionTop);
    headers.lblValueTotalDesc->setVisible(campaign.bValues);
    headers.lblValueUnitaryDesc->setVisible(campaign.bValues);
    headers.lblValueTotalDesc->move(columns.nTotal, nCaptionTop);
    headers.lblValueUnitaryDesc->move(columns.nUnitary, nCaptionTop);
    headers.lblQtdDesc->setVisible(campaign.bQuantity);
    headers.lblQtdDesc->move(columns.nQuantity, nCaptionTop);
    // All rows share the widest label, so that the product boxes start at the same left edge.
    int nLabelWidth = headers.lblItemDesc->width();
    for (const TProposalProductRow &row : vRows)
        nLabelWidth = std::max(nLabelWidth, row.lblProposalsProposalViewSelectProductsItemValue->sizeHint().width());
    const int nProductLeft = G::nMargin + nLabelWidth + 34;
    headers.lblProductDesc->move(nProductLeft, nCaptionTop);
    // The product box takes the space up to the first column in use: quantity, else unit amount,
    // else state. With none of them it runs to the right margin.
    int nProductRight = nWidth - G::nMargin;
    if (campaign.bQuantity)
        nProductRight = columns.nQuantity - G::nMargin;
    else if (campaign.bValues)
        nProductRight = columns.nUnitary - G::nMargin;
    else if (columns.nState >= 0)
        nProductRight = columns.nState - G::nMargin;
    // Right edge of the last column, where the links are aligned; 120 is the width the row edits
    // and state lists were made with.
    const int nRightmost = columns.nState >= 0 ? columns.nState + 120
                           : campaign.bValues  ? columns.nTotal + 120
                                               : columns.nQuantity + 120;
    int nBottom = nCaptionTop + 32;
    for (int k = 0; k < Count(); ++k) {
        TProposalProductRow &row = vRows[static_cast<std::size_t>(k)];
        const int nTop = RowTop(k);
        row.lblProposalsProposalViewSelectProductsItemValue->setGeometry(G::nMargin, nTop, nLabelWidth, 20);
        // At least 60 wide, so that a narrow panel cannot give the box a zero or negative width.
        // The edits start 5 above the label's top.
        row.cboProposalsProposalViewSelectProductsValue->setGeometry(nProductLeft, nTop - 5,
                                                                     std::max(60, nProductRight - nProductLeft), nEditHeight);
        row.txtProposalsProposalViewSelectProductsQtdValue->move(columns.nQuantity, nTop - 5);
        row.txtProposalsProposalViewSelectProductsValueUnitaryValue->move(columns.nUnitary, nTop - 5);
        row.txtProposalsProposalViewSelectProductsValueTotalValue->move(columns.nTotal, nTop - 5);
        if (row.cboProposalsProposalViewSelectProductsStateValue)
            row.cboProposalsProposalViewSelectProductsStateValue->move(columns.nState, nTop - 5);
        const int nLinkTop = nTop - 5 + nEditHeight;
        nBottom = nLinkTop;
        if (QLabel *del = row.lnkProposalsProposalViewSelectProductsProductDel) {
            const bool bLast = k == Count() - 1;
            // On the last row the add link stands at the right edge, the remove link left of it.
            const int nAddWidth = lnkProposalsProposalViewSelectProductsProductAdd
                                      ? lnkProposalsProposalViewSelectProductsProductAdd->width()
                                      : 0;
            // With a right edge of 800, a remove link 60 wide and an add link 100 wide, the remove
            // link stands at 740, but on the last row at 625. It then ends at 685, 15 before the
            // add link at 700.
            del->move(nRightmost - del->width() - (bLast ? nAddWidth + 15 : 0), nLinkTop);
            nBottom = nLinkTop + del->height();
        }
    }
    if (QLabel *add = lnkProposalsProposalViewSelectProductsProductAdd) {
        // At the most rows the link stays; its click adds nothing.
        add->setVisible(bInserting);
        // The same height as nLinkTop of the last row; the two formulas must stay equal for both
        // links to share a line. With no rows it takes the place of row 0.
        add->move(nRightmost - add->width(), RowTop(std::max(0, Count() - 1)) - 5 + nEditHeight);
    }
    // Without rows only the captions need room.
    if (vRows.empty())
        nBottom = nCaptionTop + 20;
    panel.setFixedHeight(nBottom + G::nMargin);
    // The sections below move at once, not at the next pass of the event loop.
    if (QWidget *content = panel.parentWidget(); content && content->layout())
        content->layout()->activate();
}

// Collects one input for each row, in row order, blank rows included.
QList<TProposalProductInput> ProposalProductRows::Inputs() const
{
    QList<TProposalProductInput> vInputs;
    for (const TProposalProductRow &row : vRows) {
        TProposalProductInput input;
        input.sProduct = row.cboProposalsProposalViewSelectProductsValue->currentText();
        // Half-typed text is not passed on as a product: it is emptied unless it names one of the
        // campaign's products.
        if (!ProposalViewChoices::ProductByDescription(campaign.sID, input.sProduct))
            input.sProduct.clear();
        input.sProductCod = row.sProductCod;
        input.sQuantity = row.txtProposalsProposalViewSelectProductsQtdValue->text();
        // An unset amount goes out as empty text, which keeps it apart from a real zero.
        input.sUnitaryValue = row.unitary ? ProposalMoney::DecimalText(*row.unitary) : QString();
        input.sTotalValue = row.total ? ProposalMoney::DecimalText(*row.total) : QString();
        if (QComboBox *state = row.cboProposalsProposalViewSelectProductsStateValue) {
            input.sState = state->currentIndex() >= 0 ? state->currentText() : QString();
            // Only a state the agent chose here is written: a stored one shown
            // unchanged stays as whoever stored it last.
            input.sStateCod = row.sStatusCod;
        }
        vInputs.append(input);
    }
    return vInputs;
}

void ProposalProductRows::cboProposalsProposalViewSelectProductsValueCloseUp(TsComboBoxFiltered &product)
{
    // Closed with nothing chosen: nothing stays chosen, nor the text typed. A
    // product typed in full is the one chosen.
    if (product.currentIndex() < 0) {
        // MatchFixedString compares the whole text without regard to case, so "tv box" finds "TV
        // Box", while "tv" alone finds nothing and is cleared.
        const int nTyped = product.findText(product.currentText(), Qt::MatchFixedString);
        product.setCurrentIndex(nTyped);
        if (nTyped < 0)
            product.clearEditText();
    }
}

bool ProposalProductRows::eventFilter(QObject *watched, QEvent *event)
{
    // A key drops a product list that is not dropped yet; the typing goes on into
    // its filter. The down key only drops it. Focus keys and Escape keep their jobs.
    if (event->type() == QEvent::KeyPress && DropsTheList(*static_cast<QKeyEvent *>(event))) {
        // The filter watches both the box and its edit. A key seen by the edit finds the box
        // through the edit's parent; anything else is passed on untouched.
        auto *product = qobject_cast<TsComboBoxFiltered *>(watched);
        if (!product)
            product = qobject_cast<TsComboBoxFiltered *>(watched->parent());
        if (product) {
            if (!product->view()->isVisible())
                product->showPopup();
            // Consuming the key keeps the Down press that opens the list from also moving the
            // selection.
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down)
                return true;
        }
    }
    // The base filter returns false, so the key still reaches the control after the list has
    // opened.
    return QObject::eventFilter(watched, event);
}
