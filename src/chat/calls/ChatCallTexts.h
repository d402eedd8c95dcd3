/*
 * Holds the wording of chat connection, refusal and inactivity messages as compile-time constants,
 * each in Portuguese, English and Spanish, in that order. The order is purely positional, so
 * swapped entries would still build but show the wrong language. Texts ending in a space are
 * openings that a run-time value completes, while the others stand alone. Where a text starts with
 * a number, that number is part of the wording and is the same in all three languages. A \r inside
 * a text separates its lines.
 */
#pragma once

#include "core/records/TextTriple.h"

// The notices and statement messages of taking, dialling and ending chats.
namespace untChatCallTexts {

// The space after the colon keeps an appended code apart from its label: code 12 reads "ErrCod.:
// 12".
inline constexpr TTextTriple MSG_3093{{
    u"3093 - Erro ao informar uma nova conexão de Chat.\rContate o administrador do sistema.\rErrCod.: ", u"3093 - Error reporting a new Chat connection.\rContact the system administrator.\rErrCod.: ",
    u"3093 - Error al informar una nueva conexión de Chat.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// The counterpart of 3093 for the end of a chat; it also expects the error code at its end.
inline constexpr TTextTriple MSG_3094{{
    u"3094 - Erro ao informar uma desconexão de Chat.\rContate o administrador do sistema.\rErrCod.: ", u"3094 - Error reporting a Chat disconnection.\rContact the system administrator.\rErrCod.: ",
    u"3094 - Error al informar una desconexión de Chat.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Same layout as 3093, but for a chat started from this side, so the number alone tells which
// report failed.
inline constexpr TTextTriple MSG_3187{{
    u"3187 - Erro ao informar uma nova conexão de Chat Ativo.\rContate o administrador do sistema.\rErrCod.: ",
    u"3187 - Error reporting a new Outgoing Chat connection.\rContact the system administrator.\rErrCod.: ",
    u"3187 - Error al informar una nueva conexión de Chat Activo.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

// 9014 to 9017 all tell of a chat window that could not be received; this one ends with a label
// for the tChatState result.
inline constexpr TTextTriple MSG_9014{{
    u"9014 - Não foi possível receber uma nova janela de Chat.\rContate o administrador do sistema.\rResultado de tChatState: ",
    u"9014 - Could not receive a new Chat window.\rContact the system administrator.\rtChatState result: ",
    u"9014 - No fue posible recibir una nueva ventana de Chat.\rPóngase en contacto con el administrador del sistema.\rResultado de tChatState: "}};
// Its wording equals that of 9017, so the number is the only thing that tells the two failures
// apart on screen.
inline constexpr TTextTriple MSG_9015{{
    u"9015 - Não foi possível receber uma nova janela de Chat.\rContate o administrador do sistema.",
    u"9015 - A new Chat window could not be received.\rContact the system administrator.",
    u"9015 - No fue posible recibir una nueva ventana de Chat.\rPóngase en contacto con el administrador del sistema."}};
// Expects the parameters used to be appended after the label, unlike 9015 and 9017, which are
// complete sentences.
inline constexpr TTextTriple MSG_9016{{
    u"9016 - Não foi possível receber uma nova janela de Chat.\rContate o administrador do sistema.\rParametros Utilizados: ",
    u"9016 - Could not receive a new Chat window.\rContact the system administrator.\rParameters used: ",
    u"9016 - No fue posible recibir una nueva ventana de Chat.\rPóngase en contacto con el administrador del sistema.\rParámetros Utilizados: "}};
// Must keep its own number: without it, this text could not be distinguished from 9015.
inline constexpr TTextTriple MSG_9017{{
    u"9017 - Não foi possível receber uma nova janela de Chat.\rContate o administrador do sistema.",
    u"9017 - A new Chat window could not be received.\rContact the system administrator.",
    u"9017 - No fue posible recibir una nueva ventana de Chat.\rPóngase en contacto con el administrador del sistema."}};

// 9037 to 9043 cover the outgoing chat: missing permission, missing engine or number, a pause or a
// service in progress, and failures while starting.
inline constexpr TTextTriple MSG_9037{{
    u"9037 - Este usuário não tem permissão para efetuar chats ativos.\rEntre em contato com seu supervisor.",
    u"9037 - This user may not start chats.\rContact your supervisor.",
    u"9037 - Este usuario no tiene permiso para efectuar chats activos.\rPóngase en contacto con su supervisor."}};
inline constexpr TTextTriple MSG_9038{{u"9038 - Selecione o Motor do Chat.", u"9038 - Select the Chat Engine.",
                                       u"9038 - Seleccione el Motor del Chat."}};
// First half of a sentence that the pause's name and MSG_9039_END complete: with "Lunch" it reads
// "9039 - You are in Pause Lunch and this Pause does not allow starting chats."
inline constexpr TTextTriple MSG_9039{{u"9039 - Você esta em Pausa ", u"9039 - You are in Pause ",
                                       u"9039 - Usted está en Pausa "}};
// Carries no number because it continues MSG_9039, and starts with a space so that it does not run
// into the pause's name.
inline constexpr TTextTriple MSG_9039_END{{u" e esta Pausa não permite efetuar chats ativos.",
                                           u" and this Pause does not allow starting chats.",
                                           u" y esta Pausa no permite efectuar chats activos."}};
// The general start failure; 9043 differs from it by naming the chat engine.
inline constexpr TTextTriple MSG_9040{{
    u"9040 - Falha durante o processo de chat ativo.\rContate o administrador do sistema.",
    u"9040 - Failure while starting the chat.\rContact the system administrator.",
    u"9040 - Falla durante el proceso de chat activo.\rPóngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_9041{{u"9041 - Favor preencher o número de destino.",
                                       u"9041 - Please fill in the destination number.",
                                       u"9041 - Por favor, complete el número de destino."}};
// Describes a temporary state, so it asks the agent to try later instead of sending them to the
// administrator.
inline constexpr TTextTriple MSG_9042{{
    u"9042 - Não é possível iniciar um chat ativo neste momento, você esta em Atendimento.\rTente novamente mais tarde.",
    u"9042 - A chat cannot be started now, you are in Service.\rTry again later.",
    u"9042 - No es posible iniciar un chat activo en este momento, usted está en Atención.\rIntente nuevamente más tarde."}};
// Keeps the engine in brackets, which separates this failure from 9040 for whoever receives the
// report.
inline constexpr TTextTriple MSG_9043{{
    u"9043 - Falha durante o processo de chat ativo (Motor do Chat).\rContate o administrador do sistema.",
    u"9043 - Failure while starting the chat (Chat Engine).\rContact the system administrator.",
    u"9043 - Falla durante el proceso de chat activo (Motor del Chat).\rPóngase en contacto con el administrador del sistema."}};

// From here on the texts have no number: they are notices, prompts and chat wording, not error
// messages.
inline constexpr TTextTriple NEW_CHAT{{u"Novo chat recebido!", u"New chat received!", u"¡Nuevo chat recibido!"}};
inline constexpr TTextTriple NUMBER_PROMPT{{u"Digite o número de destino", u"Type the destination number", u"Escriba el número de destino"}};
// Names the agent as the side that ended the chat, whereas INACTIVITY_END blames the customer's
// silence.
inline constexpr TTextTriple DEFAULT_HANGUP{{u"Desconectado pelo Agente.", u"Disconnected by the Agent.",
                                             u"Desconectado por el Agente."}};
inline constexpr TTextTriple INACTIVITY_END{{u"Chat desconectado por inatividade do Cliente.",
                                             u"Chat disconnected for the Customer's inactivity.",
                                             u"Chat desconectado por inactividad del Cliente."}};
// The mild first reminder; it does not mention a disconnection yet.
inline constexpr TTextTriple INACTIVITY_FIRST{{u"Olá, você está ai?", u"Hello, are you there?", u"Hola, ¿está usted ahí?"}};
// The second reminder is the one that warns of the disconnection, so using it before
// INACTIVITY_FIRST would reverse the escalation.
inline constexpr TTextTriple INACTIVITY_SECOND{{
    u"Cliente, preciso de uma interação sua antes que o sistema nos desconecte por inatividade.",
    u"Customer, I need a reply from you before the system disconnects us for inactivity.",
    u"Cliente, necesito una interacción suya antes de que el sistema nos desconecte por inactividad."}};

} // namespace untChatCallTexts
