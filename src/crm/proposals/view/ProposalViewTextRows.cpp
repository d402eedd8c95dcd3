/*
 * Supplies the starting texts of the proposal view as one constant table and hands it out whole
 * through a single function. A row names a control, says which property the text goes to (a hint,
 * a caption or a list item), and gives the wording in three languages, with a style and an item
 * index where needed. Plain labels carry their words in place, while section titles are taken from
 * ProposalViewTexts, so code that retitles a section later can use the same constants. Nothing
 * here touches a control or picks a language; both are left to whoever receives the rows.
 */
#include "crm/proposals/view/ProposalViewTextRows.h"

#include "crm/proposals/view/ProposalViewTexts.h"

namespace {

using P = TTextProperty;

// Shared by the six column captions above the products list, from item number to item status, so
// that they look alike. A change here restyles the six together; to make one of them differ, give
// its row a style of its own. Rows that name no style, such as the delivery and payment labels,
// are not affected.
constexpr TTextStyle proposalViewHeader{9, TTextStyle::Bold, 0x000000};
// Used by the eleven rows that title a section, including the three workflow ones. It differs from
// proposalViewHeader only in its first value, 10 against 9; both are bold and black. The rows copy
// the style when the table is built at compile time, so it has to be declared before the table and
// stay constexpr.
constexpr TTextStyle sectionTitle{10, TTextStyle::Bold, 0x000000};

// Texts run Portuguese, English, Spanish in each row, and a swapped pair would still compile.
// Control names are plain strings, so renaming a control on the page means changing its row by
// hand. A name may occur twice: the account type list has two Item rows, index 0 for the checking
// account and 1 for savings. Their empty braces keep the default style and are needed to reach the
// index behind it. Reordering those two items changes which position means which account type. The
// trailing spaces in the phone and e-mail labels belong to the text.
constexpr TWindowTextRow proposalViewRows[] = {
    {"imgProposalsProposalViewSave", P::Hint, {{u"Salvar proposta", u"Save proposal", u"Guardar propuesta"}}},
    {"imgProposalsProposalViewCancel", P::Hint, {{u"Cancelar proposta", u"Cancel proposal", u"Cancelar propuesta"}}},
    {"imgProposalsProposalViewMain", P::Hint, {{u"Dados da Proposta", u"Proposal Data", u"Datos de la Propuesta"}}},
    {"imgProposalsProposalViewWorkflowProposal", P::Hint, {{u"Workflow da Proposta", u"Proposal Workflow", u"Workflow de la Propuesta"}}},
    {"imgProposalsProposalViewWorkflowDelivery", P::Hint, {{u"Workflow da Entrega", u"Delivery Workflow", u"Workflow de la Entrega"}}},
    {"imgProposalsProposalViewWorkflowPayment", P::Hint, {{u"Workflow Financeiro", u"Payment Workflow", u"Workflow Financiero"}}},
    {"lblProposalsProposalViewMainInfoProposalCodDesc", P::Caption, {{u"Proposta", u"Proposal", u"Propuesta"}}},
    {"lblProposalsProposalViewMainInfoDateIssueDesc", P::Caption, {{u"Data de Emissão", u"Issue Date", u"Fecha de Emisión"}}},
    {"lblProposalsProposalViewMainInfoDateExpirationDesc", P::Caption, {{u"Data de Validade", u"Valid Until", u"Fecha de Validez"}}},
    {"lblProposalsProposalViewMainInfoTotalValueDesc", P::Caption, {{u"Valor Total", u"Total Value", u"Valor Total"}}},
    {"lblProposalsProposalViewMainMain", P::Caption, {{u"Dados da Proposta", u"Proposal Data", u"Datos de la Propuesta"}}},
    {"lblProposalsProposalViewMainAdditional", P::Caption, {{u"Dados Complementares", u"Additional Data", u"Datos Complementarios"}}},
    {"lblProposalsProposalViewSelectContactNameDesc", P::Caption, {{u"Nome / Razão Social", u"Name / Company", u"Nombre / Razón Social"}}},
    {"lblProposalsProposalViewSelectContactDocDesc", P::Caption, {{u"CPF / CNPJ", u"Document", u"Documento"}}},
    {"lblProposalsProposalViewSelectContactPhoneDesc", P::Caption, {{u"Telefone ", u"Phone ", u"Teléfono "}}},
    {"lblProposalsProposalViewSelectContactMailDesc", P::Caption, {{u"E-Mail ", u"E-Mail ", u"E-Mail "}}},
    {"cmdProposalsProposalViewSelectContactFind", P::Caption, {{u"Pesquisar", u"Search", u"Buscar"}}},
    {"cmdProposalsProposalViewSelectContactClear", P::Caption, {{u"Limpar", u"Clear", u"Limpiar"}}},
    {"lblProposalsProposalViewSelectCampaignDesc", P::Caption, {{u"Campanha", u"Campaign", u"Campaña"}}},
    {"lblProposalsProposalViewSelectProductsItemDesc", P::Caption, {{u"Item", u"Item", u"Ítem"}}, proposalViewHeader},
    {"lblProposalsProposalViewSelectProductsDesc", P::Caption, {{u"Produto / Serviço", u"Product / Service", u"Producto / Servicio"}}, proposalViewHeader},
    {"lblProposalsProposalViewSelectProductsQtdDesc", P::Caption, {{u"Quantidade", u"Quantity", u"Cantidad"}}, proposalViewHeader},
    {"lblProposalsProposalViewSelectProductsValueUnitaryDesc", P::Caption, {{u"Valor Unitário", u"Unit Price", u"Valor Unitario"}}, proposalViewHeader},
    {"lblProposalsProposalViewSelectProductsValueTotalDesc", P::Caption, {{u"Valor Total", u"Total Value", u"Valor Total"}}, proposalViewHeader},
    {"lblProposalsProposalViewSelectProductsStateDesc", P::Caption, {{u"Situação do Item", u"Item Status", u"Situación del Ítem"}}, proposalViewHeader},
    {"lblProposalsProposalViewSelectDeliveryFormDesc", P::Caption, {{u"Forma de Entrega", u"Delivery Method", u"Forma de Entrega"}}},
    {"lblProposalsProposalViewSelectDeliveryAddressDesc", P::Caption, {{u"Local de Entrega", u"Delivery Place", u"Lugar de Entrega"}}},
    {"lblProposalsProposalViewSelectDeliveryDateDesc", P::Caption, {{u"Data de Entrega", u"Delivery Date", u"Fecha de Entrega"}}},
    {"lblProposalsProposalViewSelectDeliveryStreetXDesc", P::Caption, {{u"Logradouro", u"Street", u"Calle"}}},
    {"lblProposalsProposalViewSelectDeliveryNumberXDesc", P::Caption, {{u"Número", u"Number", u"Número"}}},
    {"lblProposalsProposalViewSelectDeliveryComplementXDesc", P::Caption, {{u"Complemento", u"Complement", u"Complemento"}}},
    {"lblProposalsProposalViewSelectDeliveryDistrictXDesc", P::Caption, {{u"Bairro", u"District", u"Barrio"}}},
    {"lblProposalsProposalViewSelectDeliveryCityXDesc", P::Caption, {{u"Cidade", u"City", u"Ciudad"}}},
    {"lblProposalsProposalViewSelectDeliveryStateXDesc", P::Caption, {{u"Estado", u"State", u"Estado"}}},
    {"lblProposalsProposalViewSelectDeliveryCountryXDesc", P::Caption, {{u"País", u"Country", u"País"}}},
    {"lblProposalsProposalViewSelectDeliveryZipCodeXDesc", P::Caption, {{u"CEP", u"ZIP Code", u"Código Postal"}}},
    {"lblProposalsProposalViewSelectPaymentFormDesc", P::Caption, {{u"Forma de Pagto.", u"Payment", u"Forma de Pago"}}},
    {"lblProposalsProposalViewSelectPaymentInstallmentsDesc", P::Caption, {{u"N. de Parcelas", u"Installments", u"N. de Cuotas"}}},
    {"lblProposalsProposalViewSelectPaymentExpirationsDesc", P::Caption, {{u"Vencimento", u"Due Date", u"Vencimiento"}}},
    {"lblProposalsProposalViewSelectPaymentCardNameDesc", P::Caption, {{u"Nome do Cartão", u"Name on Card", u"Nombre en Tarjeta"}}},
    {"lblProposalsProposalViewSelectPaymentCardNumberDesc", P::Caption, {{u"Número do Cartão", u"Card Number", u"Número de Tarjeta"}}},
    {"lblProposalsProposalViewSelectPaymentCardCVVDesc", P::Caption, {{u"Código de Seg.", u"Security Code", u"Código de Seg."}}},
    {"lblProposalsProposalViewSelectPaymentCardDateDesc", P::Caption, {{u"Validade", u"Expiry", u"Validez"}}},
    {"lblProposalsProposalViewSelectPaymentCardDateSepDesc", P::Caption, {{u"/", u"/", u"/"}}},
    {"lblProposalsProposalViewSelectPaymentCardFlagDesc", P::Caption, {{u"Bandeira", u"Card Brand", u"Marca"}}},
    {"lblProposalsProposalViewSelectPaymentBankDesc", P::Caption, {{u"Banco", u"Bank", u"Banco"}}},
    {"lblProposalsProposalViewSelectPaymentAgencyDesc", P::Caption, {{u"Agência", u"Branch", u"Agencia"}}},
    {"lblProposalsProposalViewSelectPaymentAgencyDigitDesc", P::Caption, {{u"Dígito", u"Digit", u"Dígito"}}},
    {"lblProposalsProposalViewSelectPaymentAccountDesc", P::Caption, {{u"Conta", u"Account", u"Cuenta"}}},
    {"lblProposalsProposalViewSelectPaymentAccountDigitDesc", P::Caption, {{u"Dígito", u"Digit", u"Dígito"}}},
    {"lblProposalsProposalViewSelectPaymentAccountTypeDesc", P::Caption, {{u"Tipo da Conta", u"Account Type", u"Tipo de Cuenta"}}},
    {"cboProposalsProposalViewSelectPaymentAccountTypeValue", P::Item, {{u"Corrente", u"Checking", u"Corriente"}}, {}, 0},
    {"cboProposalsProposalViewSelectPaymentAccountTypeValue", P::Item, {{u"Poupança", u"Savings", u"Ahorro"}}, {}, 1},
    {"lblProposalsProposalViewSelectContactFormDesc", P::Caption, {{u"Forma de Contato", u"Contact Method", u"Forma de Contacto"}}},
    {"lblProposalsProposalViewSelectContactFormStatusDesc", P::Caption, {{u"Situação do Cont.", u"Contact Status", u"Situación del Cont."}}},
    // The sections start with a new proposal's titles; a built view gives its own.
    {"lblProposalsProposalViewSelectContactTitle", P::Caption, ProposalViewTexts::SECTION_NEW_CONTACT, sectionTitle},
    {"lblProposalsProposalViewSelectCampaignTitle", P::Caption, ProposalViewTexts::SECTION_NEW_CAMPAIGN, sectionTitle},
    {"lblProposalsProposalViewSelectProductsTitle", P::Caption, ProposalViewTexts::SECTION_NEW_PRODUCTS, sectionTitle},
    {"lblProposalsProposalViewSelectDeliveryFormTitle", P::Caption, ProposalViewTexts::SECTION_NEW_DELIVERY, sectionTitle},
    {"lblProposalsProposalViewSelectPaymentFormTitle", P::Caption, ProposalViewTexts::SECTION_NEW_PAYMENT, sectionTitle},
    {"lblProposalsProposalViewSelectContactFormTitle", P::Caption, ProposalViewTexts::SECTION_NEW_CONTACT_FORM, sectionTitle},
    {"lblProposalsProposalViewExternalInfoTitle", P::Caption, ProposalViewTexts::SECTION_EXTERNAL, sectionTitle},
    {"lblProposalsProposalViewObservationTitle", P::Caption, ProposalViewTexts::SECTION_OBSERVATION, sectionTitle},
    {"lblProposalsProposalViewSelectMainWorkflowTitle", P::Caption, ProposalViewTexts::SECTION_WORKFLOW_PROPOSAL, sectionTitle},
    {"lblProposalsProposalViewSelectDlvWorkflowTitle", P::Caption, ProposalViewTexts::SECTION_WORKFLOW_DELIVERY, sectionTitle},
    {"lblProposalsProposalViewSelectPayWorkflowTitle", P::Caption, ProposalViewTexts::SECTION_WORKFLOW_PAYMENT, sectionTitle},
    {"lblProposalsProposalViewSelectMainWorkflowCurrentStatusDesc", P::Caption, {{u"Status Atual", u"Current Status", u"Estado Actual"}}},
    {"lblProposalsProposalViewSelectMainWorkflowCurrentStatusDateDesc", P::Caption, {{u"Vencimento Atual", u"Current Due Date", u"Vencimiento Actual"}}},
    {"lblProposalsProposalViewSelectMainWorkflowNewStatusDesc", P::Caption, {{u"Novo Status", u"New Status", u"Nuevo Estado"}}},
    {"lblProposalsProposalViewSelectMainWorkflowNewStatusDateDesc", P::Caption, {{u"Novo Vencimento", u"New Due Date", u"Nuevo Vencimiento"}}},
    {"lblProposalsProposalViewSelectMainWorkflowNoteDesc", P::Caption, {{u"Observação", u"Note", u"Observación"}}},
    {"lblProposalsProposalViewSelectDlvWorkflowCurrentStatusDesc", P::Caption, {{u"Status Atual", u"Current Status", u"Estado Actual"}}},
    {"lblProposalsProposalViewSelectDlvWorkflowNewStatusDesc", P::Caption, {{u"Novo Status", u"New Status", u"Nuevo Estado"}}},
    {"lblProposalsProposalViewSelectDlvWorkflowNoteDesc", P::Caption, {{u"Observação", u"Note", u"Observación"}}},
    {"lblProposalsProposalViewSelectPayWorkflowCurrentStatusDesc", P::Caption, {{u"Status Atual", u"Current Status", u"Estado Actual"}}},
    {"lblProposalsProposalViewSelectPayWorkflowNewStatusDesc", P::Caption, {{u"Novo Status", u"New Status", u"Nuevo Estado"}}},
    {"lblProposalsProposalViewSelectPayWorkflowNoteDesc", P::Caption, {{u"Observação", u"Note", u"Observación"}}},
};

} // namespace

// Gives the same rows on each call, whatever proposal is open and whichever language is in use,
// because it takes no argument and reads no state. The section titles in it are those of a new
// proposal, so applying the rows again over a built view would put the "search" and "select"
// titles back over the ones that view had set.
TWindowTextRows ProposalViewTextRows()
{
    // The array turns into the return type here, so a new row needs no count or end marker to be
    // kept up to date. The table has static storage and lives as long as the program, which means
    // the result stays valid even where it merely refers to the rows. A table built inside this
    // function would not give that guarantee.
    return proposalViewRows;
}
