/*
 * Supplies the wording that the login's configuration reads collect, log or show as progress. A
 * read can take a pair from here by address: a failure text and, where there is one, a text for an
 * empty result. The ending of a text decides how it may be used: "ErrCod.: " waits for a number, a
 * colon after a queue or classification waits for a name, and a full stop means the message is
 * complete. RunRead appends the number for NoRows::CollectWithCode but not for NoRows::Collect, so
 * text and mode have to be chosen together. The constants have static storage, so the pointers
 * kept in a Read stay valid.
 */
#pragma once

// The texts of the configuration loading: its numbered messages and its
// progress lines, in Portuguese of Brazil, English and Spanish. Data only;
// every message has an English text of its own.

#include "core/records/TextTriple.h"

namespace untTranslateLoading {

// The closing sentence of the messages that name a queue or a classification.
inline constexpr TTextTriple CALL_SUPERVISOR{{u"Entre em contato com seu supervisor.",
                                              u"Contact your supervisor.",
                                              u"Póngase en contacto con su supervisor."}};

// Failure half of the call-start pair; MSG_2028_PHONE_START is the half for no rows. A bare \r
// separates the three parts, and the text stops after "ErrCod.: " so that a code can follow: -1
// gives "ErrCod.: -1". Without the last blank the number would stick to the colon. Neighbouring
// literals are joined with nothing between them, so a blank before a break counts: "do " and
// "sistema" make "do sistema".
inline constexpr TTextTriple MSG_2027_PHONE_START{{
    u"2027 - Erro ao recuperar as informações do Integrador (Início da Chamada).\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2027 - Error retrieving the Integrator information (Call Start).\rContact the system administrator.\rErrCod.: ",
    u"2027 - Error al recuperar las informaciones del Integrador (Inicio de la Llamada).\rPóngase en contacto con "
    u"el administrador del sistema.\rErrCod.: "}};
// Complete message for an empty result: it ends with the supervisor sentence and has no place for
// a code. It suits NoRows::Collect; with CollectWithCode the number would follow the full stop
// directly, as in "supervisor.-3".
inline constexpr TTextTriple MSG_2028_PHONE_START{{
    u"2028 - Nenhuma configuração de Integrador foi encontrada (Início da Chamada).\rEntre em contato com seu "
    u"supervisor.",
    u"2028 - No Integrator configuration was found (Call Start).\rContact your supervisor.",
    u"2028 - No se encontró ninguna configuración de Integrador (Inicio de la Llamada).\rPóngase en contacto con "
    u"su supervisor."}};
// Call-end counterpart of 2027. Apart from the number, the moment in brackets is what tells the
// Integrator texts from one another, so it has to stay right in each of the three languages.
inline constexpr TTextTriple MSG_2132_PHONE_END{{
    u"2132 - Erro ao recuperar as informações do Integrador (Término da Chamada).\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2132 - Error retrieving the Integrator information (Call End).\rContact the system administrator.\rErrCod.: ",
    u"2132 - Error al recuperar las informaciones del Integrador (Término de la Llamada).\rPóngase en contacto "
    u"con el administrador del sistema.\rErrCod.: "}};
// Partner of 2132 for no rows. The halves of an Integrator pair differ in whom they name as well
// as in their ending: a failure points to the system administrator, an empty result to the
// supervisor.
inline constexpr TTextTriple MSG_2133_PHONE_END{{
    u"2133 - Nenhuma configuração de Integrador foi encontrada (Término da Chamada).\rEntre em contato com seu "
    u"supervisor.",
    u"2133 - No Integrator configuration was found (Call End).\rContact your supervisor.",
    u"2133 - No se encontró ninguna configuración de Integrador (Término de la Llamada).\rPóngase en contacto con "
    u"su supervisor."}};
// MSG_2134_CHAT_MANUAL carries the same number, so the suffix of the constant and the words in
// brackets identify the phone variant. A search for 2134 alone finds both.
inline constexpr TTextTriple MSG_2134_PHONE_MANUAL{{
    u"2134 - Erro ao recuperar as informações do Integrador (Manual - Chamada).\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2134 - Error retrieving the Integrator information (Manual - Call).\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2134 - Error al recuperar las informaciones del Integrador (Manual - Llamada).\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Shares its number with MSG_2135_CHAT_MANUAL, just as its failure half does with the other 2134.
// Complete as it stands, so it is collected without a code.
inline constexpr TTextTriple MSG_2135_PHONE_MANUAL{{
    u"2135 - Nenhuma configuração de Integrador foi encontrada (Manual - Chamada).\rEntre em contato com seu "
    u"supervisor.",
    u"2135 - No Integrator configuration was found (Manual - Call).\rContact your supervisor.",
    u"2135 - No se encontró ninguna configuración de Integrador (Manual - Llamada).\rPóngase en contacto con su "
    u"supervisor."}};
// Chat counterpart of 2027, with the same open ending. The phone and chat moments have separate
// constants, so each read can name its own moment without the text being assembled from pieces.
inline constexpr TTextTriple MSG_2145_CHAT_START{{
    u"2145 - Erro ao recuperar as informações do Integrador (Início do Chat).\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2145 - Error retrieving the Integrator information (Chat Start).\rContact the system administrator.\rErrCod.: ",
    u"2145 - Error al recuperar las informaciones del Integrador (Inicio del Chat).\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Partner of 2145 for a chat-start read that answers -3. Nothing is appended, so the message is
// two lines long once \r is taken as a break.
inline constexpr TTextTriple MSG_2146_CHAT_START{{
    u"2146 - Nenhuma configuração de Integrador foi encontrada (Início do Chat).\rEntre em contato com seu "
    u"supervisor.",
    u"2146 - No Integrator configuration was found (Chat Start).\rContact your supervisor.",
    u"2146 - No se encontró ninguna configuración de Integrador (Inicio del Chat).\rPóngase en contacto con su "
    u"supervisor."}};
// Chat-end failure, open for the code: -2 gives "ErrCod.: -2". It is one number group with 2145,
// 2146 and 2148, which cover the start and end of a chat.
inline constexpr TTextTriple MSG_2147_CHAT_END{{
    u"2147 - Erro ao recuperar as informações do Integrador (Término do Chat).\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2147 - Error retrieving the Integrator information (Chat End).\rContact the system administrator.\rErrCod.: ",
    u"2147 - Error al recuperar las informaciones del Integrador (Término del Chat).\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Partner of 2147 for no rows, closed by the supervisor sentence. It differs from 2146 in the
// number and in the moment named in brackets.
inline constexpr TTextTriple MSG_2148_CHAT_END{{
    u"2148 - Nenhuma configuração de Integrador foi encontrada (Término do Chat).\rEntre em contato com seu "
    u"supervisor.",
    u"2148 - No Integrator configuration was found (Chat End).\rContact your supervisor.",
    u"2148 - No se encontró ninguna configuración de Integrador (Término del Chat).\rPóngase en contacto con su "
    u"supervisor."}};
// Same number as the phone text for the manual moment. A reader of a log has to look at the words
// in brackets, Chat or Call, to see which read failed; the code at the end does not tell.
inline constexpr TTextTriple MSG_2134_CHAT_MANUAL{{
    u"2134 - Erro ao recuperar as informações do Integrador (Manual - Chat).\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2134 - Error retrieving the Integrator information (Manual - Chat).\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2134 - Error al recuperar las informaciones del Integrador (Manual - Chat).\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Partner of the chat 2134 for no rows. Since the phone variant has this number too, passing the
// wrong constant would still show a plausible 2135, so check the suffix when wiring a read.
inline constexpr TTextTriple MSG_2135_CHAT_MANUAL{{
    u"2135 - Nenhuma configuração de Integrador foi encontrada (Manual - Chat).\rEntre em contato com seu "
    u"supervisor.",
    u"2135 - No Integrator configuration was found (Manual - Chat).\rContact your supervisor.",
    u"2135 - No se encontró ninguna configuración de Integrador (Manual - Chat).\rPóngase en contacto con su "
    u"supervisor."}};
// The constant says OFFLINEMESSAGE where the texts say Messaging, so search for either word.
// Unlike the phone and chat manual texts, this one has a number to itself.
inline constexpr TTextTriple MSG_2136_OFFLINEMESSAGE_MANUAL{{
    u"2136 - Erro ao recuperar as informações do Integrador (Manual - Mensageria).\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2136 - Error retrieving the Integrator information (Manual - Messaging).\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2136 - Error al recuperar las informaciones del Integrador (Manual - Mensajería).\rPóngase en contacto con "
    u"el administrador del sistema.\rErrCod.: "}};
// Partner of 2136 for no rows. It has no open ending, so the code -3 does not belong after it.
inline constexpr TTextTriple MSG_2137_OFFLINEMESSAGE_MANUAL{{
    u"2137 - Nenhuma configuração de Integrador foi encontrada (Manual - Mensageria).\rEntre em contato com seu "
    u"supervisor.",
    u"2137 - No Integrator configuration was found (Manual - Messaging).\rContact your supervisor.",
    u"2137 - No se encontró ninguna configuración de Integrador (Manual - Mensajería).\rPóngase en contacto con "
    u"su supervisor."}};
// Failure text for the Integrator at classification. The bracket names the call as well, although
// the constant has no PHONE suffix. The code goes after the final blank.
inline constexpr TTextTriple MSG_2139_CLASSIFICATION{{
    u"2139 - Erro ao recuperar as informações do Integrador (Classificação - Chamada).\rContate o administrador "
    u"do sistema.\rErrCod.: ",
    u"2139 - Error retrieving the Integrator information (Classification - Call).\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2139 - Error al recuperar las informaciones del Integrador (Clasificación - Llamada).\rPóngase en contacto "
    u"con el administrador del sistema.\rErrCod.: "}};
// Partner of 2139 for no rows, complete without a code. The numbers of this pair are consecutive,
// which does not hold for every pair in this header.
inline constexpr TTextTriple MSG_2140_CLASSIFICATION{{
    u"2140 - Nenhuma configuração de Integrador foi encontrada (Classificação - Chamada).\rEntre em contato com "
    u"seu supervisor.",
    u"2140 - No Integrator configuration was found (Classification - Call).\rContact your supervisor.",
    u"2140 - No se encontró ninguna configuración de Integrador (Clasificación - Llamada).\rPóngase en contacto "
    u"con su supervisor."}};
// Failure text for the web hook. It has no bracketed moment, because a single pair, this one and
// 2080, covers the web hook.
inline constexpr TTextTriple MSG_2079{{
    u"2079 - Erro ao recuperar as informações do Webhook.\rContate o administrador do sistema.\rErrCod.: ",
    u"2079 - Error retrieving the Webhook information.\rContact the system administrator.\rErrCod.: ",
    u"2079 - Error al recuperar las informaciones del Webhook.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Partner of 2079 for no rows: a finished message that names the supervisor and takes no code.
inline constexpr TTextTriple MSG_2080{{
    u"2080 - Nenhuma configuração de Webhook foi encontrada.\rEntre em contato com seu supervisor.",
    u"2080 - No Webhook configuration was found.\rContact your supervisor.",
    u"2080 - No se encontró ninguna configuración de Webhook.\rPóngase en contacto con su supervisor."}};
// Describes a blank address, not a failed read, so there is no code to append. The sentence says
// that the service will be disabled, which holds only if the place that uses it also turns the
// notifications off; keep the two in step.
inline constexpr TTextTriple MSG_2062{{
    u"2062 - O endereço de Web Service para Notificações SIP está em branco, o serviço será desativado.\rContate "
    u"o administrador do sistema.",
    u"2062 - The Web Service address for SIP Notifications is blank, the service will be disabled.\rContact the "
    u"system administrator.",
    u"2062 - La dirección del Web Service para Notificaciones SIP está en blanco, el servicio será "
    u"desactivado.\rPóngase en contacto con el administrador del sistema."}};
// Failure text for the outgoing routes, with room for the code. In the Spanish text the literal
// breaks before "del", and the blank that separates the words stands at the end of the upper line.
inline constexpr TTextTriple MSG_2029{{
    u"2029 - Erro ao recuperar as informações de Rotas Saintes.\rContate o administrador do sistema.\rErrCod.: ",
    u"2029 - Error retrieving the Outgoing Routes information.\rContact the system administrator.\rErrCod.: ",
    u"2029 - Error al recuperar las informaciones de Rutas Salientes.\rPóngase en contacto con el administrador "
    u"del sistema.\rErrCod.: "}};
// Partner of 2029 for no rows. It ends with a full stop, so it goes with a mode that adds no
// number.
inline constexpr TTextTriple MSG_2030{{
    u"2030 - Nenhuma configuração de Rota Sainte foi encontrada.\rEntre em contato com seu supervisor.",
    u"2030 - No Outgoing Route configuration was found.\rContact your supervisor.",
    u"2030 - No se encontró ninguna configuración de Ruta Saliente.\rPóngase en contacto con su supervisor."}};
// Failure half for the pauses. Its partner for no pause at all is 2017, not 2032, so the number
// that follows is no guide to the pair.
inline constexpr TTextTriple MSG_2031{{
    u"2031 - Erro ao recuperar as informações de Pausa.\rContate o administrador do sistema.\rErrCod.: ",
    u"2031 - Error retrieving the Pause information.\rContact the system administrator.\rErrCod.: ",
    u"2031 - Error al recuperar las informaciones de Pausa.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// First of three steps of lack: 2017 means no pause at all, 2018 no system pause and 2019 no
// manual pause. Only the first describes an empty list; the other two can also be true of a list
// that has rows.
inline constexpr TTextTriple MSG_2017{{
    u"2017 - Este usuário não possui nenhuma Pausa configurada.\rEntre em contato com seu supervisor.",
    u"2017 - This user has no Pause configured.\rContact your supervisor.",
    u"2017 - Este usuario no tiene ninguna Pausa configurada.\rPóngase en contacto con su supervisor."}};
// True when the user's pauses include none of the system kind. It takes no code, since it
// describes the contents of the list and not the answer of a read.
inline constexpr TTextTriple MSG_2018{{
    u"2018 - Este usuário não possui nenhuma Pausa de sistema configurada.\rEntre em contato com seu supervisor.",
    u"2018 - This user has no system Pause configured.\rContact your supervisor.",
    u"2018 - Este usuario no tiene ninguna Pausa de sistema configurada.\rPóngase en contacto con su supervisor."}};
// Mirror of 2018 for the manual kind. A list with system pauses alone fits this text, and one with
// manual pauses alone fits 2018, so the two are not interchangeable.
inline constexpr TTextTriple MSG_2019{{
    u"2019 - Este usuário não possui nenhuma Pausa manual configurada.\rEntre em contato com seu supervisor.",
    u"2019 - This user has no manual Pause configured.\rContact your supervisor.",
    u"2019 - Este usuario no tiene ninguna Pausa manual configurada.\rPóngase en contacto con su supervisor."}};
// Scheduled pauses have a failure text here and no partner for an empty result. A Read whose
// pNoRows is null makes RunRead return -3 without adding a message of its own.
inline constexpr TTextTriple MSG_2059{{
    u"2059 - Erro ao recuperar as informações de Pausa Agendada.\rContate o administrador do sistema.\rErrCod.: ",
    u"2059 - Error retrieving the Scheduled Pause information.\rContact the system administrator.\rErrCod.: ",
    u"2059 - Error al recuperar las informaciones de Pausa Programada.\rPóngase en contacto con el administrador "
    u"del sistema.\rErrCod.: "}};
// Failure half for the call classifications, open for the code. The partner for no rows has the
// lower number 2015.
inline constexpr TTextTriple MSG_2032{{
    u"2032 - Erro ao recuperar as Classificações de Chamada.\rContate o administrador do sistema.\rErrCod.: ",
    u"2032 - Error retrieving the Call Classifications.\rContact the system administrator.\rErrCod.: ",
    u"2032 - Error al recuperar las Clasificaciones de Llamada.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Partner of 2032 for no rows. It speaks of classifications as a whole; a classification that
// exists but lacks its second level is the case of 2045.
inline constexpr TTextTriple MSG_2015{{
    u"2015 - Nenhuma Classificação foi encontrada.\rEntre em contato com seu supervisor.",
    u"2015 - No Classification was found.\rContact your supervisor.",
    u"2015 - No se encontró ninguna Clasificación.\rPóngase en contacto con su supervisor."}};
// Ends after a colon and a blank because the name of the classification follows. CALL_SUPERVISOR
// is the closing sentence, and it starts with neither a blank nor \r, so the separator has to be
// added between the name and that sentence. This text is no use without a name.
inline constexpr TTextTriple MSG_2045{{
    u"2045 - Não foram encontradas sub-classificações para a classificação: ",
    u"2045 - No sub-classifications were found for the classification: ",
    u"2045 - No se encontraron sub-clasificaciones para la clasificación: "}};
// Failure half for the classifications used for the history, kept apart from 2032 so that the
// number shows which of the two lists could not be read.
inline constexpr TTextTriple MSG_2106{{
    u"2106 - Erro ao recuperar as Classificações para Histórico.\rContate o administrador do sistema.\rErrCod.: ",
    u"2106 - Error retrieving the Classifications for History.\rContact the system administrator.\rErrCod.: ",
    u"2106 - Error al recuperar las Clasificaciones para Histórico.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Partner of 2106 for no rows, complete and without a code. An empty history list and an empty
// 2015 list are separate cases with separate numbers.
inline constexpr TTextTriple MSG_2107{{
    u"2107 - Nenhuma Classificação para Histórico foi encontrada.\rEntre em contato com seu supervisor.",
    u"2107 - No Classification for History was found.\rContact your supervisor.",
    u"2107 - No se encontró ninguna Clasificación para Histórico.\rPóngase en contacto con su supervisor."}};
// Failure half for the queues found by user. The queues found by team have their own pair, 2033
// and 2016, so the number tells which way of looking them up failed.
inline constexpr TTextTriple MSG_2157{{
    u"2157 - Erro ao recuperar as Filas por Usuário.\rContate o administrador do sistema.\rErrCod.: ",
    u"2157 - Error retrieving the Queues by User.\rContact the system administrator.\rErrCod.: ",
    u"2157 - Error al recuperar las Colas por Usuario.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Apart from the number its wording is the same as that of 2016, in all three languages. The
// number is therefore the one sign that the lookup by user, and not by team, came back empty; do
// not merge the two.
inline constexpr TTextTriple MSG_2158{{
    u"2158 - Este usuário não esta associado a nenhuma Fila universal.\rEntre em contato com seu supervisor.",
    u"2158 - This user is not associated with any universal Queue.\rContact your supervisor.",
    u"2158 - Este usuario no está asociado a ninguna Cola universal.\rPóngase en contacto con su supervisor."}};
// Failure half for the queues found by team, with the code to be appended. Its partner for no rows
// is 2016.
inline constexpr TTextTriple MSG_2033{{
    u"2033 - Erro ao recuperar as Filas por Equipe.\rContate o administrador do sistema.\rErrCod.: ",
    u"2033 - Error retrieving the Queues by Team.\rContact the system administrator.\rErrCod.: ",
    u"2033 - Error al recuperar las Colas por Equipo.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Partner of 2033 for no rows. The sentence speaks of the user although the lookup is by team, and
// matches 2158 word for word after the number.
inline constexpr TTextTriple MSG_2016{{
    u"2016 - Este usuário não esta associado a nenhuma Fila universal.\rEntre em contato com seu supervisor.",
    u"2016 - This user is not associated with any universal Queue.\rContact your supervisor.",
    u"2016 - Este usuario no está asociado a ninguna Cola universal.\rPóngase en contacto con su supervisor."}};
// First of three texts, one for each channel, that wait for a queue name: 2042 telephony, 2043
// chat, 2044 e-mail. A queue called Sales gives "2042 - No telephony classifications were found
// for the queue: Sales", after which CALL_SUPERVISOR can close the message. They concern a queue
// that was found but has no classifications for the channel.
inline constexpr TTextTriple MSG_2042{{
    u"2042 - Não foram encontradas classificações telefônicas para a fila: ",
    u"2042 - No telephony classifications were found for the queue: ",
    u"2042 - No se encontraron clasificaciones telefónicas para la cola: "}};
// Chat variant of 2042. A queue can lack classifications on several channels, and each lack has
// its own number, so several of these may apply to one name.
inline constexpr TTextTriple MSG_2043{{
    u"2043 - Não foram encontradas classificações de chat para a fila: ",
    u"2043 - No chat classifications were found for the queue: ",
    u"2043 - No se encontraron clasificaciones de chat para la cola: "}};
// E-mail variant of 2042. The name goes directly after the final blank; a number there would read
// as the name of a queue.
inline constexpr TTextTriple MSG_2044{{
    u"2044 - Não foram encontradas classificações de e-mail para a fila: ",
    u"2044 - No e-mail classifications were found for the queue: ",
    u"2044 - No se encontraron clasificaciones de e-mail para la cola: "}};
// General text for a team without associated queues; 2072 to 2074 say the same for a single
// channel. It names no queue and takes no code, unlike 2042 to 2044.
inline constexpr TTextTriple MSG_2071{{
    u"2071 - Não foram encontradas filas associadas para esta equipe.\rEntre em contato com seu supervisor.",
    u"2071 - No queues associated with this team were found.\rContact your supervisor.",
    u"2071 - No se encontraron colas asociadas para este equipo.\rPóngase en contacto con su supervisor."}};
// Telephony case of 2071. It can hold while the team has chat or messaging queues, so it does not
// imply the general text.
inline constexpr TTextTriple MSG_2072{{
    u"2072 - Não foram encontradas filas de Telefonia associadas para esta equipe.\rEntre em contato com seu "
    u"supervisor.",
    u"2072 - No Telephony queues associated with this team were found.\rContact your supervisor.",
    u"2072 - No se encontraron colas de Telefonía asociadas para este equipo.\rPóngase en contacto con su "
    u"supervisor."}};
// Chat case of 2071. Here the lack is of queues for the channel; 2043 is about a queue that exists
// but has no chat classifications.
inline constexpr TTextTriple MSG_2073{{
    u"2073 - Não foram encontradas filas de Chat associadas para esta equipe.\rEntre em contato com seu "
    u"supervisor.",
    u"2073 - No Chat queues associated with this team were found.\rContact your supervisor.",
    u"2073 - No se encontraron colas de Chat asociadas para este equipo.\rPóngase en contacto con su supervisor."}};
// Messaging case of 2071. This group says Messaging, whereas the classification texts 2042 to 2044
// speak of e-mail.
inline constexpr TTextTriple MSG_2074{{
    u"2074 - Não foram encontradas filas de Mensageria associadas para esta equipe.\rEntre em contato com seu "
    u"supervisor.",
    u"2074 - No Messaging queues associated with this team were found.\rContact your supervisor.",
    u"2074 - No se encontraron colas de Mensajería asociadas para este equipo.\rPóngase en contacto con su "
    u"supervisor."}};
// Failure half for the custom forms, open for the code. Three texts cover the forms: 2113 for a
// failed read, 2114 for no form at all and 2115 for a single sub-classification without one.
inline constexpr TTextTriple MSG_2113{{
    u"2113 - Erro ao recuperar as informações de Formulários Customizados.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2113 - Error retrieving the Custom Forms information.\rContact the system administrator.\rErrCod.: ",
    u"2113 - Error al recuperar las informaciones de Formularios personalizados.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Partner of 2113 for no rows. Complete, so it is collected without the -3.
inline constexpr TTextTriple MSG_2114{{
    u"2114 - Nenhum Formulário Customizado foi encontrado.\rEntre em contato com seu supervisor.",
    u"2114 - No Custom Form was found.\rContact your supervisor.",
    u"2114 - Ningún Formulario Personalizado fue encontrado.\rPóngase en contacto con su supervisor."}};
// Waits for the name of a sub-classification after the final blank, in the way 2045 waits for a
// classification. It carries no advice on whom to contact; CALL_SUPERVISOR supplies that.
inline constexpr TTextTriple MSG_2115{{
    u"2115 - Não foram encontrados formulários customizados para a sub-classificação: ",
    u"2115 - No custom forms were found for the sub-classification: ",
    u"2115 - No se encontraron formularios personalizados para la sub-clasificación: "}};
// The transfer texts that follow, like this one, exist as failures only: this header gives no
// message for an empty list of transfer targets. English says IVR where the constants and the
// other two languages say URA.
inline constexpr TTextTriple MSG_2037{{
    u"2037 - Erro ao recuperar as Transferências para URA.\rContate o administrador do sistema.\rErrCod.: ",
    u"2037 - Error retrieving the Transfers to IVR.\rContact the system administrator.\rErrCod.: ",
    u"2037 - Error al recuperar las Transferencias para URA.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Failure text for transfers to the survey after the service. The number jumps by two from 2037,
// and 2038 is not among the numbers used in this header.
inline constexpr TTextTriple MSG_2039{{
    u"2039 - Erro ao recuperar as Transferências de Pesquisa Pós Atendimento.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2039 - Error retrieving the Post-Service Survey Transfers.\rContact the system administrator.\rErrCod.: ",
    u"2039 - Error al recuperar las Transferencias de Encuesta Post Atención.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Failure text for transfers to a virtual extension. Each kind of target has its own number, so
// two failing reads give two messages that can be told apart.
inline constexpr TTextTriple MSG_2047{{
    u"2047 - Erro ao recuperar as Transferências para Ramal Virtual.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2047 - Error retrieving the Transfers to Virtual Extension.\rContact the system administrator.\rErrCod.: ",
    u"2047 - Error al recuperar las Transferencias para Ramal Virtual.\rPóngase en contacto con el administrador "
    u"del sistema.\rErrCod.: "}};
// Failure text for transfers to consultation, open for the code: -99 gives "ErrCod.: -99".
inline constexpr TTextTriple MSG_2049{{
    u"2049 - Erro ao recuperar as Transferências para Consulta.\rContate o administrador do sistema.\rErrCod.: ",
    u"2049 - Error retrieving the Transfers to Consultation.\rContact the system administrator.\rErrCod.: ",
    u"2049 - Error al recuperar las Transferencias para Consulta.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Failure text for transfers to a queue. It concerns queues as targets of a transfer, not the
// queues of the agent or the team, which are 2157 and 2033.
inline constexpr TTextTriple MSG_2051{{
    u"2051 - Erro ao recuperar as Transferências para Fila.\rContate o administrador do sistema.\rErrCod.: ",
    u"2051 - Error retrieving the Transfers to Queue.\rContact the system administrator.\rErrCod.: ",
    u"2051 - Error al recuperar las Transferencias para Cola.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Failure text for transfers to an agent, the last of the transfer group. An empty result has no
// wording here, as with the other targets.
inline constexpr TTextTriple MSG_2053{{
    u"2053 - Erro ao recuperar as Transferências para Agente.\rContate o administrador do sistema.\rErrCod.: ",
    u"2053 - Error retrieving the Transfers to Agent.\rContact the system administrator.\rErrCod.: ",
    u"2053 - Error al recuperar las Transferencias para Agente.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Failure text for the conference settings. With no partner for an empty result, such a read can
// leave pNoRows null, and RunRead then returns the -3 with nothing added.
inline constexpr TTextTriple MSG_2058{{
    u"2058 - Erro ao recuperar as informações de Conferencia.\rContate o administrador do sistema.\rErrCod.: ",
    u"2058 - Error retrieving the Conference information.\rContact the system administrator.\rErrCod.: ",
    u"2058 - Error al recuperar las informaciones de Conferencia.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Failure text for the stores. Its number is lower than that of the conference text above it: the
// constants are grouped by subject, so search by number instead of relying on the order.
inline constexpr TTextTriple MSG_2055{{
    u"2055 - Erro ao recuperar as informações da Loja.\rContate o administrador do sistema.\rErrCod.: ",
    u"2055 - Error retrieving the Store information.\rContact the system administrator.\rErrCod.: ",
    u"2055 - Error al recuperar las informaciones de la Tienda.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Failure text for the list of teams itself. The users of a team are 2116 and 2138, and the queues
// of a team are 2033.
inline constexpr TTextTriple MSG_2155{{
    u"2155 - Erro ao recuperar os Equipes do Sistema.\rContate o administrador do sistema.\rErrCod.: ",
    u"2155 - Error retrieving the System Teams.\rContact the system administrator.\rErrCod.: ",
    u"2155 - Error al recuperar los Equipos del Sistema.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Failure text for the users found by team alone. The wider lookup that takes in associates has
// its own text, 2138, so the number shows which of the two user lists is affected.
inline constexpr TTextTriple MSG_2116{{
    u"2116 - Erro ao recuperar os Usuários do Sistema por Equipe.\rContate o administrador do sistema.\rErrCod.: ",
    u"2116 - Error retrieving the System Users by Team.\rContact the system administrator.\rErrCod.: ",
    u"2116 - Error al recuperar los Usuarios del Sistema por Equipo.\rPóngase en contacto con el administrador "
    u"del sistema.\rErrCod.: "}};
// Same as 2116 but for the lookup that includes associates. The added words are the sole
// difference in meaning, so keep them when rewording either text.
inline constexpr TTextTriple MSG_2138{{
    u"2138 - Erro ao recuperar os Usuários do Sistema por Equipe e Associados.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2138 - Error retrieving the System Users by Team and Associates.\rContact the system administrator.\rErrCod.: ",
    u"2138 - Error al recuperar los Usuarios del Sistema por Equipo y Asociados.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Failure half for the user profiles of the company. Unlike the user lists just above, the
// profiles also have a text for no rows, 2152.
inline constexpr TTextTriple MSG_2151{{
    u"2151 - Erro ao recuperar os Perfis de Usuário do Sistema por Empresa.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2151 - Error retrieving the System User Profiles by Company.\rContact the system administrator.\rErrCod.: ",
    u"2151 - Error al recuperar los Perfiles de Usuario del Sistema por Empresa.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Partner of 2151 for no rows. It names the supervisor and ends with a full stop, so no code
// follows.
inline constexpr TTextTriple MSG_2152{{
    u"2152 - Nenhuma informação de Perfil de Usuário foi encontrada.\rEntre em contato com seu supervisor.",
    u"2152 - No User Profile information was found.\rContact your supervisor.",
    u"2152 - No se encontró ninguna información de Perfil de Usuario.\rPóngase en contacto con su supervisor."}};
// Failure text for the campaigns of the company. Campaigns, mailings and chats are three lists by
// company, each with a number of its own and none with a text for an empty result.
inline constexpr TTextTriple MSG_2143{{
    u"2143 - Erro ao recuperar as Campanhas do Sistema por Empresa.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2143 - Error retrieving the System Campaigns by Company.\rContact the system administrator.\rErrCod.: ",
    u"2143 - Error al recuperar las Campañas del Sistema por Empresa.\rPóngase en contacto con el administrador "
    u"del sistema.\rErrCod.: "}};
// Failure text for the mailings of the company. It is consecutive to 2143, but these are two
// separate failures and not a pair of failure and no rows.
inline constexpr TTextTriple MSG_2144{{
    u"2144 - Erro ao recuperar os Mailings do Sistema por Empresa.\rContate o administrador do sistema.\rErrCod.: ",
    u"2144 - Error retrieving the System Mailings by Company.\rContact the system administrator.\rErrCod.: ",
    u"2144 - Error al recuperar los Mailings del Sistema por Empresa.\rPóngase en contacto con el administrador "
    u"del sistema.\rErrCod.: "}};
// Failure text for the chats by company. The chat engines in 2156 are looked up by team instead,
// so the closing words of the sentence matter for finding the setting at fault.
inline constexpr TTextTriple MSG_2149{{
    u"2149 - Erro ao recuperar os Chats do Sistema por Empresa.\rContate o administrador do sistema.\rErrCod.: ",
    u"2149 - Error retrieving the System Chats by Company.\rContact the system administrator.\rErrCod.: ",
    u"2149 - Error al recuperar los Chats del Sistema por Empresa.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Failure text for the chat engines by team, with the code to be appended. It has no partner for
// an empty list.
inline constexpr TTextTriple MSG_2156{{
    u"2156 - Erro ao recuperar os Motores de Chat do Sistema por Equipe.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2156 - Error retrieving the System Chat Engines by Team.\rContact the system administrator.\rErrCod.: ",
    u"2156 - Error al recuperar los Motores de Chat del Sistema por Equipo.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// First of three outcomes for the messaging settings: 2066 when they cannot be read, 2067 when
// there are none and 2068 when they exist but cannot be used. The first two end open for a code,
// the third does not.
inline constexpr TTextTriple MSG_2066{{
    u"2066 - Erro ao recuperar os Configurações da Mensageria.\rContate o administrador do sistema.\rErrCod.: ",
    u"2066 - Error retrieving the Messaging Settings.\rContact the system administrator.\rErrCod.: ",
    u"2066 - Error al recuperar las Configuraciones de la Mensajería.\rPóngase en contacto con el administrador "
    u"del sistema.\rErrCod.: "}};
// A text for no rows that still ends in "ErrCod.: ". It needs NoRows::CollectWithCode, which
// completes it to "ErrCod.: -3"; with plain Collect the message would stop at the colon. It also
// names the system administrator, where 2080 and 2030 name the supervisor.
inline constexpr TTextTriple MSG_2067{{
    u"2067 - Não foram encontradas configurações de envio para Mensageria.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2067 - No sending settings were found for Messaging.\rContact the system administrator.\rErrCod.: ",
    u"2067 - No se encontraron configuraciones de envío para Mensajería.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// For settings that were found but are not valid. The read itself succeeded in that case, so there
// is no code to report and the text ends with a full stop.
inline constexpr TTextTriple MSG_2068{{
    u"2068 - As Configurações de envio para Mensageria são inválidas.\rContate o administrador do sistema.",
    u"2068 - The sending settings for Messaging are invalid.\rContact the system administrator.",
    u"2068 - Las Configuraciones de envío para Mensajería no son válidas.\rPóngase en contacto con el "
    u"administrador del sistema."}};
// Failure text for the standard replies. They are a list separate from the sending settings of
// 2066 to 2068, and this header has no message for an empty one.
inline constexpr TTextTriple MSG_2069{{
    u"2069 - Erro ao recuperar as Respostas Padrões da Mensageria.\rContate o administrador do sistema.\rErrCod.: ",
    u"2069 - Error retrieving the Messaging Standard Replies.\rContact the system administrator.\rErrCod.: ",
    u"2069 - Error al recuperar las Respuestas Padrón de la Mensajería.\rPóngase en contacto con el administrador "
    u"del sistema.\rErrCod.: "}};
// Failure text for the first login information, open for the code and without a partner for no
// rows.
inline constexpr TTextTriple MSG_2112{{
    u"2112 - Erro ao recuperar as Informações do Primeiro Login.\rContate o administrador do sistema.\rErrCod.: ",
    u"2112 - Error retrieving the First Login Information.\rContact the system administrator.\rErrCod.: ",
    u"2112 - Error al recuperar las Informaciones del Primer Login.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Failure text for the users shared in the datebook. It is about reading users, so it says nothing
// of the pauses the same module needs; those are 2097 and 2098.
inline constexpr TTextTriple MSG_2131{{
    u"2131 - Erro ao recuperar os usuários compartilhados para o módulo de Compromissos.\rContate o administrador "
    u"do sistema.\rErrCod.: ",
    u"2131 - Error retrieving the shared users for the Datebook module.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2131 - Error al recuperar los usuarios compartidos para el módulo de Compromisos.\rPóngase en contacto con "
    u"el administrador del sistema.\rErrCod.: "}};
// First of six CRM texts that differ in the number and the word in brackets. The lists are
// separate reads as far as the messages go, so one failure does not hide which default is
// concerned. None has a partner for an empty list.
inline constexpr TTextTriple MSG_2117{{
    u"2117 - Erro ao recuperar os padrões de CRM (Endereço).\rContate o administrador do sistema.\rErrCod.: ",
    u"2117 - Error retrieving the CRM defaults (Address).\rContact the system administrator.\rErrCod.: ",
    u"2117 - Error al recuperar los patrones de CRM (Dirección).\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// CRM defaults for the phone. Keep the bracket in step with the number: it is the only part of the
// sentence that says which of the six lists is meant.
inline constexpr TTextTriple MSG_2118{{
    u"2118 - Erro ao recuperar os padrões de CRM (Telefone).\rContate o administrador do sistema.\rErrCod.: ",
    u"2118 - Error retrieving the CRM defaults (Phone).\rContact the system administrator.\rErrCod.: ",
    u"2118 - Error al recuperar los patrones de CRM (Telefonía).\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// CRM defaults for the e-mail. The code follows the final blank, as in 2117.
inline constexpr TTextTriple MSG_2119{{
    u"2119 - Erro ao recuperar os padrões de CRM (E-Mail).\rContate o administrador do sistema.\rErrCod.: ",
    u"2119 - Error retrieving the CRM defaults (E-Mail).\rContact the system administrator.\rErrCod.: ",
    u"2119 - Error al recuperar los patrones de CRM (E-mail).\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// CRM defaults for the form of address, which English calls Title. It is not the address list,
// which is 2117.
inline constexpr TTextTriple MSG_2120{{
    u"2120 - Erro ao recuperar os padrões de CRM (Tratamento).\rContate o administrador do sistema.\rErrCod.: ",
    u"2120 - Error retrieving the CRM defaults (Title).\rContact the system administrator.\rErrCod.: ",
    u"2120 - Error al recuperar los patrones de CRM (Tratamiento).\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// CRM defaults for the profession. This ends the run 2117 to 2121; the sixth list, the company,
// has a number outside it.
inline constexpr TTextTriple MSG_2121{{
    u"2121 - Erro ao recuperar os padrões de CRM (Profissão).\rContate o administrador do sistema.\rErrCod.: ",
    u"2121 - Error retrieving the CRM defaults (Profession).\rContact the system administrator.\rErrCod.: ",
    u"2121 - Error al recuperar los patrones de CRM (Profesión).\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// CRM defaults for the company, placed with its group although its number is 2150. Here Company is
// a kind of CRM default, whereas in 2143 or 2151 it is the scope of the lookup.
inline constexpr TTextTriple MSG_2150{{
    u"2150 - Erro ao recuperar os padrões de CRM (Empresa).\rContate o administrador do sistema.\rErrCod.: ",
    u"2150 - Error retrieving the CRM defaults (Company).\rContact the system administrator.\rErrCod.: ",
    u"2150 - Error al recuperar los patrones de CRM (Empresa).\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Failure text for the form fields of the contacts module. These are not the custom forms of 2113,
// which belong to sub-classifications.
inline constexpr TTextTriple MSG_2126{{
    u"2126 - Erro ao recuperar os campos do formulário para o módulo de Contatos.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2126 - Error retrieving the form fields for the Contacts module.\rContact the system administrator.\rErrCod.: ",
    u"2126 - Error al recuperar los campos del formulario para el módulo de Contactos.\rPóngase en contacto con "
    u"el administrador del sistema.\rErrCod.: "}};
// Failure half for the order statuses. The proposals have three status lists told apart by the
// bracket, order here, workflow in 2089 and blacklist in 2091, and a fourth for the products in
// 2108.
inline constexpr TTextTriple MSG_2153{{
    u"2153 - Erro ao recuperar os status (pedido) para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2153 - Error retrieving the statuses (order) for the Proposals module.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2153 - Error al recuperar los status (pedido) para el módulo de Propuestas.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Partner of 2153 for no rows, open for a code. The no-rows texts of the proposals module all end
// this way and name the system administrator, so they go with NoRows::CollectWithCode and not with
// Collect.
inline constexpr TTextTriple MSG_2154{{
    u"2154 - Não foram encontrados status (pedido) para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2154 - No statuses (order) were found for the Proposals module.\rContact the system administrator.\rErrCod.: ",
    u"2154 - No se encontraron status (pedido) para el módulo de Propuestas.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Failure half for the general settings of the proposals. The lists of the module have their own
// pairs, so this one does not stand for them.
inline constexpr TTextTriple MSG_2083{{
    u"2083 - Erro ao recuperar os Configurações de Propostas.\rContate o administrador do sistema.\rErrCod.: ",
    u"2083 - Error retrieving the Proposals Settings.\rContact the system administrator.\rErrCod.: ",
    u"2083 - Error al recuperar las Configuraciones de Propuestas.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Partner of 2083 for no rows. As the code is -3 in that case, the finished message ends in
// "ErrCod.: -3", and the sentence before it is what separates it from a failure.
inline constexpr TTextTriple MSG_2084{{
    u"2084 - Não foram encontradas configurações de Propostas.\rContate o administrador do sistema.\rErrCod.: ",
    u"2084 - No Proposals settings were found.\rContact the system administrator.\rErrCod.: ",
    u"2084 - No se encontraron configuraciones de Propuestas.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Failure half for the delivery methods. Delivery, payment and contact methods have similar
// sentences, so take care to change the right one of 2085, 2087 and 2110.
inline constexpr TTextTriple MSG_2085{{
    u"2085 - Erro ao recuperar as formas de entrega para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2085 - Error retrieving the delivery methods for the Proposals module.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2085 - Error al recuperar las formas de entrega para el módulo de Propuestas.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Partner of 2085 for no rows, with the code to be appended after the final blank.
inline constexpr TTextTriple MSG_2086{{
    u"2086 - Não foram encontradas formas de entrega para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2086 - No delivery methods were found for the Proposals module.\rContact the system administrator.\rErrCod.: ",
    u"2086 - No se encontraron formas de entrega para el módulo de Propuestas.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Failure half for the payment methods themselves. The cards and banks that belong to them are
// read under 2122 and 2123.
inline constexpr TTextTriple MSG_2087{{
    u"2087 - Erro ao recuperar as formas de pagamento para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2087 - Error retrieving the payment methods for the Proposals module.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2087 - Error al recuperar las formas de pago para el módulo de Propuestas.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Partner of 2087 for no rows. Payment methods may be present while their cards or banks are not,
// and those cases are 2124 and 2125.
inline constexpr TTextTriple MSG_2088{{
    u"2088 - Não foram encontradas formas de pagamento para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2088 - No payment methods were found for the Proposals module.\rContact the system administrator.\rErrCod.: ",
    u"2088 - No se encontraron formas de pago para el módulo de Propuestas.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Failure half for the cards of the payment methods. Its partner is 2124, because 2123 is the
// failure of the banks: the numbers go failure, failure, no rows, no rows. Pairing by the next
// number would report missing cards as a failed read of the banks.
inline constexpr TTextTriple MSG_2122{{
    u"2122 - Erro ao recuperar as cartões para as formas de pagamento no módulo de Propostas.\rContate o "
    u"administrador do sistema.\rErrCod.: ",
    u"2122 - Error retrieving the cards for the payment methods in the Proposals module.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2122 - Error al recuperar las tarjetas para las formas de pago en el módulo de Propuestas.\rPóngase en "
    u"contacto con el administrador del sistema.\rErrCod.: "}};
// Partner of 2122, standing next to it here although the numbers are two apart. Open for the -3.
inline constexpr TTextTriple MSG_2124{{
    u"2124 - Não foram encontrados cartões para as formas de pagamento no módulo de Propostas.\rContate o "
    u"administrador do sistema.\rErrCod.: ",
    u"2124 - No cards were found for the payment methods in the Proposals module.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2124 - No se encontraron tarjetas para las formas de pago en el módulo de Propuestas.\rPóngase en contacto "
    u"con el administrador del sistema.\rErrCod.: "}};
// Failure half for the banks of the payment methods; its partner is 2125. It has a lower number
// than the constant above because the pairs are kept together.
inline constexpr TTextTriple MSG_2123{{
    u"2123 - Erro ao recuperar os bancos para as formas de pagamento no módulo de Propostas.\rContate o "
    u"administrador do sistema.\rErrCod.: ",
    u"2123 - Error retrieving the banks for the payment methods in the Proposals module.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2123 - Error al recuperar los bancos para las formas de pago en el módulo de Propuestas.\rPóngase en "
    u"contacto con el administrador del sistema.\rErrCod.: "}};
// Partner of 2123 for no rows. A Read for the banks takes 2123 as pError and this one as pNoRows.
inline constexpr TTextTriple MSG_2125{{
    u"2125 - Não foram encontrados bancos para as formas de pagamento no módulo de Propostas.\rContate o "
    u"administrador do sistema.\rErrCod.: ",
    u"2125 - No banks were found for the payment methods in the Proposals module.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2125 - No se encontraron bancos para las formas de pago en el módulo de Propuestas.\rPóngase en contacto "
    u"con el administrador del sistema.\rErrCod.: "}};
// Failure half for the workflow statuses. The three languages keep the word workflow untranslated,
// so it can be used to find the pair.
inline constexpr TTextTriple MSG_2089{{
    u"2089 - Erro ao recuperar os status (workflow) para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2089 - Error retrieving the statuses (workflow) for the Proposals module.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2089 - Error al recuperar los status (workflow) para el módulo de Propuestas.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Partner of 2089 for no rows, completed by the appended code. It is about the list of workflow
// statuses and says nothing of the order or blacklist ones.
inline constexpr TTextTriple MSG_2090{{
    u"2090 - Não foram encontrados status (workflow) para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2090 - No statuses (workflow) were found for the Proposals module.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2090 - No se encontraron status (workflow) para el módulo de Propuestas.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Failure half for the blacklist statuses. Without the bracket it would read the same as 2089
// apart from the number.
inline constexpr TTextTriple MSG_2091{{
    u"2091 - Erro ao recuperar os status (blacklist) para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2091 - Error retrieving the statuses (blacklist) for the Proposals module.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2091 - Error al recuperar los status (blacklist) para el módulo de Propuestas.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Partner of 2091 for no rows. The open ending needs the code, or the message breaks off at the
// colon.
inline constexpr TTextTriple MSG_2092{{
    u"2092 - Não foram encontrados status (blacklist) para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2092 - No statuses (blacklist) were found for the Proposals module.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2092 - No se encontraron status (blacklist) para el módulo de Propuestas.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Failure half for the product categories, a list separate from the products in 2095. The number
// shows at which of the two levels the loading failed.
inline constexpr TTextTriple MSG_2093{{
    u"2093 - Erro ao recuperar as categorias de produtos para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2093 - Error retrieving the product categories for the Proposals module.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2093 - Error al recuperar las categorías de productos para el módulo de Propuestas.\rPóngase en contacto "
    u"con el administrador del sistema.\rErrCod.: "}};
// Partner of 2093 for no rows, again with room for the code.
inline constexpr TTextTriple MSG_2094{{
    u"2094 - Não foram encontrados categorias de produtos para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2094 - No product categories were found for the Proposals module.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2094 - No se encontraron categorías de productos para el módulo de Propuestas.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Failure half for the products. It differs from the category text by little more than one word in
// each language, so compare all three languages when editing either.
inline constexpr TTextTriple MSG_2095{{
    u"2095 - Erro ao recuperar os produtos para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2095 - Error retrieving the products for the Proposals module.\rContact the system administrator.\rErrCod.: ",
    u"2095 - Error al recuperar los productos para el módulo de Propuestas.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Partner of 2095 for no rows. Categories may exist without any product, so this can apply when
// 2094 does not.
inline constexpr TTextTriple MSG_2096{{
    u"2096 - Não foram encontrados produtos para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2096 - No products were found for the Proposals module.\rContact the system administrator.\rErrCod.: ",
    u"2096 - No se encontraron productos para el módulo de Propuestas.\rPóngase en contacto con el administrador "
    u"del sistema.\rErrCod.: "}};
// Failure half for the statuses of the products. Those of the proposals themselves are 2153, 2089
// and 2091.
inline constexpr TTextTriple MSG_2108{{
    u"2108 - Erro ao recuperar os status dos produtos para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2108 - Error retrieving the product statuses for the Proposals module.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2108 - Error al recuperar los status de los productos para el módulo de Propuestas.\rPóngase en contacto "
    u"con el administrador del sistema.\rErrCod.: "}};
// Partner of 2108 for no rows, open for the code like the other no-rows texts of the module.
inline constexpr TTextTriple MSG_2109{{
    u"2109 - Não foram encontrados status de produtos para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2109 - No product statuses were found for the Proposals module.\rContact the system administrator.\rErrCod.: ",
    u"2109 - No se encontraron status de productos para el módulo de Propuestas.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Failure half for the contact methods of the proposals. The contacts module is a different
// subject, with 2126 as its text.
inline constexpr TTextTriple MSG_2110{{
    u"2110 - Erro ao recuperar as formas de contato para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2110 - Error retrieving the contact methods for the Proposals module.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2110 - Error al recuperar las formas de contacto para el módulo de Propuestas.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Partner of 2110 for no rows and the last text in this header that ends open for a code. The four
// pause texts after it are complete.
inline constexpr TTextTriple MSG_2111{{
    u"2111 - Não foram encontradas formas de contato para o módulo de Propostas.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"2111 - No contact methods were found for the Proposals module.\rContact the system administrator.\rErrCod.: ",
    u"2111 - No se encontraron formas de contacto para el módulo de Propuestas.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// For click to call without an active pause; 2160 covers the lack of a pause configuration
// altogether. The word Active is what separates the two, so it must not be lost in a translation.
// No code follows, as a pause in use is a matter of settings and not of a failed read.
inline constexpr TTextTriple MSG_2159{{
    u"2159 - Nenhuma configuração de Pausa Ativa foi encontrada para o função de click to call.\rEntre em contato "
    u"com seu supervisor.",
    u"2159 - No Active Pause configuration was found for the click to call function.\rContact your supervisor.",
    u"2159 - No se encontró ninguna configuración de Pausa Activa para la función de click to call.\rPóngase en "
    u"contacto con su supervisor."}};
// Wider case of 2159, without the word Active. The datebook has the same two steps in 2097 and
// 2098.
inline constexpr TTextTriple MSG_2160{{
    u"2160 - Nenhuma configuração de Pausa foi encontrada para o função de click to call.\rEntre em contato com "
    u"seu supervisor.",
    u"2160 - No Pause configuration was found for the click to call function.\rContact your supervisor.",
    u"2160 - No se encontró ninguna configuración de Pausa para la función de click to call.\rPóngase en contacto "
    u"con su supervisor."}};
// Datebook counterpart of 2159. The function named in the sentence is the only clue, besides the
// number, to which feature lacks its active pause.
inline constexpr TTextTriple MSG_2097{{
    u"2097 - Nenhuma configuração de Pausa Ativa foi encontrada para o módulo de Compromissos.\rEntre em contato "
    u"com seu supervisor.",
    u"2097 - No Active Pause configuration was found for the Datebook module.\rContact your supervisor.",
    u"2097 - No se encontró ninguna configuración de Pausa Activa para el módulo de Compromisos.\rPóngase en "
    u"contacto con su supervisor."}};
// Datebook counterpart of 2160. Click to call and the datebook each have their own two texts, so a
// single pause that is missing can call for one message per feature.
inline constexpr TTextTriple MSG_2098{{
    u"2098 - Nenhuma configuração de Pausa foi encontrada para o módulo de Compromissos.\rEntre em contato com "
    u"seu supervisor.",
    u"2098 - No Pause configuration was found for the Datebook module.\rContact your supervisor.",
    u"2098 - No se encontró ninguna configuración de Pausa para el módulo de Compromisos.\rPóngase en contacto "
    u"con su supervisor."}};

// Progress lines.
inline constexpr TTextTriple PROGRESS_INTEGRATIONS{
    {u"Recuperando configurações para o Integrador", u"Retrieving the configuration for the Integrator",
     u"Recuperando configuraciones para el Integrado"}};
// Like the other progress lines, it has no number, no \r and no closing punctuation, and it waits
// for nothing to be appended. The web hook has a line of its own, while the moments of the
// Integrator share one.
inline constexpr TTextTriple PROGRESS_WEBHOOK{
    {u"Recuperando configurações para o Webhook", u"Retrieving the configuration for the Webhook",
     u"Recuperando configuraciones para el Webhook"}};
// Goes with the reads whose failures are reported by 2029 and 2030.
inline constexpr TTextTriple PROGRESS_ROUTES{
    {u"Recuperando configurações de rotas saintes", u"Retrieving the outgoing routes configuration",
     u"Recuperando configuraciones de rutas saintes"}};
// Goes with 2031 and the three texts 2017 to 2019. The scheduled pauses are announced separately.
inline constexpr TTextTriple PROGRESS_PAUSES{
    {u"Recuperando configurações de Pausas", u"Retrieving the Pauses configuration",
     u"Recuperando configuraciones de Pausas"}};
// Goes with 2059. Changing the word for a scheduled pause means changing it in that message as
// well.
inline constexpr TTextTriple PROGRESS_SCHEDULED_PAUSES{
    {u"Recuperando configurações de Pausas Agendadas", u"Retrieving the Scheduled Pauses configuration",
     u"Recuperando configuraciones de Pausas Programadas"}};
// Goes with 2032 and 2015. The classifications for the history have the next line to themselves.
inline constexpr TTextTriple PROGRESS_CLASSIFICATIONS{
    {u"Recuperando configurações de Classificação", u"Retrieving the Classification configuration",
     u"Recuperando configuraciones de Clasificación"}};
// Goes with 2106 and 2107, so the step on display and the number of a message can be matched.
inline constexpr TTextTriple PROGRESS_HISTORY_CLASSIFICATIONS{
    {u"Recuperando Classificação para Histórico", u"Retrieving the Classification for History",
     u"Recuperando lasificación para Histórico"}};
// The bracket says by which key the queues are looked up, here the user, as in 2157. The constant
// says AGENT where the text says User.
inline constexpr TTextTriple PROGRESS_AGENT_QUEUES{
    {u"Recuperando configurações de Fila (Por Usuário)", u"Retrieving the Queue configuration (By User)",
     u"Recuperando configuraciones de Cola (Por Usuario)"}};
// Same as the line above for the lookup by team, as in 2033. Without the bracket the two steps
// would look like one repeated step.
inline constexpr TTextTriple PROGRESS_TEAM_QUEUES{
    {u"Recuperando configurações de Fila (Por Equipe)", u"Retrieving the Queue configuration (By Team)",
     u"Recuperando configuraciones de Cola (Por Equipo)"}};
// First of six transfer lines, one for each of the failures 2037, 2039, 2047, 2049, 2051 and 2053.
inline constexpr TTextTriple PROGRESS_XFER_URA{
    {u"Recuperando Transferências para URA", u"Retrieving Transfers to IVR", u"Recuperando Transferencias para URA"}};
// Goes with 2039, whose text describes the survey more fully as one after the service.
inline constexpr TTextTriple PROGRESS_XFER_SURVEY{
    {u"Recuperando Transferências para Pesquisa", u"Retrieving Transfers to Survey",
     u"Recuperando Transferencias para Busca"}};
// Goes with 2047. The kind of target comes last in the sentence, so the transfer lines differ only
// at their end.
inline constexpr TTextTriple PROGRESS_XFER_VIRTUAL{
    {u"Recuperando Transferências para Ramal Virtual", u"Retrieving Transfers to Virtual Extension",
     u"Recuperando Transferencias para Ramal Virtual"}};
// Goes with 2049.
inline constexpr TTextTriple PROGRESS_XFER_CONSULTATION{
    {u"Recuperando Transferências para Consulta", u"Retrieving Transfers to Consultation",
     u"Recuperando Transferencias para Consulta"}};
// Goes with 2051. It announces queues as transfer targets, not the two queue lookups above.
inline constexpr TTextTriple PROGRESS_XFER_QUEUE{
    {u"Recuperando Transferências para Fila", u"Retrieving Transfers to Queue",
     u"Recuperando Transferencias para Cola"}};
// Goes with 2053 and closes the transfer lines.
inline constexpr TTextTriple PROGRESS_XFER_AGENT{
    {u"Recuperando Transferências para Agente", u"Retrieving Transfers to Agent",
     u"Recuperando Transferencias para Agente"}};
// Goes with 2058.
inline constexpr TTextTriple PROGRESS_CONFERENCE{
    {u"Recuperando configurações de Conferência", u"Retrieving the Conference configuration",
     u"Recuperando configuraciones de Conferencia"}};
// Goes with 2055. The constant says STORES in the plural, the text has the singular.
inline constexpr TTextTriple PROGRESS_STORES{
    {u"Recuperando configurações de Loja", u"Retrieving the Store configuration",
     u"Recuperando configuraciones de Tienda"}};
// Goes with 2155. The user lists 2116 and 2138 have no progress line of their own in this header.
inline constexpr TTextTriple PROGRESS_TEAMS{
    {u"Recuperando equipes do sistema", u"Retrieving the system teams", u"Recuperando equipos del sistema"}};
// Covers the sending settings, whose outcomes are 2066 to 2068.
inline constexpr TTextTriple PROGRESS_MESSAGING{
    {u"Recuperando configurações de mensageria", u"Retrieving the messaging configuration",
     u"Recuperando configuraciones de mensajería"}};
// Goes with 2069. The constant says RESPONSES where the English texts say replies.
inline constexpr TTextTriple PROGRESS_RESPONSES{
    {u"Recuperando respostas padrão para mensageria", u"Retrieving the standard replies for messaging",
     u"Recuperando respuestas padrón para mensajería"}};
// Goes with 2112.
inline constexpr TTextTriple PROGRESS_FIRST_LOGIN{
    {u"Recuperando informações do primeiro login", u"Retrieving the first login information",
     u"Recuperando informaciones del primer login"}};
// The English line says Appointments, while the numbered messages 2131, 2097 and 2098 call the
// same module Datebook. Search for both words when renaming it.
inline constexpr TTextTriple PROGRESS_DATEBOOK{
    {u"Recuperando configurações de Compromissos", u"Retrieving the Appointments configuration",
     u"Recuperando configuraciones de Compromisos"}};
// One line for the six CRM lists 2117 to 2121 and 2150, so the display does not show which of them
// is being read; a failure message does.
inline constexpr TTextTriple PROGRESS_CRM{
    {u"Recuperando padrões de CRM", u"Retrieving the CRM defaults", u"Recuperando padrones de CRM"}};
// Goes with 2126, the failure text for the form fields of this module.
inline constexpr TTextTriple PROGRESS_CONTACTS{
    {u"Recuperando configurações de Contacts", u"Retrieving the Contacts configuration",
     u"Recuperando configuraciones de Contactos"}};
// One line for the whole proposals group, from the settings in 2083 to the contact methods in
// 2110. It therefore stands for many reads, and the messages tell which one failed.
inline constexpr TTextTriple PROGRESS_PROPOSALS{
    {u"Recuperando configurações de Propostas", u"Retrieving the Proposals configuration",
     u"Recuperando configuraciones de Propuestas"}};
// Tickets appear here as progress only: no numbered message in this header speaks of them.
inline constexpr TTextTriple PROGRESS_TICKETS{
    {u"Recuperando configurações de Tickets", u"Retrieving the Tickets configuration",
     u"Recuperando configuraciones de Tickets"}};

} // namespace untTranslateLoading
