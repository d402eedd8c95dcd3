/*
 * Holds the notices shown for server commands as constants, each with its three languages in the
 * fixed order Portuguese, English, Spanish. A text that ends in a colon and a space is a lead-in
 * to which a value is added; one that ends in a full stop is complete. That ending has to agree
 * across the three languages, because the code that adds the value does not depend on the
 * language. Being inline constexpr, the constants can be included in several source files without
 * a clash.
 */
#pragma once

// The notices of the server commands in Portuguese of Brazil, English and
// Spanish. Data only. The English entries of these numbered messages hold
// only their numbers.

#include "core/records/TextTriple.h"

namespace untTranslateServerCommands {

// A lead-in without a number. The space at the end belongs to the text, as it parts the colon from
// what is added.
inline constexpr TTextTriple MSG_AGENTLOG{
    {u"Mensagem recebida do servidor: ", u"Message received from the server: ", u"Mensaje recibido del servidor: "}};
// Followed by the code.
inline constexpr TTextTriple MSG_3182{{
    u"3182 - Erro ao enviar resposta a mensagem SIP Notify recebida (Pong).\rContate o administrador do sistema.\rErrCod.: ",
    u"3182 - Error answering the SIP Notify message received (Pong).\rContact the system administrator.\rErrCod.: ",
    u"3182 - Error al enviar respuesta al mensaje SIP Notify recibido (Pong).\rPóngase en contacto con el administrador "
    u"del sistema.\rErrCod.: "}};
// Complete as it stands. Literals that follow each other without a comma join into one text; a
// comma inside a sentence would split it and push the later languages out of their places.
inline constexpr TTextTriple MSG_3186{{
    u"3186 - Erro ao efetuar uma desligamento, é necessário possuir o módulo de Telefonia habilitado.\rContate o "
    u"administrador do sistema.",
    u"3186 - Error hanging up a call, the Telephony module must be enabled.\rContact the system administrator.",
    u"3186 - Error al colgar una llamada, es necesario tener el módulo de Telefonía habilitado.\rPóngase en contacto "
    u"con el administrador del sistema."}};

// The secure-payment transfer. Those ending in "Pausa: " are followed by the pause id.
inline constexpr TTextTriple MSG_6031{{u"6031 - Não foi possível executar a transferência para a URA PCI.", u"6031 - Could not transfer to the PCI IVR.",
                                       u"6031 - No fue posible ejecutar la transferencia a la URA PCI."}};
// Here the pause given is not known at all; 6040 is for one that is known but takes no transfers.
// With the id 12 added, the English text ends in "Pause: 12".
inline constexpr TTextTriple MSG_6032{{
    u"6032 - Não foi possível encontrar a Pausa informada para a URA PCI. Pausa: ", u"6032 - Could not find the Pause given for the PCI IVR. Pause: ",
    u"6032 - No fue posible encontrar la Pausa informada para la URA PCI. Pausa: "}};
// Names a condition the agent can meet, being in a call, and has no place for a value.
inline constexpr TTextTriple MSG_6033{{
    u"6033 - Não foi possível executar a transferência para a URA PCI, é necessário estar em uma chamada.", u"6033 - Could not transfer to the PCI IVR, you must be in a call.",
    u"6033 - No fue posible ejecutar la transferencia a la URA PCI, es necesario estar en una llamada."}};
// The fault lies with the destination and not with the agent's state. The text does not name the
// destination, and its full stop leaves no room to add it.
inline constexpr TTextTriple MSG_6034{{
    u"6034 - Não foi possível executar a transferência para a URA PCI, o destino para transferência não existe.",
    u"6034 - Could not transfer to the PCI IVR, the transfer destination does not exist.", u"6034 - No fue posible ejecutar la transferencia a la URA PCI, el destino de la transferencia no existe."}};
// For a pause state that is itself invalid. The states that the agent can leave have their own
// texts, 6036 to 6038, which say what to do.
inline constexpr TTextTriple MSG_6035{{
    u"6035 - Não foi possível executar a transferência para a URA PCI, o estado da Pausa é inválido.", u"6035 - Could not transfer to the PCI IVR, the Pause state is invalid.",
    u"6035 - No fue posible ejecutar la transferencia a la URA PCI, el estado de la Pausa no es válido."}};
// By its wording, the pause to add is the one the agent is in, not the one given for the transfer
// as in 6032.
inline constexpr TTextTriple MSG_6036{{
    u"6036 - Não foi possível executar a transferência para a URA PCI, é necessário sair da Pausa atual. Pausa: ",
    u"6036 - Could not transfer to the PCI IVR, you must leave the current Pause. Pause: ", u"6036 - No fue posible ejecutar la transferencia a la URA PCI, es necesario salir de la Pausa actual. Pausa: "}};
// Ends in a full stop while 6036 and 6038 on either side end in a lead-in, so code that treats the
// three alike must not add an id here.
inline constexpr TTextTriple MSG_6037{{
    u"6037 - Não foi possível executar a transferência para a URA PCI, é necessário sair da Troca Pausa.", u"6037 - Could not transfer to the PCI IVR, you must leave the Pause Change.",
    u"6037 - No fue posible ejecutar la transferencia a la URA PCI, es necesario salir del Cambio de Pausa."}};
// Kept apart from 6036 so that the agent knows whether a scheduled pause or the current one stands
// in the way.
inline constexpr TTextTriple MSG_6038{{
    u"6038 - Não foi possível executar a transferência para a URA PCI, é necessário sair da Pausa agendada. Pausa: ",
    u"6038 - Could not transfer to the PCI IVR, you must leave the scheduled Pause. Pause: ",
    u"6038 - No fue posible ejecutar la transferencia a la URA PCI, es necesario salir de la Pausa programada. Pausa: "}};
// The pause was found but could not be entered, which is a later step than the search of 6032.
inline constexpr TTextTriple MSG_6039{{
    u"6039 - Não foi possível executar a transferência para a URA PCI, não foi possível entrar em Pausa. Pausa: ",
    u"6039 - Could not transfer to the PCI IVR, could not enter the Pause. Pause: ", u"6039 - No fue posible ejecutar la transferencia a la URA PCI, no fue posible entrar en Pausa. Pausa: "}};
// The space at the end of the first piece is needed: without it the joined Portuguese text would
// read "recebertransferências".
inline constexpr TTextTriple MSG_6040{{
    u"6040 - Não foi possível executar a transferência para a URA PCI, a Pausa informada não permite receber "
    u"transferências. Pausa: ",
    u"6040 - Could not transfer to the PCI IVR, the Pause given does not accept transfers. Pause: ",
    u"6040 - No fue posible ejecutar la transferencia a la URA PCI, la Pausa informada no permite recibir "
    u"transferencias. Pausa: "}};
// The only text of this group that blames the classification data; it has no place for the value
// that was rejected.
inline constexpr TTextTriple MSG_6041{{
    u"6041 - Não foi possível executar a transferência para a URA PCI, os dados de Classificação são inválidos.",
    u"6041 - Could not transfer to the PCI IVR, the Classification data is invalid.", u"6041 - No fue posible ejecutar la transferencia a la URA PCI, los datos de Clasificación no son válidos."}};
// More general than 6039: it speaks of the pause process as a whole and names no pause.
inline constexpr TTextTriple MSG_6046{{
    u"6046 - Não foi possível executar a transferência para a URA PCI, falha no processo de Pausa.", u"6046 - Could not transfer to the PCI IVR, the Pause process failed.",
    u"6046 - No fue posible ejecutar la transferencia a la URA PCI, falla en el proceso de Pausa."}};

// Entering a pause on the server's order.
inline constexpr TTextTriple MSG_6049{{u"6049 - Não foi possível executar a Pausa, o estado da Pausa é inválido.",
                                       u"6049 - The Pause could not be started: the Pause state is invalid.", u"6049 - No fue posible ejecutar la Pausa, el estado de la Pausa es inválido."}};
// Says for an ordered pause what 6039 says for the transfer. The separate numbers let a reported
// notice show which of the two orders failed.
inline constexpr TTextTriple MSG_6050{{
    u"6050 - Não foi possível executar a Pausa, não foi possível entrar em Pausa. Pausa: ", u"6050 - The Pause could not be started: entering the Pause failed. Pause: ",
    u"6050 - No fue posible ejecutar la Pausa, no fue posible entrar en Pausa. Pausa: "}};
// Matches 6036 of the transfer; here too the wording asks for the pause that has to be left.
inline constexpr TTextTriple MSG_6051{{
    u"6051 - Não foi possível executar a Pausa, é necessário sair da Pausa atual. Pausa: ", u"6051 - The Pause could not be started: the current Pause must be left first. Pause: ",
    u"6051 - No fue posible ejecutar la Pausa, es necesario salir de la Pausa. Pausa: "}};
// Takes no id, like 6037, although the texts before and after it do.
inline constexpr TTextTriple MSG_6052{{u"6052 - Não foi possível executar a Pausa, é necessário sair da Troca Pausa.",
                                       u"6052 - The Pause could not be started: the Pause change must be left first.", u"6052 - No fue posible ejecutar la Pausa, es necesario salir de la Troca Pausa."}};
// Matches 6038 of the transfer and ends in a lead-in for the scheduled pause.
inline constexpr TTextTriple MSG_6053{{
    u"6053 - Não foi possível executar a Pausa, é necessário sair da Pausa agendada. Pausa: ", u"6053 - The Pause could not be started: the scheduled Pause must be left first. Pause: ",
    u"6053 - No fue posible ejecutar la Pausa, es necesario salir de la Pausa programada. Pausa: "}};
// Matches 6032 of the transfer. Three texts report a pause that was not found, 6032, 6054 and
// 6082, and differ in what the pause was wanted for.
inline constexpr TTextTriple MSG_6054{{
    u"6054 - Não foi possível encontrar a Pausa informada para executar a Pausa. Pausa: ", u"6054 - Could not find the Pause given to enter the Pause. Pause: ",
    u"6054 - No fue posible encontrar la Pausa informada para ejecutar la Pausa. Pausa: "}};

// The operation pause a lead choice of a click-to-call needs.
inline constexpr TTextTriple MSG_6082{{
    u"6082 - Não foi possível encontrar a Pausa informada para entrar em Pausa. Pausa: ",
    u"6082 - The pause given to enter a Pause was not found. Pause: ",
    u"6082 - No fue posible encontrar la Pausa informada para entrar en Pausa. Pausa: "}};

// Leaving a pause on the server's order.
inline constexpr TTextTriple MSG_6055{{u"6055 - Não foi possível sair de Pausa, o estado da Pausa é inválido.", u"6055 - Could not leave the Pause, the Pause state is invalid.",
                                       u"6055 - No fue posible salir de Pausa, el estado de la Pausa no es válido."}};
// Gives no reason, only the pause that could not be left; the cases with a known reason have the
// texts around it.
inline constexpr TTextTriple MSG_6056{{u"6056 - Não foi possível sair de Pausa. Pausa: ", u"6056 - Could not leave the Pause. Pause: ",
                                       u"6056 - No fue posible salir de Pausa. Pausa: "}};
// The opposite condition to 6051: leaving needs a current pause, entering needs none. With no
// pause to name, the text is complete.
inline constexpr TTextTriple MSG_6057{{u"6057 - Não foi possível sair de Pausa, é necessário estar em Pausa.", u"6057 - Could not leave the Pause, you must be in a Pause.",
                                       u"6057 - No fue posible salir de Pausa, es necesario estar en Pausa."}};
// Complete as well; a pause change under way blocks leaving just as it blocks entering in 6052.
inline constexpr TTextTriple MSG_6058{{u"6058 - Não foi possível sair da Pausa, é necessário sair da Troca Pausa.",
                                       u"6058 - Could not leave the Pause, you must leave the Pause Change.", u"6058 - No fue posible salir de la Pausa, es necesario salir del Cambio de Pausa."}};
// The pause to add is the scheduled one, which has to be left before this order can work.
inline constexpr TTextTriple MSG_6059{{
    u"6059 - Não foi possível sair de Pausa, é necessário sair da Pausa agendada. Pausa: ", u"6059 - Could not leave the Pause, you must leave the scheduled Pause. Pause: ",
    u"6059 - No fue posible salir de Pausa, es necesario salir de la Pausa programada. Pausa: "}};
// States the failure without a cause; 3186 is the text for a hangup refused because the Telephony
// module is not enabled.
inline constexpr TTextTriple MSG_6060{{u"6060 - Não foi possível executar o Desligamento da Chamada.", u"6060 - Could not hang up the Call.",
                                       u"6060 - No fue posible ejecutar el Colgado de la Llamada."}};

}
