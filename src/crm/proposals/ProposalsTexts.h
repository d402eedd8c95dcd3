/*
 * Keeps the proposals module's messages and one hint in Portuguese, English and Spanish. Being
 * inline constexpr, each text is a single object for the whole program, so its address can be
 * passed on, as ProposalReads does with MSG_3128.
 */
#pragma once

#include "core/records/TextTriple.h"

// The proposals module's messages.
namespace ProposalsTexts {

// This text and 0046 are complete sentences with no place for an error code.
inline constexpr TTextTriple MSG_0045{{u"0045 - Erro ao acessar as informações das Propostas.\rContate o administrador do sistema.",
                                       u"0045 - Error accessing the Proposals information.\rContact the system administrator.",
                                       u"0045 - Error al acceder a las informaciones de las Propuestas.\rPóngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_0046{{u"0046 - Erro ao setar as informações das Propostas.\rContate o administrador do sistema.",
                                       u"0046 - Error setting the Proposals information.\rContact the system administrator.",
                                       u"0046 - Error al establecer las informaciones de las Propuestas.\rPóngase en contacto con el administrador del sistema."}};
// Ends in "ErrCod.: " so that the code can be added straight after it.
inline constexpr TTextTriple MSG_3128{{u"3128 - Erro ao recuperar a lista de Propostas.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3128 - Error retrieving the Proposals list.\rContact the system administrator.\rErrCod.: ",
                                       u"3128 - Error al recuperar la lista de Propuestas.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// A hint rather than an error, so it carries no message number.
inline constexpr TTextTriple EDIT_HINT{{u"Visualizar Proposta / Editar Status", u"View Proposal / Edit Status",
                                        u"Visualizar Propuesta / Editar Estado"}};

} // namespace ProposalsTexts
