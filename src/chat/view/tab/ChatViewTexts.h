#pragma once

#include "core/records/TextTriple.h"

// The texts a chat view shows while a chat runs.
namespace untChatViewTexts {

inline constexpr TTextTriple CUSTOMER{{u"Cliente", u"Customer", u"Cliente"}};
inline constexpr TTextTriple AGENT{{u"Agente", u"Agent", u"Agente"}};
inline constexpr TTextTriple SUPERVISOR{{u"Supervisor", u"Supervisor", u"Supervisor"}};
inline constexpr TTextTriple SYSTEM{{u"Sistema", u"System", u"Sistema"}};
inline constexpr TTextTriple ATTACHMENT{{u"Anexo: ", u"Attachment: ", u"Archivo adjunto: "}};
inline constexpr TTextTriple NEW_ANSWER{{u"Nova resposta de chat recebida!", u"New chat message received!",
                                         u"¡Nuevo mensaje de chat recibido!"}};
inline constexpr TTextTriple MSG_9005{{
    u"9005 - Falha ao Acionar ou Desconectar o Chat.\rContate o administrador do sistema.",
    u"9005 - Failure starting or disconnecting the Chat.\rContact the system administrator.",
    u"9005 - Falla al Iniciar o Desconectar el Chat.\rPóngase en contacto con el administrador del sistema."}};
// The first message of an outgoing chat the agent starts from the view.
inline constexpr char16_t OUTGOING_GREETING[] = u"Olá, tudo bem?";
inline constexpr TTextTriple START_CHAT{{u"Iniciar Chat", u"Start Chat", u"Comenzar Chat"}};
inline constexpr TTextTriple END_CHAT{{u"Encerrar", u"End", u"Cerrar"}};
inline constexpr TTextTriple CONTACT_HINT{{u"Mensagem com Contato", u"Message with Contact", u"Mensaje con Contacto"}};
inline constexpr TTextTriple LEAD_HINT{{u"Mensagem com Lead", u"Message with Lead", u"Mensaje con Lead"}};
inline constexpr TTextTriple VIEW_CHAT{{u"Visualizar Chat ", u"View Chat ", u"Visualizar Chat"}};
// The caption of an additional field the chat does not use, before its number.
inline constexpr TTextTriple FIELD{{u"Campo", u"Field", u"Campo"}};
inline constexpr TTextTriple FILE_REFUSED{{u"O arquivo não pode ser aberto: ", u"The file cannot be opened: ",
                                           u"El archivo no puede ser abierto: "}};

} // namespace untChatViewTexts
