/*
 * Holds the error texts that the chat controller's four statements log when they fail. Each entry
 * gives the same message in Portuguese, English and Spanish, in that order, and Tr picks from such
 * a triple. The number at the start of a text repeats the one in its constant's name.
 */
#pragma once

// The messages of the chat positions' statements; the code that failed is appended.

#include "core/records/TextTriple.h"

namespace untTranslate {

// Logged when the write that offers a room fails. The text must end with "ErrCod.: " and its
// space, so that the code can follow directly.
inline constexpr TTextTriple MSG_3091{{
    u"3091 - Erro ao solicitar um Chat para uma sala livre.\rContate o administrador do sistema.\rErrCod.: ",
    u"3091 - Error requesting a Chat for a free room.\rContact the system administrator.\rErrCod.: ",
    u"3091 - Error al solicitar un Chat para una sala libre.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Logged when withdrawing all of the agent's offers fails.
inline constexpr TTextTriple MSG_3092{{
    u"3092 - Erro ao cancelar uma solicitação de um Chat para uma sala livre.\rContate o administrador do sistema.\rErrCod.: ",
    u"3092 - Error cancelling a request for a Chat for a free room.\rContact the system administrator.\rErrCod.: ",
    u"3092 - Error al cancelar una solicitud de un Chat para una sala libre.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Logged when withdrawing the offer of a single room fails. The wording equals that of MSG_3092,
// so the number alone tells the two apart in the log.
inline constexpr TTextTriple MSG_3188{{
    u"3188 - Erro ao cancelar uma solicitação de um Chat para uma sala livre.\rContate o administrador do sistema.\rErrCod.: ",
    u"3188 - Error cancelling a request for a Chat for a free room.\rContact the system administrator.\rErrCod.: ",
    u"3188 - Error al cancelar una solicitud de un Chat para una sala libre.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Logged when recording a position's state fails.
inline constexpr TTextTriple MSG_3197{{
    u"3197 - Erro ao atualizar as informações dos Estados de Chat (Chat State Machine).\rContate o administrador do sistema.\rErrCod.: ",
    u"3197 - Error updating the Chat States information (Chat State Machine).\rContact the system administrator.\rErrCod.: ",
    u"3197 - Error al actualizar las informaciones de los Estados de Chat (Chat State Machine).\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

} // namespace untTranslate
