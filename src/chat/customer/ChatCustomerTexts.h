/*
 * Holds the wording for a chat's customer data in Portuguese, English and Spanish, in that order
 * within each triple. The customer view, the copy panel, the copied text and the warnings on
 * opening a contact or a lead take their words from here. A new text has to keep the same order,
 * since the language is chosen by place.
 */
#pragma once

#include "core/records/TextTriple.h"

// Texts of a chat's customer data and the actions around them.
namespace untChatCustomerTexts {

// The direction texts shown among the customer data; a chat with neither direction shows an empty
// text.
inline constexpr TTextTriple DIRECTION_OUTGOING{{u"Ativo", u"Outgoing", u"Activo"}};
inline constexpr TTextTriple DIRECTION_INCOMING{{u"Receptivo", u"Incoming", u"Receptivo"}};

// The panel's buttons have a fixed width, so a longer wording here is shown in a smaller type, not
// on a wider button.
inline constexpr TTextTriple CAPTION_COPY_MAIN_INFO{
    {u"Copiar Informações do Contato", u"Copy Contact Information", u"Copiar Información del Contacto"}};
inline constexpr TTextTriple CAPTION_COPY_CONVERSATION{
    {u"Copiar Histórico de Conversação", u"Copy Conversation History", u"Copiar Historial de Conversación"}};
// The captions of the copied main information that have no label on the view.
inline constexpr TTextTriple COPY_DOCUMENT{{u"Documento", u"Document", u"Documento"}};
inline constexpr TTextTriple COPY_ORDER{{u"Pedido", u"Order", u"Pedido"}};
inline constexpr TTextTriple COPY_EXTERNAL_CODE{{u"Código Externo", u"External Code", u"Código Externo"}};
// The copied text puts the field's number after this word, as in "Field 3: value".
inline constexpr TTextTriple COPY_FIELD{{u"Campo", u"Field", u"Campo"}};

// For an id that is well formed but whose contact could not be fetched. The "\r" parts the message
// from the advice.
inline constexpr TTextTriple MSG_9019{{u"9019 - Erro ao abrir contato, o contato não foi encontrado.\rContate o administrador do sistema.",
                                       u"9019 - Error opening the contact, the contact was not found.\rContact the system administrator.",
                                       u"9019 - Error al abrir el contacto, el contacto no fue encontrado.\rPóngase en contacto con el administrador del sistema."}};
// For a contact id that is not a positive whole number, found before any lookup is tried.
inline constexpr TTextTriple MSG_9020{{u"9020 - Erro ao abrir contato, código do contato inválido.\rContate o administrador do sistema.",
                                       u"9020 - Error opening the contact, invalid contact code.\rContact the system administrator.",
                                       u"9020 - Error al abrir el contacto, código del contacto inválido.\rPóngase en contacto con el administrador del sistema."}};
// The lead's counterpart of 9020: the id itself cannot be used.
inline constexpr TTextTriple MSG_9026{{u"9026 - Erro ao abrir lead, código do lead inválido.\rContate o administrador do sistema.",
                                       u"9026 - Error opening the lead, invalid lead code.\rContact the system administrator.",
                                       u"9026 - Error al abrir el lead, código del lead inválido.\rPóngase en contacto con el administrador del sistema."}};
// The lead's counterpart of 9019: the id is usable, but fetching the lead failed.
inline constexpr TTextTriple MSG_9027{{u"9027 - Erro ao abrir lead, o lead não foi encontrado.\rContate o administrador do sistema.",
                                       u"9027 - Error opening the lead, the lead was not found.\rContact the system administrator.",
                                       u"9027 - Error al abrir el lead, el lead no fue encontrado.\rPóngase en contacto con el administrador del sistema."}};

} // namespace untChatCustomerTexts
