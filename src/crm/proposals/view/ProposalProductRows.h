#pragma once

#include "core/util/Currency.h"
#include "crm/proposals/save/ProposalSaveForm.h"
#include "crm/proposals/view/ProposalViewChoices.h"
#include "crm/proposals/view/ProposalViewValues.h"

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class TsComboBoxFiltered;

inline constexpr int nProposalProductRowsMax = 100;

// The controls of one product row and what the agent chose in it.
struct TProposalProductRow {
    QPointer<QLabel> lblProposalsProposalViewSelectProductsItemValue;
    QPointer<TsComboBoxFiltered> cboProposalsProposalViewSelectProductsValue;
    QPointer<QLineEdit> txtProposalsProposalViewSelectProductsQtdValue;
    QPointer<QLineEdit> txtProposalsProposalViewSelectProductsValueUnitaryValue;
    QPointer<QLineEdit> txtProposalsProposalViewSelectProductsValueTotalValue;
    QPointer<QComboBox> cboProposalsProposalViewSelectProductsStateValue;
    QPointer<QLabel> lnkProposalsProposalViewSelectProductsProductDel;
    QString sProductCod;
    QString sStatusCod;
    std::optional<Currency> unitary;
    std::optional<Currency> total;
};

// The column captions of the products panel; each row control takes its column's left.
struct TProposalProductHeaders {
    QLabel *lblItemDesc = nullptr;
    QLabel *lblProductDesc = nullptr;
    QLabel *lblQtdDesc = nullptr;
    QLabel *lblValueUnitaryDesc = nullptr;
    QLabel *lblValueTotalDesc = nullptr;
    QLabel *lblStateDesc = nullptr;
};

// The product rows of the proposal view: up to a hundred, made at run time on
// the products panel. Choosing a product or typing a quantity computes the
// row's unit price and total exactly and the total in the panel's title.
class ProposalProductRows : public QObject
{
public:
    ProposalProductRows(QWidget &panel, QLabel &title, const TProposalProductHeaders &headers);

    // The title's text without the total.
    std::function<QString()> titleText;
    // A product state was chosen.
    std::function<void()> onModified;

    // One row per stored item, read-only but for the state where the campaign lets it change.
    void BuildStored(const TProposalViewCampaign &campaign, const TProposalsViewValues &values);
    // A new proposal's rows for the campaign: the first made when none exists,
    // every row emptied and offered the campaign's products.
    void ResetForCampaign(const TProposalViewCampaign &campaign);
    void lnkProposalsProposalViewSelectProductsProductAddClick();
    void lnkProposalsProposalViewSelectProductsProductDelClick(int nRow);
    // Choosing a product or typing a quantity in row nRow.
    void cboProposalsProposalViewSelectProductsValueChange(int nRow);
    void cboProposalsProposalViewSelectProductsStateValueChange(int nRow);
    static void cboProposalsProposalViewSelectProductsValueCloseUp(TsComboBoxFiltered &product);
    // Every row control and the add link freed.
    void Free();

    // Columns placed for a panel nWidth wide and the panel's height set.
    void LayOut(int nWidth);
    // The rows as the save reads them; amounts as exact decimal texts.
    QList<TProposalProductInput> Inputs() const;

    int Count() const { return static_cast<int>(vRows.size()); }
    const TProposalProductRow &Row(int n) const { return vRows[static_cast<std::size_t>(n)]; }
    QLabel *AddLink() const { return lnkProposalsProposalViewSelectProductsProductAdd; }
    void ShowTitle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MakeRow(bool bRemovable);
    void FillRowLists(TProposalProductRow &row);
    int RowTop(int nRow) const;
    int RowOf(const QObject *control) const;
    // Whether the rows carry a state list: a stored proposal's when the campaign updates states.
    bool RowsHaveStates() const { return bInserting ? campaign.StatesUsed() : campaign.StatesOnUpdate(); }

    QWidget &panel;
    QLabel &title;
    TProposalProductHeaders headers;
    TProposalViewCampaign campaign;
    bool bInserting = false;
    std::vector<TProposalProductRow> vRows;
    QPointer<QLabel> lnkProposalsProposalViewSelectProductsProductAdd;
};
