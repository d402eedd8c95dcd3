/*
 * Holds the fixed wording of the message tabs: numbered warnings, page titles, field captions and
 * button hints. Each constant keeps one text in its three languages, told apart by position alone,
 * so Portuguese, English and Spanish must stay in that order. The constants are inline, so every
 * source file that includes them shares one object. Texts that end in a colon and a space leave
 * room for values to be added behind them, and "\r" starts a new line within a text.
 */
#pragma once

// Texts of the offline-message view tabs in Portuguese of Brazil, English and Spanish.

#include "core/records/TextTriple.h"

namespace untOfflineMessageViewTexts {

// The number is part of the text and is repeated in each language, so changing it takes three
// edits. The same holds for the other numbered texts.
inline constexpr TTextTriple MSG_8001{{u"8001 - Não existem mais janelas livres, feche as janelas que não estão em uso e tente novamente.",
                                       u"8001 - No window is free; close the windows not in use and try again.",
                                       u"8001 - No existen más ventanas libres, cierre las ventanas que no están en uso e intente nuevamente."}};
// Worded as a question, unlike the numbered notices around it, so it needs a place where the agent
// can answer yes or no.
inline constexpr TTextTriple MSG_8002{{u"8002 - Deseja cancelar as alterações na Mensagem?",
                                       u"8002 - Discard the changes to the message?",
                                       u"8002 - ¿Desea cancelar las alteraciones en el Mensaje?"}};
// Shares the number 8012 with the reply text below. The number alone does not tell which action
// was refused; the wording does.
inline constexpr TTextTriple MSG_8012_FORWARDING{{u"8012 - Já existe uma janela encaminhando esta mensagem, feche as janelas que não estão em uso e tente novamente.",
                                                  u"8012 - A window is already forwarding this message; close the windows not in use and try again.",
                                                  u"8012 - Ya existe una ventana reenviando este mensaje, cierre las ventanas que no están en uso e intente nuevamente."}};
// Differs from the forward text only in the verb, so a change to the advice about closing windows
// belongs in both.
inline constexpr TTextTriple MSG_8012_REPLYING{{u"8012 - Já existe uma janela respondendo esta mensagem, feche as janelas que não estão em uso e tente novamente.",
                                                u"8012 - A window is already replying to this message; close the windows not in use and try again.",
                                                u"8012 - Ya existe una ventana respondiendo este mensaje, cierre las ventanas que no están en uso e intente nuevamente."}};
// Only says that the action is refused; DELETED_HINT names the way that remains, the Timeline.
inline constexpr TTextTriple MSG_8039{{u"8039 - Não é possível executar esta ação em uma mensagem excluída!",
                                       u"8039 - This cannot be done to a deleted message!",
                                       u"8039 - ¡No es posible ejecutar esta acción en un mensaje excluido!"}};
// The title of a view tab while its attachments, timeline, history or events page is shown.
inline constexpr TTextTriple TITLE_ATTACHMENTS{{u"ANEXOS", u"ATTACHMENTS", u"ADJUNTOS"}};
// The same word three times: each position must be filled, even where the languages agree.
inline constexpr TTextTriple TITLE_TIMELINE{{u"TIMELINE", u"TIMELINE", u"TIMELINE"}};
// Portuguese and Spanish share this spelling, accent included; only English differs.
inline constexpr TTextTriple TITLE_HISTORY{{u"HISTÓRICO", u"HISTORY", u"HISTÓRICO"}};
inline constexpr TTextTriple TITLE_EVENTS{{u"EVENTOS", u"EVENTS", u"EVENTOS"}};
// Has no number, unlike MSG_8039 on the same subject. "Timeline" stays untranslated here, as in
// TITLE_TIMELINE, so that the hint names the page as the agent sees it.
inline constexpr TTextTriple DELETED_HINT{{u"Para executar ações em uma Mensagem excluída utilize a Timeline!",
                                           u"To act on a deleted message use the Timeline!",
                                           u"¡Para ejecutar acciones en un Mensaje excluido utilice la Timeline!"}};

// Advises closing the current message, where 8001 and 8012 advise closing windows not in use.
inline constexpr TTextTriple MSG_8015{{u"8015 - Não é possível criar uma nova mensagem através de um timeline, feche a mensagem atual e tente novamente.",
                                       u"8015 - A new message cannot be created from a timeline; close the current message and try again.",
                                       u"8015 - No es posible crear un nuevo mensaje a través de un timeline, cierre el mensaje actual e intente nuevamente."}};
// Three lines once shown. The last ends in a colon and a space for the parameters: with "2, 5"
// added, the English one reads "Parameters used: 2, 5".
inline constexpr TTextTriple MSG_8018{{u"8018 - Erro ao recuperar as informações de Fila.\rContate o administrador do sistema.\rParametros Utilizados: ",
                                       u"8018 - Error reading the queue information.\rContact the system administrator.\rParameters used: ",
                                       u"8018 - Error al recuperar la información de Cola.\rContacte al administrador del sistema.\rParámetros Utilizados: "}};
// The wording of 8018 without its parameter line, complete as it stands. 8021 and 8023 relate to
// 8020 and 8022 in the same way.
inline constexpr TTextTriple MSG_8019{{u"8019 - Erro ao recuperar as informações de Fila.\rContate o administrador do sistema.",
                                       u"8019 - Error reading the queue information.\rContact the system administrator.",
                                       u"8019 - Error al recuperar la información de Cola.\rContacte al administrador del sistema."}};
// Concerns the prepared answers as a group, while 8022 and 8023 concern the text of a single one.
// Needs its parameters added, like 8018.
inline constexpr TTextTriple MSG_8020{{u"8020 - Erro ao recuperar as informações de Resposta Padrão.\rContate o administrador do sistema.\rParametros Utilizados: ",
                                       u"8020 - Error reading the prepared answers.\rContact the system administrator.\rParameters used: ",
                                       u"8020 - Error al recuperar la información de Respuesta Estándar.\rContacte al administrador del sistema.\rParámetros Utilizados: "}};
// Nothing is to be added here: the text ends with a full stop, not with room for values.
inline constexpr TTextTriple MSG_8021{{u"8021 - Erro ao recuperar as informações de Resposta Padrão.\rContate o administrador do sistema.",
                                       u"8021 - Error reading the prepared answers.\rContact the system administrator.",
                                       u"8021 - Error al recuperar la información de Respuesta Estándar.\rContacte al administrador del sistema."}};
// Needs its parameters added at the end; shown alone it would break off after the colon.
inline constexpr TTextTriple MSG_8022{{u"8022 - Erro ao recuperar o Texto da Resposta Padrão.\rContate o administrador do sistema.\rParametros Utilizados: ",
                                       u"8022 - Error reading the text of the prepared answer.\rContact the system administrator.\rParameters used: ",
                                       u"8022 - Error al recuperar el Texto de la Respuesta Estándar.\rContacte al administrador del sistema.\rParámetros Utilizados: "}};
// Complete without parameters, and still different from 8021: here it is the text of one answer
// that could not be read.
inline constexpr TTextTriple MSG_8023{{u"8023 - Erro ao recuperar o Texto da Resposta Padrão.\rContate o administrador do sistema.",
                                       u"8023 - Error reading the text of the prepared answer.\rContact the system administrator.",
                                       u"8023 - Error al recuperar el Texto de la Respuesta Estándar.\rContacte al administrador del sistema."}};
// The caption of the tab header's kind block.
inline constexpr TTextTriple VIEW_KIND{{u"Tipo de Mensagem", u"Message Type", u"Tipo de Mensaje"}};
// The three titles, for a new message, a reply and a forward, are stored in capitals, so the
// capitals do not depend on the code that shows them.
inline constexpr TTextTriple VIEW_TITLE_NEW{{u"CRIAR MENSAGEM", u"NEW MESSAGE", u"CREAR MENSAJE"}};
inline constexpr TTextTriple VIEW_TITLE_REPLY{{u"RESPONDER MENSAGEM", u"REPLY TO MESSAGE", u"RESPONDER MENSAJE"}};
inline constexpr TTextTriple VIEW_TITLE_FORWARD{{u"ENCAMINHAR MENSAGEM", u"FORWARD MESSAGE", u"REENVIAR MENSAJE"}};
// A word for an empty choice. It is translated, so code should not compare a shown value with one
// language's form of it.
inline constexpr TTextTriple VIEW_NONE{{u"Nenhum", u"None", u"Ninguno"}};
inline constexpr TTextTriple VIEW_QUEUE{{u"Fila", u"Queue", u"Cola"}};
// Portuguese and Spanish agree here and in VIEW_TO, so a mix-up of those two languages would not
// show in these captions.
inline constexpr TTextTriple VIEW_FROM{{u"De", u"From", u"De"}};
inline constexpr TTextTriple VIEW_TO{{u"Para", u"To", u"Para"}};
inline constexpr TTextTriple VIEW_CC{{u"Cc", u"Cc", u"Cc"}};
// "Cco" is the Portuguese and Spanish form of Bcc, one letter away from the Cc caption above.
inline constexpr TTextTriple VIEW_BCC{{u"Cco", u"Bcc", u"Cco"}};
inline constexpr TTextTriple VIEW_DATE{{u"Data", u"Date", u"Fecha"}};
inline constexpr TTextTriple VIEW_SUBJECT{{u"Assunto", u"Subject", u"Asunto"}};
// The same words as TITLE_ATTACHMENTS in mixed case. They are separate constants, so a new wording
// has to be made in both.
inline constexpr TTextTriple VIEW_ATTACHMENTS{{u"Anexos", u"Attachments", u"Adjuntos"}};
inline constexpr TTextTriple VIEW_MESSAGE{{u"Mensagem", u"Message", u"Mensaje"}};
inline constexpr TTextTriple VIEW_FILE{{u"Arquivo", u"File", u"Archivo"}};
inline constexpr TTextTriple VIEW_REMOVE{{u"Remover", u"Remove", u"Remover"}};
// The hints name the action together with its object, while HINT_REPLY and HINT_FORWARD are the
// bare verb.
inline constexpr TTextTriple HINT_SEND{{u"Enviar Mensagem", u"Send Message", u"Enviar Mensaje"}};
inline constexpr TTextTriple HINT_CANCEL{{u"Cancelar Mensagem", u"Cancel Message", u"Cancelar Mensaje"}};
inline constexpr TTextTriple HINT_ATTACH{{u"Anexar Arquivo", u"Attach File", u"Adjuntar Archivo"}};
inline constexpr TTextTriple HINT_BACK{{u"Voltar para lista de Mensagens", u"Back to the message list",
                                        u"Volver a la lista de Mensajes"}};
inline constexpr TTextTriple HINT_TAB{{u"Visualizar Mensagens", u"View Messages", u"Visualizar Mensajes"}};
inline constexpr TTextTriple HINT_REPLY{{u"Responder", u"Reply", u"Responder"}};
// Spanish says "Reenviar" where Portuguese says "Encaminhar", as do VIEW_TITLE_FORWARD and the
// forwarding text of 8012; the three should keep the same verb.
inline constexpr TTextTriple HINT_FORWARD{{u"Encaminhar", u"Forward", u"Reenviar"}};
inline constexpr TTextTriple NEW_EMAIL{{u"Nova Mensagem de E-Mail", u"New E-Mail Message", u"Nueva Mensaje de E-Mail"}};

} // namespace untOfflineMessageViewTexts
