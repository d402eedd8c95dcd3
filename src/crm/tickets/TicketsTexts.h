/*
 * Keeps the ticket workspace's wording as compile-time constants, each a triple in the order
 * Portuguese, English, Spanish. The language is chosen by position, so a text that reads the same
 * in two languages is still written out for both. Single triples are used by name, while the two
 * arrays are read by index and depend on the order of their entries.
 */
#pragma once

#include "core/records/TextTriple.h"

#include <array>

// The ticket workspace's messages and the texts its views are built with.
namespace TicketsTexts {

// The number is part of the text itself, so it has to be kept alike in the three languages when
// the wording changes.
inline constexpr TTextTriple MSG_7065{{u"7065 - Não existem mais janelas livres, feche as janelas que não estão em uso e tente novamente.",
                                       u"7065 - There are no more free windows, close the windows not in use and try again.",
                                       u"7065 - No existen más ventanas libres, cierre las ventanas que no están en uso e intente nuevamente."}};
inline constexpr TTextTriple MSG_7066{{u"7066 - Deseja cancelar as alterações do ticket?",
                                       u"7066 - Do you want to cancel the changes to the ticket?",
                                       u"7066 - ¿Desea cancelar las modificaciones del ticket?"}};

inline constexpr TTextTriple HINT_SAVE{{u"Salvar ticket", u"Save ticket", u"Guardar ticket"}};
inline constexpr TTextTriple HINT_CANCEL{{u"Cancelar ticket", u"Cancel ticket", u"Cancelar ticket"}};
// Ends in a space in each language, unlike the two hints above, so that text can be joined on
// directly.
inline constexpr TTextTriple HINT_VIEW{{u"Visualizar Ticket ", u"View Ticket ", u"Visualizar Ticket "}};
inline constexpr TTextTriple TITLE_ADD{{u"ADICIONAR TICKET", u"ADD TICKET", u"AGREGAR TICKET"}};
inline constexpr TTextTriple TITLE_EDIT{{u"EDITAR TICKET", u"EDIT TICKET", u"EDITAR TICKET"}};

inline constexpr TTextTriple SEARCH_TITLE{{u"PESQUISAR EMPRESA", u"SEARCH COMPANY", u"BUSCAR EMPRESA"}};
inline constexpr TTextTriple SEARCH_NAME{{u"Razão Social", u"Company Name", u"Razón Social"}};
inline constexpr TTextTriple SEARCH_PHONE{{u"Telefone ", u"Phone ", u"Teléfono "}};
// These are not translations of one another: CNPJ is the Brazilian company number and CUIT the
// Argentine tax number. The first grid title repeats the triple, so change both together.
inline constexpr TTextTriple SEARCH_DOCUMENT{{u"CNPJ", u"Tax ID", u"CUIT"}};
inline constexpr TTextTriple SEARCH_MAIL{{u"E-Mail ", u"E-Mail ", u"E-Mail "}};
inline constexpr TTextTriple SEARCH_FIND{{u"Pesquisar", u"Search", u"Buscar"}};
inline constexpr TTextTriple SEARCH_CLEAR{{u"Limpar", u"Clear", u"Limpiar"}};
// Titles by column, 0 to 3, the last naming an action and not a value. A slot keeps six strings
// for each company it shows, so the number of columns says nothing about the number of fields.
inline constexpr std::array<TTextTriple, 4> GRID_TITLES{{
    {{u"CNPJ", u"Tax ID", u"CUIT"}},
    {{u"Razão Social", u"Company Name", u"Razón Social"}},
    {{u"Nome Fantasia", u"Trade Name", u"Nombre Comercial"}},
    {{u"Selecionar Empresa", u"Select Company", u"Seleccionar Empresa"}},
}};

// The left bar: group titles, the descriptions of the value rows in the
// order of TTicketInfoValue.
inline constexpr TTextTriple GROUP_COMPANY{{u"Empresa", u"Company", u"Empresa"}};
inline constexpr TTextTriple GROUP_CONTACT{{u"Contato", u"Contact", u"Contacto"}};
inline constexpr TTextTriple GROUP_OVERVIEW{{u"Visão Geral", u"Overview", u"Visión General"}};
// The position is the only link to a value: TICKET_INFO_STATUS is 7 and finds "Status",
// TICKET_INFO_TYPE is 11 and finds "Failure". A row inserted in the middle shifts the descriptions
// after it, so the enum has to change with it. Too few entries would still compile and leave empty
// triples at the end.
inline constexpr std::array<TTextTriple, 13> INFO_ROWS{{
    {{u"Nome", u"Name", u"Nombre"}},
    {{u"Trabalho", u"Work", u"Trabajo"}},
    {{u"Celular", u"Mobile", u"Celular"}},
    {{u"Email", u"Email", u"Email"}},
    {{u"Criado em", u"Created on", u"Creado en"}},
    {{u"Última atualização", u"Last update", u"Última actualización"}},
    {{u"Encerrado em", u"Closed on", u"Cerrado en"}},
    {{u"Status", u"Status", u"Estado"}},
    {{u"Categoria", u"Category", u"Categoría"}},
    {{u"Criticidade", u"Criticality", u"Criticidad"}},
    {{u"Produto", u"Product", u"Producto"}},
    {{u"Falha", u"Failure", u"Falla"}},
    {{u"Responsável", u"Owner", u"Responsable"}},
}};

// The form's section titles and the descriptions of its rows.
inline constexpr TTextTriple FORM_TITLE{{u"DADOS", u"DATA", u"DATOS"}};
inline constexpr TTextTriple FORM_HISTORY{{u"HISTÓRICO", u"HISTORY", u"HISTORIAL"}};
inline constexpr TTextTriple FORM_DESCRIPTION{{u"Descrição", u"Description", u"Descripción"}};
inline constexpr TTextTriple FORM_VISIBILITY{{u"Visibilidade", u"Visibility", u"Visibilidad"}};

} // namespace TicketsTexts
