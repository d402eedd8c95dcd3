/*
 * Holds the notices for history reads and timeline clicks that fail, each worded in Portuguese,
 * English and Spanish in that order.
 */
#pragma once

#include "core/records/TextTriple.h"

// The notices of a chat position's customer history and past conversations.
namespace untChatHistoryTexts {

// Ends in an open "ErrCod.: " so that a code can follow; the trailing space belongs to the text.
inline constexpr TTextTriple MSG_3098{{u"3098 - Erro ao recuperar as Mensagens trocadas do Histórico do Chat.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3098 - Error retrieving the Messages exchanged in the Chat History.\rContact the system administrator.\rErrCod.: ",
                                       u"3098 - Error al recuperar los Mensajes intercambiados del Historial del Chat.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Goes to both the log and the tray when the read of a clicked chat does not start, so it carries
// no code.
inline constexpr TTextTriple MSG_9021{{u"9021 - Erro ao abrir o histórico do Chat informado.\rContate o administrador do sistema.",
                                       u"9021 - Error opening the given Chat history.\rContact the system administrator.",
                                       u"9021 - Error al abrir el historial del Chat informado.\rPóngase en contacto con el administrador del sistema."}};
// ShowService hands this to the timeline hook as its failure text.
inline constexpr TTextTriple MSG_9044{{u"9044 - Erro ao selecionar o atendimento no timeline.",
                                       u"9044 - Error selecting the service on the timeline.",
                                       u"9044 - Error al seleccionar el servicio en el timeline."}};

} // namespace untChatHistoryTexts
