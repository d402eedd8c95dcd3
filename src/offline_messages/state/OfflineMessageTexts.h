/*
 * Holds the module's wording as compile-time constants, each entry carrying one literal per
 * language in a fixed order. A caller chooses the language at the moment of display, as the
 * controller's accessor guard does with TextIn and nLanguage. Some entries are complete sentences,
 * while others are fragments that expect a number, an error code or a path at one end, so their
 * outer spaces matter. HINT_CHANNEL goes by position: channel 4 is its fourth entry, Web Service,
 * so its entries cannot be reordered. There is no state and no order of calls, and inline
 * constexpr lets many source files include the constants without duplicate definitions.
 */
#pragma once

// Texts of the offline-message module in Portuguese of Brazil, English and Spanish.

#include "core/records/TextTriple.h"

namespace untOfflineMessageTexts {

// SetLocalOfflineMessageInVariables shows this as an error balloon when the In list cannot be
// copied. The four digits at the start of the text repeat the constant's suffix, so a number
// quoted by an agent leads straight to its entry; change both together and in all three languages.
// The \r splits the text into lines.
inline constexpr TTextTriple MSG_0049{{u"0049 - Erro ao acessar as informações de Mensageria Offline (Recebidas).\rContate o administrador do sistema.",
                                       u"0049 - Error accessing the Offline Messages information (Received).\rContact the system administrator.",
                                       u"0049 - Error al acceder a la información de Mensajería Offline (Recibidas).\rContacte al administrador del sistema."}};
// The Out counterpart, shown by SetLocalOfflineMessageOutVariables. 0049 and 0050 are for copying
// a list, 0051 and 0052 for changing the held flag of one of its rows.
inline constexpr TTextTriple MSG_0050{{u"0050 - Erro ao acessar as informações de Mensageria Offline (Enviadas).\rContate o administrador do sistema.",
                                       u"0050 - Error accessing the Offline Messages information (Sent).\rContact the system administrator.",
                                       u"0050 - Error al acceder a la información de Mensajería Offline (Enviadas).\rContacte al administrador del sistema."}};
// Shown when the held flag of an In row cannot be set. That includes a row without a slot, such as
// -1: SetHeld throws and the accessor guard turns the exception into this balloon.
inline constexpr TTextTriple MSG_0051{{u"0051 - Erro ao setar as informações de Mensageria Offline (Recebidas).\rContate o administrador do sistema.",
                                       u"0051 - Error setting the Offline Messages information (Received).\rContact the system administrator.",
                                       u"0051 - Error al configurar la información de Mensajería Offline (Recibidas).\rContacte al administrador del sistema."}};
// The same failure on the Out list; its own number tells which of the two lists refused the row.
inline constexpr TTextTriple MSG_0052{{u"0052 - Erro ao setar as informações de Mensageria Offline (Enviadas)\rContate o administrador do sistema.",
                                       u"0052 - Error setting the Offline Messages information (Sent)\rContact the system administrator.",
                                       u"0052 - Error al configurar la información de Mensajería Offline (Enviadas)\rContacte al administrador del sistema."}};
// This text is a prefix: it ends in "ErrCod.: " with a trailing space so that a code can be joined
// directly. With a code of 12 the last line reads "ErrCod.: 12"; without the space the two would
// run together. The other entries with this ending follow the same rule.
inline constexpr TTextTriple MSG_3073{{u"3073 - Erro ao recuperar as informações de mensageria recebida.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3073 - Error reading the received messages.\rContact the system administrator.\rErrCod.: ",
                                       u"3073 - Error al recuperar la información de mensajería recibida.\rContacte al administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3074{{u"3074 - Erro ao recuperar as informações de mensageria enviada.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3074 - Error reading the sent messages.\rContact the system administrator.\rErrCod.: ",
                                       u"3074 - Error al recuperar la información de mensajería enviada.\rContacte al administrador del sistema.\rErrCod.: "}};
// Kept apart from 3085, which tells of the same kind of failure on the timeline, so the number
// alone shows where the attachments were being read.
inline constexpr TTextTriple MSG_3076{{u"3076 - Erro ao recuperar as informações de anexos da mensageria.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3076 - Error reading the attachments of the message.\rContact the system administrator.\rErrCod.: ",
                                       u"3076 - Error al recuperar la información de adjuntos de la mensajería.\rContacte al administrador del sistema.\rErrCod.: "}};
// Events, history and timeline have a number each because the controller reads them through
// separate methods, and one can fail while the others succeed.
inline constexpr TTextTriple MSG_3079{{u"3079 - Erro ao recuperar as informações dos Eventos da mensageria.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3079 - Error reading the events of the message.\rContact the system administrator.\rErrCod.: ",
                                       u"3079 - Error al recuperar la información de los Eventos de la mensajería.\rContacte al administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3080{{u"3080 - Erro ao recuperar as informações de Histórico da mensageria.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3080 - Error reading the history of the message.\rContact the system administrator.\rErrCod.: ",
                                       u"3080 - Error al recuperar la información de Historial de la mensajería.\rContacte al administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3081{{u"3081 - Erro ao recuperar as informações do Timeline da mensageria.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3081 - Error reading the timeline of the message.\rContact the system administrator.\rErrCod.: ",
                                       u"3081 - Error al recuperar la información del Timeline de la mensajería.\rContacte al administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3085{{u"3085 - Erro ao recuperar as informações de anexos da mensageria no Timeline.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3085 - Error reading the attachments of the message on the timeline.\rContact the system administrator.\rErrCod.: ",
                                       u"3085 - Error al recuperar la información de adjuntos de la mensajería en el Timeline.\rContacte al administrador del sistema.\rErrCod.: "}};
// Concerns a single attachment, where 3076 and 3085 concern the set that belongs to a message.
// Entries are found by name, so this one standing before 3088 has no effect.
inline constexpr TTextTriple MSG_3089{{u"3089 - Erro ao recuperar o anexo da mensageria.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3089 - Error reading the attachment of the message.\rContact the system administrator.\rErrCod.: ",
                                       u"3089 - Error al recuperar el adjunto de la mensajería.\rContacte al administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3088{{u"3088 - Erro ao pesquisar mensagens.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3088 - Error searching messages.\rContact the system administrator.\rErrCod.: ",
                                       u"3088 - Error al buscar mensajes.\rContacte al administrador del sistema.\rErrCod.: "}};
// 8029 to 8031 tell the agent what is still missing before a search can start. They are complete
// sentences: nothing is joined to them and they do not send the agent to the administrator, since
// the agent can put it right.
inline constexpr TTextTriple MSG_8029{{u"8029 - Não foi possível pesquisar uma mensagem, é necessário preencher o campo de pesquisa.",
                                       u"8029 - Could not search for a message: fill in the search field.",
                                       u"8029 - No fue posible buscar un mensaje, es necesario llenar el campo de búsqueda."}};
inline constexpr TTextTriple MSG_8030{{u"8030 - Não foi possível pesquisar uma mensagem, é necessário selecionar o tipo de pesquisa.",
                                       u"8030 - Could not search for a message: choose the kind of search.",
                                       u"8030 - No fue posible buscar un mensaje, es necesario seleccionar el tipo de búsqueda."}};
inline constexpr TTextTriple MSG_8031{{u"8031 - Não foi possível pesquisar uma mensagem, é necessário preencher o campo de data.",
                                       u"8031 - Could not search for a message: fill in the date field.",
                                       u"8031 - No fue posible buscar un mensaje, es necesario llenar el campo de fecha."}};
// A refusal rather than a failure: a refresh is already under way, so the text asks the agent to
// wait instead of giving an error code.
inline constexpr TTextTriple MSG_8037{{u"8037 - Não foi possível atualizar a lista de Mensagens, aguarde o término da atualização atual e tente novamente. Isto pode levar um tempo.",
                                       u"8037 - Could not refresh the message list; wait until the current refresh ends and try again. This may take a while.",
                                       u"8037 - No fue posible actualizar la lista de Mensajes, espere el término de la actualización actual e intente nuevamente. Esto puede tardar."}};

// The writing side of 3080: that entry is for reading a message's history, this one for adding to
// it. It is also a prefix that takes an error code at its end.
inline constexpr TTextTriple MSG_3075{{u"3075 - Erro ao inserir as informações de Histórico de Mensagem.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3075 - Error inserting the Message History information.\rContact the system administrator.\rErrCod.: ",
                                       u"3075 - Error al insertar la información de Historial de Mensaje.\rContacte al administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_8032{{u"8032 - Erro ao fazer o download do anexo da mensagem.\rReabra a mensagem e tente novamente.",
                                       u"8032 - Error downloading the message's attachment.\rReopen the message and try again.",
                                       u"8032 - Error al hacer download del adjunto de la mensaje."}};

// Attachments that cannot be opened, and the question before one that would run.
inline constexpr TTextTriple ATTACHMENT_TOO_LARGE{{u"O anexo é maior que o permitido e não foi aberto.",
                                                   u"The attachment is larger than allowed and was not opened.",
                                                   u"El adjunto es mayor que lo permitido y no fue abierto."}};
// Separate from the size refusal above because the agent can draw different conclusions: one file
// is over a limit, the other could not be read at all. The controller's TFetched keeps the same
// two outcomes apart as TooLarge and Unreadable.
inline constexpr TTextTriple ATTACHMENT_UNREADABLE{{u"Não foi possível ler o anexo.", u"The attachment could not be read.",
                                                    u"No fue posible leer el adjunto."}};
// Ends in a colon and a space because the place of the saved file follows. The file stays useful
// without a matching program, as the agent learns where to find it.
inline constexpr TTextTriple ATTACHMENT_NO_PROGRAM{{u"Nenhum programa deste computador abre este anexo. Ele foi salvo em: ",
                                                   u"No program on this computer opens this attachment. It was saved as: ",
                                                   u"Ningún programa de este equipo abre este adjunto. Fue guardado en: "}};
// The only entry of this block that asks something. The file is opened after a yes, so a reworded
// or translated text must remain a question in which yes means open.
inline constexpr TTextTriple ATTACHMENT_RUNS{{u"Este anexo é um programa ou script. Deseja realmente abri-lo?",
                                              u"This attachment is a program or script. Open it anyway?",
                                              u"Este adjunto es un programa o script. ¿Desea realmente abrirlo?"}};

// Starts with a space because the count goes in front: 1 gives "1 new message received!". Singular
// and plural are whole texts, not one text with an added ending, because in Portuguese all three
// words change.
inline constexpr TTextTriple NEW_MESSAGE{{u" nova mensagem recebida!", u" new message received!", u" ¡nueva mensaje recibida!"}};
// The plural form, so 3 gives "3 new messages received!". The leading space is needed here for the
// same reason.
inline constexpr TTextTriple NEW_MESSAGES{{u" novas mensagens recebidas!", u" new messages received!", u" ¡nuevas mensajes recibidas!"}};
// The agent has offline messages but no queue that takes them: nothing can be read.
inline constexpr TTextTriple NO_QUEUE{{u"Nenhuma fila de mensageria configurada para o agente.",
                                       u"No offline-message queue is set up for the agent.",
                                       u"Ninguna cola de mensajería configurada para el agente."}};

// Joins a page's range and the group's count: "26-50 de 73".
inline constexpr TTextTriple PAGE_JOIN{{u" de ", u" of ", u" de "}};
// The five age groups stand from newest to oldest. They are headings used on their own, so they
// have no outer spaces, unlike PAGE_JOIN, which sits between two numbers.
inline constexpr TTextTriple GROUP_TODAY{{u"Hoje", u"Today", u"Hoy"}};
inline constexpr TTextTriple GROUP_YESTERDAY{{u"Ontem", u"Yesterday", u"Ayer"}};
inline constexpr TTextTriple GROUP_WEEK{{u"Semana", u"Week", u"Semana"}};
inline constexpr TTextTriple GROUP_MONTH{{u"Mês", u"Month", u"Mes"}};
inline constexpr TTextTriple GROUP_OLD{{u"Antigas", u"Older", u"Antiguas"}};
// These two name groups by direction instead of age. They leave out the noun, which HINT_LIST_IN
// and HINT_LIST_OUT spell out because a hint has to make sense alone.
inline constexpr TTextTriple GROUP_IN{{u"Recebidas", u"Received", u"Recibidas"}};
inline constexpr TTextTriple GROUP_OUT{{u"Enviadas", u"Sent", u"Enviadas"}};

// The filter hints say what choosing the filter will show, so they begin with a verb. The hints
// further down that describe one message, such as HINT_ATTACHMENT, do not.
inline constexpr TTextTriple HINT_FILTER_ATTACHMENT{{u"Visualizar Mensagens com Anexo(s)", u"Show Messages with Attachments", u"Visualizar Mensaje con Adjunto(s)"}};
inline constexpr TTextTriple HINT_FILTER_IMPORTANT{{u"Visualizar Mensagens com Prioridade", u"Show Priority Messages", u"Visualizar Mensaje con Prioridad"}};
inline constexpr TTextTriple HINT_FILTER_UNREAD{{u"Visualizar Mensagens Não Lidas", u"Show Unread Messages", u"Visualizar Mensajes No Leídas"}};
// Unread and unhandled are separate conditions, and the list operations take a separate argument
// for each: a message can have been read and still wait to be handled.
inline constexpr TTextTriple HINT_FILTER_UNHANDLED{{u"Visualizar Mensagens Não Tratadas", u"Show Unhandled Messages", u"Visualizar Mensajes No Tratadas"}};
// Only e-mail, web service and PBX have a filter hint, although HINT_CHANNEL names eight channels.
// A filter for one of the other five needs a new text here.
inline constexpr TTextTriple HINT_FILTER_EMAIL{{u"Visualizar Mensagens de E-Mail", u"Show E-Mail Messages", u"Visualizar Mensajes de E-Mail"}};
inline constexpr TTextTriple HINT_FILTER_WS{{u"Visualizar Mensagens de Web Service", u"Show Web Service Messages", u"Visualizar Mensajes de Web Service"}};
inline constexpr TTextTriple HINT_FILTER_PBX{{u"Visualizar Mensagens de Integração PBX", u"Show PBX Integration Messages", u"Visualizar Mensajes de Integración PBX"}};
inline constexpr TTextTriple HINT_LIST_IN{{u"Mensagens Recebidas", u"Received Messages", u"Mensajes Recibidos"}};
inline constexpr TTextTriple HINT_LIST_OUT{{u"Mensagens Enviadas", u"Sent Messages", u"Mensajes Enviados"}};
inline constexpr TTextTriple HINT_LIST_SEARCH{{u"Pesquisar Mensagens", u"Search Messages", u"Buscar Mensajes"}};
inline constexpr TTextTriple HINT_NEW_MESSAGE{{u"Nova Mensagem", u"New Message", u"Nuevo Mensaje"}};
inline constexpr TTextTriple HINT_REFRESH{{u"Atualizar Mensagens", u"Refresh Messages", u"Actualizar Mensajes"}};
// Has the same wording as HINT_LIST_SEARCH but is an entry of its own, so the prompt and the hint
// can be reworded independently.
inline constexpr TTextTriple SEARCH_PROMPT{{u"Pesquisar Mensagens", u"Search Messages", u"Buscar Mensajes"}};
// The four kinds of search. They tie in with the refusals above: 8030 when no kind is chosen, 8031
// when the date is missing and 8029 when the search field is empty.
inline constexpr TTextTriple SEARCH_SUBJECT{{u"Assunto", u"Subject", u"Asunto"}};
inline constexpr TTextTriple SEARCH_TO{{u"Destinatário", u"Recipient", u"Destinatario"}};
inline constexpr TTextTriple SEARCH_FROM{{u"Remetente", u"Sender", u"Remitente"}};
inline constexpr TTextTriple SEARCH_DATE{{u"Data", u"Date", u"Fecha"}};

// These hints describe one message and are therefore singular, while the filter hints speak of
// messages in general.
inline constexpr TTextTriple HINT_DELETED{{u"Mensagem Excluída", u"Deleted Message", u"Mensaje Eliminada"}};
inline constexpr TTextTriple HINT_ATTACHMENT{{u"Mensagem com Anexo(s)", u"Message with Attachments", u"Mensaje con adjunto(s)"}};
inline constexpr TTextTriple HINT_LEAD{{u"Mensagem com Lead", u"Message with Lead", u"Mensaje con Lead"}};
inline constexpr TTextTriple HINT_CONTACT{{u"Mensagem com Contato", u"Message with Contact", u"Mensaje con Contacto"}};

// Hints of the channel icons, by channel 1 to 8.
inline constexpr TTextList<8> HINT_CHANNEL{{
    {{u"Mensagem de E-Mail", u"E-Mail Message", u"Mensaje de E-Mail"}},
    {{u"Mensagem de SMS", u"SMS Message", u"Mensaje de SMS"}},
    {{u"Mensagem de Formulário", u"Form Message", u"Mensaje de Formulario"}},
    {{u"Mensagem de Web Service", u"Web Service Message", u"Mensaje de Web Service"}},
    {{u"Mensagem de Integração PBX", u"PBX Integration Message", u"Mensaje de Integración PBX"}},
    {{u"Mensagem de Facebook", u"Facebook Message", u"Mensaje de Facebook"}},
    {{u"Mensagem de Twitter", u"Twitter Message", u"Mensaje de Twitter"}},
    {{u"Mensagem de Instagram", u"Instagram Message", u"Mensaje de Instagram"}},
}};

// A bare heading. PREVIEW_ATTACHMENT_TAG is the form that follows a count, and its "(s)" lets one
// text serve both 1 and 2.
inline constexpr TTextTriple PREVIEW_ATTACHMENTS{{u"Anexos", u"Attachments", u"Adjunto(s)"}};
inline constexpr TTextTriple PREVIEW_OPEN{{u"Abrir", u"Open", u"Abrir"}};
inline constexpr TTextTriple PREVIEW_FILE{{u"Arquivo", u"File", u"Archivo"}};
inline constexpr TTextTriple PREVIEW_TIMELINE{{u"Timeline", u"Timeline", u"Cronología"}};
// The history of the message's own conversation, not of the customer; that is
// PREVIEW_CUSTOMER_HISTORY.
inline constexpr TTextTriple PREVIEW_HISTORY{{u"Histórico", u"History", u"Historial"}};
inline constexpr TTextTriple PREVIEW_EVENTS{{u"Eventos", u"Events", u"Eventos"}};
// Covers the customer's calls, chats and offline messages together. The capitals of
// TITLE_CUSTOMER_HISTORY are part of that text, so a change of wording has to be made in both
// entries.
inline constexpr TTextTriple PREVIEW_CUSTOMER_HISTORY{{u"Visão 360", u"360 View", u"Visión 360"}};
inline constexpr TTextTriple PREVIEW_CUSTOMER_BROWSER{{u"Navegador", u"Browser", u"Navegador"}};
// The tag under a message's recipient: "2 Anexo(s)".
inline constexpr TTextTriple PREVIEW_ATTACHMENT_TAG{{u"Anexo(s)", u"Attachment(s)", u"Adjunto(s)"}};
inline constexpr TTextTriple HINT_IMPORTANT{{u"Mensagem Importante", u"Important Message", u"Mensaje Importante"}};
// The 360 page's title and the caption of the pages' kind block.
inline constexpr TTextTriple TITLE_CUSTOMER_HISTORY{{u"VISÃO 360", u"360 VIEW", u"VISIÓN 360"}};
inline constexpr TTextTriple KIND{{u"Tipo", u"Type", u"Tipo"}};
// The timeline page's two headers: the conversation's timeline and the message chosen on it.
inline constexpr TTextTriple TIMELINE_NAVIGATION{{u"Navegação", u"Navigation", u"Navegación"}};
// The three languages share one word, yet the entry stays a triple so that it is looked up like
// all the others.
inline constexpr TTextTriple TIMELINE_MESSAGE{{u"Email", u"Email", u"Email"}};
inline constexpr TTextTriple EVENTS_DATE{{u"Data / Hora", u"Date / Time", u"Fecha / Hora"}};
inline constexpr TTextTriple EVENTS_USER{{u"Usuário", u"User", u"Usuario"}};
inline constexpr TTextTriple EVENTS_EVENT{{u"Evento", u"Event", u"Evento"}};
// The English "Data" here means the details of an event. The Portuguese "Data" in SEARCH_DATE
// means the date, so the two must not be merged because they look alike.
inline constexpr TTextTriple EVENTS_DATA{{u"Dados", u"Data", u"Datos"}};
// Reads the same as KIND in all three languages but captions something else, so rewording one must
// not alter the other.
inline constexpr TTextTriple HISTORY_DIRECTION{{u"Tipo", u"Type", u"Tipo"}};

} // namespace untOfflineMessageTexts
