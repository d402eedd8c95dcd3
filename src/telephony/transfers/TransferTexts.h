/*
 * Holds the transfer messages and notices as constants, each with its text in Portuguese, English
 * and Spanish, in that order. The order has to be kept in new entries, because the position is all
 * that marks the language. As inline constexpr variables they can be included in several source
 * files and still be one object each. The MSG_ texts carry their number inside the text, while the
 * NOTICE_ texts are short states without one.
 */
#pragma once

#include "core/records/TextTriple.h"

// Messages and notices of the call transfers.
namespace untTransferTexts {

inline constexpr TTextTriple MSG_6003{{
    u"6003 - É necessário estar em uma chamada para efetuar uma transferência.",
    u"6003 - You must be in a call to transfer it.",
    u"6003 - Es necesario estar en una llamada para efectuar una transferencia."}};
inline constexpr TTextTriple MSG_6004{{
    u"6004 - Favor selecionar um destino para transferência.",
    u"6004 - Please select a transfer destination.",
    u"6004 - Favor seleccionar un destino para la transferencia."}};
inline constexpr TTextTriple MSG_6006{{
    u"6006 - Não foi possível executar a transferência.",
    u"6006 - The transfer could not be carried out.",
    u"6006 - No fue posible ejecutar la transferencia."}};
inline constexpr TTextTriple MSG_6007{{
    u"6007 - Não foi possível cancelar a transferência.",
    u"6007 - The transfer could not be cancelled.",
    u"6007 - No fue posible cancelar la transferencia."}};
inline constexpr TTextTriple MSG_6008{{
    u"6008 - Transferência cancelada pelo Destino.",
    u"6008 - Transfer cancelled by the destination.",
    u"6008 - Transferencia cancelada por el Destino."}};
// Differs from 6023 in what the agent is told: here the call ends by itself after the wrap-up
// time, there the agent has to hang up. The two are not interchangeable.
inline constexpr TTextTriple MSG_6009{{
    u"6009 - Transferência cancelada pela Origem, após o tempo de Pós Atendimento a chamada será cancelada "
    u"automaticamente!",
    u"6009 - Transfer cancelled by the caller; the call will end automatically after the wrap-up time!",
    u"6009 - Transferencia cancelada por el Origen, después del tiempo de Pos Atención la llamada será cancelada "
    u"automáticamente!"}};
inline constexpr TTextTriple MSG_6023{{
    u"6023 - Transferência cancelada pela Origem, deslique a chamada assim que possível!",
    u"6023 - Transfer cancelled by the caller, hang up as soon as possible!",
    u"6023 - Transferencia cancelada por el Origen, cuelgue la llamada lo antes posible!"}};
// An unfinished sentence: it ends in a blank so that a number can follow, and MSG_6043_DIGITS
// closes it, as in "at least 3 digits."
inline constexpr TTextTriple MSG_6043{{
    u"6043 - O destino para tranferência deve ter ao menos ",
    u"6043 - The transfer destination must have at least ",
    u"6043 - El destino de la transferencia debe tener al menos "}};
// Starts with a blank, so the number goes in front without one of its own.
inline constexpr TTextTriple MSG_6043_DIGITS{{u" digitos.", u" digits.", u" dígitos."}};
inline constexpr TTextTriple MSG_6083{{
    u"6083 - Não é possível efetuar uma transferência para uma Equipe, selecione um usuário para transferência.",
    u"6083 - A call cannot be transferred to a team; select a user.",
    u"6083 - No es posible transferir a un Equipo, seleccione un usuario para la transferencia."}};

inline constexpr TTextTriple NOTICE_DIALING{{u"Discando", u"Dialing", u"Marcando"}};
inline constexpr TTextTriple NOTICE_BUSY{{u"Destino Ocupado", u"Destination Busy", u"Destino Ocupado"}};
inline constexpr TTextTriple NOTICE_NO_ANSWER{{u"Destino Não Atende", u"Destination No Answer", u"Destino No Atiende"}};
inline constexpr TTextTriple NOTICE_DIAL_ERROR{{u"Falha na Discagem", u"Dial Failed", u"Falla en la Marcación"}};
inline constexpr TTextTriple NOTICE_ANSWERED{{u"Destino Atendeu", u"Destination Answered", u"Destino Atendió"}};

// The Portuguese text equals the caption that the third option of the swapped panel is built with.
inline constexpr TTextTriple LINE_BOTH{{u"Todas", u"All", u"Todas"}};

} // namespace untTransferTexts
