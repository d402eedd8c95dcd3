/*
 * Holds the proposals tab's fixed texts as a constant table. A row ties a control's name to one of
 * its text properties and gives the wording in Portuguese, English and Spanish, in that order.
 * ProposalsTab::SetWindowLanguage passes the rows to WindowTextApplier with the language in use,
 * so a change of language needs no code in the tab itself.
 */
#include "crm/proposals/ProposalsTabTextRows.h"

#include "ui/texts/TypeScale.h"

namespace {

using P = TTextProperty;

// Size 10, bold and black, shared by the seven column headings at the end of the table; the search
// panel's labels name no style of their own.
constexpr TTextStyle proposalsTabHeader{10, TTextStyle::Bold, 0x000000};

// The names must match those given to the controls, so renaming a control means changing its row
// too. The add image has no caption and takes a hint instead. A field may appear twice under
// different names: "Cliente" labels both the search field and the column, and the two should be
// changed together.
constexpr TWindowTextRow proposalsTabRows[] = {
    {"imgProposalsProposalsListAddProposal", P::Hint, {{u"Adicionar Nova Proposta", u"Add New Proposal", u"Añadir Nueva Propuesta"}}},
    {"lblProposalsProposalsListTitle", P::Caption, {{u"LISTA DE PROPOSTAS", u"PROPOSALS LIST", u"LISTA DE PROPUESTAS"}}},
    {"lblProposalsProposalsListInfoTotalDesc", P::Caption, {{u"Total de Propostas", u"Total Proposals", u"Total de Propuestas"}}, TypeScale::CounterDesc},
    {"lblProposalsProposalsListSearchCollapsedDesc", P::Caption, {{u"Pesquisa", u"Search", u"Búsqueda"}}},
    {"lblProposalsProposalsListSearchFieldsProposalCodDesc", P::Caption, {{u"Proposta", u"Proposal", u"Propuesta"}}},
    {"lblProposalsProposalsListSearchFieldsContactNameDesc", P::Caption, {{u"Cliente", u"Customer", u"Cliente"}}},
    {"lblProposalsProposalsListSearchFieldsContactDocDesc", P::Caption, {{u"Documento", u"Document", u"Documento"}}},
    {"lblProposalsProposalsListSearchFieldsExternalCodDesc", P::Caption, {{u"Código Externo", u"External Code", u"Código Externo"}}},
    {"lblProposalsProposalsListSearchFieldsStatusDesc", P::Caption, {{u"Status", u"Status", u"Estado"}}},
    {"lblProposalsProposalsListSearchFieldsCampaignDesc", P::Caption, {{u"Campanha", u"Campaign", u"Campaña"}}},
    {"lblProposalsProposalsListSearchFieldsAgentDesc", P::Caption, {{u"Usuário", u"User", u"Usuario"}}},
    {"lblProposalsProposalsListSearchFieldsDateIssueDesc", P::Caption, {{u"Data de Emissão", u"Issue Date", u"Fecha de Emisión"}}},
    {"lblProposalsProposalsListSearchFieldsProposalDateExpDesc", P::Caption, {{u"Data de Validade", u"Valid Until", u"Fecha de Validez"}}},
    {"lblProposalsProposalsListSearchFieldsInstallmentDateExpDesc", P::Caption, {{u"Vencimento", u"Due Date", u"Vencimiento"}}},
    {"cmdProposalsProposalsListSearchExec", P::Caption, {{u"Pesquisar", u"Search", u"Buscar"}}},
    {"cmdProposalsProposalsListClearExec", P::Caption, {{u"Limpar", u"Clear", u"Limpiar"}}},
    {"lblProposalsProposalsListProposalCodDesc", P::Caption, {{u"Proposta", u"Proposal", u"Propuesta"}}, proposalsTabHeader},
    {"lblProposalsProposalsListDateIssueDesc", P::Caption, {{u"Data de Emissão", u"Issue Date", u"Fecha de Emisión"}}, proposalsTabHeader},
    {"lblProposalsProposalsListDateExpirationDesc", P::Caption, {{u"Data de Validade", u"Valid Until", u"Fecha de Validez"}}, proposalsTabHeader},
    {"lblProposalsProposalsListContactNameDesc", P::Caption, {{u"Cliente", u"Customer", u"Cliente"}}, proposalsTabHeader},
    {"lblProposalsProposalsListUserNameDesc", P::Caption, {{u"Usuário", u"User", u"Usuario"}}, proposalsTabHeader},
    {"lblProposalsProposalsListStatusDesc", P::Caption, {{u"Status", u"Status", u"Estado"}}, proposalsTabHeader},
    {"lblProposalsProposalsListTotalValueDesc", P::Caption, {{u"Valor Total", u"Total Value", u"Valor Total"}}, proposalsTabHeader},
};

} // namespace

// The table has static storage, so a result that refers to its rows stays valid for the whole run.
TWindowTextRows ProposalsTabTextRows()
{
    return proposalsTabRows;
}
