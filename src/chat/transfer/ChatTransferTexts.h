/*
 * Holds the transfer texts as triples in the order Portuguese, English, Spanish, from which a
 * language index picks one. The messages and captions are only displayed, logged or sent, but the
 * status words are also searched for: ChatStatusPicture finds a colleague's picture by looking for
 * them inside the stored status. Rewording a status therefore also changes what is recognised.
 */
#pragma once

#include "core/records/TextTriple.h"

// The transfer panel's messages, the notice the customer gets and the words
// of a colleague's chat occupancy.
namespace untChatTransferTexts {

// The tray warning after any failed transfer, so it also follows 9023 and 9024, which give the
// precise reason.
inline constexpr TTextTriple MSG_9022{{u"9022 - Não foi possível executar a transferência.",
                                       u"9022 - The transfer could not be made.",
                                       u"9022 - No fue posible ejecutar la transferencia."}};
// Shown when the position is not in CHAT_STATE_INCHAT.
inline constexpr TTextTriple MSG_9023{{u"9023 - É necessário estar em um chat para efetuar uma transferência.",
                                       u"9023 - You must be in a chat to transfer it.",
                                       u"9023 - Es necesario estar en un chat para efectuar una transferencia."}};
// Tested before the chat's state: with neither a destination nor a chat, the agent sees this text
// and not 9023.
inline constexpr TTextTriple MSG_9024{{u"9024 - Favor selecionar um destino para transferência.",
                                       u"9024 - Please select a destination for the transfer.",
                                       u"9024 - Por favor, seleccione un destino para la transferencia."}};
// Ends in the label "ErrCod.: " so that the error code can follow directly; the same holds for
// 3201.
inline constexpr TTextTriple MSG_3099{{
    u"3099 - Erro ao informar uma transferência de Chat.\rContate o administrador do sistema.\rErrCod.: ", u"3099 - Error reporting a Chat transfer.\rContact the system administrator.\rErrCod.: ",
    u"3099 - Error al informar una transferencia de Chat.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Belongs to a dashboard read that could not be started.
inline constexpr TTextTriple MSG_3201{{
    u"3201 - Erro ao recuperar o status das janelas de Chat.\rContate o administrador do sistema.\rErrCod.: ",
    u"3201 - Error retrieving the status of the Chat windows.\rContact the system administrator.\rErrCod.: ",
    u"3201 - Error al recuperar el estado de las ventanas de Chat.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Ends in a colon and a space because the refused code follows it.
inline constexpr TTextTriple MSG_1078{{
    u"1078 - Erro ao executar thread para consumo das informações dos agentes via Banco de Dados, Ramal inválido: ",
    u"1078 - Error running the thread that reads the agents' information through the Database, invalid extension: ",
    u"1078 - Error al ejecutar el hilo de consumo de la información de los agentes vía Base de Datos, Extensión "
    u"inválida: "}};
// A complete text, unlike 1078: nothing is meant to follow it.
inline constexpr TTextTriple MSG_1079{{
    u"1079 - Erro ao executar thread para consumo das informações dos agentes via Banco de Dados, erro no "
    u"Parse.\rContate o administrador do sistema.",
    u"1079 - Error running the thread that reads the agents' information through the Database, parse error.\rContact the system administrator.",
    u"1079 - Error al ejecutar el hilo de consumo de la información de los agentes vía Base de Datos, error en el "
    u"Parse.\rPóngase en contacto con el administrador del sistema."}};
// Goes to the customer as an agent's message, after the transfer is written and before the chat is
// hung up.
inline constexpr TTextTriple TRANSFERRED_NOTICE{{u"Você foi transferido.", u"You have been transferred.",
                                                 u"Usted fue transferido."}};

// What the dashboard read writes for a colleague.
inline constexpr TTextTriple STATUS_UNKNOWN{{u"Desconhecido", u"Unknown", u"Desconocido"}};
// Gives the same grey picture as STATUS_UNKNOWN and STATUS_RECONNECTING.
inline constexpr TTextTriple STATUS_OFFLINE{{u"Deslogado", u"Offline", u"No registrado"}};
// Tested last, so any other known word in the same status takes precedence.
inline constexpr TTextTriple STATUS_AVAILABLE{{u"Disponível", u"Available", u"Disponible"}};
// Shares the busy picture with dialing, a failed dial and ringing.
inline constexpr TTextTriple STATUS_IN_SERVICE{{u"Em Atendimento", u"In Service", u"En asistencia"}};
// Found inside a longer text too: a status such as "Pausa 10" still gives the paused picture.
inline constexpr TTextTriple STATUS_PAUSE{{u"Pausa", u"Pause", u"Pausa"}};
// The further words a status may hold when the telephony wrote it.
inline constexpr TTextTriple STATUS_RECONNECTING{{u"Ramal Reconectando", u"Reconnecting Extension",
                                                  u"Extensión Reconectando"}};
inline constexpr TTextTriple STATUS_DIALING{{u"Discando", u"Dialing", u"Marcando"}};
// Needs its own entry, since "Falha ao discar" does not contain "Discando", nor "Dial failed" the
// word "Dialing".
inline constexpr TTextTriple STATUS_DIAL_FAILED{{u"Falha ao discar", u"Dial failed", u"Marcado fallido"}};
inline constexpr TTextTriple STATUS_RINGING{{u"Chamando", u"Ringing", u"Llamando"}};
// "Pós Atendimento" does not contain "Em Atendimento", so the earlier busy test lets it through to
// the paused group.
inline constexpr TTextTriple STATUS_WRAP_UP{{u"Pós Atendimento", u"Wrap Up Time", u"Pos Atención"}};

// The captions are set by ChatTransferPanel::SetWindowLanguage, which has to run again for a new
// language to show.
inline constexpr TTextTriple CAPTION_QUEUE{{u"Selecione a Fila", u"Select the Queue", u"Seleccione la Cola"}};
inline constexpr TTextTriple CAPTION_EXTEN{{u"Selecione o Usuário", u"Select the User", u"Seleccione el Usuario"}};
inline constexpr TTextTriple CAPTION_TRANSFER{{u"Transferir", u"Transfer", u"Transferir"}};

} // namespace untChatTransferTexts
