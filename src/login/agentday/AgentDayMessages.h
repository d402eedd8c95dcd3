/*
 * Defines the error texts for failed agent-day statements, each as one constant holding
 * Portuguese, English and Spanish in that order. The texts carry no language mark, so a new entry
 * must keep the order or users will see the wrong language. Each text opens with the number from
 * its constant's name and ends in "ErrCod.: " with a trailing space, so that appending 1054 reads
 * "ErrCod.: 1054". Line breaks are a bare \r, which matters to code that splits or displays the
 * text.
 */
#pragma once

// The messages of the agent-day statements; the code that failed is appended.

#include "core/records/TextTriple.h"

namespace untTranslate {

// Covers a failed update of the restrictive pause; the numbers have gaps, so they cannot be used
// as an index.
inline constexpr TTextTriple MSG_3005{{
    u"3005 - Erro ao atualizar as informações de Pausa Restritiva.\rContate o administrador do sistema.\rErrCod.: ",
    u"3005 - Error updating the Restrictive Pause information.\rContact the system administrator.\rErrCod.: ",
    u"3005 - Error al actualizar las informaciones de Pausa Restrictiva.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Reports a failed read of the pause count, where most of its neighbours report a failed write.
inline constexpr TTextTriple MSG_3007{{
    u"3007 - Erro ao recuperar as informações de Quantidade de Pausas.\rContate o administrador do sistema.\rErrCod.: ",
    u"3007 - Error retrieving the Pause Count information.\rContact the system administrator.\rErrCod.: ",
    u"3007 - Error al recuperar las informaciones de Cuantidad de Pausas.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// The English text is two adjacent literals that the compiler joins. The space after "system" at
// the end of the first one must stay, or the words run together.
inline constexpr TTextTriple MSG_3012{{
    u"3012 - Erro ao atualizar as informações dos Estados SIP (SIP State Machine).\rContate o administrador do sistema.\rErrCod.: ",
    u"3012 - Error updating the SIP States information (SIP State Machine).\rContact the system "
    u"administrator.\rErrCod.: ",
    u"3012 - Error al actualizar las informaciones de los Estados SIP (SIP State Machine).\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Concerns a failed insert, so the status row was not added; the update messages speak of data
// being changed.
inline constexpr TTextTriple MSG_3014{{
    u"3014 - Erro ao inserir as informações de Status (AGE).\rContate o administrador do sistema.\rErrCod.: ",
    u"3014 - Error inserting the Status information (AGE).\rContact the system administrator.\rErrCod.: ",
    u"3014 - Error al insertar las ionformaciones de Status (AGE).\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Concerns the scheduling of a pause, as distinct from the restrictive pause of MSG_3005 and the
// count of MSG_3007.
inline constexpr TTextTriple MSG_3042{{
    u"3042 - Erro ao atualizar as informações de Agendamento de Pausa.\rContate o administrador do sistema.\rErrCod.: ",
    u"3042 - Error updating the Pause Scheduling information.\rContact the system administrator.\rErrCod.: ",
    u"3042 - Error al actulizar las informaciones de Programación de Pausa.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Shares its wording with MSG_3140 except for the name in brackets, which tells support staff
// which of the two transfer updates failed.
inline constexpr TTextTriple MSG_3139{{
    u"3139 - Erro ao atualizar as informações de transferência de chamadas (CoreHist).\rContate o administrador do sistema.\rErrCod.: ",
    u"3139 - Error updating the call transfer information (CoreHist).\rContact the system administrator.\rErrCod.: ",
    u"3139 - Error al actualizar las informaciones de tranferéncia de llamadas (CoreHist).\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// The AgentStep half of the pair with MSG_3139; a change of wording in one belongs in the other
// too.
inline constexpr TTextTriple MSG_3140{{
    u"3140 - Erro ao atualizar as informações de transferência de chamadas (AgentStep).\rContate o administrador do sistema.\rErrCod.: ",
    u"3140 - Error updating the call transfer information (AgentStep).\rContact the system administrator.\rErrCod.: ",
    u"3140 - Error al actualizar las informaciones de tranferéncia de llamadas (AgentStep).\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Also names AgentStep, but for reading the two call ids, not for updating a transfer. Its English
// text is joined from two literals.
inline constexpr TTextTriple MSG_3141{{
    u"3141 - Erro ao recuperar as informações de CTRLID e HISTID de chamadas (AgentStep).\rContate o administrador do sistema.\rErrCod.: ",
    u"3141 - Error retrieving the CTRLID and HISTID information of calls (AgentStep).\rContact the system "
    u"administrator.\rErrCod.: ",
    u"3141 - Error al recuperar las informaciones de CTRLID e HISTID de llamadas (AgentStep).\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// One text serves both requesting and cancelling help, so it does not tell the user which of them
// failed.
inline constexpr TTextTriple MSG_3165{{
    u"3165 - Erro ao solicitar/cancelar a ajuda do supervisor.\rContate o administrador do sistema.\rErrCod.: ",
    u"3165 - Error requesting/cancelling the supervisor's help.\rContact the system administrator.\rErrCod.: ",
    u"3165 - Error al solicitar/cancelar la ayuda del supervisor.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Concerns the time spent idle, which has a message separate from the state updates of MSG_3012.
inline constexpr TTextTriple MSG_3169{{
    u"3169 - Erro ao atualizar as informações do tempo em Idle.\rContate o administrador do sistema.\rErrCod.: ",
    u"3169 - Error updating the Idle time information.\rContact the system administrator.\rErrCod.: ",
    u"3169 - Error al actualizar informaciones del tiempo en Idle.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Shared by the start and the end of DND; only the appended code can add detail.
inline constexpr TTextTriple MSG_3195{{
    u"3195 - Erro ao atualizar as informações de início/fim do DND.\rContate o administrador do sistema.\rErrCod.: ",
    u"3195 - Error updating the DND start/end information.\rContact the system administrator.\rErrCod.: ",
    u"3195 - Error al actualizar la información de inicio / finalización de DND.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Concerns adding the user to the telephone queue, so it points to queue membership and not to the
// agent's stored status as MSG_3014 does.
inline constexpr TTextTriple MSG_3196{{
    u"3196 - Erro ao inserir o usuário na Fila de Atendimento Telefônico.\rContate o administrador do sistema.\rErrCod.: ",
    u"3196 - Error inserting the user into the Telephone Service Queue.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"3196 - Error al insertar al usuario en la Cola de Respuesta Telefónica.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

} // namespace untTranslate
