/*
 * Holds the fixed wording as constant triples in the order Portuguese, English, Spanish, from
 * which a caller takes one by language at run time. Being inline constexpr, they need no source
 * file of their own and no set-up before first use. The error texts carry their four-digit number
 * inside the string, while the dialling notice is an opening that a phone number completes.
 */
#pragma once

// Messages and captions of an appointment's action and of the automatic
// execution, in Portuguese of Brazil, English and Spanish.

#include "core/records/TextTriple.h"

namespace untDatebookExecuteTexts {

using T = TTextTriple;

// Each wording ends in a colon and a space because a number is meant to follow; a translation
// without that space would run the two together.
inline constexpr T DIAL_NOTICE{{u"Iniciando processo de discagem automática a partir de um Compromisso. Telefone: ",
                                u"Starting automatic dialling from an Appointment. Phone: ",
                                u"Iniciando el proceso de marcación automática a partir de un Compromiso. Teléfono: "}};
inline constexpr T CALL_TYPE_SCHEDULED{{u"Agendamento Específico", u"Specific Schedule", u"Programación Específica"}};
inline constexpr T CALL_TYPE_OUTGOING{{u"Ativa", u"Outgoing", u"Activo"}};

// The number must stay the same in all three languages. Neighbouring literals are joined with
// nothing between them, so the space that ends a piece is what keeps two words apart.
inline constexpr T MSG_7020{
    {u"7020 - Erro ao enviar um E-Mail, é necessário possuir o módulo de Mensageria habilitado.\rContate o "
     u"administrador do sistema.",
     u"7020 - Error sending an E-Mail, the Messaging module must be enabled.\rContact the system administrator.",
     u"7020 - Error al enviar un E-Mail, es necesario tener el módulo de Mensajería habilitado.\rPóngase en contacto "
     u"con el administrador del sistema."}};
// Covers a contact code that is invalid in itself; 7060 below covers a code that leads to no
// contact.
inline constexpr T MSG_7059{
    {u"7059 - Erro ao recuperar informações do contato, código do contato inválido.\rContate o administrador do "
     u"sistema.",
     u"7059 - Error retrieving the contact information, invalid contact code.\rContact the system administrator.",
     u"7059 - Error al recuperar las informaciones de contacto, código del contacto inválido.\rPóngase en contacto "
     u"con el administrador del sistema."}};
inline constexpr T MSG_7060{
    {u"7060 - Erro ao recuperar informações do contato, o contato não foi encontrado.\rContate o administrador do "
     u"sistema.",
     u"7060 - Error retrieving the contact information, the contact was not found.\rContact the system administrator.",
     u"7060 - Error al recuperar informaciones del contacto, el contacto no fue encontrado.\rPóngase en contacto con "
     u"el administrador del sistema."}};
// 7061 and 7062 split the lead's failures the same way: an invalid code against a lead that is not
// found.
inline constexpr T MSG_7061{
    {u"7061 - Erro ao recuperar informações do lead, código do lead inválido.\rContate o administrador do sistema.",
     u"7061 - Error retrieving the lead information, invalid lead code.\rContact the system administrator.",
     u"7061 - Error al recuperar informaciones del lead, código del lead inválido.\rPóngase en contacto con el "
     u"administrador del sistema."}};
inline constexpr T MSG_7062{
    {u"7062 - Erro ao recuperar informações do lead, o lead não foi encontrado.\rContate o administrador do sistema.",
     u"7062 - Error retrieving the lead information, the lead was not found.\rContact the system administrator.",
     u"7062 - Error al recuperar informaciones del lead, el lead no fue encontrado.\rPóngase en contacto con el "
     u"administrador del sistema."}};

} // namespace untDatebookExecuteTexts
