/*
 * Keeps the wording of the proposal view as compile-time constants, each a Portuguese, English and
 * Spanish triple in that order. The label table takes its section titles from here, and the reads
 * of a stored proposal pass the error triples on for logging. Since the constants are inline,
 * every source that includes the header shares one object per text, and its address can be handed
 * over safely for the whole run. Numbered messages repeat their number inside each language's
 * text, so renumbering one means editing the constant's name and three strings.
 */
#pragma once

#include "core/records/TextTriple.h"

#include <array>

// The proposal view's titles and messages.
namespace ProposalViewTexts {

inline constexpr TTextTriple TITLE_VIEW{{u"VISUALIZAR PROPOSTA", u"VIEW PROPOSAL", u"VISUALIZAR PROPUESTA"}};
// Pairs with TITLE_VIEW: this one heads a proposal being entered, the other a stored one.
inline constexpr TTextTriple TITLE_NEW{{u"ADICIONAR PROPOSTA", u"ADD PROPOSAL", u"AÑADIR PROPUESTA"}};
inline constexpr TTextTriple TITLE_WORKFLOW_PROPOSAL{{u"WORKFLOW DA PROPOSTA", u"PROPOSAL WORKFLOW", u"WORKFLOW DE LA PROPUESTA"}};
inline constexpr TTextTriple TITLE_WORKFLOW_DELIVERY{{u"WORKFLOW DA ENTREGA", u"DELIVERY WORKFLOW", u"WORKFLOW DE LA ENTREGA"}};
inline constexpr TTextTriple TITLE_WORKFLOW_PAYMENT{{u"WORKFLOW FINANCEIRO", u"PAYMENT WORKFLOW", u"WORKFLOW FINANCIERO"}};

// A failed read of a stored proposal, of its products, of one of its
// workflows, and of a contact's addresses; each followed by the code.
inline constexpr TTextTriple MSG_3123{{u"3123 - Erro ao recuperar as informações da Proposta.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3123 - Error retrieving the Proposal information.\rContact the system administrator.\rErrCod.: ",
                                       u"3123 - Error al recuperar las informaciones de la Propuesta.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Passed by GetProposalViewValues when the products read fails; the proposal's main values are
// kept in that case. The text ends in "ErrCod.: " with a trailing space because the code is put
// directly behind it, so keep that ending in all three languages.
inline constexpr TTextTriple MSG_3124{{u"3124 - Erro ao recuperar a lista de produtos da Proposta.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3124 - Error retrieving the Proposal products list.\rContact the system administrator.\rErrCod.: ",
                                       u"3124 - Error al recuperar la lista de productos de la Propuesta.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Serves three reads: the proposal, delivery and payment workflows. The text alone does not say
// which one failed; the routine name given along with it does.
inline constexpr TTextTriple MSG_3125{{u"3125 - Erro ao recuperar as opções de workflow da Proposta.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3125 - Error retrieving the Proposal workflow options.\rContact the system administrator.\rErrCod.: ",
                                       u"3125 - Error al recuperar las opciones de workflow de la Propuesta.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Concerns the address lists of a contact, not the proposal's own record, hence a number apart
// from the three above. The \r characters split the message into lines.
inline constexpr TTextTriple MSG_3120{{u"3120 - Erro ao recuperar os endereços de um Contato.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3120 - Error retrieving the addresses of a Contact.\rContact the system administrator.\rErrCod.: ",
                                       u"3120 - Error al recuperar las direcciones de un Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

// The contact picker's grid titles.
inline constexpr std::array<TTextTriple, 4> PICKER_TITLES{{
    {{u"CPF / CNPJ", u"Document", u"Documento"}},
    {{u"Nome / Razão Social", u"Name / Company", u"Nombre / Razón Social"}},
    {{u"Sobrenome / Nome Fantasia", u"Surname / Trade Name", u"Apellido / Nombre Comercial"}},
    {{u"Selecionar Contato", u"Select Contact", u"Seleccionar Contacto"}},
}};

// Section titles: of a stored proposal, then of a new one where they differ.
inline constexpr TTextTriple SECTION_CONTACT{{u"CONTATO", u"CONTACT", u"CONTACTO"}};
inline constexpr TTextTriple SECTION_CAMPAIGN{{u"CAMPANHA", u"CAMPAIGN", u"CAMPAÑA"}};
inline constexpr TTextTriple SECTION_PRODUCTS{{u"PRODUTOS E SERVIÇOS", u"PRODUCTS AND SERVICES", u"PRODUCTOS Y SERVICIOS"}};
inline constexpr TTextTriple SECTION_DELIVERY{{u"FORMA DE ENTREGA", u"DELIVERY METHOD", u"FORMA DE ENTREGA"}};
inline constexpr TTextTriple SECTION_PAYMENT{{u"FORMA DE PAGAMENTO", u"PAYMENT METHOD", u"FORMA DE PAGO"}};
inline constexpr TTextTriple SECTION_CONTACT_FORM{{u"FORMA DE CONTATO", u"CONTACT METHOD", u"FORMA DE CONTACTO"}};
// This title and the next have no SECTION_NEW_ twin. The label table uses them as they are, and
// they read the same for a new proposal and a stored one, so rewording them changes both.
inline constexpr TTextTriple SECTION_EXTERNAL{{u"CÓDIGO EXTERNO", u"EXTERNAL CODE", u"CÓDIGO EXTERNO"}};
inline constexpr TTextTriple SECTION_OBSERVATION{{u"OBSERVAÇÕES", u"NOTES", u"OBSERVACIONES"}};
// From here to SECTION_NEW_CONTACT_FORM the titles ask the user to search or select. They are the
// captions the label table starts with, so a view showing a stored proposal has to replace them
// with the plain titles above, for example "SEARCH CONTACT" with "CONTACT".
inline constexpr TTextTriple SECTION_NEW_CONTACT{{u"PESQUISAR CONTATO", u"SEARCH CONTACT", u"BUSCAR CONTACTO"}};
inline constexpr TTextTriple SECTION_NEW_CAMPAIGN{{u"SELECIONAR CAMPANHA", u"SELECT CAMPAIGN", u"SELECCIONAR CAMPAÑA"}};
inline constexpr TTextTriple SECTION_NEW_PRODUCTS{{u"SELECIONAR PRODUTOS E SERVIÇOS", u"SELECT PRODUCTS AND SERVICES",
                                                   u"SELECCIONAR PRODUCTOS Y SERVICIOS"}};
inline constexpr TTextTriple SECTION_NEW_DELIVERY{{u"SELECIONAR FORMA DE ENTREGA", u"SELECT DELIVERY METHOD",
                                                   u"SELECCIONAR FORMA DE ENTREGA"}};
inline constexpr TTextTriple SECTION_NEW_PAYMENT{{u"SELECIONAR FORMA DE PAGAMENTO", u"SELECT PAYMENT METHOD",
                                                  u"SELECCIONAR FORMA DE PAGO"}};
inline constexpr TTextTriple SECTION_NEW_CONTACT_FORM{{u"SELECIONAR FORMA DE CONTATO", u"SELECT CONTACT METHOD",
                                                       u"SELECCIONAR FORMA DE CONTACTO"}};
// The three workflow titles are worded as an instruction and have no plain counterpart, as a
// workflow section is there to choose the next status.
inline constexpr TTextTriple SECTION_WORKFLOW_PROPOSAL{{u"SELECIONE O NOVO STATUS DA PROPOSTA", u"SELECT THE NEW PROPOSAL STATUS",
                                                        u"SELECCIONE EL NUEVO ESTADO DE LA PROPUESTA"}};
inline constexpr TTextTriple SECTION_WORKFLOW_DELIVERY{{u"SELECIONE O NOVO STATUS DA ENTREGA", u"SELECT THE NEW DELIVERY STATUS",
                                                        u"SELECCIONE EL NUEVO ESTADO DE LA ENTREGA"}};
inline constexpr TTextTriple SECTION_WORKFLOW_PAYMENT{{u"SELECIONE O NOVO STATUS DO PAGAMENTO", u"SELECT THE NEW PAYMENT STATUS",
                                                       u"SELECCIONE EL NUEVO ESTADO DEL PAGO"}};

// The columns of a workflow's history.
inline constexpr TTextTriple HISTORY_DATE{{u"Data / Hora", u"Date / Time", u"Fecha / Hora"}};
// Same words as the "Current Status" labels in the view's label table, but a separate copy:
// rewording one leaves the other as it was. The same holds for HISTORY_NEW.
inline constexpr TTextTriple HISTORY_OLD{{u"Status Atual", u"Current Status", u"Estado Actual"}};
inline constexpr TTextTriple HISTORY_NEW{{u"Novo Status", u"New Status", u"Nuevo Estado"}};
inline constexpr TTextTriple HISTORY_USER{{u"Usuário", u"User", u"Usuario"}};

inline constexpr TTextTriple ROW_SELECT{{u"Selecione", u"Select", u"Seleccione"}};
inline constexpr TTextTriple ROW_REMOVE{{u"- Remover", u"- Del", u"- Eliminar"}};
inline constexpr TTextTriple ROW_ADD{{u"+ Adicionar", u"+ Add", u"+ Añadie"}};
// The spaces around the dash and after the word are part of the text, so that it can stand between
// a title and an amount without either running into it. Trimming it would glue them together.
inline constexpr TTextTriple PRODUCTS_TOTAL{{u"  -  Total ", u"  -  Total ", u"  -  Total "}};

// A yes or no question, so it has neither the administrator line nor a place for an error code.
inline constexpr TTextTriple MSG_7037{{u"7037 - Deseja cancelar as alterações da proposta?",
                                       u"7037 - Do you want to cancel the changes to the proposal?",
                                       u"7037 - ¿Desea cancelar los cambios de la propuesta?"}};
// Unlike MSG_3123 this ends in a full stop and takes no code: it says that the main data could not
// be had, without a database error to quote. The other 70xx retrieval messages below follow the
// same pattern for campaign, products and status.
inline constexpr TTextTriple MSG_7045{{u"7045 - Não foi possível recuperar os dados principais da Proposta.\rContate o administrador do sistema.",
                                       u"7045 - Could not retrieve the main data of the Proposal.\rContact the system administrator.",
                                       u"7045 - No fue posible recuperar los datos principales de la Propuesta.\rPóngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_7046{{u"7046 - Não foi possível recuperar as informações de campanha na Proposta.\rContate o administrador do sistema.",
                                       u"7046 - Could not retrieve the campaign information of the Proposal.\rContact the system administrator.",
                                       u"7046 - No fue posible recuperar las informaciones de campaña de la Propuesta.\rPóngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_7051{{u"7051 - Não foi possível recuperar os produtos da Proposta.\rContate o administrador do sistema.",
                                       u"7051 - Could not retrieve the products of the Proposal.\rContact the system administrator.",
                                       u"7051 - No fue posible recuperar los productos de la Propuesta.\rPóngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_7052{{u"7052 - Não foi possível recuperar o status da Proposta.\rContate o administrador do sistema.",
                                       u"7052 - Could not retrieve the status of the Proposal.\rContact the system administrator.",
                                       u"7052 - No fue posible recuperar el estado de la Propuesta.\rPóngase en contacto con el administrador del sistema."}};

} // namespace ProposalViewTexts
