/*
 * Keeps the texts shown or stored around a call as compile-time constants, each with its three
 * language versions side by side. The position in the braces decides the language, and nothing in
 * the code names it, so swapped entries compile and simply show the wrong language. Being inline
 * constexpr, the constants can be included by many source files without a second definition at
 * link time. Error texts carry their number inside the text, the same one in each language and in
 * the constant's name, while notices and labels have none.
 */
#pragma once

// Texts of placing, answering and ending calls, of the in-call switches and of
// do-not-disturb, in Portuguese of Brazil, English and Spanish.

#include "core/records/TextTriple.h"

namespace untCallTexts {

// The lone \r separates the message from the advice. Keep it at the same point in the three
// versions, so that they break alike. Where permission is lacking the advice points to the
// supervisor, while the dialling failures below point to the system administrator.
inline constexpr TTextTriple MSG_6025{{u"6025 - Este usuário não tem permissão para efetuar chamadas saintes.\rEntre em contato com seu supervisor.",
                                       u"6025 - This user is not allowed to make outgoing calls.\rContact your supervisor.",
                                       u"6025 - Este usuario no tiene permiso para realizar llamadas salientes.\rPóngase en contacto con su supervisor."}};
inline constexpr TTextTriple MSG_6073{{u"6073 - Favor preencher o número para discagem.", u"6073 - Please fill the number to dial.",
                                       u"6073 - Por favor complete el número para marcar."}};
inline constexpr TTextTriple MSG_6005{{u"6005 - Selecione a Rota Sainte para Discar.", u"6005 - Select the outgoing route to dial.",
                                       u"6005 - Seleccione la Ruta Saliente para Marcar."}};
// First half of a sentence that MSG_6011_END closes. It ends in a space because text is to be put
// directly behind it: with a pause called Lunch the English reads "6011 - You are in the pause
// Lunch, which does not allow calls."
inline constexpr TTextTriple MSG_6011{{u"6011 - Você esta em Pausa ", u"6011 - You are in the pause ",
                                       u"6011 - Usted está en Pausa "}};
// Carries no number because it continues MSG_6011. The Portuguese and Spanish parts begin with a
// space, the English one with a comma, so trimming them would join the words.
inline constexpr TTextTriple MSG_6011_END{{u" e esta Pausa não permite efetuar chamadas.", u", which does not allow calls.",
                                           u" y esta Pausa no permite realizar llamadas."}};
inline constexpr TTextTriple MSG_6072{{u"6072 - É necessário estar logado para efetuar uma discagem.", u"6072 - You need be logged to make a call.",
                                       u"6072 - Es necesario estar conectado para realizar una llamada."}};
// A passing state, unlike the missing permission or the missing login, so the agent is asked to
// try again.
inline constexpr TTextTriple MSG_6020{{u"6020 - Não é possível discar neste momento, você esta em Atendimento.\rTente novamente mais tarde.",
                                       u"6020 - You cannot dial now, you are in a call.\rTry again later.",
                                       u"6020 - No es posible marcar en este momento, usted está en Atención.\rIntente nuevamente más tarde."}};
inline constexpr TTextTriple MSG_6078{{u"6078 - Falha durante o processo de discagem da chamada.\rContate o administrador do sistema.",
                                       u"6078 - The call could not be dialled.\rContact the system administrator.",
                                       u"6078 - Falla durante el proceso de marcación de la llamada.\rPóngase en contacto con el administrador del sistema."}};
// Same wording as MSG_6078 in the three languages; the number alone tells the two failures apart,
// so they should not be merged, and a change of wording belongs in both.
inline constexpr TTextTriple MSG_6026{{u"6026 - Falha durante o processo de discagem da chamada.\rContate o administrador do sistema.",
                                       u"6026 - The call could not be dialled.\rContact the system administrator.",
                                       u"6026 - Falla durante el proceso de marcación de la llamada.\rPóngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_6029{{u"6029 - Falha durante o processo de atendimento da chamada.", u"6029 - The call could not be answered.",
                                       u"6029 - Falla durante el proceso de atención de la llamada."}};
// One text for three operations, so it does not tell which of them failed; MSG_6029 is the one
// that speaks of answering alone.
inline constexpr TTextTriple MSG_6010{{u"6010 - Falha ao Discar, Atender ou Desligar a Chamada.", u"6010 - Failed to dial, answer or hang up the call.",
                                       u"6010 - Falla al Marcar, Atender o Colgar la Llamada."}};
inline constexpr TTextTriple AUTO_ANSWERED{{u"Nova chamada recebida (Atendimento Automático)!", u"New call received (automatic answer)!",
                                            u"¡Nueva llamada recibida (Atención Automática)!"}};
// Differs from AUTO_ANSWERED just in the words in brackets, which tell the agent whether the call
// still has to be answered.
inline constexpr TTextTriple MANUAL_ANSWER{{u"Nova chamada recebida (Atendimento Manual)!", u"New call received (manual answer)!",
                                            u"¡Nueva llamada recibida (Atención Manual)!"}};

// This and the next two are short labels for the recording mode, not reports of an action.
inline constexpr TTextTriple REC_DISABLED{{u"Gravação Desabilitada", u"Recording Disabled", u"Grabación Deshabilitada"}};
inline constexpr TTextTriple REC_AUTOMATIC{{u"Gravação Automática", u"Automatic Recording", u"Grabación Automática"}};
inline constexpr TTextTriple REC_MANUAL{{u"Gravação Manual", u"Manual Recording", u"Grabación Manual"}};
// Announces the attempt, not its success; MSG_6062 is the matching failure, as MSG_6063 is for
// REC_STOPPING.
inline constexpr TTextTriple REC_STARTING{{u"Iniciando processo de gravação de chamadas manualmente.",
                                           u"Starting manual call recording.", u"Iniciando proceso de grabación de llamadas manualmente."}};
inline constexpr TTextTriple REC_STOPPING{{u"Parando processo de gravação de chamadas manualmente.",
                                           u"Stopping manual call recording.", u"Deteniendo proceso de grabación de llamadas manualmente."}};
inline constexpr TTextTriple MSG_6062{{u"6062 - Erro ao iniciar processo de gravação de chamadas manualmente.",
                                       u"6062 - Manual call recording could not be started.",
                                       u"6062 - Error al iniciar proceso de grabación de llamadas manualmente."}};
inline constexpr TTextTriple MSG_6063{{u"6063 - Erro ao parar processo de gravação de chamadas manualmente.",
                                       u"6063 - Manual call recording could not be stopped.",
                                       u"6063 - Error al detener proceso de grabación de llamadas manualmente."}};

// The module name stored with the agent's do-not-disturb rows.
inline constexpr TTextTriple DND_MODULE_NAME{{u"Telefonia", u"Telephony", u"Telefonía"}};
// The channel name is written out in the sentence and not taken from DND_MODULE_NAME, so renaming
// the channel means changing it here, in DND_MANUAL_ON and there.
inline constexpr TTextTriple DND_MANUAL_OFF{{u"Você saiu de DND Manual no canal de Telefonia",
                                             u"You left Manual DND on the Telephony channel",
                                             u"Usted salió de DND Manual en el canal de Telefonía"}};
inline constexpr TTextTriple DND_MANUAL_ON{{u"Você entrou em DND Manual no canal de Telefonia",
                                            u"You entered Manual DND on the Telephony channel",
                                            u"Usted entró en DND Manual en el canal de Telefonía"}};

} // namespace untCallTexts
