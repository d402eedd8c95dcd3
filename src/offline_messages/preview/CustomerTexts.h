/*
 * Constant texts for the agent, each a triple from which the current language picks one. The
 * numbered ones are whole messages that begin with their own number in all three languages, so a
 * report can be matched whatever the agent's language; the others are bare labels. The contact and
 * lead messages follow the steps of opening a linked record, one for each step that can fail.
 * Being inline constexpr, they can be included from several source files without duplicate
 * definitions.
 */
#pragma once

// Texts of the preview's customer pages and of the linked contact or lead, in
// Portuguese of Brazil, English and Spanish.

#include "core/records/TextTriple.h"

namespace untOfflineMessageCustomerTexts {

// In Spanish "mensaje" is masculine and the imperative is "cierre".
inline constexpr TTextTriple MSG_8013{{u"8013 - Erro ao selecionar a mensagem no timeline, feche a mensagem atual e tente novamente.",
                                       u"8013 - Error selecting the message in the timeline, close the current message and try again.",
                                       u"8013 - Error al seleccionar el mensaje en el timeline, cierre el mensaje actual e inténtelo de nuevo."}};
// First of the three contact steps: shown when the agent's configuration has contacts off, before
// the row is looked at. The \r divides the error from the advice and has to stand in all three
// languages.
inline constexpr TTextTriple MSG_8033{{u"8033 - Erro ao abrir contato, é necessário possuir o módulo de contatos habilitado.\rContate o administrador do sistema.",
                                       u"8033 - Error opening the contact: the contacts module must be enabled.\rContact the system administrator.",
                                       u"8033 - Error al abrir el contacto, es necesario tener el módulo de contactos habilitado.\rContacte al administrador del sistema."}};
// Second step: the message's own row carries no linked contact.
inline constexpr TTextTriple MSG_8034{{u"8034 - Erro ao abrir contato, código do contato inválido.\rContate o administrador do sistema.",
                                       u"8034 - Error opening the contact: invalid contact code.\rContact the system administrator.",
                                       u"8034 - Error al abrir el contacto, código del contacto inválido.\rContacte al administrador del sistema."}};
// Third step: the row has a contact id, but the contacts module could not load a record for it.
inline constexpr TTextTriple MSG_8035{{u"8035 - Erro ao abrir contato, o contato não foi encontrado.\rContate o administrador do sistema.",
                                       u"8035 - Error opening the contact: the contact was not found.\rContact the system administrator.",
                                       u"8035 - Error al abrir el contacto, el contacto no fue encontrado.\rContacte al administrador del sistema."}};
// The lead messages mirror the contact ones, 8041 to 8043 beside 8033 to 8035, so a change of
// wording in one group usually belongs in the other.
inline constexpr TTextTriple MSG_8041{{u"8041 - Erro ao abrir lead, é necessário possuir o módulo de leads habilitado.\rContate o administrador do sistema.",
                                       u"8041 - Error opening the lead: the leads module must be enabled.\rContact the system administrator.",
                                       u"8041 - Error al abrir el lead, es necesario tener el módulo de leads habilitado.\rContacte al administrador del sistema."}};
// The message's own row carries no linked lead.
inline constexpr TTextTriple MSG_8042{{u"8042 - Erro ao abrir lead, código do lead inválido.\rContate o administrador do sistema.",
                                       u"8042 - Error opening the lead: invalid lead code.\rContact the system administrator.",
                                       u"8042 - Error al abrir el lead, código del lead inválido.\rContacte al administrador del sistema."}};
// The lead id was there, but loading its record failed.
inline constexpr TTextTriple MSG_8043{{u"8043 - Erro ao abrir lead, o lead não foi encontrado.\rContate o administrador do sistema.",
                                       u"8043 - Error opening the lead: the lead was not found.\rContact the system administrator.",
                                       u"8043 - Error al abrir el lead, el lead no fue encontrado.\rContacte al administrador del sistema."}};

// Labels carry no number and no punctuation. A word that is the same in all languages is still
// given three times, since a triple is read by language position.
inline constexpr TTextTriple COUNTER_TOTAL{{u"Total", u"Total", u"Total"}};
inline constexpr TTextTriple COUNTER_CALLS{{u"Telefonia", u"Telephony", u"Telefonía"}};
inline constexpr TTextTriple COUNTER_CHATS{{u"Chat", u"Chat", u"Chat"}};
inline constexpr TTextTriple COUNTER_OFFLINE_MESSAGES{{u"Mensageria", u"Messages", u"Mensajería"}};
// Portuguese keeps the English word here, while Spanish has its own.
inline constexpr TTextTriple VIEW_TIMELINE{{u"Timeline", u"Timeline", u"Cronología"}};
inline constexpr TTextTriple SECTION_NAVIGATION{{u"Navegação", u"Navigation", u"Navegación"}};
inline constexpr TTextTriple SECTION_DATA{{u"Dados", u"Data", u"Datos"}};

} // namespace untOfflineMessageCustomerTexts
